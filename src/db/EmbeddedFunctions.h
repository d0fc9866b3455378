#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

struct sqlite3;

namespace db {

// A scalar SQL function for the embedded database. Arguments arrive as null QVariant, qlonglong,
// double, QString or QByteArray; the result is bound the way statement parameters are (bool as
// 0/1, QDate as "yyyy-MM-dd", ...). Throwing DbError or std::exception fails the statement with
// that message.
using ScalarFunction = std::function<QVariant(const QVariantList &args)>;

// Adds a function (such as the company database's af_ functions) to every embedded connection
// opened afterwards. argc -1 takes any number of arguments. Call it at start-up, before opening.
void registerScalarFunction(const QString &name, int argc, ScalarFunction fn);

// The clock behind GETDATE() and the date defaults of the embedded database; tests fix it.
// An empty function restores the system clock.
void setEmbeddedNow(std::function<QDateTime()> clock);
QDateTime embeddedNow();

// Installs the T-SQL scalar functions (GETDATE, DATEADD, DATEDIFF, DATEPART, YEAR, MONTH, DAY,
// LEFT, RIGHT, LEN, CHARINDEX, REPLICATE, ISNUMERIC, NEWID, ...) and those registered above.
void installEmbeddedFunctions(sqlite3 *db);
// Installs one function on one connection.
void installScalarFunction(sqlite3 *db, const QString &name, int argc, ScalarFunction fn);

} // namespace db
