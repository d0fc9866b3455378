// The invoice detail: the demo invoices behind the statement's movements, the dialog a double-click
// on an invoice row opens on the assembled main window, its printed copy as the PDF the user would
// get, and the document kinds, links and edge cases of its header.

#include "FaturaOrtami.h"
#include "PdfMetni.h"

#include "common/grid/GridView.h"
#include "core/Para.h"
#include "finance/CariHareketSayfasi.h"
#include "finance/frmFaturaDetay.h"
#include "report/ReportPainter.h"
#include "report/ReportSeam.h"

#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the header captions of the visible columns in the order the user sees them, so a hidden
// or moved column changes the list.
QStringList basliklar(const GridView *g)
{
    QStringList out;
    for (const int c : g->visibleColumnsInViewOrder())
        out << g->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

} // namespace

// For every invoice or return movement of dealer 1203, the query joins the header with the same
// number and account and counts the stock lines that carry that number. A null column 2 means no
// header was found.
TEST(FaturaDetayDemo, EveryInvoiceAndReturnOfTheStatementHasItsErpDocumentToTheKurus)
{
    companydb::TemporaryCompanyDatabase sirket;
    const db::ResultSet rs = sirket.db().query(QStringLiteral(
        "SELECT h.belge_no, h.borc + h.alacak, f.GENELTOPLAM, f.KDV, f.FTIRSIP,"
        " (SELECT COUNT(*) FROM TBLSTHAR s WHERE s.FISNO = h.belge_no AND s.STHAR_CARIKOD = h.cari_kod)"
        " FROM tblcahar h LEFT JOIN TBLFATUIRS f ON f.FATIRS_NO = h.belge_no AND f.CARI_KODU = h.cari_kod"
        " WHERE h.cari_kod = '1203' AND h.hareket_turu IN ('FATURA', 'IADE')"));
    // More than three rows keeps the loop from passing on an almost empty statement.
    ASSERT_GT(rs.rowCount(), 3);
    for (int r = 0; r < rs.rowCount(); ++r) {
        SCOPED_TRACE(rs.str(r, 0).toStdString());
        ASSERT_FALSE(rs.isNull(r, 2));
        // The header's grand total must equal debt plus credit. Both are compared in whole kuruş,
        // so tiny float differences in the stored doubles do not matter.
        EXPECT_EQ(para::kurus(rs.toDouble(r, 2)), para::kurus(rs.toDouble(r, 1)));
        // The kind must be "1" for numbers that start with FAT and "2" for every other number.
        EXPECT_EQ(rs.str(r, 4), rs.str(r, 0).startsWith(QLatin1String("FAT")) ? QStringLiteral("1") : QStringLiteral("2"));
        EXPECT_GE(rs.toInt(r, 5), 1);
    }
}

