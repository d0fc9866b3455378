// The work area: the page control with every page and sub-page of the design. Pages whose content
// belongs to a later work area stay empty placeholders with the page's name until that work area
// puts its content in (SayfaIcerigiYerlestir).
#include "frmListeMain.h"

#include "Ikonlar.h"
#include "SayfaKontrol.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A top-level page that holds a sub-page control filling it.
SayfaKontrol *altSayfaKontrolu(QWidget *sayfa, const QString &ad)
{
    auto *kontrol = new SayfaKontrol(ad, sayfa);
    kontrol->setDocumentMode(false);
    SayfaKontrol::icerikYerlestir(sayfa, kontrol);
    return kontrol;
}

} // namespace

// Builds every top-level page of the work area and each sub-page control with its pages, in the
// order the design lists them. Pages and sub-pages are added in the order written here, which is
// the order their tabs appear in. The later Kur methods find these same page widgets and check
// them with findChild, so each page pointer here must be set before any of those methods runs.
void TfrmListeMain::SayfalariOlustur()
{
    // Every work area's page switch, and every sayfaGosterildi connection made by the other Kur
    // methods, goes through this control, so it has to exist before them.
    pgcWorkArea = new SayfaKontrol(QStringLiteral("pgcWorkArea"), this);
    pgcWorkArea->tabBar()->hide(); // pages are switched only by the tool buttons and actions

    // Adds a page to the work area and returns that page's widget, which the assignments below
    // keep as the window's members.
    auto sayfa = [this](const QString &ad, const QString &baslik) { return pgcWorkArea->sayfaEkle(ad, baslik); };
    tabArama = sayfa(QStringLiteral("tabArama"), QStringLiteral("Arama"));
    tabSepet = sayfa(QStringLiteral("tabSepet"), QStringLiteral("Sepet"));
    tabSiparis = sayfa(QStringLiteral("tabSiparis"), QStringLiteral("Sipariş"));
    tabStok = sayfa(QStringLiteral("tabStok"), QStringLiteral("Stok"));
    tabKampanya = sayfa(QStringLiteral("tabKampanya"), QStringLiteral("Kampanya"));
    tabFinans = sayfa(QStringLiteral("tabFinans"), QStringLiteral("Finans"));
    tabTeccat = sayfa(QStringLiteral("tabTeccat"), QStringLiteral("Katalog"));
    tabKatalog = sayfa(QStringLiteral("tabKatalog"), QStringLiteral("Kataloglar"));
    tabPlasiyer = sayfa(QStringLiteral("tabPlasiyer"), QStringLiteral("Plasiyer"));
    tabSatisDestek = sayfa(QStringLiteral("tabSatisDestek"), QStringLiteral("Satış Destek"));
    tabOemFiyat = sayfa(QStringLiteral("tabOemFiyat"), QStringLiteral("Oem Fiyatlar"));
    tabSanalPOS = sayfa(QStringLiteral("tabSanalPOS"), QStringLiteral("Sanal Pos"));
    TabIade = sayfa(QStringLiteral("TabIade"), QStringLiteral("İade"));

    // Runs only after tabArama exists, because it builds the banner strip and the search sub-pages
    // inside that page.
    AramaSayfasiOlustur();

    // Each sub-page control fills its top-level page, and its own pages are added in tab order.
    pgcSiparis = altSayfaKontrolu(tabSiparis, QStringLiteral("pgcSiparis"));
    tab_bekleyensiparistakibi = pgcSiparis->sayfaEkle(QStringLiteral("tab_bekleyensiparistakibi"), QStringLiteral("Onaylanmamış Siparişler"));
    tab_onaylanmissiparistakibi = pgcSiparis->sayfaEkle(QStringLiteral("tab_onaylanmissiparistakibi"), QStringLiteral("Onaylanmış Siparişler"));
    tab_stoktakibi = pgcSiparis->sayfaEkle(QStringLiteral("tab_stoktakibi"), QStringLiteral("Takip Edilecek Stok Listesi"));
    tab_SiparisBakiye = pgcSiparis->sayfaEkle(QStringLiteral("tab_SiparisBakiye"), QStringLiteral("Sipariş Bakiyeleri"));

    pgcStok = altSayfaKontrolu(tabStok, QStringLiteral("pgcStok"));
    tabBugunGirenler = pgcStok->sayfaEkle(QStringLiteral("tabBugunGirenler"), QStringLiteral("Bugün Giren Ürünler"));
    tabEnCokSatan = pgcStok->sayfaEkle(QStringLiteral("tabEnCokSatan"), QStringLiteral("En Çok Satan Ürünler"));
    tabMarkaSatis = pgcStok->sayfaEkle(QStringLiteral("tabMarkaSatis"), QStringLiteral("Marka Satış Analizi"));

    pgcKampanya = altSayfaKontrolu(tabKampanya, QStringLiteral("pgcKampanya"));
    tabFiles = pgcKampanya->sayfaEkle(QStringLiteral("tabFiles"), QStringLiteral("Dosyalar"));

    pgcFinans = altSayfaKontrolu(tabFinans, QStringLiteral("pgcFinans"));
    tabCariHareket = pgcFinans->sayfaEkle(QStringLiteral("tabCariHareket"), QStringLiteral("Cari Hareket"));
    tabYaslandirma = pgcFinans->sayfaEkle(QStringLiteral("tabYaslandirma"), QStringLiteral("Yaşlandırma Hesaplama"));
    tabEvrakListesi = pgcFinans->sayfaEkle(QStringLiteral("tabEvrakListesi"), QStringLiteral("Beklemedeki Evrak Listesi"));
    tabBABS = pgcFinans->sayfaEkle(QStringLiteral("tabBABS"), QStringLiteral("BA / BS"));
    tabBankaHesaplari = pgcFinans->sayfaEkle(QStringLiteral("tabBankaHesaplari"), QStringLiteral("Banka Hesapları"));
    tabPuan = pgcFinans->sayfaEkle(QStringLiteral("tabPuan"), QStringLiteral("Kazanılan Puanlar"));
    // These two finance pages start hidden; setSayfaGorunur(..., true) elsewhere is what would
    // bring them back.
    pgcFinans->setSayfaGorunur(tabYaslandirma, false);
    pgcFinans->setSayfaGorunur(tabPuan, false);
    tabCariHareket->setProperty("tag", 0); // the statement's password-given mark

    // These pages start empty; the PlasiyerXSayfalariniKur methods fill them later and use
    // findChild on them to avoid filling them twice.
    pgcPlasiyer = altSayfaKontrolu(tabPlasiyer, QStringLiteral("pgcPlasiyer"));
    tabBugunSiparis = pgcPlasiyer->sayfaEkle(QStringLiteral("tabBugunSiparis"), QStringLiteral("Plasiyer Sipariş Analiz"));
    tabPlasiyerBildirim = pgcPlasiyer->sayfaEkle(QStringLiteral("tabPlasiyerBildirim"), QStringLiteral("Plasiyer Bildirim Ekranı"));
    tabTahsil = pgcPlasiyer->sayfaEkle(QStringLiteral("tabTahsil"), QStringLiteral("Tahsilat Listesi"));
    tabHareketsizStok = pgcPlasiyer->sayfaEkle(QStringLiteral("tabHareketsizStok"), QStringLiteral("Hareketsiz Stok"));
    tabFiyatDegisenler = pgcPlasiyer->sayfaEkle(QStringLiteral("tabFiyatDegisenler"), QStringLiteral("Fiyatı Değişen Ürünler"));
    tabMusteriSiparisBakiye = pgcPlasiyer->sayfaEkle(QStringLiteral("tabMusteriSiparisBakiye"), QStringLiteral("Müşteri Sipariş Bakiyeleri"));
    tabTakipKontrol = pgcPlasiyer->sayfaEkle(QStringLiteral("tabTakipKontrol"), QStringLiteral("Takip Listesi Kontrol"));
    tabPlsSanalPOS = pgcPlasiyer->sayfaEkle(QStringLiteral("tabPlsSanalPOS"), QStringLiteral("Sanal POS Raporu"));
    tabPlasiyerPrim = pgcPlasiyer->sayfaEkle(QStringLiteral("tabPlasiyerPrim"), QStringLiteral("Plasiyer Prim Hesabı"));
    tabBolgeYaslandirma = pgcPlasiyer->sayfaEkle(QStringLiteral("tabBolgeYaslandirma"), QStringLiteral("Bölge Yaşlandırma Listesi"));
    tabMarkaPlasiyerAnaliz = pgcPlasiyer->sayfaEkle(QStringLiteral("tabMarkaPlasiyerAnaliz"), QStringLiteral("Marka Satış Analizi"));
    tabTahsilatIadeAnaliz = pgcPlasiyer->sayfaEkle(QStringLiteral("tabTahsilatIadeAnaliz"), QStringLiteral("Tahsilat ve İade Analizi"));
    tabAramaSorgulama = pgcPlasiyer->sayfaEkle(QStringLiteral("tabAramaSorgulama"), QStringLiteral("Arama Sorgulama"));
    tabOnline = pgcPlasiyer->sayfaEkle(QStringLiteral("tabOnline"), QStringLiteral("Online Müşteri"));
    tabBekleyenIrsaliyeler = pgcPlasiyer->sayfaEkle(QStringLiteral("tabBekleyenIrsaliyeler"), QStringLiteral("Bekleyen İrsaliyeler"));

    pgcSatisDestek = altSayfaKontrolu(tabSatisDestek, QStringLiteral("pgcSatisDestek"));
    tabSiparisOnay = pgcSatisDestek->sayfaEkle(QStringLiteral("tabSiparisOnay"), QStringLiteral("Sipariş Onay"));
    tabSiparisBakiyeIslem = pgcSatisDestek->sayfaEkle(QStringLiteral("tabSiparisBakiyeIslem"), QStringLiteral("Sipariş Bakiye İşlemleri"));
    tabSevkHazir = pgcSatisDestek->sayfaEkle(QStringLiteral("tabSevkHazir"), QStringLiteral("Sevke Hazır"));
    tabSevkEdilemeyen = pgcSatisDestek->sayfaEkle(QStringLiteral("tabSevkEdilemeyen"), QStringLiteral("Sevk Edilemeyen"));
    tabPrim = pgcSatisDestek->sayfaEkle(QStringLiteral("tabPrim"), QStringLiteral("Tüm Plasiyer Prim Hesabı"));
    tabKritikStok = pgcSatisDestek->sayfaEkle(QStringLiteral("tabKritikStok"), QStringLiteral("Kritik Stok Raporu"));
    tabMarkaSatisAnaliz = pgcSatisDestek->sayfaEkle(QStringLiteral("tabMarkaSatisAnaliz"), QStringLiteral("Marka Satiş Analizi"));
    tabBABSFull = pgcSatisDestek->sayfaEkle(QStringLiteral("tabBABSFull"), QStringLiteral("BA - BS"));
    // Left empty here; IslemDugmeleriniKur builds the six-button grid into it.
    tabIslemler = pgcSatisDestek->sayfaEkle(QStringLiteral("tabIslemler"), QStringLiteral("İşlemler"));

    // The OEM price page and its web page; their tabs stay hidden like the work area's.
    pgcOemFiyat = altSayfaKontrolu(tabOemFiyat, QStringLiteral("pgcOemFiyat"));
    pgcOemFiyat->tabBar()->hide();
    tabOemWeb = pgcOemFiyat->sayfaEkle(QStringLiteral("tabOemWeb"), QStringLiteral("Oem Fiyatlar"));

    pgcSanalPos = altSayfaKontrolu(tabSanalPOS, QStringLiteral("pgcSanalPos"));
    tabPosDuyuru = pgcSanalPos->sayfaEkle(QStringLiteral("tabPosDuyuru"), QStringLiteral("Sanal Pos Duyuru"));
    tabPos = pgcSanalPos->sayfaEkle(QStringLiteral("tabPos"), QStringLiteral("Sanal Pos İşlem"));
    tabPos2 = pgcSanalPos->sayfaEkle(QStringLiteral("tabPos2"), QStringLiteral("Sanal Pos 2"));
    tabPosMakbuz = pgcSanalPos->sayfaEkle(QStringLiteral("tabPosMakbuz"), QStringLiteral("Pos Makbuzları"));
    // Stays hidden until kancalar.digerSanalPos finds a second POS address and shows it with that
    // address.
    pgcSanalPos->setSayfaGorunur(tabPos2, false);
    // The announcement page holds only this centred picture, which fills the page's content.
    imgPOS = new QLabel(tabPosDuyuru);
    imgPOS->setObjectName(QStringLiteral("imgPOS"));
    imgPOS->setAlignment(Qt::AlignCenter);
    SayfaKontrol::icerikYerlestir(tabPosDuyuru, imgPOS);

    // The program opens on the product search.
    pgcWorkArea->setCurrentWidget(tabArama);
}

