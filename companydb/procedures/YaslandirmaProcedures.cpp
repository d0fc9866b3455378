#include "Procedures.h"
#include "AcikBorclar.h"

#include "core/Para.h"
#include "db/EmbeddedFunctions.h"

#include <QDate>

#include <algorithm>
#include <vector>

namespace companydb::procedures {

namespace {

const QString kCariKod = QStringLiteral("@CARIKOD");

// The delay of the whole open debit: the days past due weighted by the amounts (kuruş × days,
// exact in 64 bits), rounded to whole days.
int agirlikliGun(const std::vector<AcikBorc> &acik)
{
    std::int64_t tutar = 0, adat = 0;
    for (const AcikBorc &b : acik) {
        tutar += b.acik;
        adat += b.acik * b.gun;
    }
    if (tutar == 0)
        return 0;
    return int(std::llround(double(adat) / double(tutar)));
}

// The customer block of both ageing forms; a customer code that is not on file gives empty texts.
void musteriCiktilari(db::ProcedureCall &call, const QString &cari)
{
    const db::ResultSet m = call.db().query(QStringLiteral(
        "SELECT c.cari_isim, c.adres1, c.il, c.ilce, c.tel1, c.KOSUL_KODU, IFNULL(y.kull2s, ''),"
        " IFNULL(y.kull3s, ''), IFNULL(y.kull4s, ''), IFNULL(y.kull6s, '')"
        " FROM tb_carisabit c LEFT JOIN tb_cari_yaslandirma y ON y.cari_kod = c.cari_kod WHERE c.cari_kod = :CARI"),
        {{QStringLiteral("CARI"), cari}});
    const auto alan = [&](int c) { return m.rowCount() > 0 ? m.str(0, c) : QString(); };
    const char *adlar[] = {"@CARIISIM", "@CARIADRES", "@CARIL",  "@CARIILCE", "@CARITEL",
                           "@CARIKOSULKOD", "@KULL2S", "@KULL3S", "@KULL4S",  "@KULL6S"};
    for (int c = 0; c < 10; ++c)
        call.setOutput(QString::fromLatin1(adlar[c]), alan(c));
}

// The delay outputs: the weighted delay days (never below zero: a debit not yet due is no delay)
// and the date by which paying the whole open debit keeps it on its average terms.
void gecikmeCiktilari(db::ProcedureCall &call, const std::vector<AcikBorc> &acik, const QDate &bugun)
{
    const int gun = agirlikliGun(acik);
    call.setOutput(QStringLiteral("@GECIKMEGUN"), std::max(gun, 0));
    call.setOutput(QStringLiteral("@ODEMEVADE"), acik.empty() ? QVariant() : QVariant(bugun.addDays(-gun)));
}

// The printed ageing statement: the open debits in document order with the running total.
db::ResultSet getYaslandirma(db::ProcedureCall &call)
{
    const QString cari = call.str(kCariKod).trimmed();
    const QDate bugun = db::embeddedNow().date();
    const std::vector<AcikBorc> acik = acikBorclar(cariHareketleri(call.db(), cari), bugun);

    db::ResultSet rs;
    rs.setColumns({QStringLiteral("FISNO"), QStringLiteral("ACIKLAMA"), QStringLiteral("VADE"), QStringLiteral("TUTAR"),
                   QStringLiteral("ADAT"), QStringLiteral("GUN"), QStringLiteral("TOPLAM"), QStringLiteral("TARIH")});
    std::int64_t toplam = 0;
    for (const AcikBorc &b : acik) {
        toplam += b.acik;
        rs.beginRow();
        rs.setText(0, b.belgeNo);
        rs.setText(1, b.aciklama.left(80));
        rs.setText(2, b.vade);
        rs.setFloat(3, para::tl(b.acik));
        rs.setFloat(4, para::tl(b.acik) * b.gun); // amount × days, the interest base
        rs.setFloat(5, b.gun);
        rs.setFloat(6, para::tl(toplam));
        rs.setText(7, b.tarih);
    }
    gecikmeCiktilari(call, acik, bugun);
    musteriCiktilari(call, cari);
    return rs;
}

// The on-screen ageing: the open debits by due date, so that the first row is overdue whenever
// any is; overdue rows are marked red (Kirmizimi). ORTALAMA is the weighted delay of the open
// debit up to the row, telafi the days the row is past due (0 when not due).
db::ResultSet getYaslandirmaRNK(db::ProcedureCall &call)
{
    const QString cari = call.str(kCariKod).trimmed();
    const QDate bugun = db::embeddedNow().date();
    std::vector<AcikBorc> acik = acikBorclar(cariHareketleri(call.db(), cari), bugun);
    std::stable_sort(acik.begin(), acik.end(), [](const AcikBorc &a, const AcikBorc &b) { return a.gun > b.gun; });

    db::ResultSet rs;
    rs.setColumns({QStringLiteral("Kirmizimi"), QStringLiteral("tarih"), QStringLiteral("fisno"),
                   QStringLiteral("aciklama"), QStringLiteral("vade"), QStringLiteral("tutar"), QStringLiteral("gun"),
                   QStringLiteral("TOPLAM"), QStringLiteral("ORTALAMA"), QStringLiteral("telafi")});
    std::int64_t toplam = 0, adat = 0, geciken = 0;
    for (const AcikBorc &b : acik) {
        toplam += b.acik;
        adat += b.acik * b.gun;
        if (b.gun > 0)
            geciken += b.acik;
        rs.beginRow();
        rs.setInt(0, b.gun > 0 ? 1 : 0);
        rs.setText(1, b.tarih);
        rs.setText(2, b.belgeNo);
        rs.setText(3, b.aciklama.left(80));
        rs.setText(4, b.vade);
        rs.setFloat(5, para::tl(b.acik));
        rs.setFloat(6, b.gun);
        rs.setFloat(7, para::tl(toplam));
        rs.setFloat(8, double(std::llround(double(adat) / double(toplam))));
        rs.setFloat(9, std::max(b.gun, 0));
    }
    gecikmeCiktilari(call, acik, bugun);
    musteriCiktilari(call, cari);
    call.setOutput(QStringLiteral("@KULL8S"), geciken > 0 ? QStringLiteral("VADESİ GEÇMİŞ") : QStringLiteral("VADESİNDE"));
    call.setOutput(QStringLiteral("@KULL8N"), para::tl(geciken));
    return rs;
}

// The bucket of an open debit by its days past due: S1 [-60..0] (and what falls due later),
// S2 [1..15], S3 [16..30], S4 [31..45], S5 [46..90], S6 [91..360] (and what is older), so that
// the six buckets always add up to the open debit.
int kova(int gun)
{
    if (gun <= 0)
        return 0;
    if (gun <= 15)
        return 1;
    if (gun <= 30)
        return 2;
    if (gun <= 45)
        return 3;
    if (gun <= 90)
        return 4;
    return 5;
}

// One row per customer of the rep (every customer for a null or empty code) whose account is
// not settled: the balance, the weighted delay (VADE) and the open debit in six age buckets.
// One pass over the movements of all listed customers.
db::ResultSet bolgeYaslandirmaListesi(db::ProcedureCall &call)
{
    const QVariant plasiyer = call.arg(QStringLiteral("@PLASIYERKODU"));
    const bool hepsi = plasiyer.isNull() || plasiyer.toString().trimmed().isEmpty();
    const QString kosul = hepsi ? QString() : QStringLiteral(" WHERE c.PLASIYER_KODU = :PLS");
    db::Params params;
    if (!hepsi)
        params.push_back({QStringLiteral("PLS"), plasiyer.toString().trimmed()});
    const db::ResultSet cariler = call.db().query(QStringLiteral(
        "SELECT c.cari_kod, IFNULL(NULLIF(y.bolge, ''), c.il), IFNULL(c.PLASIYER_KODU, ''), c.il, c.ilce, c.cari_isim,"
        " c.KOSUL_KODU, c.cari_durumu FROM tb_carisabit c LEFT JOIN tb_cari_yaslandirma y ON y.cari_kod = c.cari_kod")
        + kosul + QStringLiteral(" ORDER BY c.cari_kod"), params);
    const db::ResultSet hareket = call.db().query(QStringLiteral(
        "SELECT h.cari_kod, h.tarih, h.vade_tarihi, h.borc, h.alacak FROM tblcahar h"
        " JOIN tb_carisabit c ON c.cari_kod = h.cari_kod") + kosul
        + QStringLiteral(" ORDER BY h.cari_kod COLLATE NOCASE, h.tarih, h.inckeyno"), params);

    db::ResultSet rs;
    rs.setColumns({QStringLiteral("KOD_ACIKLAMA"), QStringLiteral("PLASIYER_KODU"), QStringLiteral("IL"),
                   QStringLiteral("ILCE"), QStringLiteral("CARI_KOD"), QStringLiteral("CARI_ISIM"),
                   QStringLiteral("KOSUL_KODU"), QStringLiteral("VADE"), QStringLiteral("BAKIYE"), QStringLiteral("KILIT"),
                   QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"), QStringLiteral("S4"),
                   QStringLiteral("S5"), QStringLiteral("S6")});
    const QDate bugun = db::embeddedNow().date();
    int h = 0;
    std::vector<Hareket> hareketler;
    for (int r = 0; r < cariler.rowCount(); ++r) {
        const QString cari = cariler.str(r, 0);
        // Both lists are sorted by the code without case; skip movements of codes not listed.
        while (h < hareket.rowCount() && hareket.str(h, 0).compare(cari, Qt::CaseInsensitive) < 0)
            ++h;
        hareketler.clear();
        std::int64_t bakiye = 0;
        for (; h < hareket.rowCount() && hareket.str(h, 0).compare(cari, Qt::CaseInsensitive) == 0; ++h) {
            const Hareket m{hareket.str(h, 1), {}, {}, hareket.str(h, 2), para::kurus(hareket.toDouble(h, 3)),
                            para::kurus(hareket.toDouble(h, 4))};
            bakiye += m.borc - m.alacak;
            hareketler.push_back(m);
        }
        if (bakiye == 0)
            continue;
        const std::vector<AcikBorc> acik = acikBorclar(hareketler, bugun);
        std::int64_t kovalar[6] = {};
        for (const AcikBorc &b : acik)
            kovalar[kova(b.gun)] += b.acik;
        rs.beginRow();
        for (int c = 0; c < 4; ++c)
            rs.setText(c, cariler.str(r, c + 1));
        rs.setText(4, cari);
        rs.setText(5, cariler.str(r, 5));
        rs.setText(6, cariler.str(r, 6));
        rs.setFloat(7, agirlikliGun(acik));
        rs.setFloat(8, para::tl(bakiye));
        rs.setText(9, cariler.str(r, 7));
        for (int k = 0; k < 6; ++k)
            rs.setFloat(10 + k, para::tl(kovalar[k]));
    }
    return rs;
}

} // namespace

void addYaslandirmaProcedures(db::ProcedureRegistry &registry)
{
    const QStringList ortak = {kCariKod, QStringLiteral("@GECIKMEGUN"), QStringLiteral("@ODEMEVADE"),
                               QStringLiteral("@CARIISIM"), QStringLiteral("@CARIADRES"), QStringLiteral("@CARIL"),
                               QStringLiteral("@CARIILCE"), QStringLiteral("@CARITEL"), QStringLiteral("@CARIKOSULKOD")};
    registry.add(QStringLiteral("ap_GetYaslandirma"), ortak, &getYaslandirma);
    registry.add(QStringLiteral("ap_GetYaslandirmaRNK"),
                 ortak + QStringList{QStringLiteral("@KULL2S"), QStringLiteral("@KULL3S"), QStringLiteral("@KULL4S"),
                                     QStringLiteral("@KULL6S"), QStringLiteral("@KULL8S"), QStringLiteral("@KULL8N")},
                 &getYaslandirmaRNK);
    registry.add(QStringLiteral("ap_BolgeYaslandirmaListesi"), {QStringLiteral("@PLASIYERKODU")},
                 &bolgeYaslandirmaListesi);
}

} // namespace companydb::procedures
