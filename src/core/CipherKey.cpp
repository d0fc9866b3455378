/*
 * Derives the 16-byte key used by the block ciphers. The decoded program key is hashed, packed
 * big-endian with a check value and a day count into one 8-byte block, and enciphered with the
 * stored key. The hex text of the result is then digested with MD5. If the program key decodes to
 * nothing, or the stored key is not 16 bytes, no key bytes are set.
 */
#include "core/ProtectedValues.h"

#include "core/Evp.h"

#include <QtEndian>

namespace core {
CipherError::CipherError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}
} // namespace core

quint32 CipherKey::hash32(const QByteArray &bytes)
{
    quint32 hash = 2166136261u; // FNV-1a, 32 bits
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    return hash;
}

quint16 CipherKey::dayCount(const QDate &date)
{
    // The day count is taken from a fixed base date and cut to 16 bits, so it wraps modulo 65536,
    // and dates before the base also wrap.
    return quint16(QDate(1899, 12, 30).daysTo(date));
}

QString CipherKey::keyText(const QString &programKey, const QByteArray &storedKey, quint16 checkValue,
                           quint16 dayCount)
{
    const QString decoded = KodCoz(programKey);
    if (decoded.isEmpty() || storedKey.size() != 16)
        return QString();

    // Layout: bytes 0..3 hold the hash, 4..5 the check value and 6..7 the day count, all
    // big-endian, which makes one 8-byte cipher block.
    QByteArray block(8, '\0');
    auto *raw = reinterpret_cast<uchar *>(block.data());
    qToBigEndian(hash32(decoded.toUtf8()), raw);
    qToBigEndian(checkValue, raw + 4);
    qToBigEndian(dayCount, raw + 6);

    const QByteArray mixed = core::evp::ecb("DES-EDE-ECB", storedKey, block, core::evp::Direction::Encrypt);
    // The 8 enciphered bytes become 16 upper-case hex characters, and that text is what is
    // digested.
    return QString::fromLatin1(mixed.toHex().toUpper());
}

CipherKey::CipherKey(const QString &programKey, const QByteArray &storedKey, quint16 checkValue, quint16 dayCount)
{
    const QString text = keyText(programKey, storedKey, checkValue, dayCount);
    // On an empty key text, m_key stays unset rather than being given the digest of an empty
    // string.
    if (!text.isEmpty())
        m_key = core::evp::digest("MD5", text.toLatin1());
}

CipherKey CipherKey::fromRawKey(const QByteArray &key16)
{
    CipherKey key;
    // A key of any other length is ignored, so the returned key has no bytes.
    if (key16.size() == 16)
        key.m_key = key16;
    return key;
}
