/*
 * Wraps one prepared SQLite statement. The constructor prepares UTF-8 SQL, the bind calls set the
 * "?N" parameters, step walks the rows and reset lets the same statement run again with new
 * bindings. Every failure goes through fail, which throws db::DbError with the subject, a phrase
 * for the step that failed, SQLite's message and its extended error code.
 */
#include "ListeStatement.h"

#include "db/DbError.h"

#include <sqlite3.h>

namespace companydb::procedures::liste {

namespace {

[[noreturn]] void fail(sqlite3 *db, const char *subject, const char *what)
{
    throw db::DbError(QStringLiteral("%1 %2: %3").arg(QString::fromUtf8(subject), QString::fromUtf8(what),
                                                        QString::fromUtf8(sqlite3_errmsg(db))),
                      QString(), sqlite3_extended_errcode(db));
}

} // namespace

Statement::Statement(sqlite3 *db, const QString &sql, const char *subject)
    : m_db(db)
    , m_subject(subject)
{
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v3(db, text.constData(), int(text.size()), 0, &m_stmt, nullptr) != SQLITE_OK) {
        // The constructor throws next, so the destructor never runs; the statement must be
        // finalised here. sqlite3_finalize accepts a null handle.
        sqlite3_finalize(m_stmt);
        fail(db, m_subject, "sorgusu hazırlanamadı");
    }
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

void Statement::bind(int index, const BoundValue &value)
{
    int rc = SQLITE_OK;
    switch (value.kind) {
    case BoundValue::Kind::Null:
        rc = sqlite3_bind_null(m_stmt, index);
        break;
    case BoundValue::Kind::Integer:
        rc = sqlite3_bind_int64(m_stmt, index, value.integer);
        break;
    case BoundValue::Kind::Real:
        rc = sqlite3_bind_double(m_stmt, index, value.real);
        break;
    case BoundValue::Kind::Text:
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's buffer may be freed as
        // soon as the call returns.
        rc = sqlite3_bind_text(m_stmt, index, value.text.constData(), int(value.text.size()), SQLITE_TRANSIENT);
        break;
    }
    if (rc != SQLITE_OK)
        fail(m_db, m_subject, "parametresi bağlanamadı");
}

void Statement::bindAll(const std::vector<BoundValue> &values)
{
    // Parameters are numbered from 1, so element i binds ?i+1.
    for (size_t i = 0; i < values.size(); ++i)
        bind(int(i) + 1, values[i]);
}

void Statement::bindText(int index, const char *utf8, int bytes)
{
    // This is also SQLITE_TRANSIENT, so callers such as the trigram lookup can pass a temporary
    // QByteArray.
    if (sqlite3_bind_text(m_stmt, index, utf8, bytes, SQLITE_TRANSIENT) != SQLITE_OK)
        fail(m_db, m_subject, "parametresi bağlanamadı");
}

void Statement::bindInt(int index, qlonglong value)
{
    if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK)
        fail(m_db, m_subject, "parametresi bağlanamadı");
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any result other than a row or done throws, including busy and constraint errors. fail never
    // returns.
    fail(m_db, m_subject, "okunamadı");
}

void Statement::reset()
{
    // Bindings survive a reset, so only the parameters that change need binding again.
    sqlite3_reset(m_stmt);
}

} // namespace companydb::procedures::liste
