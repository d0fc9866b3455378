/*
 * Describes the product grid: the resource paths of every icon the grid and the legend use, and
 * the full ordered list of search columns built through the helper K. aramaKolonlari registers the
 * icon resources first. It then builds every column from a design name, caption, field, format,
 * width and initial visibility, and finally marks the single cost column. The picture column also
 * has separate list and catalogue forms.
 */
#include "AramaKolonlari.h"

// Q_INIT_RESOURCE cannot be expanded inside a namespace, so the registration sits in a
// global-scope function that aramaikon::yukle calls.
static void aramaIkonKaynaklari()
{
    Q_INIT_RESOURCE(arama_ikonlari);
}

namespace aramaikon {

namespace {
// Every picture lives under :/arama/ as a PNG; for example "fabrika" becomes
// ":/arama/fabrika.png".
QString yol(const char *ad)
{
    return QStringLiteral(":/arama/") + QLatin1String(ad) + QStringLiteral(".png");
}
} // namespace

void yukle()
{
    // The static's initialiser runs the registration only on the first call; later calls do
    // nothing.
    static const bool yuklendi = (aramaIkonKaynaklari(), true);
    Q_UNUSED(yuklendi);
}

// Matches the stored code exactly, with no trimming; an unknown code returns an empty path.
QString durum(const QString &kod)
{
    static const QMap<QString, const char *> dosyalar = {
        {QStringLiteral("1VAR"), "durum_var"},   {QStringLiteral("5YOK"), "durum_yok"},
        {QStringLiteral("2KRT"), "durum_kritik"}, {QStringLiteral("3YOL"), "durum_yolda"},
        {QStringLiteral("4SU"), "durum_siparis"}, {QStringLiteral("3ARA"), "durum_arayiniz"},
        {QStringLiteral("3MAL"), "durum_malkabul"},
    };
    const auto it = dosyalar.constFind(kod);
    return it == dosyalar.cend() ? QString() : yol(*it);
}

// Each fixed icon is only a path under the same prefix; nothing here checks that the file exists.
QString fabrika() { return yol("fabrika"); }
QString muadilVar() { return yol("muadil_var"); }
QString muadilYok() { return yol("muadil_yok"); }
QString muadilTek() { return yol("muadil_tek"); }
QString tamamlayici() { return yol("tamamlayici"); }
QString kampanya() { return yol("kampanya"); }
QString stokNotu() { return yol("not"); }
QString resim() { return yol("resim"); }

// Built from the same seven codes that durum knows, so every key maps to a non-empty path.
QMap<QString, QString> durumlar()
{
    QMap<QString, QString> m;
    for (const char *kod : {"1VAR", "5YOK", "2KRT", "3YOL", "4SU", "3ARA", "3MAL"})
        m.insert(QLatin1String(kod), durum(QLatin1String(kod)));
    return m;
}

QMap<QString, QString> alimSepet()
{
    // 1 bought this year, 2 bought last year, 3 in the basket, and their combinations
    QMap<QString, QString> m;
    // The path is built from the code itself; for example "12" gives ":/arama/alim_12.png".
    for (const char *kod : {"1", "2", "3", "12", "13", "23", "123"})
        m.insert(QLatin1String(kod), QStringLiteral(":/arama/alim_%1.png").arg(QLatin1String(kod)));
    return m;
}

QMap<QString, QString> muadiller(bool stokAyrimi)
{
    // Without the stock distinction both codes share one picture, so the icon no longer tells an
    // equivalent in stock from one out of stock.
    return {{QStringLiteral("1"), stokAyrimi ? muadilVar() : muadilTek()},
            {QStringLiteral("2"), stokAyrimi ? muadilYok() : muadilTek()}};
}

// Code 1 is the net-price campaign and code 2 the percentage campaign, matching the texts of
// kampanyaIpucu.
QMap<QString, QString> kampanyalar()
{
    return {{QStringLiteral("1"), yol("kampanya_net")}, {QStringLiteral("2"), yol("kampanya_yuzde")}};
}

} // namespace aramaikon

