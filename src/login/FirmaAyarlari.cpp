/*
 * Loads the single settings row of tb_ayarlar into TProperties and the window's FirmaAyarlari
 * through a table of column names paired with reader lambdas. FirmaAyarlariYukle first finds the
 * index of every listed column, then runs each reader on row 0 in list order, so when two entries
 * write the same field the later one wins. Hucre wraps the result set and one column index, and
 * turns the cell into a string, a bit, a clamped int, a double, an "E" flag, a Windows colour or
 * an image. The shipping places are loaded last, after the branch flag has been read.
 */
#include "FirmaAyarlari.h"

#include "core/Properties.h"
#include "core/ProtectedValues.h"
#include "db/Database.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// One cell of the settings row, read the way its column is typed.
struct Hucre {
    // Holds a reference, so a Hucre is valid only while the result set exists; the loop builds a
    // fresh one for each column.
    const db::ResultSet &rs;
    int kolon;

    // Every reader looks at row 0; any further rows of tb_ayarlar are ignored.
    QString str() const { return rs.str(0, kolon); }
    bool bit() const { return rs.toBool(0, kolon); }
    // Clamped to the int range: a value beyond it must not wrap round to a small or negative one.
    int tam() const
    {
        // For example, 5000000000 becomes 2147483647 and -5000000000 becomes -2147483648; values
        // inside the range pass through unchanged.
        return int(std::clamp<qint64>(rs.toInt(0, kolon), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    double ondalik() const { return rs.toDouble(0, kolon); }
    // Only "E" is on: "e", "Evet", "H", "" and NULL are off.
    bool eBayragi() const { return str() == QLatin1String("E"); }

    // A stored colour is a Windows colour value, 0x00BBGGRR. NULL, and anything that is not a
    // plain RGB value (system colour references are negative), gives the default colour.
    QColor renk() const
    {
        if (rs.isNull(0, kolon))
            return QColor();
        bool ok = true;
        // Text cells are trimmed and parsed, so " 255 " gives 255 and "abc" sets ok to false.
        // Numeric cells are read with toInt and leave ok true.
        const qlonglong v = rs.cellType(0, kolon) == db::ResultSet::CellType::Text ? str().trimmed().toLongLong(&ok)
                                                                                     : rs.toInt(0, kolon);
        // Anything outside 0 to 0xFFFFFF gives an invalid QColor, which stands for the default
        // colour.
        if (!ok || v < 0 || v > 0xFFFFFF)
            return QColor();
        // The low byte is red, so 0x336699 gives red 0x99, green 0x66 and blue 0x33.
        return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
    }

    QImage resim() const
    {
        if (rs.isNull(0, kolon))
            return QImage();
        // No format is given, so Qt detects it from the bytes; data it cannot read gives a null
        // image, the same as NULL.
        return QImage::fromData(rs.value(0, kolon).toByteArray());
    }
};

using Okuyucu = void (*)(const Hucre &, TProperties &, FirmaAyarlari &);

// ad is a Latin-1 column name, turned into a QString when the index is looked up. oku writes the
// converted cell into the properties, the window settings, or neither.
struct Kolon {
    const char *ad;
    Okuyucu oku;
};

// Every column of the settings row in reading order, with where its value goes.
const std::vector<Kolon> &kolonlar()
{
    // Built once, on the first call; the same vector is used for both the index lookup and the
    // reading, so the two loops always agree on positions.
    static const std::vector<Kolon> liste = {
        {"teccat_adres", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.katalogAdresi = h.str(); }},
        {"ISKATALOG", [](const Hucre &h, TProperties &, FirmaAyarlari &w) { w.IsKatalog = h.bit(); }},
        {"KATALOG_NAME", [](const Hucre &h, TProperties &, FirmaAyarlari &w) { w.KatalogName = h.str(); }},
        {"VTSUNUCU_ADRES", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.vtHostName = h.str(); }},
        {"VTSUNUCU_USER", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.vtUserName = h.str(); }},
        {"VTSUNUCU_PASSWORD", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.vtPassword = KodCoz(h.str()); }},
        {"vtsunucu_dbase", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.AktarimSirketi = h.str(); }},
        {"WEBADRESI", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.websiteadresi = h.str(); }},
        {"SERINO", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.SeriNo = h.str(); }},
        {"VERSIYON", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.Versiyon = h.str(); }},
        {"YAZIHIZI", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.YaziHizi = h.tam(); }},
        {"ISK1NAME", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.IskKolon1 = h.str(); }},
        {"ISK2NAME", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.IskKolon2 = h.str(); }},
        {"ISK3NAME", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.IskKolon3 = h.str(); }},
        {"ISK4NAME", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.IskKolon4 = h.str(); }},
        {"ISK5NAME", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.IskKolon5 = h.str(); }},
        {"ISK6NAME", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.IskKolon6 = h.str(); }},
        {"ISK7NAME", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.IskKolon7 = h.str(); }},
        {"KMPISKONTOSU", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.KmpIskontosu = h.str(); }},
        {"CEPISKNAME", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.CepIsk = h.str(); }},
        {"DOVIZ_ISVISIBLE", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.DovizVisible = h.bit(); }},
        {"HDOKUM_ISPASSWORD", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.IsHesapPassword = h.bit(); }},
        {"ISIRSALIYE", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.IsIrsaliye = h.bit(); }},
        {"FATURA_KILIT", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.FaturaKilit = h.bit(); }},
        {"ISSEPETSORGU", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.IsSepetSorgu = h.bit(); }},
        {"ISPRINTCHECK", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.IsPrintCheck = h.bit(); }},
        {"FATURA_MESAJ", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.FaturaMesaj = h.str(); }},
        {"TUM_KILIT", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.TumKilit = h.bit(); }},
        {"TUM_MESAJ", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.TumMesaj = h.str(); }},
        {"PRG_BASLIK", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.Company = h.str(); }},
        {"ISMINSIPARIS", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.MinSiparisGelsin = h.bit(); }},
        {"ISPLSCHANGE", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.IsPlasiyerChange = h.bit(); }},
        {"IS_SIPARISLIMIT", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.SiparisLimitAktif = h.bit(); }},
        {"IS_KARGOLIMIT", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.KargoLimitAktif = h.bit(); }},
        {"SIPARIS_LIMITMESAJ", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.SiparisLimitMesaj = h.str(); }},
        {"KARGO_LIMITMESAJ", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.KargoLimitMesaj = h.str(); }},
        {"SIPARIS_LIMITTUTAR", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.SiparisLimitTutar = h.ondalik(); }},
        {"KARGO_LIMITTUTAR", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.KargoLimitTutar = h.ondalik(); }},
        // Superseded by the E-flag YASLANDIRMACIKSIN further down, which writes the same field.
        {"YASLANDIRMA", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.Yaslandirma = h.bit(); }},
        {"IRSALIYE_OZELDIZAYN", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.IrsaliyeOzelBasim = h.bit(); }},
        {"KDVDAHIL", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.KdvDahil = h.bit(); }},
        {"ISSIPARISBAKIYE", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.SiparisBakiyeGorunsun = h.bit(); }},
        {"WEBOEM", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.WebOem = h.bit(); }},
        {"BANNER_SURE", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.BannerSure = h.tam(); }},
        // Fewer than 100 repeats makes the banners change too often to read.
        {"BANNER_TEKRAR", [](const Hucre &h, TProperties &p, FirmaAyarlari &) {
             // For example, 40 gives 100 for all three repeat counts, while 250 stays 250.
             p.BannerLeftTekrar = p.BannerRightTekrar = p.FootherTekrar = std::max(h.tam(), 100);
         }},
        {"YAZI_TEKRAR", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.YYaziTekrar = h.tam(); }},
        {"VADE_UYARI", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.Vade_UyariSistemi = h.bit(); }},
        {"VADE_ALTLIMIT", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.Vade_AltLimit = h.ondalik(); }},
        {"VADE_GECMISGUN", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.Vade_GecmisGun = h.tam(); }},
        {"VADE_MESAJ", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.Vade_Mesaj = h.str(); }},
        {"ISBAKIYETAKIBI", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.BakiyeTakibi = h.bit(); }},
        {"ISKALEMNOT", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.KalemNot = h.bit(); }},
        {"COKLUCARI", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.CokluCari = h.bit(); }},
        {"PROJE_KODU", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.ProjeKodu = h.str(); }},
        {"IS_PROJE", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.ProjeAktif = h.bit(); }},
        {"AKTARIM_TIPI", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.AktarimTipi = h.str(); }},
        {"DEK_SERINO", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.DekSeriNo = h.str(); }},
        {"IS_AKTARIM", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.AktarimAktif = h.bit(); }},
        {"MUADILVARYOK", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.MuadilVarYok = h.bit(); }},
        {"EKRAN_KARARTMA", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.EkrarKarartma = h.bit(); }},
        {"MUADIL_AYRIEKRAN", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.MuadilUygulama = h.bit(); }},
        {"PRG_BILGI", [](const Hucre &h, TProperties &, FirmaAyarlari &w) { w.PrgBilgi = h.str(); }},
        {"IS_COKLUSUBE", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.IsCokluSube = h.bit(); }},
        {"PUAN_AKTIF", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.PuanUygulamasi = h.bit(); }},
        {"PUAN_URUN", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.PuanDeger = h.bit(); }},
        {"MUADILCOKLUEKLEME", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.MuadilCokluEkleme = h.bit(); }},
        {"SIPARIS_DEGISIM", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.SiparisDegisim = h.bit(); }},
        {"SIPARIS_ISKONTODEGISTIREMESIN",
         [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.SiparisIskontoDegistiremesin = h.bit(); }},
        {"SANALPOS_EXTERNAL", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.PosExternal = h.bit(); }},
        {"IADE_AKTIF", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.IadeAktif = h.bit(); }},
        {"CEKSENET_BUGUN_UYARI", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.CekSenetBugunUyari = h.bit(); }},
        {"IADEURL", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.IadeUrl = h.str(); }},
        {"SEPET_HIZLICARI", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.SepetRehber_HizliCari = h.bit(); }},
        {"RENK1", [](const Hucre &h, TProperties &, FirmaAyarlari &w) { w.Renk1 = h.renk(); }},
        {"RENK2", [](const Hucre &h, TProperties &, FirmaAyarlari &w) { w.Renk2 = h.renk(); }},
        {"SANALPOS_ISACTIVE", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.SanalPos = h.bit(); }},
        {"SANALPOS_WEB_ADRESYENI", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.SanalPosUrl = h.str(); }},
        {"SERIOTOGELSIN", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.SeriOtomatik = h.eBayragi(); }},
        {"MUHASEBEONAY", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.MuhasebeOnay = h.eBayragi(); }},
        {"YASLANDIRMACIKSIN", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.Yaslandirma = h.eBayragi(); }},
        {"MUSTERIISIM", [](const Hucre &h, TProperties &, FirmaAyarlari &w) { w.MusteriIsim = h.eBayragi(); }},
        {"YURUYENYAZI", [](const Hucre &h, TProperties &, FirmaAyarlari &w) { w.YuruyenYazi = h.eBayragi(); }},
        {"POS_IMAGE", [](const Hucre &h, TProperties &, FirmaAyarlari &w) { w.PosImage = h.resim(); }},
        {"ALTBANNER", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.FooterIsActive = h.eBayragi(); }},
        {"FIYATSEKMESI", [](const Hucre &h, TProperties &, FirmaAyarlari &w) { w.FiyatSekmesi = h.eBayragi(); }},
        {"MUADILGELSIN", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.MuadilGelsin = h.eBayragi(); }},
        {"SIPARIS_UYARISI", [](const Hucre &h, TProperties &p, FirmaAyarlari &) { p.SiparisUyarisi = h.eBayragi(); }},
        {"USTBANNER", [](const Hucre &h, TProperties &, FirmaAyarlari &w) { w.UstBanner = h.eBayragi(); }},
    };
    return liste;
}

} // namespace

