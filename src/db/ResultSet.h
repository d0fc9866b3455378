#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

namespace db {

// A materialised result set: the whole answer of one statement, held compactly (one 16-byte cell
// per value, texts in a shared UTF-8 arena) so that large grids cost little more than reading the
// rows. Columns are found by name without regard to case; asking for a missing column throws
// DbError, because an answer without a column the caller relies on is a contract failure, never
// an empty value.
class ResultSet {
public:
    enum class CellType : uint8_t { Null, Integer, Float, Text, Blob };

    ResultSet();

    int rowCount() const;
    int columnCount() const;
    bool isEmpty() const { return rowCount() == 0; }
    QStringList columnNames() const;
    QString columnName(int column) const;
    int columnIndex(const QString &name) const; // -1 when missing
    bool hasColumn(const QString &name) const { return columnIndex(name) >= 0; }
    int requireColumn(const QString &name) const; // throws DbError when missing

    CellType cellType(int row, int column) const;
    bool isNull(int row, int column) const;
    bool isNull(int row, const QString &column) const;

    // The raw value: null QVariant for NULL, qlonglong, double, QString or QByteArray.
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString &column) const;

    // Null-tolerant typed reads: NULL gives the empty or zero value.
    QString str(int row, int column) const;
    QString str(int row, const QString &column) const;
    qlonglong toInt(int row, int column) const;
    qlonglong toInt(int row, const QString &column) const;
    double toDouble(int row, int column) const;
    double toDouble(int row, const QString &column) const;
    // Accepts bit and integer values, "1"/"0", "True"/"False" and "E"/"H".
    bool toBool(int row, int column) const;
    bool toBool(int row, const QString &column) const;
    // Accepts ISO texts ("2026-12-12", "2026-12-12 10:30:00", "2026-12-12T10:30:00") and Julian
    // day numbers stored as floats.
    QDate toDate(int row, int column) const;
    QDate toDate(int row, const QString &column) const;
    QDateTime toDateTime(int row, int column) const;
    QDateTime toDateTime(int row, const QString &column) const;

    // Builders used by the back ends and by the embedded procedures.
    void setColumns(const QStringList &names);
    void reserveRows(int rows);
    void beginRow();                  // appends a row of nulls
    void setNull(int column);         // in the row begun last
    void setInt(int column, qlonglong v);
    void setFloat(int column, double v);
    void setText(int column, const char *utf8, int bytes);
    void setText(int column, const QString &v);
    void setBlob(int column, const void *data, int bytes);
    void setValue(int column, const QVariant &v); // picks the cell type from the variant
    void appendRow(const QVariantList &values);

private:
    struct Cell {
        union {
            qlonglong i;
            double f;
            struct {
                uint32_t offset;
                uint32_t length;
            } text;
        };
        CellType type;
    };
    const Cell &cell(int row, int column) const;
    Cell &lastRowCell(int column);
    void appendToArena(Cell &c, CellType type, const void *data, int bytes);
    const char *arenaData(const Cell &c) const;

    // Rows live in blocks of 2^m_blockShift rows and texts in chunks of at most 1 MiB, so that
    // growing never copies what was already read. A text's offset holds its chunk in the top
    // 12 bits.
    QStringList m_names;
    std::vector<int> m_lookup;                // open-addressing table of column indexes, -1 free
    std::vector<std::vector<Cell>> m_blocks;  // row-major inside each block
    std::vector<std::vector<char>> m_chunks;  // texts and blobs
    int m_currentChunk = -1;                  // where small texts go
    int m_blockShift = 0;
    int m_rows = 0;
};

} // namespace db
