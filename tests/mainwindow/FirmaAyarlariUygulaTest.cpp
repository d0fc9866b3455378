#include "AnaPencereFixture.h"

#include "mainwindow/SayfaKontrol.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

TEST(FirmaAyarlariUygula, EachSettingReachesItsTarget)
{
    struct Vaka {
        const char *ad;
        QString guncelle; // statement on tb_ayarlar before the start-up
        std::function<void(TfrmListeMain &)> dogrula;
    };
    const Vaka vakalar[] = {
        {"catalogue button with the company's caption",
         QStringLiteral("update tb_ayarlar set ISKATALOG = 1, KATALOG_NAME = 'Teccat Katalog'"),
         [](TfrmListeMain &f) {
             EXPECT_FALSE(f.btnTaccat->isHidden());
             EXPECT_EQ(f.btnTaccat->text(), QStringLiteral("Teccat Katalog"));
         }},
        {"no catalogue", QStringLiteral("update tb_ayarlar set ISKATALOG = 0"),
         [](TfrmListeMain &f) { EXPECT_TRUE(f.btnTaccat->isHidden()); }},
        {"customer-name bar off", QStringLiteral("update tb_ayarlar set MUSTERIISIM = 'e'"),
         [](TfrmListeMain &f) { EXPECT_TRUE(f.pnlMusteriAdi->isHidden()); }},
        {"customer-name bar on", QStringLiteral("update tb_ayarlar set MUSTERIISIM = 'E'"),
         [](TfrmListeMain &f) { EXPECT_FALSE(f.pnlMusteriAdi->isHidden()); }},
        {"returns button", QStringLiteral("update tb_ayarlar set IADE_AKTIF = 1"),
         [](TfrmListeMain &f) { EXPECT_FALSE(f.btnIade->isHidden()); }},
        {"points page", QStringLiteral("update tb_ayarlar set PUAN_AKTIF = 1"),
         [](TfrmListeMain &f) { EXPECT_TRUE(f.pgcFinans->sayfaGorunur(f.tabPuan)); }},
        {"news line", QStringLiteral("update tb_ayarlar set YURUYENYAZI = 'E'"),
         [](TfrmListeMain &f) {
             EXPECT_FALSE(f.ledHaber->isHidden());
             EXPECT_TRUE(f.tmrYuruyenYazi->isActive());
         }},
        {"empty information text keeps the support line", QStringLiteral("update tb_ayarlar set PRG_BILGI = ''"),
         [](TfrmListeMain &f) { EXPECT_EQ(f.StatusPanels[5]->text(), QStringLiteral("QIV Yazılım Teknik Destek")); }},
        {"multi-branch shipping places", QStringLiteral("update tb_ayarlar set IS_COKLUSUBE = 1"),
         [](TfrmListeMain &f) {
             EXPECT_EQ(f.ekranAyarlari().gorunur(QStringLiteral("rdoSevkiyatYeri")), std::optional<bool>(true));
             ASSERT_EQ(f.ekranAyarlari().sevkiyatYerleri.size(), 3);
             EXPECT_EQ(f.ekranAyarlari().sevkiyatYerleri[1].Baslik, QStringLiteral("Denizli"));
         }},
        {"one shipping place", QStringLiteral("update tb_ayarlar set IS_COKLUSUBE = 0"),
         [](TfrmListeMain &f) {
             EXPECT_EQ(f.ekranAyarlari().gorunur(QStringLiteral("rdoSevkiyatYeri")), std::optional<bool>(false));
             EXPECT_EQ(f.ekranAyarlari().sevkiyatYerleri.size(), 1);
         }},
        {"exchange rates", QStringLiteral("update tb_ayarlar set DOVIZ_ISVISIBLE = 1"),
         [](TfrmListeMain &f) {
             EXPECT_EQ(f.ekranAyarlari().baslik(QStringLiteral("pnlEuro")), std::optional<QString>(QStringLiteral("36,4207")));
             EXPECT_EQ(f.ekranAyarlari().baslik(QStringLiteral("pnlDolar")), std::optional<QString>(QStringLiteral("34,8512")));
             EXPECT_EQ(f.ekranAyarlari().gorunur(QStringLiteral("pnlDoviz")), std::optional<bool>(true));
         }},
        {"no exchange rates", QStringLiteral("update tb_ayarlar set DOVIZ_ISVISIBLE = 0"),
         [](TfrmListeMain &f) { EXPECT_FALSE(f.ekranAyarlari().gorunur(QStringLiteral("pnlDoviz")).has_value()); }},
        {"one equivalents picture", QStringLiteral("update tb_ayarlar set MUADILVARYOK = 0"),
         [](TfrmListeMain &f) {
             const EkranAyarlari &e = f.ekranAyarlari();
             EXPECT_EQ(e.gorunur(QStringLiteral("pnlMuadilT")), std::optional<bool>(true));
             EXPECT_EQ(e.gorunur(QStringLiteral("pnlMuadilK")), std::optional<bool>(false));
             EXPECT_EQ(e.gorunur(QStringLiteral("pnlMuadilY")), std::optional<bool>(false));
             EXPECT_TRUE(e.muadilTekResim);
         }},
        {"external virtual POS hides the embedded one", QStringLiteral("update tb_ayarlar set SANALPOS_EXTERNAL = 1"),
         [](TfrmListeMain &f) {
             EXPECT_EQ(f.ekranAyarlari().gorunur(QStringLiteral("btnPos")), std::optional<bool>(false));
             EXPECT_EQ(f.ekranAyarlari().gorunur(QStringLiteral("WebBrowserPos")), std::optional<bool>(false));
         }},
        {"discount and stock-state captions",
         QStringLiteral("update tb_ayarlar set ISK1NAME = 'Genel', ISK6NAME = 'Kampanya', ISK7NAME = 'Ek'"),
         [](TfrmListeMain &f) {
             const EkranAyarlari &e = f.ekranAyarlari();
             EXPECT_EQ(e.baslik(QStringLiteral("grdAramaViewIsk1")), std::optional<QString>(QStringLiteral("Genel")));
             EXPECT_EQ(e.baslik(QStringLiteral("grdv_Spt_isk1")), std::optional<QString>(QStringLiteral("Genel")));
             EXPECT_EQ(e.baslik(QStringLiteral("lblGenel1")), std::optional<QString>(QStringLiteral("Genel")));
             EXPECT_EQ(e.baslik(QStringLiteral("grdv_spt_KmpIsk")), std::optional<QString>(QStringLiteral("Kampanya")));
             EXPECT_EQ(e.baslik(QStringLiteral("lblSatir4")), std::optional<QString>(QStringLiteral("Ek")));
             EXPECT_EQ(e.baslik(QStringLiteral("grdAramaViewStokDurumu1")), std::optional<QString>(QStringLiteral("Denizli")));
             EXPECT_EQ(e.baslik(QStringLiteral("Grdv_Spt_Bakiye2")), std::optional<QString>(QStringLiteral("İzmir Şube")));
         }},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        AnaPencereFixture fx;
        fx.sql(v.guncelle);
        fx.kurBayi();
        ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        v.dogrula(*fx.frm);
    }
}

