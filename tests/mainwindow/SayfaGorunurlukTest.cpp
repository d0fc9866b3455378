/*
 * Checks which tool buttons, pages, menu items, grid columns and timers the assembled main window
 * shows for each kind of user (dealer, sales rep, sales support), for the dealer's permission row
 * in tb_cariyetki and for the company's virtual POS setting. Each test builds its own fixture,
 * changes the company database first, and only then sets up the user and calls baslat(), so the
 * window reads the changed rows when it is built. The window's state is then read from its
 * widgets, from its actions and from its screen settings (ekranAyarlari). The finance test also
 * counts the show events of the finance page control, and the last test checks the bare frame as
 * designed, with no user.
 */
#include "AnaPencereFixture.h"

#include "basket/SepetKolonlari.h"
#include "basket/SepetSayfasi.h"
#include "common/grid/GridView.h"
#include "mainwindow/SayfaKontrol.h"
#include "mainwindow/search/AramaSayfasi.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Sets every Boolean permission of the demo dealer 1203 (both of his rows) at once.
void yetkiVer(AnaPencereFixture &fx, const QList<QPair<QString, int>> &kolonlar)
{
    // The column name is formatted into the statement text because a placeholder cannot name a
    // column; only the value is bound. Each pair runs as its own UPDATE, in list order.
    for (const auto &[kolon, deger] : kolonlar)
        fx.sql(QStringLiteral("update tb_cariyetki set %1 = :v where cari_kod = '1203'").arg(kolon),
               {{QStringLiteral("v"), deger}});
}

// Returns the names of the buttons that are not hidden, in the fixed order of this list, so the
// equality check below tests order as well as membership. It uses isHidden rather than isVisible
// because isVisible stays false for every child while the window has not been shown.
QStringList gorunenDugmeler(const TfrmListeMain &frm)
{
    QStringList out;
    for (QToolButton *b : {frm.btnArama, frm.btnSepet, frm.btnSiparis, frm.btnStok, frm.btnKampanya, frm.btnFinans,
                           frm.btnTaccat, frm.btnKatalog, frm.btnPlasiyer, frm.btnSatisDestek, frm.btnOemFiyatlar,
                           frm.btnSanalPos, frm.btnIade, frm.btnIstekSikayet, frm.btnMusteriBilgi})
        if (!b->isHidden())
            out << b->objectName();
    return out;
}

} // namespace

