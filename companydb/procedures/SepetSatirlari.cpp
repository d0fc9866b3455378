/*
 * Builds the priced basket lines that the basket and order procedures share. sepetSatirlari reads
 * the scope's rows from tb_sepet and collects their distinct product codes. It prices them all
 * with one product-list query through runListe, plus one extra query for the fourth warehouse's
 * state when at least four warehouses exist. price then fills each matched line. sepetToplamlari
 * sums the ticked lines, sepetDepolari fixes the warehouse order that a line's state and balance
 * arrays follow, and stoktanVerilebilir spreads each product's stock over its lines; matching is
 * by trimmed, upper-case product code throughout.
 */
#include "SepetSatirlari.h"

#include "ListeCriteria.h"
#include "ListeQuery.h"

#include "core/Para.h"
#include "db/ProcedureRegistry.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace companydb::procedures {

namespace {

// Each intermediate price is rounded to two decimals, so later steps start from a rounded value
// instead of carrying fractions of a kuruş.
double kurus(double value) { return para::yuvarla(value, 2); }

// The rates compound rather than add: 100 with rates 10 and 20 gives 100 × 0.9 × 0.8 = 72, not 70.
// The rate at index skip is left out, and the default -1 leaves none out. The result is not
// rounded.
double afterDiscounts(double price, const double *rates, int count, int skip = -1)
{
    double factor = 1.0;
    for (int i = 0; i < count; ++i) {
        if (i != skip)
            factor *= (100.0 - rates[i]) / 100.0;
    }
    return price * factor;
}

// Shared matching key for the basket, the product list and tb_stokdepo, so differences in case or
// surrounding spaces don't split one product.
QString productKey(const QString &code) { return code.trimmed().toUpper(); }

// The fourth warehouse's state is not among the product list's columns; it is read on its own.
QHash<QString, QString> fourthWarehouseStates(const db::Database &db, qlonglong warehouse, const QStringList &codes)
{
    QHash<QString, QString> states;
    // All codes are bound as one JSON array to :KODLAR and expanded by json_each, so any number of
    // codes needs a single parameter. Codes without a row in that warehouse are simply absent from
    // the hash.
    const QString json = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(codes)).toJson(QJsonDocument::Compact));
    const db::ResultSet rs = db.query(QStringLiteral("SELECT STOK_KODU, STOK_DURUM FROM tb_stokdepo WHERE DEPO_KODU = :D"
                                                     " AND STOK_KODU IN (SELECT value FROM json_each(:KODLAR))"),
                                      {{QStringLiteral("D"), warehouse}, {QStringLiteral("KODLAR"), json}});
    for (int r = 0; r < rs.rowCount(); ++r)
        states.insert(productKey(rs.str(r, 0)), rs.str(r, 1));
    return states;
}

