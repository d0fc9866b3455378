#include "ListeRows.h"

#include "ListePricing.h"

#include "db/DbError.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <numeric>
#include <sqlite3.h>

namespace companydb::procedures::liste {

namespace {

// An open ERP order line: more ordered than delivered (or free goods not yet delivered; lines
// flagged L_YEDEK9 = -1 count in their second quantities), not marked 'P'. The same rule as the
// pending-order hints of the product grid, so the figures agree.
#define LISTE_OPEN_LINE                                                                                         \
    "p.STHAR_HTUR = 'H' AND IFNULL(p.C_YEDEK6, '') <> 'P'"                                                    \
    " AND (((p.STHAR_GCMIK > p.FIRMA_DOVTUT OR p.STHAR_MALFISK <> p.FIRMA_DOVMAL) AND p.L_YEDEK9 <> -1)"      \
    " OR ((p.STHAR_GCMIK2 <> p.FIRMA_DOVTUT OR p.KKMALF <> p.FIRMA_DOVMAL) AND p.L_YEDEK9 = -1))"

// Per product of a list of codes (a JSON array), in code order: the open quantities of the main
// branch on their way in and out, and whether the customer bought it this year or last year. Each
// sum adds its lines in the order of the product index, as a sum per product and direction would.
const char *const kOrderLines =
    "SELECT p.STOK_KODU,"
    " IFNULL(SUM(CASE WHEN p.STHAR_GCKOD = 'G' AND p.SUBE_KODU = 0 AND " LISTE_OPEN_LINE
    " THEN p.STHAR_GCMIK - p.FIRMA_DOVTUT END), 0),"
    " IFNULL(SUM(CASE WHEN p.STHAR_GCKOD = 'C' AND p.SUBE_KODU = 0 AND " LISTE_OPEN_LINE
    " THEN p.STHAR_GCMIK - p.FIRMA_DOVTUT END), 0),"
    " MAX(p.STHAR_CARIKOD = ?2 AND p.STHAR_GCKOD = 'C' AND p.STHAR_TARIH >= ?3),"
    " MAX(p.STHAR_CARIKOD = ?2 AND p.STHAR_GCKOD = 'C' AND p.STHAR_TARIH >= ?4 AND p.STHAR_TARIH < ?3)"
    " FROM TBLSIPATRA p WHERE p.STOK_KODU IN (SELECT value FROM json_each(?1))"
    " GROUP BY p.STOK_KODU ORDER BY p.STOK_KODU";

const char *const kFirstPicture =
    "SELECT e.BILGI FROM TBLEVRAK e WHERE e.KOD = ?1 AND UPPER(SUBSTR(e.DOSYAADI, -4)) IN ('.JPG', 'JPEG')"
    " ORDER BY e.INCKEYNO LIMIT 1";

// Below this many products the order-line index is always asked per product.
constexpr int kOrderLineWalkFrom = 2000;

constexpr char kEntrySeparator = '\x1e';
constexpr char kFieldSeparator = '\x1f';

} // namespace

ProductRows::ProductRows(const ListeContext &context, const SearchCriteria &criteria, ListeColumns columns)
    : m_context(context), m_criteria(criteria), m_columns(columns), m_stockState(criteria.stockState.toUtf8())
{
    const QDate today = context.today.isValid() ? context.today : QDate::currentDate();
    m_priceChangedSince = today.addDays(-30).toString(Qt::ISODate).toUtf8();
}

Value ProductRows::copyBytes(Value::Type type, const char *bytes, int length)
{
    Value v;
    v.type = type;
    v.bytes.length = uint32_t(length);
    v.bytes.offset = m_arena.add(bytes, uint32_t(length));
    return v;
}

Value ProductRows::copyColumn(sqlite3_stmt *stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return Value::ofInteger(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT:
        return Value::ofReal(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
        return copyBytes(Value::Text, text, sqlite3_column_bytes(stmt, column));
    }
    case SQLITE_BLOB: {
        const auto *blob = static_cast<const char *>(sqlite3_column_blob(stmt, column));
        return copyBytes(Value::Blob, blob, sqlite3_column_bytes(stmt, column));
    }
    default:
        return Value();
    }
}

double ProductRows::number(const Value &v) const
{
    // The value SQL arithmetic would take: numbers as they are, a text by its leading number.
    switch (v.type) {
    case Value::Integer:
        return double(v.integer);
    case Value::Real:
        return v.real;
    case Value::Text: {
        const char *p = data(v);
        const char *end = p + v.bytes.length;
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r'))
            ++p;
        double d = 0;
        std::from_chars(p, end, d);
        return d;
    }
    default:
        return 0;
    }
}

bool ProductRows::parseWarehouses(int row, Derived &d)
{
    const size_t warehouseCount = std::min<size_t>(m_context.warehouses.size(), 4);
    // "5YOK" lives at the start of the arena.
    Value outOfStock;
    outOfStock.type = Value::Text;
    outOfStock.bytes = {0, 4};
    Value none;
    none.type = Value::Text;
    none.bytes = {0, 0};
    for (size_t i = 0; i < 4; ++i) {
        d.states[i] = i < warehouseCount ? outOfStock : none;
        d.balances[i] = i < warehouseCount ? Value::ofInteger(0) : Value();
    }

    const Value &text = field(row, fWarehouses);
    if (text.type == Value::Text && text.bytes.length > 0 && warehouseCount > 0) {
        const char *begin = data(text);
        const char *p = begin;
        const char *end = p + text.bytes.length;
        while (p < end) {
            const char *entryEnd = static_cast<const char *>(std::memchr(p, kEntrySeparator, size_t(end - p)));
            if (!entryEnd)
                entryEnd = end;
            const char *stateBegin = static_cast<const char *>(std::memchr(p, kFieldSeparator, size_t(entryEnd - p)));
            const char *balanceBegin = stateBegin
                ? static_cast<const char *>(std::memchr(stateBegin + 1, kFieldSeparator, size_t(entryEnd - stateBegin - 1)))
                : nullptr;
            qlonglong warehouse = 0;
            if (balanceBegin && std::from_chars(p, stateBegin, warehouse).ptr == stateBegin) {
                for (size_t i = 0; i < warehouseCount; ++i) {
                    if (m_context.warehouses[i] != warehouse)
                        continue;
                    Value state;
                    state.type = Value::Text;
                    state.bytes = {text.bytes.offset + uint32_t(stateBegin + 1 - begin), uint32_t(balanceBegin - stateBegin - 1)};
                    d.states[i] = state;
                    double balance = 0;
                    const auto parsed = std::from_chars(balanceBegin + 1, entryEnd, balance);
                    if (parsed.ec == std::errc() && parsed.ptr == entryEnd) {
                        d.balances[i] = Value::ofReal(balance);
                    } else {
                        Value asText;
                        asText.type = Value::Text;
                        asText.bytes = {text.bytes.offset + uint32_t(balanceBegin + 1 - begin),
                                        uint32_t(entryEnd - balanceBegin - 1)};
                        d.balances[i] = asText;
                    }
                }
            }
            p = entryEnd + 1;
        }
    }

    if (m_stockState.isEmpty())
        return true;
    const Value &first = warehouseCount > 0 ? d.states[0] : outOfStock;
    return first.bytes.length == uint32_t(m_stockState.size())
        && std::memcmp(data(first), m_stockState.constData(), size_t(m_stockState.size())) == 0;
}

void ProductRows::read(Statement &candidates, const QList<QByteArray> &words)
{
    sqlite3_stmt *stmt = candidates.handle();
    while (candidates.step()) {
        if (!words.isEmpty()) {
            // The search text (the column after the fields) must hold every word, as instr() finds
            // it: the bytes of the word's UTF-8 anywhere in the text's UTF-8.
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, kFieldCount));
            const std::string_view searchText(text ? text : "", size_t(sqlite3_column_bytes(stmt, kFieldCount)));
            const bool all = std::all_of(words.begin(), words.end(), [&](const QByteArray &word) {
                return searchText.find(std::string_view(word.constData(), size_t(word.size()))) != std::string_view::npos;
            });
            if (!all)
                continue;
        }
        const TextArena::Mark mark = m_arena.mark();
        Fields &fields = m_fields[m_count];
        for (int f = 0; f < kFieldCount; ++f)
            fields[size_t(f)] = copyColumn(stmt, f);
        Derived &derived = m_derived[m_count];
        derived = Derived();
        if (!parseWarehouses(m_count, derived)) {
            m_arena.rollback(mark);
            continue;
        }
        ++m_count;
    }
}

