// The rep's card-payment report and his customers' dispatch notes that wait for an invoice, in
// the assembled window: their default dates, what they send, that nothing loads without a login,
// what the grids and footers show on the demo data, the invoice detail a note opens and the export.

#include "PanelOrtami.h"

#include "mainwindow/EkranResmi.h"

#include "common/XlsxReader.h"
#include "common/grid/ExcelExport.h"
#include "common/grid/GridView.h"
#include "core/Para.h"
#include "core/ProgramDurumu.h"
#include "finance/frmFaturaDetay.h"
#include "panels/BekleyenIrsaliyelerSayfasi.h"
#include "panels/SanalPosRaporuSayfasi.h"

#include <QAction>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The report queries below hard-code '2026-12-12' to '2026-12-13' as this day's range, so changing
// this date means changing those literals too.
const QDate kDemoGunu(2026, 12, 12); // the demo data's today and the embedded clock's day

// These headers are checked against the grids and against the exported sheet's first row. The
// eight note headers fill sheet columns A to H, which is why the export test expects I1 to be
// empty.
const QStringList kPosBasliklari = {"Cari Kod", "Cari İsim", "Plasiyer", "Tarih", "Banka", "Taksit",
                                    "Kart Sahibi", "3D", "Tutar"};
const QStringList kIrsaliyeBasliklari = {"Tarih", "Belge No", "Sevk Tipi", "Cari Kod", "Cari İsim", "Sevk No",
                                         "Kalem Adedi", "Genel toplam"};

// Reads display text through the view's model. The export test depends on this reflecting the
// view's current sort, since it compares `sutun` before and after `sortByColumn`.
QString hucre(const GridView *g, int r, int c) { return g->model()->data(g->model()->index(r, c)).toString(); }

// Collects one column top to bottom in the shown order, and returns an empty list for an empty
// grid.
QStringList sutun(const GridView *g, int c)
{
    QStringList out;
    for (int r = 0; r < g->model()->rowCount(); ++r)
        out << hucre(g, r, c);
    return out;
}

// The demo rep logged in on the demo's day, both pages at hand.
struct BelgeOrtami : PanelOrtami {
    // Order matters here: the rep code and the clock are set before `baslat()`, because the pages
    // take their dates from the company settings applied at start-up. A start-up failure prints
    // the shown messages joined by '|'. `kod` is read back from the logged-in user, so the tests
    // compare against what the window holds rather than the literal passed to `kurPlasiyer`.
    explicit BelgeOrtami(const QDate &gun = kDemoGunu)
    {
        fx.kurPlasiyer(QStringLiteral("1203"));
        // The pages exist from the window's creation; their dates come with the company settings.
        fx.saat.set(QDateTime(gun, QTime(9, 30)));
        EXPECT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        // Showing the window gives the grids real geometry. The double-click test's `visualRect`
        // and mouse positions depend on it, and so do the screenshots.
        fx.frm->resize(1400, 800);
        fx.frm->show();
        pos = sayfa<TSanalPosRaporuSayfasi>(fx.frm->tabPlsSanalPOS);
        irsaliye = sayfa<TBekleyenIrsaliyelerSayfasi>(fx.frm->tabBekleyenIrsaliyeler);
        kod = fx.frm->user().CariPlasiyerKodu;
    }
    // Direct queries go to the same company database the window's procedures read, so the expected
    // rows and the grid rows come from one source.
    const db::Database &db() const { return fx.companyDb.db(); }

    TSanalPosRaporuSayfasi *pos = nullptr;
    TBekleyenIrsaliyelerSayfasi *irsaliye = nullptr;
    QString kod;
};

// The rep's waiting notes straight from the ERP tables: not closed by an invoice.
db::ResultSet bekleyenNotlar(const db::Database &db, const QString &plasiyer)
{
    // Column 0 is the note number, column 1 the grand total, and column 2 the count of line items
    // with the same note number and customer. The TARIH, FATIRS_NO order must match the grid's
    // load order, because the tests compare row by row.
    return db.query(QStringLiteral(
        "SELECT f.FATIRS_NO, f.GENELTOPLAM, (SELECT COUNT(*) FROM TBLSTHAR h WHERE h.STHAR_FTIRSIP = '3'"
        " AND h.FISNO = f.FATIRS_NO AND h.STHAR_CARIKOD = f.CARI_KODU) FROM TBLFATUIRS f"
        " JOIN tb_carisabit c ON c.cari_kod = f.CARI_KODU"
        " WHERE f.FTIRSIP = '3' AND f.TIPI <> 1 AND c.PLASIYER_KODU = :P ORDER BY f.TARIH, f.FATIRS_NO"),
        {{QStringLiteral("P"), plasiyer}});
}

} // namespace

