// The one place where the company settings and a dealer's permissions act on the window. Targets
// that belong to work areas built later (grid columns, panels of the search and basket pages,
// date boxes of analysis pages) are kept in EkranAyarlari under their design names and applied to
// those widgets as soon as they exist.
#include "frmListeMain.h"

#include "SayfaKontrol.h"
#include "basket/SepetSayfasi.h"
#include "orders/SiparisBakiyeSayfasi.h"
#include "mainwindow/search/AramaSayfasi.h"
#include "core/Clock.h"
#include "core/Properties.h"
#include "login/DataListeModul.h"
#include "login/Doviz.h"
#include "login/FirmaAyarlari.h"
#include "login/YetkiYukle.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

// Stores the value first, so a work area built later still picks it up. It then applies the value
// to any widget of that name already under the window. The basket and order-balance pages, when
// they exist, are told separately through their own column methods.
void TfrmListeMain::gorunurYap(const QString &ad, bool gorunur)
{
    m_ekran.setGorunur(ad, gorunur);
    m_ekran.uygula(this, ad);
    if (m_sepet)
        m_sepet->kolonGorunurlugunuAyarla(ad, gorunur);
    if (m_siparisBakiye)
        m_siparisBakiye->kolonGorunurlugunuAyarla(ad, gorunur);
}

// Same order as gorunurYap: keep, apply to existing widgets, then forward to the basket and
// order-balance pages if they are built.
void TfrmListeMain::baslikVer(const QString &ad, const QString &baslik)
{
    m_ekran.setBaslik(ad, baslik);
    m_ekran.uygula(this, ad);
    if (m_sepet)
        m_sepet->kolonBasligiVer(ad, baslik);
    if (m_siparisBakiye)
        m_siparisBakiye->kolonBasligiVer(ad, baslik);
}

