/*
 * Tests the TPopupMessage alert that PopupMessage creates: its texts, icon size, window flags,
 * bottom-right placement, fade-in, self-deletion and click action, plus the wave resource of
 * QtBildirimSesi. KisaZamanlama swaps the shared timing for the length of each test, and bekle
 * polls the event loop so the fade timers can run.
 */
#include "common/BildirimSesi.h"
#include "common/PopupMessage.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shortened fades for the test run; put back afterwards.
class KisaZamanlama {
public:
    // Saves the shared timing and installs short values; only the third, the wait passed in,
    // differs between tests.
    explicit KisaZamanlama(int bekleMs) : m_eski(TPopupMessage::zamanlama())
    {
        TPopupMessage::zamanlama() = {10, 1, bekleMs, 1};
    }
    ~KisaZamanlama() { TPopupMessage::zamanlama() = m_eski; }

private:
    TPopupMessage::Zamanlama m_eski;
};

// Runs the event loop until the condition holds or a generous bound passes.
template <typename F>
bool bekle(F kosul)
{
    // Up to 1000 waits of 5 ms, about five seconds. The final check counts a condition met during
    // the last wait.
    for (int i = 0; i < 1000 && !kosul(); ++i)
        QTest::qWait(5);
    return kosul();
}

TEST(PopupMessage, ShowsHeaderMessageAndIconAtTheBottomRightAboveOtherWindows)
{
    KisaZamanlama kisa(600000); // stays for the look
    QPointer<TPopupMessage> uyari = PopupMessage(QStringLiteral("1203 ÖZTÜRK OTO YEDEK PARÇA"), QStringLiteral("3"));
    ASSERT_TRUE(uyari);
    EXPECT_EQ(uyari->lblBaslik->text(), QStringLiteral("Uyari (3)"));
    EXPECT_EQ(uyari->lblMesaj->text(), QStringLiteral("1203 ÖZTÜRK OTO YEDEK PARÇA"));
    EXPECT_EQ(uyari->ImageAlert->pixmap().size(), QSize(32, 32));
    EXPECT_TRUE(uyari->isVisible());
    const Qt::WindowFlags f = uyari->windowFlags();
    EXPECT_TRUE(f.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(f.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(f.testFlag(Qt::WindowDoesNotAcceptFocus));

    const QRect alan = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect g = uyari->frameGeometry();
    EXPECT_TRUE(alan.contains(g)) << g.x() << "," << g.y();
    // The alert must sit within 16 pixels of the right and bottom edges of the available screen
    // area.
    EXPECT_LE(alan.right() - g.right(), 16);
    EXPECT_LE(alan.bottom() - g.bottom(), 16);

    // It fades in to full opacity and stays.
    EXPECT_LT(uyari->windowOpacity(), 1.0);
    EXPECT_TRUE(bekle([&] { return uyari->windowOpacity() >= 1.0; }));
    EXPECT_TRUE(uyari->isVisible());
    // Saves a screenshot of the alert to an image file for viewing.
    uyari->grab().save(QStringLiteral("/tmp/lurda_popupmessage.png"));
    // The long wait would keep the alert alive past the test, so it is deleted here.
    delete uyari.data();
}

TEST(PopupMessage, FadesOutAndDeletesItself)
{
    KisaZamanlama kisa(5);
    QPointer<TPopupMessage> uyari = PopupMessage(QStringLiteral("mesaj"), QStringLiteral("12"));
    EXPECT_EQ(uyari->lblBaslik->text(), QStringLiteral("Uyari (12)"));
    // QPointer becomes null when the widget is deleted, so a null pointer shows the alert deleted
    // itself after fading.
    EXPECT_TRUE(bekle([&] { return uyari.isNull(); }));
}

TEST(PopupMessage, AClickRunsTheCallersActionAndClosesTheAlert)
{
    KisaZamanlama kisa(600000);
    int tiklama = 0;
    QPointer<TPopupMessage> uyari = PopupMessage(QStringLiteral("m"), QStringLiteral("1"), [&] { ++tiklama; });
    QTest::mouseClick(uyari->lblMesaj, Qt::LeftButton);
    EXPECT_EQ(tiklama, 1);
    EXPECT_TRUE(bekle([&] { return uyari.isNull(); }));
}

TEST(BildirimSesi, TheWaveResourceIsThereAndPlayingWithoutADeviceIsNoError)
{
    QtBildirimSesi ses;
    EXPECT_TRUE(ses.kaynakVar());
    QFile dosya(QStringLiteral(":/ses/ses_wav.wav"));
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    const QByteArray veri = dosya.readAll();
    // A WAV file starts with "RIFF" at offset 0 and "WAVE" at offset 8.
    EXPECT_TRUE(veri.startsWith("RIFF"));
    EXPECT_EQ(veri.mid(8, 4), QByteArray("WAVE"));
    EXPECT_NO_THROW(ses.cal());
    QTest::qWait(20);
}

} // namespace
