/*
 * Hashes text with MD5 over its code page 1254 bytes and returns 32 upper-case hex digits.
 */
#include "core/Utilities.h"

#include "core/Evp.h"
#include "core/TurkishCodePage.h"

QString Md5Hex(const QString &text)
{
    return QString::fromLatin1(core::evp::digest("MD5", toCp1254(text)).toHex().toUpper());
}