TEST(FaturaDetay, ADoubleClickOnAnInvoiceRowShowsItsHeaderLinesAndTotals)
{
    FaturaOrtami fx;
    const QString no = fx.ilkFatura();
    const db::ResultSet h = fx.companyDb.db().query(
        QStringLiteral("SELECT GENELTOPLAM, KDV, BRUTTUTAR, TARIH FROM TBLFATUIRS WHERE FATIRS_NO = :N"), {{"N", no}});
    // The totals are held as whole kuruş; genel - kdv is the sub-total the lines and the totals
    // tab must show.
    const std::int64_t genel = para::kurus(h.toDouble(0, 0)), kdv = para::kurus(h.toDouble(0, 1));
    // The dialog must copy the customer name from this panel, so the name is set before the dialog
    // opens.
    fx.frm->pnlMusteriAdi->setText(QStringLiteral("DEMO MÜŞTERİ"));
    bool bakildi = false;
    // ac returns false when no dialog opens; bakildi proves that the checks inside the callback
    // actually ran.
    EXPECT_TRUE(fx.ac(no, [&](TFrmFaturaDetay &d) {
        bakildi = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Fatura Detay"));
        EXPECT_EQ(d.pgcFatura->tabText(0), QStringLiteral("Üst Bilgiler / Kalem Bilgileri"));
        EXPECT_EQ(d.pgcFatura->tabText(1), QStringLiteral("Toplam Bilgileri"));
        EXPECT_EQ(d.edtNumara->text(), no);
        // The first ten characters of the stored date are read as an ISO date and must be shown as
        // day.month.year.
        EXPECT_EQ(d.edtTarih->text(), QDate::fromString(h.str(0, 3).left(10), Qt::ISODate).toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(d.edtCariKod->text(), QStringLiteral("1203"));
        EXPECT_EQ(d.cxDBTextEdit4->text(), QStringLiteral("DEMO MÜŞTERİ"));
        EXPECT_EQ(d.edtTipi->text(), QStringLiteral("Açık"));
        EXPECT_FALSE(d.chkKdvDahil->isChecked());
        EXPECT_FALSE(d.edtKargo->text().isEmpty());
        EXPECT_EQ(basliklar(d.grdFaturaSatir),
                  (QStringList{"Stok Kodu", "Stok Adı", "Üretici Kodu", "Miktar", "Brüt Fiyat", "Net Fiyat", "1.İsk.", "2.İsk.",
                               "3.İsk.", "İsk 4", "İsk 5", "İsk 6", "Net Tutar"}));
        const int satirlar = d.grdFaturaSatir->model()->rowCount();
        ASSERT_GT(satirlar, 0);
        // The lines' net amounts add up to the sub-total; the first discount is a plain percentage.
        std::int64_t net = 0;
        for (int r = 0; r < satirlar; ++r) {
            // Each line is rounded to kuruş before it is added, the same way the sub-total is
            // checked against genel - kdv.
            net += para::kurus(d.satirlar().toDouble(r, QStringLiteral("NETTUTAR")));
            const double isk1 = d.satirlar().toDouble(r, QStringLiteral("STHAR_SATISK"));
            EXPECT_TRUE(isk1 >= 0 && isk1 <= 100) << isk1;
            // Column 6 is "1.İsk." in the caption list above. The percentage goes through the
            // money format, so a discount of 15 must read as tutarYaz(1500).
            EXPECT_EQ(d.grdFaturaSatir->model()->index(r, 6).data().toString(), para::tutarYaz(para::kurus(isk1)));
        }
        EXPECT_EQ(net, genel - kdv);
        EXPECT_EQ(d.lblGenelToplam->text(), para::tutarYaz(genel));
        EXPECT_EQ(d.lblToplamTutar->text(), para::tutarYaz(para::kurus(h.toDouble(0, 2))));
        EXPECT_EQ(d.edtAraToplam->text(), para::tutarYaz(genel - kdv));
        EXPECT_EQ(d.edtToplamKdv->text(), para::tutarYaz(kdv));
        EXPECT_EQ(d.edtGenelToplam->text(), para::tutarYaz(genel));
        EXPECT_FALSE(d.btnKargoNerede->isVisible());
        d.grab().save(QStringLiteral("/tmp/fatura_detay.png"));
        // The second tab is made current before the second grab, so that picture shows the totals
        // page.
        d.pgcFatura->setCurrentIndex(1);
        d.grab().save(QStringLiteral("/tmp/fatura_detay_toplam.png"));

        // "Kopyala" puts the focused cell on the clipboard.
        d.grdFaturaSatir->setCurrentIndex(d.grdFaturaSatir->model()->index(0, 0));
        d.mmKopyala->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), d.satirlar().str(0, QStringLiteral("STOK_KODU")));
    }));
    EXPECT_TRUE(bakildi);
}

