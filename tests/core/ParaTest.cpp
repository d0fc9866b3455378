#include "core/Para.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <limits>

namespace {

struct Okuma {
    const char *metin;
    std::optional<std::int64_t> kurus; // nothing: refused with a message
};

void PrintTo(const Okuma &o, std::ostream *out) { *out << '"' << o.metin << '"'; }

class TutarOkumaTest : public ::testing::TestWithParam<Okuma> {};

TEST_P(TutarOkumaTest, ReadsTheTurkishFormOrRefusesWithAMessage)
{
    const auto okunan = para::tutarOku(QString::fromUtf8(GetParam().metin));
    if (GetParam().kurus) {
        ASSERT_TRUE(okunan) << okunan.hata.toStdString();
        EXPECT_EQ(*okunan.birim, *GetParam().kurus);
        EXPECT_TRUE(okunan.hata.isEmpty());
    } else {
        EXPECT_FALSE(okunan) << "read as " << okunan.birim.value_or(-1);
        EXPECT_FALSE(okunan.hata.isEmpty());
        EXPECT_TRUE(okunan.hata.contains(QString::fromUtf8(GetParam().metin))) << okunan.hata.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Metinler, TutarOkumaTest,
    ::testing::Values(
        Okuma{"1.250", 125000}, Okuma{"1.234,50", 123450}, Okuma{"1250", 125000}, Okuma{"1250,5", 125050},
        Okuma{"0,07", 7}, Okuma{" 12.345.678,9 ", 1234567890}, Okuma{"007,10", 710}, Okuma{",5", std::nullopt},
        Okuma{"999.999.999.999,99", para::kAzamiKurus}, Okuma{"1.000.000.000.000", std::nullopt},
        Okuma{"99999999999999999999", std::nullopt}, Okuma{"nan", std::nullopt}, Okuma{"inf", std::nullopt},
        Okuma{"-inf", std::nullopt}, Okuma{"1e3", std::nullopt}, Okuma{"12a", std::nullopt},
        Okuma{"1,2,3", std::nullopt}, Okuma{"1,234", std::nullopt}, Okuma{"1.25", std::nullopt},
        Okuma{"12.50", std::nullopt}, Okuma{"1234.567", std::nullopt}, Okuma{"1..250", std::nullopt},
        Okuma{".250", std::nullopt}, Okuma{"1.250,", std::nullopt}, Okuma{"-5", std::nullopt},
        Okuma{"+5", std::nullopt}, Okuma{"١٢", std::nullopt}));

TEST(TutarOkuma, EmptyTextIsMarkedSoTheCallerDecides)
{
    const auto okunan = para::tutarOku(QStringLiteral("  "));
    EXPECT_TRUE(okunan.bos);
    EXPECT_EQ(okunan.birim.value_or(-1), 0);
}

TEST(TutarOkuma, NegativeOnlyWhereAllowedAndOtherScales)
{
    EXPECT_EQ(para::sayiOku(QStringLiteral("-1.234,5"), 2, true).birim.value_or(0), -123450);
    // A discount with four decimals, a whole quantity.
    EXPECT_EQ(para::sayiOku(QStringLiteral("12,3456"), 4).birim.value_or(0), 123456);
    EXPECT_FALSE(para::sayiOku(QStringLiteral("12,5"), 0));
    EXPECT_EQ(para::sayiOku(QStringLiteral("100"), 2, false, 10000).birim.value_or(0), 10000);
    EXPECT_FALSE(para::sayiOku(QStringLiteral("100,01"), 2, false, 10000));
}

struct Yuvarlama {
    double deger;
    double beklenen;
};

void PrintTo(const Yuvarlama &y, std::ostream *out) { *out << std::setprecision(17) << y.deger; }

class YuvarlamaTest : public ::testing::TestWithParam<Yuvarlama> {};

TEST_P(YuvarlamaTest, HalfAwayFromZeroOnTheDecimalValue)
{
    EXPECT_EQ(para::yuvarla(GetParam().deger), GetParam().beklenen);
}

INSTANTIATE_TEST_SUITE_P(
    Degerler, YuvarlamaTest,
    ::testing::Values(Yuvarlama{1.005, 1.01}, Yuvarlama{0.285, 0.29}, Yuvarlama{-0.285, -0.29},
                      Yuvarlama{2.675, 2.68}, Yuvarlama{1.0049, 1.0}, Yuvarlama{1234.565, 1234.57},
                      Yuvarlama{999.9999999999999, 1000.0}, Yuvarlama{0.1 + 0.2, 0.3},
                      Yuvarlama{19.99 * 3, 59.97}, Yuvarlama{1e-9, 0.0}, Yuvarlama{-0.004, 0.0},
                      Yuvarlama{987654321.125, 987654321.13}, Yuvarlama{0.0, 0.0}));

TEST(Kurus, ComparesWhatTheScreenShowsNotTheBinaryNoise)
{
    // Shown as "1.000,00" and so equal to a 1000 limit.
    EXPECT_EQ(para::kurus(999.9999999999999), para::kurus(1000.0));
    EXPECT_EQ(para::kurus(0.1 + 0.2), 30);
    EXPECT_EQ(para::kurus(1234.565), 123457);
    EXPECT_EQ(para::kurus(-1234.565), -123457);
    EXPECT_GT(para::kurus(1000.005), para::kurus(1000.0));
    EXPECT_EQ(para::kurus(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(para::kurus(std::numeric_limits<double>::infinity()), 0);
    EXPECT_FALSE(para::birimOlarak(1e17, 2).has_value());
    EXPECT_EQ(para::birimOlarak(9.99e15, 2).value_or(0), 999000000000000000LL);
}

TEST(TutarYaz, TheScreensForm)
{
    EXPECT_EQ(para::tutarYaz(123450), QStringLiteral("1.234,50"));
    EXPECT_EQ(para::tutarYaz(7), QStringLiteral("0,07"));
    EXPECT_EQ(para::tutarYaz(-100000000), QStringLiteral("-1.000.000,00"));
    EXPECT_EQ(para::tutarYaz(std::numeric_limits<std::int64_t>::min()).left(1), QStringLiteral("-"));
    EXPECT_EQ(para::tutarOku(para::tutarYaz(para::kAzamiKurus)).birim.value_or(0), para::kAzamiKurus);
}

TEST(SayiYaz, AtLeastTheGivenDecimalsAndNoTrailingZerosBeyond)
{
    struct Case {
        std::int64_t birim;
        int basamak, enAz;
        const char *beklenen;
    };
    const Case cases[] = {{123456, 4, 2, "12,3456"}, {125000, 4, 2, "12,50"},     {1000000000, 6, 2, "1.000,00"},
                          {190027, 4, 2, "19,0027"}, {1, 6, 2, "0,000001"},       {-12345000, 6, 2, "-12,345"},
                          {1250, 0, 0, "1.250"},     {125000, 2, 2, "1.250,00"},  {0, 6, 2, "0,00"}};
    for (const Case &c : cases) {
        const QString yazilan = para::sayiYaz(c.birim, c.basamak, c.enAz);
        EXPECT_EQ(yazilan, QString::fromUtf8(c.beklenen)) << c.birim;
        // what is shown reads back to the same value
        EXPECT_EQ(para::sayiOku(yazilan, c.basamak, true).birim.value_or(-1), c.birim) << c.birim;
    }
}

} // namespace