bool FirmaAyarlariYukle(const db::Database &db, TProperties &props, FirmaAyarlari &window)
{
    // Columns are found by name, so their order in the table does not matter, and columns that are
    // not in the list are ignored.
    const db::ResultSet rs = db.query(QStringLiteral("select * from tb_ayarlar"));
    // An empty table returns false before any property or window field is touched.
    if (rs.isEmpty())
        return false;

    // Every column must exist; find them all first so that a damaged table leaves no half-read
    // settings behind.
    std::vector<int> indexes;
    indexes.reserve(kolonlar().size());
    // Each name is looked up through requireColumn before any reader runs, so nothing is written
    // when the table lacks one of the columns.
    for (const Kolon &k : kolonlar())
        indexes.push_back(rs.requireColumn(QString::fromLatin1(k.ad)));

    // indexes[i] belongs to kolonlar()[i] by position; both loops walk the same list in the same
    // order.
    for (size_t i = 0; i < indexes.size(); ++i)
        kolonlar()[i].oku(Hucre{rs, indexes[i]}, props, window);

    // The shipping places follow the branch setting just read.
    window.SevkiyatYerleri = SevkiyatYerleriYukle(db, props.IsCokluSube);
    // True means every listed column was read from the first row and the shipping places were
    // loaded.
    return true;
}
