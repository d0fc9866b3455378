/*
 * Stores a query's answer in compact form and reads it back typed. Rows live in blocks of
 * fixed-size Cells, each block holding a power-of-two number of rows; text and blob bytes live in
 * append-only byte chunks that cells address by a packed 32-bit offset plus a length. Writers call
 * setColumns first, which resets everything and builds an open-addressing name table, then
 * beginRow for each row followed by set calls on that last row; appendRow does both. Readers
 * convert cells on demand and give 0, false, an empty string or an invalid date for values that do
 * not convert, throwing only for a bad index or an unknown column name.
 */
#include "ResultSet.h"

#include "DbError.h"
#include "SqlValues.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace db {

namespace {

char16_t foldChar(char16_t c)
{
    // ASCII folds with plain arithmetic; only other characters pay for Unicode case folding.
    if (c < 128)
        return (c >= 'A' && c <= 'Z') ? char16_t(c + ('a' - 'A')) : c;
    return QChar(c).toCaseFolded().unicode();
}

// Case-insensitive hash, consistent with QString::compare(..., Qt::CaseInsensitive); it works on
// the caller's string directly so a read by name allocates nothing.
size_t foldedHash(QStringView name)
{
    // Each folded character is xor-ed into the state, which is then multiplied, so equal names in
    // any case give equal hashes.
    size_t h = 1469598103934665603ull;
    for (QChar c : name) {
        h ^= foldChar(c.unicode());
        h *= 1099511628211ull;
    }
    return h;
}

// An arena offset packs the chunk number into its top 12 bits and the byte position into its low
// 20, so at most 4096 chunks are addressable, each by positions up to 1 MiB.
constexpr uint32_t kChunkBits = 20;
constexpr uint32_t kChunkBytes = 1u << kChunkBits;
constexpr uint32_t kMaxChunks = 1u << (32 - kChunkBits);
constexpr size_t kBlockCells = 16384; // 256 KiB of cells per block

} // namespace

ResultSet::ResultSet() = default;

int ResultSet::rowCount() const { return m_rows; }

int ResultSet::columnCount() const { return int(m_names.size()); }

QStringList ResultSet::columnNames() const { return m_names; }

QString ResultSet::columnName(int column) const
{
    return (column >= 0 && column < m_names.size()) ? m_names.at(column) : QString();
}

int ResultSet::columnIndex(const QString &name) const
{
    // Empty only before setColumns has run.
    if (m_lookup.empty())
        return -1;
    const size_t mask = m_lookup.size() - 1;
    // Linear probing from the hashed slot; setColumns keeps the table at least twice the column
    // count, so a free slot (-1) always ends a miss.
    for (size_t slot = foldedHash(name) & mask;; slot = (slot + 1) & mask) {
        const int column = m_lookup[slot];
        if (column < 0)
            return -1;
        // A slot may hold a different name that hashed nearby, so the text is compared before the
        // column is returned.
        if (QString::compare(m_names.at(column), name, Qt::CaseInsensitive) == 0)
            return column;
    }
}

int ResultSet::requireColumn(const QString &name) const
{
    const int column = columnIndex(name);
    if (column < 0)
        throw DbError(QStringLiteral("Kolon bulunamadı: %1").arg(name));
    return column;
}

const ResultSet::Cell &ResultSet::cell(int row, int column) const
{
    // Every read goes through this check, so a bad row or column throws DbError instead of reading
    // outside the blocks.
    if (row < 0 || row >= m_rows || column < 0 || column >= m_names.size())
        throw DbError(QStringLiteral("Geçersiz hücre: satır %1, kolon %2").arg(row).arg(column));
    // Row r sits in block r >> m_blockShift, at row r mod 2^m_blockShift within it; with shift 10
    // and 10 columns, row 2050, column 3 is cell 2*10+3 = 23 of block 2.
    const size_t inBlock = size_t(row) & ((size_t(1) << m_blockShift) - 1);
    return m_blocks[size_t(row) >> m_blockShift][inBlock * size_t(m_names.size()) + size_t(column)];
}

const char *ResultSet::arenaData(const Cell &c) const
{
    // An empty value never touched the arena and its offset is 0, which may name no chunk, so it
    // is not dereferenced.
    if (c.text.length == 0)
        return "";
    // For example, offset (3 << 20) | 100 reads chunk 3 from byte 100.
    return m_chunks[c.text.offset >> kChunkBits].data() + (c.text.offset & (kChunkBytes - 1));
}