TEST(PlasiyerBelgeleri, DatesStartAtTodayWhenTheSettingsAreAppliedAndNothingLoadsBefore)
{
    // The window was made on the fixture's 14 March 2025; the settings came on the demo's day.
    BelgeOrtami o;
    // Asserted rather than expected, since every later line dereferences both pages.
    ASSERT_TRUE(o.pos && o.irsaliye);
    EXPECT_EQ(o.pos->dtsPlsSanalPOSBas->date(), kDemoGunu);
    EXPECT_EQ(o.pos->dtsPlsSanalPOSBit->date(), kDemoGunu);
    // Applied again on another day, the settings put that day back into both boxes.
    o.pos->dtsPlsSanalPOSBas->setDate(QDate(2026, 1, 1));
    o.fx.saat.set(QDateTime(QDate(2026, 12, 20), QTime(9, 0)));
    o.fx.frm->FirmaAyarlariUygula();
    EXPECT_EQ(o.pos->dtsPlsSanalPOSBas->date(), QDate(2026, 12, 20));
    EXPECT_EQ(o.pos->dtsPlsSanalPOSBit->date(), QDate(2026, 12, 20));

    EXPECT_EQ(o.pos->btnPlsSanalPos->text(), QStringLiteral("Getir"));
    EXPECT_EQ(o.irsaliye->btnPlasiyerIrsaliye->text(), QStringLiteral("Yenile"));
    EXPECT_EQ(o.pos->dtsPlsSanalPOSBas->parentWidget()->property("title").toString(), QStringLiteral("Başlangıç"));
    EXPECT_EQ(o.pos->dtsPlsSanalPOSBit->parentWidget()->property("title").toString(), QStringLiteral("Bitiş"));
    EXPECT_EQ(basliklar(o.pos->grdPlsSanalPOSView), kPosBasliklari);
    EXPECT_EQ(basliklar(o.irsaliye->grdIrsaliyeView), kIrsaliyeBasliklari);
    EXPECT_EQ(o.pos->grdPlsSanalPOSView->model()->rowCount(), 0);
    EXPECT_EQ(o.irsaliye->grdIrsaliyeView->model()->rowCount(), 0);
    // The report has no export; the notes have theirs.
    EXPECT_EQ(o.pos->grdPlsSanalPOSView->contextMenuPolicy(), Qt::DefaultContextMenu);
    EXPECT_EQ(o.irsaliye->mmIrsaliyeExcel->text(), QStringLiteral("Excel'e Aktar"));
}