void ProductRows::addOrderLines(sqlite3 *db)
{
    if (m_count == 0)
        return;
    if (m_order.empty())
        m_order = codeOrder();
    // Most products have no order line. Looking a product up in the order-line index costs about
    // three times what reading one entry of the index in a walk costs; so when the index has fewer
    // than three entries per product listed, its codes (in the same NOCASE order as the sorted
    // rows) are walked once beside the rows to find the products that have lines, and only those
    // are asked for their figures. Otherwise every product is asked.
    std::vector<char> hasLines(size_t(m_count), 1);
    qlonglong orderLines = 0;
    {
        Statement size(db, QStringLiteral("SELECT MAX(rowid) FROM TBLSIPATRA"));
        if (size.step())
            orderLines = sqlite3_column_int64(size.handle(), 0);
    }
    if (m_count >= kOrderLineWalkFrom && orderLines < qlonglong(m_count) * 3) {
        std::fill(hasLines.begin(), hasLines.end(), 0);
        Statement codes(db, QStringLiteral("SELECT STOK_KODU FROM TBLSIPATRA ORDER BY STOK_KODU"));
        size_t next = 0;
        while (next < m_order.size() && codes.step()) {
            if (sqlite3_column_type(codes.handle(), 0) != SQLITE_TEXT)
                continue;
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(codes.handle(), 0));
            const int length = sqlite3_column_bytes(codes.handle(), 0);
            // Rows before this code have no lines; a row with this code has.
            for (; next < m_order.size(); ++next) {
                const Value &code = field(m_order[next], fCode);
                if (code.type != Value::Text)
                    continue;
                const int c = compareNoCase(data(code), int(code.bytes.length), text, length);
                if (c > 0)
                    break;
                if (c == 0) {
                    hasLines[size_t(m_order[next])] = 1;
                    ++next;
                    break;
                }
            }
        }
    }
    // The products with lines, asked in one statement; its groups come in code order, beside the
    // rows in code order.
    QByteArray codes = "[";
    for (int row : m_order) {
        const Value &code = field(row, fCode);
        if (code.type != Value::Text || !hasLines[size_t(row)])
            continue;
        if (codes.size() > 1)
            codes += ',';
        appendJsonString(codes, view(code));
    }
    codes += ']';
    if (codes.size() == 2)
        return;
    const QDate today = m_context.today.isValid() ? m_context.today : QDate::currentDate();
    const QByteArray customer = m_criteria.customer.toUtf8();
    const QByteArray thisYear = QDate(today.year(), 1, 1).toString(Qt::ISODate).toUtf8();
    const QByteArray lastYear = QDate(today.year() - 1, 1, 1).toString(Qt::ISODate).toUtf8();
    Statement lines(db, QString::fromLatin1(kOrderLines));
    lines.bindText(1, codes.constData(), int(codes.size()));
    lines.bindText(2, customer.constData(), int(customer.size()));
    lines.bindText(3, thisYear.constData(), int(thisYear.size()));
    lines.bindText(4, lastYear.constData(), int(lastYear.size()));
    sqlite3_stmt *stmt = lines.handle();
    size_t next = 0;
    while (next < m_order.size() && lines.step()) {
        if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT)
            continue;
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
        const int length = sqlite3_column_bytes(stmt, 0);
        for (; next < m_order.size(); ++next) {
            const Value &code = field(m_order[next], fCode);
            if (code.type != Value::Text)
                continue;
            const int c = compareNoCase(data(code), int(code.bytes.length), text, length);
            if (c > 0)
                break;
            if (c == 0) {
                Derived &d = m_derived[m_order[next]];
                d.pendingIn = copyColumn(stmt, 1);
                d.pendingOut = copyColumn(stmt, 2);
                d.boughtThisYear = sqlite3_column_int64(stmt, 3) != 0;
                d.boughtLastYear = sqlite3_column_int64(stmt, 4) != 0;
                ++next;
                break;
            }
        }
    }
}