ResultSet::CellType ResultSet::cellType(int row, int column) const { return cell(row, column).type; }

bool ResultSet::isNull(int row, int column) const { return cell(row, column).type == CellType::Null; }

bool ResultSet::isNull(int row, const QString &column) const { return isNull(row, requireColumn(column)); }

QVariant ResultSet::value(int row, int column) const
{
    const Cell &c = cell(row, column);
    switch (c.type) {
    case CellType::Null:
        return QVariant();
    case CellType::Integer:
        return QVariant(c.i);
    case CellType::Float:
        return QVariant(c.f);
    case CellType::Text:
        // Text is stored as UTF-8 and decoded on each read; a blob is copied into a new
        // QByteArray.
        return QVariant(QString::fromUtf8(arenaData(c), qsizetype(c.text.length)));
    case CellType::Blob:
        return QVariant(QByteArray(arenaData(c), qsizetype(c.text.length)));
    }
    return QVariant();
}

QVariant ResultSet::value(int row, const QString &column) const { return value(row, requireColumn(column)); }

QString ResultSet::str(int row, int column) const
{
    const Cell &c = cell(row, column);
    switch (c.type) {
    case CellType::Null:
        return QString();
    case CellType::Integer:
        return QString::number(c.i);
    case CellType::Float:
        // The shortest text that reads back as the same double.
        return QString::number(c.f, 'g', QLocale::FloatingPointShortest);
    case CellType::Text:
    case CellType::Blob:
        // A blob is decoded as UTF-8 as well, like text.
        return QString::fromUtf8(arenaData(c), qsizetype(c.text.length));
    }
    return QString();
}

QString ResultSet::str(int row, const QString &column) const { return str(row, requireColumn(column)); }

qlonglong ResultSet::toInt(int row, int column) const
{
    const Cell &c = cell(row, column);
    switch (c.type) {
    case CellType::Integer:
        return c.i;
    case CellType::Float:
        // Rounds halves away from zero; infinity and NaN give 0.
        return std::isfinite(c.f) ? std::llround(c.f) : 0;
    case CellType::Text: {
        qlonglong v = 0;
        // Text that does not parse as an integer gives 0; null and blob cells fall to the default.
        return sqlvalues::parseInteger(std::string_view(arenaData(c), c.text.length), v) ? v : 0;
    }
    default:
        return 0;
    }
}

qlonglong ResultSet::toInt(int row, const QString &column) const { return toInt(row, requireColumn(column)); }

double ResultSet::toDouble(int row, int column) const
{
    const Cell &c = cell(row, column);
    switch (c.type) {
    case CellType::Integer:
        return double(c.i);
    case CellType::Float:
        return c.f;
    case CellType::Text: {
        double v = 0;
        return sqlvalues::parseDouble(std::string_view(arenaData(c), c.text.length), v) ? v : 0.0;
    }
    default:
        return 0.0;
    }
}

double ResultSet::toDouble(int row, const QString &column) const { return toDouble(row, requireColumn(column)); }

bool ResultSet::toBool(int row, int column) const
{
    const Cell &c = cell(row, column);
    switch (c.type) {
    case CellType::Integer:
        return c.i != 0;
    case CellType::Float:
        return c.f != 0;
    case CellType::Text: {
        bool v = false;
        // True only when the text parses as a boolean and that boolean is true.
        return sqlvalues::parseBoolText(std::string_view(arenaData(c), c.text.length), v) && v;
    }
    default:
        return false;
    }
}

bool ResultSet::toBool(int row, const QString &column) const { return toBool(row, requireColumn(column)); }

QDate ResultSet::toDate(int row, int column) const { return toDateTime(row, column).date(); }

QDate ResultSet::toDate(int row, const QString &column) const { return toDate(row, requireColumn(column)); }