// Reads the company settings (f), the properties (p) and the logged-in user. Members the window
// already owns are set directly. Targets named by string go through gorunurYap and baslikVer, so
// they are also kept for work areas built later. The collected settings are handed to the search
// page at the end.
void TfrmListeMain::FirmaAyarlariUygula()
{
    const TProperties &p = *m_properties;
    const FirmaAyarlari &f = *m_firma;

    // The settings row, in the order its columns are read.
    btnTaccat->setVisible(f.IsKatalog);                                   // ISKATALOG
    // An empty catalog name leaves the button's design caption.
    if (!f.KatalogName.isEmpty())
        btnTaccat->setText(f.KatalogName);                                // KATALOG_NAME
    gorunurYap(QStringLiteral("btnPos"), !p.PosExternal);                 // SANALPOS_EXTERNAL
    gorunurYap(QStringLiteral("WebBrowserPos"), !p.PosExternal);
    btnIade->setVisible(p.IadeAktif);                                     // IADE_AKTIF
    pgcFinans->setSayfaGorunur(tabPuan, p.PuanUygulamasi);                // PUAN_AKTIF
    if (!f.PrgBilgi.isEmpty())
        StatusPanels[5]->setText(f.PrgBilgi);                             // PRG_BILGI
    m_ekran.renk1 = f.Renk1;                                              // RENK1
    m_ekran.renk2 = f.Renk2;                                              // RENK2
    m_ekran.sevkiyatYerleri = f.SevkiyatYerleri;                          // after SANALPOS_WEB_ADRESYENI
    gorunurYap(QStringLiteral("rdoSevkiyatYeri"), p.IsCokluSube);         // IS_COKLUSUBE
    pnlMusteriAdi->setVisible(f.MusteriIsim);                             // MUSTERIISIM
    ledHaber->setVisible(f.YuruyenYazi);                                  // YURUYENYAZI
    if (f.YuruyenYazi) {
        tmrYuruyenYazi->start();
        // The timer is started and its timeout emitted at once by a direct call, so the scrolling
        // text appears now rather than after the first interval.
        QMetaObject::invokeMethod(tmrYuruyenYazi, "timeout", Qt::DirectConnection);
    }
    // The pixmap is also kept in m_ekran, so a work area built later can show the same picture.
    m_ekran.posResmi = QPixmap::fromImage(f.PosImage);                    // POS_IMAGE
    imgPOS->setPixmap(m_ekran.posResmi);
    pnlFooter->setVisible(p.FooterIsActive);                              // ALTBANNER
    if (p.FooterIsActive)
        bannerZamanlayiciBaslat(tmrFooter);
    gorunurYap(QStringLiteral("pnlIskonto"), f.FiyatSekmesi);             // FIYATSEKMESI
    pnlBanner->setVisible(f.UstBanner);                                   // USTBANNER
    if (f.UstBanner) {
        bannerZamanlayiciBaslat(tmrBannerLeft);
        bannerZamanlayiciBaslat(tmrBannerRight);
    }

    // By the user's kind, also when the settings table is empty.
    if (m_user.KullaniciTipi == 2) {
        mnItemArama_Excel->setVisible(true);
        mnItemSepet_Excel->setVisible(true);
        gorunurYap(QStringLiteral("grdEvrakViewCiroAdi"), true);
        btnSatisDestek->setVisible(true);
        if (m_user.SiparisMessage)
            tmrSiparisOnay->start();
        if (m_user.PosMessage)
            TimerPos->start();
    }
    // For isSalesRep() users this block only shows rep menus, columns and buttons. For other users
    // they keep their design state.
    if (m_user.isSalesRep()) {
        btnPlasiyer->setVisible(true);
        gorunurYap(QStringLiteral("btnSiparisIslem"), true);
        for (QAction *item : {mmSiparisBakiye, mmSiparisBakiyeCari, mmBugungiren, mmEnCokSatan, mmMarkaSatis})
            item->setVisible(true);
        gorunurYap(QStringLiteral("grdEvrakViewCiroTarih"), true);
        gorunurYap(QStringLiteral("grdBugunViewBugunMiktar"), true);
        btnMusteriBilgi->setVisible(true);
        actMusteriBilgileri->setEnabled(true);
        if (m_user.IsOzelFiyat)
            gorunurYap(QStringLiteral("grdv_spt_OzelFiyat"), true);
    }
    TemsilciKartiYukle();

    // Stock-state captions: one per warehouse, the same for the four column groups.
    const QString depolar[] = {p.StokDurumCaption(), p.StokDurumCaption1(), p.StokDurumCaption2(), p.StokDurumCaption3()};
    const QStringList gruplar[] = {
        {QStringLiteral("grdAramaViewStokDurumu"), QStringLiteral("grdAramaViewStokDurumu1"),
         QStringLiteral("grdAramaViewStokDurumu2"), QStringLiteral("grdAramaViewStokDurumu3")},
        {QStringLiteral("grdAramaViewBakiye"), QStringLiteral("grdAramaViewBakiye1"), QStringLiteral("grdAramaViewBakiye2"),
         QStringLiteral("grdAramaViewBakiye3")},
        {QStringLiteral("grdv_Spt_stokdurum"), QStringLiteral("grdv_Spt_stokdurum1"), QStringLiteral("grdv_Spt_stokdurum2"),
         QStringLiteral("grdv_Spt_stokdurum3")},
        {QStringLiteral("Grdv_Spt_Bakiye"), QStringLiteral("Grdv_Spt_Bakiye1"), QStringLiteral("Grdv_Spt_Bakiye2"),
         QStringLiteral("Grdv_Spt_Bakiye3")},
    };
    for (const QStringList &grup : gruplar)
        for (int i = 0; i < 4; ++i)
            baslikVer(grup[i], depolar[i]);

    // YetkileriUygula sets this button again from both this setting and the dealer's POS
    // permission.
    btnSanalPos->setVisible(p.SanalPos);

    // Default dates of the analysis pages and the first page of each sub-page control.
    for (const auto &[ad, tarih] : VarsayilanTarihler(core::clock().today())) {
        m_ekran.setTarih(ad, tarih);
        m_ekran.uygula(this, ad);
    }
    pgcFinans->setCurrentWidget(tabCariHareket);
    pgcPlasiyer->setCurrentWidget(tabBugunSiparis);
    pgcSatisDestek->setCurrentWidget(tabSiparisOnay);
    pgcSiparis->setCurrentWidget(tab_bekleyensiparistakibi);
    pgcStok->setCurrentWidget(tabBugunGirenler);
    for (const char *kolon : {"grdBugunViewAracMarka", "grdEnCokSatanAracMarka", "grdFiyatDegisenAracMarka",
                              "grdHareketsizStokAracMarka"})
        gorunurYap(QString::fromLatin1(kolon), p.AracMarka());

    // Discount captions of the product grid, the basket and the discount panel.
    const QString iskonto[] = {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4, p.IskKolon5, p.IskKolon6, p.IskKolon7};
    const QStringList iskontoHedefleri[] = {
        {QStringLiteral("grdAramaViewIsk1"), QStringLiteral("grdAramaViewIsk2"), QStringLiteral("grdAramaViewIsk3"),
         QStringLiteral("grdAramaViewIsk4"), QStringLiteral("grdAramaViewIsk5"), QStringLiteral("grdAramaViewIsk6"),
         QStringLiteral("grdAramaViewIsk7")},
        {QStringLiteral("grdv_Spt_isk1"), QStringLiteral("grdv_spt_isk2"), QStringLiteral("grdv_spt_isk3"),
         QStringLiteral("grdv_spt_isk4"), QStringLiteral("grdv_spt_isk5"), QStringLiteral("grdv_spt_KmpIsk"),
         QStringLiteral("grdv_spt_isk7")},
        {QStringLiteral("lblGenel1"), QStringLiteral("lblGenel2"), QStringLiteral("lblGenel3"), QStringLiteral("lblSatir1"),
         QStringLiteral("lblSatir2"), QStringLiteral("lblSatir3"), QStringLiteral("lblSatir4")},
    };
    for (const QStringList &hedefler : iskontoHedefleri)
        for (int i = 0; i < 7; ++i)
            baslikVer(hedefler[i], iskonto[i]);

    // The campaign legend takes the campaign rows' colour.
    m_ekran.kampanyaRengi = p.P_GridKmpColor();
    // If the panel is not found, only the tint is skipped; the colour stays kept for later.
    // setAutoFillBackground is needed because a plain QWidget does not paint its palette's Window
    // colour otherwise.
    if (auto *kampanya = findChild<QWidget *>(QStringLiteral("pnlKampanya"))) {
        QPalette palet = kampanya->palette();
        palet.setColor(QPalette::Window, m_ekran.kampanyaRengi);
        kampanya->setPalette(palet);
        kampanya->setAutoFillBackground(true);
    }

    gorunurYap(QStringLiteral("grdv_spt_CepIsk"), m_user.isSalesRep());

    if (p.DovizVisible) {
        // Rates are loaded only when the currency panel is to be shown. The two rate texts become
        // the captions of pnlEuro and pnlDolar.
        const DovizKurlari kur = DovizYukle(m_data->dbSirket, p);
        baslikVer(QStringLiteral("pnlEuro"), DovizKuruMetni(kur.Euro));
        baslikVer(QStringLiteral("pnlDolar"), DovizKuruMetni(kur.Dolar));
        gorunurYap(QStringLiteral("pnlDoviz"), true);
    }

    // With MuadilVarYok off, the single panel pnlMuadilT replaces the two state panels.
    // muadilTekResim tells later parts to use one picture.
    if (!p.MuadilVarYok) {
        gorunurYap(QStringLiteral("pnlMuadilT"), true);
        gorunurYap(QStringLiteral("pnlMuadilK"), false);
        gorunurYap(QStringLiteral("pnlMuadilY"), false);
        m_ekran.muadilTekResim = true;
    }
    AyarlariAramaSayfasinaVer();
}