void price(SepetSatiri &line, const db::ResultSet &list, int r)
{
    line.known = true;
    line.name = list.str(r, "stok_adi");
    line.brand = list.str(r, "Marka");
    line.makerCode = list.str(r, "uretici_kodu");
    line.unit = list.str(r, "olcu_br1");
    line.shelf = list.str(r, "raf_kodu");
    line.equivalenceGroup = list.str(r, "muadil_kod");
    line.picture = list.toInt(r, "IMG");
    line.equivalents = list.toInt(r, "muadil");
    line.factoryStock = list.toInt(r, "TSTOKDURUM");
    line.campaign = list.toInt(r, "KAMPANYA");
    line.states[0] = list.str(r, "stok_durum");
    line.states[1] = list.str(r, "stok_durum1");
    line.states[2] = list.str(r, "stok_durum2");
    line.balances[0] = list.toDouble(r, "stok_bakiye");
    line.balances[1] = list.toDouble(r, "stok_bakiye1");
    line.balances[2] = list.toDouble(r, "stok_bakiye2");
    line.balances[3] = list.toDouble(r, "stok_bakiye3");
    line.listPrice = list.toDouble(r, "LISTE_FIAT");

    const double customer[4] = {list.toDouble(r, "oran1"), list.toDouble(r, "oran2"), list.toDouble(r, "oran3"),
                                list.toDouble(r, "oran4")};
    const double campaignQuantity = list.toDouble(r, "Kampanya_Adet");
    // The campaign rate counts only from the campaign quantity on: with Kampanya_Adet 10, quantity
    // 12 takes ORAN5 and quantity 5 takes 0.
    const double campaignRate = line.quantity >= campaignQuantity ? list.toDouble(r, "ORAN5") : 0.0;
    const double listNet = list.toDouble(r, "netmaliyet");
    // The list price after the four customer discounts, rounded: 200 with 10 and 5 gives 200 × 0.9
    // × 0.95 = 171.00.
    const double discounted = kurus(afterDiscounts(line.listPrice, customer, 4));
    // True when the list's net cost is below that discounted price; the net cost then becomes the
    // base instead of the list price.
    const bool campaignNetBelow = para::kurus(listNet) < para::kurus(discounted);
    // The customer's normal unit price: the lower base, then the campaign rate. Only special-price
    // lines use it, as their figure before the line's own reductions.
    const double customerNet = kurus(afterDiscounts(campaignNetBelow ? listNet : discounted, &campaignRate, 1));

    // Cleared first, so each branch below leaves the discounts it replaces at zero.
    std::fill(std::begin(line.discounts), std::end(line.discounts), 0.0);
    const bool special = para::kurus(line.specialPrice) > 0;
    // A special price stands alone: gross is that price and all six discounts stay zero, so
    // cep_isk is not applied to it either.
    if (special) {
        line.grossPrice = kurus(line.specialPrice);
    } else if (campaignNetBelow) {
        line.grossPrice = listNet; // a campaign net price below the customer's discounted price
        line.discounts[4] = line.lineDiscount;
    } else {
        line.grossPrice = line.listPrice;
        std::copy(customer, customer + 4, line.discounts);
        line.discounts[4] = line.lineDiscount;
        line.discounts[5] = campaignRate;
    }
    // The line's extra discount applies to the price in kuruş before it, as the quantity dialog
    // shows it: a price typed there and turned into a discount comes back to the same kuruş.
    const double beforeLineDiscount = kurus(afterDiscounts(line.grossPrice, line.discounts, 6, 4));
    // Only index 4, the line discount, applies here, and it works on the price already rounded
    // with the other five. For example, gross 100 with a customer discount of 10 gives 90.00, and
    // a line discount of 5 then gives 85.50.
    line.netPrice = kurus(afterDiscounts(beforeLineDiscount, &line.discounts[4], 1));
    // For a special-price line the base is customerNet, so the totals count the gap between the
    // normal price and the special price as a line discount. That gap is negative when the special
    // price is higher.
    const double beforeLine = special ? customerNet : beforeLineDiscount;
    // VAT is taken on the rounded unit net, and the line's VAT total on the rounded line total,
    // each rounded again.
    line.netPriceWithVat = kurus(line.netPrice * (100.0 + line.vatRate) / 100.0);
    line.netTotal = kurus(line.netPrice * line.quantity);
    line.netTotalWithVat = kurus(line.netTotal * (100.0 + line.vatRate) / 100.0);
    line.netTotalBeforeLineDiscount = kurus(beforeLine * line.quantity);
}

} // namespace

SepetKapsami SepetKapsami::fromCall(const db::ProcedureCall &call)
{
    SepetKapsami scope;
    scope.customer = call.str(QStringLiteral("@CARIKOD")).trimmed();
    // "E"/"H" as the basket page sends it; a Boolean true is taken as "E" as well.
    const QString flag = call.str(QStringLiteral("@PLASIYERMI")).trimmed().toUpper();
    // Only E, 1 or TRUE, in any case, become E; anything else, empty included, becomes H, matching
    // the values stored in plasiyermi.
    scope.salesRepFlag = flag == QLatin1String("E") || flag == QLatin1String("1") || flag == QLatin1String("TRUE")
        ? QStringLiteral("E") : QStringLiteral("H");
    scope.salesRepCode = call.str(QStringLiteral("@PLASIYERKODU")).trimmed();
    scope.terminal = call.toInt(QStringLiteral("@TERMINALNO"));
    scope.wholeBasket = call.toBool(QStringLiteral("@TUMU"));
    return scope;
}

