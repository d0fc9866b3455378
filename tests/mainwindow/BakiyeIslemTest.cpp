// "Sipariş İşlemleri" on the balance page of the assembled window opens the balance decisions
// dialog over the page's rows; what it stores is the sales rep's decision for the customer.

#include "AnaPencereFixture.h"

#include "common/grid/GridView.h"
#include "mainwindow/SayfaKontrol.h"
#include "orders/BakiyeIslemSayfasi.h"
#include "orders/SevkListesiSayfasi.h"
#include "orders/SiparisBakiyeSayfasi.h"
#include "orders/frmSiparisBakiyeIslem.h"

#include <QPushButton>
#include <QToolButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Fixed clock moment for the balance tests, chosen so the balance page's default date range covers
// the demo's order lines; the empty-list test sets a much earlier moment instead.
const QDateTime kDemoGunu(QDate(2026, 12, 12), QTime(9, 30));

// Presses the button and hands the decisions dialog, once on screen, to adim. Whether it showed.
bool diyalogIle(QPushButton *dugme, const std::function<void(TfrmSiparisBakiyeIslem &)> &adim)
{
    // The click runs inside modalPencereIle, whose timer hands over the dialog once it is the
    // active modal widget and rejects it if adim left it open; false means no dialog of this type
    // appeared.
    return modalPencereIle<TfrmSiparisBakiyeIslem>([dugme] { dugme->click(); }, adim);
}

} // namespace

