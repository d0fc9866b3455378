#pragma once

#include "Backend.h"
#include "Database.h"
#include "EmbeddedFunctions.h"
#include "TSqlAdapter.h"

#include <QHash>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class ProcedureRegistry;
namespace detail {
struct ExecCall;
}

// The embedded company database: a SQLite file with the ERP file attached as "erp", so ERP
// tables are read unqualified. Texts are T-SQL as the screens write them; TSqlAdapter rewrites
// them once per text and the prepared statements are kept. "EXEC name args" and callProcedure()
// run the procedures of ConnectionSettings::procedures on this same connection, each inside a
// savepoint so that a failing procedure leaves nothing half-written.
// One connection belongs to one thread; other threads open their own.
// Create it with std::make_shared (procedures get a Database that shares it).
class EmbeddedBackend : public Backend, public std::enable_shared_from_this<EmbeddedBackend> {
public:
    explicit EmbeddedBackend(const ConnectionSettings &settings); // throws DbError
    ~EmbeddedBackend() override;
    EmbeddedBackend(const EmbeddedBackend &) = delete;
    EmbeddedBackend &operator=(const EmbeddedBackend &) = delete;

    bool isOpen() const override;
    void close() override;

    ResultSet query(const QString &text, const Params &params) override;
    int exec(const QString &text, const Params &params) override;
    ResultSet callProcedure(const QString &name, const Params &inputs,
                            std::vector<OutParam> &outputs) override;

    void begin() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;

    QString kind() const override { return QStringLiteral("embedded"); }

    // Runs SQLite text as it is (no T-SQL rewrite, no parameters): schema scripts and upgrades.
    void executeScript(const QString &sql);
    // Adds a scalar function to this connection only.
    void addScalarFunction(const QString &name, int argc, ScalarFunction fn);

    // The embedded back end behind a connection, or null when it is another kind.
    static EmbeddedBackend *of(const Database &db);

    sqlite3 *handle() const { return m_db; }
    const ConnectionSettings &settings() const { return m_settings; }

private:
    struct Statement;
    struct PreparedText;

    sqlite3 *requireOpen() const;
    void requireFileInPlace() const; // throws a lost-connection DbError when the file is gone
    std::shared_ptr<PreparedText> acquire(const QString &text);
    std::shared_ptr<PreparedText> prepareText(const QString &text);
    ResultSet run(const QString &text, const Params &params, qint64 *changes);
    ResultSet runProcedure(const QString &name, Params inputs, std::vector<OutParam> &outputs);
    ResultSet runExec(const detail::ExecCall &call, const Params &params);
    void bindParameters(const Statement &statement, const Params &params);
    void rawExec(const char *sql);
    [[noreturn]] void fail(const QString &context) const;
    void check(int rc, const QString &context) const; // throws unless rc is SQLITE_OK
    void clearStatementCache();

    ConnectionSettings m_settings;
    sqlite3 *m_db = nullptr;
    TSqlAdapter m_adapter;
    QHash<QString, std::shared_ptr<PreparedText>> m_statements;
    int m_procedureDepth = 0;
};

} // namespace db
