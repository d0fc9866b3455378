#include "SiparisDetayListesi.h"

#include "ListeStatement.h"
#include "ListeStore.h"

#include "db/DbError.h"
#include "db/EmbeddedBackend.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace companydb::procedures {

namespace {

using liste::Statement;

const char *const kSubject = "Sipariş satırları";

// The lines in the order the indexes give them: no sorter over the whole answer.
const QString kLines = QStringLiteral(
    "SELECT d.siparis_no, d.SIRA, d.stok_kodu, d.kayit_id, o.GONDERENID, d.miktar, d.netfiyat, d.nettoplam,"
    " d.kdvli_toplam"
    " FROM tb_siparis o INDEXED BY ix_siparis_cari_onay JOIN tb_siparisdetay d ON d.siparis_no = o.siparis_no"
    " WHERE o.cari_kodu = ?1 AND o.onaylanmis = ?2"
    " ORDER BY o.siparis_no DESC, d.SIRA");
enum LineColumn { OrderNo, LineNo, Code, SavedBy, SentBy, Quantity, NetPrice, NetTotal, TotalWithVat, LineWidth };

// The product of each asked code (key: its place in the list). STOK_KODU compares without regard
// to case, so the codes match as a join of the lines would. The list is walked as given, already
// in the index's order, so the index pages are read one after the other and SQLite builds no
// index of the list first.
const QString kProducts = QStringLiteral(
    "SELECT a.key, s.STOK_ADI, s.URETICI_KODU"
    " FROM json_each(?1) AS a CROSS JOIN TB_STOKSABIT AS s INDEXED BY ix_stoksabit_kod_ad"
    " WHERE s.STOK_KODU = a.value");

using liste::TextArena;
using liste::Value;

Value copyColumn(sqlite3_stmt *stmt, int column, TextArena &arena)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return Value::ofInteger(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT:
        return Value::ofReal(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        Value v;
        v.type = sqlite3_column_type(stmt, column) == SQLITE_TEXT ? Value::Text : Value::Blob;
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(stmt, column));
        v.bytes.length = uint32_t(sqlite3_column_bytes(stmt, column));
        v.bytes.offset = arena.add(bytes ? bytes : "", v.bytes.length);
        return v;
    }
    default:
        return Value();
    }
}

std::string_view textOf(const TextArena &arena, const Value &v)
{
    return {arena.at(v.bytes.offset), v.bytes.length};
}

// A product code as NOCASE orders it, with its first eight folded bytes as one number, so that
// most comparisons of a sort over tens of thousands of codes are one integer comparison.
struct CodeKey {
    uint64_t prefix = 0;
    std::string_view text;

    explicit CodeKey(std::string_view code)
        : text(code)
    {
        for (size_t i = 0; i < 8; ++i) {
            unsigned char c = i < code.size() ? static_cast<unsigned char>(code[i]) : 0;
            if (c >= 'A' && c <= 'Z')
                c = static_cast<unsigned char>(c - 'A' + 'a');
            prefix = (prefix << 8) | c;
        }
    }
    bool operator<(const CodeKey &other) const
    {
        if (prefix != other.prefix)
            return prefix < other.prefix;
        return liste::compareNoCase(text.data(), int(text.size()), other.text.data(), int(other.text.size())) < 0;
    }
};

void put(db::ResultSet &out, int column, const TextArena &arena, const Value &v)
{
    switch (v.type) {
    case Value::Integer:
        out.setInt(column, v.integer);
        break;
    case Value::Real:
        out.setFloat(column, v.real);
        break;
    case Value::Text:
        out.setText(column, arena.at(v.bytes.offset), int(v.bytes.length));
        break;
    case Value::Blob:
        out.setBlob(column, arena.at(v.bytes.offset), int(v.bytes.length));
        break;
    case Value::Null:
        break; // a new row starts as nulls
    }
}

sqlite3 *handleOf(const db::Database &db)
{
    db::EmbeddedBackend *embedded = db::EmbeddedBackend::of(db);
    if (!embedded)
        throw db::DbError(QStringLiteral("Sipariş satırları yalnız gömülü şirket veritabanında sorgulanabilir"));
    if (!embedded->handle())
        throw db::DbError(QStringLiteral("Veritabanı bağlantısı kapalı"), QStringLiteral("08003"));
    return embedded->handle();
}

} // namespace

