#include "Passwords.h"

#include <QCryptographicHash>

namespace companydb {

namespace {

// cp1254 differs from Latin-1 in 0x80..0x9F and in six Turkish letters; everything else below
// 0x100 is the same byte. Characters the code page lacks become '?', as the Windows conversion does.
char toCp1254(char16_t c)
{
    if (c < 0x80)
        return char(c);
    switch (c) {
    case u'Ğ': return char(0xD0);
    case u'İ': return char(0xDD);
    case u'Ş': return char(0xDE);
    case u'ğ': return char(0xF0);
    case u'ı': return char(0xFD);
    case u'ş': return char(0xFE);
    case u'€': return char(0x80);
    case u'‚': return char(0x82);
    case u'ƒ': return char(0x83);
    case u'„': return char(0x84);
    case u'…': return char(0x85);
    case u'†': return char(0x86);
    case u'‡': return char(0x87);
    case u'ˆ': return char(0x88);
    case u'‰': return char(0x89);
    case u'Š': return char(0x8A);
    case u'‹': return char(0x8B);
    case u'Œ': return char(0x8C);
    case u'‘': return char(0x91);
    case u'’': return char(0x92);
    case u'“': return char(0x93);
    case u'”': return char(0x94);
    case u'•': return char(0x95);
    case u'–': return char(0x96);
    case u'—': return char(0x97);
    case u'˜': return char(0x98);
    case u'™': return char(0x99);
    case u'š': return char(0x9A);
    case u'›': return char(0x9B);
    case u'œ': return char(0x9C);
    case u'Ÿ': return char(0x9F);
    default:
        break;
    }
    // Latin-1 letters whose positions cp1254 gives to the Turkish letters above.
    const bool takenByTurkish = c == 0xD0 || c == 0xDD || c == 0xDE || c == 0xF0 || c == 0xFD || c == 0xFE;
    if (c >= 0xA0 && c <= 0xFF && !takenByTurkish)
        return char(c);
    return '?';
}

} // namespace

QString passwordDigest(const QString &password)
{
    QByteArray bytes;
    bytes.reserve(password.size());
    for (QChar ch : password)
        bytes.append(toCp1254(ch.unicode()));
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

} // namespace companydb
