/*
 * Builds ODBC connection strings from settings and wraps a shared Backend in Database, Transaction
 * and StoredProc. Database::open picks the embedded or ODBC back end. query, exec and scalar go
 * through backend(), which throws when there is none, and set a per-call command time-out that
 * TimeoutScope puts back afterwards. Transaction begins on the backend only when no transaction is
 * open, so only the outermost scope commits or rolls back. StoredProc gathers named inputs and
 * declared outputs and hands both lists to callProcedure on open(). output() reads a value back
 * converted to the type given to out().
 */
#include "Database.h"

#include "DbError.h"
#include "EmbeddedBackend.h"
#include "OdbcBackend.h"
#include "SqlValues.h"

namespace db {

namespace {

// ODBC rule: a value holding ';', '{' or '}' goes in braces with '}' doubled, so that no value
// (a password in particular) can end its attribute and start another one.
QString odbcValue(const QString &value)
{
    // Values without these characters pass unchanged. "a;b}" becomes "{a;b}}}".
    if (!value.contains(u';') && !value.contains(u'{') && !value.contains(u'}'))
        return value;
    QString escaped = value;
    escaped.replace(QLatin1String("}"), QLatin1String("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

// The driver name is always braced: "FreeTDS" becomes "{FreeTDS}".
QString bracedDriver(const QString &driver)
{
    QString escaped = driver;
    escaped.replace(QLatin1String("}"), QLatin1String("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

// The leading '@' is optional and case is ignored, so "@Kod" and "KOD" name the same parameter.
bool sameParameter(const QString &a, const QString &b)
{
    QStringView x(a), y(b);
    if (x.startsWith(u'@'))
        x = x.mid(1);
    if (y.startsWith(u'@'))
        y = y.mid(1);
    return x.compare(y, Qt::CaseInsensitive) == 0;
}

// A null stays null. A value that fails to convert is returned unchanged rather than lost.
QVariant convertOutput(const QVariant &v, DbType type)
{
    if (v.isNull())
        return v;
    switch (type) {
    case DbType::String:
        return v.toString();
    case DbType::Integer: {
        // Floating values are rounded, not truncated: 2.5 gives 3.
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
            return QVariant(qlonglong(qRound64(v.toDouble())));
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        return ok ? QVariant(n) : v;
    }
    case DbType::Float: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? QVariant(d) : v;
    }
    case DbType::Boolean:
        return sqlvalues::variantToBool(v);
    case DbType::Date:
    case DbType::DateTime: {
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
            return v;
        const QByteArray utf8 = v.toString().toUtf8();
        sqlvalues::ParsedDateTime parsed;
        if (!sqlvalues::parseDateTimeText(std::string_view(utf8.constData(), size_t(utf8.size())), parsed))
            return v;
        // A date-time text read for a Date output keeps only its date.
        return type == DbType::Date ? QVariant(parsed.value.date()) : QVariant(parsed.value);
    }
    }
    return v;
}

} // namespace

QString normalEncryption(const QString &value)
{
    // Trimmed and lower-cased first, so " Require " is accepted.
    const QString v = value.trimmed().toLower();
    if (v.isEmpty() || v == QLatin1String("optional") || v == QLatin1String("request"))
        return QStringLiteral("request");
    if (v == QLatin1String("require") || v == QLatin1String("off"))
        return v;
    throw DbError(QStringLiteral("Bağlantı şifreleme ayarı geçersiz: \"%1\" (optional, require veya off olmalı)").arg(value));
}

QString composeOdbcConnectionString(const ConnectionSettings &settings)
{
    // A complete string wins, and every other field is ignored.
    if (!settings.odbcConnectionString.isEmpty())
        return settings.odbcConnectionString;

    QStringList parts;
    const auto add = [&parts](const char *keyword, const QString &value) {
        parts << QLatin1String(keyword) + QLatin1Char('=') + odbcValue(value);
    };
    parts << QStringLiteral("DRIVER=") + bracedDriver(settings.odbcDriver);
    add("SERVER", settings.host);
    // A port of 0 or below leaves the driver's default.
    if (settings.port > 0)
        add("PORT", QString::number(settings.port));
    if (!settings.database.isEmpty())
        add("DATABASE", settings.database);
    if (!settings.user.isEmpty())
        add("UID", settings.user);
    if (!settings.password.isEmpty())
        add("PWD", settings.password);
    if (!settings.applicationName.isEmpty())
        add("APP", settings.applicationName);
    // FreeTDS spells these two its own way; under a Turkish locale only the canonical form is safe.
    add("TDS_Version", QStringLiteral("7.4"));
    add("ClientCharset", QStringLiteral("UTF-8"));
    if (settings.connectTimeoutSeconds > 0)
        add("LoginTimeout", QString::number(settings.connectTimeoutSeconds));
    // FreeTDS's "encryption" and the Microsoft driver's "Encrypt"/"TrustServerCertificate" say
    // the same; each driver ignores the other's keywords.
    const QString encryption = normalEncryption(settings.encryption);
    // normalEncryption throws on an unknown value, so a bad setting fails here before any
    // connection is tried. "Encryption" is always sent.
    add("Encryption", encryption);
    if (encryption == QLatin1String("require")) {
        add("Encrypt", QStringLiteral("yes"));
        add("TrustServerCertificate", QStringLiteral("no"));
    } else if (encryption == QLatin1String("off")) {
        add("Encrypt", QStringLiteral("no"));
    }
    // The parts are joined with ';' and no trailing separator.
    return parts.join(QLatin1Char(';'));
}

Database::Database(std::shared_ptr<Backend> backend)
    : m_backend(std::move(backend))
{
}

// Any kind other than Embedded uses ODBC. Errors come from the back-end constructors.
Database Database::open(const ConnectionSettings &settings)
{
    if (settings.kind == ConnectionSettings::Kind::Embedded)
        return Database(std::make_shared<EmbeddedBackend>(settings));
    return Database(std::make_shared<OdbcBackend>(settings));
}

void Database::close()
{
    if (m_backend)
        m_backend->close();
}

QString Database::kind() const { return m_backend ? m_backend->kind() : QString(); }

Backend &Database::backend() const
{
    // A default-constructed Database has no backend, so every call through it lands here.
    if (!m_backend)
        throw DbError(QStringLiteral("Veritabanı bağlantısı yok"));
    return *m_backend;
}

namespace {

// The statement's own command time-out for the length of one call.
class TimeoutScope {
public:
    // Zero or negative seconds leave the connection's time-out untouched. Otherwise the old value
    // is saved and put back in the destructor, even when the statement throws.
    TimeoutScope(Backend &backend, int seconds) : m_backend(backend), m_active(seconds > 0)
    {
        if (!m_active)
            return;
        m_previous = backend.commandTimeout();
        backend.setCommandTimeout(seconds);
    }
    ~TimeoutScope()
    {
        if (m_active)
            m_backend.setCommandTimeout(m_previous);
    }
    TimeoutScope(const TimeoutScope &) = delete;
    TimeoutScope &operator=(const TimeoutScope &) = delete;

private:
    Backend &m_backend;
    bool m_active;
    int m_previous = 0;
};

} // namespace

ResultSet Database::query(const QString &text, const Params &params, int timeoutSeconds) const
{
    Backend &b = backend();
    // The scope lives until the backend call returns, so the time-out covers the whole statement.
    const TimeoutScope timeout(b, timeoutSeconds);
    return b.query(text, params);
}

int Database::exec(const QString &text, const Params &params, int timeoutSeconds) const
{
    Backend &b = backend();
    const TimeoutScope timeout(b, timeoutSeconds);
    return b.exec(text, params);
}

QVariant Database::scalar(const QString &text, const Params &params, int timeoutSeconds) const
{
    const ResultSet rs = query(text, params, timeoutSeconds);
    if (rs.rowCount() == 0 || rs.columnCount() == 0)
        return QVariant();
    return rs.value(0, 0);
}

// A nested Transaction sees an open transaction and does not own it. Its commit and rollback then
// change nothing, and only the outermost one ends the transaction.
Transaction::Transaction(const Database &db)
    : m_db(db)
{
    Backend &backend = m_db.backend();
    if (!backend.inTransaction()) {
        backend.begin();
        m_owner = true;
    }
}

Transaction::~Transaction()
{
    // Only an owner that has neither committed nor rolled back rolls back here.
    if (m_done || !m_owner)
        return;
    try {
        m_db.backend().rollback();
    } catch (...) {
        // A destructor must not throw; a lost connection has discarded the transaction anyway.
    }
}

void Transaction::commit()
{
    if (m_done)
        return;
    if (m_owner)
        m_db.backend().commit();
    // Marked done only after commit returns. A commit that throws leaves the destructor to roll
    // back.
    m_done = true;
}

void Transaction::rollback()
{
    if (m_done)
        return;
    // Marked done before the call, so a rollback that throws is not tried again by the destructor.
    m_done = true;
    if (m_owner)
        m_db.backend().rollback();
}

StoredProc::StoredProc(const Database &db, const QString &name, int timeoutSeconds)
    : m_db(db)
    , m_name(name)
    , m_timeoutSeconds(timeoutSeconds)
{
}

StoredProc &StoredProc::in(const QString &name, const QVariant &value, DbType type)
{
    // Only Boolean changes the value. Every other type is stored as given.
    QVariant typed = value;
    if (!value.isNull() && type == DbType::Boolean)
        typed = sqlvalues::variantToBool(value);
    // A repeated name replaces the earlier value and keeps its position in the list.
    for (Param &p : m_inputs) {
        if (sameParameter(p.name, name)) {
            p.value = typed;
            return *this;
        }
    }
    m_inputs.push_back(Param{name, typed});
    return *this;
}

StoredProc &StoredProc::out(const QString &name, DbType type)
{
    for (OutParam &p : m_outputs) {
        if (sameParameter(p.name, name)) {
            p.type = type;
            return *this;
        }
    }
    // Stored with the '@' prefix: "X" becomes "@X".
    m_outputs.push_back(OutParam{name.startsWith(u'@') ? name : QLatin1Char('@') + name, type, QVariant()});
    return *this;
}

void StoredProc::clearParams()
{
    m_inputs.clear();
    m_outputs.clear();
}

ResultSet StoredProc::open()
{
    // Old values are cleared first, so a failed call leaves no stale outputs from an earlier run.
    for (OutParam &p : m_outputs)
        p.value = QVariant();
    Backend &b = m_db.backend();
    const TimeoutScope timeout(b, m_timeoutSeconds);
    return b.callProcedure(m_name, m_inputs, m_outputs);
}

int StoredProc::execute()
{
    // The back end fills outputs once the first result set has been read in full, so execute only
    // discards the result set.
    open();
    return 0;
}

QVariant StoredProc::output(const QString &name) const
{
    for (const OutParam &p : m_outputs) {
        if (sameParameter(p.name, name))
            return convertOutput(p.value, p.type);
    }
    // Asking for a name never declared with out() throws, rather than giving a null value.
    throw DbError(QStringLiteral("Çıkış parametresi tanımlı değil: %1").arg(name));
}

} // namespace db
