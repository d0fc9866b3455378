/*
 * Enciphers and deciphers text for storage as base64, with one of two block ciphers in ECB mode
 * under a CipherKey. The text is encoded to UTF-8 and always given one extra closing block whose
 * last byte counts the data bytes it holds. Deciphering checks the base64, the block alignment and
 * that count, and throws CipherError for each failure as well as for a key that is not valid.
 */
#include "core/ProtectedValues.h"

#include "core/Evp.h"

namespace {

constexpr const char *kCipherA = "DES-EDE-ECB";
constexpr const char *kCipherB = "AES-128-ECB";

// The last block carries the 0..blocksize-1 remaining bytes, zero-filled, with their count in its
// last byte; a block is always added, so even an empty text enciphers to one block.
QByteArray addLastBlock(const QByteArray &plain, int block)
{
    // For an 8-byte block and 5 bytes of text, remaining is 5: three zeros are added, the last one
    // is set to 5, and the result is 8 bytes. With 8 bytes of text, remaining is 0 and a whole
    // zero block is added.
    const int remaining = int(plain.size() % block);
    QByteArray padded = plain;
    padded.append(QByteArray(block - remaining, '\0'));
    padded[padded.size() - 1] = char(remaining);
    return padded;
}

QByteArray removeLastBlock(const QByteArray &blocks, int block)
{
    // The count in the last byte is how many bytes of the final block are data. For example, a
    // count of 5 in a 16-byte result keeps the first 16 - 8 + 5 = 13 bytes.
    const int count = static_cast<unsigned char>(blocks.at(blocks.size() - 1));
    // A count of block size or more cannot come from addLastBlock, so it signals a wrong key or
    // damaged data.
    if (count >= block)
        throw core::CipherError(QStringLiteral("Şifreli değerin son bloğu bozuk"));
    return blocks.left(blocks.size() - block + count);
}

void requireKey(const CipherKey &key)
{
    if (!key.isValid())
        throw core::CipherError(QStringLiteral("Şifre anahtarı tanımlı değil"));
}

QString encrypt(const char *name, const QString &plain, const CipherKey &key)
{
    requireKey(key);
    const int block = core::evp::blockSize(name);
    const QByteArray cipher =
        core::evp::ecb(name, key.bytes(), addLastBlock(plain.toUtf8(), block), core::evp::Direction::Encrypt);
    return QString::fromLatin1(cipher.toBase64());
}

QString decrypt(const char *name, const QString &base64, const CipherKey &key)
{
    requireKey(key);
    const auto decoded =
        QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Whitespace around the text is ignored. Any other base64 error, or a text that is only
    // whitespace, is rejected before the key is used.
    if (!decoded || base64.trimmed().isEmpty())
        throw core::CipherError(QStringLiteral("Şifreli değer geçerli bir base64 metni değil"));
    const int block = core::evp::blockSize(name);
    // Deciphering only works on whole blocks, and there must be at least one for removeLastBlock
    // to read its count from.
    if (decoded.decoded.isEmpty() || decoded.decoded.size() % block != 0)
        throw core::CipherError(QStringLiteral("Şifreli değerin uzunluğu blok boyuna uymuyor"));
    const QByteArray plain = core::evp::ecb(name, key.bytes(), decoded.decoded, core::evp::Direction::Decrypt);
    return QString::fromUtf8(removeLastBlock(plain, block));
}

} // namespace

QString cipherAEncrypt(const QString &plain, const CipherKey &key)
{
    return encrypt(kCipherA, plain, key);
}

QString cipherADecrypt(const QString &base64, const CipherKey &key)
{
    return decrypt(kCipherA, base64, key);
}

QString cipherBEncrypt(const QString &plain, const CipherKey &key)
{
    return encrypt(kCipherB, plain, key);
}

QString cipherBDecrypt(const QString &base64, const CipherKey &key)
{
    return decrypt(kCipherB, base64, key);
}
