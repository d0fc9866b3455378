/*
 * Builds the ERP invoices behind the FATURA and IADE movements of main.tblcahar. It loads up to
 * 4000 product codes and returns without writing anything if there are none. For each movement
 * with a positive amount, it takes the net before 20 % VAT in whole kuruş and splits it into 2 to
 * 7 random lines. Each line's gross price is worked back from a random discount pair. Lines are
 * written first, then the header with gross, VAT and grand total, then one extra-description row.
 * Integer kuruş arithmetic makes net plus VAT equal the movement's amount exactly.
 */
#include "Writers.h"

#include <algorithm>
#include <cmath>

namespace companydb::demo {

namespace {

// One statement movement to turn into an invoice. Dates are text, and only their first 10
// characters are used as ISO dates.
struct Document {
    QString customer, number, date, due, kind, rep;
    qlonglong branch = 0;
    std::int64_t total = 0; // kuruş, VAT included
};

// llround rounds halves away from zero. lira is the plain inverse and does no rounding.
std::int64_t toKurus(double lira) { return std::llround(lira * 100.0); }
double lira(std::int64_t kurus) { return double(kurus) / 100.0; }

// Indexed with rng.below(4) below, so the count there must match this array.
const char *const kCarriers[] = {"MNG KARGO", "YURTİÇİ KARGO", "ARAS KARGO", "FİRMA ARACI"};

} // namespace

// The invoice behind every invoice and return of the account statement: header, lines and extra
// descriptions in the ERP, whose grand total is the movement's amount to the kuruş. Lines carry
// their discounts in percent, as the order lines do; the VAT is 20 % of the net.
void writeInvoices(const Context &ctx)
{
    std::vector<QString> products;
    {
        sqlite::Statement list(ctx.db, QStringLiteral("SELECT STOK_KODU FROM erp.TBLSTSABIT ORDER BY rowid LIMIT 4000"));
        while (list.step())
            products.push_back(list.columnText(0));
    }
    if (products.empty())
        return;
    std::vector<Document> documents;
    {
        // The amount is borc + alacak, read back as text and parsed to double, then turned into
        // kuruş.
        sqlite::Statement list(ctx.db, QStringLiteral(
            "SELECT cari_kod, belge_no, tarih, vade_tarihi, hareket_turu, IFNULL(sube_kodu, 0),"
            " CAST(borc + alacak AS TEXT), IFNULL(plasiyer_kodu, '')"
            " FROM main.tblcahar WHERE hareket_turu IN ('FATURA', 'IADE') ORDER BY inckeyno"));
        while (list.step())
            documents.push_back({list.columnText(0), list.columnText(1), list.columnText(2), list.columnText(3),
                                 list.columnText(4), list.columnText(7), list.columnInt(5),
                                 toKurus(list.columnText(6).toDouble())});
    }

    // Placeholders 14 and 15 are not used. KOD2 and KOSULKODU are empty literals, so the bindings
    // jump from 13 to 16.
    sqlite::Statement header(ctx.db, QStringLiteral(
        "INSERT INTO erp.TBLFATUIRS (FATIRS_NO, FTIRSIP, CARI_KODU, SUBE_KODU, TARIH, ACIKLAMA, PLA_KODU, KDV_DAHILMI,"
        " BRUTTUTAR, KDV, GENELTOPLAM, KAYITTARIHI, TIPI, KOD1, KOD2, KOSULKODU, FATKALEM_ADEDI, SAT_ISKT,"
        " ODEMEGUNU, ODEMETARIHI)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 'H', ?8, ?9, ?10, ?11, ?12, ?13, '', '', ?16, ?17, ?18, ?19)"));
    // The VAT rate (20), warehouse (1) and movement type ('J') are fixed in the SQL and are not
    // bound.
    sqlite::Statement line(ctx.db, QStringLiteral(
        "INSERT INTO erp.TBLSTHAR (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_SATISK,"
        " STHAR_SATISK2, STHAR_KDV, DEPO_KODU, STHAR_TARIH, STHAR_CARIKOD, STHAR_HTUR, STHAR_GCKOD, SUBE_KODU)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 20, 1, ?9, ?10, 'J', ?11, ?12)"));
    sqlite::Statement extra(ctx.db, QStringLiteral(
        "INSERT INTO erp.TBLFATUEK (FATIRSNO, FKOD, CKOD, SUBE_KODU, ACIK1, ACIK2, ACIK3, ACIK4)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));

    Random rng = streamFor(ctx.options, 19);
    const int firstDiscounts[] = {0, 5, 10, 15, 20, 25, 30};
    const int secondDiscounts[] = {0, 0, 0, 2, 3, 5};
    for (const Document &d : documents) {
        if (d.total <= 0)
            continue;
        const bool isReturn = d.kind == QLatin1String("IADE");
        const QString ftirsip = isReturn ? QStringLiteral("2") : QStringLiteral("1");
        // Net is total / 1.2 rounded to the nearest kuruş, since 60 is half of 120. A total of
        // 12000 kuruş gives (1200000 + 60) / 120 = 10000, leaving 2000 kuruş VAT.
        const std::int64_t net = (d.total * 100 + 60) / 120; // kuruş before VAT
        // The line count is capped at net so that each line can get at least one kuruş. A net of 1
        // kuruş gives a single line.
        const int count = int(std::min<std::int64_t>(rng.between(2, 7), net));
        std::vector<double> weights;
        double weightSum = 0;
        for (int i = 0; i < count; ++i) {
            weights.push_back(rng.between(0.5, 3.0));
            weightSum += weights.back();
        }
        std::int64_t left = net, gross = 0;
        double quantity = 0;
        for (int i = 0; i < count; ++i) {
            // Each line except the last gets a weighted share of net, at least 1. The last line
            // takes what is left, so the parts always add up to net exactly.
            std::int64_t part = i == count - 1 ? left : std::max<std::int64_t>(1, std::llround(double(net) * weights[i] / weightSum));
            // Example: net 5 with 3 lines caps the first line at 3, so each of the two later lines
            // can still get 1.
            part = std::min(part, left - (count - 1 - i)); // every later line keeps a kuruş
            left -= part;
            const int qty = rng.between(1, 12);
            const int d1 = firstDiscounts[rng.below(7)], d2 = secondDiscounts[rng.below(6)];
            // A part of 10000 kuruş over quantity 4 gives a net price of 25. With discounts 20 and
            // 0, the gross price is 25 / 0.8 = 31.25, rounded to 4 decimals, and 12500 kuruş is
            // added to gross.
            const double netPrice = lira(part) / qty;
            const double grossPrice = std::round(netPrice / ((1 - d1 / 100.0) * (1 - d2 / 100.0)) * 10000.0) / 10000.0;
            // Gross adds up the rounded gross prices, so the header's discount (gross - net)
            // absorbs their rounding.
            gross += std::llround(grossPrice * qty * 100.0);
            quantity += qty;
            line.bind(1, d.number).bind(2, ftirsip).bind(3, rng.pick(products)).bind(4, double(qty))
                .bind(5, grossPrice).bind(6, netPrice).bind(7, double(d1)).bind(8, double(d2)).bind(9, d.date)
                .bind(10, d.customer).bind(11, isReturn ? QStringLiteral("G") : QStringLiteral("C")).bind(12, d.branch)
                .run();
        }
        // Qt's daysTo returns 0 if either date is invalid, so a movement without a valid due date
        // gets a payment term of 0 days.
        const QDate date = QDate::fromString(d.date.left(10), Qt::ISODate);
        const QDate due = QDate::fromString(d.due.left(10), Qt::ISODate);
        header.bind(1, d.number).bind(2, ftirsip).bind(3, d.customer).bind(4, d.branch).bind(5, d.date.left(10))
            .bind(6, isReturn ? QStringLiteral("Satış İadesi") : QStringLiteral("Satış Faturası")).bind(7, d.rep)
            .bind(8, lira(gross)).bind(9, lira(d.total - net)).bind(10, lira(d.total))
            .bind(11, d.date.left(10) + QStringLiteral("T09:%1:00").arg(rng.between(10, 59)))
            .bind(12, isReturn ? 4 : 2).bind(13, d.rep)
            .bind(16, quantity).bind(17, lira(gross - net)).bind(18, qlonglong(date.daysTo(due)))
            .bind(19, due.toString(Qt::ISODate))
            .run();
        // ACIK1 to ACIK4 get a number from 1 to 6, a carrier, a dispatch mode and a yes or no
        // flag.
        extra.bind(1, d.number).bind(2, ftirsip).bind(3, d.customer).bind(4, d.branch)
            .bind(5, QString::number(rng.between(1, 6))).bind(6, QString::fromUtf8(kCarriers[rng.below(4)]))
            .bind(7, rng.chance(0.5) ? QStringLiteral("Hemen") : QStringLiteral("Toplu Sevk"))
            .bind(8, rng.chance(0.8) ? QStringLiteral("EVET") : QStringLiteral("HAYIR"))
            .run();
    }
}

} // namespace companydb::demo
