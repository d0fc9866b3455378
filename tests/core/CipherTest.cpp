// Fixed vectors were computed outside the program with OpenSSL's command line on blocks padded by
// hand, under the raw key 00112233445566778899AABBCCDDEEFF, e.g. for cipher A and "Lurda":
//   printf 'Lurda\0\0\005' | openssl enc -des-ede -K 00112233445566778899AABBCCDDEEFF -nopad | base64
// and for cipher B and "2500":
//   printf '2500\0\0\0\0\0\0\0\0\0\0\0\004' | openssl enc -aes-128-ecb -K 0011...EEFF -nopad | base64
// A change of the last-block rule, the cipher or the text encoding breaks them.

#include "TestSupport.h"

#include "core/ProtectedValues.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const CipherKey kRawKey = CipherKey::fromRawKey(QByteArray::fromHex("00112233445566778899AABBCCDDEEFF"));

using CipherFn = std::function<QString(const QString &, const CipherKey &)>;

struct Cipher {
    const char *name;
    CipherFn encrypt;
    CipherFn decrypt;
    int block;
};

const Cipher kCipherA{"A", cipherAEncrypt, cipherADecrypt, 8};
const Cipher kCipherB{"B", cipherBEncrypt, cipherBDecrypt, 16};

struct Vector {
    const Cipher *cipher;
    QString plain;
    QString base64;
};

void PrintTo(const Vector &v, std::ostream *out)
{
    *out << v.cipher->name << ' ';
    PrintTo(v.plain, out);
}

class CipherVectorTest : public ::testing::TestWithParam<Vector> {};

