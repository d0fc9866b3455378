#include "Schema.h"

#include "SqliteApi.h"
#include "db/DbError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

// The resource initialiser of a static library must be called by name, outside any namespace;
// otherwise the linker may drop the embedded scripts.
static void initSchemaResources()
{
    Q_INIT_RESOURCE(companydb_schema);
}

static void ensureSchemaResources()
{
    static const bool done = (initSchemaResources(), true);
    Q_UNUSED(done);
}

namespace companydb {

namespace {

const QString kResourceDir = QStringLiteral(":/companydb/schema");

// Highest N of "<prefix>_vN.sql" such that 1..N all exist.
int latestVersion(const QString &prefix)
{
    ensureSchemaResources();
    int version = 0;
    while (QFile::exists(QStringLiteral("%1/%2_v%3.sql").arg(kResourceDir, prefix).arg(version + 1)))
        ++version;
    return version;
}

// Undoes a failed step without putting its own error in place of the step's: SQLite may have
// ended the transaction itself (a full disk, an I/O error, RAISE(ROLLBACK)), and "no transaction
// is active" is not what went wrong.
void rollbackAfterFailure(const sqlite::Connection &db) noexcept
{
    if (!sqlite3_get_autocommit(db.handle()))
        sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

QString script(const QString &prefix, int version)
{
    ensureSchemaResources();
    QFile file(QStringLiteral("%1/%2_v%3.sql").arg(kResourceDir, prefix).arg(version));
    if (!file.open(QIODevice::ReadOnly))
        throw db::DbError(QStringLiteral("Şema betiği bulunamadı: %1_v%2").arg(prefix).arg(version));
    return QString::fromUtf8(file.readAll());
}

void upgradeCompanyFile(const QString &path)
{
    const int latest = latestSchemaVersion();
    sqlite::Connection db(path);
    db.exec("PRAGMA journal_mode=WAL");
    db.exec("CREATE TABLE IF NOT EXISTS tb_sema_surum (surum INTEGER PRIMARY KEY, tarih TEXT NOT NULL)");
    if (db.scalarInt(QStringLiteral("SELECT IFNULL(MAX(surum), 0) FROM tb_sema_surum")) >= latest)
        return;
    for (;;) {
        // Re-read inside the write lock: another process may have upgraded meanwhile.
        db.exec("BEGIN IMMEDIATE");
        try {
            const int current = int(db.scalarInt(QStringLiteral("SELECT IFNULL(MAX(surum), 0) FROM tb_sema_surum")));
            if (current >= latest) {
                db.exec("COMMIT");
                return;
            }
            db.exec(script(QStringLiteral("sirket"), current + 1));
            sqlite::Statement mark(db, QStringLiteral("INSERT INTO tb_sema_surum (surum, tarih) VALUES (?1, ?2)"));
            mark.bind(1, qlonglong(current + 1))
                .bind(2, QDateTime::currentDateTime().toString(Qt::ISODate))
                .run();
            db.exec("COMMIT");
        } catch (...) {
            rollbackAfterFailure(db);
            throw;
        }
    }
}

void upgradeErpFile(const QString &path)
{
    const int latest = latestErpSchemaVersion();
    sqlite::Connection db(path);
    if (db.scalarInt(QStringLiteral("PRAGMA user_version")) >= latest)
        return;
    db.exec("PRAGMA journal_mode=WAL");
    for (;;) {
        db.exec("BEGIN IMMEDIATE");
        try {
            const int current = int(db.scalarInt(QStringLiteral("PRAGMA user_version")));
            if (current >= latest) {
                db.exec("COMMIT");
                return;
            }
            db.exec(script(QStringLiteral("netsis"), current + 1));
            db.exec(QStringLiteral("PRAGMA user_version=%1").arg(current + 1));
            db.exec("COMMIT");
        } catch (...) {
            rollbackAfterFailure(db);
            throw;
        }
    }
}

} // namespace

int latestSchemaVersion()
{
    static const int version = latestVersion(QStringLiteral("sirket"));
    return version;
}

int latestErpSchemaVersion()
{
    static const int version = latestVersion(QStringLiteral("netsis"));
    return version;
}

void ensureSchema(const QString &companyFile, const QString &erpFile)
{
    for (const QString &file : {companyFile, erpFile}) {
        const QString folder = QFileInfo(file).absolutePath();
        if (!QDir().mkpath(folder))
            throw db::DbError(QStringLiteral("Klasör oluşturulamadı: %1").arg(folder));
    }
    upgradeCompanyFile(companyFile);
    upgradeErpFile(erpFile);
}

} // namespace companydb
