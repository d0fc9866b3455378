// The rep's collection list in the assembled window: its default dates, what it sends, the visits
// it shows with their collections, the visit form a row opens and the export.

#include "PanelOrtami.h"

#include "common/XlsxReader.h"
#include "common/grid/ExcelExport.h"
#include "common/grid/GridView.h"
#include "core/Para.h"
#include "finance/frmTahsilat.h"
#include "panels/MusteriSiparisBakiyeSayfasi.h"
#include "panels/TahsilatListesiSayfasi.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString hucre(const GridView *g, int r, int c) { return g->model()->data(g->model()->index(r, c)).toString(); }

// The seven column titles, shared by the grid check and the export check.
const QStringList kBasliklar = {"Plasiyer Kodu", "Tarih", "Cari Kod", "Cari İsim", "İl", "İlçe", "Tahsilat Miktarı"};

struct TahsilatOrtami : PanelOrtami {
    TahsilatOrtami()
    {
        plasiyerKur();
        sayfa = PanelOrtami::sayfa<TTahsilatListesiSayfasi>(fx.frm->tabTahsil);
    }
    // The first and last visit day of the rep's customers in the demo data.
    std::pair<QDate, QDate> ziyaretGunleri() const
    {
        const db::ResultSet r = fx.companyDb.db().query(QStringLiteral(
            "SELECT MIN(z.tarih), MAX(z.tarih) FROM TB_ZIYARET z JOIN tb_carisabit c ON c.cari_kod = z.cari_kod"
            " WHERE c.PLASIYER_KODU = :P"), {{QStringLiteral("P"), fx.frm->user().CariPlasiyerKodu}});
        return {r.toDate(0, 0), r.toDate(0, 1)};
    }
    // Sets both dates, then clicks, so the procedure gets the values shown in the date edits.
    void getir(const QDate &bas, const QDate &bit)
    {
        sayfa->dtTahsilatBas->setDate(bas);
        sayfa->dtTahsilatBit->setDate(bit);
        sayfa->btnTahsilatGetir->click();
    }
    TTahsilatListesiSayfasi *sayfa = nullptr;
};

} // namespace

TEST(TahsilatListesi, StartsWithTodayAndLoadsOnlyOnGetir)
{
    TahsilatOrtami o;
    ASSERT_NE(o.sayfa, nullptr);
    // The fixture's today is 14 March 2025.
    EXPECT_EQ(o.sayfa->dtTahsilatBas->date(), QDate(2025, 3, 14));
    EXPECT_EQ(o.sayfa->dtTahsilatBit->date(), QDate(2025, 3, 14));
    EXPECT_EQ(o.sayfa->btnTahsilatGetir->text(), QStringLiteral("Getir"));
    EXPECT_EQ(o.sayfa->btnTahsilatKayit->text(), QStringLiteral("Tahsilat Kaydet"));
    EXPECT_EQ(basliklar(o.sayfa->grdUListesiView), kBasliklar);
    // The grid stays empty until Getir is clicked.
    EXPECT_EQ(o.sayfa->grdUListesiView->model()->rowCount(), 0);
}

TEST(TahsilatListesi, SendsTheRepCodeOrNullAndTheTwoDates)
{
    TahsilatOrtami o;
    o.kaydet();
    TfrmListeMain &frm = *o.fx.frm;
    const QString kod = frm.user().CariPlasiyerKodu;
    ASSERT_FALSE(kod.isEmpty());
    // A code to set, with the value expected in @PLSKODU; a null QVariant stands for "sent as
    // null".
    struct Durum {
        QString kodu;
        QVariant beklenen;
    };
    // Three cases: the rep's own code, an empty code and a blank code, where the last two must be
    // sent as null.
    for (const Durum &d : {Durum{kod, kod}, Durum{QString(), QVariant()}, Durum{QStringLiteral("  "), QVariant()}}) {
        o.cagrilar.clear();
        frm.user().CariPlasiyerKodu = d.kodu;
        // An end before the start goes as it is.
        o.getir(QDate(2025, 3, 10), QDate(2025, 3, 2));
        const QList<ProsedurCagrisi> c = o.cagrilari(QStringLiteral("ap_ZiyaretListesi"));
        ASSERT_EQ(c.size(), 1);
        ASSERT_TRUE(c[0].varMi(QStringLiteral("@PLSKODU")));
        const QVariant gelen = c[0].girdiler.value(QStringLiteral("@PLSKODU"));
        // Only nullness is compared here; the text is compared only when a value is expected.
        EXPECT_EQ(gelen.isNull(), d.beklenen.isNull()) << "'" << d.kodu.toStdString() << "'";
        if (!d.beklenen.isNull())
            EXPECT_EQ(gelen.toString(), kod);
        EXPECT_EQ(c[0].girdiler.value(QStringLiteral("@BAS")).toDateTime().date(), QDate(2025, 3, 10));
        EXPECT_EQ(c[0].girdiler.value(QStringLiteral("@BIT")).toDateTime().date(), QDate(2025, 3, 2));
        // With the reversed range the grid stays empty for every code.
        EXPECT_EQ(o.sayfa->grdUListesiView->model()->rowCount(), 0);
    }
}

