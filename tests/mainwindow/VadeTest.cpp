// The due-date calculator: the weighted average of whole days in kuruş, its rounding and edge
// cases as a table, and the dialog as the user works it (rows, running totals, deleting rows,
// changing the base date, clearing, bad amounts), opened from the tool bar of the main window.

#include "AnaPencereFixture.h"

#include "common/grid/GridView.h"
#include "finance/frmVade.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QDate kBaz(2026, 3, 10);

QDateTime gun(int fark, int saat = 0) { return QDateTime(kBaz, QTime(0, 0)).addDays(fark).addSecs(saat * 3600); }

// The dialog with a fixed today, shown as the user sees it.
struct VadeOrtami {
    VadeOrtami()
    {
        dlg.bugun = [] { return kBaz; };
        dlg.FormShow();
    }
    void ekle(int fark, const QString &tutar)
    {
        dlg.dtVade->setDate(kBaz.addDays(fark));
        dlg.numTutar->setText(tutar);
        dlg.numTutarExit();
    }
    QString hucre(int satir, const char *alan) const
    {
        const GridView *g = dlg.grdVade;
        const int c = g->gridModel()->gridLayout().indexOf(QLatin1String(alan));
        return c < 0 ? QStringLiteral("?") : g->model()->index(satir, c).data().toString();
    }
    QStringList alt() const { return {dlg.numToplam->text(), dlg.numOrtGun->text(), dlg.dtOrtVade->date().toString(Qt::ISODate)}; }

    // Constructed before the dialog: each test may run alone in its own process.
    QApplication &uygulama = testApp();
    RecordingMessageSeam mesajlar;
    ScopedMessageSeam kapsam{&mesajlar};
    TFrmVade dlg;
};

} // namespace