db::ResultSet siparisDetayListesi(const db::Database &db, const QString &customer, const QString &approval)
{
    sqlite3 *handle = handleOf(db);

    TextArena lineTexts;
    std::vector<Value> lines; // LineWidth values per line
    {
        Statement read(handle, kLines, kSubject);
        read.bind(1, liste::BoundValue::of(customer));
        read.bind(2, liste::BoundValue::of(approval));
        while (read.step()) {
            for (int c = 0; c < LineWidth; ++c)
                lines.push_back(copyColumn(read.handle(), c, lineTexts));
        }
    }
    const size_t count = lines.size() / LineWidth;
    auto cell = [&](size_t line, int column) -> const Value & { return lines[line * LineWidth + size_t(column)]; };

    // Each product once: the codes sorted as NOCASE sees them (and the index holds them), one entry
    // per run of equal codes.
    std::vector<std::pair<CodeKey, size_t>> byCode;
    byCode.reserve(count);
    for (size_t l = 0; l < count; ++l) {
        if (cell(l, Code).type == Value::Text)
            byCode.emplace_back(CodeKey(textOf(lineTexts, cell(l, Code))), l);
    }
    std::sort(byCode.begin(), byCode.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<CodeKey> askedCodes; // ascending
    std::vector<size_t> productOf(count, SIZE_MAX);
    QByteArray asked = "[";
    asked.reserve(qsizetype(byCode.size()) * 16);
    for (const auto &[key, line] : byCode) {
        if (askedCodes.empty() || askedCodes.back() < key) {
            askedCodes.push_back(key);
            if (asked.size() > 1)
                asked += ',';
            liste::appendJsonString(asked, key.text);
        }
        productOf[line] = askedCodes.size() - 1;
    }
    asked += ']';

    // Name and maker code per product; a code the catalogue does not hold keeps both empty.
    TextArena productTexts;
    Value empty;
    empty.type = Value::Text;
    empty.bytes.offset = productTexts.add("", 0);
    std::vector<Value> names(askedCodes.size() * 2, empty);
    if (!askedCodes.empty()) {
        Statement read(handle, kProducts, kSubject);
        read.bindText(1, asked.constData(), int(asked.size()));
        while (read.step()) {
            const qlonglong k = sqlite3_column_int64(read.handle(), 0);
            if (k < 0 || size_t(k) >= askedCodes.size())
                continue;
            names[k * 2] = copyColumn(read.handle(), 1, productTexts);
            names[k * 2 + 1] = copyColumn(read.handle(), 2, productTexts);
        }
    }
    auto nameOf = [&](size_t line) -> const Value & {
        return productOf[line] == SIZE_MAX ? empty : names[productOf[line] * 2];
    };
    auto makerOf = [&](size_t line) -> const Value & {
        return productOf[line] == SIZE_MAX ? empty : names[productOf[line] * 2 + 1];
    };

    db::ResultSet out;
    out.setColumns({QStringLiteral("siparis_no"), QStringLiteral("SIRA"), QStringLiteral("stok_kodu"),
                    QStringLiteral("stok_adi"), QStringLiteral("URETICI_KODU"), QStringLiteral("KAYIT_ID"),
                    QStringLiteral("GONDEREN_ID"), QStringLiteral("miktar"), QStringLiteral("net_fiat"),
                    QStringLiteral("nettutar"), QStringLiteral("kdvnettutar")});
    out.reserveRows(int(count));

    // One order's lines at a time: they arrive by line number, and a stable sort by name (bytes, as
    // SQLite compares texts without a collation) keeps that order among equal names.
    std::vector<size_t> order;
    for (size_t first = 0; first < count;) {
        size_t end = first + 1;
        while (end < count && cell(end, OrderNo).integer == cell(first, OrderNo).integer)
            ++end;
        order.clear();
        for (size_t l = first; l < end; ++l)
            order.push_back(l);
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const Value &x = nameOf(a), &y = nameOf(b);
            return liste::compareBytes(productTexts.at(x.bytes.offset), int(x.bytes.length),
                                       productTexts.at(y.bytes.offset), int(y.bytes.length)) < 0;
        });
        for (const size_t l : order) {
            out.beginRow();
            put(out, 0, lineTexts, cell(l, OrderNo));
            put(out, 1, lineTexts, cell(l, LineNo));
            put(out, 2, lineTexts, cell(l, Code));
            put(out, 3, productTexts, nameOf(l));
            put(out, 4, productTexts, makerOf(l));
            put(out, 5, lineTexts, cell(l, SavedBy));
            put(out, 6, lineTexts, cell(l, SentBy));
            put(out, 7, lineTexts, cell(l, Quantity));
            put(out, 8, lineTexts, cell(l, NetPrice));
            put(out, 9, lineTexts, cell(l, NetTotal));
            put(out, 10, lineTexts, cell(l, TotalWithVat));
        }
        first = end;
    }
    return out;
}

} // namespace companydb::procedures
