// The visit and collection form as a sales rep opens it from the assembled window: the customer,
// the fixed payment kinds and their due dates, collections saved under the visit's day with the
// visit in the same transaction, the status bar's count, total and average due date, deleting,
// the closing rules for the visit, and the ageing statement of the form's customer.

#include "AnaPencereFixture.h"
#include "EkranResmi.h"

#include "common/BaseForm.h"
#include "common/grid/GridView.h"
#include "finance/TahsilatOzeti.h"
#include "finance/frmTahsilat.h"
#include "report/ReportSeam.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

// The default customer for every helper below that takes a customer; ziyaretNotu always reads this
// one, whatever customer a form was opened for.
const QString kMusteri = companydb::kDemoDealerCode; // a customer of the first sales rep
const QDate kBugun(2025, 3, 14);                       // the fixture's clock
// The day.month.year pattern that grid cells and the status bar's average due date are compared
// against, so kBugun.addDays(10) must read "24.03.2025".
const QString kTarih = QStringLiteral("dd.MM.yyyy");

// Adds helpers to the window fixture. ac logs in as the rep and starts the window. form opens the
// modal collection form and runs one step inside it. The static helpers drive and read an open
// form, and the rest read the company database to see what the form wrote.
class TahsilatFormu : public AnaPencereFixture {
public:
    void ac(const QString &musteri = kMusteri)
    {
        // Logs in as the sales rep to whom musteri belongs, so the form opens for that rep's
        // customer.
        kurPlasiyer(musteri);
        // If start-up fails, the messages the window showed are joined with '|' into the failure
        // text, which tells why.
        ASSERT_TRUE(baslat()) << gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        // Forgets the start-up messages, so tests count only what the form itself shows or asks.
        messages.clear();
    }
    // Opens the form from the window as the collection list does and runs adim on it; false when
    // no form showed.
    bool form(const QDate &gun, const std::function<void(TfrmTahsilat &)> &adim, const QString &musteri = kMusteri)
    {
        // The customer name passed in is always "ÖZTÜRK OTO", even when another code is given.
        // Tests that pass another code look only at results keyed by the code.
        return modalPencereIle<TfrmTahsilat>(
            [&] { frm->TahsilatFormuAc(musteri, QStringLiteral("ÖZTÜRK OTO"), gun); }, adim);
    }

    // Fills the entry line and presses Kaydet. The kind is chosen first because choosing it
    // enables or locks the due-date box. The vade argument is applied only when the box is
    // enabled. For a locked kind the box keeps whatever the kind change put there.
    static void tahsilatGir(TfrmTahsilat &f, const QString &sekil, const QDate &vade, const QString &tutar,
                            const QString &not_ = {})
    {
        f.cmbYapilanTahsilatSekli->setCurrentText(sekil);
        if (f.dtYapilanVade->isEnabled())
            f.dtYapilanVade->setDate(vade);
        f.numYapilanTahsilatMiktari->setText(tutar);
        f.edtYapilanNot->setText(not_);
        f.btnKaydet->click();
    }
    static QString hucre(const TfrmTahsilat &f, int satir, const char *alan)
    {
        const GridView *g = f.grdOdemeView;
        // Looks up the column by its field name in the grid layout. An unknown name gives "?"
        // instead of reading column -1, so a mistyped field shows up as a plain mismatch.
        const int c = g->gridModel()->gridLayout().indexOf(QLatin1String(alan));
        // Reads the displayed text through the view's model, so rows count in the order the grid
        // shows them.
        return c < 0 ? QStringLiteral("?") : g->model()->index(satir, c).data().toString();
    }
    // The three figures of the status bar: average due date, total, count.
    static QStringList durum(const TfrmTahsilat &f)
    {
        // The status bar alternates caption and figure: the even panels 0, 2 and 4 hold "Ortalama
        // Vade", "Toplam" and "Belge Adedi", and the odd panels hold the values.
        return {f.StatusPanels[1]->text(), f.StatusPanels[3]->text(), f.StatusPanels[5]->text()};
    }