TEST(FirmaAyarlariUygula, BannerTimersTakeTheCompanyIntervalAndTickOnceAtOnce)
{
    struct Vaka {
        const char *ad;
        const char *alt;
        const char *ust;
        int sure;
        int beklenenAralik;
    };
    const Vaka vakalar[] = {
        {"footer only", "E", "H", 7, 7000},
        {"top banners only", "H", "E", 12, 12000},
        {"both, no duration given", "E", "E", 0, 18000},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        AnaPencereFixture fx;
        fx.sql(QStringLiteral("update tb_ayarlar set ALTBANNER = :a, USTBANNER = :u, BANNER_SURE = :s"),
               {{QStringLiteral("a"), QString::fromLatin1(v.alt)}, {QStringLiteral("u"), QString::fromLatin1(v.ust)},
                {QStringLiteral("s"), v.sure}});
        fx.kurBayi();
        int footer = 0, sol = 0, sag = 0;
        QObject::connect(fx.frm->tmrFooter, &QTimer::timeout, [&footer] { ++footer; });
        QObject::connect(fx.frm->tmrBannerLeft, &QTimer::timeout, [&sol] { ++sol; });
        QObject::connect(fx.frm->tmrBannerRight, &QTimer::timeout, [&sag] { ++sag; });
        ASSERT_TRUE(fx.baslat());

        const bool altAcik = QString::fromLatin1(v.alt) == QLatin1String("E");
        const bool ustAcik = QString::fromLatin1(v.ust) == QLatin1String("E");
        EXPECT_EQ(fx.frm->pnlFooter->isHidden(), !altAcik);
        EXPECT_EQ(fx.frm->tmrFooter->isActive(), altAcik);
        EXPECT_EQ(footer, altAcik ? 1 : 0);
        EXPECT_EQ(fx.frm->pnlBanner->isHidden(), !ustAcik);
        EXPECT_EQ(fx.frm->tmrBannerLeft->isActive(), ustAcik);
        EXPECT_EQ(fx.frm->tmrBannerRight->isActive(), ustAcik);
        EXPECT_EQ(sol, ustAcik ? 1 : 0);
        EXPECT_EQ(sag, ustAcik ? 1 : 0);
        if (altAcik) {
            EXPECT_EQ(fx.frm->tmrFooter->interval(), v.beklenenAralik);
        }
        if (ustAcik) {
            EXPECT_EQ(fx.frm->tmrBannerLeft->interval(), v.beklenenAralik);
            EXPECT_EQ(fx.frm->tmrBannerRight->interval(), v.beklenenAralik);
        }
    }
}