namespace {

using Ikonlar = QMap<QString, QString>;

// Grid number formats: a positive section, then after ';' the negative one with a minus. kAdet has
// no decimals, kTutar has two and kTL has two with a TL suffix.
const QString kAdet = QStringLiteral(",0.;-,0.");
const QString kTutar = QStringLiteral(",0.00;-,0.00");
const QString kTL = QStringLiteral(",0.00 TL;-,0.00 TL");

// An icon map with a single entry, for columns whose field has only one code that carries a
// picture.
Ikonlar tek(const QString &kod, const QString &resim)
{
    return {{kod, resim}};
}

// One column: design name, caption, field, format, width (-1 default), shown before the profile,
// icons, alignment, alternate caption.
AramaKolonu K(const char *ad, const QString &baslik, const char *alan, const QString &bicim, int genislik,
              bool gorunur, const Ikonlar &ikonlar = {}, Qt::Alignment hiza = {}, const QString &alt = {})
{
    // GridColumn::of takes field, caption, width, visibility and format. Alignment and icons are
    // set afterwards, so the default arguments leave no alignment flags and no icons.
    GridColumn c = GridColumn::of(QLatin1String(alan), baslik, genislik, gorunur, bicim);
    c.alignment = hiza;
    c.iconMap = ikonlar;
    return {QLatin1String(ad), c, alt};
}

} // namespace

GridColumn resimKolonuListe()
{
    // Only the grid column is kept; the empty design name matches none of the names used in
    // profilBayraklari or yetkiIzinVerir.
    return K("", QString(), "IMG", {}, 42, false, tek(QStringLiteral("1"), aramaikon::resim())).kolon;
}

GridColumn resimKolonuKatalog()
{
    return K("", QString(), "STOK_IMG", {}, 200, false).kolon;
}

