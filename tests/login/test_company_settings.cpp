// The company settings row: where each column goes, the E-flag rule, the derived values and a
// damaged or empty table.

#include "companydb/TestFixture.h"
#include "core/Properties.h"
#include "core/ProtectedValues.h"
#include "db/DbError.h"
#include "login/FirmaAyarlari.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

using companydb::TemporaryCompanyDatabase;

namespace {

// A fresh settings object and window record for every load, as a new start of the program has.
struct Yukleme {
    // Each load has its own empty folder, so no settings saved by an earlier load are picked up.
    QTemporaryDir program;
    // Declared after `program`, so the folder exists when its path is taken.
    std::unique_ptr<TProperties> props = std::make_unique<TProperties>(program.path());
    FirmaAyarlari window;
    // The result of FirmaAyarlariYukle: true when a settings row was read, false for an empty
    // table.
    bool okundu = false;

    // Loads in the constructor, so a Yukleme is the state right after a program start.
    explicit Yukleme(const db::Database &db) { okundu = FirmaAyarlariYukle(db, *props, window); }
};

void ayarla(const db::Database &db, const QString &kolon, const QVariant &deger)
{
    // Writes every row of tb_ayarlar. The column name is spliced into the text and the value is
    // bound.
    db.exec(QStringLiteral("UPDATE tb_ayarlar SET %1 = :V").arg(kolon), {{QStringLiteral("V"), deger}});
}

// ---- values that are copied ---------------------------------------------------------------

struct DegerKolonu {
    // tb_ayarlar column to write.
    const char *kolon;
    // Value written. Its QVariant type also picks the comparison used after the load.
    QVariant deger;
    // Reads the field this column should reach, from either the settings object or the window
    // record.
    std::function<QVariant(const TProperties &, const FirmaAyarlari &)> alan;
};

// P reads a TProperties field and W a FirmaAyarlari field; each wraps the field in a QVariant for
// comparison.
#define P(field) [](const TProperties &p, const FirmaAyarlari &) { return QVariant(p.field); }
#define W(field) [](const TProperties &, const FirmaAyarlari &w) { return QVariant(w.field); }

TEST(FirmaAyarlariYukle, EveryTextAndNumberReachesItsField)
{
    // Each column gets a value no other column has, so a column landing in the wrong field shows
    // up as a mismatch.
    const std::vector<DegerKolonu> kolonlar = {
        {"teccat_adres", QStringLiteral("https://katalog.örnek/"), P(katalogAdresi)},
        {"KATALOG_NAME", QStringLiteral("Ürün Kataloğu"), W(KatalogName)},
        {"VTSUNUCU_ADRES", QStringLiteral("erp.sunucu.örnek"), P(vtHostName)},
        {"VTSUNUCU_USER", QStringLiteral("erpkullanici"), P(vtUserName)},
        {"vtsunucu_dbase", QStringLiteral("SIRKET2027"), P(AktarimSirketi)},
        {"WEBADRESI", QStringLiteral("https://www.örnek/"), P(websiteadresi)},
        {"SERINO", QStringLiteral("ABC"), P(SeriNo)},
        {"VERSIYON", QStringLiteral("3.1.4.15"), P(Versiyon)},
        {"YAZIHIZI", 17, P(YaziHizi)},
        {"ISK1NAME", QStringLiteral("Genel İsk."), P(IskKolon1)},
        {"ISK2NAME", QStringLiteral("Ek İsk."), P(IskKolon2)},
        {"ISK3NAME", QStringLiteral("Marka İsk."), P(IskKolon3)},
        {"ISK4NAME", QStringLiteral("Özel İsk."), P(IskKolon4)},
        {"ISK5NAME", QStringLiteral("Kampanya"), P(IskKolon5)},
        {"ISK6NAME", QStringLiteral("Altıncı"), P(IskKolon6)},
        {"ISK7NAME", QStringLiteral("Yedinci"), P(IskKolon7)},
        {"KMPISKONTOSU", QStringLiteral("Kmp. İskontosu"), P(KmpIskontosu)},
        {"CEPISKNAME", QStringLiteral("Cep İskontosu"), P(CepIsk)},
        {"FATURA_MESAJ", QStringLiteral("Fatura kilidi metni"), P(FaturaMesaj)},
        {"TUM_MESAJ", QStringLiteral("Tüm kilit metni"), P(TumMesaj)},
        {"PRG_BASLIK", QStringLiteral("Şirket Başlığı"), P(Company)},
        {"SIPARIS_LIMITMESAJ", QStringLiteral("Sipariş limiti metni"), P(SiparisLimitMesaj)},
        {"KARGO_LIMITMESAJ", QStringLiteral("Kargo limiti metni"), P(KargoLimitMesaj)},
        {"SIPARIS_LIMITTUTAR", 1234.5, P(SiparisLimitTutar)},
        {"KARGO_LIMITTUTAR", 2750.25, P(KargoLimitTutar)},
        {"BANNER_SURE", 23, P(BannerSure)},
        {"YAZI_TEKRAR", 5, P(YYaziTekrar)},
        {"VADE_ALTLIMIT", 99.75, P(Vade_AltLimit)},
        {"VADE_GECMISGUN", 45, P(Vade_GecmisGun)},
        {"VADE_MESAJ", QStringLiteral("Vade metni"), P(Vade_Mesaj)},
        {"PROJE_KODU", QStringLiteral("PRJ-9"), P(ProjeKodu)},
        {"AKTARIM_TIPI", QStringLiteral("DEPO"), P(AktarimTipi)},
        {"DEK_SERINO", QStringLiteral("DKS"), P(DekSeriNo)},
        {"PRG_BILGI", QStringLiteral("Destek: 0 (212) 555 00 00"), W(PrgBilgi)},
        {"IADEURL", QStringLiteral("https://iade.örnek/"), P(IadeUrl)},
        {"SANALPOS_WEB_ADRESYENI", QStringLiteral("https://pos.örnek/"), P(SanalPosUrl)},
    };
    TemporaryCompanyDatabase fx;
    // All columns are written before a single load, so one read of the row must fill every field
    // together.
    for (const DegerKolonu &k : kolonlar)
        ayarla(fx.db(), QString::fromLatin1(k.kolon), k.deger);

    const Yukleme y(fx.db());
    ASSERT_TRUE(y.okundu);
    for (const DegerKolonu &k : kolonlar) {
        SCOPED_TRACE(k.kolon);
        const QVariant okunan = k.alan(*y.props, y.window);
        // Doubles are compared with tolerance. Everything else is compared as text, so int and
        // string fields compare whatever QVariant type they hold.
        if (k.deger.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(okunan.toDouble(), k.deger.toDouble());
        else
            EXPECT_EQ(okunan.toString(), k.deger.toString());
    }
}

TEST(FirmaAyarlariYukle, ErpPasswordIsKeptDecoded)
{
    TemporaryCompanyDatabase fx;
    // The column holds the Kodla-encoded text, and the loaded field must hold the plain text
    // again.
    ayarla(fx.db(), QStringLiteral("VTSUNUCU_PASSWORD"), Kodla(QStringLiteral("Gizli Şifre 42")));
    const Yukleme y(fx.db());
    EXPECT_EQ(y.props->vtPassword, QStringLiteral("Gizli Şifre 42"));
}

// ---- switches -----------------------------------------------------------------------------

enum class Tur { Bit, EBayragi };

// A switch column, how it stores on and off, and the bool field it should set.
struct Anahtar {
    const char *kolon;
    Tur tur;
    std::function<bool(const TProperties &, const FirmaAyarlari &)> alan;
};

// PB reads a TProperties bool and WB a FirmaAyarlari bool, directly.
#define PB(field) [](const TProperties &p, const FirmaAyarlari &) { return p.field; }
#define WB(field) [](const TProperties &, const FirmaAyarlari &w) { return w.field; }

const std::vector<Anahtar> &anahtarlar()
{
    // A static list built once, so element addresses stay fixed. yalnizca and the switch test
    // compare those addresses to single out one switch.
    static const std::vector<Anahtar> list = {
        {"ISKATALOG", Tur::Bit, WB(IsKatalog)},
        {"DOVIZ_ISVISIBLE", Tur::Bit, PB(DovizVisible)},
        {"HDOKUM_ISPASSWORD", Tur::Bit, PB(IsHesapPassword)},
        {"ISIRSALIYE", Tur::Bit, PB(IsIrsaliye)},
        {"FATURA_KILIT", Tur::Bit, PB(FaturaKilit)},
        {"ISSEPETSORGU", Tur::Bit, PB(IsSepetSorgu)},
        {"ISPRINTCHECK", Tur::Bit, PB(IsPrintCheck)},
        {"TUM_KILIT", Tur::Bit, PB(TumKilit)},
        {"ISMINSIPARIS", Tur::Bit, PB(MinSiparisGelsin)},
        {"ISPLSCHANGE", Tur::Bit, PB(IsPlasiyerChange)},
        {"IS_SIPARISLIMIT", Tur::Bit, PB(SiparisLimitAktif)},
        {"IS_KARGOLIMIT", Tur::Bit, PB(KargoLimitAktif)},
        {"IRSALIYE_OZELDIZAYN", Tur::Bit, PB(IrsaliyeOzelBasim)},
        {"KDVDAHIL", Tur::Bit, PB(KdvDahil)},
        {"ISSIPARISBAKIYE", Tur::Bit, PB(SiparisBakiyeGorunsun)},
        {"WEBOEM", Tur::Bit, PB(WebOem)},
        {"VADE_UYARI", Tur::Bit, PB(Vade_UyariSistemi)},
        {"ISBAKIYETAKIBI", Tur::Bit, PB(BakiyeTakibi)},
        {"ISKALEMNOT", Tur::Bit, PB(KalemNot)},
        {"COKLUCARI", Tur::Bit, PB(CokluCari)},
        {"IS_PROJE", Tur::Bit, PB(ProjeAktif)},
        {"IS_AKTARIM", Tur::Bit, PB(AktarimAktif)},
        {"MUADILVARYOK", Tur::Bit, PB(MuadilVarYok)},
        {"EKRAN_KARARTMA", Tur::Bit, PB(EkrarKarartma)},
        {"MUADIL_AYRIEKRAN", Tur::Bit, PB(MuadilUygulama)},
        {"IS_COKLUSUBE", Tur::Bit, PB(IsCokluSube)},
        {"PUAN_AKTIF", Tur::Bit, PB(PuanUygulamasi)},
        {"PUAN_URUN", Tur::Bit, PB(PuanDeger)},
        {"MUADILCOKLUEKLEME", Tur::Bit, PB(MuadilCokluEkleme)},
        {"SIPARIS_DEGISIM", Tur::Bit, PB(SiparisDegisim)},
        {"SIPARIS_ISKONTODEGISTIREMESIN", Tur::Bit, PB(SiparisIskontoDegistiremesin)},
        {"SANALPOS_EXTERNAL", Tur::Bit, PB(PosExternal)},
        {"IADE_AKTIF", Tur::Bit, PB(IadeAktif)},
        {"CEKSENET_BUGUN_UYARI", Tur::Bit, PB(CekSenetBugunUyari)},
        {"SEPET_HIZLICARI", Tur::Bit, PB(SepetRehber_HizliCari)},
        {"SANALPOS_ISACTIVE", Tur::Bit, PB(SanalPos)},
        {"SERIOTOGELSIN", Tur::EBayragi, PB(SeriOtomatik)},
        {"MUHASEBEONAY", Tur::EBayragi, PB(MuhasebeOnay)},
        {"YASLANDIRMACIKSIN", Tur::EBayragi, PB(Yaslandirma)},
        {"MUSTERIISIM", Tur::EBayragi, WB(MusteriIsim)},
        {"YURUYENYAZI", Tur::EBayragi, WB(YuruyenYazi)},
        {"ALTBANNER", Tur::EBayragi, PB(FooterIsActive)},
        {"FIYATSEKMESI", Tur::EBayragi, WB(FiyatSekmesi)},
        {"MUADILGELSIN", Tur::EBayragi, PB(MuadilGelsin)},
        {"SIPARIS_UYARISI", Tur::EBayragi, PB(SiparisUyarisi)},
        {"USTBANNER", Tur::EBayragi, WB(UstBanner)},
    };
    return list;
}

QVariant acik(Tur t, bool on)
{
    // Bit switches store 1 or 0; E-flags store E or H.
    if (t == Tur::Bit)
        return on ? 1 : 0;
    return on ? QStringLiteral("E") : QStringLiteral("H");
}

// Every switch off except `tek`; YASLANDIRMA, superseded by YASLANDIRMACIKSIN, off as well.
void yalnizca(const db::Database &db, const Anahtar *tek)
{
    // The older ageing column is kept at 0, so only the switch being tried can turn a field on.
    ayarla(db, QStringLiteral("YASLANDIRMA"), 0);
    for (const Anahtar &a : anahtarlar())
        ayarla(db, QString::fromLatin1(a.kolon), acik(a.tur, &a == tek));
}

TEST(FirmaAyarlariYukle, EachSwitchTurnsOnItsOwnFieldOnly)
{
    TemporaryCompanyDatabase fx;
    // One load per switch, with that switch alone turned on.
    for (const Anahtar &acilan : anahtarlar()) {
        SCOPED_TRACE(acilan.kolon);
        yalnizca(fx.db(), &acilan);
        const Yukleme y(fx.db());
        ASSERT_TRUE(y.okundu);
        for (const Anahtar &a : anahtarlar())
            EXPECT_EQ(a.alan(*y.props, y.window), &a == &acilan) << a.kolon;
    }
}

// The embedded schema keeps the E-flags NOT NULL; a production table may hold NULL, so the row
// is copied into a table without constraints for that case.
void kisitlariKaldir(TemporaryCompanyDatabase &fx)
{
    // CREATE TABLE AS copies the columns and the row but not the NOT NULL constraints, so NULL can
    // be stored below.
    fx.db().exec(QStringLiteral("ALTER TABLE tb_ayarlar RENAME TO tb_ayarlar_kisitli"));
    fx.db().exec(QStringLiteral("CREATE TABLE tb_ayarlar AS SELECT * FROM tb_ayarlar_kisitli"));
    // Reopening lets the connection work on the replaced table.
    fx.reopen();
}

TEST(FirmaAyarlariYukle, AnEFlagIsOnOnlyForE)
{
    // A label for the failure output, the value written to every E-flag, and whether the flag
    // should read as on.
    struct Deger { const char *ad; QVariant deger; bool acik; };
    // Only the exact upper-case E counts. Lower-case e, a longer word, empty text, NULL and the
    // number 1 all read as off.
    const Deger degerler[] = {
        {"E", QStringLiteral("E"), true},         {"H", QStringLiteral("H"), false},
        {"empty", QStringLiteral(""), false},     {"NULL", QVariant(), false},
        {"lower-case e", QStringLiteral("e"), false}, {"Evet", QStringLiteral("Evet"), false},
        {"bit 1", 1, false},
    };
    TemporaryCompanyDatabase fx;
    kisitlariKaldir(fx);
    for (const Deger &d : degerler) {
        for (const Anahtar &a : anahtarlar()) {
            // Bit switches keep the values the demo row has; only E-flags are rewritten.
            if (a.tur == Tur::EBayragi)
                ayarla(fx.db(), QString::fromLatin1(a.kolon), d.deger);
        }
        // Setting the older bit to 1 shows that Yaslandirma is decided by YASLANDIRMACIKSIN alone,
        // here off unless the flag is E.
        ayarla(fx.db(), QStringLiteral("YASLANDIRMA"), 1); // must not decide Yaslandirma
        const Yukleme y(fx.db());
        for (const Anahtar &a : anahtarlar()) {
            if (a.tur == Tur::EBayragi) {
                EXPECT_EQ(a.alan(*y.props, y.window), d.acik) << d.ad << " in " << a.kolon;
            }
        }
    }
}

TEST(FirmaAyarlariYukle, AgeingFollowsItsEFlagNotTheOlderBit)
{
    struct Vaka { int yaslandirma; const char *ciksin; bool beklenen; };
    TemporaryCompanyDatabase fx;
    // In every case the expected value is ciksin == "E"; the older bit never changes the result,
    // as in {1, "H"} giving false.
    for (const Vaka v : {Vaka{1, "H", false}, Vaka{1, "E", true}, Vaka{0, "E", true}, Vaka{0, "H", false},
                         Vaka{1, "Evet", false}}) {
        SCOPED_TRACE(std::to_string(v.yaslandirma) + v.ciksin);
        ayarla(fx.db(), QStringLiteral("YASLANDIRMA"), v.yaslandirma);
        ayarla(fx.db(), QStringLiteral("YASLANDIRMACIKSIN"), QString::fromLatin1(v.ciksin));
        const Yukleme y(fx.db());
        EXPECT_EQ(y.props->Yaslandirma, v.beklenen);
    }
}

// ---- derived values -----------------------------------------------------------------------

TEST(FirmaAyarlariYukle, BannerRepeatsAreAtLeastAHundredForAllThree)
{
    struct Vaka { int kayitli; int beklenen; };
    TemporaryCompanyDatabase fx;
    // A stored value below 100 is raised to 100 and a larger one kept, e.g. 30 -> 100, 99 -> 100,
    // 250 -> 250. The one column feeds the left, right and footer repeats alike.
    for (const Vaka v : {Vaka{30, 100}, Vaka{0, 100}, Vaka{99, 100}, Vaka{100, 100}, Vaka{250, 250}}) {
        SCOPED_TRACE(v.kayitli);
        ayarla(fx.db(), QStringLiteral("BANNER_TEKRAR"), v.kayitli);
        const Yukleme y(fx.db());
        EXPECT_EQ(y.props->BannerLeftTekrar, v.beklenen);
        EXPECT_EQ(y.props->BannerRightTekrar, v.beklenen);
        EXPECT_EQ(y.props->FootherTekrar, v.beklenen);
    }
}

TEST(FirmaAyarlariYukle, HighlightColoursAreWindowsColourValues)
{
    struct Vaka { const char *ad; QVariant kayitli; QColor beklenen; };
    // The stored number keeps red in its low byte and blue in its high byte, so 0xCCFFFF reads as
    // red FF, green FF, blue CC. NULL and the negative value give an invalid QColor.
    const Vaka vakalar[] = {
        {"NULL gives the default", QVariant(), QColor()},
        {"red is stored in the low byte", 0x0000FF, QColor(255, 0, 0)},
        {"blue is stored in the high byte", 0xFF0000, QColor(0, 0, 255)},
        {"light yellow", 0xCCFFFF, QColor(0xFF, 0xFF, 0xCC)},
        {"black", 0, QColor(0, 0, 0)},
        {"system colour reference gives the default", qlonglong(-16777201), QColor()},
    };
    TemporaryCompanyDatabase fx;
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        ayarla(fx.db(), QStringLiteral("RENK1"), v.kayitli);
        // RENK2 is rewritten each pass and must stay green, so the two colours are read
        // independently.
        ayarla(fx.db(), QStringLiteral("RENK2"), 0x00FF00);
        const Yukleme y(fx.db());
        EXPECT_EQ(y.window.Renk1, v.beklenen);
        EXPECT_EQ(y.window.Renk2, QColor(0, 255, 0));
    }
}

TEST(FirmaAyarlariYukle, PosPictureIsDecoded)
{
    // A small one-colour image saved as PNG into a byte array, to store in POS_IMAGE.
    QImage resim(6, 4, QImage::Format_RGB32);
    resim.fill(QColor(10, 120, 200));
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    ASSERT_TRUE(resim.save(&tampon, "PNG"));

    TemporaryCompanyDatabase fx;
    ayarla(fx.db(), QStringLiteral("POS_IMAGE"), png);
    {
        const Yukleme y(fx.db());
        ASSERT_FALSE(y.window.PosImage.isNull());
        EXPECT_EQ(y.window.PosImage.size(), QSize(6, 4));
        // The pixel check shows the stored bytes were really decoded, not just sized.
        EXPECT_EQ(QColor(y.window.PosImage.pixel(2, 2)), QColor(10, 120, 200));
    }
    // NULL in the column leaves the image null.
    ayarla(fx.db(), QStringLiteral("POS_IMAGE"), QVariant());
    EXPECT_TRUE(Yukleme(fx.db()).window.PosImage.isNull());
}

TEST(FirmaAyarlariYukle, ShippingPlacesFollowTheBranchSetting)
{
    TemporaryCompanyDatabase fx;
    // Two branches replace the demo rows. The settings row gets its own branch 0, store 9 and
    // name, distinct from both.
    fx.db().exec(QStringLiteral("DELETE FROM TB_SUBELER"));
    fx.db().exec(QStringLiteral("INSERT INTO TB_SUBELER (SUBE_KODU, DEPO_KODU, SUBE_ADI) VALUES (1, 5, 'Şube A'), (2, 6, 'Şube B')"));
    fx.db().exec(QStringLiteral("UPDATE tb_ayarlar SET SUBE_KODU = 0, DEPO_KODU = 9, SUBE_ADI = 'Merkez'"));

    struct Vaka { int cokluSube; QStringList basliklar; };
    // With IS_COKLUSUBE on, the shipping places are the TB_SUBELER branches in the order shown.
    // With it off, there is one place, the settings row's own SUBE_ADI.
    for (const Vaka &v : {Vaka{1, {QStringLiteral("Şube A"), QStringLiteral("Şube B")}}, Vaka{0, {QStringLiteral("Merkez")}}}) {
        SCOPED_TRACE(v.cokluSube);
        ayarla(fx.db(), QStringLiteral("IS_COKLUSUBE"), v.cokluSube);
        const Yukleme y(fx.db());
        QStringList basliklar;
        for (const SevkiyatYeri &s : y.window.SevkiyatYerleri)
            basliklar << s.Baslik;
        EXPECT_EQ(basliklar, v.basliklar);
    }
}

// ---- damaged or empty table ---------------------------------------------------------------

TEST(FirmaAyarlariYukle, AMissingColumnFailsWithoutChangingAnything)
{
    TemporaryCompanyDatabase fx;
    // Columns of different kinds spread over the row: a text, the encoded password, the title, a
    // colour and two E-flags.
    for (const char *kolon : {"teccat_adres", "VTSUNUCU_PASSWORD", "PRG_BASLIK", "RENK2", "SERIOTOGELSIN", "USTBANNER"}) {
        SCOPED_TRACE(kolon);
        const QString ad = QString::fromLatin1(kolon);
        // Renaming the column makes the load's read of that name fail.
        fx.db().exec(QStringLiteral("ALTER TABLE tb_ayarlar RENAME COLUMN %1 TO ESKI_KOLON").arg(ad));
        // The connection is reopened so it sees the changed table.
        fx.reopen(); // a new start sees the changed table
        QTemporaryDir program;
        TProperties props(program.path());
        // A value set before the load, which the failed load must leave as it was.
        props.Company = QStringLiteral("önceki başlık");
        FirmaAyarlari window;
        window.PrgBilgi = QStringLiteral("önceki bilgi");
        try {
            FirmaAyarlariYukle(fx.db(), props, window);
            ADD_FAILURE() << "no error";
        } catch (const db::DbError &e) {
            // The thrown DbError must name the missing column.
            EXPECT_TRUE(e.message().contains(ad)) << e.message().toStdString();
        }
        EXPECT_EQ(props.Company, QStringLiteral("önceki başlık"));
        EXPECT_EQ(window.PrgBilgi, QStringLiteral("önceki bilgi"));
        // Renamed back and reopened, so the next pass and the final load see a whole table.
        fx.db().exec(QStringLiteral("ALTER TABLE tb_ayarlar RENAME COLUMN ESKI_KOLON TO %1").arg(ad));
        fx.reopen();
    }
    // After the loop the table loads again.
    EXPECT_TRUE(Yukleme(fx.db()).okundu);
}

TEST(FirmaAyarlariYukle, AnEmptyTableKeepsTheDefaults)
{
    TemporaryCompanyDatabase fx;
    // Leaves tb_ayarlar with no row at all.
    fx.db().exec(QStringLiteral("DELETE FROM tb_ayarlar"));
    const Yukleme y(fx.db());
    // The load reports false and leaves every default: empty title, switches off, repeats at 0
    // (the at-least-100 rule is not applied), no shipping places, and an invalid colour.
    EXPECT_FALSE(y.okundu);
    EXPECT_TRUE(y.props->Company.isEmpty());
    EXPECT_FALSE(y.props->FaturaKilit);
    EXPECT_EQ(y.props->BannerLeftTekrar, 0);
    EXPECT_TRUE(y.window.SevkiyatYerleri.isEmpty());
    EXPECT_FALSE(y.window.Renk1.isValid());
}

TEST(FirmaAyarlariYukle, TheDemoRowReadsAsStored)
{
    TemporaryCompanyDatabase fx;
    const Yukleme y(fx.db());
    ASSERT_TRUE(y.okundu);
    // The stored row is read directly, so the check follows whatever the demo data holds.
    const db::ResultSet row = fx.db().query(QStringLiteral("SELECT PRG_BASLIK, IS_COKLUSUBE FROM tb_ayarlar"));
    EXPECT_EQ(y.props->Company, row.str(0, "PRG_BASLIK"));
    EXPECT_FALSE(y.props->Company.isEmpty());
    EXPECT_EQ(y.props->IsCokluSube, row.toBool(0, "IS_COKLUSUBE"));
    // The demo row yields at least one shipping place.
    EXPECT_FALSE(y.window.SevkiyatYerleri.isEmpty());
}

} // namespace
