/*
 * Loads what every row of a product list needs for a customer: up to four warehouses, the
 * currencies with their rates, the customer's discount rates by brand, the price factor and the
 * basket. Brand names are compared with ASCII letters folded to lower case by FoldedHash and
 * FoldedEqual, and discountsFor() falls back to the general rates when a brand has none.
 */
#include "ListeContext.h"

#include "db/EmbeddedFunctions.h"

namespace companydb::procedures::liste {

namespace {

// Only A to Z are folded, so the bytes of non-ASCII letters in UTF-8 brand names must match
// exactly.
unsigned char folded(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : static_cast<unsigned char>(c);
}

} // namespace

size_t FoldedHash::operator()(std::string_view text) const noexcept
{
    // Each folded byte is xored in and then multiplied. The folding matches FoldedEqual, so texts
    // it calls equal also hash alike.
    size_t h = 1469598103934665603ull;
    for (char c : text) {
        h ^= folded(c);
        h *= 1099511628211ull;
    }
    return h;
}

bool FoldedEqual::operator()(std::string_view a, std::string_view b) const noexcept
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (folded(a[i]) != folded(b[i]))
            return false;
    }
    return true;
}

const ListeContext::Rates &ListeContext::discountsFor(std::string_view brand) const
{
    if (brandRates.empty())
        return generalDiscounts;
    const auto found = brandRates.find(brand);
    return found == brandRates.end() ? generalDiscounts : found->second;
}

ListeContext ListeContext::load(const db::Database &db, const QString &customer)
{
    ListeContext context;
    context.today = db::embeddedNow().date();
    const db::ResultSet warehouses =
        db.query(QStringLiteral("SELECT DEPO_KODU FROM tb_depo ORDER BY SIRA, DEPO_KODU LIMIT 4"));
    for (int r = 0; r < warehouses.rowCount(); ++r)
        context.warehouses.push_back(warehouses.toInt(r, 0));
    const db::ResultSet currencies =
        db.query(QStringLiteral("SELECT DOVIZ_ID, DOVIZ_KODU, DOVIZ_DEGER FROM TB_DOVIZ ORDER BY DOVIZ_ID"));
    for (int r = 0; r < currencies.rowCount(); ++r)
        context.currencies.push_back({currencies.toInt(r, 0), currencies.str(r, 1).toUtf8(), currencies.toDouble(r, 2)});
    // With no customer the discounts, price factor and basket keep their defaults.
    if (customer.isEmpty())
        return context;

    const db::ResultSet discounts = db.query(
        QStringLiteral("SELECT MARKA, ORAN1, ORAN2, ORAN3, ORAN4 FROM tb_cariiskonto WHERE cari_kod = :C"),
        {{QStringLiteral("C"), customer}});
    bool brands = false;
    for (int r = 0; r < discounts.rowCount(); ++r) {
        const Rates rates = {discounts.toDouble(r, 1), discounts.toDouble(r, 2), discounts.toDouble(r, 3),
                             discounts.toDouble(r, 4)};
        const QByteArray brand = discounts.str(r, 0).toUtf8();
        // When two rows have the same brand, the later one wins. The row with an empty brand is
        // stored under the empty key as well as becoming the general rates.
        context.brandRates[brand.toStdString()] = rates;
        if (brand.isEmpty())
            context.generalDiscounts = rates;
        else
            brands = true;
    }
    // Without rates of particular brands every product gets the general ones; with them, a product
    // of no brand matches the general row, which gives the same.
    if (!brands)
        context.brandRates.clear();

    const double factor = db.scalar(QStringLiteral("SELECT kl_carpan FROM tb_carisabit WHERE cari_kod = :C"),
                                    {{QStringLiteral("C"), customer}}).toDouble();
    // A null, zero or negative factor keeps the default.
    if (factor > 0)
        context.priceFactor = factor;
    // The basket table belongs to the order entry; a database without it has empty baskets.
    const bool basketTable = db.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"
                                                      " WHERE type = 'table' AND name = 'tb_sepet' COLLATE NOCASE")).toInt() > 0;
    if (basketTable) {
        const db::ResultSet basket = db.query(QStringLiteral("SELECT DISTINCT stok_kodu FROM tb_sepet WHERE cari_kodu = :C"),
                                              {{QStringLiteral("C"), customer}});
        for (int r = 0; r < basket.rowCount(); ++r) {
            context.basket.insert(basket.str(r, 0).toStdString());
        }
    }
    return context;
}

} // namespace companydb::procedures::liste