TEST(FaturaDetay, ThePrintedCopyCarriesHeaderLinesTurkishTotalsAndPageNumbers)
{
    FaturaOrtami fx;
    // The recording seam keeps the report instead of showing a preview, and kapsam installs it for
    // this test.
    report::RecordingReportSeam kayit;
    report::ScopedReportSeam kapsam(&kayit);
    // The doubled quote is SQL escaping, so the PDF must show one apostrophe. The district and
    // city must come out as "OSTİM / ANKARA" with the Turkish capitals intact.
    fx.sql(QStringLiteral("UPDATE tb_carisabit SET cari_isim = 'Öztürk''ün Oto Yedek', adres1 = 'Sanayi Sitesi 4. Blok',"
                          " il = 'ANKARA', ilce = 'OSTİM' WHERE cari_kod = '1203'"));
    const QString no = fx.ilkFatura();
    fx.ac(no, [](TFrmFaturaDetay &d) { d.btnBasimYap->click(); });
    // Exactly one preview means the print button built exactly one report.
    ASSERT_EQ(kayit.previewed.size(), 1);
    const report::Report &rapor = kayit.previewed.at(0);
    const db::ResultSet h = fx.companyDb.db().query(
        QStringLiteral("SELECT GENELTOPLAM, KDV, BRUTTUTAR FROM TBLFATUIRS WHERE FATIRS_NO = :N"), {{"N", no}});
    const std::int64_t genel = para::kurus(h.toDouble(0, 0)), kdv = para::kurus(h.toDouble(0, 1));
    QTemporaryDir klasor;
    // The checks below read the text of the report written as a PDF into the temporary folder, as
    // the user would get it.
    const QString metin = pdfMetni(rapor, klasor.filePath(QStringLiteral("fatura.pdf")));
    for (const QVariantMap &satir : rapor.rows)
        EXPECT_TRUE(metin.contains(satir.value(QStringLiteral("STOK_KODU")).toString()));
    for (const QString &parca : {QStringLiteral("1203"), QStringLiteral("Öztürk'ün Oto Yedek"), QStringLiteral("OSTİM / ANKARA"), no,
                                 QStringLiteral("Stok Kodu"), QStringLiteral("Brüt Fiyat"), QStringLiteral("BRÜT TOPLAM"),
                                 QStringLiteral("SATIR İSKONTO"), QStringLiteral("ARA TOPLAM"), QStringLiteral("K.D.V."),
                                 QStringLiteral("GENEL TOPLAM"), para::tutarYaz(genel), para::tutarYaz(kdv),
                                 para::tutarYaz(genel - kdv), para::tutarYaz(para::kurus(h.toDouble(0, 2))),
                                 QStringLiteral("YALNIZ :"), QStringLiteral(".TL"), QStringLiteral("P09-FROI"),
                                 QStringLiteral("Sayfa 1 / 1")})
        EXPECT_TRUE(metin.contains(parca)) << parca.toStdString();
    // No total may appear in plain dot-decimal form. For a grand total of 123456 kuruş, the text
    // must not contain "1234.56".
    EXPECT_FALSE(metin.contains(QString::number(double(genel) / 100.0, 'f', 2)));
    report::renderPage(rapor, 0, 110).save(QStringLiteral("/tmp/fatura_basim.png"));
}

