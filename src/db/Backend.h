#pragma once

#include "Param.h"
#include "ResultSet.h"

#include <QString>
#include <map>

namespace db {

// One output parameter of a procedure call: filled by the back end after the result set is read.
struct OutParam {
    QString name; // with the leading "@"
    DbType type = DbType::String;
    QVariant value;
};

// What a connection to a company database must do. Two implementations: SQL Server over ODBC
// (texts go to the server as written) and the embedded SQLite files.
class Backend {
public:
    virtual ~Backend() = default;

    virtual bool isOpen() const = 0;
    virtual void close() = 0;

    // Statement text with ":NAME" placeholders; also "EXEC name args" texts.
    virtual ResultSet query(const QString &text, const Params &params) = 0;
    virtual int exec(const QString &text, const Params &params) = 0;

    // A procedure called by name with "@NAME" inputs; outputs are filled after the first result
    // set has been read in full.
    virtual ResultSet callProcedure(const QString &name, const Params &inputs,
                                    std::vector<OutParam> &outputs) = 0;

    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;

    virtual QString kind() const = 0; // "odbc" or "embedded"

    // Seconds a statement may run before the driver ends it with an error (so a stalled server
    // becomes a lost connection instead of a frozen window); applies to the statements that
    // follow. 0 restores the connection's default. Back ends without a server ignore it.
    virtual void setCommandTimeout(int seconds) { (void)seconds; }
    virtual int commandTimeout() const { return 0; }
};

} // namespace db