TEST(PlasiyerBelgeleri, BothPagesSendTheRepCodeOrNullAndTheReportItsTwoDates)
{
    BelgeOrtami o;
    o.kaydet();
    TfrmListeMain &frm = *o.fx.frm;
    ASSERT_FALSE(o.kod.isEmpty());
    struct Durum {
        QString kodu;
        QVariant beklenen;
    };
    // There are three cases: the real code is sent as is, while an empty code and a blank "  "
    // code must both arrive as a null parameter. The parameter must still be present in each case,
    // which `varMi` checks.
    for (const Durum &d : {Durum{o.kod, o.kod}, Durum{QString(), QVariant()}, Durum{QStringLiteral("  "), QVariant()}}) {
        // Clearing the recorded calls on each pass is what lets each procedure be expected exactly
        // once per case.
        o.cagrilar.clear();
        frm.user().CariPlasiyerKodu = d.kodu;
        // An end before the start goes as it is and finds nothing.
        o.pos->dtsPlsSanalPOSBas->setDate(QDate(2026, 12, 12));
        o.pos->dtsPlsSanalPOSBit->setDate(QDate(2026, 12, 1));
        o.pos->btnPlsSanalPos->click();
        o.irsaliye->btnPlasiyerIrsaliye->click();
        for (const QString &ad : {QStringLiteral("ap_SanalPOSOdeme"), QStringLiteral("ap_PlsIrsaliye")}) {
            const QList<ProsedurCagrisi> c = o.cagrilari(ad);
            ASSERT_EQ(c.size(), 1) << ad.toStdString();
            ASSERT_TRUE(c[0].varMi(QStringLiteral("@PLASIYERKODU"))) << ad.toStdString();
            const QVariant gelen = c[0].girdiler.value(QStringLiteral("@PLASIYERKODU"));
            EXPECT_EQ(gelen.isNull(), d.beklenen.isNull()) << ad.toStdString() << " '" << d.kodu.toStdString() << "'";
            if (!d.beklenen.isNull())
                EXPECT_EQ(gelen.toString(), o.kod);
        }
        const ProsedurCagrisi p = o.cagrilari(QStringLiteral("ap_SanalPOSOdeme"))[0];
        // Both dates go out at midnight and unswapped, even with the end before the start.
        EXPECT_EQ(p.girdiler.value(QStringLiteral("@BASLAMA")).toDateTime(), QDateTime(QDate(2026, 12, 12), QTime(0, 0)));
        EXPECT_EQ(p.girdiler.value(QStringLiteral("@BITIS")).toDateTime(), QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
        EXPECT_EQ(o.pos->grdPlsSanalPOSView->model()->rowCount(), 0);
    }
    // Without a rep code every rep's waiting notes come: more than the rep's own.
    frm.user().CariPlasiyerKodu.clear();
    o.irsaliye->btnPlasiyerIrsaliye->click();
    const int hepsi = o.irsaliye->grdIrsaliyeView->model()->rowCount();
    EXPECT_GT(hepsi, bekleyenNotlar(o.db(), o.kod).rowCount());
}

TEST(PlasiyerBelgeleri, NothingLoadsWhileNoUserIsLoggedIn)
{
    BelgeOrtami o;
    o.kaydet();
    // The login flag is global, so it is restored right after the clicks and before any assertion.
    // The empty message list shows the refusal is silent.
    ProgramDurumu::GirisYapildi = false;
    o.pos->btnPlsSanalPos->click();
    o.irsaliye->btnPlasiyerIrsaliye->click();
    ProgramDurumu::GirisYapildi = true;
    EXPECT_TRUE(o.cagrilar.isEmpty());
    EXPECT_EQ(o.pos->grdPlsSanalPOSView->model()->rowCount(), 0);
    EXPECT_EQ(o.irsaliye->grdIrsaliyeView->model()->rowCount(), 0);
    EXPECT_TRUE(o.fx.gosterilenMesajlar().isEmpty());

    // Logged in again, the same buttons load.
    o.pos->btnPlsSanalPos->click();
    o.irsaliye->btnPlasiyerIrsaliye->click();
    EXPECT_EQ(o.cagrilari(QStringLiteral("ap_SanalPOSOdeme")).size(), 1);
    EXPECT_EQ(o.cagrilari(QStringLiteral("ap_PlsIrsaliye")).size(), 1);
    EXPECT_GT(o.irsaliye->grdIrsaliyeView->model()->rowCount(), 0);
}

TEST(PlasiyerBelgeleri, ReportListsTheCardPaymentsOfTheRepsCustomersOnTodayWithTheirTotal)
{
    BelgeOrtami o;
    GridView *g = o.pos->grdPlsSanalPOSView;
    // The default range, today to today, finds the morning's payments.
    o.pos->btnPlsSanalPos->click();
    // The LEFT JOIN with IFNULL yields -1 where no 3D row exists. The islem_tarihi, islem_no order
    // must match the grid's, row for row.
    const db::ResultSet beklenen = o.db().query(QStringLiteral(
        "SELECT m.islem_no, m.cari_kod, m.tutar, IFNULL(g.is3d, -1) FROM tb_banka_makbuz m"
        " JOIN tb_carisabit c ON c.cari_kod = m.cari_kod LEFT JOIN tb_banka_makbuz_3d g ON g.islem_no = m.islem_no"
        " WHERE c.PLASIYER_KODU = :P AND m.islem_tarihi >= '2026-12-12' AND m.islem_tarihi < '2026-12-13'"
        " ORDER BY m.islem_tarihi, m.islem_no"), {{QStringLiteral("P"), o.kod}});
    ASSERT_GE(beklenen.rowCount(), 3);
    ASSERT_EQ(g->model()->rowCount(), beklenen.rowCount());
    EXPECT_EQ(basliklar(g), kPosBasliklari);
    std::int64_t toplam = 0;
    QSet<QString> ucDurumlari;
    for (int r = 0; r < beklenen.rowCount(); ++r) {
        EXPECT_EQ(hucre(g, r, 0), beklenen.str(r, 1)) << r;
        EXPECT_EQ(hucre(g, r, 2), o.kod) << r;
        // The date shows as dd.MM.yyyy followed by an hour starting with 0, so the demo receipts
        // fall before 10:00.
        EXPECT_TRUE(hucre(g, r, 3).startsWith(QStringLiteral("12.12.2026 0"))) << hucre(g, r, 3).toStdString();
        // Grid and expectation both go through `kurus` then `tutarYaz`. The footer total is summed
        // as integer kuruş and formatted once, so no double rounding builds up.
        EXPECT_EQ(hucre(g, r, 8), para::tutarYaz(para::kurus(beklenen.toDouble(r, 2)))) << r;
        const int uc = beklenen.toInt(r, 3);
        EXPECT_EQ(hucre(g, r, 7), uc == 1 ? QStringLiteral("E") : QStringLiteral("H")) << r;
        ucDurumlari << hucre(g, r, 7);
        toplam += para::kurus(beklenen.toDouble(r, 2));
    }
    EXPECT_EQ(ucDurumlari, (QSet<QString>{QStringLiteral("E"), QStringLiteral("H")}));
    EXPECT_EQ(g->footer()->text(8), QStringLiteral("Toplam ") + para::tutarYaz(toplam));
    EXPECT_EQ(hucre(g, 0, 1), o.db().scalar(QStringLiteral("SELECT cari_isim FROM tb_carisabit WHERE cari_kod = :C"),
                                            {{QStringLiteral("C"), hucre(g, 0, 0)}}).toString());
    // Row height 22 and header height 35 are the grid's configured sizes in pixels.
    EXPECT_EQ(g->verticalHeader()->defaultSectionSize(), 22);
    EXPECT_EQ(g->horizontalHeader()->height(), 35);
    o.resim(o.fx.frm->pgcPlasiyer, o.fx.frm->tabPlsSanalPOS, o.fx.frm->tabPlasiyer, QStringLiteral("plasiyer_sanal_pos_raporu"));

    // A receipt whose 3D state was never recorded shows none; the last day of a range counts whole.
    o.fx.sql(QStringLiteral("DELETE FROM tb_banka_makbuz_3d WHERE islem_no = :N"), {{QStringLiteral("N"), beklenen.str(0, 0)}});
    o.pos->dtsPlsSanalPOSBas->setDate(kDemoGunu.addDays(-1));
    o.pos->btnPlsSanalPos->click();
    ASSERT_EQ(g->model()->rowCount(), beklenen.rowCount());
    EXPECT_EQ(hucre(g, 0, 7), QString());
    // The other reps' customers paid that day too, and stayed out.
    EXPECT_GT(o.db().scalar(QStringLiteral(
        "SELECT COUNT(*) FROM tb_banka_makbuz m JOIN tb_carisabit c ON c.cari_kod = m.cari_kod"
        " WHERE c.PLASIYER_KODU <> :P AND m.islem_tarihi >= '2026-12-12' AND m.islem_tarihi < '2026-12-13'"),
        {{QStringLiteral("P"), o.kod}}).toInt(), 0);
}

TEST(PlasiyerBelgeleri, AReceiptTakenBackTakesIts3dStateWithIt)
{
    BelgeOrtami o;
    // A receipt taken back by the payment application takes its 3D state with it.
    const QString no = o.db().scalar(QStringLiteral("SELECT islem_no FROM tb_banka_makbuz_3d ORDER BY islem_no LIMIT 1")).toString();
    ASSERT_FALSE(no.isEmpty());
    // Only the receipt is deleted; the database itself must remove the matching 3D row.
    o.fx.sql(QStringLiteral("DELETE FROM tb_banka_makbuz WHERE islem_no = :N"), {{QStringLiteral("N"), no}});
    EXPECT_EQ(o.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_banka_makbuz_3d WHERE islem_no = :N"),
                            {{QStringLiteral("N"), no}}).toInt(), 0);
}

