/*
 * Builds a fresh demo company database in a folder. It clears any earlier files, lets the schema
 * step create new ones, and fills them over one connection with the ERP file attached as erp.
 * Every writer runs inside one transaction in a fixed order, with the big product tables' indexes
 * suspended only while products are written. It ends by gathering statistics, switching both files
 * to WAL and returning the logins the people writer created.
 */
#include "DemoData.h"

#include "CompanyDatabase.h"
#include "DemoDataProducts.h"
#include "Schema.h"
#include "SqliteApi.h"
#include "demodata/BulkLoad.h"
#include "demodata/Writers.h"
#include "db/DbError.h"

#include <QDir>
#include <QFile>

namespace companydb {

namespace {

// Each of the two files is removed together with its -wal, -shm and -journal companions, so
// nothing of an earlier database stays beside the new files. A missing file is skipped, while one
// that exists but cannot be removed throws.
void removeDatabaseFiles(const QDir &dir)
{
    for (const QString &base : {companyFileName(), erpFileName()}) {
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
            const QString path = dir.filePath(base + suffix);
            if (QFile::exists(path) && !QFile::remove(path))
                throw db::DbError(QStringLiteral("Eski demo dosyası silinemedi: %1").arg(path));
        }
    }
}

} // namespace

QList<DemoLogin> generateDemoData(const QString &dirPath, const DemoOptions &options)
{
    QDir dir(dirPath);
    if (!dir.mkpath(QStringLiteral(".")))
        throw db::DbError(QStringLiteral("Klasör oluşturulamadı: %1").arg(dirPath));
    // This runs before ensureSchema, so the schema step creates new files rather than finding the
    // old ones to upgrade.
    removeDatabaseFiles(dir);
    const QString companyFile = dir.filePath(companyFileName());
    const QString erpFile = dir.filePath(erpFileName());
    ensureSchema(companyFile, erpFile);

    QList<DemoLogin> logins;
    {
        sqlite::Connection db(companyFile);
        sqlite::Statement attach(db, QStringLiteral("ATTACH DATABASE ?1 AS erp"));
        // Attaching as erp is what lets the writers' statements name erp.TBL tables on this same
        // connection.
        attach.bind(1, erpFile).run();
        // A fresh file that is thrown away on failure needs no journal while it is built.
        db.exec("PRAGMA main.journal_mode=OFF; PRAGMA erp.journal_mode=OFF;"
                "PRAGMA synchronous=OFF; PRAGMA erp.synchronous=OFF;"
                "PRAGMA cache_size=-262144; PRAGMA erp.cache_size=-131072;"
                "PRAGMA temp_store=MEMORY; PRAGMA locking_mode=EXCLUSIVE");

        demo::SuspendedIndexes indexes(db, {QStringLiteral("main.TB_STOKSABIT"), QStringLiteral("main.tb_stokdepo"),
                                            QStringLiteral("main.tb_stokoem"), QStringLiteral("erp.TBLSTSABIT"),
                                            QStringLiteral("erp.TBLSTOKBIL")});
        const demo::Context ctx{db, options, options.today};
        db.exec("BEGIN");
        demo::writeReferenceData(ctx);
        logins = demo::writePeople(ctx);
        demo::writeProducts(ctx);
        // The indexes are restored right after the products are written, because
        // writeProductDetails and later writers join TB_STOKSABIT with tb_stokdepo by product
        // code.
        indexes.restore();
        demo::writeProductDetails(ctx);
        demo::writeOrders(ctx);
        demo::writeErpDocuments(ctx);
        demo::writeErpStock(ctx);
        demo::writeBalanceOperations(ctx);
        demo::writeAccountMovements(ctx);
        demo::writeInvoices(ctx);
        demo::writeFinancePages(ctx);
        demo::writePosReceipts(ctx);
        demo::writeVisits(ctx);
        demo::writeRepAnalysisData(ctx);
        demo::writeAgeingNotes(ctx);
        demo::writeRepDayOrders(ctx);
        demo::writeRepWatchData(ctx);
        demo::writeRepDocuments(ctx);
        // The trigram index is built in one pass over the loaded rows.
        db.exec("INSERT INTO tb_stokarama (tb_stokarama) VALUES ('rebuild')");
        db.exec("COMMIT");
        // ANALYZE runs after COMMIT, and analysis_limit makes it sample rows per index, which
        // keeps statistics on a million products quick.
        db.exec("PRAGMA analysis_limit=1000; ANALYZE");
        // The files return to normal locking and WAL so other connections can open them. The
        // connection closes when this block ends.
        db.exec("PRAGMA locking_mode=NORMAL; PRAGMA main.journal_mode=WAL; PRAGMA erp.journal_mode=WAL");
    }
    return logins;
}

} // namespace companydb
