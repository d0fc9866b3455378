#pragma once

#include "ResultSet.h"

#include <QAbstractTableModel>
#include <QHash>

namespace db {

// Shows any result set in a grid: one column per result column, captions from the column names.
// Values are handed out raw; formats, icons and colours belong to the grid's column descriptions,
// so no screen needs its own model. data() does no SQL and builds only the value asked for.
class ResultSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ResultSetModel(QObject *parent = nullptr);

    void setResultSet(ResultSet resultSet);
    const ResultSet &resultSet() const { return m_resultSet; }

    // Replaces the column name as the header text; kept when the result set is replaced, since a
    // grid reruns the same statement.
    void setHeaderCaption(int column, const QString &caption);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    ResultSet m_resultSet;
    QHash<int, QString> m_captions;
};

} // namespace db