QString SepetKapsami::condition() const
{
    // The customer always restricts the lines; with @TUMU set, nothing else does.
    QString where = QStringLiteral("sp.cari_kodu = :SK_CARI");
    if (!wholeBasket)
        where += QStringLiteral(" AND IFNULL(sp.plasiyermi, 'H') = :SK_PM AND IFNULL(sp.plasiyer_kodu, '') = :SK_PK"
                                " AND IFNULL(sp.terminal_no, 0) = :SK_T");
    return where;
}

db::Params SepetKapsami::params() const
{
    // The placeholder names must match those in condition(), and the three user values are bound
    // only when condition() uses them.
    db::Params p = {{QStringLiteral("SK_CARI"), customer}};
    if (!wholeBasket) {
        p.push_back({QStringLiteral("SK_PM"), salesRepFlag});
        p.push_back({QStringLiteral("SK_PK"), salesRepCode});
        p.push_back({QStringLiteral("SK_T"), terminal});
    }
    return p;
}

QList<SepetSatiri> sepetSatirlari(const db::Database &db, const SepetKapsami &scope, bool onlyTicked)
{
    // The LEFT JOIN keeps lines whose product is missing from TB_STOKSABIT, with VAT 0. The IFNULL
    // defaults for the user fields are the same as in condition().
    QString sql = QStringLiteral(
        "SELECT sp.inckeyno, sp.stok_kodu, sp.miktar, sp.sp_onay, IFNULL(sp.sp_not, ''), IFNULL(sp.kayit_id, ''),"
        " IFNULL(sp.kayit_zamani, ''), IFNULL(sp.plasiyermi, 'H'), IFNULL(sp.plasiyer_kodu, ''),"
        " IFNULL(sp.terminal_no, 0), IFNULL(sp.cep_isk, 0), IFNULL(sp.OZELFIYAT, 0), IFNULL(s.KDV_ORANI, 0)"
        " FROM tb_sepet sp LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = sp.stok_kodu WHERE ")
        + scope.condition();
    if (onlyTicked)
        sql += QStringLiteral(" AND sp.sp_onay <> 0");
    // Key order is what stoktanVerilebilir relies on to hand stock to the earliest lines first.
    sql += QStringLiteral(" ORDER BY sp.inckeyno");
    const db::ResultSet rs = db.query(sql, scope.params());

    QList<SepetSatiri> lines;
    lines.reserve(rs.rowCount());
    QStringList codes;
    QHash<QString, bool> seen;
    for (int r = 0; r < rs.rowCount(); ++r) {
        SepetSatiri line;
        line.key = rs.toInt(r, 0);
        line.productCode = rs.str(r, 1);
        line.quantity = rs.toDouble(r, 2);
        line.ticked = rs.toInt(r, 3) != 0;
        line.note = rs.str(r, 4);
        line.senderId = rs.str(r, 5);
        line.writtenAt = rs.str(r, 6);
        line.salesRepFlag = rs.str(r, 7);
        line.salesRepCode = rs.str(r, 8);
        line.terminal = rs.toInt(r, 9);
        line.lineDiscount = rs.toDouble(r, 10);
        line.specialPrice = rs.toDouble(r, 11);
        line.vatRate = rs.toDouble(r, 12);
        // codes keeps each product once, in the spelling of its first line, for the list query and
        // the fourth-warehouse query.
        if (!seen.contains(productKey(line.productCode))) {
            seen.insert(productKey(line.productCode), true);
            codes << line.productCode;
        }
        lines.append(line);
    }
    // With no lines, both the list query and the warehouse queries are skipped.
    if (lines.isEmpty())
        return lines;

    // Prices, discounts, campaigns and stock exactly as the product list gives them to this
    // customer; passive products too, since they may already be in the basket.
    SearchCriteria criteria;
    criteria.complementsGiven = true;
    criteria.complementCodes = codes;
    criteria.customer = scope.customer;
    criteria.salesRep = true;
    const db::ResultSet list = runListe(db, criteria, ListeColumns::List);
    QHash<QString, int> rowOf;
    for (int r = 0; r < list.rowCount(); ++r)
        rowOf.insert(productKey(list.str(r, "stok_kodu")), r);

    const QList<qlonglong> warehouses = sepetDepolari(db);
    QHash<QString, QString> fourth;
    // The fourth state is read only when at least four warehouses exist; otherwise states[3] is
    // set empty below.
    if (warehouses.size() >= 4)
        fourth = fourthWarehouseStates(db, warehouses.at(3), codes);
    for (SepetSatiri &line : lines) {
        const QString key = productKey(line.productCode);
        const auto found = rowOf.constFind(key);
        // A product the list does not return is left unpriced: known stays false and its prices,
        // stock and states keep their zero or empty defaults.
        if (found == rowOf.constEnd())
            continue;
        price(line, list, *found);
        // A product with no tb_stokdepo row in the fourth warehouse shows 5YOK.
        line.states[3] = warehouses.size() >= 4 ? fourth.value(key, QStringLiteral("5YOK")) : QString();
    }
    return lines;
}

