// The premium and analysis pages of the sales rep panel and the sales support panel in the
// assembled window: their default dates and months, what they send, what the grids, footers and
// charts show, the busy window of the brand analysis and the exports.

#include "PanelOrtami.h"

#include "common/XlsxReader.h"
#include "common/grid/ExcelExport.h"
#include "common/grid/GridNavigator.h"
#include "common/grid/GridView.h"
#include "core/Para.h"
#include "panels/AnalizGrafigi.h"
#include "panels/MarkaSatisAnalizSayfasi.h"
#include "panels/PlasiyerMarkaAnalizSayfasi.h"
#include "panels/PlasiyerPrimSayfasi.h"
#include "panels/TahsilatIadeAnalizSayfasi.h"
#include "panels/TumPlasiyerPrimSayfasi.h"

#include <QAction>
#include <QBarSet>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Reads one column for every row the model currently holds, in model order, under the given role
// (display text by default). Because it goes through the grid's model, the result follows any
// filter applied to the grid. An empty model gives an empty list.
QStringList sutun(const GridView *g, int c, int rol = Qt::DisplayRole)
{
    QStringList out;
    for (int r = 0; r < g->model()->rowCount(); ++r)
        out << g->model()->data(g->model()->index(r, c), rol).toString();
    return out;
}

// The drawn bars from the top down (the set holds them from the bottom up).
QList<qreal> cubukDegerleri(const TAnalizGrafigi *g)
{
    QList<qreal> out;
    // Walks the bar set from its last index down to 0. With bars [a, b, c] in the set, the result
    // is [c, b, a], which lines up with grid rows read top to bottom.
    for (int i = g->cubuklar()->count() - 1; i >= 0; --i)
        out << g->cubuklar()->at(i);
    return out;
}

QList<qreal> tutarlar(const GridView *g, int c)
{
    QList<qreal> out;
    for (int r = 0; r < g->model()->rowCount(); ++r)
        out << g->model()->data(g->model()->index(r, c), Qt::EditRole).toDouble();
    return out;
}

// The expected footer text is built with para::tutarYaz rather than by hand, so the test compares
// whole strings without hard-coding the number format.
QString toplamMetni(std::int64_t kurus) { return QStringLiteral("Toplam ") + para::tutarYaz(kurus); }

