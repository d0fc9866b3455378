/*
 * ProductRows turns the rows read for a search into a db::ResultSet in one of three layouts.
 * answer() picks the column names, the row order and the writer for each row. rowPrices() works
 * out the prices, discounts and currency of a row from the ListeContext, and both writers use it.
 * The last brand looked up and its rates are kept in members, and answer() resets them each time
 * it starts, so separate answer() calls on one object do not run independently.
 */
#include "ListeRows.h"

#include "ListePricing.h"

#include <algorithm>
#include <cstring>

// Writing the rows into the answer, in product-code order: the product's own fields as SQLite
// gave them, the customer's prices, the stock of each warehouse and the flags.
namespace companydb::procedures::liste {

namespace {

// The position of each name is the column index that writeRow writes to, 0 to 49. Adding, removing
// or moving a name means changing the indices there too.
const QList<QString> &gridColumnNames()
{
    static const QList<QString> names = {
        "IMG", "stok_kodu", "stok_adi", "STOKNOT", "uretici_kodu", "Marka", "ACIKLAMA", "ACIKLAMA1", "ACIKLAMA2",
        "STOKICON", "arac_marka", "muadil", "muadil_kod", "tamamlayici", "KMP_ACIKLAMA", "olcu_br1", "br1_payda",
        "br2_payda", "stok_durum", "stok_durum1", "stok_durum2", "TSTOKDURUM", "GIRISMIK", "CIKISMIK",
        "stok_bakiye", "stok_bakiye1", "stok_bakiye2", "stok_bakiye3", "KAMPANYA", "Kampanya_Adet",
        "Kampanya_Oran", "DOV_FIAT", "DOVIZ_ACIKLAMA", "LISTE_FIAT", "STOKPUAN", "STOKPUANDEGER", "oran1",
        "oran2", "oran3", "oran4", "ORAN5", "ORAN6", "ORAN7", "netmaliyet", "KDVNETMALIYET", "sizin_fiat",
        "ISKFIAT", "raf_kodu", "RENK1", "RENK2"};
    return names;
}

// These are the ProductRecord columns, 0 to 15, in the order writeRecordRow writes them.
const QList<QString> &recordColumnNames()
{
    static const QList<QString> names = {"STOK_KODU", "STOK_ADI", "LISTE_FIAT", "NETMALIYET", "KDVNETMALIYET",
                                         "STOK_DURUM", "STOK_DURUM1", "STOK_DURUM2", "TSTOKDURUM", "BR1_PAYDA",
                                         "KISIT", "OLCU_BR1", "BR2_PAYDA", "IMG", "UYARI", "STOKMIKTAR"};
    return names;
}

} // namespace

QStringList ProductRows::columnNames(ListeColumns columns)
{
    switch (columns) {
    case ListeColumns::List:
        return gridColumnNames();
    case ListeColumns::Catalogue:
        // The catalogue layout is the grid layout with the picture as one more column, 50, which
        // only writeRow's last step fills.
        return QStringList(gridColumnNames()) << QStringLiteral("STOK_IMG");
    case ListeColumns::ProductRecord:
        return recordColumnNames();
    }
    return {};
}

void ProductRows::put(db::ResultSet &rs, int column, const Value &v) const
{
    switch (v.type) {
    case Value::Null:
        // A null is never written, so the column keeps the null that beginRow gave it.
        return; // a new row starts as nulls
    case Value::Integer:
        rs.setInt(column, v.integer);
        return;
    case Value::Real:
        rs.setFloat(column, v.real);
        return;
    case Value::Text:
        // Text and blob are passed as the raw bytes with their length, without being turned into a
        // QString.
        rs.setText(column, data(v), int(v.bytes.length));
        return;
    case Value::Blob:
        rs.setBlob(column, data(v), int(v.bytes.length));
        return;
    }
}

ProductRows::RowPrices ProductRows::rowPrices(int row) const
{
    RowPrices r;
    const Value &brand = field(row, fBrand);
    // A product whose brand is not text uses the general discounts directly and leaves the brand
    // cache as it was.
    if (brand.type != Value::Text) {
        r.rates = &m_context.generalDiscounts;
    } else {
        // Rows of one brand tend to follow each other in code order: the last brand is kept.
        const std::string_view name = view(brand);
        if (!m_lastRates || name != m_lastBrand) {
            m_lastBrand = name;
            m_lastRates = &m_context.discountsFor(name);
        }
        r.rates = m_lastRates;
    }
    const Value &currency = field(row, fCurrency);
    for (const ListeContext::Currency &c : m_context.currencies) {
        // A currency id stored as a real also matches, for example 2.0 against id 2. With no match
        // the rate stays 1.0, and writeRow shows "TL".
        if ((currency.type == Value::Integer && currency.integer == c.id)
            || (currency.type == Value::Real && currency.real == double(c.id))) {
            r.currency = &c;
            break;
        }
    }
    PriceInputs in;
    in.listPrice = number(field(row, fListPrice));
    in.rate = r.currency ? r.currency->rate : 1.0;
    for (int n = 0; n < 4; ++n)
        in.discounts[n] = (*r.rates)[size_t(n)];
    const Value &campaign = field(row, fCampaign);
    // Only the values 1 and 2 choose a campaign kind. A null, 0, 2.5 or any other value means no
    // campaign, and only kind 2 counts as a percentage campaign.
    const double campaignKind = campaign.type == Value::Null ? 0 : number(campaign);
    in.campaign = campaignKind == 1 ? 1 : (campaignKind == 2 ? 2 : 0);
    r.percentCampaign = in.campaign == 2;
    in.campaignPrice = number(field(row, fCampaignPrice));
    in.campaignRate = number(field(row, fCampaignRate));
    in.vatRate = number(field(row, fVat));
    in.points = number(field(row, fPoints));
    in.priceFactor = m_context.priceFactor;
    const Prices p = computePrices(in);
    r.list = p.list;
    r.net = p.net;
    r.netWithVat = p.netWithVat;
    r.yours = p.yours;
    r.discounted = p.discounted;
    r.pointsWorth = p.pointsWorth;
    return r;
}

void ProductRows::writeRecordRow(db::ResultSet &rs, int row) const
{
    const RowPrices r = rowPrices(row);
    const Derived &d = m_derived[row];
    put(rs, 0, field(row, fCode));
    put(rs, 1, field(row, fName));
    rs.setFloat(2, r.list);
    rs.setFloat(3, r.net);
    rs.setFloat(4, r.netWithVat);
    put(rs, 5, d.states[0]);
    put(rs, 6, d.states[1]);
    put(rs, 7, d.states[2]);
    // TSTOKDURUM comes from fFactory here, just as in the grid layout's column 21.
    put(rs, 8, field(row, fFactory));
    put(rs, 9, field(row, fMinOrder));
    put(rs, 10, field(row, fRestriction));
    put(rs, 11, field(row, fUnit));
    put(rs, 12, field(row, fCarton));
    put(rs, 13, field(row, fImg));
    put(rs, 14, field(row, fWarning));
    put(rs, 15, d.balances[0]); // on hand: the first warehouse, the one that ships
}

void ProductRows::writeRow(db::ResultSet &rs, int row) const
{
    const RowPrices r = rowPrices(row);
    const Derived &d = m_derived[row];
    auto flag = [](bool on) { return qlonglong(on ? 1 : 0); };
    auto truthy = [this](const Value &v) { return v.type == Value::Text || v.type == Value::Blob || (v.type != Value::Null && number(v) != 0); };

    put(rs, 0, field(row, fImg));
    put(rs, 1, field(row, fCode));
    put(rs, 2, field(row, fName));
    const Value &note = field(row, fNote);
    // Non-empty text gives 1 and empty text gives 0. A non-null value of any other type gives 1.
    rs.setInt(3, flag(note.type == Value::Text ? note.bytes.length > 0 : note.type != Value::Null));
    put(rs, 4, field(row, fMaker));
    put(rs, 5, field(row, fBrand));
    put(rs, 6, field(row, fDescription));
    put(rs, 7, field(row, fDescription1));
    put(rs, 8, field(row, fDescription2));

    // "1" bought this year, "2" bought last year, "3" in the basket, and their combinations.
    char icon[3];
    int iconLength = 0;
    // Without a customer the icon text is empty. The three-byte buffer holds every combination,
    // for example "13" for a product bought this year and in the basket.
    if (!m_criteria.customer.isEmpty()) {
        if (d.boughtThisYear)
            icon[iconLength++] = '1';
        if (d.boughtLastYear)
            icon[iconLength++] = '2';
        const Value &code = field(row, fCode);
        if (!m_context.basket.empty() && code.type == Value::Text
            && m_context.basket.contains(view(code)))
            icon[iconLength++] = '3';
    }
    // An empty icon is written as empty text, not as a null.
    rs.setText(9, icon, iconLength);
    put(rs, 10, field(row, fVehicle));

    // 1: another product of the equivalence group has stock somewhere; 2: the group has other
    // products, none in stock; 0: no group, or the product is alone in it.
    const Value &group = field(row, fGroup);
    const bool inGroup = group.type != Value::Null && number(group) > 0;
    qlonglong equivalents = 0;
    if (inGroup && field(row, fGroupSize).type != Value::Null) {
        const qlonglong others = field(row, fGroupSize).integer - 1;
        // The product itself is removed from both group counts. For example, with a group of 3,
        // one product in stock and that product being this one, othersInStock is 0 and others is
        // 2, so the result is 2.
        const qlonglong othersInStock = field(row, fGroupInStock).integer - (truthy(field(row, fInStock)) ? 1 : 0);
        equivalents = othersInStock > 0 ? 1 : (others > 0 ? 2 : 0);
    }
    rs.setInt(11, equivalents);
    if (inGroup) {
        // An integer group id is written in decimal. A real one uses up to 15 significant digits,
        // so 12.0 becomes "12".
        const QByteArray key = group.type == Value::Integer ? QByteArray::number(group.integer)
                                                            : QByteArray::number(number(group), 'g', 15);
        rs.setText(12, key.constData(), int(key.size()));
    } else {
        rs.setText(12, "", 0);
    }
    rs.setInt(13, flag(truthy(field(row, fComplement))));
    const Value &campaign = field(row, fCampaign);
    // Column 14 is a flag, set for campaign text or a positive campaign value.
    rs.setInt(14, flag(campaign.type == Value::Text || (campaign.type != Value::Null && number(campaign) > 0)));
    put(rs, 15, field(row, fUnit));
    put(rs, 16, field(row, fMinOrder));
    put(rs, 17, field(row, fCarton));
    put(rs, 18, d.states[0]);
    put(rs, 19, d.states[1]);
    put(rs, 20, d.states[2]);
    put(rs, 21, field(row, fFactory));
    put(rs, 22, d.pendingIn);
    put(rs, 23, d.pendingOut);
    for (int i = 0; i < 4; ++i)
        put(rs, 24 + i, d.balances[size_t(i)]);
    put(rs, 28, campaign);
    put(rs, 29, field(row, fCampaignQuantity));
    put(rs, 30, field(row, fCampaignRate));
    put(rs, 31, field(row, fListPrice));
    if (r.currency)
        rs.setText(32, r.currency->code.constData(), int(r.currency->code.size()));
    else
        rs.setText(32, "TL", 2);
    rs.setFloat(33, r.list);
    put(rs, 34, field(row, fPoints));
    rs.setFloat(35, r.pointsWorth);
    for (int n = 0; n < 4; ++n)
        rs.setFloat(36 + n, (*r.rates)[size_t(n)]);
    // ORAN5 shows the campaign rate only for a percentage campaign. ORAN6 and ORAN7 are always 0.
    if (r.percentCampaign)
        put(rs, 40, field(row, fCampaignRate));
    else
        rs.setInt(40, 0);
    rs.setInt(41, 0);
    rs.setInt(42, 0);
    rs.setFloat(43, r.net);
    rs.setFloat(44, r.netWithVat);
    rs.setFloat(45, r.yours);
    rs.setFloat(46, r.discounted);
    put(rs, 47, field(row, fShelf));
    // Row colours: a new product; a price changed in the last thirty days.
    rs.setInt(48, flag(truthy(field(row, fIsNew))));
    const Value &priced = field(row, fPriceDate);
    bool recent = false;
    if (priced.type == Value::Text) {
        const QByteArray &since = m_priceChangedSince;
        // This compares the bytes like a string test, priced >= since. When the two texts agree
        // over the shorter length, the price date counts as recent only if it is at least as long
        // as since.
        const int n = std::min(int(priced.bytes.length), int(since.size()));
        const int c = std::memcmp(data(priced), since.constData(), size_t(n));
        recent = c > 0 || (c == 0 && int(priced.bytes.length) >= int(since.size()));
    }
    rs.setInt(49, flag(recent));
    if (m_columns == ListeColumns::Catalogue)
        put(rs, 50, d.picture);
}

db::ResultSet ProductRows::answer() const
{
    // Clearing the pointer makes the first row look its brand up again instead of reusing a
    // pointer left by an earlier call.
    m_lastRates = nullptr;
    db::ResultSet rs;
    rs.setColumns(columnNames(m_columns));
    rs.reserveRows(m_count);
    // The stored order is used only when it has exactly one entry per row. Otherwise codeOrder()
    // supplies it.
    const std::vector<int> order = m_order.size() == size_t(m_count) ? m_order : codeOrder();
    for (int row : order) {
        rs.beginRow();
        if (m_columns == ListeColumns::ProductRecord)
            writeRecordRow(rs, row);
        else
            writeRow(rs, row);
    }
    return rs;
}

} // namespace companydb::procedures::liste
