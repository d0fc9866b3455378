#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The product list reads the embedded company database through SQLite itself: its answers run to
// tens of thousands of rows whose values are copied once, straight from SQLite into the result.
namespace companydb::procedures::liste {

// A value bound to a statement: null, integer, real or UTF-8 text.
struct BoundValue {
    enum class Kind { Null, Integer, Real, Text };
    Kind kind = Kind::Null;
    qlonglong integer = 0;
    double real = 0;
    QByteArray text;

    static BoundValue of(qlonglong v) { BoundValue b; b.kind = Kind::Integer; b.integer = v; return b; }
    static BoundValue of(double v) { BoundValue b; b.kind = Kind::Real; b.real = v; return b; }
    static BoundValue of(const QString &v) { BoundValue b; b.kind = Kind::Text; b.text = v.toUtf8(); return b; }
};

// One prepared statement of a connection, finalised with the object. Parameters are "?N" and
// bound by number; failures throw db::DbError with SQLite's message after what was being read
// (subject, UTF-8).
class Statement {
public:
    Statement(sqlite3 *db, const QString &sql, const char *subject = "Ürün listesi");
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(int index, const BoundValue &value);
    void bindAll(const std::vector<BoundValue> &values); // ?1 … ?N in order
    void bindText(int index, const char *utf8, int bytes);
    void bindInt(int index, qlonglong value);

    bool step();  // true while a row is available
    void reset(); // ready to be bound and stepped again

    sqlite3_stmt *handle() const { return m_stmt; }

private:
    sqlite3 *m_db;
    const char *m_subject;
    sqlite3_stmt *m_stmt = nullptr;
};

} // namespace companydb::procedures::liste
