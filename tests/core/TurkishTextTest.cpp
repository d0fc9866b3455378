/*
 * Tests the Turkish text helpers against fixed vectors. RakamYaziya writes an amount in capital
 * words with no spaces. Mode 0 gives lira and kuruş, 1 only lira, 2 only kuruş, and 3 empty text;
 * each part ends in ".TL" or ".KR" and a space. HarfDuzelt maps six Turkish letters to other
 * single letters, Md5Hex digests the Windows-1254 bytes of a text, and toCp1254/fromCp1254 convert
 * text to and from that code page.
 */
#include "TestSupport.h"

#include "core/TurkishCodePage.h"
#include "core/Utilities.h"

#include <gtest/gtest.h>

namespace {

struct Amount {
    int mode;
    double amount;
    QString words;
};

// 17 significant digits show doubles such as 1250.4999999999998 exactly in failure output.
void PrintTo(const Amount &a, std::ostream *out)
{
    *out << "mode " << a.mode << " amount " << QString::number(a.amount, 'g', 17).toStdString();
}

class RakamYaziyaTest : public ::testing::TestWithParam<Amount> {};

TEST_P(RakamYaziyaTest, WritesTheAmountInWords)
{
    EXPECT_EQ(RakamYaziya(GetParam().mode, GetParam().amount), GetParam().words);
}

// A zero part writes no word, only its ".TL" or ".KR". The sign is dropped. 1250.4999999999998
// still gives ELLİ kuruş, while 12.349 keeps 34 kuruş.
INSTANTIATE_TEST_SUITE_P(
    Amounts, RakamYaziyaTest,
    ::testing::Values(
        Amount{0, 1250.5, QStringLiteral("BİNİKİYÜZELLİ.TL / ELLİ.KR ")},
        Amount{0, 1000, QStringLiteral("BİN.TL / .KR ")},
        Amount{0, 0, QStringLiteral(".TL / .KR ")},
        Amount{0, 1001000, QStringLiteral("BİRMİLYONBİN.TL / .KR ")},
        Amount{0, 1000000, QStringLiteral("BİRMİLYON.TL / .KR ")},
        Amount{0, 2000, QStringLiteral("İKİBİN.TL / .KR ")},
        // Only a thousands group that reads exactly "BİRBİN" loses its "BİR".
        Amount{0, 11000, QStringLiteral("ONBİRBİN.TL / .KR ")},
        Amount{0, 101001, QStringLiteral("YÜZBİRBİNBİR.TL / .KR ")},
        Amount{0, 987654321.09,
               QStringLiteral("DOKUZYÜZSEKSENYEDİMİLYONALTIYÜZELLİDÖRTBİNÜÇYÜZYİRMİBİR.TL / DOKUZ.KR ")},
        Amount{0, 1234567890123456,
               QStringLiteral("BİRKATRİLYONİKİYÜZOTUZDÖRTTRİLYONBEŞYÜZALTMIŞYEDİMİLYARSEKİZYÜZDOKSANMİLYON"
                              "YÜZYİRMİÜÇBİNDÖRTYÜZELLİALTI.TL / .KR ")},
        Amount{0, 1e15, QStringLiteral("BİRKATRİLYON.TL / .KR ")},
        // Binary fractions must not leak into the kuruş: 0.1 + 0.2 is 0.30000000000000004.
        Amount{0, 0.1 + 0.2, QStringLiteral(".TL / OTUZ.KR ")},
        Amount{1, 1250.4999999999998, QStringLiteral("BİNİKİYÜZELLİ.TL ")},
        Amount{2, 1250.4999999999998, QStringLiteral("ELLİ.KR ")},
        // The kuruş are the first two decimals, not a rounding.
        Amount{0, 12.349, QStringLiteral("ONİKİ.TL / OTUZDÖRT.KR ")},
        Amount{2, 0.05, QStringLiteral("BEŞ.KR ")},
        Amount{2, 7, QStringLiteral(".KR ")},
        Amount{1, 90.9, QStringLiteral("DOKSAN.TL ")},
        Amount{0, -1250.5, QStringLiteral("BİNİKİYÜZELLİ.TL / ELLİ.KR ")},
        Amount{3, 1250.5, QString()}));

struct Letters {
    QString in;
    QString out;
};

void PrintTo(const Letters &l, std::ostream *out)
{
    PrintTo(l.in, out);
}

class HarfDuzeltTest : public ::testing::TestWithParam<Letters> {};

TEST_P(HarfDuzeltTest, ConvertsOnlyTheSixLetters)
{
    EXPECT_EQ(HarfDuzelt(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Texts, HarfDuzeltTest,
                         ::testing::Values(Letters{QStringLiteral("Ş"), QStringLiteral("þ")},
                                           Letters{QStringLiteral("ş"), QStringLiteral("Þ")},
                                           Letters{QStringLiteral("İ"), QStringLiteral("Ý")},
                                           Letters{QStringLiteral("ı"), QStringLiteral("ý")},
                                           Letters{QStringLiteral("Ğ"), QStringLiteral("Ð")},
                                           Letters{QStringLiteral("ğ"), QStringLiteral("ð")},
                                           Letters{QStringLiteral("ÇÖÜçöü I i"), QStringLiteral("ÇÖÜçöü I i")},
                                           Letters{QStringLiteral("YAĞ FİLTRESİ şişe"),
                                                   QStringLiteral("YAÐ FÝLTRESÝ ÞiÞe")},
                                           Letters{QString(), QString()}));

struct Digest {
    QString text;
    QString md5;
};

void PrintTo(const Digest &d, std::ostream *out)
{
    PrintTo(d.text, out);
}

class Md5HexTest : public ::testing::TestWithParam<Digest> {};

// Digests computed with Python: hashlib.md5(text.encode("cp1254")).hexdigest().upper().
TEST_P(Md5HexTest, DigestsTheTurkishCodePageBytes)
{
    EXPECT_EQ(Md5Hex(GetParam().text), GetParam().md5);
}

// Case changes the bytes, so "Şifre123" and "şifre123" differ. Empty text gives the digest of zero
// bytes.
INSTANTIATE_TEST_SUITE_P(Passwords, Md5HexTest,
                         ::testing::Values(Digest{QString(), "D41D8CD98F00B204E9800998ECF8427E"},
                                           Digest{"Lurda", "1C156371178C930CC6B951481047E291"},
                                           Digest{QStringLiteral("Şifre123"), "FE8ADEE2DC076775C7E595AC3D22E447"},
                                           Digest{QStringLiteral("şifre123"), "F9D4D9B79AEB8737EEA752C233BE582E"},
                                           Digest{QStringLiteral("€ığ"), "285461608ED96F257BFF7FCC5D081B28"},
                                           // Outside the code page: one '?' per character.
                                           Digest{QStringLiteral("Ж"), "D1457B72C3FB323A2671125AEF3EAB5D"}));

TEST(TurkishCodePageTest, TurkishLettersTakeTheirSingleBytes)
{
    // Each Turkish letter and the euro sign become one byte, and fromCp1254 turns the same bytes
    // back into the same letters.
    EXPECT_EQ(toCp1254(QStringLiteral("ĞİŞğış")), QByteArray("\xD0\xDD\xDE\xF0\xFD\xFE"));
    EXPECT_EQ(toCp1254(QStringLiteral("ÇÖÜçöü€")), QByteArray("\xC7\xD6\xDC\xE7\xF6\xFC\x80"));
    // Latin-1's letters at the Turkish places have no byte here.
    EXPECT_EQ(toCp1254(QStringLiteral("ÐÝÞ")), QByteArray("???"));
    EXPECT_EQ(fromCp1254(QByteArray("\xD0\xDD\xDE\xF0\xFD\xFE\x80")), QStringLiteral("ĞİŞğış€"));
}

} // namespace
