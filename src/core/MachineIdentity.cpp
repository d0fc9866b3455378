/*
 * Returns machine identifiers from the platform layer. The disk serial keeps only ASCII letters,
 * digits and '-', so padding blanks and any other characters are dropped.
 */
#include "core/Utilities.h"

#include "core/platform/MachineInfo.h"

QString DiskSeriGetir()
{
    QString kept;
    for (const QChar c : platform::firstFixedDiskSerial()) {
        const char16_t code = c.unicode();
        if ((code >= u'0' && code <= u'9') || (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z')
            || code == u'-')
            kept += c;
    }
    return kept;
}

QString IslemciKimligi()
{
    return platform::processorId();
}

QString UrunKimligi()
{
    return platform::productId();
}
