#pragma once

#include "ListeCandidates.h"
#include "ListeContext.h"
#include "ListeQuery.h"

#include "ListeStore.h"

#include "db/ResultSet.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace companydb::procedures::liste {

// The products a search found, as read, with what is worked out per product, until they are
// written into the answer in product-code order.
class ProductRows {
public:
    ProductRows(const ListeContext &context, const SearchCriteria &criteria, ListeColumns columns);

    // Every row of the candidate statement; a stock-state criterion drops the rows of other states,
    // and rows whose search text lacks one of the words (see CandidateQuery::verify).
    void read(Statement &candidates, const QList<QByteArray> &words);
    // Pending quantities and the purchase icon, from the ERP's order lines.
    void addOrderLines(sqlite3 *db);
    // The first JPEG picture of each product (catalogue view).
    void addPictures(sqlite3 *db);

    int size() const { return m_count; }
    db::ResultSet answer() const;

    // The answer's column names, in order.
    static QStringList columnNames(ListeColumns columns);

private:
    struct Derived {
        std::array<Value, 4> states;   // stok_durum … (only the warehouses the company has)
        std::array<Value, 4> balances; // stok_bakiye …
        Value pendingIn = Value::ofInteger(0);
        Value pendingOut = Value::ofInteger(0);
        bool boughtThisYear = false;
        bool boughtLastYear = false;
        Value picture;
    };

    struct RowPrices {
        double list = 0, net = 0, netWithVat = 0, yours = 0, discounted = 0, pointsWorth = 0;
        const ListeContext::Rates *rates = nullptr;
        const ListeContext::Currency *currency = nullptr; // null: TL
        bool percentCampaign = false;
    };
    RowPrices rowPrices(int row) const;

    using Fields = std::array<Value, kFieldCount>;
    const Value &field(int row, Field f) const { return m_fields[row][size_t(f)]; }
    Value copyColumn(sqlite3_stmt *stmt, int column);
    Value copyBytes(Value::Type type, const char *data, int bytes);
    const char *data(const Value &v) const { return m_arena.at(v.bytes.offset); }
    std::string_view view(const Value &v) const { return {data(v), v.bytes.length}; }
    double number(const Value &v) const;
    bool parseWarehouses(int row, Derived &derived); // false when the row fails the stock-state criterion
    std::vector<int> codeOrder() const;
    void writeRow(db::ResultSet &rs, int row) const;
    void writeRecordRow(db::ResultSet &rs, int row) const;
    void put(db::ResultSet &rs, int column, const Value &v) const;

    const ListeContext &m_context;
    const SearchCriteria &m_criteria;
    ListeColumns m_columns;
    QByteArray m_stockState; // the first warehouse's state a row must have; empty for any
    QByteArray m_priceChangedSince; // a price changed on this day or later colours the row
    Blocks<Fields, 7> m_fields;
    Blocks<Derived, 7> m_derived;
    std::vector<int> m_order; // rows by product code, once worked out
    mutable std::string_view m_lastBrand; // the brand whose rates were looked up last
    mutable const ListeContext::Rates *m_lastRates = nullptr;
    TextArena m_arena;
    int m_count = 0;
};

} // namespace companydb::procedures::liste