TEST(TahsilatListesi, ListsTheRepsVisitsWithTheirCollectionsAndTotals)
{
    TahsilatOrtami o;
    TfrmListeMain &frm = *o.fx.frm;
    const QString kod = frm.user().CariPlasiyerKodu;
    const auto [ilk, son] = o.ziyaretGunleri();
    ASSERT_TRUE(ilk.isValid() && son.isValid());
    o.getir(ilk, son);
    GridView *g = o.sayfa->grdUListesiView;

    const db::Database &db = o.fx.companyDb.db();
    const db::Params p = {{QStringLiteral("P"), kod}};
    // Counts distinct customer and day pairs, because the grid shows one row per customer per
    // visit day; two visit records of the same customer on the same day count once.
    const int ziyaret = db.scalar(QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT DISTINCT z.cari_kod, z.tarih FROM TB_ZIYARET z"
        " JOIN tb_carisabit c ON c.cari_kod = z.cari_kod WHERE c.PLASIYER_KODU = :P)"), p).toInt();
    const double tahsilat = db.scalar(QStringLiteral(
        "SELECT SUM(t.TL_MIKTAR) FROM TB_TAHSILATLISTESI t JOIN tb_carisabit c ON c.cari_kod = t.TL_CARIKOD"
        " WHERE c.PLASIYER_KODU = :P"), p).toDouble();
    ASSERT_GT(ziyaret, 0);
    ASSERT_EQ(g->model()->rowCount(), ziyaret);
    for (int r = 0; r < g->model()->rowCount(); ++r)
        EXPECT_EQ(hucre(g, r, 0), kod);
    EXPECT_EQ(g->footer()->text(0), QString::number(ziyaret));
    // The footer total is rounded to kuruş through para::kurus and then formatted the same way the
    // page formats it.
    EXPECT_EQ(g->footer()->text(6), QStringLiteral("Toplam ") + para::tutarYaz(para::kurus(tahsilat)));

    // A visit of one customer on one day shows that day's collections, as the form lists them.
    const QString cari = hucre(g, 0, 2);
    const QDate gun = QDate::fromString(hucre(g, 0, 1), QStringLiteral("dd.MM.yyyy"));
    // IFNULL turns a day without collections into 0; TL_TARIH is compared as an ISO date string.
    const double gunluk = db.scalar(QStringLiteral("SELECT IFNULL(SUM(TL_MIKTAR), 0) FROM TB_TAHSILATLISTESI"
                                                   " WHERE TL_CARIKOD = :C AND TL_TARIH = :T"),
                                    {{QStringLiteral("C"), cari}, {QStringLiteral("T"), gun.toString(Qt::ISODate)}})
                              .toDouble();
    EXPECT_EQ(hucre(g, 0, 6), para::tutarYaz(para::kurus(gunluk)));
    EXPECT_EQ(hucre(g, 0, 3), db.scalar(QStringLiteral("SELECT cari_isim FROM tb_carisabit WHERE cari_kod = :C"),
                                        {{QStringLiteral("C"), cari}}).toString());
    o.resim(frm.pgcPlasiyer, frm.tabTahsil, frm.tabPlasiyer, QStringLiteral("plasiyer_tahsilat_listesi"));
}