// Each call builds a fresh list, so a caller can change its copy without affecting later calls.
QList<AramaKolonu> aramaKolonlari()
{
    // The icons are registered before any path in the list reaches the grid.
    aramaikon::yukle();
    // Centred alignment goes to the unit and quantity columns and left alignment to the shelf
    // code; every other column gets empty flags.
    const Qt::Alignment orta = Qt::AlignHCenter;
    const Qt::Alignment sol = Qt::AlignLeft;
    // One status icon map is shared by the four stock status columns.
    const Ikonlar durum = aramaikon::durumlar();

    // The order here is the initial column order. Only Alım / Sepet and the two campaign amount
    // columns start visible. Columns that neither profilBayraklari nor the points pair name keep
    // this state, because profilUygula does not output them: the descriptions, Alım / Sepet, the
    // campaign text and amounts, GİRİŞ, ÇIKIŞ, the fourth status and balance columns, and the
    // colours. StokDurumu3 and KampanyaFiyati have an empty field.
    QList<AramaKolonu> k = {
        //  design name                    caption                     field            format  width visible icons / alignment
        K("grdAramaViewResim",             QString(),                  "IMG",           {},     42,  false, tek("1", aramaikon::resim())),
        K("grdAramaViewstokkodu",          "STOK KODU",                "stok_kodu",     {},     110, false),
        K("grdAramaViewStokAdi",           "ÜRÜN ADI",                 "stok_adi",      {},     280, false),
        K("grdAramaViewStokNot",           "Not",                      "STOKNOT",       {},     30,  false, tek("1", aramaikon::stokNotu())),
        K("grdAramaViewUreticiKodu",       "ORJİNAL KODU",             "uretici_kodu",  {},     80,  false),
        K("grdAramaViewMarka",             "TEDARİKÇİ",                "Marka",         {},     80,  false),
        K("grdAramaViewAciklama",          "AÇIKLAMA",                 "ACIKLAMA",      {},     100, false),
        K("grdAramaViewAciklama1",         QString(),                  "ACIKLAMA1",     {},     80,  false),
        K("grdAramaViewAciklama2",         QString(),                  "ACIKLAMA2",     {},     80,  false),
        K("grdAramaViewStokIcon",          "Alım / Sepet",             "STOKICON",      {},     60,  true,  aramaikon::alimSepet()),
        K("grdAramaViewArac",              "ARAÇ",                     "arac_marka",    {},     80,  false),
        K("grdAramaViewmuadil",            "MUADİL",                   "muadil",        {},     100, false, aramaikon::muadiller(true), {},
          "Muadillerin gelmesi için çif tıklayınız.."),
        K("grdAramaViewtamamlayici",       "T",                        "tamamlayici",   {},     30,  false, tek("1", aramaikon::tamamlayici()), {},
          "Tamamlayıcı Ürün"),
        K("grdAramaViewKampanyaAciklama",  "KMP",                      "KMP_ACIKLAMA",  {},     36,  false, tek("1", aramaikon::kampanya())),
        K("grdAramaViewBirim",             "BİRİM",                    "olcu_br1",      {},     45,  false, {}, orta),
        K("grdAramaViewMinSipAdet",        "MİN. SİP. ADET",           "br1_payda",     kAdet,  60,  false, {}, orta),
        K("grdAramaViewKoliAdet",          "KOLİ ADET",                "br2_payda",     kAdet,  40,  false, {}, orta),
        K("grdAramaViewStokDurumu",        "Stok ",                    "stok_durum",    {},     50,  false, durum),
        K("grdAramaViewStokDurumu1",       "2",                        "stok_durum1",   {},     50,  false, durum),
        K("grdAramaViewStokDurumu2",       "3",                        "stok_durum2",   {},     50,  false, durum),
        K("grdAramaViewStokDurumu3",       "4",                        "",              {},     50,  false, durum),
        K("grdAramaViewFabrikaStok",       "Fabrika Stok",             "TSTOKDURUM",    {},     50,  false, tek("1", aramaikon::fabrika())),
        K("grdAramaViewGiris",             "GİRİŞ",                    "GIRISMIK",      kAdet,  35,  false),
        K("grdAramaViewCikis",             "ÇIKIŞ",                    "CIKISMIK",      kAdet,  35,  false),
        K("grdAramaViewBakiye",            "BAKIYE",                   "stok_bakiye",   kAdet,  50,  false),
        K("grdAramaViewBakiye1",           "DEPO",                     "stok_bakiye1",  kAdet,  50,  false),
        K("grdAramaViewBakiye2",           "DEPO 3",                   "stok_bakiye2",  kAdet,  50,  false),
        K("grdAramaViewBakiye3",           QString(),                  "stok_bakiye3",  kAdet,  50,  false),
        K("grdAramaViewKampanya",          "KMP",                      "KAMPANYA",      {},     40,  false, aramaikon::kampanyalar()),
        K("grdAramaViewKampanyaAdet",      "Kmp Adet",                 "Kampanya_Adet", {},     60,  true),
        K("grdAramaViewKampanyaIskonto",   "Kmp İsk.",                 "Kampanya_Oran", kTutar, 60,  true),
        K("grdAramaViewDovizFiat",         "DÖVİZ FİYATI",             "DOV_FIAT",      kTutar, 60,  false),
        K("grdAramaViewDovizTipi",         "DÖVİZ TİPİ",               "DOVIZ_ACIKLAMA", {},    50,  false),
        K("grdAramaViewListeFiyati",       "LİSTE FİYATI",             "LISTE_FIAT",    kTutar, 60,  false),
        K("grdAramaViewKampanyaFiyati",    "KAMPANYA FIYATI",          "",              kTutar, -1,  false),
        K("grdAramaViewPuan",              "Puan",                     "STOKPUAN",      {},     40,  false),
        K("grdAramaViewPuanDeger",         "Stok puan Değeri",         "STOKPUANDEGER", {},     60,  false),
        K("grdAramaViewIsk1",              "İSK1 %",                   "oran1",         kAdet,  30,  false),
        K("grdAramaViewIsk2",              "İSK2 %",                   "oran2",         kAdet,  30,  false),
        K("grdAramaViewIsk3",              "İSK3 %",                   "oran3",         kAdet,  30,  false),
        K("grdAramaViewIsk4",              "İSK1 %",                   "oran4",         kAdet,  30,  false),
        K("grdAramaViewIsk5",              "KMP %",                    "ORAN5",         kAdet,  30,  false),
        K("grdAramaViewIsk6",              "İSK6 %",                   "ORAN6",         kAdet,  30,  false),
        K("grdAramaViewIsk7",              QString(),                  "ORAN7",         kAdet,  30,  false),
        K("grdAramaViewNetMaliyet",        "NET MALİYET",              "netmaliyet",    kTL,    60,  false),
        K("grdAramaViewKDVDahilMaliyet",   "KDV DAHİL NET MALİYET",    "KDVNETMALIYET", kTL,    85,  false),
        K("grdAramaViewSizinFiat",         "SATIŞ FİYATINIZ",          "sizin_fiat",    kTL,    70,  false),
        K("grdAramaViewIskFiat",           "İsk. Fiyat",               "ISKFIAT",       kTL,    -1,  false),
        K("grdAramaViewRafKodu",           "Raf Kodu",                 "raf_kodu",      {},     70,  false, {}, sol),
        K("grdAramaViewRenk1",             QString(),                  "RENK1",         {},     -1,  false),
        K("grdAramaViewRenk2",             QString(),                  "RENK2",         {},     -1,  false),
    };
    // The net price with VAT is the cost line of the grid: its own colour, bold.
    for (AramaKolonu &kolon : k)
        kolon.kolon.cost = kolon.ad == QLatin1String("grdAramaViewKDVDahilMaliyet");
    return k;
}
