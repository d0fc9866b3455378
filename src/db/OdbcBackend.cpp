#include "OdbcBackend.h"

#include "DbError.h"

#include <QLibrary>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <atomic>

namespace db {

namespace {

// ---------------------------------------------------------------------------------------------
// Error reporting

// The driver manager's entry points, resolved from the library the QODBC plugin has loaded.
QFunctionPointer driverManagerFunction(const char *name)
{
#ifdef Q_OS_WIN
    return QLibrary::resolve(QStringLiteral("odbc32"), name);
#else
    QFunctionPointer f = QLibrary::resolve(QStringLiteral("odbc"), 2, name);
    return f ? f : QLibrary::resolve(QStringLiteral("odbc"), name);
#endif
}

struct Diagnostic {
    QString state;
    int nativeCode = 0;
};

// Qt's QODBC keeps only the driver's message and native number; the SQLSTATE, which tells a lost
// connection (class 08) from a rejected statement, is read back from the handle's diagnostic
// records. They stay on the handle until its next call. The driver manager is already loaded by
// the QODBC plugin, so resolving it here loads nothing new.
Diagnostic firstDiagnostic(const QVariant &handle, SQLSMALLINT handleType)
{
    using GetDiagRec = SQLRETURN(SQL_API *)(SQLSMALLINT, SQLHANDLE, SQLSMALLINT, SQLCHAR *,
                                            SQLINTEGER *, SQLCHAR *, SQLSMALLINT, SQLSMALLINT *);
    static const auto getDiagRec = reinterpret_cast<GetDiagRec>(driverManagerFunction("SQLGetDiagRec"));

    Diagnostic d;
    if (!getDiagRec || !handle.isValid() || handle.metaType().sizeOf() != sizeof(SQLHANDLE))
        return d;
    const SQLHANDLE h = *static_cast<const SQLHANDLE *>(handle.constData());
    if (!h)
        return d;
    SQLCHAR state[6] = {}; // five characters and the terminator
    SQLINTEGER native = 0;
    SQLCHAR message[8];
    SQLSMALLINT length = 0;
    const SQLRETURN r = getDiagRec(handleType, h, 1, state, &native, message, sizeof message, &length);
    if (r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO) {
        d.state = QString::fromLatin1(reinterpret_cast<const char *>(state));
        d.nativeCode = int(native);
    }
    return d;
}

SQLHANDLE statementHandle(const QSqlQuery &q)
{
    const QVariant handle = q.result() ? q.result()->handle() : QVariant();
    if (!handle.isValid() || handle.metaType().sizeOf() != sizeof(SQLHANDLE))
        return nullptr;
    return *static_cast<const SQLHANDLE *>(handle.constData());
}

// QODBC has no per-statement time-out of its own: the attribute goes onto the prepared
// statement's handle before it executes. Returns the seconds the driver accepted, -1 when it
// refused the attribute (the statement then runs without one).
long applyQueryTimeout(const QSqlQuery &q, int seconds)
{
    using SetStmtAttr = SQLRETURN(SQL_API *)(SQLHSTMT, SQLINTEGER, SQLPOINTER, SQLINTEGER);
    static const auto setAttr = reinterpret_cast<SetStmtAttr>(driverManagerFunction("SQLSetStmtAttr"));
    const SQLHANDLE h = statementHandle(q);
    if (!setAttr || !h)
        return -1;
    const SQLRETURN r = setAttr(h, SQL_ATTR_QUERY_TIMEOUT,
                                reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(seconds)), SQL_IS_UINTEGER);
    return r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO ? long(seconds) : -1;
}

// Fallback when no diagnostic record can be read: a SQLSTATE quoted in the texts.
QString sqlStateInText(const QSqlError &error)
{
    static const QRegularExpression pattern(QStringLiteral("SQLSTATE[\\s=:\\[]*([0-9A-Z]{5})"));
    static const QRegularExpression stateOnly(QStringLiteral("^(?=.*[A-Z])[0-9A-Z]{5}$"));
    // Qt 6.4 gives the native number here; a later QODBC may give the state itself
    const QString code = error.nativeErrorCode();
    if (stateOnly.match(code).hasMatch())
        return code;
    for (const QString &text : {error.databaseText(), error.driverText()}) {
        const QRegularExpressionMatch m = pattern.match(text);
        if (m.hasMatch())
            return m.captured(1);
    }
    return QString();
}

QString errorText(const QSqlError &error)
{
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.driverText().trimmed() : text;
}

[[noreturn]] void throwError(const QSqlError &error, const QVariant &handle, SQLSMALLINT handleType,
                             const QString &defaultState = QString())
{
    const Diagnostic d = firstDiagnostic(handle, handleType);
    QString state = d.state.isEmpty() ? sqlStateInText(error) : d.state;
    if (state.isEmpty())
        state = defaultState;
    bool numeric = false;
    int native = error.nativeErrorCode().toInt(&numeric);
    if (!numeric)
        native = d.nativeCode;
    throw DbError(errorText(error), state, native);
}

[[noreturn]] void throwQueryError(const QSqlQuery &q)
{
    throwError(q.lastError(), q.result() ? q.result()->handle() : QVariant(), SQL_HANDLE_STMT);
}

[[noreturn]] void throwConnectionError(const QSqlDatabase &db)
{
    throwError(db.lastError(), db.driver() ? db.driver()->handle() : QVariant(), SQL_HANDLE_DBC);
}

// ---------------------------------------------------------------------------------------------
// Values

// QODBC binds int, qlonglong, double, bool, QString, QByteArray and the date and time types with
// their own ODBC types; everything else is brought to the nearest of them.
QVariant bindable(const QVariant &v)
{
    if (!v.isValid())
        return QVariant();
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return v;
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::ULongLong:
        return v.isNull() ? QVariant(QMetaType::fromType<qlonglong>()) : QVariant(v.toLongLong());
    case QMetaType::Float:
        return v.isNull() ? QVariant(QMetaType::fromType<double>()) : QVariant(v.toDouble());
    default:
        return v.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(v.toString());
    }
}