// Builds the search page: a top area with the banner strip and news line, then a sub-page control
// with the stock list and OEM numbers, tabs at the bottom. FormResize and eventFilter depend on
// the widgets made here.
void TfrmListeMain::AramaSayfasiOlustur()
{
    // Banner strip and news line above the product search; both stay hidden unless the company
    // settings switch them on.
    auto *ustAlan = new QWidget(tabArama);
    ustAlan->setObjectName(QStringLiteral("pnlAramaUst"));
    auto *dikey = new QVBoxLayout(ustAlan);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(3);

    pnlBanner = new QFrame(ustAlan);
    pnlBanner->setObjectName(QStringLiteral("pnlBanner"));
    // Fixed to the banners' own height of 152, so the two pictures fill the strip exactly.
    pnlBanner->setFixedHeight(152);
    auto *bannerlar = new QHBoxLayout(pnlBanner);
    bannerlar->setContentsMargins(0, 0, 0, 0);
    imgRightBanner = new QLabel(pnlBanner);
    imgRightBanner->setObjectName(QStringLiteral("imgRightBanner"));
    imgLeftBanner = new QLabel(pnlBanner);
    imgLeftBanner->setObjectName(QStringLiteral("imgLeftBanner"));
    // Both pictures get the same fixed 345 by 152 size and stretch their image to fit it.
    for (QLabel *img : {imgRightBanner, imgLeftBanner}) {
        img->setFixedSize(345, 152);
        img->setScaledContents(true);
        img->setToolTip(QStringLiteral("Detaylar için çift tıklayınız.."));
        bannerlar->addWidget(img);
    }
    // The stretch keeps the banners at the left and leaves the right end free for the arrow
    // buttons.
    bannerlar->addStretch();
    // The arrows are left out of the layout on purpose: FormResize moves them by hand. With a
    // 22-pixel button, y = 152 − 22 − 6 = 124, and with an 800-pixel strip btnNext goes to x 760
    // and btnPrior to x 736.
    btnPrior = new QToolButton(pnlBanner);
    btnPrior->setObjectName(QStringLiteral("btnPrior"));
    btnPrior->setToolTip(QStringLiteral("Geri"));
    btnNext = new QToolButton(pnlBanner);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnNext->setToolTip(QStringLiteral("İleri"));
    btnPrior->setIcon(IkonCiz(Ikon::Geri, 16));
    btnNext->setIcon(IkonCiz(Ikon::Ileri, 16));
    for (QToolButton *ok : {btnPrior, btnNext}) {
        ok->setAutoRaise(true);
        // FormResize uses this height when it places the arrows, so changing it moves them.
        ok->resize(22, 22);
    }
    pnlBanner->setVisible(false);
    // Each resize of the strip goes through eventFilter to FormResize. Below a width of 250 the
    // arrows are left where they were.
    pnlBanner->installEventFilter(this);
    dikey->addWidget(pnlBanner);

    ledHaber = new QLabel(ustAlan);
    ledHaber->setObjectName(QStringLiteral("ledHaber"));
    ledHaber->setVisible(false);
    dikey->addWidget(ledHaber);

    // Relies on the page from sayfaEkle already having a layout, and adds the top area to it
    // before the sub-page control is placed.
    tabArama->layout()->addWidget(ustAlan);
    pgcArama = new SayfaKontrol(QStringLiteral("pgcArama"), tabArama);
    pgcArama->setDocumentMode(false);
    // Puts the search sub-page tabs below their pages.
    pgcArama->setTabPosition(QTabWidget::South);
    tabStokListesi = pgcArama->sayfaEkle(QStringLiteral("tabStokListesi"), QStringLiteral("Stok Listesi"));
    tabOemNumaralari = pgcArama->sayfaEkle(QStringLiteral("tabOemNumaralari"), QStringLiteral("OEM Numaraları"));
    SayfaKontrol::icerikYerlestir(tabArama, pgcArama);
}

// Every work area puts its content in through here, not through icerikYerlestir alone.
void TfrmListeMain::SayfaIcerigiYerlestir(QWidget *sayfa, QWidget *icerik)
{
    SayfaKontrol::icerikYerlestir(sayfa, icerik);
    // Passes each new content through m_ekran.uygula, so pages added by later work areas go
    // through the same screen step as the rest.
    m_ekran.uygula(icerik);
}
