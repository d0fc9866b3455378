#pragma once

#include "Backend.h"
#include "Param.h"
#include "ResultSet.h"

#include <QString>
#include <memory>

namespace db {

class ProcedureRegistry;

// Connection values; the same set the company connection string is composed from.
struct ConnectionSettings {
    enum class Kind { SqlServer, Embedded };
    Kind kind = Kind::Embedded;

    // SQL Server over ODBC
    QString host;
    int port = 1433;
    QString database;
    QString user;
    QString password;
    QString applicationName; // reaches the server unchanged: other screens find live clients by it
    QString odbcDriver = QStringLiteral("FreeTDS");
    int connectTimeoutSeconds = 5;
    int commandTimeoutSeconds = 5; // per statement unless the call gives its own
    // Encryption of the connection, passed to the driver: "" or "optional" encrypts when the
    // server offers it, "require" refuses an unencrypted link and checks the server's
    // certificate, "off" never encrypts. A deployment value (Dagitim.ini).
    QString encryption;
    // A complete ODBC connection string; when set it is used as is (tests use the SQLite driver).
    QString odbcConnectionString;

    // Embedded
    QString companyFile;  // SQLite file of the company database
    QString erpFile;      // SQLite file of the ERP database, attached as "erp"
    int busyTimeoutMs = 5000;
    // False: the files must exist and be databases; nothing is created (the program's own
    // connections). Tests and tools that build a database from nothing leave it true.
    bool createMissingFiles = true;
    std::shared_ptr<const ProcedureRegistry> procedures;
};

// The encryption setting as FreeTDS names it: "request" (encrypt when the server offers it,
// also for an empty value or "optional"), "require" or "off"; throws DbError for anything else.
QString normalEncryption(const QString &value);

// The ODBC connection string for the settings, with keywords in upper case so that a Turkish
// locale cannot break them. The password is part of it: never log the result.
QString composeOdbcConnectionString(const ConnectionSettings &settings);

// A connection to the company database. Cheap to copy: copies share the connection.
// Three statement forms:
//   db.query("select ... where cari_kod=:CARI_KOD", {{"CARI_KOD", code}})  -> ResultSet
//   db.query("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO", {...})       -> first result set
//   StoredProc sp(db, "ap_Sepet"); sp.in(...).out(...); sp.open(); sp.output("@X")
class Database {
public:
    Database() = default;
    explicit Database(std::shared_ptr<Backend> backend);

    static Database open(const ConnectionSettings &settings); // throws DbError

    bool isValid() const { return m_backend != nullptr; }
    bool isOpen() const { return m_backend && m_backend->isOpen(); }
    void close();
    QString kind() const;

    // timeoutSeconds: the command time-out of this one statement (the long lists give 60 or
    // 90 s); 0 keeps the connection's (5 s).
    ResultSet query(const QString &text, const Params &params = {}, int timeoutSeconds = 0) const;
    int exec(const QString &text, const Params &params = {}, int timeoutSeconds = 0) const;
    // The first column of the first row, or a null QVariant when there is no row.
    QVariant scalar(const QString &text, const Params &params = {}, int timeoutSeconds = 0) const;

    Backend &backend() const; // throws DbError when not connected

private:
    std::shared_ptr<Backend> m_backend;
};

// A transaction that rolls back unless commit() is called, so no path leaves half-written rows.
// Nested scopes on the same connection join the outer transaction.
class Transaction {
public:
    explicit Transaction(const Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();

private:
    Database m_db;
    bool m_owner = false;
    bool m_done = false;
};

// A procedure called through a parameter list rebuilt on every call (names begin with "@").
class StoredProc {
public:
    // timeoutSeconds as for Database::query.
    StoredProc(const Database &db, const QString &name, int timeoutSeconds = 0);

    StoredProc &in(const QString &name, const QVariant &value, DbType type = DbType::String);
    StoredProc &out(const QString &name, DbType type);
    void clearParams();

    ResultSet open();     // runs the call and returns its first result set
    int execute();        // runs the call, discarding rows; returns 0
    QVariant output(const QString &name) const; // after open()/execute()

private:
    Database m_db;
    QString m_name;
    int m_timeoutSeconds = 0;
    Params m_inputs;
    std::vector<OutParam> m_outputs;
};

} // namespace db
