// A support user's round through the dispatch of the demo dealer's orders in the assembled window:
// the open lines of two orders shipped on one note with the control sheet printed, the ERP's
// delivered quantities risen and the shipped lines gone from the list; then a remaining line closed
// by brand and another by customer. With LURDA_EKRAN_KLASORU set, the dialogs and a page of the
// control sheet are saved there as pictures.

#include "AnaPencereFixture.h"
#include "EkranResmi.h"

#include "common/grid/GridView.h"
#include "mainwindow/SayfaKontrol.h"
#include "orders/frmMarkaSiparisKapatma.h"
#include "orders/frmSiparisBirlestirme.h"
#include "orders/frmSiparisKapatma.h"
#include "report/ReportLayout.h"
#include "report/ReportPainter.h"
#include "report/ReportSeam.h"

#include <QCheckBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>

namespace {

// Fixed clock for the walk, set before login so the dispatch sees the same date on every run.
const QDateTime kDemoGunu(QDate(2026, 12, 12), QTime(9, 30));


// Fixture for the dispatch walk. Its two report members record every printed report in raporlar
// for as long as the fixture lives.
class SevkYuruyusu : public AnaPencereFixture {
public:
    // Logs in as support for the demo dealer at the fixed time, shows the window at a fixed size
    // and opens the sales-support page. It then turns special note printing on and opens the
    // operations tab; call it once per fixture.
    TfrmListeMain &ac()
    {
        saat.set(kDemoGunu);
        kurDestek(companydb::kDemoDealerCode);
        EXPECT_TRUE(baslat()) << gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        frm->resize(1400, 800);
        frm->show();
        frm->btnSatisDestekClick();
        // Set after login, so printing in the walk yields the control sheet that the checks below
        // expect rather than the ERP's own print.
        frm->properties().IrsaliyeOzelBasim = true;
        frm->pgcSatisDestek->sayfaAc(frm->tabIslemler);
        return *frm;
    }
    // Reads one value from the ERP tables with the order line key bound to :K.
    QVariant erp(const QString &sql, qlonglong anahtar)
    {
        return companyDb.db().scalar(sql, {{QStringLiteral("K"), anahtar}});
    }
    // FIRMA_DOVTUT is the line's delivered quantity, compared before and after shipping.
    double teslim(qlonglong anahtar)
    {
        return erp(QStringLiteral("SELECT FIRMA_DOVTUT FROM TBLSIPATRA WHERE INCKEYNO = :K"), anahtar).toDouble();
    }
    // STHAR_HTUR reads 'H' on an open line and 'K' once the line is closed, as the closing checks
    // assert.
    QString htur(qlonglong anahtar)
    {
        return erp(QStringLiteral("SELECT STHAR_HTUR FROM TBLSIPATRA WHERE INCKEYNO = :K"), anahtar).toString();
    }
    // Row index of the line with the given INCKEYNO, or -1 when the list no longer holds it.
    static int satirOf(const db::ResultSet &rs, qlonglong anahtar)
    {
        for (int r = 0; r < rs.rowCount(); ++r)
            if (rs.toInt(r, "INCKEYNO") == anahtar)
                return r;
        return -1;
    }
    // Replaces the grid's selection with whole rows at the given indices, so the dialog's
    // selection-based total and buttons act on them.
    static void sec(GridView &g, const QList<int> &satirlar)
    {
        g.clearSelection();
        for (int r : satirlar)
            g.selectionModel()->select(g.model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    report::RecordingReportSeam raporlar;
    // Declared after raporlar, so the recorder exists before the scope installs it and is still
    // alive when the scope ends.
    report::ScopedReportSeam raporScope{&raporlar};
};

TEST(SevkYuruyusu, TwoOrdersShipOnOneNoteWithTheControlSheetThenTheRestClosesByBrandAndByCustomer)
{
    SevkYuruyusu fx;
    TfrmListeMain &frm = fx.ac();
    // Found by object name on the operations tab.
    auto *irsaliyeDugmesi = frm.tabIslemler->findChild<QPushButton *>(QStringLiteral("btnSiparisIrsaliyelestirme"));
    ASSERT_NE(irsaliyeDugmesi, nullptr);
    EXPECT_EQ(irsaliyeDugmesi->text(), QStringLiteral("Sipariş İrsaliyeleştirme"));

    // The lines shipped: key -> quantity listed to ship.
    std::map<qlonglong, double> sevkedilen;
    // Delivered quantity of each chosen line before shipping, the base for the check after the
    // dialog.
    std::map<qlonglong, double> onceTeslim;
    QStringList siparisler;
    QString kalanSatirStok;
    const bool acildi = modalPencereIle<TfrmSiparisBirlestirme>([&] { irsaliyeDugmesi->click(); }, [&](TfrmSiparisBirlestirme &d) {
        d.resize(1300, 560);
        d.edtCariKodu->setText(companydb::kDemoDealerCode);
        // Leaving the customer field must accept the demo dealer before any stock can be listed.
        ASSERT_TRUE(d.edtCariKoduExit());
        d.btnStokGetir->click();
        ASSERT_TRUE(d.listeAcik());
        const db::ResultSet &rs = d.qryMusteriSiparis();
        // Every line the stock covers of the first two orders that have one, one line per product
        // so that no stock cap divides a product between lines.
        QList<int> secilen;
        QSet<QString> stoklar;
        // Rows with nothing to ship, or with a product already taken, are skipped, and once two
        // orders are collected a third order's lines are skipped too. For example, with A/X, A/Y,
        // B/X and C/Z, both of A's lines are chosen, B/X is skipped as a repeated product and C/Z
        // as a third order.
        for (int r = 0; r < rs.rowCount(); ++r) {
            const QString fis = rs.str(r, "FISNO");
            if (rs.toDouble(r, "KESILECEKMIK") <= 0 || stoklar.contains(rs.str(r, "STOK_KODU")))
                continue;
            if (!siparisler.contains(fis)) {
                if (siparisler.size() == 2)
                    continue;
                siparisler << fis;
            }
            secilen << r;
            stoklar << rs.str(r, "STOK_KODU");
            sevkedilen[rs.toInt(r, "INCKEYNO")] = rs.toDouble(r, "KESILECEKMIK");
        }
        ASSERT_EQ(siparisler.size(), 2);
        // At least one line must stay unselected, for the brand and customer closings later.
        ASSERT_LT(secilen.size(), rs.rowCount()) << "a line must remain for the closings";
        for (const auto &[anahtar, miktar] : sevkedilen)
            onceTeslim[anahtar] = fx.teslim(anahtar);
        SevkYuruyusu::sec(*d.grdStok, secilen);
        // A non-zero total shows that the grid selection reached the dialog.
        EXPECT_NE(d.lblSonuc->text(), QStringLiteral("Seçilenlerin Tutarı : 0,00"));
        // Asks for printing, which with IrsaliyeOzelBasim on produces the control sheet checked
        // below.
        d.chkBasim->setChecked(true);
        ekranResmiKaydet(d, QStringLiteral("irs_birlestirme"));

        fx.messages.clear();
        // A single yes is queued for the confirmation that the ship button asks.
        fx.messages.answers = {true};
        d.btnEvet->click();
        EXPECT_TRUE(fx.gosterilenMesajlar().contains(QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi...")))
            << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        // Shipping closes the list, so it is loaded again to see what remains.
        EXPECT_FALSE(d.listeAcik());

        // Listed again: a fully shipped line is gone, a partly shipped one shows what is left.
        d.edtCariKodu->setText(companydb::kDemoDealerCode);
        ASSERT_TRUE(d.edtCariKoduExit());
        d.btnStokGetir->click();
        ASSERT_TRUE(d.listeAcik());
        for (const auto &[anahtar, miktar] : sevkedilen) {
            SCOPED_TRACE(anahtar);
            // Ordered minus delivered quantity. A line at or below zero must be gone, and a line
            // still listed must show exactly this as KALANMIK. A line with a remainder that is not
            // listed goes unchecked.
            const double kalan =
                fx.erp(QStringLiteral("SELECT STHAR_GCMIK - FIRMA_DOVTUT FROM TBLSIPATRA WHERE INCKEYNO = :K"), anahtar).toDouble();
            const int satir = SevkYuruyusu::satirOf(d.qryMusteriSiparis(), anahtar);
            if (kalan <= 0)
                EXPECT_EQ(satir, -1);
            else if (satir >= 0)
                EXPECT_DOUBLE_EQ(d.qryMusteriSiparis().toDouble(satir, "KALANMIK"), kalan);
        }
        ASSERT_GT(d.qryMusteriSiparis().rowCount(), 0);
        // Product of the first remaining line, used to find its brand for the brand closing.
        kalanSatirStok = d.qryMusteriSiparis().str(0, "STOK_KODU");
        ekranResmiKaydet(d, QStringLiteral("irs_birlestirme_sonra"));
    });
    ASSERT_TRUE(acildi);

    // The ERP delivered what the note shipped.
    ASSERT_FALSE(sevkedilen.empty());
    // Each shipped line's delivered quantity must have risen by exactly the quantity that was
    // listed to ship.
    for (const auto &[anahtar, miktar] : sevkedilen)
        EXPECT_DOUBLE_EQ(fx.teslim(anahtar), onceTeslim[anahtar] + miktar) << anahtar;

    // "Basım" with the setting on: the control sheet, not the ERP's own print.
    ASSERT_EQ(fx.raporlar.printed.size(), 1);
    // Lays the single recorded report out into pages. The first page's texts are then checked for
    // the title, the dealer code and both order numbers.
    const report::Layout sayfalar = report::layOut(fx.raporlar.printed.at(0));
    ASSERT_FALSE(sayfalar.pages.isEmpty());
    const QString metin = sayfalar.pages.at(0).texts().join(QLatin1Char('\n'));
    EXPECT_TRUE(metin.contains(QStringLiteral("S İ P A R İ Ş  K O N T R O L  F İ Ş İ"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(companydb::kDemoDealerCode)) << metin.toStdString();
    for (const QString &siparis : siparisler)
        EXPECT_TRUE(metin.contains(siparis)) << siparis.toStdString();
    const QString klasor = qEnvironmentVariable("LURDA_EKRAN_KLASORU");
    // The picture is only written when the folder variable is set.
    if (!klasor.isEmpty())
        EXPECT_TRUE(report::renderPage(fx.raporlar.printed.at(0), 0, 110).save(QDir(klasor).filePath(QStringLiteral("irs_kontrol_fisi.png"))));

    // A remaining line closed by its brand.
    const QString marka = fx.companyDb.db()
                              .scalar(QStringLiteral("SELECT MARKA FROM TB_STOKSABIT WHERE STOK_KODU = :S"),
                                      {{QStringLiteral("S"), kalanSatirStok}})
                              .toString();
    // The remaining product must have a brand; otherwise the brand closing would list nothing.
    ASSERT_FALSE(marka.isEmpty());
    qlonglong markaKapatilan = 0;
    EXPECT_TRUE(modalPencereIle<TfrmMarkaSiparisKapatma>([&] { frm.btnMarkaSiparisKapatma->click(); }, [&](TfrmMarkaSiparisKapatma &d) {
        d.resize(1150, 520);
        d.edtMarka->setText(marka);
        d.btnStokGetir->click();
        ASSERT_TRUE(d.listeAcik());
        ASSERT_GT(d.qryMusteriSiparis().rowCount(), 0);
        int satir = 0;
        // The brand list can hold other customers' lines, so this walks to the first line
        // belonging to the demo dealer.
        while (satir < d.qryMusteriSiparis().rowCount()
               && d.qryMusteriSiparis().str(satir, "STHAR_CARIKOD") != companydb::kDemoDealerCode)
            ++satir;
        ASSERT_LT(satir, d.qryMusteriSiparis().rowCount());
        markaKapatilan = d.qryMusteriSiparis().toInt(satir, "INCKEYNO");
        SevkYuruyusu::sec(*d.grdStokView, {satir});
        ekranResmiKaydet(d, QStringLiteral("irs_marka_kapatma"));
        // The line is open before the closing, so the 'K' check after the dialog shows that this
        // closing changed it.
        ASSERT_EQ(fx.htur(markaKapatilan), QStringLiteral("H"));
        fx.messages.clear();
        fx.messages.answers = {true};
        d.btnEvet->click();
    }));
    EXPECT_EQ(fx.htur(markaKapatilan), QStringLiteral("K")) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();

    // And one of the customer's.
    qlonglong cariKapatilan = 0;
    EXPECT_TRUE(modalPencereIle<TfrmSiparisKapatma>([&] { frm.btnSiparisKapatma->click(); }, [&](TfrmSiparisKapatma &d) {
        d.resize(1150, 520);
        d.edtCariKodu->setText(companydb::kDemoDealerCode);
        d.btnStokGetir->click();
        ASSERT_TRUE(d.listeAcik());
        ASSERT_GT(d.qryMusteriSiparis().rowCount(), 0);
        // The line closed by brand must no longer appear among the customer's open lines.
        EXPECT_EQ(SevkYuruyusu::satirOf(d.qryMusteriSiparis(), markaKapatilan), -1);
        cariKapatilan = d.qryMusteriSiparis().toInt(0, "INCKEYNO");
        SevkYuruyusu::sec(*d.grdStokView, {0});
        ekranResmiKaydet(d, QStringLiteral("irs_siparis_kapatma"));
        fx.messages.clear();
        fx.messages.answers = {true};
        d.btnEvet->click();
        // Exactly two messages: the confirmation that was answered yes, and the completion notice.
        EXPECT_EQ(fx.gosterilenMesajlar(), (QStringList{"Siparişler Kapatılacak. Eminmisiniz", "Siparişler Kapatıldı"}));
    }));
    EXPECT_EQ(fx.htur(cariKapatilan), QStringLiteral("K"));
}

} // namespace