QDateTime ResultSet::toDateTime(int row, int column) const
{
    const Cell &c = cell(row, column);
    switch (c.type) {
    case CellType::Integer:
        // An integer is read as a Julian day number, at midnight.
        return QDateTime(QDate::fromJulianDay(c.i), QTime(0, 0));
    case CellType::Float:
        // A float goes through sqlvalues::dateTimeFromJulianDay; non-finite values give an invalid
        // QDateTime.
        return std::isfinite(c.f) ? sqlvalues::dateTimeFromJulianDay(c.f) : QDateTime();
    case CellType::Text: {
        sqlvalues::ParsedDateTime parsed;
        if (sqlvalues::parseDateTimeText(std::string_view(arenaData(c), c.text.length), parsed))
            return parsed.value;
        return QDateTime();
    }
    default:
        return QDateTime();
    }
}

QDateTime ResultSet::toDateTime(int row, const QString &column) const
{
    return toDateTime(row, requireColumn(column));
}

void ResultSet::setColumns(const QStringList &names)
{
    m_names = names;
    m_blocks.clear();
    m_chunks.clear();
    m_currentChunk = -1;
    m_rows = 0;
    m_blockShift = 0;
    // Picks the largest shift for which 2^shift rows fit in kBlockCells cells: with 10 columns,
    // 1024 rows use 10240 cells and 2048 would need 20480, so the shift is 10. Zero columns count
    // as one, giving 16384 rows per block.
    while ((size_t(2) << m_blockShift) * size_t(std::max<qsizetype>(1, names.size())) <= kBlockCells)
        ++m_blockShift;

    // The lookup size is a power of two, at least 8 and at least twice the column count, so
    // masking replaces a modulo and probing always finds a free slot: 3 columns use 8 slots, 5 use
    // 16.
    size_t size = 8;
    while (size < size_t(names.size()) * 2)
        size *= 2;
    m_lookup.assign(size, -1);
    const size_t mask = size - 1;
    for (int column = 0; column < names.size(); ++column) {
        // A repeated name keeps its first column, as readers by name expect.
        if (columnIndex(names.at(column)) >= 0)
            continue;
        // Probes from the hashed slot to the first free one, the same path that columnIndex walks.
        size_t slot = foldedHash(names.at(column)) & mask;
        while (m_lookup[slot] >= 0)
            slot = (slot + 1) & mask;
        m_lookup[slot] = column;
    }
}

void ResultSet::reserveRows(int rows)
{
    // Reserves only the outer list of blocks, not their cells: 5000 rows with shift 10 reserve 5
    // blocks.
    if (rows > 0)
        m_blocks.reserve((size_t(rows) >> m_blockShift) + 1);
}

void ResultSet::beginRow()
{
    // New cells start as Null with a zeroed value, so a column never set in a row reads as null.
    Cell empty;
    empty.i = 0;
    empty.type = CellType::Null;
    const size_t columns = size_t(m_names.size());
    const size_t block = size_t(m_rows) >> m_blockShift;
    if (block == m_blocks.size()) {
        m_blocks.emplace_back();
        // The first block grows as needed, so small answers stay small; later ones are full size.
        if (block > 0)
            m_blocks.back().reserve(columns << m_blockShift);
    }
    // Appends one row's worth of cells to its block, opening a new block when the row index
    // reaches it; set calls then address the row through lastRowCell.
    m_blocks[block].resize(m_blocks[block].size() + columns, empty);
    ++m_rows;
}

ResultSet::Cell &ResultSet::lastRowCell(int column)
{
    // Writes go only to the newest row; calling a setter before beginRow throws.
    if (m_rows == 0 || column < 0 || column >= m_names.size())
        throw DbError(QStringLiteral("Geçersiz kolon: %1").arg(column));
    const size_t row = size_t(m_rows - 1);
    const size_t inBlock = row & ((size_t(1) << m_blockShift) - 1);
    return m_blocks[row >> m_blockShift][inBlock * size_t(m_names.size()) + size_t(column)];
}

void ResultSet::setNull(int column)
{
    Cell &c = lastRowCell(column);
    c.i = 0;
    c.type = CellType::Null;
}

void ResultSet::setInt(int column, qlonglong v)
{
    Cell &c = lastRowCell(column);
    c.i = v;
    c.type = CellType::Integer;
}

void ResultSet::setFloat(int column, double v)
{
    Cell &c = lastRowCell(column);
    c.f = v;
    c.type = CellType::Float;
}