// Lists every item text of a combo box. It is used for the month pickers and also for the rep
// pickers, whose items are rep codes.
QStringList aylar(const QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// The month names in calendar order. The tests expect each month combo's item data to be the month
// number counted from 1, so "Ocak" carries 1 and "Aralık" carries 12.
const QStringList kAylar = {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
                            "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};

// The brand sales of a rep in 2026, straight from the ERP's documents.
std::int64_t markaToplami(const db::Database &db, const QString &plasiyer, int ilkAy, int sonAy)
{
    // Each invoice line counts as net price times quantity: positive when FTIRSIP is '1' and
    // negative when it is '2'. The end bound is the first day of the month after sonAy and is
    // exclusive. So ilkAy 3 with sonAy 5 covers month 3 through the last day of month 5. Dates are
    // compared as ISO text, where string order equals date order.
    const QVariant v = db.scalar(QStringLiteral(
        "SELECT SUM(CASE f.FTIRSIP WHEN '1' THEN 1 ELSE -1 END * h.STHAR_NF * h.STHAR_GCMIK) FROM TBLFATUIRS f"
        " JOIN TBLSTHAR h ON h.STHAR_FTIRSIP = f.FTIRSIP AND h.FISNO = f.FATIRS_NO"
        " WHERE f.FTIRSIP IN ('1','2') AND f.PLA_KODU = :P AND f.TARIH >= :B AND f.TARIH < :S"),
        {{QStringLiteral("P"), plasiyer}, {QStringLiteral("B"), QDate(2026, ilkAy, 1).toString(Qt::ISODate)},
         {QStringLiteral("S"), QDate(2026, sonAy, 1).addMonths(1).toString(Qt::ISODate)}});
    return para::kurus(v.toDouble());
}

} // namespace

// Checks the defaults that the rep's three analysis pages show before any button is pressed.
TEST(PlasiyerAnaliz, RepPagesStartWithTheYearAndAllMonths)
{
    PanelOrtami o;
    o.plasiyerKur();
    TfrmListeMain &frm = *o.fx.frm;
    auto *prim = o.sayfa<TPlasiyerPrimSayfasi>(frm.tabPlasiyerPrim);
    auto *marka = o.sayfa<TPlasiyerMarkaAnalizSayfasi>(frm.tabMarkaPlasiyerAnaliz);
    auto *tahsilat = o.sayfa<TTahsilatIadeAnalizSayfasi>(frm.tabTahsilatIadeAnaliz);
    ASSERT_TRUE(prim && marka && tahsilat);
    // The fixture's today is 14 March 2025.
    EXPECT_EQ(prim->dtBas->date(), QDate(2025, 1, 1));
    EXPECT_EQ(prim->dtBit->date(), QDate(2025, 12, 31));
    // Pins the rep page's own date box, as opposed to the support page's "dtTumPlsPrimBas" checked
    // in SupportPagesLoadTheChosenRepOnly.
    EXPECT_EQ(prim->dtBas->objectName(), QStringLiteral("dtPlsPrimBas"));
    for (QComboBox *c : {marka->cmbBasAy, marka->cmbBitAy, tahsilat->cmbTahsilatAnalizBas, tahsilat->cmbTahsilatAnalizBit})
        EXPECT_EQ(aylar(c), kAylar);
    // The month combos carry the month number as item data. The last check reads the text instead,
    // so both views of the last item are covered.
    EXPECT_EQ(marka->cmbBasAy->currentData().toInt(), 1);
    EXPECT_EQ(marka->cmbBitAy->currentData().toInt(), 12);
    EXPECT_EQ(tahsilat->cmbTahsilatAnalizBas->currentData().toInt(), 1);
    EXPECT_EQ(tahsilat->cmbTahsilatAnalizBit->currentText(), QStringLiteral("Aralık"));
    // Nothing is loaded before "Getir".
    EXPECT_EQ(prim->grdPrim->model()->rowCount(), 0);
    EXPECT_EQ(marka->grdMarka->model()->rowCount(), 0);
}

TEST(PlasiyerAnaliz, RepPremiumsListTheAccountMovementsWithTheirPremiumAndTotals)
{
    PanelOrtami o;
    o.plasiyerKur();
    TfrmListeMain &frm = *o.fx.frm;
    auto *prim = o.sayfa<TPlasiyerPrimSayfasi>(frm.tabPlasiyerPrim);
    ASSERT_NE(prim, nullptr);
    const QString kod = frm.user().CariPlasiyerKodu;
    ASSERT_FALSE(kod.isEmpty());
    prim->btnGetir->click();
    GridView *g = prim->grdPrim;
    EXPECT_EQ(basliklar(g), (QStringList{"Tipi", "Belge No", "Tarih", "Vade", "Cari Kod", "Cari İsim", "Açıklama",
                                        "Tutar", "Prim"}));
    const db::Database &db = o.fx.companyDb.db();
    const db::Params p = {{QStringLiteral("P"), kod}};
    // One shared FROM/WHERE tail, so the row count and the sum below read exactly the same
    // movements. The half-open year range keeps the year's last day in.
    const QString donem = QStringLiteral(" FROM tblcahar WHERE plasiyer_kodu = :P AND tarih >= '2025-01-01'"
                                         " AND tarih < '2026-01-01' AND hareket_turu IN ('FATURA','TAHSILAT','CEK','IADE')");
    // Requiring at least one movement keeps the next comparison from passing with zero rows on
    // both sides.
    ASSERT_GT(db.scalar(QStringLiteral("SELECT COUNT(*)") + donem, p).toInt(), 0);
    EXPECT_EQ(g->model()->rowCount(), db.scalar(QStringLiteral("SELECT COUNT(*)") + donem, p).toInt());

    // Sales earn 1.5 %, collections 0.75 %, returns take back 1.5 %: each row, then the footers.
    const QMap<QString, double> oran = {{"Satis Prim", 1.5}, {"Tahsilat Prim", 0.75}, {"Iade Prim", -1.5}};
    std::int64_t tutar = 0, primToplam = 0;
    const QStringList tipler = sutun(g, 0);
    const QList<qreal> tutarlarListesi = tutarlar(g, 7), primler = tutarlar(g, 8);
    for (int r = 0; r < g->model()->rowCount(); ++r) {
        ASSERT_TRUE(oran.contains(tipler[r])) << tipler[r].toStdString();
        const std::int64_t t = para::kurus(tutarlarListesi[r]);
        // Worked case: a "Satis Prim" row of 10000 kuruş must carry 10000 × 1.5 / 100 = 150 kuruş
        // of premium. An "Iade Prim" row of 10000 carries −150. llround rounds halves away from
        // zero.
        EXPECT_EQ(para::kurus(primler[r]), std::llround(double(t) * oran[tipler[r]] / 100.0)) << r;
        tutar += t;
        primToplam += para::kurus(primler[r]);
    }
    // The Tutar column must add up to borc + alacak summed over the same movements. The footers
    // are then checked against the totals accumulated row by row.
    EXPECT_EQ(tutar, para::kurus(db.scalar(QStringLiteral("SELECT SUM(borc + alacak)") + donem, p).toDouble()));
    EXPECT_EQ(g->footer()->text(7), toplamMetni(tutar));
    EXPECT_EQ(g->footer()->text(8), toplamMetni(primToplam));
    // Makes sure a sales row exists for the double-click part that follows.
    EXPECT_TRUE(tipler.contains(QStringLiteral("Satis Prim")));

    // A double-click opens the invoice of a sales premium only.
    QStringList acilan;
    // The hook is replaced so that opening an invoice only records its four arguments as one
    // joined line.
    prim->faturaDetay = [&](const QString &no, const QString &cari, const QDate &tarih, const QString &isim) {
        acilan << QStringList{no, cari, tarih.toString(Qt::ISODate), isim}.join(QLatin1Char('|'));
    };
    const int tahsilat = tipler.indexOf(QStringLiteral("Tahsilat Prim"));
    const int satis = tipler.indexOf(QStringLiteral("Satis Prim"));
    ASSERT_GE(tahsilat, 0);
    // A collection row is selected first; the double-click must leave the hook uncalled.
    g->setCurrentIndex(g->model()->index(tahsilat, 1));
    prim->grdPlsPrimViewCellDblClick();
    EXPECT_TRUE(acilan.isEmpty());
    g->setCurrentIndex(g->model()->index(satis, 1));
    prim->grdPlsPrimViewCellDblClick();
    const auto hucre = [&](int c) { return g->model()->data(g->model()->index(satis, c)).toString(); };
    // The date cell shows dd.MM.yyyy. It is parsed back and written as ISO so it matches how the
    // hook's QDate was recorded.
    const QString tarih = QDate::fromString(hucre(2), QStringLiteral("dd.MM.yyyy")).toString(Qt::ISODate);
    // Document number (column 1), account code (column 4), date, then account name (column 5), in
    // the order of the hook's parameters.
    const QString beklenen = QStringList{hucre(1), hucre(4), tarih, hucre(5)}.join(QLatin1Char('|'));
    EXPECT_EQ(acilan, QStringList{beklenen});
    o.resim(frm.pgcPlasiyer, frm.tabPlasiyerPrim, frm.tabPlasiyer, QStringLiteral("plasiyer_prim"));
}

TEST(PlasiyerAnaliz, EveryRepPageSendsAnEmptyRepCodeAsNull)
{
    PanelOrtami o;
    o.plasiyerKur();
    TfrmListeMain &frm = *o.fx.frm;
    // From here on, every procedure call of the window is recorded with its inputs.
    o.kaydet();
    const QString kod = frm.user().CariPlasiyerKodu;
    auto *prim = o.sayfa<TPlasiyerPrimSayfasi>(frm.tabPlasiyerPrim);
    auto *marka = o.sayfa<TPlasiyerMarkaAnalizSayfasi>(frm.tabMarkaPlasiyerAnaliz);
    auto *tahsilat = o.sayfa<TTahsilatIadeAnalizSayfasi>(frm.tabTahsilatIadeAnaliz);
    const auto hepsi = [&] {
        prim->btnGetir->click();
        marka->btnGetir->click();
        tahsilat->btnTahsilatAnalizi->click();
    };
    const QStringList prosedurler = {"ap_PlasiyerPrim", "ap_PlsMarkaAnaliz", "ap_PlsOdemeAnalizi"};
    struct Durum {
        QString kodu;
        QVariant beklenen;
    };
    // Three rounds: the user's own rep code must arrive unchanged, while an empty code and a code
    // of spaces must both arrive as a null parameter.
    for (const Durum &d : {Durum{kod, kod}, Durum{QString(), QVariant()}, Durum{QStringLiteral("   "), QVariant()}}) {
        // Cleared each round, so exactly one call per procedure means each button sent one call in
        // this round.
        o.cagrilar.clear();
        frm.user().CariPlasiyerKodu = d.kodu;
        hepsi();
        for (const QString &ad : prosedurler) {
            const QList<ProsedurCagrisi> c = o.cagrilari(ad);
            ASSERT_EQ(c.size(), 1) << ad.toStdString();
            // varMi tells a parameter sent as null apart from one never sent, since kaydet records
            // only the parameters the call reports having.
            ASSERT_TRUE(c[0].varMi(QStringLiteral("@PLASIYERKODU"))) << ad.toStdString();
            const QVariant gelen = c[0].girdiler.value(QStringLiteral("@PLASIYERKODU"));
            EXPECT_EQ(gelen.isNull(), d.beklenen.isNull()) << ad.toStdString() << " '" << d.kodu.toStdString() << "'";
            if (!d.beklenen.isNull())
                EXPECT_EQ(gelen.toString(), d.beklenen.toString());
        }
    }
    // The months go as numbers, the dates as the two boxes show them.
    const ProsedurCagrisi m = o.cagrilari(QStringLiteral("ap_PlsMarkaAnaliz")).last();
    // After the loop, the last calls come from the round with the blank code. The month and date
    // inputs do not depend on the rep code.
    EXPECT_EQ(m.girdiler.value(QStringLiteral("@STARTMONTH")).toInt(), 1);
    EXPECT_EQ(m.girdiler.value(QStringLiteral("@ENDMONTH")).toInt(), 12);
    const ProsedurCagrisi p = o.cagrilari(QStringLiteral("ap_PlasiyerPrim")).last();
    EXPECT_EQ(p.girdiler.value(QStringLiteral("@BASLAMA")).toDateTime().date(), QDate(2025, 1, 1));
    EXPECT_EQ(p.girdiler.value(QStringLiteral("@BITIS")).toDateTime().date(), QDate(2025, 12, 31));
}

TEST(PlasiyerAnaliz, CollectionAnalysisShowsEachCodeByItsCaptionInGridAndChart)
{
    // The table itself, with an unknown code shown as it came.
    const QList<QPair<QString, QString>> tablo = {
        {"IADEYUZDE", "İADE"}, {"CEKODEMEYUZDE", "ÇEK TAHSİLATI"}, {"SENETODEMEYUZDE", "SENET TAHSİLATI"},
        {"NAKITODEMEYUZDE", "NAKİT TAHSİLAT"}, {"HAVALEODEMEYUZDE", "HAVALE TAHSİLATI"},
        {"KKARTIODEMEYUZDE", "K.KARTI TAHSİLATI"}, {"BASKA", "BASKA"}};
    // IslemBasligi maps each percentage code to its caption. An unknown code such as "BASKA" comes
    // back unchanged.
    for (const auto &[kod, baslik] : tablo)
        EXPECT_EQ(TTahsilatIadeAnalizSayfasi::IslemBasligi(kod), baslik) << kod.toStdString();

    PanelOrtami o;
    o.plasiyerKur();
    TfrmListeMain &frm = *o.fx.frm;
    auto *sayfa = o.sayfa<TTahsilatIadeAnalizSayfasi>(frm.tabTahsilatIadeAnaliz);
    ASSERT_NE(sayfa, nullptr);
    sayfa->btnTahsilatAnalizi->click();
    GridView *g = sayfa->grdTahsilatAnaliz;
    EXPECT_EQ(basliklar(g), (QStringList{"Tahsilat ve İadenin Toplam satışa Oranı", "Yüzde"}));
    QStringList beklenen;
    // The grid is expected to hold the six known codes in the table's order; the unknown code
    // serves only the static check above.
    for (int i = 0; i < 6; ++i)
        beklenen << tablo[i].second;
    EXPECT_EQ(sutun(g, 0), beklenen);
    EXPECT_EQ(sayfa->grfTahsilatAnaliz->kategoriler(), beklenen);
    // The bars are compared with the EditRole values, so the chart must hold the raw percentages,
    // not the rounded text.
    EXPECT_EQ(cubukDegerleri(sayfa->grfTahsilatAnaliz), tutarlar(g, 1));

    // The return share against the rep's sales of 2026, from the account movements.
    const db::Database &db = o.fx.companyDb.db();
    const db::Params p = {{QStringLiteral("P"), frm.user().CariPlasiyerKodu}};
    const auto toplam = [&](const char *tur) {
        // Sums one movement type of the rep for 2026. IFNULL turns an absent type into 0 instead
        // of NULL. The type name is substituted into the query from a fixed literal.
        return db.scalar(QStringLiteral("SELECT IFNULL(SUM(borc + alacak), 0) FROM tblcahar WHERE plasiyer_kodu = :P"
                                        " AND tarih >= '2026-01-01' AND tarih < '2027-01-01' AND hareket_turu = '%1'")
                             .arg(QLatin1String(tur)), p).toDouble();
    };
    ASSERT_GT(toplam("FATURA"), 0);
    // The return share is returns × 100 / sales. For example, returns of 500 against sales of
    // 20000 give 2.5. The 0.005 tolerance allows for rounding to two decimals.
    EXPECT_NEAR(tutarlar(g, 1)[0], toplam("IADE") * 100.0 / toplam("FATURA"), 0.005);
    // Cash, transfer and card together are the plain collections; cheque and bill the cheques.
    const QList<qreal> y = tutarlar(g, 1);
    // Three separately rounded values are summed here, so the tolerance widens to 0.02.
    EXPECT_NEAR(y[3] + y[4] + y[5], toplam("TAHSILAT") * 100.0 / toplam("FATURA"), 0.02);
    EXPECT_NEAR(y[1] + y[2], toplam("CEK") * 100.0 / toplam("FATURA"), 0.02);
    // The shown text is the same value in Turkish locale with two decimals, so 2.5 reads as
    // "2,50".
    EXPECT_EQ(sutun(g, 1)[0], QLocale(QLocale::Turkish).toString(y[0], 'f', 2));
    o.resim(frm.pgcPlasiyer, frm.tabTahsilatIadeAnaliz, frm.tabPlasiyer, QStringLiteral("tahsilat_iade_analizi"));
}

TEST(PlasiyerAnaliz, BrandAnalysisChartFollowsTheGridAndItsFilterAndExportsWithIt)
{
    PanelOrtami o;
    o.plasiyerKur();
    TfrmListeMain &frm = *o.fx.frm;
    auto *sayfa = o.sayfa<TPlasiyerMarkaAnalizSayfasi>(frm.tabMarkaPlasiyerAnaliz);
    ASSERT_NE(sayfa, nullptr);
    sayfa->btnGetir->click();
    GridView *g = sayfa->grdMarka;
    // More than two rows ensures row 1 exists and that filtering to it leaves a strict subset.
    ASSERT_GT(g->model()->rowCount(), 2);
    EXPECT_EQ(basliklar(g), (QStringList{"MARKA", "SATIŞ TUTARI"}));
    std::int64_t toplam = 0;
    for (const qreal t : tutarlar(g, 1))
        toplam += para::kurus(t);
    // The grid total must equal the ERP's own sum for months 1 to 12, so no brand row is lost or
    // counted twice.
    EXPECT_EQ(toplam, markaToplami(o.fx.companyDb.db(), frm.user().CariPlasiyerKodu, 1, 12));
    EXPECT_EQ(g->footer()->text(1), toplamMetni(toplam));
    EXPECT_EQ(sayfa->grfMarka->kategoriler(), sutun(g, 0));
    EXPECT_EQ(cubukDegerleri(sayfa->grfMarka), tutarlar(g, 1));
    o.resim(frm.pgcPlasiyer, frm.tabMarkaPlasiyerAnaliz, frm.tabPlasiyer, QStringLiteral("plasiyer_marka_analizi"));

    // The filter box keeps one brand: the chart and the footer keep only it.
    const QString marka = sutun(g, 0)[1];
    const qreal tutar = tutarlar(g, 1)[1];
    // Filtering by the second brand's name must leave only that row. The chart's categories and
    // bars and the footer total must all shrink with it.
    sayfa->navigator->filtrele(marka);
    ASSERT_EQ(g->model()->rowCount(), 1);
    EXPECT_EQ(sayfa->grfMarka->kategoriler(), QStringList{marka});
    EXPECT_EQ(cubukDegerleri(sayfa->grfMarka), QList<qreal>{tutar});
    EXPECT_EQ(g->footer()->text(1), toplamMetni(para::kurus(tutar)));

    // The export writes the row and columns shown, and the chart on its own sheet.
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("marka.xlsx"));
    installExcelFileDialog([&](QWidget *, const QString &, const QString &) { return dosya; });
    sayfa->mmExcel->trigger();
    installExcelFileDialog({});
    const XlsxSheet sheet = readXlsx(dosya);
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.row(1, 2), (QStringList{"MARKA", "SATIŞ TUTARI"}));
    EXPECT_EQ(sheet.text(QStringLiteral("A2")), marka);
    EXPECT_DOUBLE_EQ(sheet.text(QStringLiteral("B2")).toDouble(), tutar);
    // No A3 means only the filtered row was written. No C1 means no column beyond the two shown.
    EXPECT_FALSE(sheet.has(QStringLiteral("A3")));
    EXPECT_FALSE(sheet.has(QStringLiteral("C1")));
    // The chart goes to its own sheet named "Grafik" as a 960×600 PNG inside the workbook.
    EXPECT_TRUE(unzipEntry(dosya, QStringLiteral("xl/workbook.xml")).contains("name=\"Grafik\""));
    const QImage resim = QImage::fromData(unzipEntry(dosya, QStringLiteral("xl/media/image1.png")), "PNG");
    EXPECT_EQ(resim.size(), QSize(960, 600));

    sayfa->navigator->filtrele(QString());
    // Clearing the filter brings every row back, and the chart follows the full grid again.
    EXPECT_EQ(sayfa->grfMarka->kategoriler().size(), g->model()->rowCount());
}

