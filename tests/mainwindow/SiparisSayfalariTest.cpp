#include "AnaPencereFixture.h"

#include "common/grid/GridView.h"
#include "mainwindow/SayfaKontrol.h"
#include "orders/SiparisBakiyeSayfasi.h"
#include "orders/SiparisTakipSayfasi.h"

#include <QAction>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The day the demo data was placed around: the default balance range holds its open orders.
const QDateTime kDemoGunu(QDate(2026, 12, 12), QTime(9, 30));

int sayi(AnaPencereFixture &fx, const QString &sql)
{
    return fx.companyDb.db().scalar(sql).toInt();
}

int satir(const TSiparisTakipSayfasi *s)
{
    return s->grdvSiparis->gridModel()->rowCount();
}

} // namespace

// The pages sit in their places of "Sipariş" and load when they show: the first one when the
// work area comes to the front, the others when their tab is chosen, again at every showing.
TEST(SiparisSayfalari, PagesLoadWhenTheyShow)
{
    AnaPencereFixture fx;
    fx.saat.set(kDemoGunu);
    fx.kurBayi();
    ASSERT_TRUE(fx.baslat());
    TfrmListeMain &frm = *fx.frm;
    for (QWidget *sayfa : {frm.tab_bekleyensiparistakibi, frm.tab_onaylanmissiparistakibi, frm.tab_SiparisBakiye})
        EXPECT_EQ(SayfaKontrol::yerTutucu(sayfa), nullptr) << qPrintable(sayfa->objectName());
    ASSERT_NE(frm.onaylanmamisSiparisSayfasi(), nullptr);
    EXPECT_EQ(satir(frm.onaylanmamisSiparisSayfasi()), 0); // nothing before the page shows

    frm.btnSiparis->click();
    EXPECT_EQ(frm.aktifSayfa(), frm.tabSiparis);
    const int bekleyen = sayi(fx, QStringLiteral("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu = '1203' AND onaylanmis = 'H'"));
    const int onayli = sayi(fx, QStringLiteral("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu = '1203' AND onaylanmis = 'E'"));
    ASSERT_GT(bekleyen, 0);
    EXPECT_EQ(satir(frm.onaylanmamisSiparisSayfasi()), bekleyen);
    EXPECT_GT(frm.onaylanmamisSiparisSayfasi()->grdvDetay->gridModel()->rowCount(), 0);
    EXPECT_EQ(satir(frm.onaylanmisSiparisSayfasi()), 0);

    frm.pgcSiparis->sayfaAc(frm.tab_onaylanmissiparistakibi);
    EXPECT_EQ(satir(frm.onaylanmisSiparisSayfasi()), onayli);

    EXPECT_EQ(frm.siparisBakiyeSayfasi()->satirSayisi(), 0);
    frm.pgcSiparis->sayfaAc(frm.tab_SiparisBakiye);
    EXPECT_GT(frm.siparisBakiyeSayfasi()->satirSayisi(), 0);

    // an order approved meanwhile is there the next time the page shows
    fx.sql(QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'E' WHERE siparis_no ="
                          " (SELECT MIN(siparis_no) FROM tb_siparis WHERE cari_kodu = '1203' AND onaylanmis = 'H')"));
    frm.btnAramaClick();
    frm.btnSiparisClick();
    frm.pgcSiparis->sayfaAc(frm.tab_onaylanmissiparistakibi);
    EXPECT_EQ(satir(frm.onaylanmisSiparisSayfasi()), onayli + 1);
    frm.pgcSiparis->sayfaAc(frm.tab_bekleyensiparistakibi);
    EXPECT_EQ(satir(frm.onaylanmamisSiparisSayfasi()), bekleyen - 1);
}

// With the setting on, the start-up presses the real "Getir" and opens the balances only when
// the dealer has open order lines in the default range.
TEST(SiparisSayfalari, StartUpOpensTheBalancesWhenThereAreAny)
{
    struct Vaka {
        const char *ad;
        QDateTime gun;
        bool acilir;
    };
    const Vaka vakalar[] = {
        {"open lines in the range", kDemoGunu, true},
        {"none in the range", QDateTime(QDate(2019, 6, 1), QTime(9, 0)), false},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        AnaPencereFixture fx;
        fx.saat.set(v.gun);
        fx.sql(QStringLiteral("update tb_ayarlar set ISSIPARISBAKIYE = 1"));
        fx.kurBayi();
        ASSERT_TRUE(fx.baslat());
        EXPECT_EQ(fx.frm->aktifSayfa() == fx.frm->tabSiparis, v.acilir);
        if (v.acilir) {
            EXPECT_EQ(fx.frm->pgcSiparis->currentWidget(), fx.frm->tab_SiparisBakiye);
            EXPECT_GT(fx.frm->siparisBakiyeSayfasi()->satirSayisi(), 0);
        }
    }
}

