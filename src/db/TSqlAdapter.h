#pragma once

#include <QHash>
#include <QString>
#include <mutex>

namespace db {

// Rewrites statement texts written for SQL Server into what SQLite parses, as far as a text
// rewrite can do it safely: ISNULL( -> IFNULL(, no "dbo." qualifiers or NOLOCK hints,
// "SELECT TOP n" -> "LIMIT n", [names] -> "names", N'..' -> '..', CONVERT/CAST to SQLite types,
// date-part words of DATEADD/DATEDIFF/DATEPART/DATENAME -> text literals. Text inside quoted
// literals, quoted names and comments is never changed. String '+' is left alone: statements
// that need it carry an explicit embedded variant.
class TSqlAdapter {
public:
    static QString translate(const QString &text);

    // Same, remembering each text's answer (the screens send the same few hundred texts).
    QString translateCached(const QString &text);

private:
    std::mutex m_mutex;
    QHash<QString, QString> m_cache;
};

} // namespace db