// One fresh window per kind of user. The expected buttons are the six that every kind sees plus
// that kind's extras, appended in the order gorunenDugmeler returns them.
TEST(SayfaGorunurlugu, ToolButtonsAndItemsFollowTheUsersKind)
{
    struct Vaka {
        const char *tur;
        QStringList dugmeler;
        bool plasiyerOgeleri; // rep items: balances menu, customer information, special columns
        bool destekOgeleri;   // sales-support items: Excel export, approval and POS timers
    };
    const QStringList herkes = {QStringLiteral("btnArama"), QStringLiteral("btnSepet"), QStringLiteral("btnSiparis"),
                                QStringLiteral("btnStok"), QStringLiteral("btnFinans"), QStringLiteral("btnKatalog")};
    const Vaka vakalar[] = {
        {"bayi", herkes + QStringList{QStringLiteral("btnIstekSikayet")}, false, false},
        {"plasiyer",
         herkes + QStringList{QStringLiteral("btnPlasiyer"), QStringLiteral("btnIstekSikayet"), QStringLiteral("btnMusteriBilgi")},
         true, false},
        {"destek",
         herkes + QStringList{QStringLiteral("btnPlasiyer"), QStringLiteral("btnSatisDestek"), QStringLiteral("btnIstekSikayet"),
                              QStringLiteral("btnMusteriBilgi")},
         true, true},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.tur);
        AnaPencereFixture fx;
        const QString tur = QString::fromLatin1(v.tur);
        // The kind string picks the setup; the rep and the support user are both set up on code
        // 1203.
        if (tur == QLatin1String("bayi"))
            fx.kurBayi();
        else if (tur == QLatin1String("plasiyer"))
            fx.kurPlasiyer(QStringLiteral("1203"));
        else
            fx.kurDestek(QStringLiteral("1203"));
        ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        TfrmListeMain &frm = *fx.frm;
        EXPECT_EQ(gorunenDugmeler(frm), v.dugmeler);

        // QAction::isVisible reads the action's own flag, so these checks hold even though this
        // window is never shown.
        EXPECT_EQ(frm.actMusteriBilgileri->isEnabled(), v.plasiyerOgeleri);
        for (QAction *a : {frm.mmSiparisBakiye, frm.mmSiparisBakiyeCari, frm.mmBugungiren, frm.mmEnCokSatan, frm.mmMarkaSatis})
            EXPECT_EQ(a->isVisible(), v.plasiyerOgeleri) << a->objectName().toStdString();
        const EkranAyarlari &ekran = frm.ekranAyarlari();
        EXPECT_EQ(ekran.kolonGorunur(QStringLiteral("grdv_spt_CepIsk"), true), v.plasiyerOgeleri);
        // A control with no screen setting counts as hidden.
        EXPECT_EQ(ekran.gorunur(QStringLiteral("btnSiparisIslem")).value_or(false), v.plasiyerOgeleri);
        EXPECT_EQ(ekran.gorunur(QStringLiteral("grdEvrakViewCiroTarih")).value_or(false), v.plasiyerOgeleri);

        // "Excel'e Aktar" in the menus of the product grid and the basket grid.
        EXPECT_EQ(frm.aramaSayfasi()->mnItemArama_Excel->isVisible(), v.destekOgeleri);
        // The Excel item is the window's own action placed into the search page's menu. This
        // membership check holds for every kind; only the item's visibility differs.
        EXPECT_TRUE(frm.aramaSayfasi()->pmArama->actions().contains(frm.mnItemArama_Excel));
        EXPECT_EQ(frm.sepetSayfasi()->mnItemSepet_Excel->isVisible(), v.destekOgeleri);
        EXPECT_TRUE(frm.sepetSayfasi()->ppSepet->actions().contains(frm.mnItemSepet_Excel));
        EXPECT_EQ(ekran.gorunur(QStringLiteral("grdEvrakViewCiroAdi")).value_or(false), v.destekOgeleri);
        // Both timers run only for the sales-support user.
        EXPECT_EQ(frm.tmrSiparisOnay->isActive(), v.destekOgeleri);
        EXPECT_EQ(frm.TimerPos->isActive(), v.destekOgeleri);
    }
}