    int ziyaretSayisi(const QDate &gun, const QString &musteri = kMusteri)
    {
        // Counts the visit rows stored for the customer and day. The tests use it to tell whether
        // saving or closing wrote the visit.
        return companyDb.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM TB_ZIYARET WHERE cari_kod = :C AND tarih = :T"),
                    {{QStringLiteral("C"), musteri}, {QStringLiteral("T"), gun}})
            .toInt();
    }
    // The customer's collections around the fixture's day (the demo's own lie at its day, later).
    db::ResultSet tahsilatlar(const QString &musteri = kMusteri)
    {
        // Covers 30 days either side of kBugun, from 12.02.2025 to 13.04.2025. The rows are
        // ordered by TL_INCKEYNO, so row 0 is the first collection saved, which is what the
        // row-by-row checks rely on.
        return companyDb.db().query(QStringLiteral("SELECT * FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD = :C"
                                                   " AND TL_TARIH BETWEEN :A AND :B ORDER BY TL_INCKEYNO"),
                                    {{QStringLiteral("C"), musteri}, {QStringLiteral("A"), kBugun.addDays(-30)},
                                     {QStringLiteral("B"), kBugun.addDays(30)}});
    }
    QString ziyaretNotu(const QDate &gun)
    {
        // Reads the notes of that day's visit, to check what the notes box saved.
        return companyDb.db()
            .scalar(QStringLiteral("SELECT notlar FROM TB_ZIYARET WHERE cari_kod = :C AND tarih = :T"),
                    {{QStringLiteral("C"), kMusteri}, {QStringLiteral("T"), gun}})
            .toString();
    }
    int sorular() const
    {
        // Counts only the messages marked as questions. Errors and information lines do not count,
        // so "asked nothing" can be checked even when other messages were shown.
        int n = 0;
        for (const auto &m : messages.shown)
            n += m.question ? 1 : 0;
        return n;
    }
};

} // namespace

// The average takes the sum of days × kuruş and divides it by the total kuruş. For the first case,
// (10 × 100000 + 30 × 300000) / 400000 = 25. For "a kuruş weighs a kuruş", 100 × 1 / 10001 ≈ 0.01,
// which rounds to 0.
TEST(TahsilatOzeti, TheAverageDueDateWeighsWholeDaysByKurusAndRoundsHalvesToEven)
{
    using S = TahsilatOzeti::Satir;
    struct Durum {
        const char *ad;
        QList<S> satirlar;
        int adet;
        // The total in kuruş, so 100000 is 1.000,00 TL. An integer keeps sums of fractions exact.
        std::int64_t toplam;
        std::optional<int> gun; // average days from today; none: left empty
    };
    // The rounding cases are built so that the exact mean is 2.5 or 3.5. Both land on the even
    // neighbour, 2 and 4.
    const QList<Durum> durumlar = {
        {"1.000 in 10 days, 3.000 in 30 days", {{kBugun.addDays(10), 100000}, {kBugun.addDays(30), 300000}}, 2, 400000, 25},
        {"due today", {{kBugun, 123456}}, 1, 123456, 0},
        {"overdue counts back", {{kBugun.addDays(-4), 5000}}, 1, 5000, -4},
        {"2.5 rounds to 2", {{kBugun.addDays(2), 100}, {kBugun.addDays(3), 100}}, 2, 200, 2},
        {"3.5 rounds to 4", {{kBugun.addDays(3), 100}, {kBugun.addDays(4), 100}}, 2, 200, 4},
        {"a kuruş weighs a kuruş", {{kBugun, 10000}, {kBugun.addDays(100), 1}}, 2, 10001, 0},
        {"amounts adding up to 0 leave it empty", {{kBugun.addDays(5), 1000}, {kBugun.addDays(9), -1000}}, 2, 0, std::nullopt},
        {"no rows", {}, 0, 0, std::nullopt},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Computes the count, the total and the average, counting days from the date passed in
        // (kBugun) rather than from the system clock.
        const TahsilatOzeti o = TahsilatOzeti::Hesapla(d.satirlar, kBugun);
        EXPECT_EQ(o.adet, d.adet);
        EXPECT_EQ(o.toplamKurus, d.toplam);
        // An ASSERT, so *o.ortalamaVade below is never read when the average is empty.
        ASSERT_EQ(o.ortalamaVade.has_value(), d.gun.has_value());
        if (d.gun) {
            EXPECT_EQ(*o.ortalamaVade, kBugun.addDays(*d.gun));
        }
    }
}

