#include "EmbeddedBackend.h"

#include "DbError.h"
#include "ExecCall.h"
#include "ProcedureRegistry.h"
#include "SqlTokenizer.h"
#include "SqlValues.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <sqlite3.h>

namespace db {

using namespace sqltok;

// One prepared statement of a text, with its placeholder names (without the ':') in SQLite's
// order, so binding by name needs no lookup in SQLite.
struct EmbeddedBackend::Statement {
    // Owned by the enclosing PreparedText, whose destructor finalizes it.
    sqlite3_stmt *stmt = nullptr;
    // Index i holds the name of SQLite parameter i+1; an empty name marks a nameless "?" that
    // binds by position.
    std::vector<QString> parameterNames;
    QString excerpt; // for error messages: values are bound, so the text shows none
};

// The cached form of one text: either exec is set and statements stays empty, or it holds one
// Statement per SQL statement of the translated text, in order.
struct EmbeddedBackend::PreparedText {
    std::vector<Statement> statements;
    // Set when the text is an EXEC call; run() then sends it to runExec() and never touches
    // statements.
    std::unique_ptr<detail::ExecCall> exec;
    // True while run() is using these statements, so that a nested call with the same text gets
    // fresh ones.
    bool busy = false;

    // Runs once the last shared pointer is gone, which may be after the entry has left the cache.
    ~PreparedText()
    {
        for (Statement &s : statements)
            sqlite3_finalize(s.stmt);
    }
};

namespace {

// When the cache reaches this many texts, acquire() drops all of them rather than picking one to
// evict.
constexpr int kStatementCacheLimit = 512;

// simplified() turns every run of whitespace, newlines included, into one space, so a multi-line
// text fits on one message line.
QString excerptOf(const QString &text)
{
    QString s = text.simplified();
    // Keeps the first 200 characters and marks the cut with an ellipsis.
    if (s.size() > 200)
        s = s.left(200) + QStringLiteral("…");
    return s;
}

// Resets a statement however the run ends, so it can be reused and never holds a read lock.
class StatementRun {
public:
    explicit StatementRun(sqlite3_stmt *stmt) : m_stmt(stmt) {}
    // Runs on every exit from run()'s loop, including a throw from binding or stepping.
    ~StatementRun()
    {
        // Reset ends the statement's read, so a cached statement left half-read cannot keep the
        // database locked.
        sqlite3_reset(m_stmt);
        // Sets every parameter back to NULL, so a value from one run can never reach the next
        // run's placeholders.
        sqlite3_clear_bindings(m_stmt);
    }
    StatementRun(const StatementRun &) = delete;
    StatementRun &operator=(const StatementRun &) = delete;

private:
    sqlite3_stmt *m_stmt;
};

// Sets a flag for the life of a scope and clears it on any exit, exceptions included.
class BusyMark {
public:
    explicit BusyMark(bool &busy) : m_busy(busy) { m_busy = true; }
    ~BusyMark() { m_busy = false; }

private:
    bool &m_busy;
};

// Maps a QVariant to the SQLite storage class: null to NULL, bool and every integer type to a
// 64-bit integer, floating types to REAL, byte arrays to BLOB, and everything else to UTF-8 text.
void bindValue(sqlite3_stmt *stmt, int index, const QVariant &v)
{
    int rc = SQLITE_OK;
    if (v.isNull()) {
        rc = sqlite3_bind_null(stmt, index);
    } else {
        switch (v.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(stmt, index, v.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            rc = sqlite3_bind_int64(stmt, index, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt, index, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = v.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because bytes is
            // destroyed at the end of this block.
            rc = sqlite3_bind_blob64(stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            QString text;
            // Dates, times and date-times are written as text, the form the built-in date
            // functions read back.
            if (v.typeId() == QMetaType::QDate) {
                text = v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
            } else if (v.typeId() == QMetaType::QDateTime) {
                const QDateTime dt = v.toDateTime();
                // Milliseconds are written only when present: 10:30:00.000 becomes a value without
                // a fraction, 10:30:00.250 keeps it.
                text = sqlvalues::formatDateTime(dt, dt.time().msec() != 0);
            } else if (v.typeId() == QMetaType::QTime) {
                text = v.toTime().toString(QStringLiteral("HH:mm:ss"));
            } else {
                text = v.toString();
            }
            // The text goes through a local UTF-8 buffer, so the bind below also uses
            // SQLITE_TRANSIENT.
            const QByteArray utf8 = text.toUtf8();
            rc = sqlite3_bind_text64(stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
            break;
        }
        }
    }
    // A failed bind, such as an index outside the statement's parameters, becomes a DbError
    // carrying SQLite's generic text for the code.
    if (rc != SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errstr(rc)), QString(), rc);
}

// Finds a parameter ignoring one leading ':' or '@' and letter case, so "@Kod" and ":kod" both
// match the placeholder KOD. With duplicate names the first in the list wins.
const Param *findParam(const Params &params, QStringView name)
{
    for (const Param &p : params) {
        QStringView given(p.name);
        if (given.startsWith(u':') || given.startsWith(u'@'))
            given = given.mid(1);
        if (given.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

// Every placeholder needs a value; nothing is bound as NULL by default.
[[noreturn]] void missingParameter(QStringView name)
{
    throw DbError(QStringLiteral("Parametre değeri verilmedi: :%1").arg(name));
}

void readRows(sqlite3 *db, sqlite3_stmt *stmt, ResultSet &rs, const QString &excerpt)
{
    // The names are read after the first step: a cached statement that SQLite prepares again
    // after a schema change only reports its new columns from then on.
    int rc = sqlite3_step(stmt);
    // Column names come from the statement after the first step, so even a statement that returns
    // no rows still gives the result set its columns.
    const int columns = sqlite3_column_count(stmt);
    QStringList names;
    names.reserve(columns);
    for (int c = 0; c < columns; ++c)
        names << QString::fromUtf8(sqlite3_column_name(stmt, c));
    rs.setColumns(names);
    // The first iteration handles the step already taken above; later ones step again until
    // SQLITE_DONE.
    for (;; rc = sqlite3_step(stmt)) {
        if (rc == SQLITE_DONE)
            return;
        // SQLITE_BUSY, a constraint failure or an error raised by a built-in function all end
        // here, with the statement's excerpt appended to SQLite's message.
        if (rc != SQLITE_ROW)
            throw DbError(QStringLiteral("%1 [%2]").arg(QString::fromUtf8(sqlite3_errmsg(db)), excerpt), QString(),
                          sqlite3_extended_errcode(db));
        rs.beginRow();
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                rs.setInt(c, sqlite3_column_int64(stmt, c));
                break;
            case SQLITE_FLOAT:
                rs.setFloat(c, sqlite3_column_double(stmt, c));
                break;
            case SQLITE_TEXT: {
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
                rs.setText(c, text, sqlite3_column_bytes(stmt, c));
                break;
            }
            case SQLITE_BLOB: {
                const void *blob = sqlite3_column_blob(stmt, c);
                rs.setBlob(c, blob, sqlite3_column_bytes(stmt, c));
                break;
            }
            default:
                break; // the row starts as nulls
            }
        }
    }
}

// Keeps the last name token: "dbo.ap_X" and "[dbo].[ap_X]" both give the last part. A name with no
// word or quoted-name token falls back to the trimmed input.
QString stripQualifiers(const QString &name)
{
    // "dbo.ap_X", "[dbo].[ap_X]": the procedure is found by its last part.
    const std::vector<Token> tokens = tokenize(name);
    QString last;
    for (const Token &t : tokens) {
        if (t.kind == Kind::Word || t.kind == Kind::QuotedName)
            last = nameValue(tokenText(name, t));
    }
    return last.isEmpty() ? name.trimmed() : last;
}

} // namespace

// Any failure closes the handle again and throws a DbError naming the file it concerns, so a
// half-opened connection is never kept.
EmbeddedBackend::EmbeddedBackend(const ConnectionSettings &settings)
    : m_settings(settings)
{
    // An empty company file gives a private in-memory database, reported under that same name.
    const QString file = settings.companyFile.isEmpty() ? QStringLiteral(":memory:") : settings.companyFile;
    const QString shownPath = settings.companyFile.isEmpty() ? file : QFileInfo(file).absoluteFilePath();
    // The path and the reason go into every message: an installation pointing at the wrong place
    // must be told where it looked and what it found there.
    const auto openError = [&](const QString &path, const QString &reason, int code) {
        return DbError(QStringLiteral("Veritabanı açılamadı (%1): %2").arg(path, reason), QStringLiteral("08001"), code);
    };
    // When files may not be created, both files are checked first so the message can say whether
    // the folder, the file or its kind is wrong, which sqlite3_open_v2's own error does not tell.
    if (!settings.createMissingFiles && !settings.companyFile.isEmpty()) {
        for (const QString &f : {settings.companyFile, settings.erpFile}) {
            if (f.isEmpty())
                continue;
            const QFileInfo info(f);
            if (!info.dir().exists())
                throw openError(info.absoluteFilePath(), QStringLiteral("klasör bulunamadı (%1)").arg(info.absolutePath()),
                                SQLITE_CANTOPEN);
            if (!info.exists())
                throw openError(info.absoluteFilePath(), QStringLiteral("dosya bulunamadı"), SQLITE_CANTOPEN);
            if (!info.isFile())
                throw openError(info.absoluteFilePath(), QStringLiteral("bir dosya değil"), SQLITE_CANTOPEN);
        }
    }
    const QByteArray path = file.toUtf8();
    // NOMUTEX drops SQLite's per-connection locking, which relies on one thread per connection;
    // CREATE is added only when missing files may be created.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (settings.createMissingFiles ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(path.constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 can return a handle even on failure; its message is more specific than
        // the generic text for the code, and the handle must still be closed.
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw openError(shownPath, message, rc);
    }
    // Names the file an error is blamed on: the company file until the ERP attach begins, then the
    // ERP file.
    QString stage = shownPath;
    try {
        // Extended codes let callers tell apart, for example, SQLITE_BUSY_SNAPSHOT from plain
        // SQLITE_BUSY.
        check(sqlite3_extended_result_codes(m_db, 1), QStringLiteral("extended_result_codes"));
        check(sqlite3_busy_timeout(m_db, settings.busyTimeoutMs), QStringLiteral("busy_timeout"));
        // The first read: a file that is no database (or a damaged one) is told apart here.
        rawExec("SELECT count(*) FROM sqlite_master");
        rawExec("PRAGMA journal_mode=WAL");
        rawExec("PRAGMA synchronous=NORMAL");
        rawExec("PRAGMA foreign_keys=ON");
        rawExec("PRAGMA temp_store=MEMORY");
        // A negative cache_size is a size in kibibytes rather than in pages.
        rawExec("PRAGMA cache_size=-262144");
        // No memory map: a file truncated underneath a mapping turns the next read into a bus
        // error that ends the program; read() reports the same fault as an error instead.
        rawExec("PRAGMA mmap_size=0");
        if (!settings.erpFile.isEmpty()) {
            // From here on, failures are reported against the ERP file's path.
            stage = QFileInfo(settings.erpFile).absoluteFilePath();
            sqlite3_stmt *attach = nullptr;
            // The path is bound as a parameter, so quotes or spaces in it need no escaping.
            if (sqlite3_prepare_v2(m_db, "ATTACH DATABASE ?1 AS erp", -1, &attach, nullptr) != SQLITE_OK)
                fail(QStringLiteral("ATTACH"));
            const QByteArray erpPath = settings.erpFile.toUtf8();
            const int bound = sqlite3_bind_text(attach, 1, erpPath.constData(), int(erpPath.size()), SQLITE_TRANSIENT);
            // A failed bind skips the step and its code stands in for the step's result.
            const int step = bound == SQLITE_OK ? sqlite3_step(attach) : bound;
            sqlite3_finalize(attach); // repeats the step's error, which is reported below
            if (step != SQLITE_DONE)
                fail(QStringLiteral("ATTACH"));
            // The same first read as for the main file, so a damaged or non-database ERP file
            // fails here rather than on some later query.
            rawExec("SELECT count(*) FROM erp.sqlite_master");
            rawExec("PRAGMA erp.journal_mode=WAL");
            rawExec("PRAGMA erp.cache_size=-65536");
        }
        installEmbeddedFunctions(m_db);
    } catch (const DbError &e) {
        // The native code is kept so callers can still see the underlying SQLite code through the
        // rewrapped error.
        const int code = e.nativeCode();
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw openError(stage, e.message(), code);
    } catch (...) {
        // Other exceptions, such as those from installing functions, also leave no open handle
        // behind.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw;
    }
}

// Uses SQLite's generic text for the code rather than the connection's last message, since these
// calls set no message of their own.
void EmbeddedBackend::check(int rc, const QString &context) const
{
    if (rc != SQLITE_OK)
        throw DbError(QStringLiteral("%1 [%2]").arg(QString::fromUtf8(sqlite3_errstr(rc)), context), QString(), rc);
}

EmbeddedBackend::~EmbeddedBackend() { close(); }

EmbeddedBackend *EmbeddedBackend::of(const Database &db)
{
    // Null for an invalid Database and, through dynamic_cast, for any back end of another kind.
    return db.isValid() ? dynamic_cast<EmbeddedBackend *>(&db.backend()) : nullptr;
}

bool EmbeddedBackend::isOpen() const { return m_db != nullptr; }

void EmbeddedBackend::close()
{
    if (!m_db)
        return;
    // Dropping the cache first lets unused statements finalize before the close; statements still
    // held elsewhere keep the connection until they are released, as sqlite3_close_v2 allows.
    clearStatementCache();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void EmbeddedBackend::clearStatementCache()
{
    // Entries in use stay alive through their shared pointers and finalize when released.
    m_statements.clear();
}

// Every entry point that touches the connection goes through here, so a closed backend always
// throws with SQL state 08003.
sqlite3 *EmbeddedBackend::requireOpen() const
{
    if (!m_db)
        throw DbError(QStringLiteral("Veritabanı bağlantısı kapalı"), QStringLiteral("08003"));
    return m_db;
}

void EmbeddedBackend::requireFileInPlace() const
{
    // The company file is the connection: removed or replaced under the program, SQLite would go
    // on with the old copy and lose every change. Checked once per call from outside, not for
    // the statements of a procedure or inside a transaction.
    sqlite3 *db = requireOpen();
    // In-memory databases have no file to lose, and checks are skipped while a procedure or
    // transaction is running so a long unit of work is not cut off halfway.
    if (m_procedureDepth > 0 || !sqlite3_get_autocommit(db) || m_settings.companyFile.isEmpty())
        return;
    int moved = 0;
    // SQLITE_FCNTL_HAS_MOVED reports whether the file opened is still the one at its path; a
    // failed file control call is treated as not moved.
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved)
        throw DbError(QStringLiteral("Şirket veritabanı dosyası yerinde değil (%1)").arg(QFileInfo(m_settings.companyFile).fileName()),
                      QStringLiteral("08S01"), SQLITE_READONLY_DBMOVED);
}

// Reads the connection's last message and extended code, so it must be called straight after the
// failing SQLite call, before anything else uses the connection.
void EmbeddedBackend::fail(const QString &context) const
{
    throw DbError(QStringLiteral("%1 [%2]").arg(QString::fromUtf8(sqlite3_errmsg(m_db)), context), QString(),
                  sqlite3_extended_errcode(m_db));
}

// For fixed statements with no parameters and no result rows; the failing SQL is appended to the
// message.
void EmbeddedBackend::rawExec(const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(requireOpen(), sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(m_db));
        // sqlite3_exec allocates the message with SQLite's allocator, so it is released with
        // sqlite3_free; freeing a null pointer does nothing.
        sqlite3_free(error);
        throw DbError(QStringLiteral("%1 [%2]").arg(message, QString::fromUtf8(sql)), QString(),
                      sqlite3_extended_errcode(m_db));
    }
}

// sqlite3_exec runs every statement of the script in turn and stops at the first error, leaving
// the statements before it applied.
void EmbeddedBackend::executeScript(const QString &sql)
{
    const QByteArray utf8 = sql.toUtf8();
    char *error = nullptr;
    if (sqlite3_exec(requireOpen(), utf8.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(m_db));
        sqlite3_free(error);
        throw DbError(message, QString(), sqlite3_extended_errcode(m_db));
    }
    // A schema change would make cached statements re-prepare anyway; dropping them is cheaper.
    clearStatementCache();
}

// Registered on this connection's handle, so other connections do not see the function.
void EmbeddedBackend::addScalarFunction(const QString &name, int argc, ScalarFunction fn)
{
    installScalarFunction(requireOpen(), name, argc, std::move(fn));
}

// Builds a fresh PreparedText without touching the cache; acquire() decides whether it is cached.
std::shared_ptr<EmbeddedBackend::PreparedText> EmbeddedBackend::prepareText(const QString &text)
{
    auto prepared = std::make_shared<PreparedText>();
    // An EXEC call is recognised before translation and is never prepared as SQL.
    prepared->exec = detail::parseExec(text);
    if (prepared->exec)
        return prepared;

    // The adapter rewrites T-SQL into SQLite SQL; the result may hold several statements, which
    // the loop below prepares one by one.
    const QByteArray sql = m_adapter.translateCached(text).toUtf8();
    const char *tail = sql.constData();
    const char *end = sql.constData() + sql.size();
    while (tail < end) {
        sqlite3_stmt *stmt = nullptr;
        const char *next = nullptr;
        // PERSISTENT tells SQLite the statement will be reused many times. The error context is
        // the rest of the text from the failing statement on.
        if (sqlite3_prepare_v3(m_db, tail, int(end - tail), SQLITE_PREPARE_PERSISTENT, &stmt, &next) != SQLITE_OK)
            fail(excerptOf(QString::fromUtf8(tail, qsizetype(end - tail))));
        // SQLite returns no statement for a tail of only whitespace or comments, so such tails add
        // nothing.
        if (stmt) {
            Statement s;
            s.stmt = stmt;
            s.excerpt = excerptOf(QString::fromUtf8(tail, qsizetype(next - tail)));
            const int count = sqlite3_bind_parameter_count(stmt);
            s.parameterNames.reserve(size_t(count));
            // SQLite numbers parameters from 1 and gives each distinct name one index, so a name
            // used twice binds once.
            for (int i = 1; i <= count; ++i) {
                const char *name = sqlite3_bind_parameter_name(stmt, i);
                // ":NAME", "@NAME" and "$NAME" all bind from the parameter NAME; "?" is nameless.
                s.parameterNames.push_back(name ? QString::fromUtf8(name + 1) : QString());
            }
            prepared->statements.push_back(std::move(s));
        }
        tail = next;
    }
    return prepared;
}

// Returns the cached statements for the text when they are idle, fresh uncached ones when they are
// in use further up the call stack, and caches new ones on a miss.
std::shared_ptr<EmbeddedBackend::PreparedText> EmbeddedBackend::acquire(const QString &text)
{
    requireOpen();
    const auto it = m_statements.constFind(text);
    if (it != m_statements.constEnd()) {
        // A text already running further up (a function or procedure calling back with the same
        // text) gets its own statements.
        if (!(*it)->busy)
            return *it;
        // These statements are not cached and finalize when this call's run ends.
        return prepareText(text);
    }
    auto prepared = prepareText(text);
    // The cache is cleared before inserting, so the new entry always survives.
    if (m_statements.size() >= kStatementCacheLimit)
        clearStatementCache();
    // Inserting only after a successful prepare means a text that fails to prepare is never cached
    // and is prepared again on the next call.
    m_statements.insert(text, prepared);
    return prepared;
}

void EmbeddedBackend::bindParameters(const Statement &statement, const Params &params)
{
    // Counts only the nameless "?" placeholders, each taking the next entry of params in list
    // order: "? , ?" binds params[0] and params[1].
    int positional = 0;
    for (size_t i = 0; i < statement.parameterNames.size(); ++i) {
        const QString &name = statement.parameterNames[i];
        const int index = int(i) + 1;
        if (name.isEmpty()) {
            if (positional >= int(params.size()))
                missingParameter(QStringView(u"?"));
            bindValue(statement.stmt, index, params[size_t(positional++)].value);
            continue;
        }
        // A named placeholder looks its value up by name, so the order of params does not matter
        // for it.
        const Param *p = findParam(params, name);
        if (!p)
            missingParameter(name);
        bindValue(statement.stmt, index, p->value);
    }
}

ResultSet EmbeddedBackend::run(const QString &text, const Params &params, qint64 *changes)
{
    // Done before acquire(), so a moved file is reported even for a text that is already cached.
    requireFileInPlace();
    const std::shared_ptr<PreparedText> prepared = acquire(text);
    // Set after acquire(), so the fresh statements of a nested identical text never carry the
    // mark.
    BusyMark busy(prepared->busy);
    if (prepared->exec) {
        // The total change counter before and after the call gives every row the procedure
        // changed, whatever statements it ran.
        const sqlite3_int64 before = sqlite3_total_changes64(m_db);
        ResultSet rs = runExec(*prepared->exec, params);
        if (changes)
            *changes = sqlite3_total_changes64(m_db) - before;
        return rs;
    }

    // With several row-returning statements, only the rows of the last one are returned; an empty
    // result set is returned when none returns rows.
    ResultSet last;
    qint64 changed = 0;
    for (const Statement &s : prepared->statements) {
        // The guard lives only for one statement's iteration, so each statement is reset before
        // the next one is bound and run.
        StatementRun guard(s.stmt);
        bindParameters(s, params);
        // A statement that returns columns is read to the end; its changes, as with INSERT ...
        // RETURNING, are not added to the count.
        if (sqlite3_column_count(s.stmt) > 0) {
            ResultSet rs;
            readRows(m_db, s.stmt, rs, s.excerpt);
            last = std::move(rs);
            continue;
        }
        // Comparing total changes tells whether this statement itself changed rows: after "UPDATE
        // ...; CREATE INDEX ...", the CREATE leaves the total unchanged and so does not add the
        // UPDATE's count a second time.
        const sqlite3_int64 before = sqlite3_total_changes64(m_db);
        const int rc = sqlite3_step(s.stmt);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW)
            fail(s.excerpt);
        // sqlite3_changes() keeps the count of the last INSERT/UPDATE/DELETE, so only trust it
        // when this statement changed something.
        if (sqlite3_total_changes64(m_db) != before)
            changed += sqlite3_changes64(m_db);
    }
    // Left untouched when the caller passed no pointer, as query() does.
    if (changes)
        *changes = changed;
    return last;
}

ResultSet EmbeddedBackend::query(const QString &text, const Params &params) { return run(text, params, nullptr); }

int EmbeddedBackend::exec(const QString &text, const Params &params)
{
    qint64 changes = 0;
    run(text, params, &changes);
    // The 64-bit count is narrowed to int to match the Backend interface.
    return int(changes);
}

// Turns the arguments of a parsed EXEC text into named inputs for the procedure, raising the same
// messages and native codes SQL Server gives for an unknown procedure or a bad argument.
ResultSet EmbeddedBackend::runExec(const detail::ExecCall &call, const Params &params)
{
    // Without a registry every procedure is unknown.
    const ProcedureRegistry::Entry *entry = m_settings.procedures ? m_settings.procedures->find(call.procedure) : nullptr;
    if (!entry)
        throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(call.procedure), QStringLiteral("42000"),
                      2812);
    Params inputs;
    inputs.reserve(call.args.size());
    size_t position = 0;
    // Positional arguments take their names from the registry's parameter order; named ones keep
    // the name written in the text.
    for (const detail::ExecCall::Arg &arg : call.args) {
        QString name = arg.name;
        if (name.isEmpty()) {
            // Example: a procedure with parameters (a, b) called as "EXEC p 1, 2, 3" fails on the
            // third argument with native code 8144.
            if (position >= size_t(entry->parameters.size()))
                throw DbError(QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(entry->name),
                              QStringLiteral("42000"), 8144);
            name = entry->parameters.at(qsizetype(position++));
            // DEFAULT still uses up its position, so the following positional argument gets the
            // next parameter name, and the skipped parameter is left to the procedure's own
            // default.
            if (arg.isDefault)
                continue;
        } else if (!entry->parameters.isEmpty()) {
            // A registry entry that lists no parameters accepts any argument name unchecked.
            const bool known = std::any_of(entry->parameters.begin(), entry->parameters.end(), [&](const QString &p) {
                return p.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (!known)
                throw DbError(QStringLiteral("%1 is not a parameter for procedure %2.").arg(name, entry->name),
                              QStringLiteral("42000"), 8145);
        }
        if (arg.isDefault)
            continue;
        // A placeholder such as ":Kod" takes its value from the caller's params, looked up the
        // same way as in bindParameters().
        if (!arg.placeholder.isEmpty()) {
            const Param *p = findParam(params, arg.placeholder);
            if (!p)
                missingParameter(arg.placeholder);
            inputs.push_back(Param{name, p->value});
        } else {
            inputs.push_back(Param{name, arg.literal});
        }
    }
    // An EXEC text has no way to receive output values, so they are collected into a throw-away
    // list.
    std::vector<OutParam> noOutputs;
    return runProcedure(entry->name, std::move(inputs), noOutputs);
}

// Unlike an EXEC text, a direct call passes the caller's outputs list through, and the name may be
// schema-qualified or bracketed.
ResultSet EmbeddedBackend::callProcedure(const QString &name, const Params &inputs, std::vector<OutParam> &outputs)
{
    requireFileInPlace();
    return runProcedure(stripQualifiers(name), inputs, outputs);
}

ResultSet EmbeddedBackend::runProcedure(const QString &name, Params inputs, std::vector<OutParam> &outputs)
{
    const ProcedureRegistry::Entry *entry = m_settings.procedures ? m_settings.procedures->find(name) : nullptr;
    if (!entry)
        throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(name), QStringLiteral("42000"), 2812);
    // The procedure gets a Database that shares ownership of this backend, which needs the object
    // to be owned by a std::shared_ptr.
    std::shared_ptr<EmbeddedBackend> self = weak_from_this().lock();
    if (!self)
        throw DbError(QStringLiteral("Gömülü veritabanı std::make_shared ile açılmalı"));

    // One savepoint name per nesting level: an outer procedure uses lurda_proc_1 and one it calls
    // uses lurda_proc_2, so an inner rollback stops at the inner savepoint.
    const QByteArray savepoint = "lurda_proc_" + QByteArray::number(++m_procedureDepth);
    // Restores the depth on every exit, including a throw from SAVEPOINT itself.
    struct DepthGuard {
        int &depth;
        ~DepthGuard() { --depth; }
    } depthGuard{m_procedureDepth};

    // Outside a transaction SQLite's SAVEPOINT opens one, and releasing that outermost savepoint
    // commits it.
    rawExec(("SAVEPOINT " + savepoint).constData());
    try {
        ProcedureCall call(Database(self), std::move(inputs), &outputs);
        // Procedures run their statements through the same connection, so requireFileInPlace()
        // skips its file check while the depth is above zero.
        ResultSet rs = entry->fn(call);
        // A procedure may have ended the caller's transaction itself; then there is nothing to release.
        if (!sqlite3_get_autocommit(m_db))
            rawExec(("RELEASE " + savepoint).constData());
        return rs;
    } catch (...) {
        // The connection may have been closed or the transaction already ended by the procedure;
        // rolling back is only attempted when a transaction is still open.
        if (m_db && !sqlite3_get_autocommit(m_db)) {
            // Errors from these two statements are ignored so that the procedure's own exception
            // is the one that reaches the caller.
            sqlite3_exec(m_db, ("ROLLBACK TO " + savepoint).constData(), nullptr, nullptr, nullptr);
            sqlite3_exec(m_db, ("RELEASE " + savepoint).constData(), nullptr, nullptr, nullptr);
        }
        throw;
    }
}

// IMMEDIATE takes the write lock at once, so a competing writer fails at begin() rather than
// partway through the transaction.
void EmbeddedBackend::begin() { rawExec("BEGIN IMMEDIATE"); }

void EmbeddedBackend::commit() { rawExec("COMMIT"); }

// Does nothing on a closed connection or when no transaction is open.
void EmbeddedBackend::rollback()
{
    // SQLite may already have rolled back by itself (a full disk, an interrupted statement).
    if (m_db && !sqlite3_get_autocommit(m_db))
        rawExec("ROLLBACK");
}

// SQLite's autocommit flag is off exactly while a transaction, including one opened by a
// savepoint, is open.
bool EmbeddedBackend::inTransaction() const { return m_db && !sqlite3_get_autocommit(m_db); }

} // namespace db
