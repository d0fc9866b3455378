/*
 * Fills the reference tables the rest of the demo data relies on. It writes the single settings
 * row in tb_ayarlar, then four currencies and three branches each with its own warehouse. Last
 * come the catalogue lists: supplier brands, a three-level category tree, and vehicle brands and
 * models. writeReferenceData calls these steps in that order.
 */
#include "Catalogue.h"
#include "Writers.h"

namespace companydb::demo {

namespace {

// Flag settings are written as 1 for on and 0 for off.
QVariant on() { return 1; }
QVariant off() { return 0; }

// Gives the build's version text, or an empty string when the build defines none.
QString programVersion()
{
#ifdef LURDA_VERSION
    // The client updates itself when this differs from its own version.
    return QStringLiteral(LURDA_VERSION);
#else
    return QString();
#endif
}

// Writes the settings as one row keyed by column name. Some flags are numeric 1/0 and others
// single-letter text, each kept in the form its column uses.
void writeSettings(const Context &ctx)
{
    // SUBE_KODU 0 and DEPO_KODU 1 below name the central branch and its warehouse from
    // writeCurrenciesAndPlaces. POS_IMAGE is given a null value.
    const Row row = {
        {QStringLiteral("teccat_adres"), QStringLiteral("https://katalog.lurda.example/")},
        {QStringLiteral("ISKATALOG"), off()},
        {QStringLiteral("KATALOG_NAME"), QStringLiteral("Katalog")},
        // The embedded ERP database needs no server: these stay empty in the demo.
        {QStringLiteral("VTSUNUCU_ADRES"), QString()},
        {QStringLiteral("VTSUNUCU_USER"), QString()},
        {QStringLiteral("VTSUNUCU_PASSWORD"), QString()},
        {QStringLiteral("vtsunucu_dbase"), QStringLiteral("LURDA2026")},
        {QStringLiteral("WEBADRESI"), QStringLiteral("https://www.lurda.example/")},
        {QStringLiteral("SERINO"), QStringLiteral("LRD")},
        {QStringLiteral("VERSIYON"), programVersion()},
        {QStringLiteral("YAZIHIZI"), 40},
        {QStringLiteral("ISK1NAME"), QStringLiteral("İSK1 %")},
        {QStringLiteral("ISK2NAME"), QStringLiteral("İSK2 %")},
        {QStringLiteral("ISK3NAME"), QStringLiteral("İSK3 %")},
        {QStringLiteral("ISK4NAME"), QStringLiteral("İSK4 %")},
        {QStringLiteral("ISK5NAME"), QStringLiteral("KMP %")},
        {QStringLiteral("ISK6NAME"), QStringLiteral("İSK6 %")},
        {QStringLiteral("ISK7NAME"), QStringLiteral("İSK7 %")},
        {QStringLiteral("KMPISKONTOSU"), QStringLiteral("Kampanya İskontosu")},
        {QStringLiteral("CEPISKNAME"), QStringLiteral("Cep İsk.")},
        {QStringLiteral("DOVIZ_ISVISIBLE"), on()},
        {QStringLiteral("HDOKUM_ISPASSWORD"), off()},
        {QStringLiteral("ISIRSALIYE"), on()},
        {QStringLiteral("FATURA_KILIT"), on()},
        {QStringLiteral("ISSEPETSORGU"), on()},
        {QStringLiteral("ISPRINTCHECK"), on()},
        {QStringLiteral("FATURA_MESAJ"), QStringLiteral("Fatura işlemlerine kilitlisiniz. Lütfen muhasebe bölümümüzü arayınız.")},
        {QStringLiteral("TUM_KILIT"), on()},
        {QStringLiteral("TUM_MESAJ"), QStringLiteral("Tüm işlemlere kilitlisiniz. Lütfen satış temsilcinizi arayınız.")},
        {QStringLiteral("PRG_BASLIK"), QStringLiteral("Lurda Otomotiv Yedek Parça - Bayi Sipariş Sistemi")},
        {QStringLiteral("ISMINSIPARIS"), on()},
        {QStringLiteral("ISPLSCHANGE"), on()},
        {QStringLiteral("IS_SIPARISLIMIT"), on()},
        {QStringLiteral("IS_KARGOLIMIT"), on()},
        {QStringLiteral("SIPARIS_LIMITMESAJ"), QStringLiteral("Sipariş tutarınız en az sipariş limitinin altında.")},
        {QStringLiteral("KARGO_LIMITMESAJ"), QStringLiteral("Ücretsiz kargo limitinin altındasınız; kargo ücreti alıcıya aittir.")},
        {QStringLiteral("SIPARIS_LIMITTUTAR"), 250.0},
        {QStringLiteral("KARGO_LIMITTUTAR"), 1500.0},
        {QStringLiteral("YASLANDIRMA"), on()},
        {QStringLiteral("IRSALIYE_OZELDIZAYN"), off()},
        {QStringLiteral("KDVDAHIL"), off()},
        {QStringLiteral("ISSIPARISBAKIYE"), off()},
        {QStringLiteral("WEBOEM"), off()},
        {QStringLiteral("BANNER_SURE"), 10},
        {QStringLiteral("BANNER_TEKRAR"), 100},
        {QStringLiteral("YAZI_TEKRAR"), 3},
        {QStringLiteral("VADE_UYARI"), on()},
        {QStringLiteral("VADE_ALTLIMIT"), 100.0},
        {QStringLiteral("VADE_GECMISGUN"), 30},
        {QStringLiteral("VADE_MESAJ"), QStringLiteral(" Vadesi geçmiş borcunuz bulunmaktadır. Lütfen ödemenizi yapınız.")},
        {QStringLiteral("ISBAKIYETAKIBI"), on()},
        {QStringLiteral("ISKALEMNOT"), on()},
        {QStringLiteral("COKLUCARI"), on()},
        {QStringLiteral("PROJE_KODU"), QString()},
        {QStringLiteral("IS_PROJE"), off()},
        {QStringLiteral("AKTARIM_TIPI"), QString()},
        {QStringLiteral("DEK_SERINO"), QString()},
        {QStringLiteral("IS_AKTARIM"), off()},
        {QStringLiteral("MUADILVARYOK"), on()},
        {QStringLiteral("EKRAN_KARARTMA"), off()},
        {QStringLiteral("MUADIL_AYRIEKRAN"), off()},
        {QStringLiteral("PRG_BILGI"), QStringLiteral("Destek hattı: 0 (258) 000 00 00")},
        {QStringLiteral("IS_COKLUSUBE"), on()},
        {QStringLiteral("PUAN_AKTIF"), on()},
        {QStringLiteral("PUAN_URUN"), off()},
        {QStringLiteral("MUADILCOKLUEKLEME"), on()},
        {QStringLiteral("SIPARIS_DEGISIM"), on()},
        {QStringLiteral("SIPARIS_ISKONTODEGISTIREMESIN"), off()},
        {QStringLiteral("SANALPOS_EXTERNAL"), off()},
        {QStringLiteral("IADE_AKTIF"), off()},
        {QStringLiteral("CEKSENET_BUGUN_UYARI"), on()},
        {QStringLiteral("IADEURL"), QString()},
        {QStringLiteral("SEPET_HIZLICARI"), on()},
        // Light colours whichever byte order the reader assumes.
        {QStringLiteral("RENK1"), 0xCCFFFF},
        {QStringLiteral("RENK2"), 0xCCFFCC},
        {QStringLiteral("SANALPOS_ISACTIVE"), off()},
        {QStringLiteral("SANALPOS_WEB_ADRESYENI"), QString()},
        {QStringLiteral("SERIOTOGELSIN"), QStringLiteral("E")},
        {QStringLiteral("MUHASEBEONAY"), QStringLiteral("E")},
        {QStringLiteral("YASLANDIRMACIKSIN"), QStringLiteral("E")},
        {QStringLiteral("MUSTERIISIM"), QStringLiteral("E")},
        {QStringLiteral("YURUYENYAZI"), QStringLiteral("H")},
        {QStringLiteral("POS_IMAGE"), QVariant()},
        {QStringLiteral("ALTBANNER"), QStringLiteral("H")},
        {QStringLiteral("FIYATSEKMESI"), QStringLiteral("E")},
        {QStringLiteral("MUADILGELSIN"), QStringLiteral("E")},
        {QStringLiteral("SIPARIS_UYARISI"), QStringLiteral("E")},
        {QStringLiteral("USTBANNER"), QStringLiteral("H")},
        {QStringLiteral("SUBE_KODU"), 0},
        {QStringLiteral("DEPO_KODU"), 1},
        {QStringLiteral("SUBE_ADI"), QStringLiteral("Merkez")},
        {QStringLiteral("PROGRAMMUSTERI_ISPASSIVE"), off()},
        {QStringLiteral("PROGRAMPLASIYER_ISPASSIVE"), off()},
        {QStringLiteral("PROGRAMPASSIVE_MESSAGE"), QStringLiteral("Program bakım çalışması nedeniyle geçici olarak kapalıdır.")},
    };
    // All of these settings go into a single tb_ayarlar row.
    insertRow(ctx.db, QStringLiteral("tb_ayarlar"), row);
}

void writeCurrenciesAndPlaces(const Context &ctx)
{
    // Every currency row carries today's date as its rate date.
    const QString date = ctx.today.toString(Qt::ISODate);
    struct Currency { int id; const char *code; const char *name; double rate; };
    // Ids 0 to 2 and their rates match the ones products are priced in. The fourth currency, id 3,
    // is listed here but given to no brand by the product writer.
    for (const Currency &c : {Currency{0, "TL", "TÜRK LİRASI", 1.0}, Currency{1, "USD", "ABD DOLARI", 34.8512},
                              Currency{2, "EUR", "EURO", 36.4207}, Currency{3, "GBP", "İNGİLİZ STERLİNİ", 43.9035}}) {
        insertRow(ctx.db, QStringLiteral("TB_DOVIZ"),
                  {{QStringLiteral("DOVIZ_ID"), c.id}, {QStringLiteral("DOVIZ_KODU"), QString::fromUtf8(c.code)},
                   {QStringLiteral("DOVIZ_ADI"), QString::fromUtf8(c.name)},
                   {QStringLiteral("DOVIZ_DEGER"), c.rate}, {QStringLiteral("TARIH"), date}});
    }
    // One branch and its warehouse: branch codes run 0 to 2 and warehouse codes 1 to 3, the
    // warehouses that each product's stock rows use.
    struct Place { int branch; int warehouse; const char *name; };
    int order = 0;
    // Each place gives a TB_SUBELER row and a tb_depo row with the same name; SIRA numbers the
    // warehouses 1 to 3 in this order.
    for (const Place &p : {Place{0, 1, "Merkez"}, Place{1, 2, "Denizli"}, Place{2, 3, "İzmir Şube"}}) {
        insertRow(ctx.db, QStringLiteral("TB_SUBELER"),
                  {{QStringLiteral("SUBE_KODU"), p.branch}, {QStringLiteral("DEPO_KODU"), p.warehouse},
                   {QStringLiteral("SUBE_ADI"), QString::fromUtf8(p.name)}});
        insertRow(ctx.db, QStringLiteral("tb_depo"),
                  {{QStringLiteral("DEPO_KODU"), p.warehouse}, {QStringLiteral("DEPO_ADI"), QString::fromUtf8(p.name)},
                   {QStringLiteral("SUBE_KODU"), p.branch}, {QStringLiteral("SIRA"), ++order}});
    }
}

void writeCatalogueLists(const Context &ctx)
{
    const Catalogue &cat = catalogue();
    for (const SupplierBrand &b : cat.brands)
        insertRow(ctx.db, QStringLiteral("tb_marka"), {{QStringLiteral("MARKA"), b.name}, {QStringLiteral("ULKE"), b.country}});

    // Writes one node of the category tree with its level and the code of its parent.
    auto category = [&](const QString &code, const QString &name, int level, const QString &parent) {
        insertRow(ctx.db, QStringLiteral("tb_kategori"),
                  {{QStringLiteral("KATEGORI_KODU"), code}, {QStringLiteral("KATEGORI_ADI"), name},
                   {QStringLiteral("SEVIYE"), level}, {QStringLiteral("UST_KOD"), parent}});
    };
    // Main categories are level 1 and have an empty parent code.
    for (const Category &m : cat.mainCategories)
        category(m.code, m.name, 1, QString());
    // Each subcategory is level 2 under the main category named by its first two characters. Each
    // one also gets a level-3 child per vehicle class, coded as the two codes joined and named
    // "subcategory - class", so N subcategories and M classes give N×M level-3 rows.
    for (const Category &s : cat.subCategories) {
        category(s.code, s.name, 2, s.code.left(2));
        for (const Category &v : cat.vehicleClasses)
            category(s.code + v.code, s.name + QStringLiteral(" - ") + v.name, 3, s.code);
    }

    for (const VehicleBrand &b : cat.vehicleBrands)
        insertRow(ctx.db, QStringLiteral("tb_aracmarka"), {{QStringLiteral("ARAC_MARKA"), b.name}});
    for (const VehicleModel &m : cat.models)
        insertRow(ctx.db, QStringLiteral("tb_aracmodel"),
                  {{QStringLiteral("ARAC_MARKA"), m.brand}, {QStringLiteral("ARAC_MODEL"), m.model}});
}

} // namespace

void writeReferenceData(const Context &ctx)
{
    // Settings first, then currencies and places, then the catalogue lists.
    writeSettings(ctx);
    writeCurrenciesAndPlaces(ctx);
    writeCatalogueLists(ctx);
}

} // namespace companydb::demo
