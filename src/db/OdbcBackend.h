#pragma once

#include "Backend.h"
#include "Database.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <vector>

class QSqlQuery;

namespace db {

// SQL Server over ODBC (Qt's QODBC driver: unixODBC + FreeTDS on Linux, the native driver on
// Windows). Statement texts go to the server as written; only ":NAME" placeholders are turned
// into "?" and bound in order.
class OdbcBackend : public Backend {
public:
    // Connects at once; throws DbError with the driver's text when the server refuses.
    explicit OdbcBackend(const ConnectionSettings &settings);
    ~OdbcBackend() override;

    OdbcBackend(const OdbcBackend &) = delete;
    OdbcBackend &operator=(const OdbcBackend &) = delete;

    bool isOpen() const override;
    void close() override;

    ResultSet query(const QString &text, const Params &params) override;
    int exec(const QString &text, const Params &params) override;
    ResultSet callProcedure(const QString &name, const Params &inputs,
                            std::vector<OutParam> &outputs) override;

    void begin() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override { return m_inTransaction; }

    QString kind() const override { return QStringLiteral("odbc"); }

    // SQL_ATTR_QUERY_TIMEOUT of every statement: the connection's commandTimeoutSeconds unless a
    // call gives its own. A statement that runs longer fails (SQLSTATE HYT00) instead of
    // holding the window.
    void setCommandTimeout(int seconds) override;
    int commandTimeout() const override { return m_commandTimeout; }
    // The time-out the driver accepted on the last statement's handle; -1 when it refused it.
    long lastStatementTimeout() const { return m_appliedTimeout; }

private:
    // Prepares, binds in order and executes; throws DbError on failure.
    QSqlQuery run(const QString &text, const QVariantList &values);

    QString m_connectionName; // the QSqlDatabase registry key, unique per backend
    QSqlDatabase m_db;
    bool m_inTransaction = false;
    int m_defaultCommandTimeout = 0;
    int m_commandTimeout = 0;
    long m_appliedTimeout = 0;
};

namespace odbc {

// A statement text with its ":NAME" placeholders replaced by "?"; names holds the placeholder
// names in order of appearance (a repeated name appears again), without the colon.
struct PositionalText {
    QString text;
    QStringList names;
};

// Skips single-quoted literals, "[...]" and double-quoted identifiers, "--" and "/* */"
// comments; "::" and a colon not followed by a letter or "_" stay as written.
PositionalText toPositional(const QString &text);

// The values for the placeholders, in order; throws DbError naming the first placeholder that
// has no value among params (names compared without regard to case).
QVariantList bindValues(const QStringList &names, const Params &params);

// The first column name of the result set that carries a procedure's output parameters.
inline constexpr char outputMarkerColumn[] = "lurda$outputs";

// The T-SQL batch for a procedure call: declares one variable per output parameter, runs
// "EXEC name @IN=?, ..., @OUT=@OUT OUTPUT" and selects the outputs last, behind
// outputMarkerColumn. The inputs are bound positionally in the order given. Throws DbError when
// the procedure or a parameter name is not a plain identifier, so nothing but names reaches the
// text.
QString procedureBatch(const QString &name, const Params &inputs,
                       const std::vector<OutParam> &outputs);

} // namespace odbc
} // namespace db