TEST(TahsilatListesi, DoubleClickOpensTheVisitFormForTheRowsCustomerAndDay)
{
    TahsilatOrtami o;
    const auto [ilk, son] = o.ziyaretGunleri();
    o.getir(ilk, son);
    GridView *g = o.sayfa->grdUListesiView;
    // At least three rows are needed, because row 2 is the one clicked.
    ASSERT_GT(g->model()->rowCount(), 2);
    const int r = 2;
    const QString cari = hucre(g, r, 2), isim = hucre(g, r, 3);
    const QDate gun = QDate::fromString(hucre(g, r, 1), QStringLiteral("dd.MM.yyyy"));
    // The click lands in the centre of the row's name cell.
    const QRect yer = g->visualRect(g->model()->index(r, 3));
    QString gorulenKod, gorulenIsim;
    QDate gorulenGun;
    const bool acildi = modalPencereIle<TfrmTahsilat>(
        [&] {
            // The single click selects the row before the double click opens the form for it.
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, yer.center());
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, yer.center());
        },
        [&](TfrmTahsilat &frm) {
            gorulenKod = frm.edtCariKod->text();
            gorulenIsim = frm.edtCariIsim->text();
            gorulenGun = frm.fdate;
        });
    ASSERT_TRUE(acildi);
    EXPECT_EQ(gorulenKod, cari);
    EXPECT_EQ(gorulenIsim, isim);
    EXPECT_EQ(gorulenGun, gun);

    // "Tahsilat Kaydet": the current customer today.
    const TProgramUser &user = o.fx.frm->user();
    ASSERT_FALSE(user.CariKodu.isEmpty());
    gorulenKod.clear();
    ASSERT_TRUE(modalPencereIle<TfrmTahsilat>([&] { o.sayfa->btnTahsilatKayit->click(); },
                                              [&](TfrmTahsilat &frm) {
                                                  gorulenKod = frm.edtCariKod->text();
                                                  gorulenGun = frm.fdate;
                                              }));
    EXPECT_EQ(gorulenKod, user.CariKodu);
    EXPECT_EQ(gorulenGun, QDate(2025, 3, 14));
}

TEST(TahsilatListesi, DoubleClickBeforeLoadingOpensNothing)
{
    TahsilatOrtami o;
    int acilan = 0;
    // Replaces the form opener with a counter, so no window opens and each attempt is counted.
    o.sayfa->tahsilatFormu = [&](const QString &, const QString &, const QDate &) { ++acilan; };
    // With no rows loaded, the double-click handler must not call the opener.
    o.sayfa->grdUListesiViewDblClick();
    EXPECT_EQ(acilan, 0);
}

TEST(TahsilatListesi, ExportWritesTheRowsAndColumnsShown)
{
    TahsilatOrtami o;
    const auto [ilk, son] = o.ziyaretGunleri();
    o.getir(ilk, son);
    GridView *g = o.sayfa->grdUListesiView;
    const int satir = g->model()->rowCount();
    ASSERT_GT(satir, 0);
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("tahsilat.xlsx"));
    installExcelFileDialog([&](QWidget *, const QString &, const QString &) { return dosya; });
    o.sayfa->mmTahsilatListesi->trigger();
    installExcelFileDialog({});
    const XlsxSheet sheet = readXlsx(dosya);
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.row(1, 7), kBasliklar);
    EXPECT_FALSE(sheet.has(QStringLiteral("H1")));
    EXPECT_EQ(sheet.text(QStringLiteral("C2")), hucre(g, 0, 2));
    // Data starts in sheet row 2, so the last of satir rows lands in row satir + 1.
    EXPECT_EQ(sheet.text(QStringLiteral("C%1").arg(satir + 1)), hucre(g, satir - 1, 2));
    EXPECT_FALSE(sheet.has(QStringLiteral("A%1").arg(satir + 2)));
    // The amount is written as a number and compared with the grid's raw EditRole value, not its
    // formatted text.
    EXPECT_DOUBLE_EQ(sheet.text(QStringLiteral("G2")).toDouble(),
                     g->model()->data(g->model()->index(0, 6), Qt::EditRole).toDouble());
}