SepetToplamlari sepetToplamlari(const QList<SepetSatiri> &lines)
{
    SepetToplamlari t;
    double net = 0;
    for (const SepetSatiri &line : lines) {
        if (!line.ticked)
            continue;
        // Gross uses the list price, not grossPrice, so a special or campaign-net price shows up
        // in totalDiscount.
        t.gross += kurus(line.listPrice * line.quantity);
        net += line.netTotal;
        t.lineDiscounts += line.netTotalBeforeLineDiscount - line.netTotal;
        // With a VAT rate of 18 and a net total of 100.00, the line's VAT total of 118.00 adds
        // 18.00 here.
        t.vat += line.netTotalWithVat - line.netTotal;
    }
    t.gross = kurus(t.gross);
    // For example, list price 100 × quantity 2 gives a gross of 200.00; with net totals summing to
    // 171.00, totalDiscount is 29.00. Every sum is rounded once more at the end.
    t.totalDiscount = kurus(t.gross - net);
    t.lineDiscounts = kurus(t.lineDiscounts);
    t.vat = kurus(t.vat);
    return t;
}

QList<qlonglong> sepetDepolari(const db::Database &db)
{
    QList<qlonglong> warehouses;
    // SIRA sets the order and the code breaks ties; LIMIT 4 matches the four state and balance
    // slots of a line.
    const db::ResultSet rs = db.query(QStringLiteral("SELECT DEPO_KODU FROM tb_depo ORDER BY SIRA, DEPO_KODU LIMIT 4"));
    for (int r = 0; r < rs.rowCount(); ++r)
        warehouses << rs.toInt(r, 0);
    return warehouses;
}

QList<double> stoktanVerilebilir(const QList<SepetSatiri> &lines, int warehouse)
{
    // left holds what remains per product. It is seeded from the first line of that product in
    // list order and drawn down by each later line of it.
    QHash<QString, double> left;
    QList<double> given;
    given.reserve(lines.size());
    for (const SepetSatiri &line : lines) {
        const QString key = productKey(line.productCode);
        auto it = left.find(key);
        if (it == left.end())
            it = left.insert(key, line.known && warehouse >= 0 && warehouse < 4 ? std::max(0.0, line.balances[warehouse]) : 0.0);
        // Each line takes the smaller of what is left and its quantity, never below zero: a
        // balance of 5 over lines of 3 and 4 gives 3, then 2.
        const double give = std::clamp(*it, 0.0, std::max(0.0, line.quantity));
        *it -= give;
        given << give;
    }
    return given;
}

} // namespace companydb::procedures
