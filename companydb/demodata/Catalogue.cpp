/*
 * Builds the one immutable catalogue the demo generator draws from, out of literal tables that
 * refer to each other only by text. Part kinds name a subcategory code, brands name main-category
 * codes, kits name part kinds and models name vehicle makers. catalogue() assembles the tables
 * once into a function-local static and hands out a reference. partIndex() and vehicleBrand() look
 * entries up by exact name and throw db::DbError when nothing matches. A renamed entry must
 * therefore be renamed everywhere it is referenced.
 */
#include "Catalogue.h"

#include "db/DbError.h"

namespace companydb::demo {

namespace {

// Splits a space-separated list of codes. SkipEmptyParts drops doubled or trailing spaces, so "01
// 02 " yields just "01" and "02".
QStringList split(const char *codes)
{
    return QString::fromLatin1(codes).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Patterns are chosen so that no two brands can produce the same part number: each has its own
// literal prefix or its own shape.
std::vector<SupplierBrand> brands()
{
    // Every main-category code from 01 to 09, for the two brands whose mainCategories cover the
    // whole tree (FEBI BILSTEIN and MEYLE).
    const QString all = QStringLiteral("01 02 03 04 05 06 07 08 09");
    // Fields follow SupplierBrand: name, country, code pattern, currency id, price factor, main
    // categories. In a pattern only '#' and '@' vary, so in "GD@#####" the G and D are fixed and
    // the brand can spell 26 × 10^5 = 2,600,000 codes. BOSCH uses factor 1.10 and makes parts only
    // for categories 01, 02, 04, 05 and 08.
    return {
        {QStringLiteral("BOSCH"), QStringLiteral("ALMANYA"), QStringLiteral("0 986 ### ###"), 2, 1.10, split("01 02 04 05 08")},
        {QStringLiteral("MANN FILTER"), QStringLiteral("ALMANYA"), QStringLiteral("W ####/##"), 2, 1.05, split("04")},
        {QStringLiteral("FILTRON"), QStringLiteral("POLONYA"), QStringLiteral("O@ ###/#"), 2, 0.80, split("04")},
        {QStringLiteral("MAHLE"), QStringLiteral("ALMANYA"), QStringLiteral("@@ #####"), 2, 1.00, split("01 04 07")},
        {QStringLiteral("VALEO"), QStringLiteral("FRANSA"), QStringLiteral("8######"), 2, 1.00, split("05 06 07 08")},
        {QStringLiteral("FEBI BILSTEIN"), QStringLiteral("ALMANYA"), QStringLiteral("######"), 2, 0.90, all.split(QLatin1Char(' '))},
        {QStringLiteral("SACHS"), QStringLiteral("ALMANYA"), QStringLiteral("3000 ### ###"), 2, 1.15, split("03 06")},
        {QStringLiteral("LUK"), QStringLiteral("ALMANYA"), QStringLiteral("6## #### ##"), 2, 1.10, split("06")},
        {QStringLiteral("TRW"), QStringLiteral("ALMANYA"), QStringLiteral("GD@#####"), 2, 1.00, split("02 03")},
        {QStringLiteral("SKF"), QStringLiteral("İSVEÇ"), QStringLiteral("VK@@ ####"), 2, 1.05, split("01 03 07")},
        {QStringLiteral("GATES"), QStringLiteral("ABD"), QStringLiteral("K0@#####"), 1, 0.95, split("01 07")},
        {QStringLiteral("NGK"), QStringLiteral("JAPONYA"), QStringLiteral("@@R#@-##"), 1, 1.00, split("05")},
        {QStringLiteral("DENSO"), QStringLiteral("JAPONYA"), QStringLiteral("D@@###@@"), 1, 1.10, split("05 07")},
        {QStringLiteral("BREMBO"), QStringLiteral("İTALYA"), QStringLiteral("09.####.##"), 2, 1.25, split("02")},
        {QStringLiteral("LEMFÖRDER"), QStringLiteral("ALMANYA"), QStringLiteral("## ### ##"), 2, 1.10, split("03")},
        {QStringLiteral("MEYLE"), QStringLiteral("ALMANYA"), QStringLiteral("###-### ####"), 2, 0.85, all.split(QLatin1Char(' '))},
        {QStringLiteral("HELLA"), QStringLiteral("ALMANYA"), QStringLiteral("#@@ ###.###-##"), 2, 1.05, split("05 08")},
        {QStringLiteral("MAGNETI MARELLI"), QStringLiteral("İTALYA"), QStringLiteral("##########"), 2, 0.95, split("05 08 09")},
        {QStringLiteral("OTOFORM"), QStringLiteral("TÜRKİYE"), QStringLiteral("OTF-######"), 0, 0.65, split("03 08 09")},
        {QStringLiteral("KALE OTO"), QStringLiteral("TÜRKİYE"), QStringLiteral("KL.#####.@"), 0, 0.60, split("01 02 07 09")},
    };
}

// Two-digit codes. A brand's mainCategories and the first two digits of each subcategory code must
// use these same strings.
std::vector<Category> mainCategories()
{
    return {
        {QStringLiteral("01"), QStringLiteral("MOTOR")},
        {QStringLiteral("02"), QStringLiteral("FREN SİSTEMİ")},
        {QStringLiteral("03"), QStringLiteral("SÜSPANSİYON VE DİREKSİYON")},
        {QStringLiteral("04"), QStringLiteral("FİLTRELER")},
        {QStringLiteral("05"), QStringLiteral("ELEKTRİK VE ATEŞLEME")},
        {QStringLiteral("06"), QStringLiteral("ŞANZIMAN VE DEBRİYAJ")},
        {QStringLiteral("07"), QStringLiteral("SOĞUTMA VE KLİMA")},
        {QStringLiteral("08"), QStringLiteral("KAPORTA VE AYDINLATMA")},
        {QStringLiteral("09"), QStringLiteral("EGZOZ SİSTEMİ")},
    };
}

// Four-digit codes whose first two digits are the main category; "0303" SALINCAKLAR lies under
// "03". Each of the nine main categories has between three and six subcategories here.
std::vector<Category> subCategories()
{
    return {
        {QStringLiteral("0101"), QStringLiteral("CONTA VE KEÇELER")},
        {QStringLiteral("0102"), QStringLiteral("MOTOR TAKOZLARI")},
        {QStringLiteral("0103"), QStringLiteral("TRİGER VE KAYIŞLAR")},
        {QStringLiteral("0104"), QStringLiteral("YAKIT SİSTEMİ")},
        {QStringLiteral("0105"), QStringLiteral("YAĞLAMA")},
        {QStringLiteral("0106"), QStringLiteral("TURBO VE HORTUMLAR")},
        {QStringLiteral("0201"), QStringLiteral("FREN BALATALARI")},
        {QStringLiteral("0202"), QStringLiteral("FREN DİSK VE KAMPANALARI")},
        {QStringLiteral("0203"), QStringLiteral("FREN HİDROLİĞİ")},
        {QStringLiteral("0204"), QStringLiteral("ABS VE SENSÖRLER")},
        {QStringLiteral("0301"), QStringLiteral("AMORTİSÖRLER")},
        {QStringLiteral("0302"), QStringLiteral("ROT VE ROTİLLER")},
        {QStringLiteral("0303"), QStringLiteral("SALINCAKLAR")},
        {QStringLiteral("0304"), QStringLiteral("AKS VE KÖRÜKLER")},
        {QStringLiteral("0305"), QStringLiteral("RULMANLAR")},
        {QStringLiteral("0401"), QStringLiteral("YAĞ FİLTRELERİ")},
        {QStringLiteral("0402"), QStringLiteral("HAVA FİLTRELERİ")},
        {QStringLiteral("0403"), QStringLiteral("POLEN FİLTRELERİ")},
        {QStringLiteral("0404"), QStringLiteral("YAKIT FİLTRELERİ")},
        {QStringLiteral("0501"), QStringLiteral("ATEŞLEME")},
        {QStringLiteral("0502"), QStringLiteral("MARŞ VE ŞARJ")},
        {QStringLiteral("0503"), QStringLiteral("AMPULLER")},
        {QStringLiteral("0601"), QStringLiteral("DEBRİYAJ SETLERİ")},
        {QStringLiteral("0602"), QStringLiteral("DEBRİYAJ PARÇALARI")},
        {QStringLiteral("0603"), QStringLiteral("ŞANZIMAN PARÇALARI")},
        {QStringLiteral("0701"), QStringLiteral("SU POMPALARI")},
        {QStringLiteral("0702"), QStringLiteral("TERMOSTATLAR")},
        {QStringLiteral("0703"), QStringLiteral("RADYATÖRLER")},
        {QStringLiteral("0704"), QStringLiteral("KLİMA")},
        {QStringLiteral("0801"), QStringLiteral("SİLECEKLER")},
        {QStringLiteral("0802"), QStringLiteral("LAMBALAR")},
        {QStringLiteral("0803"), QStringLiteral("AYNALAR")},
        {QStringLiteral("0804"), QStringLiteral("TAMPONLAR")},
        {QStringLiteral("0901"), QStringLiteral("SUSTURUCULAR")},
        {QStringLiteral("0902"), QStringLiteral("KATALİZÖRLER")},
        {QStringLiteral("0903"), QStringLiteral("EGZOZ CONTA VE KELEPÇELERİ")},
    };
}

// Fields follow PartKind: name, subcategory code, base price in TL, unit, minimum quantity,
// carton, weight in kg. Every kind's code exists in subCategories(), and every subcategory there
// has at least one kind. FREN DİSKİ ÖN is sold in pairs (minimum 2, carton 2); with BREMBO's
// factor 1.25 against its base of 1400, that is 1750.
std::vector<PartKind> parts()
{
    // Units shared by the rows: TAKIM marks kinds sold as a set, such as brake pads, the timing
    // set and the clutch set.
    const QString adet = QStringLiteral("ADET");
    const QString takim = QStringLiteral("TAKIM");
    return {
        {QStringLiteral("SİLİNDİR KAPAK CONTASI"), QStringLiteral("0101"), 900, adet, 1, 10, 0.4},
        {QStringLiteral("KRANK KEÇESİ ÖN"), QStringLiteral("0101"), 180, adet, 1, 20, 0.05},
        {QStringLiteral("MOTOR KULAĞI"), QStringLiteral("0102"), 650, adet, 1, 4, 1.2},
        {QStringLiteral("TRİGER SETİ"), QStringLiteral("0103"), 2400, takim, 1, 5, 1.5},
        {QStringLiteral("V KAYIŞI"), QStringLiteral("0103"), 250, adet, 1, 20, 0.2},
        {QStringLiteral("ENJEKTÖR"), QStringLiteral("0104"), 3800, adet, 1, 4, 0.3},
        {QStringLiteral("YAĞ POMPASI"), QStringLiteral("0105"), 2100, adet, 1, 4, 1.8},
        {QStringLiteral("TURBO HORTUMU"), QStringLiteral("0106"), 750, adet, 1, 10, 0.4},
        {QStringLiteral("FREN BALATASI ÖN"), QStringLiteral("0201"), 850, takim, 1, 10, 1.6},
        {QStringLiteral("FREN BALATASI ARKA"), QStringLiteral("0201"), 700, takim, 1, 10, 1.3},
        {QStringLiteral("FREN DİSKİ ÖN"), QStringLiteral("0202"), 1400, adet, 2, 2, 6.5},
        {QStringLiteral("FREN KAMPANASI ARKA"), QStringLiteral("0202"), 1200, adet, 2, 2, 5.5},
        {QStringLiteral("FREN MERKEZİ"), QStringLiteral("0203"), 1600, adet, 1, 6, 1.1},
        {QStringLiteral("ABS SENSÖRÜ"), QStringLiteral("0204"), 950, adet, 1, 10, 0.2},
        {QStringLiteral("AMORTİSÖR ÖN"), QStringLiteral("0301"), 1900, adet, 2, 2, 3.2},
        {QStringLiteral("AMORTİSÖR ARKA"), QStringLiteral("0301"), 1500, adet, 2, 2, 2.6},
        {QStringLiteral("ROTİL"), QStringLiteral("0302"), 420, adet, 1, 10, 0.5},
        {QStringLiteral("ROT BAŞI"), QStringLiteral("0302"), 380, adet, 1, 10, 0.4},
        {QStringLiteral("SALINCAK ÖN SOL"), QStringLiteral("0303"), 1250, adet, 1, 4, 2.8},
        {QStringLiteral("AKS KÖRÜĞÜ"), QStringLiteral("0304"), 220, takim, 1, 20, 0.3},
        {QStringLiteral("TEKER RULMANI ÖN"), QStringLiteral("0305"), 780, adet, 1, 10, 0.9},
        {QStringLiteral("YAĞ FİLTRESİ"), QStringLiteral("0401"), 160, adet, 1, 50, 0.3},
        {QStringLiteral("HAVA FİLTRESİ"), QStringLiteral("0402"), 240, adet, 1, 20, 0.4},
        {QStringLiteral("POLEN FİLTRESİ"), QStringLiteral("0403"), 210, adet, 1, 20, 0.2},
        {QStringLiteral("YAKIT FİLTRESİ"), QStringLiteral("0404"), 330, adet, 1, 20, 0.3},
        {QStringLiteral("BUJİ"), QStringLiteral("0501"), 140, adet, 4, 100, 0.05},
        {QStringLiteral("ATEŞLEME BOBİNİ"), QStringLiteral("0501"), 1100, adet, 1, 10, 0.4},
        {QStringLiteral("MARŞ MOTORU"), QStringLiteral("0502"), 5200, adet, 1, 1, 4.5},
        {QStringLiteral("ALTERNATÖR"), QStringLiteral("0502"), 6400, adet, 1, 1, 5.5},
        {QStringLiteral("FAR AMPULÜ H7"), QStringLiteral("0503"), 90, adet, 2, 100, 0.02},
        {QStringLiteral("DEBRİYAJ SETİ"), QStringLiteral("0601"), 4200, takim, 1, 1, 6.0},
        {QStringLiteral("DEBRİYAJ BASKI RULMANI"), QStringLiteral("0602"), 650, adet, 1, 10, 0.4},
        {QStringLiteral("VOLANT"), QStringLiteral("0602"), 7800, adet, 1, 1, 9.0},
        {QStringLiteral("ŞANZIMAN YAĞ KEÇESİ"), QStringLiteral("0603"), 160, adet, 1, 20, 0.05},
        {QStringLiteral("DEVİRDAİM POMPASI"), QStringLiteral("0701"), 1300, adet, 1, 6, 1.4},
        {QStringLiteral("TERMOSTAT"), QStringLiteral("0702"), 420, adet, 1, 10, 0.3},
        {QStringLiteral("RADYATÖR"), QStringLiteral("0703"), 3100, adet, 1, 1, 5.0},
        {QStringLiteral("KLİMA KOMPRESÖRÜ"), QStringLiteral("0704"), 9800, adet, 1, 1, 6.5},
        {QStringLiteral("SİLECEK SÜPÜRGESİ SÜRÜCÜ"), QStringLiteral("0801"), 260, adet, 1, 25, 0.2},
        {QStringLiteral("STOP LAMBASI SOL"), QStringLiteral("0802"), 1450, adet, 1, 2, 1.3},
        {QStringLiteral("DİKİZ AYNASI SAĞ"), QStringLiteral("0803"), 1650, adet, 1, 2, 1.1},
        {QStringLiteral("ÖN TAMPON"), QStringLiteral("0804"), 2900, adet, 1, 1, 4.0},
        {QStringLiteral("EGZOZ SUSTURUCU ARKA"), QStringLiteral("0901"), 1750, adet, 1, 2, 7.5},
        {QStringLiteral("KATALİTİK KONVERTÖR"), QStringLiteral("0902"), 8900, adet, 1, 1, 6.0},
        {QStringLiteral("EGZOZ CONTASI"), QStringLiteral("0903"), 85, adet, 1, 50, 0.05},
    };
}

// Each maker named in models() has exactly one entry here, so vehicleBrand() finds the maker of
// every model.
std::vector<VehicleBrand> vehicleBrands()
{
    return {
        {QStringLiteral("TOYOTA"), QStringLiteral("##-###-#@###")},
        {QStringLiteral("FORD"), QStringLiteral("# ### ###")},
        {QStringLiteral("FIAT"), QStringLiteral("########")},
        {QStringLiteral("RENAULT"), QStringLiteral("## ## ### ###")},
        {QStringLiteral("VOLKSWAGEN"), QStringLiteral("#@# ### ###")},
        {QStringLiteral("HYUNDAI"), QStringLiteral("#####-@@###")},
        {QStringLiteral("OPEL"), QStringLiteral("## ### ###")},
        {QStringLiteral("PEUGEOT"), QStringLiteral("#### @#")},
        {QStringLiteral("DACIA"), QStringLiteral("## ## ### ###")},
        {QStringLiteral("MERCEDES-BENZ"), QStringLiteral("@ ### ### ## ##")},
        {QStringLiteral("BMW"), QStringLiteral("## ## # ### ###")},
        {QStringLiteral("HONDA"), QStringLiteral("#####-@@@-###")},
    };
}

std::vector<VehicleModel> models()
{
    // Builds a model from UTF-8 literals and splits the engine list at '|'. The last argument
    // fills firstYear, so m("FIAT", "DOBLO", true, ..., 2010) is a light commercial with three
    // engines from 2010 on.
    auto m = [](const char *brand, const char *model, bool lcv, const char *engines, int year) {
        // fromUtf8 is needed because model and engine names carry Turkish letters such as the
        // dotted capital İ in "1.4 D-4D" neighbours like "VVT-İ".
        return VehicleModel{QString::fromUtf8(brand), QString::fromUtf8(model), lcv,
                            QString::fromUtf8(engines).split(QLatin1Char('|')), year};
    };
    // The third argument is lightCommercial: true for vans and pickups such as HILUX, TRANSIT,
    // KANGOO and SPRINTER, false for passenger cars.
    return {
        m("TOYOTA", "COROLLA", false, "1.33 VVT-İ|1.4 D-4D|1.6 VVT-İ|1.8 HYBRID", 2007),
        m("TOYOTA", "AURIS", false, "1.33 VVT-İ|1.4 D-4D|1.6 VVT-İ", 2008),
        m("TOYOTA", "YARIS", false, "1.0 VVT-İ|1.33 VVT-İ|1.5 HYBRID", 2006),
        m("TOYOTA", "HILUX", true, "2.4 D-4D|2.5 D-4D", 2006),
        m("TOYOTA", "C-HR", false, "1.2 TURBO|1.8 HYBRID", 2016),
        m("FORD", "FOCUS", false, "1.0 ECOBOOST|1.5 TDCİ|1.6 TİVCT", 2008),
        m("FORD", "FIESTA", false, "1.0 ECOBOOST|1.25 DURATEC|1.4 TDCİ", 2008),
        m("FORD", "TRANSIT", true, "2.2 TDCİ|2.4 TDCİ|2.0 ECOBLUE", 2006),
        m("FORD", "TRANSIT CONNECT", true, "1.5 TDCİ|1.8 TDCİ", 2009),
        m("FORD", "COURIER", true, "1.5 TDCİ|1.0 ECOBOOST", 2014),
        m("FIAT", "DOBLO", true, "1.3 MULTİJET|1.6 MULTİJET|1.4 FİRE", 2010),
        m("FIAT", "EGEA", false, "1.3 MULTİJET|1.4 FİRE|1.6 MULTİJET", 2015),
        m("FIAT", "LINEA", false, "1.3 MULTİJET|1.4 FİRE", 2007),
        m("FIAT", "PUNTO", false, "1.2 8V|1.3 MULTİJET", 2005),
        m("FIAT", "FIORINO", true, "1.3 MULTİJET|1.4 FİRE", 2008),
        m("RENAULT", "CLIO", false, "1.2 16V|1.5 DCİ|0.9 TCE", 2006),
        m("RENAULT", "MEGANE", false, "1.5 DCİ|1.6 16V|1.3 TCE", 2008),
        m("RENAULT", "FLUENCE", false, "1.5 DCİ|1.6 16V", 2010),
        m("RENAULT", "KANGOO", true, "1.5 DCİ|1.6 16V", 2008),
        m("RENAULT", "TALISMAN", false, "1.6 DCİ|1.5 DCİ", 2016),
        m("VOLKSWAGEN", "GOLF", false, "1.4 TSİ|1.6 TDİ|2.0 TDİ|1.0 TSİ", 2008),
        m("VOLKSWAGEN", "PASSAT", false, "1.4 TSİ|1.6 TDİ|2.0 TDİ", 2005),
        m("VOLKSWAGEN", "POLO", false, "1.2 TSİ|1.4 TDİ|1.0 TSİ", 2009),
        m("VOLKSWAGEN", "CADDY", true, "1.6 TDİ|2.0 TDİ", 2004),
        m("VOLKSWAGEN", "TRANSPORTER", true, "2.0 TDİ|2.5 TDİ", 2003),
        m("HYUNDAI", "I20", false, "1.2 MPİ|1.4 MPİ|1.4 CRDİ", 2008),
        m("HYUNDAI", "ACCENT BLUE", false, "1.4 CVVT|1.6 CRDİ", 2011),
        m("HYUNDAI", "TUCSON", false, "1.6 T-GDİ|1.6 CRDİ|2.0 CRDİ", 2015),
        m("HYUNDAI", "I30", false, "1.4 MPİ|1.6 CRDİ", 2007),
        m("OPEL", "ASTRA", false, "1.4 TURBO|1.6 CDTİ|1.3 CDTİ", 2004),
        m("OPEL", "CORSA", false, "1.2|1.4|1.3 CDTİ", 2006),
        m("OPEL", "INSIGNIA", false, "1.6 CDTİ|2.0 CDTİ|1.6 TURBO", 2008),
        m("OPEL", "COMBO", true, "1.3 CDTİ|1.6 CDTİ", 2004),
        m("PEUGEOT", "208", false, "1.2 PURETECH|1.6 HDİ|1.5 BLUEHDİ", 2012),
        m("PEUGEOT", "301", false, "1.2 VTİ|1.6 HDİ", 2012),
        m("PEUGEOT", "3008", false, "1.6 THP|1.5 BLUEHDİ", 2009),
        m("PEUGEOT", "PARTNER", true, "1.6 HDİ|1.5 BLUEHDİ", 2008),
        m("DACIA", "DUSTER", false, "1.5 DCİ|1.6 16V|1.3 TCE", 2010),
        m("DACIA", "SANDERO", false, "1.5 DCİ|1.0 TCE|0.9 TCE", 2008),
        m("DACIA", "LOGAN", false, "1.5 DCİ|1.4 MPİ", 2005),
        m("MERCEDES-BENZ", "SPRINTER", true, "2.1 CDİ|3.0 CDİ", 2006),
        m("MERCEDES-BENZ", "VITO", true, "2.1 CDİ|2.2 CDİ", 2004),
        m("MERCEDES-BENZ", "C 180", false, "1.6 KOMPRESSOR|1.6 TURBO", 2007),
        m("MERCEDES-BENZ", "E 220 D", false, "2.1 CDİ|2.0 D", 2009),
        m("BMW", "3 SERİSİ", false, "320İ|320D|316İ", 2005),
        m("BMW", "5 SERİSİ", false, "520İ|520D|525D", 2003),
        m("BMW", "X1", false, "SDRİVE18İ|SDRİVE16D", 2009),
        m("HONDA", "CIVIC", false, "1.6 İ-VTEC|1.5 VTEC TURBO|1.6 İ-DTEC", 2006),
        m("HONDA", "CITY", false, "1.4 İ-VTEC|1.5 İ-VTEC", 2008),
        m("HONDA", "CR-V", false, "2.0 İ-VTEC|1.6 İ-DTEC", 2007),
    };
}

std::vector<KitTemplate> kits()
{
    // A kit lists part-kind names separated by '|'. Each name must equal a PartKind name character
    // for character, Turkish letters included, because lookups through partIndex() compare whole
    // strings.
    auto k = [](const char *name, const char *kinds) {
        return KitTemplate{QString::fromUtf8(name), QString::fromUtf8(kinds).split(QLatin1Char('|'))};
    };
    // Every kind named here exists in parts(); for example "FREN BAKIM SETİ" resolves to FREN
    // BALATASI ÖN and FREN DİSKİ ÖN.
    return {
        k("PERİYODİK BAKIM SETİ", "YAĞ FİLTRESİ|HAVA FİLTRESİ|POLEN FİLTRESİ|YAKIT FİLTRESİ"),
        k("FREN BAKIM SETİ", "FREN BALATASI ÖN|FREN DİSKİ ÖN"),
        k("TRİGER DEĞİŞİM SETİ", "TRİGER SETİ|DEVİRDAİM POMPASI|V KAYIŞI"),
        k("ÖN TAKIM SETİ", "ROTİL|ROT BAŞI|SALINCAK ÖN SOL|AKS KÖRÜĞÜ"),
        k("DEBRİYAJ DEĞİŞİM SETİ", "DEBRİYAJ SETİ|DEBRİYAJ BASKI RULMANI|VOLANT"),
        k("ATEŞLEME BAKIM SETİ", "BUJİ|ATEŞLEME BOBİNİ"),
    };
}

} // namespace

// Linear search returning the position in parts. That position stays valid because the catalogue
// is a const static built once. An unknown name throws instead of returning a sentinel, so callers
// need no -1 check.
int Catalogue::partIndex(const QString &name) const
{
    for (size_t i = 0; i < parts.size(); ++i) {
        // Exact, case-sensitive QString comparison: "FREN DISKI ÖN" with a plain I, or a
        // lower-case spelling, does not match.
        if (parts[i].name == name)
            return int(i);
    }
    throw db::DbError(QStringLiteral("Tanımsız parça türü: %1").arg(name));
}

// Returns a reference into the static catalogue's vector, valid for the rest of the program. An
// unknown maker throws DbError rather than returning an empty entry.
const VehicleBrand &Catalogue::vehicleBrand(const QString &name) const
{
    for (const VehicleBrand &b : vehicleBrands) {
        if (b.name == name)
            return b;
    }
    throw db::DbError(QStringLiteral("Tanımsız araç markası: %1").arg(name));
}

// The catalogue is built on the first call; C++ makes the initialisation of a function-local
// static run once even across threads. Every later caller shares the same object.
const Catalogue &catalogue()
{
    // Initialisers follow Catalogue's member order. The vehicle classes, the third category level,
    // are given inline here as suffix codes "01" and "02".
    static const Catalogue c{brands(),
                             mainCategories(),
                             subCategories(),
                             {{QStringLiteral("01"), QStringLiteral("BİNEK ARAÇ")},
                              {QStringLiteral("02"), QStringLiteral("HAFİF TİCARİ")}},
                             parts(),
                             vehicleBrands(),
                             models(),
                             kits()};
    return c;
}

} // namespace companydb::demo
