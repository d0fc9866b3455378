/*
 * Wraps OpenSSL EVP for block ciphers in ECB mode without padding and for one-shot digests.
 * Ciphers are fetched once by name into a process-wide cache, with a retry after loading
 * providers. Failures in the calls shown here are turned into CipherError, and unique_ptr deleters
 * free the contexts on every path.
 */
#include "core/Evp.h"

#include "core/ProtectedValues.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace core::evp {
namespace {

// Two-key triple DES sits in OpenSSL 3's default provider today, but some builds move it to the
// legacy one; load both once when a fetch fails.
void loadLegacyProviders()
{
    // call_once makes the provider loads happen at most once, even when several threads miss a
    // fetch together.
    static std::once_flag once;
    std::call_once(once, [] {
        OSSL_PROVIDER_load(nullptr, "legacy");
        OSSL_PROVIDER_load(nullptr, "default");
    });
}

const EVP_CIPHER *cipherByName(const char *name)
{
    static std::mutex mutex;
    // Fetched ciphers are never freed, so a returned pointer stays valid for the rest of the run;
    // the mutex guards both the lookup and the insert.
    static std::map<std::string, EVP_CIPHER *> fetched; // kept for the whole run
    std::lock_guard lock(mutex);
    auto it = fetched.find(name);
    if (it != fetched.end())
        return it->second;
    EVP_CIPHER *cipher = EVP_CIPHER_fetch(nullptr, name, nullptr);
    if (!cipher) {
        // Providers are loaded only after a failed first fetch, and then the fetch is tried
        // exactly once more.
        loadLegacyProviders();
        cipher = EVP_CIPHER_fetch(nullptr, name, nullptr);
    }
    if (!cipher)
        throw CipherError(QStringLiteral("Şifreleme yöntemi bulunamadı: %1").arg(QLatin1String(name)));
    fetched.emplace(name, cipher);
    return cipher;
}

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX *ctx) const { EVP_MD_CTX_free(ctx); }
};

} // namespace

int blockSize(const char *name)
{
    return EVP_CIPHER_get_block_size(cipherByName(name));
}

QByteArray ecb(const char *name, const QByteArray &key, const QByteArray &data, Direction direction)
{
    const EVP_CIPHER *cipher = cipherByName(name);
    // The key length must match exactly, for example 16 bytes for the two-key DES-EDE-ECB.
    if (key.size() != EVP_CIPHER_get_key_length(cipher))
        throw CipherError(QStringLiteral("Şifre anahtarının uzunluğu uygun değil"));
    const int block = EVP_CIPHER_get_block_size(cipher);
    // With padding off, data must be whole blocks: for an 8-byte block, 24 bytes pass and 20
    // throw, while empty data passes and gives an empty result.
    if (data.size() % block != 0)
        throw CipherError(QStringLiteral("Şifreli değerin uzunluğu blok boyuna uymuyor"));

    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    const int enc = direction == Direction::Encrypt ? 1 : 0;
    if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher, keyBytes, nullptr, enc, nullptr) != 1
        || EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
        throw CipherError(QStringLiteral("Şifreleme başlatılamadı"));

    // One spare block is allocated for the final call; with padding off nothing is added, so
    // resize trims the output back to data.size().
    QByteArray out(data.size() + block, Qt::Uninitialized);
    auto *outBytes = reinterpret_cast<unsigned char *>(out.data());
    int written = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), outBytes, &written, reinterpret_cast<const unsigned char *>(data.constData()),
                         int(data.size())) != 1
        || EVP_CipherFinal_ex(ctx.get(), outBytes + written, &tail) != 1)
        throw CipherError(QStringLiteral("Şifreleme işlemi başarısız"));
    out.resize(written + tail);
    return out;
}

QByteArray digest(const char *name, const QByteArray &data)
{
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    // The digest method is fetched on each call and freed after use, whether or not hashing
    // succeeded.
    EVP_MD *md = EVP_MD_fetch(nullptr, name, nullptr);
    if (!md)
        throw CipherError(QStringLiteral("Özet yöntemi bulunamadı: %1").arg(QLatin1String(name)));
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const bool ok = ctx && EVP_DigestInit_ex2(ctx.get(), md, nullptr) == 1
                    && EVP_DigestUpdate(ctx.get(), data.constData(), size_t(data.size())) == 1
                    && EVP_DigestFinal_ex(ctx.get(), out, &length) == 1;
    EVP_MD_free(md);
    if (!ok)
        throw CipherError(QStringLiteral("Özet hesaplanamadı"));
    return QByteArray(reinterpret_cast<const char *>(out), int(length));
}

} // namespace core::evp