TEST(FirmaAyarlariUygula, LaterWorkAreasReceiveDatesCaptionsAndVisibility)
{
    AnaPencereFixture fx;
    fx.sql(QStringLiteral("update tb_ayarlar set FIYATSEKMESI = 'H'"));
    fx.kurBayi();
    ASSERT_TRUE(fx.baslat());
    TfrmListeMain &frm = *fx.frm;

    // The order balance page arrives after the start-up with its date boxes and button.
    auto *bakiye = new QFrame;
    auto *dtSipBas = new QDateEdit(bakiye);
    dtSipBas->setObjectName(QStringLiteral("dtSipBas"));
    auto *dtSipBit = new QDateEdit(bakiye);
    dtSipBit->setObjectName(QStringLiteral("dtSipBit"));
    auto *btnSiparisIslem = new QToolButton(bakiye);
    btnSiparisIslem->setObjectName(QStringLiteral("btnSiparisIslem"));
    frm.SayfaIcerigiYerlestir(frm.tab_SiparisBakiye, bakiye);
    EXPECT_EQ(dtSipBas->date(), QDate(2024, 1, 1));
    EXPECT_EQ(dtSipBit->date(), QDate(2025, 12, 31));
    EXPECT_FALSE(btnSiparisIslem->isHidden()); // nothing decided for a dealer: as designed
    EXPECT_FALSE(frm.ekranAyarlari().gorunur(QStringLiteral("btnSiparisIslem")).has_value());

    // The price panel stays hidden as the company setting says; its caption-bearing label too.
    auto *fiyat = new QFrame;
    fiyat->setObjectName(QStringLiteral("pnlIskonto"));
    auto *lblGenel1 = new QLabel(fiyat);
    lblGenel1->setObjectName(QStringLiteral("lblGenel1"));
    frm.SayfaIcerigiYerlestir(frm.tabStokListesi, fiyat);
    EXPECT_TRUE(fiyat->isHidden());
    EXPECT_EQ(lblGenel1->text(), QStringLiteral("İSK1 %"));
    EXPECT_EQ(SayfaKontrol::yerTutucu(frm.tabStokListesi), nullptr);

    // First sub-pages after the settings are applied.
    EXPECT_EQ(frm.pgcFinans->currentWidget(), frm.tabCariHareket);
    EXPECT_EQ(frm.pgcPlasiyer->currentWidget(), frm.tabBugunSiparis);
    EXPECT_EQ(frm.pgcSatisDestek->currentWidget(), frm.tabSiparisOnay);
    EXPECT_EQ(frm.pgcSiparis->currentWidget(), frm.tab_bekleyensiparistakibi);
    EXPECT_EQ(frm.pgcStok->currentWidget(), frm.tabBugunGirenler);
}

TEST(FirmaAyarlariUygula, RepresentativeCardShowsTheRepsContact)
{
    struct Vaka {
        const char *ad;
        bool kayitVar;
    };
    for (const Vaka &v : {Vaka{"contact row", true}, Vaka{"no contact row", false}}) {
        SCOPED_TRACE(v.ad);
        AnaPencereFixture fx;
        if (!v.kayitVar)
            fx.sql(QStringLiteral("delete from TB_PLSKAYIT"));
        fx.kurBayi();
        ASSERT_TRUE(fx.baslat());
        TfrmListeMain &frm = *fx.frm;
        EXPECT_EQ(frm.RzToolbar8->isHidden(), !v.kayitVar);
        if (v.kayitVar) {
            const db::ResultSet kart = fx.companyDb.db().query(QStringLiteral("SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD"),
                                                               {{QStringLiteral("KOD"), frm.user().CariPlasiyerKodu}});
            ASSERT_FALSE(kart.isEmpty());
            EXPECT_EQ(frm.lblTemsilciAdi->text(), kart.str(0, QStringLiteral("ACIKLAMA")));
            EXPECT_EQ(frm.lblTemsilciCep->text(), kart.str(0, QStringLiteral("CEPTEL")));
            EXPECT_EQ(frm.lblTemsilciMail->text(), kart.str(0, QStringLiteral("EMAIL")));
        }
    }
}
