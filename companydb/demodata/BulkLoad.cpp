/*
 * Takes the indexes and triggers off the listed tables before a bulk load and re-creates them from
 * their saved CREATE text. The constructor records each object's schema and SQL in m_objects and
 * drops it. restore() replays that SQL in the same order on the connection held by reference, then
 * empties the list.
 */
#include "BulkLoad.h"

#include <QRegularExpression>

namespace companydb::demo {

SuspendedIndexes::SuspendedIndexes(const sqlite::Connection &db, const QStringList &tables)
    : m_db(db)
{
    for (const QString &qualified : tables) {
        // section() splits at the first dot, so "main.TB_STOKSABIT" gives schema "main" and table
        // "TB_STOKSABIT". A name without a dot gives the whole name as the schema and an empty
        // table.
        const QString schema = qualified.section(QLatin1Char('.'), 0, 0);
        const QString table = qualified.section(QLatin1Char('.'), 1);
        // Automatic indexes (sql IS NULL) belong to constraints and cannot be dropped.
        sqlite::Statement list(db, QStringLiteral(
            "SELECT type, name, sql FROM %1.sqlite_master"
            " WHERE type IN ('index', 'trigger') AND tbl_name = ?1 COLLATE NOCASE AND sql IS NOT NULL")
                                       .arg(schema));
        list.bind(1, table);
        QStringList drops;
        while (list.step()) {
            m_objects.push_back({schema, list.columnText(2)});
            drops << QStringLiteral("DROP %1 %2.\"%3\"").arg(list.columnText(0).toUpper(), schema, list.columnText(1));
        }
        // The DROPs run only after the listing statement is reset, so no object is dropped while
        // the SELECT over sqlite_master is still stepping.
        list.reset();
        for (const QString &drop : drops)
            db.exec(drop);
    }
}

void SuspendedIndexes::restore()
{
    // CREATE INDEX names its database through the index name; the saved text names none.
    static const QRegularExpression indexHead(QStringLiteral("^(\\s*CREATE\\s+(?:UNIQUE\\s+)?INDEX\\s+)"),
                                              QRegularExpression::CaseInsensitiveOption);
    for (const Object &object : m_objects) {
        QString sql = object.sql;
        // For a schema other than main, "CREATE INDEX ix ON ..." becomes "CREATE INDEX erp.ix ON
        // ...". Trigger text does not match the pattern and runs unchanged.
        if (object.schema.compare(QLatin1String("main"), Qt::CaseInsensitive) != 0)
            sql.replace(indexHead, QStringLiteral("\\1%1.").arg(object.schema));
        m_db.exec(sql);
    }
    m_objects.clear();
}

} // namespace companydb::demo