void ProductRows::addPictures(sqlite3 *db)
{
    if (m_count == 0)
        return;
    Statement picture(db, QString::fromLatin1(kFirstPicture));
    for (int row = 0; row < m_count; ++row) {
        const Value code = field(row, fCode);
        if (code.type != Value::Text)
            continue;
        picture.reset();
        const std::string key(data(code), code.bytes.length); // the arena may grow below
        picture.bindText(1, key.data(), int(key.size()));
        if (picture.step())
            m_derived[row].picture = copyColumn(picture.handle(), 0);
    }
}

std::vector<int> ProductRows::codeOrder() const
{
    // ORDER BY the product code, compared as its NOCASE column compares: nulls, then numbers,
    // then texts with the ASCII letters folded, byte by byte.
    auto rank = [](const Value &v) {
        return v.type == Value::Null ? 0 : (v.type == Value::Text ? 2 : (v.type == Value::Blob ? 3 : 1));
    };
    auto less = [&](int a, int b) {
        const Value &x = field(a, fCode);
        const Value &y = field(b, fCode);
        const int rx = rank(x), ry = rank(y);
        if (rx != ry)
            return rx < ry;
        int c = 0;
        if (rx == 1)
            c = number(x) < number(y) ? -1 : (number(y) < number(x) ? 1 : 0);
        else if (rx == 2)
            c = compareNoCase(data(x), int(x.bytes.length), data(y), int(y.bytes.length));
        else if (rx == 3)
            c = compareBytes(data(x), int(x.bytes.length), data(y), int(y.bytes.length));
        return c != 0 ? c < 0 : a < b;
    };
    // The first eight folded bytes of each code as one number decide most comparisons.
    struct Key {
        uint64_t prefix;
        int row;
    };
    std::vector<Key> keys(static_cast<size_t>(m_count));
    bool allText = true;
    for (int row = 0; row < m_count; ++row) {
        const Value &code = field(row, fCode);
        allText = allText && code.type == Value::Text;
        uint64_t prefix = 0;
        if (code.type == Value::Text) {
            const char *p = data(code);
            for (uint32_t i = 0; i < 8; ++i) {
                unsigned char ch = i < code.bytes.length ? static_cast<unsigned char>(p[i]) : 0;
                if (ch >= 'A' && ch <= 'Z')
                    ch = static_cast<unsigned char>(ch - 'A' + 'a');
                prefix = (prefix << 8) | ch;
            }
        }
        keys[size_t(row)] = {prefix, row};
    }
    if (allText) {
        std::sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
            if (a.prefix != b.prefix)
                return a.prefix < b.prefix;
            return less(a.row, b.row);
        });
    } else {
        std::sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) { return less(a.row, b.row); });
    }
    std::vector<int> order(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        order[i] = keys[i].row;
    return order;
}

} // namespace companydb::procedures::liste
