// The dispatch note dialog in the assembled support window: "Sipariş İrsaliyeleştirme" of
// "İşlemler" opens it empty and a note goes through the window's ERP; the double-clicks of
// "Sevke Hazır" and "Sipariş Bakiye İşlemleri" open it on the row's customer.

#include "AnaPencereFixture.h"

#include "common/grid/GridView.h"
#include "mainwindow/SayfaKontrol.h"
#include "orders/BakiyeIslemSayfasi.h"
#include "orders/SevkListesiSayfasi.h"
#include "orders/SiparisOnaySayfasi.h"
#include "orders/frmSiparisBirlestirme.h"
#include "orders/frmSiparisDetay.h"
#include "orders/test_siparis_onay_gridi.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Returns whether a TfrmSiparisBirlestirme came up while tetik ran; adim works on it while it is
// open.
bool diyalogIle(const std::function<void()> &tetik, const std::function<void(TfrmSiparisBirlestirme &)> &adim)
{
    return modalPencereIle<TfrmSiparisBirlestirme>(tetik, adim);
}

// Logs in as the demo dealer's support user and opens the support area with the window shown.
class BirlestirmePenceresi : public AnaPencereFixture {
public:
    void baslatDestek()
    {
        kurDestek(companydb::kDemoDealerCode);
        ASSERT_TRUE(baslat()) << gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        // Shown with a real size so the isVisible checks, which need every ancestor shown, and the
        // screenshots work.
        frm->resize(1400, 760);
        frm->show();
        frm->btnSatisDestekClick();
    }
    // Used only with COUNT(*) queries.
    qlonglong sayi(const QString &sql) { return companyDb.db().scalar(sql).toLongLong(); }
};