void storeCell(ResultSet &rs, int column, const QVariant &v)
{
    if (v.isNull())
        return; // beginRow() starts every cell as NULL
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::ULongLong:
        rs.setInt(column, v.toLongLong());
        break;
    case QMetaType::Bool:
        rs.setInt(column, v.toBool() ? 1 : 0);
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        rs.setFloat(column, v.toDouble());
        break;
    case QMetaType::QString:
        rs.setText(column, v.toString());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        rs.setBlob(column, bytes.constData(), int(bytes.size()));
        break;
    }
    default: // dates and times: the result set's own representation
        rs.setValue(column, v);
        break;
    }
}

// Reads the current result set of q to its end.
ResultSet readRows(QSqlQuery &q)
{
    ResultSet rs;
    const QSqlRecord record = q.record();
    const int columns = record.count();
    QStringList names;
    names.reserve(columns);
    for (int c = 0; c < columns; ++c)
        names << record.fieldName(c);
    rs.setColumns(names);
    while (q.next()) {
        rs.beginRow();
        for (int c = 0; c < columns; ++c)
            storeCell(rs, c, q.value(c));
    }
    if (q.lastError().isValid())
        throwQueryError(q); // a fetch that failed half-way is an error, not a short answer
    return rs;
}

QVariant outputValue(const QVariant &v, DbType type)
{
    if (v.isNull())
        return QVariant();
    switch (type) {
    case DbType::String: return v.toString();
    case DbType::Integer: return v.toLongLong();
    case DbType::Boolean: return v.toBool();
    case DbType::Float: return v.toDouble();
    case DbType::Date: return v.toDate();
    case DbType::DateTime: return v.toDateTime();
    }
    return v;
}

// ---------------------------------------------------------------------------------------------
// Procedure batches

bool isPlainIdentifier(QStringView s)
{
    if (s.isEmpty() || !(s.front().isLetter() || s.front() == QLatin1Char('_')))
        return false;
    for (QChar c : s)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')))
            return false;
    return true;
}

// "ap_X", "dbo.ap_X", "[dbo].[ap X]": up to three parts, each plain or bracketed.
bool isProcedureName(const QString &name)
{
    const QStringList parts = name.split(QLatin1Char('.'));
    if (parts.size() > 3)
        return false;
    for (const QString &part : parts) {
        const bool bracketed = part.size() > 2 && part.startsWith(QLatin1Char('['))
                && part.endsWith(QLatin1Char(']')) && part.count(QLatin1Char(']')) == 1;
        if (!bracketed && !isPlainIdentifier(part))
            return false;
    }
    return true;
}

QString variableName(const QString &name)
{
    const QString v = name.startsWith(QLatin1Char('@')) ? name : QLatin1Char('@') + name;
    if (!isPlainIdentifier(QStringView(v).mid(1)))
        throw DbError(QStringLiteral("Geçersiz parametre adı: %1").arg(name));
    return v;
}

QString sqlTypeName(DbType type)
{
    switch (type) {
    case DbType::String: return QStringLiteral("nvarchar(4000)");
    case DbType::Integer: return QStringLiteral("int");
    case DbType::Boolean: return QStringLiteral("bit");
    case DbType::Float: return QStringLiteral("float");
    case DbType::Date:
    case DbType::DateTime: return QStringLiteral("datetime");
    }
    return QStringLiteral("sql_variant");
}

// ---------------------------------------------------------------------------------------------
// Placeholder scanning

