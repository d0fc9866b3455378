/*
 * Exposes a ResultSet as a flat, read-only Qt table model. setResultSet swaps the data in under a
 * model reset, and data() and headerData() then read single cells and column names straight from
 * it as the view asks for them. Header captions live in a separate hash keyed by column index, so
 * they survive a replaced result set and take precedence over the column names.
 */
#include "ResultSetModel.h"

namespace db {

ResultSetModel::ResultSetModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ResultSetModel::setResultSet(ResultSet resultSet)
{
    // The reset brackets the move so attached views drop their cached indexes before the row and
    // column counts change under them.
    beginResetModel();
    m_resultSet = std::move(resultSet);
    endResetModel();
}

void ResultSetModel::setHeaderCaption(int column, const QString &caption)
{
    m_captions.insert(column, caption);
    // A caption for a column the current result lacks is still stored and appears once a result
    // that wide arrives; only columns that exist now need the change signal.
    if (column >= 0 && column < columnCount())
        emit headerDataChanged(Qt::Horizontal, column, column);
}

int ResultSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_resultSet.rowCount();
}

int ResultSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_resultSet.columnCount();
}

QVariant ResultSetModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes outside the current grid, such as ones a view still holds for a larger
    // result, before any cell is read.
    if (!index.isValid() || index.row() >= m_resultSet.rowCount()
        || index.column() >= m_resultSet.columnCount())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_resultSet.value(index.row(), index.column());
    case Qt::TextAlignmentRole: {
        const ResultSet::CellType type = m_resultSet.cellType(index.row(), index.column());
        // Numbers align right; NULL, text and blob cells return an empty variant, so the view's
        // default alignment applies.
        if (type == ResultSet::CellType::Integer || type == ResultSet::CellType::Float)
            return QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
        return QVariant();
    }
    default:
        return QVariant();
    }
}

QVariant ResultSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_resultSet.columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role != Qt::DisplayRole)
        return QVariant();
    const auto caption = m_captions.constFind(section);
    // A caption set for this column wins; otherwise the result's own column name is shown.
    return caption != m_captions.cend() ? *caption : m_resultSet.columnName(section);
}

Qt::ItemFlags ResultSetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

} // namespace db