TEST(FaturaDetay, ALongInvoiceRunsOverPagesAndALongCodeIsNotCut)
{
    FaturaOrtami fx;
    report::RecordingReportSeam kayit;
    report::ScopedReportSeam kapsam(&kayit);
    const QString no = fx.ilkFatura();
    // The code is longer than the stock-code column would usually fit, and both the grid and the
    // PDF must show it whole.
    const QString uzun = QStringLiteral("ABCDEFGHIJ-1234567890-XYZ");
    fx.sql(QStringLiteral("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI) VALUES (:K, 'Uzun kodlu parça')"), {{"K", uzun}});
    // Only the invoice's first line, the one with the lowest INCKEYNO, gets the long code.
    fx.sql(QStringLiteral("UPDATE TBLSTHAR SET STOK_KODU = :K WHERE INCKEYNO = (SELECT MIN(INCKEYNO) FROM TBLSTHAR WHERE FISNO = :N)"),
           {{"K", uzun}, {"N", no}});
    // Seventy copies of the first line, each with quantity 1 and zero prices, make the invoice run
    // over several pages without adding to the line amounts.
    for (int i = 0; i < 70; ++i)
        fx.sql(QStringLiteral("INSERT INTO TBLSTHAR (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_GCMIK, STHAR_BF, STHAR_NF,"
                              " STHAR_CARIKOD, STHAR_GCKOD, SUBE_KODU)"
                              " SELECT FISNO, STHAR_FTIRSIP, STOK_KODU, 1, 0, 0, STHAR_CARIKOD, STHAR_GCKOD, SUBE_KODU"
                              " FROM TBLSTHAR WHERE FISNO = :N ORDER BY INCKEYNO LIMIT 1"),
               {{"N", no}});
    fx.ac(no, [&](TFrmFaturaDetay &d) {
        // Row 0 of the grid must be the renamed first line, showing its full code.
        EXPECT_EQ(d.grdFaturaSatir->model()->index(0, 0).data().toString(), uzun);
        d.btnBasimYap->click();
    });
    ASSERT_EQ(kayit.previewed.size(), 1);
    // layOut gives the page count that the footer numbers must match.
    const qsizetype sayfalar = report::layOut(kayit.previewed.at(0)).pages.size();
    ASSERT_GT(sayfalar, 1);
    QTemporaryDir klasor;
    const QString metin = pdfMetni(kayit.previewed.at(0), klasor.filePath(QStringLiteral("uzun.pdf")));
    EXPECT_TRUE(metin.contains(uzun)) << metin.left(1500).toStdString();
    // Every page carries its own number out of the total. With 3 pages, the text must hold "Sayfa
    // 1 / 3", "Sayfa 2 / 3" and "Sayfa 3 / 3".
    for (qsizetype n = 1; n <= sayfalar; ++n)
        EXPECT_TRUE(metin.contains(QStringLiteral("Sayfa %1 / %2").arg(n).arg(sayfalar))) << n;
    // The grand total must be printed only once across all pages.
    EXPECT_EQ(metin.count(QStringLiteral("GENEL TOPLAM")), 1);
}

TEST(FaturaDetay, AMovementWithoutItsErpDocumentGivesAMessageNotAnEmptyWindow)
{
    FaturaOrtami fx;
    const QString no = fx.ilkFatura();
    // Deleting the header leaves the statement movement with no document behind it.
    fx.sql(QStringLiteral("DELETE FROM TBLFATUIRS WHERE FATIRS_NO = :N"), {{"N", no}});
    // No dialog opens, so ac returns false, and the message names the missing number.
    EXPECT_FALSE(fx.ac(no, [](TFrmFaturaDetay &) {}));
    EXPECT_TRUE(fx.gosterilenMesajlar().contains(QStringLiteral("%1 numaralı belge bulunamadı.").arg(no)));
}

