// The stored password form: MD5 of the Windows Turkish code page bytes, upper-case hex.

#include "companydb/Passwords.h"

#include <gtest/gtest.h>

namespace {

struct Digest {
    const char16_t *password;
    const char *expected;
};

void PrintTo(const Digest &d, std::ostream *os) { *os << QString::fromUtf16(d.password).toStdString(); }

class PasswordDigest : public ::testing::TestWithParam<Digest> {};

TEST_P(PasswordDigest, IsMd5OfTheCp1254BytesInUpperCaseHex)
{
    EXPECT_EQ(companydb::passwordDigest(QString::fromUtf16(GetParam().password)), QLatin1String(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PasswordDigest,
    ::testing::Values(Digest{u"abc", "900150983CD24FB0D6963F7D28E17F72"},
                      Digest{u"", "D41D8CD98F00B204E9800998ECF8427E"},
                      // Turkish letters are single bytes of cp1254, not UTF-8 sequences
                      Digest{u"Şifre", "AF6319DD245C41116D502760A0601CB6"},
                      Digest{u"ığİ€", "74A3564D2640B53D4B377169F2D8E25A"}));

TEST(PasswordDigestCase, LetterCaseMatters)
{
    EXPECT_NE(companydb::passwordDigest(QStringLiteral("Abc")), companydb::passwordDigest(QStringLiteral("abc")));
}

} // namespace
