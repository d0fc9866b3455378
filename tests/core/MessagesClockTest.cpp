#include "core/Clock.h"
#include "core/Messages.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageSeamTest, RecordsMessagesAndAnswersFromTheScript)
{
    RecordingMessageSeam seam;
    ScopedMessageSeam installed(&seam);
    seam.answers = {true, false};

    UyariGoster("Kayıt tamam", Olumlu);
    EXPECT_TRUE(SorguGoster("Silinsin mi?"));
    EXPECT_FALSE(SorguGoster("Emin misiniz?"));
    EXPECT_FALSE(SorguGoster("Script bitti"));
    UyariGoster("Hata : bağlantı", Dikkat);

    ASSERT_EQ(seam.shown.size(), 5);
    EXPECT_EQ(seam.shown[0].text, "Kayıt tamam");
    EXPECT_EQ(seam.shown[0].kind, Olumlu);
    EXPECT_FALSE(seam.shown[0].question);
    EXPECT_TRUE(seam.shown[1].question);
    EXPECT_EQ(seam.shown[3].text, "Script bitti");
    EXPECT_EQ(seam.shown[4].kind, Dikkat);

    seam.clear();
    EXPECT_TRUE(seam.shown.isEmpty());
}

TEST(MessageSeamTest, ScopesRestoreThePreviousSeam)
{
    MessageSeam *const before = messageSeam();
    RecordingMessageSeam outer;
    RecordingMessageSeam inner;
    {
        ScopedMessageSeam a(&outer);
        {
            ScopedMessageSeam b(&inner);
            UyariGoster("iç", Uyari);
        }
        UyariGoster("dış", Uyari);
        EXPECT_EQ(messageSeam(), &outer);
    }
    EXPECT_EQ(messageSeam(), before);
    ASSERT_EQ(inner.shown.size(), 1);
    ASSERT_EQ(outer.shown.size(), 1);
    EXPECT_EQ(outer.shown[0].text, "dış");
}

TEST(MessageSeamTest, FallbackAnswersNo)
{
    installMessageSeam(nullptr);
    ASSERT_NE(messageSeam(), nullptr);
    EXPECT_FALSE(SorguGoster("Çıkmak istiyor musunuz?"));
}

TEST(ClockTest, InstalledClockDecidesTodayUntilItsScopeEnds)
{
    core::FixedClock fixed(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 30)));
    {
        core::ScopedClock installed(&fixed);
        EXPECT_EQ(core::clock().today(), QDate(2023, 12, 31));
        fixed.advanceSecs(60);
        EXPECT_EQ(core::clock().today(), QDate(2024, 1, 1));
        fixed.set(QDateTime(QDate(2025, 2, 28), QTime(8, 0)));
        fixed.advanceDays(1);
        EXPECT_EQ(core::clock().now(), QDateTime(QDate(2025, 3, 1), QTime(8, 0)));
    }
    EXPECT_NE(&core::clock(), &fixed);
}

} // namespace
