/*
 * Holds the helpers the demo writers share: a seeded random stream for each area and a generic
 * one-row INSERT that binds QVariant values by their type.
 */
#include "Writers.h"

#include <QStringList>

namespace companydb::demo {

Random streamFor(const DemoOptions &options, quint64 area)
{
    // Multiplying the area by an odd constant is one-to-one, so areas with the same seed get
    // distinct starting values, and the same seed and area always give the same stream.
    return Random(quint64(options.seed) * 0x100000001B3ULL ^ (area * 0x9E3779B97F4A7C15ULL));
}

void bindVariant(sqlite::Statement &st, int index, const QVariant &value)
{
    // Null is checked before the type, so a null integer binds NULL rather than 0.
    if (value.isNull()) {
        st.bindNull(index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        st.bind(index, qlonglong(value.toBool() ? 1 : 0));
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        st.bind(index, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        st.bind(index, value.toDouble());
        break;
    default:
        st.bind(index, value.toString());
        break;
    }
}

void insertRow(const sqlite::Connection &db, const QString &table, const Row &row)
{
    QStringList columns, marks;
    for (size_t i = 0; i < row.size(); ++i) {
        columns << row[i].first;
        // Placeholders are numbered from 1 in row order; for example, columns a and b of table t
        // give INSERT INTO t (a,b) VALUES (?1,?2).
        marks << QStringLiteral("?%1").arg(i + 1);
    }
    sqlite::Statement st(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (size_t i = 0; i < row.size(); ++i)
        bindVariant(st, int(i + 1), row[i].second);
    st.run();
}

} // namespace companydb::demo
