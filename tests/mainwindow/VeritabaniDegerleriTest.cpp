// Values that come from the company database: names are shown as written, never read as markup;
// numbers too large for what they drive are held at the limit instead of wrapping round.
#include "AnaPencereFixture.h"

#include <QLabel>
#include <QTimer>
#include <limits>
#include <gtest/gtest.h>

TEST(VeritabaniMetinleri, NamesFromTheDatabaseAreShownAsPlainText)
{
    const QString isim = QStringLiteral("<b>Kalın</b> & <a href=\"https://kotu.example\">Oto</a> Ltd.");
    const QString temsilci = QStringLiteral("<i>Ayşe</i> <img src=\"x\">");
    AnaPencereFixture fx;
    fx.sql(QStringLiteral("update tb_carisabit set cari_isim=:I where cari_kod=:K"),
           {{QStringLiteral("I"), isim}, {QStringLiteral("K"), companydb::kDemoDealerCode}});
    fx.sql(QStringLiteral("update TB_PLSKAYIT set ACIKLAMA=:A"), {{QStringLiteral("A"), temsilci}});
    fx.sql(QStringLiteral("update tb_ayarlar set MUSTERIISIM='E'"));
    fx.kurBayi();
    ASSERT_TRUE(fx.baslat());
    TfrmListeMain &frm = *fx.frm;

    const std::pair<QLabel *, QString> shown[] = {
        {frm.pnlMusteriAdi, isim},
        {frm.StatusPanels[1], QStringLiteral("Müşteri Ünvanı : ") + isim},
        {frm.lblTemsilciAdi, temsilci},
    };
    for (const auto &[label, text] : shown) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_FALSE(label->openExternalLinks());
    }
    frm.resize(1280, 800);
    frm.show();
    frm.grab().save(QStringLiteral("/tmp/login_duz_metin.png"));
}

// BANNER_SURE is in seconds; × 1000 for the timers must not wrap round to a negative interval
// (a timer that then fires without pause or not at all).
TEST(VeritabaniDegerleri, HugeBannerDurationGivesTheLongestTimerInterval)
{
    const qint64 sureler[] = {2147484LL, 3000000LL, 5000000000LL};
    for (const qint64 sure : sureler) {
        SCOPED_TRACE(sure);
        AnaPencereFixture fx;
        fx.sql(QStringLiteral("update tb_ayarlar set ALTBANNER='E', USTBANNER='E', BANNER_SURE=:s"),
               {{QStringLiteral("s"), sure}});
        fx.kurBayi();
        ASSERT_TRUE(fx.baslat());
        for (QTimer *t : {fx.frm->tmrFooter, fx.frm->tmrBannerLeft, fx.frm->tmrBannerRight}) {
            EXPECT_TRUE(t->isActive()) << t->objectName().toStdString();
            EXPECT_EQ(t->interval(), std::numeric_limits<int>::max()) << t->objectName().toStdString();
        }
    }
}
