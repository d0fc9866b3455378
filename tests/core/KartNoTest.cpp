// The masked card number: only the first six and the last four digits are ever shown.

#include "core/KartNo.h"

#include <gtest/gtest.h>

TEST(KartNo, OnlyTheFirstSixAndTheLastFourDigitsStay)
{
    struct Vaka {
        const char *girdi;
        const char *beklenen;
    };
    const Vaka vakalar[] = {
        {"4543601234567890", "454360******7890"},
        {"4543 6012 3456 7890", "4543 60** **** 7890"},
        {"4543-6012-3456-7890", "4543-60**-****-7890"},
        {"4543601234567890123", "454360*********0123"}, // 19 digits
        {"454360******7890", "454360******7890"},        // already masked: unchanged
        {"************7890", "************7890"},
        {"1234567890", "1234567890"},                    // no digit between the two ends
        {"", ""},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.girdi);
        const QString maskeli = kartno::maskele(QString::fromUtf8(v.girdi));
        EXPECT_EQ(maskeli, QString::fromUtf8(v.beklenen));
        EXPECT_TRUE(kartno::maskeli(maskeli));
        EXPECT_EQ(kartno::maskele(maskeli), maskeli);
    }
    EXPECT_FALSE(kartno::maskeli(QStringLiteral("4543 6012 3456 7890")));
}