TEST(Tahsilat, TheWindowOpensTheFormForTheCustomerWithTheKindsGridAndEmptyFigures)
{
    TahsilatFormu fx;
    fx.ac();
    const bool acildi = fx.form(kBugun, [&](TfrmTahsilat &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Ziyaret / Tahsilat Formu"));
        EXPECT_EQ(f.edtCariKod->text(), kMusteri);
        EXPECT_EQ(f.edtCariIsim->text(), QStringLiteral("ÖZTÜRK OTO"));
        EXPECT_TRUE(f.edtCariKod->isReadOnly() && f.edtCariIsim->isReadOnly());
        EXPECT_EQ(f.btnYaslandirma->text(), QStringLiteral("Yaşlandirma"));
        QStringList sekiller;
        for (int i = 0; i < f.cmbYapilanTahsilatSekli->count(); ++i)
            sekiller << f.cmbYapilanTahsilatSekli->itemText(i);
        // The seven kinds, in the order the combo lists them.
        EXPECT_EQ(sekiller, (QStringList{"Nakit", "Çek", "Senet", "Havale", "K.Kartı", "Taksitli K.Kartı", "Virman"}));
        // The entry line starts on cash, due today, with nothing typed.
        EXPECT_EQ(f.cmbYapilanTahsilatSekli->currentText(), QStringLiteral("Nakit"));
        EXPECT_EQ(f.dtYapilanVade->date(), kBugun);
        EXPECT_EQ(f.numYapilanTahsilatMiktari->text(), QStringLiteral("0,00"));
        // The form opens with the focus on the kind, the first field of the entry line.
        EXPECT_EQ(f.focusWidget(), f.cmbYapilanTahsilatSekli);
        // A new visit starts now.
        EXPECT_EQ(f.qryZiyaret->State(), TKayitSorgusu::Durum::Ekle);
        // The entry and leaving times both start at the fixture's clock, 09:30 on kBugun.
        EXPECT_EQ(f.edtGirisTarih->dateTime(), QDateTime(kBugun, QTime(9, 30)));
        EXPECT_EQ(f.edtCikisTarih->dateTime(), QDateTime(kBugun, QTime(9, 30)));
        EXPECT_TRUE(f.edtGirisTarih->isReadOnly());
        QStringList basliklar;
        // visibleColumnsInViewOrder gives the shown columns in on-screen order, so this checks the
        // headers as the user sees them, not in model order.
        for (int c : f.grdOdemeView->visibleColumnsInViewOrder())
            basliklar << f.grdOdemeView->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(basliklar, (QStringList{"Tahsilat Şekli", "Vadesi", "Tahsilat Miktari", "Notlar"}));
        EXPECT_EQ(f.grdOdemeView->model()->rowCount(), 0);
        // Seven panels: three caption and value pairs, then one empty panel at index 6.
        ASSERT_EQ(f.StatusPanels.size(), 7);
        EXPECT_EQ(f.StatusPanels[0]->text(), QStringLiteral("Ortalama Vade"));
        EXPECT_EQ(f.StatusPanels[2]->text(), QStringLiteral("Toplam"));
        EXPECT_EQ(f.StatusPanels[4]->text(), QStringLiteral("Belge Adedi"));
        EXPECT_EQ(f.StatusPanels[6]->text(), QString());
        // An empty form shows no average, a zero total in Turkish format and a count of 0.
        EXPECT_EQ(TahsilatFormu::durum(f), (QStringList{"", "0,00", "0"}));
        f.btnTamam->click();
        // Tamam hides the form, which ends the modal loop that form() runs.
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(acildi);
}

TEST(Tahsilat, KindsOtherThanChequeAndBillLockTheDueDateAtToday)
{
    TahsilatFormu fx;
    fx.ac();
    const bool acildi = fx.form(kBugun, [&](TfrmTahsilat &f) {
        const QDate sonra = kBugun.addDays(7);
        // "Havale" locks the due date at today; back on "Çek" it is free again with today in it.
        f.cmbYapilanTahsilatSekli->setCurrentText(QStringLiteral("Çek"));
        // An ASSERT, because setting the date below only means something while the box is enabled.
        ASSERT_TRUE(f.dtYapilanVade->isEnabled());
        f.dtYapilanVade->setDate(sonra);
        f.cmbYapilanTahsilatSekli->setCurrentText(QStringLiteral("Havale"));
        EXPECT_FALSE(f.dtYapilanVade->isEnabled());
        // Locking the box also puts today back into it, dropping the seven-day date.
        EXPECT_EQ(f.dtYapilanVade->date(), kBugun);
        f.cmbYapilanTahsilatSekli->setCurrentText(QStringLiteral("Çek"));
        EXPECT_TRUE(f.dtYapilanVade->isEnabled());
        // Unlocking does not bring back the earlier date; the box keeps today.
        EXPECT_EQ(f.dtYapilanVade->date(), kBugun);

        // Each pass first moves to "Senet" with a later date, so every kind starts from an enabled
        // box holding sonra. Only "Çek" and "Senet" keep that date.
        for (const QString &sekil : TfrmTahsilat::TahsilatSekilleri()) {
            SCOPED_TRACE(sekil.toStdString());
            f.cmbYapilanTahsilatSekli->setCurrentText(QStringLiteral("Senet"));
            f.dtYapilanVade->setDate(sonra);
            f.cmbYapilanTahsilatSekli->setCurrentText(sekil);
            const bool vadeli = sekil == QStringLiteral("Çek") || sekil == QStringLiteral("Senet");
            EXPECT_EQ(f.dtYapilanVade->isEnabled(), vadeli);
            EXPECT_EQ(f.dtYapilanVade->date(), vadeli ? sonra : kBugun);
        }
        // A locked due date is what is stored, whatever was in the box before.
        f.cmbYapilanTahsilatSekli->setCurrentText(QStringLiteral("Çek"));
        f.dtYapilanVade->setDate(sonra);
        // The box now holds sonra, but choosing K.Kartı locks it at today, and tahsilatGir then
        // skips the date. The saved row must show today.
        TahsilatFormu::tahsilatGir(f, QStringLiteral("K.Kartı"), sonra, QStringLiteral("150"));
        EXPECT_EQ(TahsilatFormu::hucre(f, 0, "TL_VADE"), kBugun.toString(kTarih));
    });
    EXPECT_TRUE(acildi);
}

TEST(Tahsilat, CollectionsAreStoredWithTheirVisitAndTheStatusBarShowsTheAverageDueDate)
{
    TahsilatFormu fx;
    fx.ac();
    // The rep's code from the logged-in user. It is checked later against TL_KAYDEDEN, the
    // recorder of each collection.
    const QString kaydeden = fx.frm->user().PlasiyerKodu;
    ASSERT_FALSE(kaydeden.isEmpty());
    const bool acildi = fx.form(kBugun, [&](TfrmTahsilat &f) {
        f.edtNotlar->setPlainText(QStringLiteral("Kampanya anlatıldı"));
        // "1.000" uses the Turkish thousands dot, so it is one thousand. "3.000,00" below adds a
        // decimal comma.
        TahsilatFormu::tahsilatGir(f, QStringLiteral("Çek"), kBugun.addDays(10), QStringLiteral("1.000"),
                                   QStringLiteral("Ziraat çeki"));
        // The visit went in with its first collection.
        EXPECT_EQ(fx.ziyaretSayisi(kBugun), 1);
        // After the first save the visit query has left Ekle for Gozat, which shows the visit row
        // now exists.
        EXPECT_EQ(f.qryZiyaret->State(), TKayitSorgusu::Durum::Gozat);
        // The entry line is ready for the next one.
        EXPECT_EQ(f.cmbYapilanTahsilatSekli->currentText(), QStringLiteral("Nakit"));
        EXPECT_EQ(f.numYapilanTahsilatMiktari->text(), QStringLiteral("0,00"));
        EXPECT_EQ(f.edtYapilanNot->text(), QString());
        TahsilatFormu::tahsilatGir(f, QStringLiteral("Senet"), kBugun.addDays(30), QStringLiteral("3.000,00"));

        ASSERT_EQ(f.grdOdemeView->model()->rowCount(), 2);
        EXPECT_EQ(TahsilatFormu::hucre(f, 0, "TL_TAHSILATSEKLI"), QStringLiteral("Çek"));
        EXPECT_EQ(TahsilatFormu::hucre(f, 0, "TL_VADE"), kBugun.addDays(10).toString(kTarih));
        EXPECT_EQ(TahsilatFormu::hucre(f, 0, "TL_MIKTAR"), QStringLiteral("1.000,00"));
        EXPECT_EQ(TahsilatFormu::hucre(f, 0, "TL_NOT"), QStringLiteral("Ziraat çeki"));
        EXPECT_EQ(TahsilatFormu::hucre(f, 1, "TL_MIKTAR"), QStringLiteral("3.000,00"));
        // (1.000 × 10 + 3.000 × 30) / 4.000 = 25 days.
        EXPECT_EQ(TahsilatFormu::durum(f), (QStringList{kBugun.addDays(25).toString(kTarih), "4.000,00", "2"}));

        // Amounts with kuruş add up exactly.
        TahsilatFormu::tahsilatGir(f, QStringLiteral("Nakit"), kBugun, QStringLiteral("0,10"));
        TahsilatFormu::tahsilatGir(f, QStringLiteral("Nakit"), kBugun, QStringLiteral("0,20"));
        // 4.000,00 + 0,10 + 0,20 must read exactly 4.000,30, so the sum may not drift by a
        // fraction of a kuruş.
        EXPECT_EQ(TahsilatFormu::durum(f)[1], QStringLiteral("4.000,30"));
        EXPECT_EQ(TahsilatFormu::durum(f)[2], QStringLiteral("4"));
        f.btnTamam->click();
    });
    EXPECT_TRUE(acildi);
    // Closing asked nothing: the day has collections and its visit is saved.
    EXPECT_EQ(fx.sorular(), 0) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(fx.ziyaretSayisi(kBugun), 1);
    EXPECT_EQ(fx.ziyaretNotu(kBugun), QStringLiteral("Kampanya anlatıldı"));
    const db::ResultSet rs = fx.tahsilatlar();
    // Four rows in insert order: the cheque, the bill, then the two cash amounts 0,10 and 0,20.
    ASSERT_EQ(rs.rowCount(), 4);
    // TL_TARIH holds the visit's day, not the due date; the due date is in TL_VADE.
    EXPECT_EQ(rs.toDate(0, "TL_TARIH"), kBugun);
    EXPECT_EQ(rs.str(0, "TL_TAHSILATSEKLI"), QStringLiteral("Çek"));
    EXPECT_EQ(rs.toDate(0, "TL_VADE"), kBugun.addDays(10));
    EXPECT_DOUBLE_EQ(rs.toDouble(0, "TL_MIKTAR"), 1000.0);
    EXPECT_EQ(rs.str(0, "TL_KAYDEDEN"), kaydeden);
    EXPECT_EQ(rs.toDate(1, "TL_VADE"), kBugun.addDays(30));
    EXPECT_DOUBLE_EQ(rs.toDouble(2, "TL_MIKTAR"), 0.1);
}

TEST(Tahsilat, ZeroNegativeAndMissingAmountsAreRefusedWithTheFocusOnTheAmount)
{
    TahsilatFormu fx;
    fx.ac();
    const bool acildi = fx.form(kBugun, [&](TfrmTahsilat &f) {
        struct Durum {
            const char *yazi;
            bool mesaj; // a text that is no amount is explained; a zero or negative one is not
        };
        // Zero, negative, grouped negative and empty texts are refused silently. Two decimal
        // commas or words are refused with a warning.
        for (const Durum d : {Durum{"0", false}, Durum{"0,00", false}, Durum{"-5,00", false}, Durum{"-1.250", false},
                              Durum{"", false}, Durum{"12,3,4", true}, Durum{"on lira", true}}) {
            SCOPED_TRACE(d.yazi);
            fx.messages.clear();
            // Moves the focus away first, so the check below shows that the refusal put it on the
            // amount.
            f.cmbYapilanTahsilatSekli->setFocus();
            TahsilatFormu::tahsilatGir(f, QStringLiteral("Nakit"), kBugun, QString::fromUtf8(d.yazi));
            EXPECT_EQ(f.focusWidget(), f.numYapilanTahsilatMiktari);
            EXPECT_EQ(f.numYapilanTahsilatMiktari->text(), QString::fromUtf8(d.yazi)); // kept for correcting
            EXPECT_EQ(fx.messages.shown.size(), d.mesaj ? 1 : 0);
            if (d.mesaj && !fx.messages.shown.isEmpty()) {
                // The warning is of the Dikkat kind.
                EXPECT_EQ(fx.messages.shown.front().kind, int(Dikkat));
            }
        }
        EXPECT_EQ(f.grdOdemeView->model()->rowCount(), 0);
        // The visit query is still in Ekle, so no refused entry wrote the visit.
        EXPECT_EQ(f.qryZiyaret->State(), TKayitSorgusu::Durum::Ekle); // nothing was written
    });
    EXPECT_TRUE(acildi);
    EXPECT_EQ(fx.tahsilatlar().rowCount(), 0);
}

TEST(Tahsilat, ACollectionForAnEarlierVisitDayStaysUnderThatDay)
{
    TahsilatFormu fx;
    fx.ac();
    const QDate onceki = kBugun.addDays(-3);
    // Opens the form for a day three days back, 11.03.2025, as the collection list does for an
    // earlier visit.
    bool acildi = fx.form(onceki, [&](TfrmTahsilat &f) {
        // Havale locks the due date at today, so the average shows kBugun while the row itself
        // belongs to the earlier day.
        TahsilatFormu::tahsilatGir(f, QStringLiteral("Havale"), kBugun, QStringLiteral("2.500,50"));
        ASSERT_EQ(f.grdOdemeView->model()->rowCount(), 1);
        EXPECT_EQ(TahsilatFormu::hucre(f, 0, "TL_MIKTAR"), QStringLiteral("2.500,50"));
        EXPECT_EQ(TahsilatFormu::durum(f), (QStringList{kBugun.toString(kTarih), "2.500,50", "1"}));
        f.btnTamam->click();
    });
    EXPECT_TRUE(acildi);
    // The collection and the new visit both belong to the visit's day.
    const db::ResultSet rs = fx.tahsilatlar();
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.toDate(0, "TL_TARIH"), onceki);
    EXPECT_EQ(fx.ziyaretSayisi(onceki), 1);
    // No visit was made for today; the only one written is for the day the form was opened for.
    EXPECT_EQ(fx.ziyaretSayisi(kBugun), 0);

    // Opened again for that day it is there; today's form does not list it.
    acildi = fx.form(onceki, [&](TfrmTahsilat &f) {
        EXPECT_EQ(f.grdOdemeView->model()->rowCount(), 1);
        EXPECT_EQ(f.qryZiyaret->State(), TKayitSorgusu::Durum::Gozat);
        f.btnTamam->click();
    });
    EXPECT_TRUE(acildi);
    // A form for today lists nothing, because the rows shown are those of the form's day.
    acildi = fx.form(kBugun, [&](TfrmTahsilat &f) {
        EXPECT_EQ(f.grdOdemeView->model()->rowCount(), 0);
        EXPECT_EQ(TahsilatFormu::durum(f), (QStringList{"", "0,00", "0"}));
    });
    EXPECT_TRUE(acildi);
}

TEST(Tahsilat, KayitSilAsksAndDeletingTheLastCollectionZeroesTheFigures)
{
    TahsilatFormu fx;
    fx.ac();
    const bool acildi = fx.form(kBugun, [&](TfrmTahsilat &f) {
        TahsilatFormu::tahsilatGir(f, QStringLiteral("Çek"), kBugun.addDays(20), QStringLiteral("750"));
        TahsilatFormu::tahsilatGir(f, QStringLiteral("Nakit"), kBugun, QStringLiteral("250"));
        // (750 × 20 + 250 × 0) / 1000 = 15 days.
        EXPECT_EQ(TahsilatFormu::durum(f), (QStringList{kBugun.addDays(15).toString(kTarih), "1.000,00", "2"}));
        EXPECT_EQ(f.mmKayitSil->text(), QStringLiteral("Kayıt Sil"));

        // "No" keeps the row.
        fx.messages.clear();
        // The answer given to the next question: false means "No".
        fx.messages.answers = {false};
        // Row 1 is the cash row, since rows come in the order they were saved.
        f.grdOdemeView->setCurrentIndex(f.grdOdemeView->model()->index(1, 1));
        f.mmKayitSil->trigger();
        ASSERT_EQ(fx.messages.shown.size(), 1);
        EXPECT_TRUE(fx.messages.shown.front().question);
        EXPECT_EQ(fx.messages.shown.front().text, QStringLiteral("Kayıt silinecek eminmisiniz.."));
        EXPECT_EQ(f.grdOdemeView->model()->rowCount(), 2);

        // "Yes" deletes the current row, the cash one.
        fx.messages.answers = {true};
        f.grdOdemeView->setCurrentIndex(f.grdOdemeView->model()->index(1, 1));
        f.mmKayitSil->trigger();
        ASSERT_EQ(f.grdOdemeView->model()->rowCount(), 1);
        EXPECT_EQ(TahsilatFormu::hucre(f, 0, "TL_TAHSILATSEKLI"), QStringLiteral("Çek"));
        // With only the cheque left, the average is its own due date, 20 days ahead.
        EXPECT_EQ(TahsilatFormu::durum(f), (QStringList{kBugun.addDays(20).toString(kTarih), "750,00", "1"}));

        // The last one gone, the figures are zero rather than those of the deleted rows.
        fx.messages.answers = {true};
        // No row is chosen again; the delete takes the single row that remains current.
        f.mmKayitSil->trigger();
        EXPECT_EQ(f.grdOdemeView->model()->rowCount(), 0);
        EXPECT_EQ(TahsilatFormu::durum(f), (QStringList{"", "0,00", "0"}));
        // With no rows there is nothing to ask about.
        fx.messages.clear();
        // On an empty grid the delete neither asks nor fails.
        f.mmKayitSil->trigger();
        EXPECT_TRUE(fx.messages.shown.isEmpty());
        f.btnTamam->click();
    });
    EXPECT_TRUE(acildi);
    // The deletes reached the table, not just the grid.
    EXPECT_EQ(fx.tahsilatlar().rowCount(), 0);
}

TEST(Tahsilat, ClosingANewVisitWithoutCollectionsAsksWhetherToKeepIt)
{
    struct Durum {
        // cevap is the answer to the closing question, and ziyaret is how many visit rows should
        // exist afterwards.
        bool cevap;
        int ziyaret;
    };
    for (const Durum d : {Durum{false, 0}, Durum{true, 1}}) {
        SCOPED_TRACE(d.cevap);
        TahsilatFormu fx;
        fx.ac();
        const bool acildi = fx.form(kBugun, [&](TfrmTahsilat &f) {
            f.edtNotlar->setPlainText(QStringLiteral("Yetkili yoktu"));
            // The answer must be queued before the click, because the question is asked while the
            // form closes.
            fx.messages.answers = {d.cevap};
            f.btnTamam->click();
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_TRUE(acildi);
        // Exactly one message, which is the question, so closing showed nothing else.
        ASSERT_EQ(fx.messages.shown.size(), 1);
        EXPECT_EQ(fx.messages.shown.front().text, QStringLiteral("Ziyaret kaydı oluşturulsun mu?"));
        EXPECT_EQ(fx.ziyaretSayisi(kBugun), d.ziyaret);
        if (d.ziyaret) {
            // On "yes" the notes typed before closing go into the new visit.
            EXPECT_EQ(fx.ziyaretNotu(kBugun), QStringLiteral("Yetkili yoktu"));
        }
    }
}

TEST(Tahsilat, AVisitDayWithCollectionsAndAnEditedVisitAreSavedWithoutAsking)
{
    TahsilatFormu fx;
    fx.ac();
    // Collections of a day whose visit was never written: closing writes it.
    const QDate gun1 = kBugun.addDays(-1);
    // A collection written straight into the table for yesterday, with no visit behind it. Its due
    // date is the same day.
    fx.sql(QStringLiteral("INSERT INTO TB_TAHSILATLISTESI (TL_CARIKOD, TL_TARIH, TL_TAHSILATSEKLI, TL_VADE, TL_MIKTAR)"
                          " VALUES (:C, :T, 'Nakit', :T, 500)"),
           {{QStringLiteral("C"), kMusteri}, {QStringLiteral("T"), gun1}});
    bool acildi = fx.form(gun1, [&](TfrmTahsilat &f) {
        // The form lists the collection but has no visit to load, so the visit query starts in
        // Ekle.
        EXPECT_EQ(f.qryZiyaret->State(), TKayitSorgusu::Durum::Ekle);
        // One row due on its own day, so the average is gun1.
        EXPECT_EQ(TahsilatFormu::durum(f), (QStringList{gun1.toString(kTarih), "500,00", "1"}));
        f.close(); // the title bar's close button takes the same way out
    });
    EXPECT_TRUE(acildi);
    EXPECT_EQ(fx.sorular(), 0);
    EXPECT_EQ(fx.ziyaretSayisi(gun1), 1);

    // An existing visit whose leaving time and notes were changed.
    const QDate gun2 = kBugun.addDays(-2);
    // T is bound as an ISO date string, so the || concatenations build the texts "yyyy-MM-dd
    // 10:00:00" and "yyyy-MM-dd 10:15:00".
    fx.sql(QStringLiteral("INSERT INTO TB_ZIYARET (cari_kod, tarih, giristarih, cikistarih, notlar)"
                          " VALUES (:C, :T, :T || ' 10:00:00', :T || ' 10:15:00', 'ilk not')"),
           {{QStringLiteral("C"), kMusteri}, {QStringLiteral("T"), gun2.toString(Qt::ISODate)}});
    const QDateTime cikis(gun2, QTime(11, 45));
    acildi = fx.form(gun2, [&](TfrmTahsilat &f) {
        EXPECT_EQ(f.qryZiyaret->State(), TKayitSorgusu::Durum::Gozat);
        EXPECT_EQ(f.edtGirisTarih->dateTime(), QDateTime(gun2, QTime(10, 0)));
        EXPECT_EQ(f.edtNotlar->toPlainText(), QStringLiteral("ilk not"));
        f.edtCikisTarih->setDateTime(cikis);
        f.edtNotlar->setPlainText(QStringLiteral("sipariş alındı"));
        // Changing the leaving time or notes moves the loaded visit from Gozat to Duzenle.
        EXPECT_EQ(f.qryZiyaret->State(), TKayitSorgusu::Durum::Duzenle);
        f.btnTamam->click();
    });
    EXPECT_TRUE(acildi);
    EXPECT_EQ(fx.sorular(), 0);
    const db::ResultSet z = fx.companyDb.db().query(QStringLiteral("SELECT * FROM TB_ZIYARET WHERE cari_kod = :C AND tarih = :T"),
                                                    {{QStringLiteral("C"), kMusteri}, {QStringLiteral("T"), gun2}});
    ASSERT_EQ(z.rowCount(), 1);
    EXPECT_EQ(z.str(0, "notlar"), QStringLiteral("sipariş alındı"));
    EXPECT_EQ(z.toDateTime(0, "cikistarih"), cikis);
    // The entry time was not touched and keeps its stored 10:00.
    EXPECT_EQ(z.toDateTime(0, "giristarih"), QDateTime(gun2, QTime(10, 0)));

    // An existing visit left alone is not written and nothing is asked.
    fx.messages.clear();
    // Opened and closed again with no change, the visit stays in Gozat and nothing is asked.
    acildi = fx.form(gun2, [&](TfrmTahsilat &f) { f.btnTamam->click(); });
    EXPECT_TRUE(acildi);
    EXPECT_TRUE(fx.messages.shown.isEmpty());
}

TEST(Tahsilat, AFailedCollectionWritesNeitherItNorTheVisitAndKeepsWhatWasTyped)
{
    TahsilatFormu fx;
    fx.ac();
    // A recorder code longer than the column takes makes the collection's insert fail after the
    // visit's.
    const QString kod = fx.frm->user().PlasiyerKodu;
    fx.frm->user().PlasiyerKodu = QStringLiteral("ÇOK-UZUN-BİR-KOD");
    const bool acildi = fx.form(kBugun, [&](TfrmTahsilat &f) {
        f.edtNotlar->setPlainText(QStringLiteral("tahsilat denendi"));
        TahsilatFormu::tahsilatGir(f, QStringLiteral("Nakit"), kBugun, QStringLiteral("100"));
        // One error message, starting "Hata : ".
        ASSERT_EQ(fx.messages.shown.size(), 1);
        EXPECT_TRUE(fx.messages.shown.front().text.startsWith(QStringLiteral("Hata : ")));
        // Neither the visit nor the collection is stored, so the visit's insert did not survive
        // the failed collection.
        EXPECT_EQ(fx.ziyaretSayisi(kBugun), 0);
        EXPECT_EQ(fx.tahsilatlar().rowCount(), 0);
        // The visit is still a new one with its notes, and the amount is still there.
        EXPECT_EQ(f.qryZiyaret->State(), TKayitSorgusu::Durum::Ekle);
        EXPECT_EQ(f.edtNotlar->toPlainText(), QStringLiteral("tahsilat denendi"));
        EXPECT_EQ(f.edtGirisTarih->dateTime(), QDateTime(kBugun, QTime(9, 30)));
        EXPECT_EQ(f.numYapilanTahsilatMiktari->text(), QStringLiteral("100"));

        // Put right, the same entry goes in with the visit.
        fx.frm->user().PlasiyerKodu = kod;
        fx.messages.clear();
        f.btnKaydet->click();
        EXPECT_TRUE(fx.messages.shown.isEmpty());
        EXPECT_EQ(fx.ziyaretSayisi(kBugun), 1);
        EXPECT_EQ(fx.tahsilatlar().rowCount(), 1);
        f.btnTamam->click();
    });
    EXPECT_TRUE(acildi);
    // The notes typed before the failure are the ones saved with the visit.
    EXPECT_EQ(fx.ziyaretNotu(kBugun), QStringLiteral("tahsilat denendi"));
}

TEST(Tahsilat, YaslandirmaPreviewsTheAgeingStatementOfTheFormsCustomer)
{
    TahsilatFormu fx;
    fx.ac();
    // Records the previewed reports in raporlar, which the assertions read below.
    report::RecordingReportSeam raporlar;
    report::ScopedReportSeam raporKapsami{&raporlar};
    // Another customer than the one the window works for.
    const QString baska = QStringLiteral("1205");
    const bool acildi = fx.form(kBugun, [&](TfrmTahsilat &f) {
        f.btnYaslandirma->click();
        f.btnTamam->click();
    }, baska);
    EXPECT_TRUE(acildi);
    // 1205 has open invoices in the demo: its statement is previewed, not the window customer's.
    ASSERT_EQ(raporlar.previewed.size(), 1) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    // The report name carries the customer code: "Yaşlandırma 1205".
    EXPECT_EQ(raporlar.previewed.front().name, QStringLiteral("Yaşlandırma %1").arg(baska));
}

TEST(Tahsilat, TheDemoRepsCustomersHaveVisitsWithCollections)
{
    TahsilatFormu fx;
    const QDate demoGunu(2026, 12, 12);
    // Moves the clock to the demo day, so the form loads that day's demo visit and collections.
    fx.saat.set(QDateTime(demoGunu, QTime(9, 30)));
    const QString musteri = QStringLiteral("1201");
    fx.ac(musteri);
    // The real name is read from the database, and the form is opened directly, not through
    // form(), which always passes "ÖZTÜRK OTO".
    const QString isim = fx.companyDb.db()
                             .scalar(QStringLiteral("SELECT cari_isim FROM tb_carisabit WHERE cari_kod = :C"),
                                     {{QStringLiteral("C"), musteri}})
                             .toString();
    const bool acildi = modalPencereIle<TfrmTahsilat>([&] { fx.frm->TahsilatFormuAc(musteri, isim, demoGunu); },
                                                      [&](TfrmTahsilat &f) {
        EXPECT_EQ(f.qryZiyaret->State(), TKayitSorgusu::Durum::Gozat);
        EXPECT_FALSE(f.edtNotlar->toPlainText().isEmpty());
        // The demo day holds three collections for this customer.
        ASSERT_EQ(f.grdOdemeView->model()->rowCount(), 3);
        EXPECT_EQ(TahsilatFormu::durum(f)[2], QStringLiteral("3"));
        EXPECT_FALSE(TahsilatFormu::durum(f)[0].isEmpty());
        // A fixed size keeps the screenshots the same from run to run.
        f.resize(820, 620);
        f.cmbYapilanTahsilatSekli->setCurrentText(QStringLiteral("Çek"));
        f.dtYapilanVade->setDate(demoGunu.addDays(45));
        f.numYapilanTahsilatMiktari->setText(QStringLiteral("12.500,00"));
        f.edtYapilanNot->setText(QStringLiteral("Halkbank çeki"));
        // The first screenshot is taken with the entry line filled but not yet saved.
        ekranResmiKaydet(f, QStringLiteral("tahsilat_formu"));
        f.btnKaydet->click();
        // After saving, row 3 is the new fourth row. It is selected so the second screenshot shows
        // it.
        f.grdOdemeView->setCurrentIndex(f.grdOdemeView->model()->index(3, 1));
        ekranResmiKaydet(f, QStringLiteral("tahsilat_formu_kaydedildi"));
        f.btnTamam->click();
    });
    EXPECT_TRUE(acildi);
    // Every customer of the first rep was visited in the last ten days.
    EXPECT_EQ(fx.companyDb.db()
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM tb_carisabit c WHERE c.PLASIYER_KODU = 'P01' AND NOT EXISTS"
                                         " (SELECT 1 FROM TB_ZIYARET z WHERE z.cari_kod = c.cari_kod)"))
                  .toInt(),
              0);
}