// The balance line that goes into the basket is the row the user focused on the real page.
TEST(SiparisSayfalari, BalanceMenuPutsTheFocusedRowIntoTheBasket)
{
    AnaPencereFixture fx;
    fx.saat.set(kDemoGunu);
    fx.kurBayi();
    ASSERT_TRUE(fx.baslat());
    fx.sql(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = '1203'"));
    fx.frm->btnSiparisClick();
    fx.frm->pgcSiparis->sayfaAc(fx.frm->tab_SiparisBakiye);
    TSiparisBakiyeSayfasi *sayfa = fx.frm->siparisBakiyeSayfasi();
    ASSERT_GE(sayfa->satirSayisi(), 2);
    const GridModel *m = sayfa->grdSiparisBakiye->gridModel();
    sayfa->grdSiparisBakiye->setCurrentIndex(m->index(1, 2));
    const int kaynak = m->sourceRow(1);
    const QString stok = sayfa->bakiyeler().str(kaynak, QStringLiteral("stok_kodu"));
    const QString fis = sayfa->bakiyeler().str(kaynak, QStringLiteral("FISNO"));
    const double kalan = sayfa->bakiyeler().toDouble(kaynak, QStringLiteral("KALANMIK"));
    fx.messages.clear();
    fx.messages.answers = {true};

    sayfa->SepeteekleSipariptalKayddaoluturur1->trigger();

    ASSERT_EQ(fx.messages.shown.size(), 2);
    EXPECT_EQ(fx.messages.shown[0].text, QStringLiteral("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz"));
    EXPECT_EQ(fx.messages.shown[1].text, QStringLiteral("Sipariş Bakiyesi %1 Kodlu stok %2 adet olarak eklendi")
                                             .arg(stok, QLocale(QLocale::Turkish).toString(kalan, 'f', 0)));
    const db::ResultSet islem = fx.companyDb.db().query(
        QStringLiteral("SELECT stok_kodu, siparis_no, kalan_miktar FROM tb_siparisbakiyeislem WHERE cari_kod = '1203'"));
    ASSERT_EQ(islem.rowCount(), 1);
    EXPECT_EQ(islem.str(0, 0), stok);
    EXPECT_EQ(islem.str(0, 1), fis);
    EXPECT_DOUBLE_EQ(islem.toDouble(0, 2), kalan);
    EXPECT_EQ(fx.companyDb.db().scalar(QStringLiteral("SELECT miktar FROM tb_sepet WHERE cari_kodu = '1203' AND stok_kodu = :S"),
                                       {{QStringLiteral("S"), stok}}).toDouble(),
              kalan);
}

// "Sipariş İşlemleri" on the balance page is a sales rep's, as the company settings decide.
TEST(SiparisSayfalari, OrderOperationsButtonOnlyForSalesReps)
{
    for (const bool plasiyer : {false, true}) {
        SCOPED_TRACE(plasiyer ? "rep" : "dealer");
        AnaPencereFixture fx;
        if (plasiyer)
            fx.kurPlasiyer(QStringLiteral("1203"));
        else
            fx.kurBayi();
        ASSERT_TRUE(fx.baslat());
        EXPECT_EQ(!fx.frm->siparisBakiyeSayfasi()->btnSiparisIslem->isHidden(), plasiyer);
    }
}

// The balance page's "Bakiye" follows the stock-quantity flag of the visibility profile, and the
// permission that hides stock quantities hides it as well.
TEST(SiparisSayfalari, BalanceColumnFollowsTheProfileAndThePermission)
{
    struct Vaka {
        const char *ad;
        int bayrak;
        int miktarGosterme;
        bool gorunur;
    };
    const Vaka vakalar[] = {
        {"flag on", 1, 0, true},
        {"flag off", 0, 0, false},
        {"flag on, quantities not shown", 1, 1, false},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        AnaPencereFixture fx;
        fx.sql(QStringLiteral("update tb_carisabit set kl_bakiye = :b where cari_kod = '1203'"), {{QStringLiteral("b"), v.bayrak}});
        fx.sql(QStringLiteral("update tb_cariyetki set MIKTAR_GOSTERME = :m where cari_kod = '1203'"),
               {{QStringLiteral("m"), v.miktarGosterme}});
        fx.kurBayi();
        ASSERT_TRUE(fx.baslat());
        const GridModel *m = fx.frm->siparisBakiyeSayfasi()->grdSiparisBakiye->gridModel();
        const int bakiye = TSiparisBakiyeSayfasi::KolonAdlari().indexOf(QStringLiteral("grdv_sb_StokBakiye"));
        ASSERT_GE(bakiye, 0);
        EXPECT_EQ(m->headerData(bakiye, Qt::Horizontal).toString(), QStringLiteral("Bakiye"));
        EXPECT_EQ(m->gridLayout().columns[bakiye].visible, v.gorunur);
        EXPECT_EQ(!fx.frm->siparisBakiyeSayfasi()->grdSiparisBakiye->isColumnHidden(bakiye), v.gorunur);
    }
}