TEST(PlasiyerBelgeleri, WaitingNotesAreTheRepsCustomersNotesNotYetInvoicedWithCountAndTotal)
{
    BelgeOrtami o;
    GridView *g = o.irsaliye->grdIrsaliyeView;
    o.irsaliye->btnPlasiyerIrsaliye->click();
    const db::ResultSet beklenen = bekleyenNotlar(o.db(), o.kod);
    // At least three notes are needed so that removing one later still leaves a list to compare.
    ASSERT_GE(beklenen.rowCount(), 3);
    ASSERT_EQ(g->model()->rowCount(), beklenen.rowCount());
    EXPECT_EQ(basliklar(g), kIrsaliyeBasliklari);
    std::int64_t toplam = 0;
    for (int r = 0; r < beklenen.rowCount(); ++r) {
        EXPECT_EQ(hucre(g, r, 1), beklenen.str(r, 0)) << r;
        EXPECT_EQ(hucre(g, r, 6), QString::number(beklenen.toInt(r, 2))) << r;
        // Every waiting note in the demo data has at least one line item.
        EXPECT_GT(beklenen.toInt(r, 2), 0) << r;
        EXPECT_EQ(hucre(g, r, 7), para::tutarYaz(para::kurus(beklenen.toDouble(r, 1)))) << r;
        EXPECT_FALSE(hucre(g, r, 2).isEmpty()) << r; // the carrier
        EXPECT_FALSE(hucre(g, r, 5).isEmpty()) << r; // the shipment number
        toplam += para::kurus(beklenen.toDouble(r, 1));
    }
    // The count footer sits under column 0; for example, three notes give "Adet 3".
    EXPECT_EQ(g->footer()->text(0), QStringLiteral("Adet %1").arg(beklenen.rowCount()));
    EXPECT_EQ(g->footer()->text(7), QStringLiteral("Toplam ") + para::tutarYaz(toplam));
    // Invoiced notes of the same customers exist and stay out.
    EXPECT_GT(o.db().scalar(QStringLiteral(
        "SELECT COUNT(*) FROM TBLFATUIRS f JOIN tb_carisabit c ON c.cari_kod = f.CARI_KODU"
        " WHERE f.FTIRSIP = '3' AND f.TIPI = 1 AND c.PLASIYER_KODU = :P"), {{QStringLiteral("P"), o.kod}}).toInt(), 0);
    o.resim(o.fx.frm->pgcPlasiyer, o.fx.frm->tabBekleyenIrsaliyeler, o.fx.frm->tabPlasiyer,
            QStringLiteral("plasiyer_bekleyen_irsaliyeler"));

    // The invoicing run closes the first note: "Yenile" no longer lists it.
    o.fx.sql(QStringLiteral("UPDATE TBLFATUIRS SET TIPI = 1 WHERE FTIRSIP = '3' AND FATIRS_NO = :N"),
             {{QStringLiteral("N"), beklenen.str(0, 0)}});
    o.irsaliye->btnPlasiyerIrsaliye->click();
    EXPECT_EQ(g->model()->rowCount(), beklenen.rowCount() - 1);
    EXPECT_FALSE(sutun(g, 1).contains(beklenen.str(0, 0)));
    EXPECT_EQ(g->footer()->text(0), QStringLiteral("Adet %1").arg(beklenen.rowCount() - 1));
}