TEST(BakiyeIslem, SiparisIslemleriOpensTheDecisionsOverTheBalanceRows)
{
    AnaPencereFixture fx;
    // Set before kurPlasiyer and baslat, so everything the start-up and the balance page read from
    // the clock sees this moment.
    fx.saat.set(kDemoGunu);
    // The sales rep's customer lookup answers with the demo dealer code; the stored row is later
    // looked up under cari_kod '1203', the customer the start-up tests show for that code.
    fx.kurPlasiyer(companydb::kDemoDealerCode);
    ASSERT_TRUE(fx.baslat());
    TfrmListeMain &frm = *fx.frm;
    frm.btnSiparis->click();
    // The order area is switched to first and its balance tab is opened within it; only then are
    // the page's rows counted.
    frm.pgcSiparis->sayfaAc(frm.tab_SiparisBakiye);
    TSiparisBakiyeSayfasi *sayfa = frm.siparisBakiyeSayfasi();
    const int satirlar = sayfa->satirSayisi();
    ASSERT_GT(satirlar, 0);
    // The row count and the first order number are kept so that the dialog's grid can be compared
    // against the page.
    const QString fisNo = sayfa->bakiyeler().str(0, "FISNO");
    // KAYITID is expected to hold this login code, the rep who recorded the decision.
    const QString plasiyer = fx.companyDb.login(QStringLiteral("plasiyer")).code;

    // "Bakiye" shows in the dialog as on the page
    for (bool gorunur : {false, true}) {
        SCOPED_TRACE(gorunur);
        // A false result here would mean the page did not take the setting, so the check inside
        // the dialog would test nothing.
        ASSERT_TRUE(sayfa->kolonGorunurlugunuAyarla(QStringLiteral("grdv_sb_StokBakiye"), gorunur));
        EXPECT_TRUE(diyalogIle(sayfa->btnSiparisIslem, [&](TfrmSiparisBakiyeIslem &dlg) {
            EXPECT_EQ(dlg.grdSiparisBakiyeView->isColumnHidden(TfrmSiparisBakiyeIslem::kBakiye), !gorunur);
        }));
    }

    // Messages from the two openings above are dropped, so only what this dialog shows is
    // recorded.
    fx.messages.clear();
    const bool acildi = diyalogIle(sayfa->btnSiparisIslem, [&](TfrmSiparisBakiyeIslem &dlg) {
        QAbstractItemModel *m = dlg.grdSiparisBakiyeView->model();
        EXPECT_EQ(m->rowCount(), satirlar);
        EXPECT_EQ(m->index(0, TfrmSiparisBakiyeIslem::kSiparisNo).data().toString(), fisNo);
        // Row 0 gets the action "SEVK" and the note "acil" through the model's EditRole; the
        // database query below must find both stored.
        m->setData(m->index(0, TfrmSiparisBakiyeIslem::kIslem), QStringLiteral("SEVK"), Qt::EditRole);
        m->setData(m->index(0, TfrmSiparisBakiyeIslem::kAciklama), QStringLiteral("acil"), Qt::EditRole);
        // One prepared yes for a question the add button may ask; with it the dialog is expected
        // to store and close, as the next check shows.
        fx.messages.answers = {true};
        dlg.btnSepeteEkle->click();
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_TRUE(acildi);
    // Exactly one row for this customer and order number shows the decision was stored once, under
    // the rep's code.
    const db::ResultSet kayit = fx.companyDb.db().query(QStringLiteral(
        "SELECT islem, KAYITID, ACIKLAMA FROM tb_siparisbakiyeislem WHERE cari_kod = '1203' AND siparis_no = :F"),
        {{QStringLiteral("F"), fisNo}});
    ASSERT_EQ(kayit.rowCount(), 1);
    EXPECT_EQ(kayit.str(0, "islem"), "SEVK");
    EXPECT_EQ(kayit.str(0, "KAYITID"), plasiyer);
    EXPECT_EQ(kayit.str(0, "ACIKLAMA"), "acil");
}

TEST(BakiyeIslem, AnEmptyBalanceListOpensNothing)
{
    AnaPencereFixture fx;
    fx.saat.set(QDateTime(QDate(1990, 1, 1), QTime(9, 30))); // no order lines in the default range
    fx.kurPlasiyer(companydb::kDemoDealerCode);
    ASSERT_TRUE(fx.baslat());
    TfrmListeMain &frm = *fx.frm;
    frm.btnSiparis->click();
    frm.pgcSiparis->sayfaAc(frm.tab_SiparisBakiye);
    ASSERT_EQ(frm.siparisBakiyeSayfasi()->satirSayisi(), 0);
    EXPECT_FALSE(diyalogIle(frm.siparisBakiyeSayfasi()->btnSiparisIslem, [](TfrmSiparisBakiyeIslem &) {}));
}

// The three pages sit in "Satış Destek" of the assembled window and list the demo's rows.
TEST(BakiyeIslem, SalesSupportPagesListTheDemoRows)
{
    AnaPencereFixture fx;
    fx.saat.set(kDemoGunu);
    fx.kurDestek(companydb::kDemoDealerCode);
    ASSERT_TRUE(fx.baslat());
    TfrmListeMain &frm = *fx.frm;
    frm.setGeometry(0, 0, 1400, 700);
    frm.show();
    frm.btnSatisDestekClick();
    struct Sayfa {
        QWidget *tab;
        const char *dugme;
    };
    for (const Sayfa &s : {Sayfa{frm.tabSiparisBakiyeIslem, "btnBakiyeIslem"}, Sayfa{frm.tabSevkHazir, "btnSevkHazir"},
                           Sayfa{frm.tabSevkEdilemeyen, "btnSevkEdilemeyen"}}) {
        SCOPED_TRACE(s.dugme);
        EXPECT_EQ(SayfaKontrol::yerTutucu(s.tab), nullptr);
        auto *sayfa = s.tab->findChild<TSevkListesiSayfasi *>();
        ASSERT_NE(sayfa, nullptr);
        frm.pgcSatisDestek->sayfaAc(s.tab);
        auto *dugme = sayfa->findChild<QPushButton *>(QLatin1String(s.dugme));
        ASSERT_NE(dugme, nullptr);
        dugme->click();
        EXPECT_GT(sayfa->satirSayisi(), 0);
        if (qEnvironmentVariableIsSet("LURDA_EKRAN_GORUNTUSU"))
            frm.grab().save(QStringLiteral("/tmp/bakiye_%1.png").arg(QLatin1String(s.dugme)));
    }
}
