// The order closing in the assembled support window: the two buttons of "İşlemler" open their
// dialogs over the demo's open lines and close a line in the embedded ERP; a cancellation of the
// balance operations opens the closing for its customer, listed.

#include "AnaPencereFixture.h"

#include "common/grid/GridView.h"
#include "mainwindow/SayfaKontrol.h"
#include "orders/BakiyeIslemSayfasi.h"
#include "orders/frmMarkaSiparisKapatma.h"
#include "orders/frmSiparisKapatma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The fixture's clock is set to this moment before each start-up, so any date-dependent loading
// sees the same day on every run.
const QDateTime kDemoGunu(QDate(2026, 12, 12), QTime(9, 30));

class DestekPenceresi : public AnaPencereFixture {
public:
    // Sets the clock, prepares the support user for customer "1203" and starts the window. A
    // failed start does not stop the test here; the failure text carries the messages shown so
    // far. The window is then sized, shown and switched to the sales-support page. The caller
    // relies on frm being set by baslat().
    TfrmListeMain &ac()
    {
        saat.set(kDemoGunu);
        kurDestek(QStringLiteral("1203"));
        EXPECT_TRUE(baslat()) << gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        frm->resize(1400, 800);
        frm->show();
        frm->btnSatisDestekClick();
        return *frm;
    }
    // Reads the STHAR_HTUR flag of the embedded ERP order line with the given INCKEYNO. The
    // closing test expects "H" before the close and "K" after it.
    QString htur(qlonglong anahtar)
    {
        return companyDb.db()
            .scalar(QStringLiteral("SELECT STHAR_HTUR FROM TBLSIPATRA WHERE INCKEYNO = :K"), {{QStringLiteral("K"), anahtar}})
            .toString();
    }
    // Replaces any selection with the whole first row, which is what the closing acts on. It takes
    // the common base, so it serves both closing dialogs. The grid must hold at least one row, or
    // the index is invalid.
    static void ilkSatiriSec(TSiparisKapatmaTemel &d)
    {
        d.grdStokView->selectionModel()->select(d.grdStokView->gridModel()->index(0, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
};

TEST(SiparisKapatma, TheSupportButtonClosesADemoLineOfTheCustomer)
{
    DestekPenceresi fx;
    TfrmListeMain &frm = fx.ac();
    // The "İşlemler" tab must open, and no placeholder may stand on it, so the real buttons are
    // present.
    ASSERT_TRUE(frm.pgcSatisDestek->sayfaAc(frm.tabIslemler));
    EXPECT_EQ(SayfaKontrol::yerTutucu(frm.tabIslemler), nullptr);
    ASSERT_NE(frm.btnSiparisKapatma, nullptr);
    EXPECT_TRUE(frm.btnSiparisKapatma->isVisible());
    EXPECT_EQ(frm.btnSiparisKapatma->text(), QStringLiteral("Sipariş Kapatma"));
    EXPECT_EQ(frm.btnMarkaSiparisKapatma->text(), QStringLiteral("Marka Bazında Sipariş Kapatma"));

    qlonglong kapatilan = 0;
    // The first lambda triggers the modal dialog and the second runs against it while it is open.
    // The result tells whether the dialog appeared at all. An ASSERT inside the second lambda
    // returns only from that lambda.
    const bool acildi = modalPencereIle<TfrmSiparisKapatma>([&] { frm.btnSiparisKapatma->click(); }, [&](TfrmSiparisKapatma &d) {
        EXPECT_EQ(d.parentWidget(), &frm);
        d.resize(1150, 520);
        d.edtCariKodu->setText(QStringLiteral("1203"));
        d.btnStokGetir->click();
        // The demo customer must have more than one open line, so selecting the first row is a
        // real choice.
        ASSERT_GT(d.qryMusteriSiparis().rowCount(), 1);
        DestekPenceresi::ilkSatiriSec(d);
        // The key is taken before closing, so the check after the dialog can find the same ERP
        // line.
        kapatilan = d.qryMusteriSiparis().toInt(0, "INCKEYNO");
        d.grab().save(QStringLiteral("/tmp/kapatma_siparis.png"));
        ASSERT_EQ(fx.htur(kapatilan), QStringLiteral("H"));
        // Earlier messages are dropped so the comparison below holds only the closing's messages.
        // The single "yes" answers the confirmation.
        fx.messages.clear();
        fx.messages.answers = {true};
        d.btnEvet->click();
        EXPECT_EQ(fx.gosterilenMesajlar(), (QStringList{"Siparişler Kapatılacak. Eminmisiniz", "Siparişler Kapatıldı"}));
        // After a successful close, the dialog clears the customer field and shuts its list.
        EXPECT_TRUE(d.edtCariKodu->text().isEmpty());
        EXPECT_FALSE(d.listeAcik());
    });
    EXPECT_TRUE(acildi);
    // Checked after the dialog has returned: the line's flag went from "H" to "K".
    EXPECT_EQ(fx.htur(kapatilan), QStringLiteral("K"));
}

TEST(SiparisKapatma, TheBrandButtonListsTheBrandsLinesOfTheChosenBranch)
{
    DestekPenceresi fx;
    TfrmListeMain &frm = fx.ac();
    frm.pgcSatisDestek->sayfaAc(frm.tabIslemler);
    // Picks the brand with the most open outgoing ("C", "H") lines of branch 0. Its list should
    // then not be empty.
    const QString marka = fx.companyDb.db()
                              .scalar(QStringLiteral("SELECT s.MARKA FROM TBLSIPATRA p JOIN TB_STOKSABIT s ON s.STOK_KODU = p.STOK_KODU"
                                                     " WHERE p.SUBE_KODU = 0 AND p.STHAR_GCKOD = 'C' AND p.STHAR_HTUR = 'H'"
                                                     " GROUP BY s.MARKA ORDER BY COUNT(*) DESC LIMIT 1"))
                              .toString();
    const bool acildi =
        modalPencereIle<TfrmMarkaSiparisKapatma>([&] { frm.btnMarkaSiparisKapatma->click(); }, [&](TfrmMarkaSiparisKapatma &d) {
            d.resize(1150, 520);
            d.edtMarka->setText(marka);
            d.btnStokGetir->click();
            EXPECT_GT(d.qryMusteriSiparis().rowCount(), 0);
            DestekPenceresi::ilkSatiriSec(d);
            d.grab().save(QStringLiteral("/tmp/kapatma_marka.png"));
        });
    EXPECT_TRUE(acildi);
}

// A double-click on a cancellation opens the closing ticked for the balance operations and listed
// for its customer; closing there closes the operation, and the page lets it go.
TEST(SiparisKapatma, ACancellationOfTheBalanceOperationsOpensTheClosingListed)
{
    DestekPenceresi fx;
    TfrmListeMain &frm = fx.ac();
    frm.pgcSatisDestek->sayfaAc(frm.tabSiparisBakiyeIslem);
    auto *sayfa = frm.tabSiparisBakiyeIslem->findChild<TBakiyeIslemSayfasi *>();
    ASSERT_NE(sayfa, nullptr);
    sayfa->btnYenile->click();
    // Takes the first row whose operation is IPTAL; the loop condition stops the scan at the first
    // match.
    int satir = -1;
    for (int r = 0; r < sayfa->satirSayisi() && satir < 0; ++r)
        if (sayfa->satirlar().str(r, "islem") == QLatin1String("IPTAL"))
            satir = r;
    ASSERT_GE(satir, 0);
    const QString cari = sayfa->satirlar().str(satir, "cari_kod");
    const qlonglong islem = sayfa->satirlar().toInt(satir, "inc_key_no");
    // The row count before closing, so the end of the test can expect exactly one row fewer.
    const int once = sayfa->satirSayisi();
    // Makes the double-clicked row the current one as well, so the page sees the same row either
    // way.
    sayfa->grid->setCurrentIndex(sayfa->grid->model()->index(satir, 0));

    const bool acildi = modalPencereIle<TfrmSiparisKapatma>(
        [&] { emit sayfa->grid->doubleClicked(sayfa->grid->model()->index(satir, 0)); }, [&](TfrmSiparisKapatma &d) {
            EXPECT_TRUE(d.chkSiparisBakiyeIslem->isChecked());
            EXPECT_EQ(d.edtCariKodu->text(), cari);
            ASSERT_TRUE(d.listeAcik());
            // The dialog is listed with only this operation; its key column here is named
            // INC_KEY_NO.
            ASSERT_EQ(d.qryMusteriSiparis().rowCount(), 1);
            EXPECT_EQ(d.qryMusteriSiparis().toInt(0, "INC_KEY_NO"), islem);
            DestekPenceresi::ilkSatiriSec(d);
            fx.messages.answers = {true};
            // One "yes" answers the closing confirmation, which btnEvetClick raises.
            d.btnEvetClick();
        });
    EXPECT_TRUE(acildi);
    // Closing in the dialog marks the balance operation with durum "K".
    EXPECT_EQ(fx.companyDb.db()
                  .scalar(QStringLiteral("SELECT durum FROM tb_siparisbakiyeislem WHERE inc_key_no = :K"), {{QStringLiteral("K"), islem}})
                  .toString(),
              QStringLiteral("K"));
    // The page drops the closed operation from its rows.
    EXPECT_EQ(sayfa->satirSayisi(), once - 1);
}

} // namespace