TEST(PlasiyerBelgeleri, DoubleClickOpensTheNoteInTheInvoiceDetailOnlyOnceLoaded)
{
    BelgeOrtami o;
    GridView *g = o.irsaliye->grdIrsaliyeView;
    // Before "Yenile": a double-click opens nothing.
    EXPECT_FALSE(modalPencereIle<TFrmFaturaDetay>([&] { o.irsaliye->grdIrsaliyeViewDblClick(); },
                                                  [](TFrmFaturaDetay &) {}));

    o.irsaliye->btnPlasiyerIrsaliye->click();
    ASSERT_GT(g->model()->rowCount(), 1);
    // Row 1 is used rather than row 0, so a handler that always opened the first note would fail.
    const int r = 1;
    const QString no = hucre(g, r, 1), cari = hucre(g, r, 3), isim = hucre(g, r, 4), tarih = hucre(g, r, 0);
    const int kalem = hucre(g, r, 6).toInt();
    const QRect yer = g->visualRect(g->model()->index(r, 4));
    QString gorulenNo, gorulenCari, gorulenIsim, gorulenTarih, gorulenTip;
    int gorulenKalem = -1;
    const bool acildi = modalPencereIle<TFrmFaturaDetay>(
        [&] {
            // The single click makes row 1 current before the double-click on its name cell.
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, yer.center());
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, yer.center());
        },
        [&](TFrmFaturaDetay &d) {
            gorulenNo = d.edtNumara->text();
            gorulenCari = d.edtCariKod->text();
            gorulenIsim = d.cxDBTextEdit4->text();
            gorulenTarih = d.edtTarih->text();
            gorulenTip = d.edtTipi->text();
            gorulenKalem = d.grdFaturaSatir->model()->rowCount();
            // The dialog is resized only for the screenshot, after the values are captured.
            d.resize(1100, 640);
            ekranResmiKaydet(d, QStringLiteral("plasiyer_bekleyen_irsaliye_detay"));
        });
    ASSERT_TRUE(acildi);
    EXPECT_EQ(gorulenNo, no);
    EXPECT_EQ(gorulenCari, cari);
    EXPECT_EQ(gorulenIsim, isim);
    EXPECT_EQ(gorulenTarih, tarih);
    // The type box reads "Açık" for a note that no invoice has closed.
    EXPECT_EQ(gorulenTip, QStringLiteral("Açık")); // not invoiced yet
    EXPECT_EQ(gorulenKalem, kalem);
    EXPECT_TRUE(o.fx.gosterilenMesajlar().isEmpty());
}

