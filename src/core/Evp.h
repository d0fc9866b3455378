#pragma once

#include <QByteArray>

// Thin calls into OpenSSL's EVP layer shared by the ciphers, the key derivation and the digests.
// Block ciphers run with padding off: callers hand in whole blocks.
namespace core::evp {

enum class Direction { Encrypt, Decrypt };

// name is an EVP cipher name such as "DES-EDE-ECB" or "AES-128-ECB". Throws core::CipherError when
// the cipher is unavailable, the key has the wrong length or data is not whole blocks.
QByteArray ecb(const char *name, const QByteArray &key, const QByteArray &data, Direction direction);
int blockSize(const char *name);

// name is an EVP digest name such as "MD5".
QByteArray digest(const char *name, const QByteArray &data);

} // namespace core::evp
