// The loaders that follow the login: the current customer, a dealer's permissions, the shipping
// places, the sales rep lists and the exchange rates.

#include "companydb/TestFixture.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "login/Doviz.h"
#include "login/MusteriYukle.h"
#include "login/PlasiyerListeleri.h"
#include "login/SevkiyatYerleri.h"
#include "login/YetkiYukle.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

using companydb::TemporaryCompanyDatabase;

namespace {

// ---- MusteriYukle -------------------------------------------------------------------------

struct MusteriAlani {
    const char *kolon;   // column of tb_carisabit, seen through VW_CARI
    QVariant deger;      // stored value
    // alan pulls the member under test from the loaded user. beklenen differs from deger only
    // where a conversion applies, e.g. IS_KARGOLIMIT stored as 1 and expected as true.
    std::function<QVariant(const TProgramUser &)> alan;
    QVariant beklenen;
};

// All nine columns of 1204 are written before a single MusteriYukle call, so each member must come
// from its own column. Values with Turkish letters check that the text arrives unaltered.
TEST(MusteriYukle, ReadsEveryCustomerFieldFromItsRow)
{
    TemporaryCompanyDatabase fx;
    const std::vector<MusteriAlani> alanlar = {
        {"cari_isim", QStringLiteral("ŞİMŞEK OTO İÇ VE DIŞ TİC."), [](const TProgramUser &u) { return QVariant(u.Cariisim); }, QStringLiteral("ŞİMŞEK OTO İÇ VE DIŞ TİC.")},
        {"adres1", QStringLiteral("GÜLTEPE MAH. 12. SOK. NO:4"), [](const TProgramUser &u) { return QVariant(u.CariAdres); }, QStringLiteral("GÜLTEPE MAH. 12. SOK. NO:4")},
        {"il", QStringLiteral("ÇANAKKALE"), [](const TProgramUser &u) { return QVariant(u.CariIl); }, QStringLiteral("ÇANAKKALE")},
        {"ilce", QStringLiteral("BİGA"), [](const TProgramUser &u) { return QVariant(u.CariIlce); }, QStringLiteral("BİGA")},
        {"tel1", QStringLiteral("0 (286) 111 22 33"), [](const TProgramUser &u) { return QVariant(u.CariTel); }, QStringLiteral("0 (286) 111 22 33")},
        {"cari_durumu", QStringLiteral("B"), [](const TProgramUser &u) { return QVariant(u.Durumu); }, QStringLiteral("B")},
        {"AYNICARI", QStringLiteral("ANA77"), [](const TProgramUser &u) { return QVariant(u.AyniCari); }, QStringLiteral("ANA77")},
        {"IS_KARGOLIMIT", 1, [](const TProgramUser &u) { return QVariant(u.KargoLimitAktif); }, true},
        {"KOSUL_KODU", QStringLiteral("K9"), [](const TProgramUser &u) { return QVariant(u.KosulKodu); }, QStringLiteral("K9")},
    };
    for (const MusteriAlani &a : alanlar) {
        fx.db().exec(QStringLiteral("UPDATE tb_carisabit SET %1 = :V WHERE cari_kod = '1204'").arg(QLatin1String(a.kolon)),
                     {{QStringLiteral("V"), a.deger}});
    }

    TProgramUser user;
    ASSERT_TRUE(MusteriYukle(fx.db(), user, QStringLiteral("1204")));
    EXPECT_EQ(user.CariKodu, QStringLiteral("1204"));
    for (const MusteriAlani &a : alanlar) {
        SCOPED_TRACE(a.kolon);
        EXPECT_EQ(a.alan(user), a.beklenen);
    }
}

// Loading 1206 into the record that already holds 1204 must overwrite every customer field,
// including with empty text and false. Name and phone are compared with what 1206's row actually
// holds.
TEST(MusteriYukle, AnotherCustomerReplacesTheCustomerFields)
{
    TemporaryCompanyDatabase fx;
    fx.db().exec(QStringLiteral("UPDATE tb_carisabit SET cari_durumu='C', IS_KARGOLIMIT=1, AYNICARI='X1', KOSUL_KODU='K1' WHERE cari_kod='1204'"));
    fx.db().exec(QStringLiteral("UPDATE tb_carisabit SET cari_durumu='', IS_KARGOLIMIT=0, AYNICARI='', KOSUL_KODU='K3' WHERE cari_kod='1206'"));
    TProgramUser user;
    ASSERT_TRUE(MusteriYukle(fx.db(), user, QStringLiteral("1204")));
    ASSERT_TRUE(MusteriYukle(fx.db(), user, QStringLiteral("1206")));

    const db::ResultSet row = fx.db().query(QStringLiteral("SELECT cari_isim, tel1 FROM tb_carisabit WHERE cari_kod='1206'"));
    EXPECT_EQ(user.CariKodu, QStringLiteral("1206"));
    EXPECT_EQ(user.Cariisim, row.str(0, "cari_isim"));
    EXPECT_EQ(user.CariTel, row.str(0, "tel1"));
    EXPECT_EQ(user.Durumu, QString());
    EXPECT_FALSE(user.KargoLimitAktif);
    EXPECT_EQ(user.AyniCari, QString());
    EXPECT_EQ(user.KosulKodu, QStringLiteral("K3"));
}

// For an unknown code, MusteriYukle returns false but still sets CariKodu to the requested code,
// and it clears the customer fields loaded for 1204.
TEST(MusteriYukle, UnknownCustomerLeavesAnEmptyCustomer)
{
    TemporaryCompanyDatabase fx;
    fx.db().exec(QStringLiteral("UPDATE tb_carisabit SET cari_durumu='B', IS_KARGOLIMIT=1 WHERE cari_kod='1204'"));
    TProgramUser user;
    user.KullaniciKodu = QStringLiteral("1204");
    user.TerninalNo = 3;
    ASSERT_TRUE(MusteriYukle(fx.db(), user, QStringLiteral("1204")));

    EXPECT_FALSE(MusteriYukle(fx.db(), user, QStringLiteral("9999")));
    EXPECT_EQ(user.CariKodu, QStringLiteral("9999"));
    for (const QString &alan : {user.Cariisim, user.CariAdres, user.CariIl, user.CariIlce, user.CariTel,
                                user.Durumu, user.AyniCari, user.KosulKodu})
        EXPECT_TRUE(alan.isEmpty()) << alan.toStdString();
    EXPECT_FALSE(user.KargoLimitAktif);
    // The login's part of the record is not the customer's.
    EXPECT_EQ(user.KullaniciKodu, QStringLiteral("1204"));
    EXPECT_EQ(user.TerninalNo, 3);
}

// ---- YetkiYukle ---------------------------------------------------------------------------

struct YetkiKolonu {
    const char *kolon;
    // A pointer to a bool member of CariYetkileri, so the tests read any permission generically as
    // y.*alan.
    bool CariYetkileri::*alan;
};

// A function-local static built once, so every call returns the same entries at stable addresses;
// the first YetkiYukle test compares entry addresses.
const std::vector<YetkiKolonu> &yetkiKolonlari()
{
    static const std::vector<YetkiKolonu> list = {
        {"SIPARIS_GECME", &CariYetkileri::SIPARIS_GECME},
        {"ARAMA_YAPSIN", &CariYetkileri::ARAMA_YAPSIN},
        {"HAREKET_GORME", &CariYetkileri::HAREKET_GORME},
        {"YASLANDIRMA_GORME", &CariYetkileri::YASLANDIRMA_GORME},
        {"POS_KULLANIM", &CariYetkileri::POS_KULLANIM},
        {"BEKLEMEVRAK_GORME", &CariYetkileri::BEKLEMEVRAK_GORME},
        {"ENCOKSATAN_GORME", &CariYetkileri::ENCOKSATAN_GORME},
        {"REPXPERT_GORME", &CariYetkileri::REPXPERT_GORME},
        {"RESIM_GOSTER", &CariYetkileri::RESIM_GOSTER},
        {"MUADIL_GOSTER", &CariYetkileri::MUADIL_GOSTER},
        {"MIKTAR_GOSTERME", &CariYetkileri::MIKTAR_GOSTERME},
    };
    return list;
}

// Every permission column of the dealer's rows set to `deger`, `tersi` to the opposite.
void yetkileriAyarla(const db::Database &db, const QString &cari, bool deger, const char *tersi)
{
    // With tersi null, every column gets deger; otherwise only the column named tersi gets the
    // opposite. For example, deger true and tersi "POS_KULLANIM" leave only POS_KULLANIM at 0. All
    // of the customer's rows are updated, whatever their terminal.
    for (const YetkiKolonu &k : yetkiKolonlari()) {
        const bool v = (tersi && qstrcmp(k.kolon, tersi) == 0) ? !deger : deger;
        db.exec(QStringLiteral("UPDATE tb_cariyetki SET %1 = :V WHERE cari_kod = :K").arg(QLatin1String(k.kolon)),
                {{QStringLiteral("V"), v ? 1 : 0}, {QStringLiteral("K"), cari}});
    }
}

// Each pass turns one column off and the rest on, then expects exactly that member false, which
// catches columns that are swapped or mapped to the same member. The pass rewrites every column,
// so nothing leaks from the previous pass.
TEST(YetkiYukle, EachPermissionColumnReachesItsOwnMember)
{
    TemporaryCompanyDatabase fx;
    for (const YetkiKolonu &kapali : yetkiKolonlari()) {
        SCOPED_TRACE(kapali.kolon);
        yetkileriAyarla(fx.db(), QStringLiteral("1204"), true, kapali.kolon);
        TProgramUser user;
        const CariYetkileri y = YetkiYukle(fx.db(), user, QStringLiteral("1204"), 1);
        ASSERT_TRUE(y.bulundu);
        for (const YetkiKolonu &k : yetkiKolonlari())
            EXPECT_EQ(y.*k.alan, &k != &kapali) << k.kolon;
        // Only SIPARIS_GECME and ARAMA_YAPSIN are also copied into the user record.
        EXPECT_EQ(user.SiparisGecebilme, y.SIPARIS_GECME);
        EXPECT_EQ(user.Aramayapsin, y.ARAMA_YAPSIN);
    }
}

// Presetting both user flags to true shows that YetkiYukle overwrites them from the row instead of
// only raising them.
TEST(YetkiYukle, RowWithEverythingOffIsAppliedToTheUserRecord)
{
    TemporaryCompanyDatabase fx;
    yetkileriAyarla(fx.db(), QStringLiteral("1204"), false, nullptr);
    TProgramUser user;
    user.SiparisGecebilme = user.Aramayapsin = true;
    const CariYetkileri y = YetkiYukle(fx.db(), user, QStringLiteral("1204"), 1);
    ASSERT_TRUE(y.bulundu);
    for (const YetkiKolonu &k : yetkiKolonlari())
        EXPECT_FALSE(y.*k.alan) << k.kolon;
    EXPECT_FALSE(user.SiparisGecebilme);
    EXPECT_FALSE(user.Aramayapsin);
}

// Both a customer without a permission row and an unknown code give bulundu false. Every member
// then equals a default-constructed CariYetkileri, and the user gets ordering and search rights.
TEST(YetkiYukle, WithoutARowTheDealerMayOrderAndSearchAndSeesTheDesign)
{
    TemporaryCompanyDatabase fx;
    for (const char *cari : {"1201", "9999"}) { // 1201 has no permission row; 9999 is no customer
        SCOPED_TRACE(cari);
        TProgramUser user; // the login may have left them off
        const CariYetkileri y = YetkiYukle(fx.db(), user, QString::fromLatin1(cari), 1);
        EXPECT_FALSE(y.bulundu);
        const CariYetkileri tasarim;
        for (const YetkiKolonu &k : yetkiKolonlari())
            EXPECT_EQ(y.*k.alan, tasarim.*k.alan) << k.kolon;
        EXPECT_FALSE(y.MIKTAR_GOSTERME);
        EXPECT_TRUE(user.SiparisGecebilme);
        EXPECT_TRUE(user.Aramayapsin);
    }
}

TEST(YetkiYukle, AsksForTheInstallationsTerminal)
{
    TemporaryCompanyDatabase fx;
    // 1203 has a general row and one of its own for terminal 2.
    fx.db().exec(QStringLiteral("UPDATE tb_cariyetki SET SIPARIS_GECME = CASE terminal_no WHEN 2 THEN 0 ELSE 1 END WHERE cari_kod='1203'"));
    struct Vaka { int terminal; bool siparis; };
    // Terminal 2 must read its own row, and terminal 1 must not see terminal 2's. The return value
    // is ignored; only the user record is checked.
    for (const Vaka v : {Vaka{2, false}, Vaka{1, true}}) {
        SCOPED_TRACE(v.terminal);
        TProgramUser user;
        YetkiYukle(fx.db(), user, QStringLiteral("1203"), v.terminal);
        EXPECT_EQ(user.SiparisGecebilme, v.siparis);
    }
}

// ---- SevkiyatYerleriYukle -----------------------------------------------------------------

struct SevkiyatVakasi {
    const char *ad;
    bool cokluSube;
    // Expected items, in the order the loader must return them.
    QList<SevkiyatYeri> beklenen;
};

TEST(SevkiyatYerleriYukle, BranchesWhenMultiBranchElseTheSettingsPlace)
{
    TemporaryCompanyDatabase fx;
    // Emptied first so demo branches do not appear among the three inserted.
    fx.db().exec(QStringLiteral("DELETE FROM TB_SUBELER"));
    fx.db().exec(QStringLiteral("INSERT INTO TB_SUBELER (SUBE_KODU, DEPO_KODU, SUBE_ADI) VALUES"
                                " (10, 4, 'Ankara Şube'), (3, 12, 'Bursa Depo'), (0, 1, 'Merkez')"));
    fx.db().exec(QStringLiteral("UPDATE tb_ayarlar SET SUBE_KODU = 7, DEPO_KODU = 21, SUBE_ADI = 'Tek Depo'"));

    // Deger is the branch code followed by the depot code as text: branch 10 and depot 4 give
    // "104", and 0 and 1 give "01". The multi-branch list is expected in insertion order (10, 3,
    // 0), not in code order. Without multi-branch, the single item comes from tb_ayarlar, where 7
    // and 21 give "721".
    const SevkiyatVakasi vakalar[] = {
        {"multi-branch", true,
         {{QStringLiteral("Ankara Şube"), QStringLiteral("104"), 4},
          {QStringLiteral("Bursa Depo"), QStringLiteral("312"), 12},
          {QStringLiteral("Merkez"), QStringLiteral("01"), 1}}},
        {"one branch", false, {{QStringLiteral("Tek Depo"), QStringLiteral("721"), 21}}},
    };
    for (const SevkiyatVakasi &v : vakalar) {
        SCOPED_TRACE(v.ad);
        const QList<SevkiyatYeri> yerler = SevkiyatYerleriYukle(fx.db(), v.cokluSube);
        ASSERT_EQ(yerler.size(), v.beklenen.size());
        for (qsizetype i = 0; i < yerler.size(); ++i) {
            EXPECT_EQ(yerler[i].Baslik, v.beklenen[i].Baslik);
            EXPECT_EQ(yerler[i].Deger, v.beklenen[i].Deger);
            EXPECT_EQ(yerler[i].DepoKodu, v.beklenen[i].DepoKodu);
        }
    }
}

// With both sources empty, either mode returns an empty list and no placeholder item.
TEST(SevkiyatYerleriYukle, NoRowsGiveNoItems)
{
    TemporaryCompanyDatabase fx;
    fx.db().exec(QStringLiteral("DELETE FROM TB_SUBELER"));
    fx.db().exec(QStringLiteral("DELETE FROM tb_ayarlar"));
    EXPECT_TRUE(SevkiyatYerleriYukle(fx.db(), true).isEmpty());
    EXPECT_TRUE(SevkiyatYerleriYukle(fx.db(), false).isEmpty());
}

// ---- PlasiyerListeleriYukle ---------------------------------------------------------------

TEST(PlasiyerListeleriYukle, EveryRepCodeOfTheCustomersOnceInCodeOrder)
{
    TemporaryCompanyDatabase fx;
    // Clears every customer's rep code first, so only the six assignments below count.
    fx.db().exec(QStringLiteral("UPDATE tb_carisabit SET PLASIYER_KODU = NULL"));
    struct Atama { const char *cari; QVariant plasiyer; };
    // P02 is assigned twice. 1204 gets an empty string, built explicitly rather than as a null
    // QString, while 1206 gets SQL NULL. The result must hold each non-empty code once, sorted,
    // with Deger and Aciklama both equal to the code.
    for (const Atama &a : {Atama{"1201", QStringLiteral("P02")}, Atama{"1202", QStringLiteral("P01")},
                           Atama{"1203", QStringLiteral("P02")}, Atama{"1204", QString(QLatin1String(""))},
                           Atama{"1205", QStringLiteral("A07")}, Atama{"1206", QVariant()}}) {
        fx.db().exec(QStringLiteral("UPDATE tb_carisabit SET PLASIYER_KODU = :P WHERE cari_kod = :K"),
                     {{QStringLiteral("P"), a.plasiyer}, {QStringLiteral("K"), QString::fromLatin1(a.cari)}});
    }

    const QList<PlasiyerOgesi> liste = PlasiyerListeleriYukle(fx.db());
    QStringList degerler, aciklamalar;
    for (const PlasiyerOgesi &o : liste) {
        degerler << o.Deger;
        aciklamalar << o.Aciklama;
    }
    const QStringList beklenen = {QStringLiteral("A07"), QStringLiteral("P01"), QStringLiteral("P02")};
    EXPECT_EQ(degerler, beklenen);
    EXPECT_EQ(aciklamalar, beklenen);
}

TEST(PlasiyerListeleriYukle, CustomersWithoutRepsGiveAnEmptyList)
{
    TemporaryCompanyDatabase fx;
    // Customers below 1205 get NULL and the rest get empty text; both must be skipped, leaving no
    // items.
    fx.db().exec(QStringLiteral("UPDATE tb_carisabit SET PLASIYER_KODU = CASE WHEN cari_kod < '1205' THEN NULL ELSE '' END"));
    EXPECT_TRUE(PlasiyerListeleriYukle(fx.db()).isEmpty());
}

// ---- DovizYukle ---------------------------------------------------------------------------

struct DovizVakasi {
    const char *ad;
    const char *hazirlik; // may be null
    // The expected euro rate, 0 when its row has been deleted; dolar works the same way.
    double euro;
    double dolar;
};

// Rates are set by the ids from EuroID() and DolarID(), and every other currency gets 99, so
// reading a wrong id shows up as 99. A deleted row must give 0 for that rate alone. Each case
// takes a fresh database because hazirlik deletes rows.
TEST(DovizYukle, RatesByTheDeploymentsCurrencyIds)
{
    QTemporaryDir program;
    const TProperties props(program.path());
    const DovizVakasi vakalar[] = {
        {"both rates", nullptr, 38.1234, 35.5678},
        {"no euro row", "DELETE FROM TB_DOVIZ WHERE DOVIZ_ID = 2", 0, 35.5678},
        {"no dollar row", "DELETE FROM TB_DOVIZ WHERE DOVIZ_ID = 1", 38.1234, 0},
    };
    for (const DovizVakasi &v : vakalar) {
        SCOPED_TRACE(v.ad);
        TemporaryCompanyDatabase fx;
        fx.db().exec(QStringLiteral("UPDATE TB_DOVIZ SET DOVIZ_DEGER = CASE DOVIZ_ID WHEN :E THEN 38.1234 WHEN :D THEN 35.5678 ELSE 99 END"),
                     {{QStringLiteral("E"), props.EuroID()}, {QStringLiteral("D"), props.DolarID()}});
        if (v.hazirlik)
            fx.db().exec(QString::fromLatin1(v.hazirlik));
        const DovizKurlari kurlar = DovizYukle(fx.db(), props);
        EXPECT_DOUBLE_EQ(kurlar.Euro, v.euro);
        EXPECT_DOUBLE_EQ(kurlar.Dolar, v.dolar);
    }
}

// Rounds to four decimals with a comma: 35.56789 becomes "35,5679", 1234.5 is padded to
// "1234,5000", and no thousands separator is added.
TEST(DovizKuruMetni, FourDecimalsWithATurkishComma)
{
    struct Vaka { double kur; const char *metin; };
    for (const Vaka &v : {Vaka{36.4207, "36,4207"}, Vaka{1234.5, "1234,5000"}, Vaka{35.56789, "35,5679"},
                          Vaka{0, "0,0000"}}) {
        EXPECT_EQ(DovizKuruMetni(v.kur), QString::fromLatin1(v.metin)) << v.kur;
    }
}

} // namespace