void TfrmListeMain::YetkileriUygula(const CariYetkileri &yetki)
{
    // The search page gets the permissions before the bulundu check, so it is called even when no
    // permission row exists.
    if (m_arama)
        m_arama->YetkileriUygula(yetki);
    if (!yetki.bulundu)
        return; // no permission row: the window stays as designed
    pgcFinans->setSayfaGorunur(tabCariHareket, yetki.HAREKET_GORME);
    gorunurYap(QStringLiteral("btnYaslandirma"), yetki.YASLANDIRMA_GORME);
    pgcSanalPos->setSayfaGorunur(tabPos, yetki.POS_KULLANIM);
    // The button needs both the company's virtual POS and the dealer's permission.
    btnSanalPos->setVisible(m_properties->SanalPos && yetki.POS_KULLANIM);
    pgcFinans->setSayfaGorunur(tabEvrakListesi, yetki.BEKLEMEVRAK_GORME);
    pgcStok->setSayfaGorunur(tabEnCokSatan, yetki.ENCOKSATAN_GORME);
    pgcStok->setSayfaGorunur(tabMarkaSatis, yetki.REPXPERT_GORME);
    gorunurYap(QStringLiteral("grdAramaViewResim"), yetki.RESIM_GOSTER);
    gorunurYap(QStringLiteral("grdSepetViewResim"), yetki.RESIM_GOSTER);
    gorunurYap(QStringLiteral("grdAramaViewmuadil"), yetki.MUADIL_GOSTER);
    gorunurYap(QStringLiteral("grdv_spt_Muadil"), yetki.MUADIL_GOSTER);
    mmMuadilleriniGoster->setVisible(yetki.MUADIL_GOSTER);
    mmMuadilleriniGoster->setEnabled(yetki.MUADIL_GOSTER);
    // A set MIKTAR_GOSTERME hides the quantity columns. A cleared one leaves them as they are
    // rather than showing them.
    if (yetki.MIKTAR_GOSTERME) {
        gorunurYap(QStringLiteral("grdAramaViewBakiye"), false);
        gorunurYap(QStringLiteral("Grdv_Spt_Bakiye"), false);
        gorunurYap(QStringLiteral("grdv_sb_StokBakiye"), false); // the order balances' stock quantity
    }
}