// Index just past the quoted run that opens at i and ends with `close`; a doubled closing
// character inside stands for itself.
qsizetype skipQuoted(const QString &text, qsizetype i, QChar close)
{
    const qsizetype n = text.size();
    for (++i; i < n; ++i) {
        if (text.at(i) != close)
            continue;
        if (i + 1 < n && text.at(i + 1) == close)
            ++i;
        else
            return i + 1;
    }
    return n;
}

qsizetype skipBlockComment(const QString &text, qsizetype i)
{
    const qsizetype n = text.size();
    int depth = 0; // T-SQL block comments nest
    while (i < n) {
        if (text.at(i) == QLatin1Char('/') && i + 1 < n && text.at(i + 1) == QLatin1Char('*')) {
            ++depth;
            i += 2;
        } else if (text.at(i) == QLatin1Char('*') && i + 1 < n && text.at(i + 1) == QLatin1Char('/')) {
            i += 2;
            if (--depth == 0)
                return i;
        } else {
            ++i;
        }
    }
    return n;
}

bool startsName(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool continuesName(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

std::atomic<int> connectionCounter{0};

} // namespace

// =============================================================================================

namespace odbc {

PositionalText toPositional(const QString &text)
{
    PositionalText out;
    out.text.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < n ? text.at(i + 1) : QChar();
        qsizetype end = i + 1;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            end = skipQuoted(text, i, c);
        } else if (c == QLatin1Char('[')) {
            end = skipQuoted(text, i, QLatin1Char(']'));
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            end = text.indexOf(QLatin1Char('\n'), i);
            if (end < 0)
                end = n;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            end = skipBlockComment(text, i);
        } else if (c == QLatin1Char(':') && next == QLatin1Char(':')) {
            end = i + 2;
        } else if (c == QLatin1Char(':') && startsName(next)) {
            end = i + 2;
            while (end < n && continuesName(text.at(end)))
                ++end;
            out.names << text.mid(i + 1, end - i - 1);
            out.text += QLatin1Char('?');
            i = end;
            continue;
        }
        out.text += QStringView(text).mid(i, end - i);
        i = end;
    }
    return out;
}

QVariantList bindValues(const QStringList &names, const Params &params)
{
    QVariantList values;
    values.reserve(names.size());
    for (const QString &name : names) {
        const auto it = std::find_if(params.begin(), params.end(), [&](const Param &p) {
            return p.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (it == params.end())
            throw DbError(QStringLiteral("Parametre değeri verilmedi: :%1").arg(name));
        values << bindable(it->value);
    }
    return values;
}

QString procedureBatch(const QString &name, const Params &inputs,
                       const std::vector<OutParam> &outputs)
{
    if (!isProcedureName(name))
        throw DbError(QStringLiteral("Geçersiz yordam adı: %1").arg(name));

    QString batch;
    QStringList arguments;
    QStringList selected{QStringLiteral("1 AS [%1]").arg(QLatin1String(outputMarkerColumn))};
    for (const OutParam &out : outputs) {
        const QString var = variableName(out.name);
        batch += QStringLiteral("DECLARE %1 %2;\n").arg(var, sqlTypeName(out.type));
        selected << QStringLiteral("%1 AS [%1]").arg(var);
    }
    for (const Param &in : inputs)
        arguments << variableName(in.name) + QStringLiteral("=?");
    for (const OutParam &out : outputs) {
        const QString var = variableName(out.name);
        arguments << QStringLiteral("%1=%1 OUTPUT").arg(var);
    }
    batch += QStringLiteral("EXEC ") + name;
    if (!arguments.isEmpty())
        batch += QLatin1Char(' ') + arguments.join(QStringLiteral(", "));
    batch += QStringLiteral(";\n");
    if (!outputs.empty())
        batch += QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) + QLatin1Char(';');
    return batch;
}

} // namespace odbc

// =============================================================================================

OdbcBackend::OdbcBackend(const ConnectionSettings &settings)
    : m_connectionName(QStringLiteral("lurda-odbc-%1").arg(++connectionCounter))
    , m_defaultCommandTimeout(std::max(0, settings.commandTimeoutSeconds))
    , m_commandTimeout(m_defaultCommandTimeout)
{
    // The connection string carries the password: it goes to the driver and nowhere else.
    const QString connectionString = settings.odbcConnectionString.isEmpty()
            ? composeOdbcConnectionString(settings)
            : settings.odbcConnectionString;

    m_db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_connectionName);
    if (!m_db.isValid()) {
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        throw DbError(QStringLiteral("ODBC sürücüsü (QODBC) yüklenemedi"));
    }
    m_db.setDatabaseName(connectionString);
    if (settings.connectTimeoutSeconds > 0)
        m_db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(settings.connectTimeoutSeconds));
    // decimal and money columns arrive as doubles, as the screens read them
    m_db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);

    if (!m_db.open()) {
        const QSqlError error = m_db.lastError();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        // QODBC frees the connection handle before its diagnostics can be read: a refused
        // connection is reported with the ODBC state "unable to establish connection".
        bool numeric = false;
        const int native = error.nativeErrorCode().toInt(&numeric);
        QString state = sqlStateInText(error);
        throw DbError(errorText(error), state.isEmpty() ? QStringLiteral("08001") : state,
                      numeric ? native : 0);
    }
}