TEST(SiparisBirlestirme, TheSupportButtonOpensTheDialogAndANoteGoesThroughTheWindowsErp)
{
    BirlestirmePenceresi fx;
    fx.baslatDestek();
    TfrmListeMain &frm = *fx.frm;
    frm.pgcSatisDestek->sayfaAc(frm.tabIslemler);
    // After sayfaAc the tab holds the built page rather than a placeholder.
    EXPECT_EQ(SayfaKontrol::yerTutucu(frm.tabIslemler), nullptr);
    auto *dugme = frm.tabIslemler->findChild<QPushButton *>(QStringLiteral("btnSiparisIrsaliyelestirme"));
    ASSERT_NE(dugme, nullptr);
    EXPECT_EQ(dugme->text(), QStringLiteral("Sipariş İrsaliyeleştirme"));
    EXPECT_TRUE(dugme->isVisible());

    // Counts dispatch notes (FTIRSIP '3') beforehand so the test can expect exactly one more.
    const qlonglong notlar = fx.sayi(QStringLiteral("SELECT COUNT(*) FROM TBLFATUIRS WHERE FTIRSIP='3'"));
    const bool acildi = diyalogIle([&] { dugme->click(); }, [&](TfrmSiparisBirlestirme &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Sipariş Birleştirme"));
        EXPECT_EQ(d.parentWidget(), &frm);
        EXPECT_TRUE(d.edtCariKodu->text().isEmpty());
        EXPECT_FALSE(d.listeAcik());
        d.edtCariKodu->setText(companydb::kDemoDealerCode);
        // The customer code is accepted on exit, but the list stays closed until btnStokGetir
        // loads it.
        ASSERT_TRUE(d.edtCariKoduExit());
        d.btnStokGetir->click();
        ASSERT_TRUE(d.listeAcik());
        // two lines of two orders that the stock covers
        const db::ResultSet &rs = d.qryMusteriSiparis();
        QList<int> secilen;
        // Takes the first row with a positive KESILECEKMIK, then the next such row whose FISNO
        // differs from it. The two selected rows therefore come from two different orders.
        for (int r = 0; r < rs.rowCount() && secilen.size() < 2; ++r) {
            if (rs.toDouble(r, "KESILECEKMIK") > 0
                && (secilen.isEmpty() || rs.str(secilen.front(), "FISNO") != rs.str(r, "FISNO")))
                secilen << r;
        }
        ASSERT_EQ(secilen.size(), 2);
        // Whole rows are selected, and the result label then has to move off its zero total.
        for (int r : secilen)
            d.grdStok->selectionModel()->select(d.grdStok->model()->index(r, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        EXPECT_NE(d.lblSonuc->text(), QStringLiteral("Seçilenlerin Tutarı : 0,00"));
        d.resize(1250, 520);
        QCoreApplication::processEvents();
        // The screenshot is only saved for inspection; nothing asserts on it.
        d.grab().save(QStringLiteral("/tmp/birlestirme_liste.png"));
        // Asks for printing, which is checked later as exactly one TBLBASIMLOG row with BELGE_TIPI
        // 2.
        d.chkBasim->setChecked(true);
        fx.messages.clear();
        // One yes is queued for the confirmation the note button asks.
        fx.messages.answers = {true};
        d.btnEvet->click();
        // After a note the dialog resets itself: the list is closed and the customer code is
        // cleared.
        EXPECT_FALSE(d.listeAcik());
        EXPECT_TRUE(d.edtCariKodu->text().isEmpty());
    });
    ASSERT_TRUE(acildi);
    EXPECT_TRUE(fx.gosterilenMesajlar().contains(QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi...")))
        << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    // The note went through the window's ERP and left exactly one new FTIRSIP '3' record.
    EXPECT_EQ(fx.sayi(QStringLiteral("SELECT COUNT(*) FROM TBLFATUIRS WHERE FTIRSIP='3'")), notlar + 1);
    // "Basım": the ERP printed the note
    EXPECT_EQ(fx.sayi(QStringLiteral("SELECT COUNT(*) FROM TBLBASIMLOG WHERE BELGE_TIPI = 2")), 1);
}

TEST(SiparisBirlestirme, DoubleClicksOfTheShipmentListsOpenItOnTheRowsCustomer)
{
    BirlestirmePenceresi fx;
    fx.baslatDestek();
    TfrmListeMain &frm = *fx.frm;

    // Each case names the tab, the trace label, and whether it is the balance-operations list,
    // whose row must be a SEVK one.
    struct Case {
        QWidget *tab;
        const char *ad;
        bool bakiyeIslem;
    };
    // The same test body runs for the "Sevke Hazır" list and the "Sipariş Bakiye İşlemleri" list.
    for (const Case &c : {Case{frm.tabSevkHazir, "Sevke Hazır", false}, Case{frm.tabSiparisBakiyeIslem, "SEVK", true}}) {
        SCOPED_TRACE(c.ad);
        frm.pgcSatisDestek->sayfaAc(c.tab);
        auto *sayfa = c.tab->findChild<TSevkListesiSayfasi *>();
        ASSERT_NE(sayfa, nullptr);
        sayfa->btnYenile->click();
        ASSERT_GT(sayfa->satirSayisi(), 0);
        int satir = 0;
        // In the balance-operations list, the first row whose islem is SEVK is used, and the test
        // fails if none is found.
        if (c.bakiyeIslem) {
            while (satir < sayfa->satirSayisi() && sayfa->satirlar().str(satir, "islem") != QLatin1String("SEVK"))
                ++satir;
            ASSERT_LT(satir, sayfa->satirSayisi());
        }
        const QString cari = sayfa->satirlar().str(satir, "cari_kod");
        QAbstractItemModel *m = sayfa->grid->model();
        // The current row is set to the same index that the emitted double-click reports.
        sayfa->grid->setCurrentIndex(m->index(satir, 0));
        const bool acildi = diyalogIle(
            [&] { emit sayfa->grid->doubleClicked(m->index(satir, 0)); },
            [&](TfrmSiparisBirlestirme &d) {
                EXPECT_EQ(d.edtCariKodu->text(), cari);
                // The checkbox records which list the dialog was opened from.
                EXPECT_EQ(d.chkSiparisBakiyeIslem->isChecked(), c.bakiyeIslem);
                EXPECT_TRUE(d.listeAcik());
                EXPECT_GT(d.qryMusteriSiparis().rowCount(), 0);
                if (c.bakiyeIslem) {
                    // Lines opened from the balance-operations list carry an INC_KEY_NO column.
                    EXPECT_GE(d.qryMusteriSiparis().columnIndex(QStringLiteral("INC_KEY_NO")), 0);
                    d.resize(1250, 360);
                    d.grdStok->selectRow(0);
                    QCoreApplication::processEvents();
                    d.grab().save(QStringLiteral("/tmp/birlestirme_bakiye_islem.png"));
                }
            });
        EXPECT_TRUE(acildi);
    }
}

// Joins the support-window fixture with KuyrukGridi; sayfa() hands it the window's order approval
// page, which satirOf and odakla use to find and focus an order's row.
class DetayPenceresi : public BirlestirmePenceresi, public KuyrukGridi {
public:
    TSiparisOnaySayfasi &sayfa() override { return *frm->siparisOnaySayfasi(); }
};

TEST(SiparisBirlestirme, AfterATransferTheOrderDetailOpensItOnTheOrdersCustomer)
{
    DetayPenceresi fx;
    fx.baslatDestek();
    TfrmListeMain &frm = *fx.frm;
    // Turned on in the window's properties before the transfer, so that the transfer is expected
    // to end in the merge dialog.
    frm.properties().IsIrsaliye = true;
    frm.pgcSatisDestek->setCurrentWidget(frm.tabSiparisOnay);
    fx.sayfa().chkKilit->setChecked(false);
    // The lowest order of customer 1203 that is neither approved nor locked.
    const qlonglong no = fx.sayi(QStringLiteral("SELECT MIN(siparis_no) FROM tb_siparis WHERE cari_kodu = '1203'"
                                                " AND onaylanmis = 'H' AND kilitli = 'H'"));
    // The accounting approval is given in advance, so that opening the detail goes straight to the
    // transfer. In the detail test, that approval takes an opening of its own.
    fx.sql(QStringLiteral("UPDATE tb_siparis SET muhasebe_onay = 'E' WHERE siparis_no = :N"), {{QStringLiteral("N"), no}});
    fx.sayfa().btnYenile->click();
    ASSERT_GE(fx.satirOf(no), 0);
    fx.odakla(no);

    bool acildi = false;
    // The window hands the detail to this hook instead of running it itself; the hook shows it and
    // drives the transfer.
    frm.siparisDetayGoster = [&](TFrmSiparisDetay &d) {
        d.show();
        fx.messages.clear();
        // Two yes answers are queued, one for the transfer question and one for the dispatch
        // question after it.
        fx.messages.answers = {true, true};
        acildi = diyalogIle([&] { d.btnNetsisAktarim->click(); }, [&](TfrmSiparisBirlestirme &b) {
            EXPECT_EQ(b.edtCariKodu->text(), QStringLiteral("1203"));
            EXPECT_FALSE(b.chkSiparisBakiyeIslem->isChecked());
            ASSERT_TRUE(b.listeAcik());
            // the lines of the order just transferred are among the open lines
            const QString erpNo = fx.companyDb.db()
                                      .scalar(QStringLiteral("SELECT entegre_no FROM tb_siparis WHERE siparis_no = :N"),
                                              {{QStringLiteral("N"), no}})
                                      .toString();
            bool var = false;
            // The check passes if any open line belongs to that ERP order.
            for (int r = 0; r < b.qryMusteriSiparis().rowCount(); ++r)
                var = var || b.qryMusteriSiparis().str(r, "FISNO") == erpNo;
            EXPECT_TRUE(var) << erpNo.toStdString();
        });
    };
    fx.sayfa().btnSiparisAc->click();
    // The flag is only set inside the hook, so it stays false if the detail never opened or the
    // transfer did not lead to the dialog.
    EXPECT_TRUE(acildi) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
}

} // namespace
