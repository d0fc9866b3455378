#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <stdexcept>

namespace core {

// A stored value that cannot be deciphered: not base64, a length that is not a whole number of
// blocks, a last block whose count byte does not fit, or no key at all. It reaches the caller, so a
// login with a damaged setting fails instead of connecting with garbage.
class CipherError : public std::runtime_error {
public:
    explicit CipherError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace core

// The 6-bit text form: a base64-like encoding without fill over an alphabet of our own. Kodla
// encodes the UTF-8 bytes of the text, so Turkish letters survive a round trip. KodCoz stops at the
// first character outside the alphabet and returns what it decoded up to there.
QString Kodla(const QString &text);
QString KodCoz(const QString &text);

// The 128-bit key of both ciphers. It is derived at run time from the deployment values and never
// stored:
//   key text = 16 upper-case hex digits of DES-EDE-ECB(stored key, hash | check | date)
//   key      = MD5(key text)
// where hash is the 32-bit FNV-1a of the decoded program key's UTF-8 bytes, and hash, check value
// and day count are written big-endian into one 8-byte block.
class CipherKey {
public:
    // An empty key: every cipher call with it throws core::CipherError.
    CipherKey() = default;
    // programKey is the 6-bit text of the key; storedKey the 16 raw bytes of the stored key.
    // Values that do not fit (an empty program key, a stored key of another length) give an
    // empty key.
    CipherKey(const QString &programKey, const QByteArray &storedKey, quint16 checkValue, quint16 dayCount);

    static CipherKey fromRawKey(const QByteArray &key16);
    static QString keyText(const QString &programKey, const QByteArray &storedKey, quint16 checkValue,
                           quint16 dayCount);
    static quint32 hash32(const QByteArray &bytes);
    // Days since 1899-12-30, the epoch of the day counts kept in the deployment file.
    static quint16 dayCount(const QDate &date);

    bool isValid() const { return m_key.size() == 16; }
    const QByteArray &bytes() const { return m_key; }

private:
    QByteArray m_key;
};

// Cipher A (database user, password and name): two-key triple DES, ECB, 8-byte blocks.
// Cipher B (the Connect entries of Ayarlar.ini): AES-128, ECB, 16-byte blocks.
// Both: plaintext is UTF-8; the last block holds the remaining 0..blocksize-1 bytes, zero-filled,
// with their count in its last byte, so a block is always added; the result is standard base64.
QString cipherAEncrypt(const QString &plain, const CipherKey &key);
QString cipherADecrypt(const QString &base64, const CipherKey &key);
QString cipherBEncrypt(const QString &plain, const CipherKey &key);
QString cipherBDecrypt(const QString &base64, const CipherKey &key);