// There are four cases: no permission row, all allowed, all refused, and POS allowed while the
// company's virtual POS is off.
TEST(SayfaGorunurlugu, DealerPermissionsDecidePagesButtonsAndColumns)
{
    struct Vaka {
        const char *ad;
        bool satirVar;
        int deger;        // every Boolean permission but MIKTAR_GOSTERME
        int miktarGizle;  // MIKTAR_GOSTERME
        int sanalPosAktif; // company setting SANALPOS_ISACTIVE
    };
    const Vaka vakalar[] = {
        {"no permission row", false, 0, 0, 1},
        {"everything allowed", true, 1, 0, 1},
        {"everything refused", true, 0, 1, 1},
        {"POS allowed but the company has no virtual POS", true, 1, 0, 0},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        AnaPencereFixture fx;
        fx.sql(QStringLiteral("update tb_ayarlar set SANALPOS_ISACTIVE = :v"), {{QStringLiteral("v"), v.sanalPosAktif}});
        // The customer's kl_ flags are set to 1 in every case, so the cases differ only in the
        // permission row and in SANALPOS_ISACTIVE.
        fx.sql(QStringLiteral("update tb_carisabit set kl_resim = 1, kl_muadil = 1, kl_bakiye = 1, kl_stok_durumu = 1"
                              " where cari_kod = '1203'"));
        if (!v.satirVar)
            fx.sql(QStringLiteral("delete from tb_cariyetki where cari_kod = '1203'"));
        else
            yetkiVer(fx, {{QStringLiteral("HAREKET_GORME"), v.deger}, {QStringLiteral("YASLANDIRMA_GORME"), v.deger},
                          {QStringLiteral("POS_KULLANIM"), v.deger}, {QStringLiteral("BEKLEMEVRAK_GORME"), v.deger},
                          {QStringLiteral("ENCOKSATAN_GORME"), v.deger}, {QStringLiteral("REPXPERT_GORME"), v.deger},
                          {QStringLiteral("RESIM_GOSTER"), v.deger}, {QStringLiteral("MUADIL_GOSTER"), v.deger},
                          {QStringLiteral("MIKTAR_GOSTERME"), v.miktarGizle}});
        fx.kurBayi();
        ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        TfrmListeMain &frm = *fx.frm;
        const EkranAyarlari &ekran = frm.ekranAyarlari();

        // Without a row the window stays as designed.
        const bool gorunur = !v.satirVar || v.deger == 1;
        EXPECT_EQ(frm.pgcFinans->sayfaGorunur(frm.tabCariHareket), gorunur);
        EXPECT_EQ(frm.pgcFinans->sayfaGorunur(frm.tabEvrakListesi), gorunur);
        EXPECT_EQ(frm.pgcStok->sayfaGorunur(frm.tabEnCokSatan), gorunur);
        EXPECT_EQ(frm.pgcStok->sayfaGorunur(frm.tabMarkaSatis), gorunur);
        EXPECT_EQ(frm.pgcSanalPos->sayfaGorunur(frm.tabPos), gorunur);
        // The button needs both the page and the company setting. In the last case gorunur is true
        // but sanalPosAktif is 0, so the button stays hidden.
        EXPECT_EQ(frm.btnSanalPos->isHidden(), !(gorunur && v.sanalPosAktif == 1));
        EXPECT_EQ(frm.mmMuadilleriniGoster->isVisible(), gorunur);
        EXPECT_EQ(frm.mmMuadilleriniGoster->isEnabled(), gorunur);
        // The columns as the product grid and the basket grid show them (the profile shows all).
        auto aramada = [&frm](const char *kolon) {
            return !frm.aramaSayfasi()->grdArama->isColumnHidden(frm.aramaSayfasi()->kolonIndex(QLatin1String(kolon)));
        };
        auto sepette = [&frm](const char *kolon) {
            return !frm.sepetSayfasi()->grdSepetView->isColumnHidden(sepet::SepetKolonu(QLatin1String(kolon)));
        };
        EXPECT_EQ(aramada("grdAramaViewResim"), gorunur);
        EXPECT_EQ(sepette("grdSepetViewResim"), gorunur);
        EXPECT_EQ(aramada("grdAramaViewmuadil"), gorunur);
        EXPECT_EQ(sepette("grdv_spt_Muadil"), gorunur);
        EXPECT_EQ(ekran.kolonGorunur(QStringLiteral("btnYaslandirma"), true), gorunur);
        // Hiding the quantities leaves the stock-state columns alone.
        EXPECT_EQ(aramada("grdAramaViewBakiye"), v.miktarGizle == 0);
        EXPECT_EQ(sepette("Grdv_Spt_Bakiye"), v.miktarGizle == 0);
        EXPECT_TRUE(aramada("grdAramaViewStokDurumu"));
        EXPECT_TRUE(sepette("grdv_Spt_stokdurum"));
        // Orders and search follow the row; both stay allowed without one.
        EXPECT_TRUE(frm.user().SiparisGecebilme);
        EXPECT_TRUE(frm.user().Aramayapsin);
    }
}

// A rep working on customer 1203 still sees all four pages, even with those four permissions
// refused on the customer's row.
TEST(SayfaGorunurlugu, SalesRepIsNotBoundByTheCustomersPermissions)
{
    AnaPencereFixture fx;
    yetkiVer(fx, {{QStringLiteral("HAREKET_GORME"), 0}, {QStringLiteral("ENCOKSATAN_GORME"), 0},
                  {QStringLiteral("REPXPERT_GORME"), 0}, {QStringLiteral("BEKLEMEVRAK_GORME"), 0}});
    fx.kurPlasiyer(QStringLiteral("1203"));
    ASSERT_TRUE(fx.baslat());
    EXPECT_TRUE(fx.frm->pgcFinans->sayfaGorunur(fx.frm->tabCariHareket));
    EXPECT_TRUE(fx.frm->pgcFinans->sayfaGorunur(fx.frm->tabEvrakListesi));
    EXPECT_TRUE(fx.frm->pgcStok->sayfaGorunur(fx.frm->tabEnCokSatan));
    EXPECT_TRUE(fx.frm->pgcStok->sayfaGorunur(fx.frm->tabMarkaSatis));
}

