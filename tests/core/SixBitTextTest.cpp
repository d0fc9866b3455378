#include "TestSupport.h"

#include "core/ProtectedValues.h"

#include <gtest/gtest.h>

namespace {

// Vectors of our alphabet "K2PADs0CuGaQrYldZOcFwJfRBig-S8xTt39Im7vh4p5U1VjXeLW_NqMoHbzEk6yn" over
// the UTF-8 bytes, computed by a separate script. A change of the alphabet or the bit order makes
// every remembered password and stored key unreadable, so they are fixed here.
struct Vector {
    QString plain;
    QString encoded;
};

void PrintTo(const Vector &v, std::ostream *out)
{
    PrintTo(v.plain, out);
}

class SixBitVectorTest : public ::testing::TestWithParam<Vector> {};

TEST_P(SixBitVectorTest, EncodesAndDecodes)
{
    EXPECT_EQ(Kodla(GetParam().plain), GetParam().encoded);
    EXPECT_EQ(KodCoz(GetParam().encoded), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(Vectors, SixBitVectorTest,
                         ::testing::Values(Vector{QString(), QString()}, Vector{"f", "it"},
                                           Vector{"Lurda", "FCJWi0D"},
                                           Vector{QStringLiteral("ÇĞİÖŞÜ"), "eHTDh1ceeb-sh1lS"},
                                           Vector{"Anahtar-2019-Lurda", "Zfb3gCO3S9NWrADbQwLqSvO3"}));

TEST(SixBitTextTest, RoundTripsEveryLength)
{
    QString text;
    for (int length = 0; length < 40; ++length) {
        EXPECT_EQ(KodCoz(Kodla(text)), text) << length;
        text += QChar(u"aZ9şİ€-_ "[length % 9]);
    }
}

TEST(SixBitTextTest, OutputStaysInsideTheAlphabet)
{
    const QString encoded = Kodla(QStringLiteral("P@ss wörd=;#[]\"'ĞÜ"));
    for (const QChar c : encoded)
        EXPECT_TRUE(c.isLetterOrNumber() || c == u'-' || c == u'_') << int(c.unicode());
}

TEST(SixBitTextTest, DecodingStopsAtTheFirstForeignCharacter)
{
    // "FCJWi0D" is "Lurda"; after four letters ("FCJW", 24 bits) three bytes are complete.
    EXPECT_EQ(KodCoz("FCJW=i0D"), "Lur");
    EXPECT_EQ(KodCoz("FCJWi0D\n"), "Lurda");
    EXPECT_EQ(KodCoz("=FCJWi0D"), QString());
    EXPECT_EQ(KodCoz(QStringLiteral("FCJWşi0D")), "Lur");
}

} // namespace