TEST_P(CipherVectorTest, EncryptsToTheFixedTextAndBack)
{
    const Vector &v = GetParam();
    EXPECT_EQ(v.cipher->encrypt(v.plain, kRawKey), v.base64);
    EXPECT_EQ(v.cipher->decrypt(v.base64, kRawKey), v.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, CipherVectorTest,
    ::testing::Values(Vector{&kCipherA, QString(), "+wl1mXIwGvQ="}, Vector{&kCipherA, "Lurda", "GERcLbx1Ml4="},
                      Vector{&kCipherA, "ABCDEFGH", "AEAcmsn9oDn7CXWZcjAa9A=="},
                      Vector{&kCipherA, QStringLiteral("Şifre İğdır"), "/4JtdjIzt/P66I3JM9u1gQ=="},
                      Vector{&kCipherB, QString(), "/eT7rkoJ4CDv9yKWn4ODKw=="},
                      Vector{&kCipherB, "2500", "zk9ce0I9N9CNwN99YDR2SA=="},
                      Vector{&kCipherB, "0123456789ABCDEF", "D6+MxJ/CNhMmFXEHKGD54v3k+65KCeAg7/cilp+Dgys="},
                      Vector{&kCipherB, QStringLiteral("sql.lurda.com.tr:Ğ"),
                             "yswTlV4DOtOs7VSaEPXtu10VllBFsqjj8xrIHLWgyLY="}));

struct RoundTrip {
    const Cipher *cipher;
    QString plain;
};

void PrintTo(const RoundTrip &r, std::ostream *out)
{
    *out << r.cipher->name << ' ';
    PrintTo(r.plain, out);
}

class CipherRoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(CipherRoundTripTest, AddsOneBlockAndRestoresTheText)
{
    const RoundTrip &r = GetParam();
    const QString enciphered = r.cipher->encrypt(r.plain, kRawKey);
    const qsizetype bytes = r.plain.toUtf8().size();
    EXPECT_EQ(QByteArray::fromBase64(enciphered.toLatin1()).size(), (bytes / r.cipher->block + 1) * r.cipher->block);
    EXPECT_EQ(r.cipher->decrypt(enciphered, kRawKey), r.plain);
}

std::vector<RoundTrip> roundTrips()
{
    const QStringList texts = {QString(),
                               "x",
                               "1234567",
                               "12345678",
                               "123456789012345",
                               "1234567890123456",
                               "12345678901234567",
                               QStringLiteral("ÇĞİÖŞÜçğıöşü"),
                               QStringLiteral("lurda_istemci@LURDA_SIRKET;şifre=ğ")};
    std::vector<RoundTrip> cases;
    for (const Cipher *cipher : {&kCipherA, &kCipherB})
        for (const QString &text : texts)
            cases.push_back({cipher, text});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Lengths, CipherRoundTripTest, ::testing::ValuesIn(roundTrips()));

struct BadInput {
    const Cipher *cipher;
    QString text;
    const char *why;
};

void PrintTo(const BadInput &b, std::ostream *out)
{
    *out << b.cipher->name << ": " << b.why;
}

class CipherErrorTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(CipherErrorTest, ThrowsCipherError)
{
    const BadInput &b = GetParam();
    EXPECT_THROW(b.cipher->decrypt(b.text, kRawKey), core::CipherError) << b.why;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CipherErrorTest,
    ::testing::Values(BadInput{&kCipherA, "not base64 !!", "characters outside base64"},
                      BadInput{&kCipherA, "", "no block at all"},
                      BadInput{&kCipherA, "QUJD", "3 bytes: not whole blocks"},
                      BadInput{&kCipherA, "xru8wcvUke0=", "count byte 8 does not fit an 8-byte block"},
                      BadInput{&kCipherA, "eLw1X7xQTAg=", "count byte 255"},
                      BadInput{&kCipherA, QStringLiteral("GERcLbx1Ml4=ş"), "non-Latin letter"},
                      BadInput{&kCipherB, "GERcLbx1Ml4=", "an 8-byte value is no AES block"},
                      BadInput{&kCipherB, "k1+3zNb8EhHGu2K6g448xA==", "count byte 16 does not fit"}));

TEST(CipherKeyTest, CiphersRefuseAnEmptyKey)
{
    const CipherKey none;
    EXPECT_FALSE(none.isValid());
    EXPECT_THROW(cipherAEncrypt("x", none), core::CipherError);
    EXPECT_THROW(cipherBDecrypt("zk9ce0I9N9CNwN99YDR2SA==", none), core::CipherError);
}

TEST(CipherKeyTest, WrongKeyDoesNotGiveThePlainText)
{
    const CipherKey other = CipherKey::fromRawKey(QByteArray::fromHex("FFEEDDCCBBAA99887766554433221100"));
    const QString enciphered = cipherBEncrypt("sql.lurda.com.tr", kRawKey);
    try {
        EXPECT_NE(cipherBDecrypt(enciphered, other), QStringLiteral("sql.lurda.com.tr"));
    } catch (const core::CipherError &) {
        SUCCEED(); // most wrong keys leave a count byte that does not fit
    }
}

// Key derivation, computed outside the program:
//   hash   = FNV-1a-32("Anahtar-2019-Lurda")                    = 4A42F82C
//   block  = 4A42F82C | 1234 | AA3A (2019-04-23 = day 43578 from 1899-12-30)
//   text   = DES-EDE-ECB(0F1E2D3C4B5A69788796A5B4C3D2E1F0, block) = E004A34C75E40D8F
//   key    = MD5("E004A34C75E40D8F")                           = F7FFDDEC988CBD8A1BBC8B955DB0AD20
const QString kPlainProgramKey = QStringLiteral("Anahtar-2019-Lurda");
const QByteArray kStoredKey = QByteArray::fromHex("0F1E2D3C4B5A69788796A5B4C3D2E1F0");

TEST(CipherKeyTest, DerivesTheFixedKey)
{
    EXPECT_EQ(CipherKey::dayCount(QDate(2019, 4, 23)), 43578);
    EXPECT_EQ(CipherKey::hash32(kPlainProgramKey.toUtf8()), 0x4A42F82Cu);
    const QString programKey = Kodla(kPlainProgramKey);
    EXPECT_EQ(CipherKey::keyText(programKey, kStoredKey, 0x1234, 43578), "E004A34C75E40D8F");
    const CipherKey key(programKey, kStoredKey, 0x1234, 43578);
    ASSERT_TRUE(key.isValid());
    EXPECT_EQ(key.bytes().toHex().toUpper(), "F7FFDDEC988CBD8A1BBC8B955DB0AD20");
}

TEST(CipherKeyTest, EveryInputChangesTheKey)
{
    const QString programKey = Kodla(kPlainProgramKey);
    const QByteArray base = CipherKey(programKey, kStoredKey, 0x1234, 43578).bytes();
    // Bit 0 of each byte is DES key parity and is ignored by the mixing step; flip bit 1.
    QByteArray otherStored = kStoredKey;
    otherStored[15] = char(otherStored[15] ^ 2);
    EXPECT_NE(CipherKey(Kodla("Anahtar-2019-Lurdb"), kStoredKey, 0x1234, 43578).bytes(), base);
    EXPECT_NE(CipherKey(programKey, otherStored, 0x1234, 43578).bytes(), base);
    EXPECT_NE(CipherKey(programKey, kStoredKey, 0x1235, 43578).bytes(), base);
    EXPECT_NE(CipherKey(programKey, kStoredKey, 0x1234, 43579).bytes(), base);
}

TEST(CipherKeyTest, IncompleteKeyMaterialGivesNoKey)
{
    EXPECT_FALSE(CipherKey(QString(), kStoredKey, 1, 1).isValid());
    EXPECT_FALSE(CipherKey(Kodla(kPlainProgramKey), kStoredKey.left(15), 1, 1).isValid());
    EXPECT_FALSE(CipherKey::fromRawKey(QByteArray(8, 'k')).isValid());
}

} // namespace