// With HAREKET_GORME at 1 the finance page opens on the statement; at 0 it opens on the bank
// accounts.
TEST(SayfaGorunurlugu, FinansLandsOnTheStatementOrOnTheBankAccounts)
{
    for (const int hareket : {1, 0}) {
        SCOPED_TRACE(hareket);
        AnaPencereFixture fx;
        yetkiVer(fx, {{QStringLiteral("HAREKET_GORME"), hareket}});
        fx.kurBayi();
        ASSERT_TRUE(fx.baslat());
        TfrmListeMain &frm = *fx.frm;
        // Setting the tag to 1 beforehand makes the later check for 0 prove that the click clears
        // it.
        frm.tabCariHareket->setProperty("tag", 1); // the statement's password was given earlier
        int gosterim = 0;
        // This counts every sayfaGosterildi of the finance page control. Two clicks giving 2 shows
        // that the second click shows the page again even though it is already current.
        QObject::connect(frm.pgcFinans, &SayfaKontrol::sayfaGosterildi, [&gosterim](QWidget *) { ++gosterim; });

        frm.btnFinans->click();
        EXPECT_EQ(frm.aktifSayfa(), frm.tabFinans);
        EXPECT_TRUE(frm.btnFinans->isChecked());
        EXPECT_EQ(frm.pgcFinans->currentWidget(), hareket ? frm.tabCariHareket : frm.tabBankaHesaplari);
        EXPECT_EQ(frm.tabCariHareket->property("tag").toInt(), 0);
        // Pressing again runs the landing page's show event again (its password is asked anew).
        frm.btnFinans->click();
        EXPECT_EQ(gosterim, 2);
    }
}

// CerceveFixture gives the window as designed, before any user or permission is applied.
TEST(SayfaGorunurlugu, DesignTimePagesAndButtons)
{
    CerceveFixture fx;
    TfrmListeMain &frm = *fx.frm;
    EXPECT_FALSE(frm.pgcFinans->sayfaGorunur(frm.tabYaslandirma));
    EXPECT_FALSE(frm.pgcFinans->sayfaGorunur(frm.tabPuan));
    EXPECT_FALSE(frm.pgcSanalPos->sayfaGorunur(frm.tabPos2));
    for (QToolButton *gizli : {frm.btnKampanya, frm.btnTaccat, frm.btnPlasiyer, frm.btnSatisDestek, frm.btnOemFiyatlar,
                               frm.btnSanalPos, frm.btnIade, frm.btnMusteriBilgi, frm.btnCariRehber})
        EXPECT_TRUE(gizli->isHidden()) << gizli->objectName().toStdString();
    // The work area's tab bar is hidden, so pages change only through the tool buttons.
    EXPECT_TRUE(frm.pgcWorkArea->tabBar()->isHidden());
    EXPECT_EQ(frm.aktifSayfa(), frm.tabArama);
    EXPECT_TRUE(frm.btnArama->isChecked());
    EXPECT_TRUE(frm.pnlFooter->isHidden());
    // Every page and sub-page carries its design name.
    for (const char *ad : {"tabArama", "tabStokListesi", "tabOemNumaralari", "tabSepet", "tabSiparis",
                           "tab_bekleyensiparistakibi", "tab_onaylanmissiparistakibi", "tab_stoktakibi", "tab_SiparisBakiye",
                           "tabStok", "tabBugunGirenler", "tabEnCokSatan", "tabMarkaSatis", "tabKampanya", "tabFiles",
                           "tabFinans", "tabCariHareket", "tabYaslandirma", "tabEvrakListesi", "tabBABS",
                           "tabBankaHesaplari", "tabPuan", "tabTeccat", "tabKatalog", "tabPlasiyer", "tabBugunSiparis",
                           "tabPlasiyerBildirim", "tabTahsil", "tabHareketsizStok", "tabFiyatDegisenler",
                           "tabMusteriSiparisBakiye", "tabTakipKontrol", "tabPlsSanalPOS", "tabPlasiyerPrim",
                           "tabBolgeYaslandirma", "tabMarkaPlasiyerAnaliz", "tabTahsilatIadeAnaliz", "tabAramaSorgulama",
                           "tabOnline", "tabBekleyenIrsaliyeler", "tabSatisDestek", "tabSiparisOnay",
                           "tabSiparisBakiyeIslem", "tabSevkHazir", "tabSevkEdilemeyen", "tabPrim", "tabKritikStok",
                           "tabMarkaSatisAnaliz", "tabBABSFull", "tabIslemler", "tabOemFiyat", "tabOemWeb", "tabSanalPOS",
                           "tabPosDuyuru", "tabPos", "tabPos2", "tabPosMakbuz", "TabIade"})
        EXPECT_NE(frm.findChild<QWidget *>(QString::fromLatin1(ad)), nullptr) << ad;
}