TEST(FaturaDetay, TheDocumentKindDecidesTheLinesDirection)
{
    // Each case is a document kind and the pair HareketYonu must return for it.
    struct Durum {
        const char *ftirsip, *gc, *bg;
    };
    // Kind 6 and the empty kind both give two empty strings.
    for (const Durum &d : {Durum{"1", "C", "F"}, Durum{"2", "G", "F"}, Durum{"3", "C", "I"}, Durum{"4", "G", "I"},
                           Durum{"6", "", ""}, Durum{"", "", ""}}) {
        const auto [gc, bg] = TFrmFaturaDetay::HareketYonu(QLatin1String(d.ftirsip));
        EXPECT_EQ(gc, QLatin1String(d.gc)) << d.ftirsip;
        EXPECT_EQ(bg, QLatin1String(d.bg)) << d.ftirsip;
    }
    // In these cases KargoNo keeps the last six characters of a FAT number, leaves five- and
    // six-character numbers as they are, and trims spaces.
    for (const auto &[no, kargo] : std::vector<std::pair<QString, QString>>{
             {"FAT000000000123", "000123"}, {"12345", "12345"}, {"123456", "123456"}, {" A1 ", "A1"}})
        EXPECT_EQ(TFrmFaturaDetay::KargoNo(no), kargo);

    // A dispatch note (kind 3) lists its outgoing lines only; it has no electronic document.
    FaturaOrtami fx;
    // A kind-3 header with grand total 120, followed by one outgoing (C) and one incoming (G)
    // line.
    fx.sql(QStringLiteral("INSERT INTO TBLFATUIRS (FATIRS_NO, FTIRSIP, CARI_KODU, SUBE_KODU, TARIH, GENELTOPLAM)"
                          " VALUES ('IRS000000000777', '3', '1203', 0, '2025-02-03', 120)"));
    fx.sql(QStringLiteral("INSERT INTO TBLSTHAR (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_CARIKOD,"
                          " STHAR_GCKOD, SUBE_KODU) VALUES ('IRS000000000777', '3', 'CIKAN', 2, 60, 50, '1203', 'C', 0),"
                          " ('IRS000000000777', '3', 'GIREN', 1, 10, 10, '1203', 'G', 0)"));
    // The dialog is built directly, without the statement page. FaturaNo, CariKodu and fTarih
    // together pick the header.
    TFrmFaturaDetay d(fx.companyDb.db());
    d.FaturaNo = QStringLiteral("IRS000000000777");
    d.CariKodu = QStringLiteral("1203");
    d.fTarih = QDateTime(QDate(2025, 2, 3), QTime(0, 0));
    ASSERT_TRUE(d.FormShow());
    EXPECT_TRUE(d.btnEBelgeGetir->isHidden());
    EXPECT_EQ(d.edtTipi->text(), QStringLiteral("Açık"));
    // Only the C line is kept for kind 3. Its gross is 2 × 60 = 120 and its net is 2 × 50 = 100.
    ASSERT_EQ(d.satirlar().rowCount(), 1);
    EXPECT_EQ(d.satirlar().str(0, QStringLiteral("STOK_KODU")), QStringLiteral("CIKAN"));
    EXPECT_EQ(d.satirlar().toDouble(0, QStringLiteral("BRUT_TUTAR")), 120.0);
    EXPECT_EQ(d.satirlar().toDouble(0, QStringLiteral("NETTUTAR")), 100.0);
    // Another date is another document.
    d.fTarih = QDateTime(QDate(2025, 2, 4), QTime(0, 0));
    // FormShow returns false when the header's date differs from fTarih.
    EXPECT_FALSE(d.FormShow());
}

TEST(FaturaDetay, TheElectronicDocumentOpensForASalesInvoiceOnly)
{
    FaturaOrtami fx;
    const QString no = fx.ilkFatura();
    // The movement's e-document record is replaced by an EFATURA one whose uuid holds & and =.
    fx.sql(QStringLiteral("DELETE FROM tblcahar_belge WHERE inckeyno IN (SELECT inckeyno FROM tblcahar WHERE belge_no = :N)"), {{"N", no}});
    fx.sql(QStringLiteral("INSERT INTO tblcahar_belge (inckeyno, ebelge_uuid, ebelge_tip, kargo_url)"
                          " SELECT inckeyno, 'u-1&x=2', 'EFATURA', '' FROM tblcahar WHERE belge_no = :N"), {{"N", no}});
    QStringList acilan;
    // adresAc is replaced so that opened addresses are collected instead of launched.
    fx.sayfa->adresAc = [&](const QString &a) { acilan << a; };
    fx.ac(no, [&](TFrmFaturaDetay &d) {
        EXPECT_TRUE(d.btnEBelgeGetir->isVisible());
        d.btnEBelgeGetir->click();
        // The same document as a purchase: the button does nothing.
        fx.sql(QStringLiteral("UPDATE TBLFATUIRS SET FTIRSIP = '2' WHERE FATIRS_NO = :N"), {{"N", no}});
        ASSERT_TRUE(d.FormShow());
        d.btnEBelgeGetir->click();
    });
    // One collected address means only the first click opened anything. The & and = of the uuid
    // must arrive as %26 and %3D, so they cannot split the query.
    ASSERT_EQ(acilan.size(), 1);
    EXPECT_EQ(acilan.at(0), QStringLiteral("https://ebelge.lurda.com.tr/home/index?MusteriId=34&uuid=u-1%26x%3D2&Tip=EFATURA"));
}