TEST(PlasiyerAnaliz, FailedBrandAnalysisClosesTheBusyWindowAndReportsTheError)
{
    PanelOrtami o;
    o.plasiyerKur();
    TfrmListeMain &frm = *o.fx.frm;
    // The busy window lives on the stack and is handed to the window. frmPreloader is reset to
    // nullptr at the end, so the window does not keep a pointer to it after it is destroyed.
    TfrmPreloader bekle(&frm);
    frm.frmPreloader = &bekle;
    // With bekleme set, the recording procedure samples the busy window's visibility while the
    // query runs.
    o.bekleme = &bekle;
    // Every call of ap_PlsMarkaAnaliz now throws a DbError whose message contains "zaman aşımı".
    o.kaydet(QStringLiteral("ap_PlsMarkaAnaliz"));
    QStringList raporlanan;
    frm.kancalar.hataRaporla = [&](const std::exception &e) { raporlanan << QString::fromUtf8(e.what()); };
    auto *sayfa = o.sayfa<TPlasiyerMarkaAnalizSayfasi>(frm.tabMarkaPlasiyerAnaliz);
    ASSERT_NE(sayfa, nullptr);

    sayfa->btnGetir->click();
    EXPECT_TRUE(o.beklemeGorunurdu); // shown while the query ran
    EXPECT_FALSE(bekle.isVisible());
    ASSERT_EQ(raporlanan.size(), 1);
    EXPECT_TRUE(raporlanan[0].contains(QStringLiteral("zaman aşımı")));

    // The page closes it itself, before whoever hears of the error.
    bool raporAnindaGorunur = true;
    // Sampling visibility inside the page's error hook proves the busy window is hidden before the
    // error is reported, not merely by the end.
    sayfa->hataBildir = [&](const std::exception &) { raporAnindaGorunur = bekle.isVisible(); };
    sayfa->btnGetir->click();
    EXPECT_FALSE(raporAnindaGorunur);
    EXPECT_FALSE(bekle.isVisible());

    // A successful run closes it too.
    o.kaydet();
    sayfa->btnGetir->click();
    EXPECT_TRUE(o.beklemeGorunurdu);
    EXPECT_FALSE(bekle.isVisible());
    EXPECT_GT(sayfa->grdMarka->model()->rowCount(), 0);
    frm.frmPreloader = nullptr;
}