TEST(MusteriSiparisBakiye, ListsTheOpenOrderLinesOfTheRepsCustomersWithTheirTotals)
{
    PanelOrtami o;
    o.plasiyerKur();
    TfrmListeMain &frm = *o.fx.frm;
    auto *sayfa = o.sayfa<TMusteriSiparisBakiyeSayfasi>(frm.tabMusteriSiparisBakiye);
    ASSERT_NE(sayfa, nullptr);
    EXPECT_EQ(sayfa->btnSiparisBakiye->text(), QStringLiteral("Yenile"));
    GridView *g = sayfa->grdSiparisBakiyeView;
    // Nothing is shown before Yenile is clicked.
    EXPECT_EQ(g->model()->rowCount(), 0);
    o.kaydet();
    sayfa->btnSiparisBakiye->click();
    EXPECT_EQ(basliklar(g), (QStringList{"Plasiyer Kodu", "Cari İsim", "İl", "İlçe", "Siparis No", "Tarih", "Stok Kodu",
                                        "Stok Adı", "Üretici Kodu", "Marka", "Stok Bakiye", "Sipariş Miktarı",
                                        "Sevk Edilen", "Kalan Miktar", "Kalan Tutar"}));
    const QString kod = frm.user().CariPlasiyerKodu;
    const QList<ProsedurCagrisi> c = o.cagrilari(QStringLiteral("ap_PlsSiparisBakiye"));
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(c[0].girdiler.value(QStringLiteral("@PLASIYERKODU")).toString(), kod);
    // No branch code is sent; it goes as null.
    EXPECT_TRUE(c[0].girdiler.value(QStringLiteral("@SUBEKODU")).isNull());

    const db::Database &db = o.fx.companyDb.db();
    // Open lines are those with STHAR_GCKOD 'C', STHAR_HTUR 'H', a C_YEDEK6 other than 'P' (null
    // counts as empty) and STHAR_GCMIK above FIRMA_DOVTUT; the total is the sum of each
    // (STHAR_GCMIK − FIRMA_DOVTUT) × STHAR_NF rounded to 2 places, e.g. (10 − 4) × 2.5 = 15.00.
    const db::ResultSet beklenen = db.query(QStringLiteral(
        "SELECT COUNT(*), SUM(ROUND((p.STHAR_GCMIK - p.FIRMA_DOVTUT) * p.STHAR_NF, 2)) FROM TBLSIPATRA p"
        " JOIN tb_carisabit c ON c.cari_kod = p.STHAR_CARIKOD WHERE c.PLASIYER_KODU = :P AND p.STHAR_GCKOD = 'C'"
        " AND p.STHAR_HTUR = 'H' AND IFNULL(p.C_YEDEK6, '') <> 'P' AND p.STHAR_GCMIK > p.FIRMA_DOVTUT"),
        {{QStringLiteral("P"), kod}});
    ASSERT_GT(beklenen.toInt(0, 0), 0);
    EXPECT_EQ(g->model()->rowCount(), beklenen.toInt(0, 0));
    for (int r = 0; r < g->model()->rowCount(); ++r)
        EXPECT_EQ(hucre(g, r, 0), kod);
    // Column 14 is Kalan Tutar, whose footer is "Toplam " followed by the formatted total.
    EXPECT_EQ(g->footer()->text(14), QStringLiteral("Toplam ") + para::tutarYaz(para::kurus(beklenen.toDouble(0, 1))));
    o.resim(frm.pgcPlasiyer, frm.tabMusteriSiparisBakiye, frm.tabPlasiyer, QStringLiteral("plasiyer_siparis_bakiye"));

    // An empty rep code goes as null.
    frm.user().CariPlasiyerKodu.clear();
    sayfa->btnSiparisBakiye->click();
    // The second call is the one made after clearing the code, and it must carry a null rep code.
    ASSERT_EQ(o.cagrilari(QStringLiteral("ap_PlsSiparisBakiye")).size(), 2);
    EXPECT_TRUE(o.cagrilari(QStringLiteral("ap_PlsSiparisBakiye"))[1].girdiler.value(QStringLiteral("@PLASIYERKODU")).isNull());
}