void ResultSet::appendToArena(Cell &c, CellType type, const void *data, int bytes)
{
    c.type = type;
    // A negative byte count is stored as an empty value.
    c.text.length = uint32_t(std::max(bytes, 0));
    c.text.offset = 0;
    if (bytes <= 0)
        return;
    const char *from = static_cast<const char *>(data);
    const auto newChunk = [this](size_t capacity) {
        if (m_chunks.size() >= kMaxChunks)
            throw DbError(QStringLiteral("Sonuç kümesi çok büyük"));
        m_chunks.emplace_back().reserve(capacity);
        return uint32_t(m_chunks.size() - 1);
    };
    // Values above a quarter of a chunk (256 KiB) bypass the current chunk, which stays current
    // for later small values; their offset is the chunk number with position 0.
    if (uint32_t(bytes) > kChunkBytes / 4) {
        // A large value (a picture) gets a chunk of its own.
        const uint32_t chunk = newChunk(size_t(bytes));
        m_chunks[chunk].insert(m_chunks[chunk].end(), from, from + bytes);
        c.text.offset = chunk << kChunkBits;
        return;
    }
    // A new chunk opens only when the bytes would pass the current chunk's capacity, so the resize
    // below never reallocates beyond what was reserved.
    if (m_currentChunk < 0
        || m_chunks[size_t(m_currentChunk)].size() + size_t(bytes) > m_chunks[size_t(m_currentChunk)].capacity()) {
        // Chunks double from 4 KiB to 1 MiB: small answers stay small.
        const size_t capacity = m_currentChunk < 0
            ? 4096
            : std::min<size_t>(kChunkBytes, m_chunks[size_t(m_currentChunk)].capacity() * 2);
        // The max keeps a value larger than the next step in one chunk: after a 4096-byte chunk,
        // 10000 bytes open a chunk of 10000 bytes, not 8192.
        m_currentChunk = int(newChunk(std::max(capacity, size_t(bytes))));
    }
    std::vector<char> &chunk = m_chunks[size_t(m_currentChunk)];
    // The offset is taken before the resize, so it points at this value's first byte.
    c.text.offset = (uint32_t(m_currentChunk) << kChunkBits) | uint32_t(chunk.size());
    const size_t at = chunk.size();
    chunk.resize(at + size_t(bytes));
    char *to = chunk.data() + at;
    // Most values are a few bytes; a plain loop beats a library memcpy call for them (measured:
    // about a third of the whole read of a wide result set on this machine).
    if (bytes <= 64) {
        for (int i = 0; i < bytes; ++i)
            to[i] = from[i];
    } else {
        std::memcpy(to, from, size_t(bytes));
    }
}

void ResultSet::setText(int column, const char *utf8, int bytes)
{
    appendToArena(lastRowCell(column), CellType::Text, utf8, bytes);
}

void ResultSet::setText(int column, const QString &v)
{
    // Converted to UTF-8 once; the arena copies the bytes, so the temporary can be released.
    const QByteArray utf8 = v.toUtf8();
    setText(column, utf8.constData(), int(utf8.size()));
}

void ResultSet::setBlob(int column, const void *data, int bytes)
{
    appendToArena(lastRowCell(column), CellType::Blob, data, bytes);
}

void ResultSet::setValue(int column, const QVariant &v)
{
    // A null QVariant of any type is stored as Null.
    if (v.isNull()) {
        setNull(column);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        // Booleans are stored as the integers 0 and 1.
        setInt(column, v.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        setInt(column, v.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        setFloat(column, v.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        setBlob(column, bytes.constData(), int(bytes.size()));
        break;
    }
    case QMetaType::QDate:
        // Dates and times are stored as text; a date-time carries milliseconds only when they are
        // non-zero, and a QTime drops them.
        setText(column, v.toDate().toString(QStringLiteral("yyyy-MM-dd")));
        break;
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        setText(column, sqlvalues::formatDateTime(dt, dt.time().msec() != 0));
        break;
    }
    case QMetaType::QTime:
        setText(column, v.toTime().toString(QStringLiteral("HH:mm:ss")));
        break;
    default:
        // Any other type is stored as its QVariant text form.
        setText(column, v.toString());
        break;
    }
}

void ResultSet::appendRow(const QVariantList &values)
{
    beginRow();
    // Values beyond the column count are dropped; columns with no value stay Null from beginRow.
    const int n = std::min(int(values.size()), columnCount());
    for (int column = 0; column < n; ++column)
        setValue(column, values.at(column));
}

} // namespace db