TEST(PlasiyerAnaliz, SupportPagesLoadTheChosenRepOnly)
{
    PanelOrtami o;
    o.destekKur();
    TfrmListeMain &frm = *o.fx.frm;
    auto *prim = o.sayfa<TTumPlasiyerPrimSayfasi>(frm.tabPrim);
    auto *marka = o.sayfa<TMarkaSatisAnalizSayfasi>(frm.tabMarkaSatisAnaliz);
    ASSERT_TRUE(prim && marka);
    // The support page's date box has its own name, distinct from the rep page's "dtPlsPrimBas".
    EXPECT_EQ(prim->dtBas->objectName(), QStringLiteral("dtTumPlsPrimBas"));
    EXPECT_EQ(prim->dtBas->date(), QDate(2025, 1, 1));
    EXPECT_EQ(prim->dtBit->date(), QDate(2025, 12, 31));
    EXPECT_EQ(marka->cmbBasAy->objectName(), QStringLiteral("cmbTarihI"));
    EXPECT_EQ(marka->cmbBasAy->currentText(), QStringLiteral("Ocak"));
    EXPECT_EQ(marka->cmbBitAy->currentText(), QStringLiteral("Aralık"));
    EXPECT_EQ(aylar(marka->cmbBitAy), kAylar);

    // Both pickers list the reps of the customers, nothing chosen yet.
    const db::ResultSet reps = o.fx.companyDb.db().query(QStringLiteral(
        "SELECT DISTINCT PLASIYER_KODU FROM tb_carisabit WHERE IFNULL(PLASIYER_KODU,'') <> '' ORDER BY 1"));
    QStringList kodlar;
    for (int r = 0; r < reps.rowCount(); ++r)
        kodlar << reps.str(r, 0);
    ASSERT_GE(kodlar.size(), 2);
    for (QComboBox *c : {prim->cmbPlasiyer, marka->cmbPlasiyer}) {
        EXPECT_EQ(aylar(c), kodlar) << c->objectName().toStdString();
        // An index of −1 means no rep is chosen, which is what the "Getir" check below relies on.
        EXPECT_EQ(c->currentIndex(), -1);
    }

    // "Getir" without a rep: nothing is asked and nothing said.
    o.kaydet();
    prim->btnGetir->click();
    marka->btnGetir->click();
    EXPECT_TRUE(o.cagrilar.isEmpty());
    EXPECT_TRUE(o.fx.gosterilenMesajlar().isEmpty());

    // The second rep: his premiums and brands.
    prim->cmbPlasiyer->setCurrentIndex(1);
    marka->cmbPlasiyer->setCurrentIndex(1);
    prim->btnGetir->click();
    marka->btnGetir->click();
    ASSERT_EQ(o.cagrilari(QStringLiteral("ap_PlasiyerPrim")).size(), 1);
    EXPECT_EQ(o.cagrilari(QStringLiteral("ap_PlasiyerPrim"))[0].girdiler.value(QStringLiteral("@PLASIYERKODU")).toString(), kodlar[1]);
    EXPECT_GT(prim->grdPrim->model()->rowCount(), 0);
    EXPECT_EQ(basliklar(prim->grdPrim), (QStringList{"Tipi", "Belge No", "Tarih", "Vade", "Cari Kod", "Cari İsim",
                                                    "Açıklama", "Tutar", "Prim"}));
    std::int64_t toplam = 0;
    for (const qreal t : tutarlar(marka->grdMarka, 1))
        toplam += para::kurus(t);
    EXPECT_EQ(toplam, markaToplami(o.fx.companyDb.db(), kodlar[1], 1, 12));
    EXPECT_EQ(marka->grfMarka->kategoriler(), sutun(marka->grdMarka, 0));
    o.resim(frm.pgcSatisDestek, frm.tabMarkaSatisAnaliz, frm.tabSatisDestek, QStringLiteral("destek_marka_satis_analizi"));
    o.resim(frm.pgcSatisDestek, frm.tabPrim, frm.tabSatisDestek, QStringLiteral("destek_tum_plasiyer_prim"));

    // A start month after the end month goes as it is, and finds nothing.
    marka->cmbBasAy->setCurrentIndex(8);
    marka->cmbBitAy->setCurrentIndex(2);
    marka->btnGetir->click();
    const ProsedurCagrisi c = o.cagrilari(QStringLiteral("ap_PlsMarkaAnaliz")).last();
    EXPECT_EQ(c.girdiler.value(QStringLiteral("@STARTMONTH")).toInt(), 9);
    EXPECT_EQ(c.girdiler.value(QStringLiteral("@ENDMONTH")).toInt(), 3);
    EXPECT_EQ(marka->grdMarka->model()->rowCount(), 0);
    EXPECT_TRUE(cubukDegerleri(marka->grfMarka).isEmpty());

    // Three months of the first rep: the export has the rows shown.
    marka->cmbPlasiyer->setCurrentIndex(0);
    marka->cmbBasAy->setCurrentIndex(3);
    marka->cmbBitAy->setCurrentIndex(5);
    marka->btnGetir->click();
    const int satir = marka->grdMarka->model()->rowCount();
    ASSERT_GT(satir, 0);
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("destek.xls"));
    installExcelFileDialog([&](QWidget *, const QString &, const QString &) { return dosya; });
    marka->mmExcel->trigger();
    installExcelFileDialog({});
    // The sheet is read from excelFileName(dosya) rather than from dosya itself, so the read
    // follows whatever name that function derives from the chosen .xls path.
    const XlsxSheet sheet = readXlsx(excelFileName(dosya));
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.row(1, 2), (QStringList{"MARKA", "SATIŞ TUTARI"}));
    for (int r = 0; r < satir; ++r)
        EXPECT_EQ(sheet.text(QStringLiteral("A%1").arg(r + 2)), sutun(marka->grdMarka, 0)[r]);
    EXPECT_FALSE(sheet.has(QStringLiteral("A%1").arg(satir + 2)));
}
