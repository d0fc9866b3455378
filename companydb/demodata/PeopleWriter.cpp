/*
 * Writes the demo's people: sales reps plus one support user, then dealer accounts with their
 * terminals, login passwords, permission rows and discount rows. It returns every generated login
 * with its plain password. writePeople drives everything from one random stream. writeReps draws
 * first, then planDealers, then each dealer's address, terminal, permission and discount draws in
 * turn, so adding or removing a draw anywhere shifts every value after it. Dealer codes run from
 * 1201, and fixed indices get fixed roles that writePeople and writePermissions test against the
 * demo constants. Only digests of the passwords are stored.
 */
#include "Catalogue.h"
#include "Writers.h"

#include "companydb/Passwords.h"
#include "companydb/SearchText.h"

#include <algorithm>

namespace companydb::demo {

namespace {

// One city to draw a dealer's address from: its area code goes into the phone number, and one of
// its districts into the district and tax office columns.
struct City {
    QString name;
    QString areaCode;
    QStringList districts;
};

// Built once on first call and shared by reference; writePeople indexes its ten entries with
// rng.below.
const std::vector<City> &cities()
{
    static const std::vector<City> list = {
        {QStringLiteral("DENİZLİ"), QStringLiteral("258"), {QStringLiteral("MERKEZEFENDİ"), QStringLiteral("PAMUKKALE"), QStringLiteral("ÇİVRİL"), QStringLiteral("ACIPAYAM")}},
        {QStringLiteral("İZMİR"), QStringLiteral("232"), {QStringLiteral("BORNOVA"), QStringLiteral("KARŞIYAKA"), QStringLiteral("BUCA"), QStringLiteral("TORBALI")}},
        {QStringLiteral("AYDIN"), QStringLiteral("256"), {QStringLiteral("EFELER"), QStringLiteral("NAZİLLİ"), QStringLiteral("SÖKE")}},
        {QStringLiteral("MUĞLA"), QStringLiteral("252"), {QStringLiteral("MENTEŞE"), QStringLiteral("FETHİYE"), QStringLiteral("BODRUM")}},
        {QStringLiteral("MANİSA"), QStringLiteral("236"), {QStringLiteral("YUNUSEMRE"), QStringLiteral("SALİHLİ"), QStringLiteral("AKHİSAR")}},
        {QStringLiteral("UŞAK"), QStringLiteral("276"), {QStringLiteral("MERKEZ"), QStringLiteral("BANAZ")}},
        {QStringLiteral("BURDUR"), QStringLiteral("248"), {QStringLiteral("MERKEZ"), QStringLiteral("BUCAK")}},
        {QStringLiteral("ANTALYA"), QStringLiteral("242"), {QStringLiteral("KEPEZ"), QStringLiteral("MURATPAŞA"), QStringLiteral("MANAVGAT")}},
        {QStringLiteral("ISPARTA"), QStringLiteral("246"), {QStringLiteral("MERKEZ"), QStringLiteral("EĞİRDİR")}},
        {QStringLiteral("AFYONKARAHİSAR"), QStringLiteral("272"), {QStringLiteral("MERKEZ"), QStringLiteral("SANDIKLI")}},
    };
    return list;
}

// A firm form's %1 takes a surname in planDealers, so each dealer name costs two draws.
const QStringList kSurnames = {
    QStringLiteral("ÖZDEMİR"), QStringLiteral("YILDIRIM"), QStringLiteral("KARACA"), QStringLiteral("ŞENTÜRK"),
    QStringLiteral("AKBULUT"), QStringLiteral("ÇAKIR"), QStringLiteral("GÜNEŞ"), QStringLiteral("ERDOĞAN"),
    QStringLiteral("KURT"), QStringLiteral("POLAT"), QStringLiteral("AKSOY"), QStringLiteral("TÜRKMEN"),
    QStringLiteral("ÖZKAN"), QStringLiteral("BULUT"), QStringLiteral("SARI"), QStringLiteral("ATEŞ"),
    QStringLiteral("EREN"), QStringLiteral("UÇAR"), QStringLiteral("GÜLER"), QStringLiteral("DURMAZ")};

const QStringList kFirmForms = {
    QStringLiteral("%1 OTO YEDEK PARÇA LTD. ŞTİ."), QStringLiteral("%1 OTOMOTİV SAN. VE TİC. A.Ş."),
    QStringLiteral("%1 OTO SANAYİ"), QStringLiteral("%1 KARDEŞLER OTO YEDEK PARÇA"),
    QStringLiteral("%1 MOTORLU ARAÇLAR TİC. LTD. ŞTİ.")};

// Rep display names are reused in order; beyond the list's end, writeReps appends a round number
// to keep names and logins apart.
const QStringList kRepNames = {
    QStringLiteral("AHMET YILMAZ"), QStringLiteral("MEHMET KAYA"), QStringLiteral("AYŞE DEMİR"),
    QStringLiteral("MUSTAFA ÇELİK"), QStringLiteral("FATMA ŞAHİN"), QStringLiteral("ALİ ÖZTÜRK"),
    QStringLiteral("HÜSEYİN AYDIN"), QStringLiteral("ZEYNEP ARSLAN"), QStringLiteral("EMRE DOĞAN"),
    QStringLiteral("ELİF KILIÇ"), QStringLiteral("HASAN YILDIZ"), QStringLiteral("CEMİL KOÇ")};

// Terminal t gets entry (t - 1) % 3, so terminal 4 would again get the first description.
const QStringList kTerminalNames = {QStringLiteral("Merkez Bilgisayar"), QStringLiteral("Depo"),
                                    QStringLiteral("Muhasebe")};

// Each of the six characters indexes the alphabet with one rng.below draw, so every password costs
// exactly six draws from the stream.
QString randomPassword(Random &rng)
{
    static const QString alphabet = QStringLiteral("abcdefghkmnprstuvyz23456789");
    QString password;
    for (int i = 0; i < 6; ++i)
        password += alphabet[rng.below(int(alphabet.size()))];
    return password;
}

// Each digit costs one draw; this is used for the phone parts and the ten-digit tax number.
QString digits(Random &rng, int count)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += QChar(u'0' + rng.below(10));
    return out;
}

QString phone(Random &rng, const QString &area)
{
    // One draw per statement: the order of evaluation of arguments is unspecified.
    const QString a = digits(rng, 3);
    const QString b = digits(rng, 2);
    const QString c = digits(rng, 2);
    // With area 258 and draws 123, 45, 67 this gives "0 (258) 123 45 67".
    return QStringLiteral("0 (%1) %2 %3 %4").arg(area, a, b, c);
}

// "ayilmaz" for "AYŞE YILMAZ": plain lower-case letters, usable as a login code.
QString loginName(const QString &fullName)
{
    // Turkish letters are folded to plain ones and lower-cased before splitting on spaces. The
    // first letter of the first word and the whole last word make the login, so a single-word name
    // would yield its initial followed by itself.
    const QStringList parts = englishLetters(fullName).toLower().split(QLatin1Char(' '));
    return parts.first().left(1) + parts.last();
}

// What dealers need from a rep: the code they are assigned to and the rep's name.
struct Rep {
    QString code;
    QString name;
};

// All rep and support user rows reach tb_plasiyer through this one call.
void writeUser(const Context &ctx, const Row &fields)
{
    insertRow(ctx.db, QStringLiteral("tb_plasiyer"), fields);
}

std::vector<Rep> writeReps(const Context &ctx, Random &rng, QList<DemoLogin> &logins)
{
    // At least one rep is always written, so writePeople's reps[i % reps.size()] never divides by
    // zero.
    const int count = std::max(1, ctx.options.reps);
    std::vector<Rep> reps;
    for (int i = 0; i < count; ++i) {
        // The code is P plus the 1-based index padded to two digits: i = 0 gives P01 and i = 11
        // gives P12.
        const QString code = QStringLiteral("P%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        QString name = kRepNames[i % kRepNames.size()];
        QString login = loginName(name);
        // With 12 names, i = 12 reuses the first name with " 2" appended, and its login gets "2"
        // appended.
        if (i >= int(kRepNames.size())) {
            name += QStringLiteral(" %1").arg(i / kRepNames.size() + 1);
            login += QString::number(i / kRepNames.size() + 1);
        }
        // The draw order per rep is password, user phone, then card phone. The plain password goes
        // to logins; only its digest goes into the sifre column.
        const QString password = randomPassword(rng);
        // kullanici_tipi 1 marks a field rep. plasiyer_kisit holds a condition fragment on
        // PLASIYER_KODU with the rep's own code. iskkisit_isactive alternates 0 and 1, and only
        // the first rep gets isozelfiyat.
        writeUser(ctx, {{QStringLiteral("plasiyer_kodu"), code},
                        {QStringLiteral("plasiyer_giris_kodu"), login},
                        {QStringLiteral("plasiyer_adi"), name},
                        {QStringLiteral("sifre"), passwordDigest(password)},
                        {QStringLiteral("kullanici_tipi"), 1},
                        {QStringLiteral("plasiyer_kisit"), QStringLiteral(" AND PLASIYER_KODU='%1'").arg(code)},
                        {QStringLiteral("netsis_kullanici"), QStringLiteral("NETSIS")},
                        {QStringLiteral("isk_isactive"), 1},
                        {QStringLiteral("iskkisit_isactive"), i % 2},
                        {QStringLiteral("isozelfiyat"), i == 0 ? 1 : 0},
                        {QStringLiteral("iadeyetki"), QStringLiteral("E")},
                        {QStringLiteral("tel"), phone(rng, QStringLiteral("532"))},
                        {QStringLiteral("email"), login + QStringLiteral("@lurda.example")}});
        // The same rep also gets a TB_PLSKAYIT row under the same code, with a second phone and
        // the same e-mail.
        insertRow(ctx.db, QStringLiteral("TB_PLSKAYIT"),
                  {{QStringLiteral("KOD"), code}, {QStringLiteral("ACIKLAMA"), name},
                   {QStringLiteral("CEPTEL"), phone(rng, QStringLiteral("533"))},
                   {QStringLiteral("EMAIL"), login + QStringLiteral("@lurda.example")}});
        // reps keeps only field reps; the support user below is never in it, so no dealer is
        // assigned to D01.
        reps.push_back({code, name});
        logins.append({login, password, 1, QStringLiteral("plasiyer"), name});
    }

    // The support user is written after all reps, so its password draws come after theirs. It is
    // set apart by kullanici_tipi 2 and a fixed login, and it has no TB_PLSKAYIT row.
    const QString supportPassword = randomPassword(rng);
    const QString supportName = QStringLiteral("SATIŞ DESTEK");
    writeUser(ctx, {{QStringLiteral("plasiyer_kodu"), QStringLiteral("D01")},
                    {QStringLiteral("plasiyer_giris_kodu"), QStringLiteral("destek")},
                    {QStringLiteral("plasiyer_adi"), supportName},
                    {QStringLiteral("sifre"), passwordDigest(supportPassword)},
                    {QStringLiteral("kullanici_tipi"), 2},
                    {QStringLiteral("netsis_kullanici"), QStringLiteral("NETSIS")},
                    {QStringLiteral("isk_isactive"), 1},
                    {QStringLiteral("siparis_message"), 1},
                    {QStringLiteral("pos_message"), 1},
                    {QStringLiteral("isozelfiyat"), 1},
                    {QStringLiteral("iadeyetki"), QStringLiteral("E")},
                    {QStringLiteral("email"), QStringLiteral("destek@lurda.example")}});
    // logins holds the reps in order, with the support user last.
    logins.append({QStringLiteral("destek"), supportPassword, 1, QStringLiteral("destek"), supportName});
    return reps;
}

// A dealer account as planned before writing; writePeople turns each one into rows in several
// tables.
struct Dealer {
    QString code;
    QString name;
    QString master;               // AYNICARI; empty for a one-account firm
    QString state;                // cari_durumu
    std::vector<int> terminals;   // of this account
    QString firm;                 // firma_kodu of its terminals
};

// Writes an account-wide permission row under terminal 0, plus a second row for the demo dealer's
// own terminal.
void writePermissions(const Context &ctx, Random &rng, const Dealer &d)
{
    // Braced initializer lists are evaluated left to right, so the rng draws happen in column
    // order. Because of short-circuiting, terminal 0 draws for POS_KULLANIM, REPXPERT_GORME and
    // MIKTAR_GOSTERME. Other terminals skip those draws, get 1 for the first two and 0 for
    // MIKTAR_GOSTERME. SIPARIS_GECME is 0 only for state C.
    auto row = [&](int terminal) {
        insertRow(ctx.db, QStringLiteral("tb_cariyetki"),
                  {{QStringLiteral("cari_kod"), d.code}, {QStringLiteral("terminal_no"), terminal},
                   {QStringLiteral("SIPARIS_GECME"), d.state == QLatin1String("C") ? 0 : 1},
                   {QStringLiteral("ARAMA_YAPSIN"), 1},
                   {QStringLiteral("HAREKET_GORME"), 1},
                   {QStringLiteral("YASLANDIRMA_GORME"), rng.chance(0.8) ? 1 : 0},
                   {QStringLiteral("POS_KULLANIM"), terminal != 0 || rng.chance(0.3) ? 1 : 0},
                   {QStringLiteral("BEKLEMEVRAK_GORME"), 1},
                   {QStringLiteral("ENCOKSATAN_GORME"), rng.chance(0.7) ? 1 : 0},
                   {QStringLiteral("REPXPERT_GORME"), terminal != 0 || rng.chance(0.2) ? 1 : 0},
                   {QStringLiteral("RESIM_GOSTER"), 1},
                   {QStringLiteral("MUADIL_GOSTER"), 1},
                   {QStringLiteral("MIKTAR_GOSTERME"), terminal == 0 && rng.chance(0.15) ? 1 : 0}});
    };
    row(0);
    // The demo dealer's own terminal has a row of its own, so the per-terminal rule shows.
    if (d.code == kDemoDealerCode)
        row(kDemoDealerTerminal);
}

// Writes one account-wide discount row with an empty MARKA, then one row for each of two to four
// distinct catalogue brands.
void writeDiscounts(const Context &ctx, Random &rng, const Dealer &d)
{
    static const std::vector<int> general = {20, 25, 30, 35, 40};
    static const std::vector<int> second = {0, 5, 10};
    static const std::vector<int> extra = {0, 2, 3, 5};
    // The general row's ORAN1 is picked from 20 to 40 in steps of five, and ORAN2 from 0, 5 or 10.
    insertRow(ctx.db, QStringLiteral("tb_cariiskonto"),
              {{QStringLiteral("cari_kod"), d.code}, {QStringLiteral("MARKA"), QString()},
               {QStringLiteral("ORAN1"), double(rng.pick(general))}, {QStringLiteral("ORAN2"), double(rng.pick(second))}});
    const auto &brands = catalogue().brands;
    std::vector<int> chosen;
    const int count = rng.between(2, 4);
    // Redraws until count distinct brand indices are chosen, so duplicates cost extra draws and
    // the number of draws varies from dealer to dealer.
    while (int(chosen.size()) < count) {
        const int b = rng.below(int(brands.size()));
        if (std::find(chosen.begin(), chosen.end(), b) == chosen.end())
            chosen.push_back(b);
    }
    for (int b : chosen) {
        // ORAN1 is a draw from 6 to 10 times five (a draw of 7 gives 35); ORAN2 and ORAN3 come
        // from the small lists above.
        insertRow(ctx.db, QStringLiteral("tb_cariiskonto"),
                  {{QStringLiteral("cari_kod"), d.code}, {QStringLiteral("MARKA"), brands[size_t(b)].name},
                   {QStringLiteral("ORAN1"), double(rng.between(6, 10) * 5)},
                   {QStringLiteral("ORAN2"), double(rng.pick(second))},
                   {QStringLiteral("ORAN3"), double(rng.pick(extra))}});
    }
}

// Fixed roles by code, so tests and the demo script can rely on them.
std::vector<Dealer> planDealers(const Context &ctx, Random &rng)
{
    // At least eight dealers are planned, because indices 2 through 6 are overwritten below with
    // fixed roles.
    const int count = std::max(8, ctx.options.dealers);
    std::vector<Dealer> dealers;
    for (int i = 0; i < count; ++i) {
        Dealer d;
        // Index i gets code 1201 + i, and each dealer is its own firm unless changed below.
        d.code = QString::number(1201 + i);
        d.name = kFirmForms[rng.below(int(kFirmForms.size()))].arg(kSurnames[rng.below(int(kSurnames.size()))]);
        d.firm = d.code;
        // One unit draw picks the terminal count: above 0.9 three, above 0.6 two, otherwise one.
        // For example, r = 0.75 gives terminals 1 and 2.
        const double r = rng.unit();
        d.terminals = {1};
        if (r > 0.9)
            d.terminals = {1, 2, 3};
        else if (r > 0.6)
            d.terminals = {1, 2};
        dealers.push_back(d);
    }
    // The fixed roles are applied after the loop, so every dealer's random draws still happen and
    // the stream stays aligned whatever gets overwritten.
    dealers[2].terminals = {1, kDemoDealerTerminal}; // 1203
    dealers[3].state = QStringLiteral("B");          // 1204: invoice operations locked
    dealers[4].state = QStringLiteral("C");          // 1205: all operations locked
    // 1206 and 1207: two accounts of one firm, one terminal each.
    dealers[5].master = dealers[6].master = dealers[5].code;
    dealers[5].firm = dealers[6].firm = dealers[5].code;
    dealers[5].terminals = {1};
    dealers[6].terminals = {2};
    dealers[6].name = dealers[5].name + QStringLiteral(" (İZMİR ŞUBE)");
    return dealers;
}

} // namespace

// Uses random stream 2. Reps are written before dealers are planned, and both draw from the same
// stream, so this order fixes every generated value.
QList<DemoLogin> writePeople(const Context &ctx)
{
    Random rng = streamFor(ctx.options, 2);
    QList<DemoLogin> dealerLogins, userLogins;
    const std::vector<Rep> reps = writeReps(ctx, rng, userLogins);
    const std::vector<Dealer> dealers = planDealers(ctx, rng);

    for (size_t i = 0; i < dealers.size(); ++i) {
        const Dealer &d = dealers[i];
        // Per dealer the draws come in this order: city, district, address parts, phone, tax
        // number. All of them precede the terminal, permission and discount draws.
        const City &city = cities()[size_t(rng.below(int(cities().size())))];
        const QString district = city.districts[rng.below(int(city.districts.size()))];
        const QString address = QStringLiteral("%1 SANAYİ SİTESİ %2. BLOK NO:%3")
                                    .arg(QStringList{QStringLiteral("KÜÇÜK"), QStringLiteral("YENİ"), QStringLiteral("ESKİ"),
                                                     QStringLiteral("ORGANİZE")}[rng.below(4)])
                                    .arg(rng.between(1, 12))
                                    .arg(rng.between(1, 60));
        const QString tel = phone(rng, city.areaCode);
        const QString taxNo = digits(rng, 10);
        // Dealers are assigned to reps round robin: with three reps, dealer index 4 gets reps[1],
        // code P02.
        const QString rep = reps[i % reps.size()].code;

        Row row = {{QStringLiteral("cari_kod"), d.code},
                   {QStringLiteral("cari_isim"), d.name},
                   {QStringLiteral("adres1"), address},
                   {QStringLiteral("il"), city.name},
                   {QStringLiteral("ilce"), district},
                   {QStringLiteral("tel1"), tel},
                   {QStringLiteral("email"), QStringLiteral("bayi%1@lurda.example").arg(d.code)},
                   {QStringLiteral("vergi_dairesi"), district + QStringLiteral(" VD")},
                   {QStringLiteral("vergi_no"), taxNo},
                   {QStringLiteral("AYNICARI"), d.master},
                   {QStringLiteral("cari_durumu"), d.state},
                   {QStringLiteral("PLASIYER_KODU"), rep},
                   {QStringLiteral("KOSUL_KODU"), QStringLiteral("K%1").arg(rng.between(1, 4))},
                   {QStringLiteral("IS_KARGOLIMIT"), rng.chance(0.7) ? 1 : 0},
                   {QStringLiteral("iadeyetki"), rng.chance(0.5) ? QStringLiteral("E") : QStringLiteral("H")},
                   // Dealers see neither the shelf code nor the internal discount columns.
                   {QStringLiteral("kl_rafkodu"), 2},
                   {QStringLiteral("kl_isk_fiat"), 0},
                   {QStringLiteral("kl_kampanya_fiyati"), 0},
                   {QStringLiteral("kl_isk6"), 0},
                   {QStringLiteral("kl_isk7"), 0}};
        // Each terminal adds a sifreN column to the account row, so tb_carisabit can only be
        // written after this loop.
        for (int t : d.terminals) {
            // A random password is always drawn first, even when a demo constant replaces it, so
            // the stream does not depend on which dealer is special.
            QString password = randomPassword(rng);
            if (d.code == kDemoFirstLoginCode && t == 1)
                password = kIlkSifre;
            if (d.code == kDemoDealerCode && t == kDemoDealerTerminal)
                password = kDemoDealerPassword;
            row.push_back({QStringLiteral("sifre%1").arg(t), passwordDigest(password)});
            // tb_terminal carries the firm code, which differs from the account code only for
            // 1207.
            insertRow(ctx.db, QStringLiteral("tb_terminal"),
                      {{QStringLiteral("firma_kodu"), d.firm}, {QStringLiteral("terminal_no"), t},
                       {QStringLiteral("cari_kod"), d.code},
                       {QStringLiteral("aciklama"), kTerminalNames[(t - 1) % kTerminalNames.size()]}});
            dealerLogins.append({d.code, password, t, QStringLiteral("bayi"), d.name});
        }
        insertRow(ctx.db, QStringLiteral("tb_carisabit"), row);
        // The same account is mirrored into the erp schema's table with the same address, phone,
        // tax data and rep.
        insertRow(ctx.db, QStringLiteral("erp.TBLCASABIT"),
                  {{QStringLiteral("CARI_KOD"), d.code}, {QStringLiteral("CARI_ISIM"), d.name},
                   {QStringLiteral("CARI_ADRES"), address}, {QStringLiteral("CARI_IL"), city.name},
                   {QStringLiteral("CARI_ILCE"), district}, {QStringLiteral("CARI_TEL"), tel},
                   {QStringLiteral("VERGI_DAIRESI"), district + QStringLiteral(" VD")},
                   {QStringLiteral("VERGI_NUMARASI"), taxNo}, {QStringLiteral("PLASIYER_KODU"), rep}});
        // 1201 has no permission row: the client's defaults apply.
        if (i != 0)
            writePermissions(ctx, rng, d);
        // Every dealer gets discount rows, including 1201.
        writeDiscounts(ctx, rng, d);
    }
    // Dealer logins come first, followed by the reps' and the support user's.
    return dealerLogins + userLogins;
}

} // namespace companydb::demo