TEST(PlasiyerBelgeleri, ExportWritesTheNotesInTheOrderAndColumnsShown)
{
    BelgeOrtami o;
    GridView *g = o.irsaliye->grdIrsaliyeView;
    o.irsaliye->btnPlasiyerIrsaliye->click();
    const int satir = g->model()->rowCount();
    ASSERT_GT(satir, 1);
    // Sorted by the total, largest first, as the user clicked it.
    const QStringList yuklenen = sutun(g, 1);
    g->sortByColumn(7, Qt::DescendingOrder);
    // This guards that sorting by total actually reordered the rows. Otherwise matching the export
    // to load order would pass unnoticed.
    ASSERT_NE(sutun(g, 1), yuklenen);
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("irsaliye.xlsx"));
    // The hook returns the temporary path instead of asking the user. Resetting it with an empty
    // function afterwards restores the normal dialog for other tests.
    installExcelFileDialog([&](QWidget *, const QString &, const QString &) { return dosya; });
    o.irsaliye->mmIrsaliyeExcel->trigger();
    installExcelFileDialog({});
    const XlsxSheet sheet = readXlsx(dosya);
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.row(1, 8), kIrsaliyeBasliklari);
    // An empty I1 means exactly the eight shown columns were written.
    EXPECT_FALSE(sheet.has(QStringLiteral("I1")));
    for (int r = 0; r < satir; ++r) {
        // Grid row r lands on sheet row r + 2, because row 1 holds the headers.
        EXPECT_EQ(sheet.text(QStringLiteral("B%1").arg(r + 2)), hucre(g, r, 1)) << r;
        EXPECT_EQ(sheet.text(QStringLiteral("E%1").arg(r + 2)), hucre(g, r, 4)) << r;
        // The total is compared as a number against the model's edit value, so the sheet holds the
        // raw amount, not the formatted text.
        EXPECT_DOUBLE_EQ(sheet.text(QStringLiteral("H%1").arg(r + 2)).toDouble(),
                         g->model()->data(g->model()->index(r, 7), Qt::EditRole).toDouble()) << r;
    }
    // No row past the last note means nothing extra, such as a footer, was written.
    EXPECT_FALSE(sheet.has(QStringLiteral("A%1").arg(satir + 2)));
}