OdbcBackend::~OdbcBackend()
{
    try {
        close();
    } catch (...) {
        // a connection that cannot roll back while closing is gone either way
    }
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool OdbcBackend::isOpen() const
{
    return m_db.isOpen();
}

void OdbcBackend::close()
{
    if (!m_db.isOpen())
        return;
    if (m_inTransaction) {
        m_inTransaction = false;
        m_db.rollback();
    }
    m_db.close();
}

void OdbcBackend::setCommandTimeout(int seconds)
{
    m_commandTimeout = seconds > 0 ? seconds : m_defaultCommandTimeout;
}

QSqlQuery OdbcBackend::run(const QString &text, const QVariantList &values)
{
    if (!m_db.isOpen())
        throw DbError(QStringLiteral("Veritabanı bağlantısı kapalı"), QStringLiteral("08003"));
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    // Every statement is prepared, even one without parameters (the drivers still send that as a
    // plain batch): only a prepared statement has a handle to carry the time-out before it runs.
    if (!q.prepare(text))
        throwQueryError(q);
    m_appliedTimeout = m_commandTimeout > 0 ? applyQueryTimeout(q, m_commandTimeout) : 0;
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        throwQueryError(q);
    return q;
}

ResultSet OdbcBackend::query(const QString &text, const Params &params)
{
    const odbc::PositionalText positional = odbc::toPositional(text);
    QSqlQuery q = run(positional.text, odbc::bindValues(positional.names, params));
    // row counts of statements before the first SELECT come first: step over them
    while (!q.isSelect()) {
        if (!q.nextResult()) {
            if (q.lastError().isValid())
                throwQueryError(q);
            return ResultSet();
        }
    }
    return readRows(q);
}

int OdbcBackend::exec(const QString &text, const Params &params)
{
    const odbc::PositionalText positional = odbc::toPositional(text);
    QSqlQuery q = run(positional.text, odbc::bindValues(positional.names, params));
    const int affected = q.numRowsAffected();
    // a batch reports the failure of a later statement only when its results are walked
    while (q.nextResult()) {
    }
    if (q.lastError().isValid())
        throwQueryError(q);
    return affected;
}

ResultSet OdbcBackend::callProcedure(const QString &name, const Params &inputs,
                                     std::vector<OutParam> &outputs)
{
    const QString batch = odbc::procedureBatch(name, inputs, outputs);
    QVariantList values;
    values.reserve(qsizetype(inputs.size()));
    for (const Param &p : inputs)
        values << bindable(p.value);
    QSqlQuery q = run(batch, values);

    const QString marker = QLatin1String(odbc::outputMarkerColumn);
    ResultSet first;
    bool haveFirst = false;
    bool haveOutputs = outputs.empty();
    do {
        if (!q.isSelect())
            continue;
        const QSqlRecord record = q.record();
        if (!haveOutputs && record.count() == int(outputs.size()) + 1 && record.fieldName(0) == marker) {
            if (!q.next())
                throwQueryError(q);
            for (size_t i = 0; i < outputs.size(); ++i)
                outputs[i].value = outputValue(q.value(int(i) + 1), outputs[i].type);
            haveOutputs = true;
        } else if (!haveFirst) {
            first = readRows(q);
            haveFirst = true;
        }
        // further result sets of the procedure are not read, as with any caller of it
    } while (q.nextResult());
    if (q.lastError().isValid())
        throwQueryError(q);
    if (!haveOutputs)
        throw DbError(QStringLiteral("%1 çıkış parametrelerini döndürmedi").arg(name));
    return first;
}

void OdbcBackend::begin()
{
    if (m_inTransaction)
        throw DbError(QStringLiteral("Bu bağlantıda zaten açık bir işlem (transaction) var"));
    if (!m_db.isOpen())
        throw DbError(QStringLiteral("Veritabanı bağlantısı kapalı"), QStringLiteral("08003"));
    if (!m_db.transaction())
        throwConnectionError(m_db);
    m_inTransaction = true;
}

void OdbcBackend::commit()
{
    if (!m_inTransaction)
        throw DbError(QStringLiteral("Onaylanacak açık bir işlem (transaction) yok"));
    // on failure the transaction stays open, so the caller's rollback still reaches the server
    if (!m_db.commit())
        throwConnectionError(m_db);
    m_inTransaction = false;
}

void OdbcBackend::rollback()
{
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    if (!m_db.rollback())
        throwConnectionError(m_db);
}

} // namespace db
