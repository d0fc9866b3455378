#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace companydb::sqlite {

// A direct SQLite connection for the two jobs that must not go through the database layer:
// creating or upgrading the schema before the layer opens the files, and the demo generator's
// bulk load. Every failure throws db::DbError naming the operation.
class Connection {
public:
    explicit Connection(const QString &file);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    sqlite3 *handle() const { return m_db; }
    void exec(const QString &sql) const;           // one or more statements, no parameters
    void exec(const char *sql) const;
    qlonglong scalarInt(const QString &sql) const;  // first column of the first row; 0 when none

private:
    sqlite3 *m_db = nullptr;
};

// A prepared statement that is bound, stepped and reset many times.
class Statement {
public:
    Statement(const Connection &db, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &bind(int index, const QString &value);     // 1-based, as SQLite counts
    Statement &bind(int index, const QByteArray &utf8);
    Statement &bind(int index, const char *utf8);
    Statement &bind(int index, qlonglong value);
    Statement &bind(int index, int value) { return bind(index, qlonglong(value)); }
    Statement &bind(int index, double value);
    Statement &bindNull(int index);

    bool step();   // true while a row is available
    void run();    // steps a statement that returns no rows, then resets it for the next use
    void reset();

    qlonglong columnInt(int column) const;
    QString columnText(int column) const;

private:
    const Connection &m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

} // namespace companydb::sqlite
