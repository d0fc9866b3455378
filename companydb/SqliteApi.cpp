/*
 * Thin owning wrappers over the SQLite C API that turn every failure into db::DbError with
 * SQLite's own message. Connection owns the sqlite3 handle, and Statement owns a prepared
 * statement while holding its Connection by reference, so the Connection must outlive every
 * Statement made on it. A statement is prepared once and then bound, stepped and reset as often as
 * needed. run() resets itself; step() leaves the reset to the caller.
 */
#include "SqliteApi.h"

#include "db/DbError.h"

#include <sqlite3.h>

namespace companydb::sqlite {

namespace {

// Without a handle there is no message to ask SQLite for, so the reason falls back to out of
// memory.
[[noreturn]] void fail(sqlite3 *db, const QString &what)
{
    const QString reason = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
    throw db::DbError(what + QStringLiteral(": ") + reason);
}

} // namespace

Connection::Connection(const QString &file)
{
    const QByteArray path = file.toUtf8();
    const int rc = sqlite3_open_v2(path.constData(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    // The message is read before sqlite3_close, because closing frees the handle it lives in.
    if (rc != SQLITE_OK) {
        const QString reason = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        sqlite3_close(m_db);
        m_db = nullptr;
        throw db::DbError(QStringLiteral("Veritabanı dosyası açılamadı (%1): %2").arg(file, reason));
    }
    // A busy lock held by another connection makes statements wait up to 5000 ms before failing;
    // extended codes give errors their detailed form.
    sqlite3_busy_timeout(m_db, 5000);
    sqlite3_extended_result_codes(m_db, 1);
}

Connection::~Connection()
{
    sqlite3_close_v2(m_db);
}

void Connection::exec(const char *sql) const
{
    char *error = nullptr;
    // sqlite3_exec runs each statement of the text in turn and stops at the first error; the
    // message it allocates must be released with sqlite3_free.
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString reason = error ? QString::fromUtf8(error) : QString();
        sqlite3_free(error);
        throw db::DbError(QStringLiteral("SQL çalıştırılamadı: ") + reason);
    }
}

void Connection::exec(const QString &sql) const
{
    exec(sql.toUtf8().constData());
}

qlonglong Connection::scalarInt(const QString &sql) const
{
    Statement st(*this, sql);
    // Both "no row" and a NULL in the first column come back as 0.
    return st.step() ? st.columnInt(0) : 0;
}

Statement::Statement(const Connection &db, const QString &sql)
    : m_db(db)
{
    const QByteArray text = sql.toUtf8();
    // Only the first statement of the text is prepared, because the tail is passed as nullptr.
    if (sqlite3_prepare_v2(db.handle(), text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK)
        fail(db.handle(), QStringLiteral("SQL hazırlanamadı"));
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

Statement &Statement::bind(int index, const QString &value)
{
    return bind(index, value.toUtf8());
}

Statement &Statement::bind(int index, const QByteArray &utf8)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which matters because bind(QString) passes a
    // temporary QByteArray that dies on return.
    if (sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        fail(m_db.handle(), QStringLiteral("Parametre bağlanamadı"));
    return *this;
}

Statement &Statement::bind(int index, const char *utf8)
{
    if (sqlite3_bind_text(m_stmt, index, utf8, -1, SQLITE_TRANSIENT) != SQLITE_OK)
        fail(m_db.handle(), QStringLiteral("Parametre bağlanamadı"));
    return *this;
}

Statement &Statement::bind(int index, qlonglong value)
{
    if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK)
        fail(m_db.handle(), QStringLiteral("Parametre bağlanamadı"));
    return *this;
}

Statement &Statement::bind(int index, double value)
{
    if (sqlite3_bind_double(m_stmt, index, value) != SQLITE_OK)
        fail(m_db.handle(), QStringLiteral("Parametre bağlanamadı"));
    return *this;
}

Statement &Statement::bindNull(int index)
{
    if (sqlite3_bind_null(m_stmt, index) != SQLITE_OK)
        fail(m_db.handle(), QStringLiteral("Parametre bağlanamadı"));
    return *this;
}

// After stepping, the statement must be reset before it is bound again.
bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(m_db.handle(), QStringLiteral("SQL çalıştırılamadı"));
}

void Statement::run()
{
    const int rc = sqlite3_step(m_stmt);
    // A returned row counts as success too. The statement is reset on either path, so after a
    // caught error it can be bound again.
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        const QString reason = QString::fromUtf8(sqlite3_errmsg(m_db.handle()));
        sqlite3_reset(m_stmt);
        throw db::DbError(QStringLiteral("SQL çalıştırılamadı: ") + reason);
    }
    sqlite3_reset(m_stmt);
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
}

qlonglong Statement::columnInt(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

QString Statement::columnText(int column) const
{
    // A NULL column yields a null pointer and so a null QString. The byte count is read after the
    // text call, which performs the conversion it measures.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column)) : QString();
}

} // namespace companydb::sqlite
