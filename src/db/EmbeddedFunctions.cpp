/*
 * Registers scalar SQL functions process-wide and installs them, with the built-in set, on each
 * SQLite connection passed to installEmbeddedFunctions. Registrations and the clock hook live in
 * function-local statics guarded by one mutex. At call time SQLite hands callScalar the
 * ScalarFunction it was installed with. callScalar converts arguments with argumentValue, runs the
 * function and stores its result through setResult. Any exception becomes a SQL error instead of
 * escaping into SQLite.
 */
#include "EmbeddedFunctions.h"

#include "DbError.h"
#include "SqlValues.h"

#include <mutex>
#include <sqlite3.h>
#include <vector>

namespace db {

namespace {

struct Registered {
    QString name;
    int argc;
    ScalarFunction fn;
};

std::mutex &registryMutex()
{
    static std::mutex m;
    return m;
}

std::vector<Registered> &registered()
{
    static std::vector<Registered> functions;
    return functions;
}

std::function<QDateTime()> &clockHook()
{
    static std::function<QDateTime()> hook;
    return hook;
}

QVariant argumentValue(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    case SQLITE_TEXT:
        // The byte count is read after sqlite3_value_text so it measures the UTF-8 form. Passing
        // that length also keeps embedded NUL characters.
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    // SQLITE_NULL lands here and becomes a null QVariant.
    default:
        return QVariant();
    }
}

void setResult(sqlite3_context *ctx, const QVariant &v)
{
    if (v.isNull()) {
        sqlite3_result_null(ctx);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        sqlite3_result_int(ctx, v.toBool() ? 1 : 0);
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        sqlite3_result_int64(ctx, v.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_result_double(ctx, v.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because the local QByteArray dies when
        // this returns.
        sqlite3_result_blob64(ctx, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        QString text;
        if (v.typeId() == QMetaType::QDate) {
            text = v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        } else if (v.typeId() == QMetaType::QDateTime) {
            const QDateTime dt = v.toDateTime();
            // Milliseconds are written only when present: 12:00:00.250 keeps its fraction, while
            // 12:00:00.000 is formatted without one.
            text = sqlvalues::formatDateTime(dt, dt.time().msec() != 0);
        } else {
            text = v.toString();
        }
        const QByteArray utf8 = text.toUtf8();
        sqlite3_result_text64(ctx, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        return;
    }
    }
}

void callScalar(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // The user data is the heap copy made by installScalarFunction, shared by every call on that
    // connection.
    const auto *fn = static_cast<const ScalarFunction *>(sqlite3_user_data(ctx));
    try {
        QVariantList args;
        args.reserve(argc);
        for (int i = 0; i < argc; ++i)
            args << argumentValue(argv[i]);
        setResult(ctx, (*fn)(args));
    } catch (const DbError &e) {
        const QByteArray message = e.message().toUtf8();
        sqlite3_result_error(ctx, message.constData(), int(message.size()));
    } catch (const std::exception &e) {
        sqlite3_result_error(ctx, e.what(), -1);
    } catch (...) {
        sqlite3_result_error(ctx, "unknown error in a SQL function", -1);
    }
}

// SQLite calls this when it drops the function, freeing that heap copy.
void destroyScalar(void *p) { delete static_cast<ScalarFunction *>(p); }

} // namespace

void registerScalarFunction(const QString &name, int argc, ScalarFunction fn)
{
    std::lock_guard lock(registryMutex());
    auto &list = registered();
    for (Registered &r : list) {
        // Entries match on argc and case-insensitive name, so "f"/1 and "F"/2 coexist. A later
        // "F"/1 replaces only the function and keeps the first spelling.
        if (r.argc == argc && r.name.compare(name, Qt::CaseInsensitive) == 0) {
            r.fn = std::move(fn);
            return;
        }
    }
    list.push_back(Registered{name, argc, std::move(fn)});
}

void setEmbeddedNow(std::function<QDateTime()> clock)
{
    std::lock_guard lock(registryMutex());
    clockHook() = std::move(clock);
}

QDateTime embeddedNow()
{
    std::function<QDateTime()> hook;
    {
        std::lock_guard lock(registryMutex());
        // The hook is copied under the lock and called outside it, so a clock that itself takes
        // the registry mutex does not deadlock.
        hook = clockHook();
    }
    return hook ? hook() : QDateTime::currentDateTime();
}

void installScalarFunction(sqlite3 *db, const QString &name, int argc, ScalarFunction fn)
{
    const QByteArray utf8 = name.toUtf8();
    // SQLite owns this copy from here on and releases it through destroyScalar.
    auto *copy = new ScalarFunction(std::move(fn));
    const int rc = sqlite3_create_function_v2(db, utf8.constData(), argc, SQLITE_UTF8, copy, callScalar, nullptr,
                                              nullptr, destroyScalar);
    if (rc != SQLITE_OK)
        throw DbError(QStringLiteral("SQL fonksiyonu eklenemedi: %1 (%2)").arg(name, QString::fromUtf8(sqlite3_errmsg(db))));
}

void installBuiltinFunctions(sqlite3 *db);

void installEmbeddedFunctions(sqlite3 *db)
{
    // Built-ins go first, so a registered function with the same name and argc replaces the
    // built-in one on this connection.
    installBuiltinFunctions(db);
    std::vector<Registered> copy;
    {
        std::lock_guard lock(registryMutex());
        // The list is copied so installing runs without the mutex held. Moving out of the copy
        // leaves the registry intact for later connections.
        copy = registered();
    }
    for (Registered &r : copy)
        installScalarFunction(db, r.name, r.argc, std::move(r.fn));
}

} // namespace db