TEST(VadeHesabi, TheAverageIsWeightedByAmountInWholeDaysAndRoundsHalvesToEven)
{
    struct Durum {
        const char *ad;
        QList<std::pair<QDateTime, std::int64_t>> girdiler; // due date, kuruş
        QList<qint64> gunler;                                // per row, cumulative
    };
    const QList<Durum> durumlar = {
        {"1.000 at +10, 3.000 at +30", {{gun(10), 100000}, {gun(30), 300000}}, {10, 25}},
        {"before the base date", {{gun(-3), 5000}}, {-3}},
        {"12 hours before counts 0", {{gun(0, -12), 5000}}, {0}},
        {"36 hours after counts 1", {{gun(1, 12), 5000}}, {1}},
        {"2.5 rounds to 2", {{gun(2), 100}, {gun(3), 100}}, {2, 2}},
        {"3.5 rounds to 4", {{gun(3), 100}, {gun(4), 100}}, {3, 4}},
        {"-2.5 rounds to -2", {{gun(-2), 100}, {gun(-3), 100}}, {-2, -2}},
        {"one kuruş weighs one kuruş", {{gun(0), 10000}, {gun(100), 1}}, {0, 0}},
        {"kuruş decide a half", {{gun(0), 10001}, {gun(1), 10001}, {gun(2), 10001}, {gun(3), 10001}}, {0, 0, 1, 2}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QList<VadeSatiri> satirlar;
        for (const auto &[vade, tutar] : d.girdiler) {
            VadeSatiri s;
            s.VD_VADE = vade;
            s.VD_TUTAR = tutar;
            satirlar << s;
        }
        vade::Hesapla(satirlar, QDateTime(kBaz, QTime(0, 0)));
        ASSERT_EQ(satirlar.size(), d.gunler.size());
        std::int64_t toplam = 0;
        for (int i = 0; i < satirlar.size(); ++i) {
            toplam += satirlar[i].VD_TUTAR;
            EXPECT_EQ(satirlar[i].VD_GUN, d.gunler[i]) << i;
            EXPECT_EQ(satirlar[i].VD_TOPLAM, toplam) << i;
            EXPECT_EQ(satirlar[i].VD_ORTVADE, kBaz.addDays(d.gunler[i])) << i;
        }
    }
}

TEST(FrmVade, RowsCarryRunningTotalsAndTheBottomShowsTheLastRow)
{
    VadeOrtami fx;
    fx.ekle(10, QStringLiteral("1.000"));
    EXPECT_TRUE(fx.dlg.dtBAZ->isReadOnly()); // the base date is locked after the first amount
    fx.ekle(30, QStringLiteral("3.000,00"));
    ASSERT_EQ(fx.dlg.grdVade->model()->rowCount(), 2);
    EXPECT_EQ(fx.hucre(0, "VD_GUN"), QStringLiteral("10"));
    EXPECT_EQ(fx.hucre(1, "VD_GUN"), QStringLiteral("25"));
    EXPECT_EQ(fx.hucre(1, "VD_ORTVADE"), kBaz.addDays(25).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(fx.hucre(1, "VD_TOPLAM"), QStringLiteral("4.000,00"));
    EXPECT_EQ(fx.hucre(1, "VD_VADE"), kBaz.addDays(30).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(fx.alt(), (QStringList{"4.000,00", "25", kBaz.addDays(25).toString(Qt::ISODate)}));
    // The entry is reset for the next amount.
    EXPECT_EQ(fx.dlg.numTutar->text(), QStringLiteral("0,00"));
    EXPECT_EQ(fx.dlg.dtVade->date(), kBaz);
    fx.dlg.resize(640, 480);
    fx.dlg.grab().save(QStringLiteral("/tmp/fatura_vade.png"));

    // Zero, a negative amount and nothing add no row and say nothing.
    for (const char *bos : {"0", "-5,00", ""})
        fx.ekle(5, QLatin1String(bos));
    EXPECT_EQ(fx.dlg.satirlar().size(), 2);
    EXPECT_TRUE(fx.mesajlar.shown.isEmpty());
    // A text that is no amount is refused with a message and stays for correcting.
    fx.ekle(5, QStringLiteral("12,3,4"));
    EXPECT_EQ(fx.dlg.satirlar().size(), 2);
    EXPECT_EQ(fx.mesajlar.shown.size(), 1);
    EXPECT_EQ(fx.dlg.numTutar->text(), QStringLiteral("12,3,4"));
}

TEST(FrmVade, DeletingRecomputesTheRestAndTheLastDeletionClearsTheTotals)
{
    VadeOrtami fx;
    fx.ekle(10, QStringLiteral("1.000"));
    fx.ekle(30, QStringLiteral("3.000"));
    fx.ekle(60, QStringLiteral("4.000"));
    fx.dlg.SatirSil(1);
    ASSERT_EQ(fx.dlg.satirlar().size(), 2);
    // 1.000 at 10 and 4.000 at 60: (10.000 + 240.000) / 5.000 = 50.
    EXPECT_EQ(fx.hucre(1, "VD_GUN"), QStringLiteral("50"));
    EXPECT_EQ(fx.alt(), (QStringList{"5.000,00", "50", kBaz.addDays(50).toString(Qt::ISODate)}));
    EXPECT_EQ(fx.dlg.satirlar().at(1).INC_KEYNO, 3); // entry numbers stay
    fx.dlg.SatirSil(0);
    EXPECT_EQ(fx.alt(), (QStringList{"4.000,00", "60", kBaz.addDays(60).toString(Qt::ISODate)}));
    fx.dlg.SatirSil(0);
    EXPECT_EQ(fx.dlg.grdVade->model()->rowCount(), 0);
    EXPECT_EQ(fx.alt(), (QStringList{"0,00", "0", kBaz.toString(Qt::ISODate)}));
    fx.dlg.SatirSil(0); // nothing left to delete
    EXPECT_EQ(fx.alt(), (QStringList{"0,00", "0", kBaz.toString(Qt::ISODate)}));
}

TEST(FrmVade, ANewBaseDateRecomputesEveryRowAndKeepsTheDueDates)
{
    VadeOrtami fx;
    fx.ekle(10, QStringLiteral("1.000"));
    fx.ekle(30, QStringLiteral("3.000"));
    fx.dlg.btnAdatDegistir->click();
    EXPECT_FALSE(fx.dlg.dtBAZ->isReadOnly());
    fx.dlg.dtBAZ->setDate(kBaz.addDays(10));
    fx.dlg.dtBAZExit();
    EXPECT_TRUE(fx.dlg.dtBAZ->isReadOnly());
    EXPECT_EQ(fx.hucre(0, "VD_GUN"), QStringLiteral("0"));
    EXPECT_EQ(fx.hucre(1, "VD_GUN"), QStringLiteral("15"));
    EXPECT_EQ(fx.hucre(1, "VD_VADE"), kBaz.addDays(30).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(fx.alt(), (QStringList{"4.000,00", "15", kBaz.addDays(25).toString(Qt::ISODate)}));
    // Leaving the base date without the button changes nothing.
    fx.dlg.dtBAZExit();
    EXPECT_EQ(fx.hucre(1, "VD_GUN"), QStringLiteral("15"));

    fx.dlg.btnTemizle->click();
    EXPECT_EQ(fx.dlg.grdVade->model()->rowCount(), 0);
    EXPECT_EQ(fx.alt(), (QStringList{"0,00", "0", kBaz.toString(Qt::ISODate)}));
    EXPECT_FALSE(fx.dlg.dtBAZ->isReadOnly());
    // The sums restart: one amount after clearing stands alone.
    fx.ekle(20, QStringLiteral("500"));
    EXPECT_EQ(fx.alt(), (QStringList{"500,00", "10", kBaz.addDays(20).toString(Qt::ISODate)}));
}

TEST(FrmVade, TheToolBarButtonOpensTheCalculator)
{
    AnaPencereFixture fx;
    fx.kurBayi();
    fx.frm->diyaloglar.girisEkrani();
    fx.frm->show();
    bool baslik = false;
    EXPECT_TRUE(modalPencereIle<TFrmVade>([&] { fx.frm->btnVade->click(); },
                                          [&](TFrmVade &d) { baslik = d.windowTitle() == QStringLiteral("Vade Tarihi Hesaplama"); }));
    EXPECT_TRUE(baslik);
}
