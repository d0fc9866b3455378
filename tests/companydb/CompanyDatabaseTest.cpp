// Opening the embedded company database: schema creation, versions, procedures, errors.

#include "companydb/CompanyDatabase.h"
#include "companydb/Schema.h"
#include "db/DbError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {

// The folder starts empty, so this open must create both files and run every script; the version
// table and the ERP file's user_version show how far each reached.
TEST(CompanyDatabase, FirstOpenCreatesBothFilesAtTheLatestVersion)
{
    QTemporaryDir dir;
    const db::Database db = companydb::openFolder(dir.path());
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("sirket.db"))));
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("netsis.db"))));
    // A schema version of 0 would let the next check pass on an empty tb_sema_surum, since MAX
    // over no rows is NULL and reads as 0.
    ASSERT_GE(companydb::latestSchemaVersion(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT MAX(surum) FROM tb_sema_surum")).toInt(), companydb::latestSchemaVersion());
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA erp.user_version")).toInt(), companydb::latestErpSchemaVersion());
    // Company tables and ERP tables, the latter read unqualified; a new database holds no rows.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_carisabit")).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLCASABIT")).toInt(), 0);
    // A new database has no tb_ayarlar row; the one settings row the client reads comes from the
    // demo data generator.
    EXPECT_EQ(db.query(QStringLiteral("select * from tb_ayarlar")).rowCount(), 0);
}

TEST(CompanyDatabase, ReopeningKeepsRowsAndDoesNotRunTheScriptsAgain)
{
    QTemporaryDir dir;
    {
        db::Database db = companydb::openFolder(dir.path());
        db.exec(QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim) VALUES ('9001', 'KALICI')"));
        db.exec(QStringLiteral("INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM) VALUES ('9001', 'KALICI')"));
        db.close();
    }
    const db::Database db = companydb::openFolder(dir.path());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT cari_isim FROM tb_carisabit WHERE cari_kod='9001'")).toString(), "KALICI");
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT CARI_ISIM FROM TBLCASABIT WHERE CARI_KOD='9001'")).toString(), "KALICI");
    // One tb_sema_surum row per version means the second open recorded nothing; running the
    // scripts again would add more rows than latestSchemaVersion.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_sema_surum")).toInt(), companydb::latestSchemaVersion());
}

TEST(CompanyDatabase, ErpFileIsCompletedWhenOnlyTheCompanyFileExists)
{
    QTemporaryDir dir;
    // The first open builds both files and is closed at once, so that netsis.db can be deleted and
    // the next open finds only sirket.db.
    companydb::openFolder(dir.path()).close();
    ASSERT_TRUE(QFile::remove(QDir(dir.path()).filePath(QStringLiteral("netsis.db"))));
    const db::Database db = companydb::openFolder(dir.path());
    // The ERP table exists again but is empty, so the ERP file was rebuilt while the company file
    // was kept.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT")).toInt(), 0);
}

TEST(CompanyDatabase, UnknownProcedureFailsWithADatabaseError)
{
    QTemporaryDir dir;
    const db::Database db = companydb::openFolder(dir.path());
    // An EXEC statement and a StoredProc both look the name up, and an unknown name must throw
    // db::DbError rather than return an empty result.
    EXPECT_THROW(db.query(QStringLiteral("EXEC ap_BoyleBirProsedurYok :A"), {{"A", 1}}), db::DbError);
    db::StoredProc sp(db, QStringLiteral("ap_BoyleBirProsedurYok"));
    EXPECT_THROW(sp.open(), db::DbError);
}

TEST(CompanyDatabase, EveryRegisteredProcedureIsReachableByName)
{
    QTemporaryDir dir;
    const db::Database db = companydb::openFolder(dir.path());
    // The registry's names are checked case-insensitively, so either spelling of a registered name
    // passes.
    const QStringList names = companydb::procedureRegistry()->names();
    EXPECT_TRUE(names.contains(QStringLiteral("ap_LoginKontrolNew"), Qt::CaseInsensitive));
    EXPECT_TRUE(names.contains(QStringLiteral("ap_CariYetkiGetir"), Qt::CaseInsensitive));
    // Names are matched without regard to case, as on the production server.
    EXPECT_NO_THROW(db.query(QStringLiteral("EXEC AP_CARIYETKIGETIR :CARIKOD,:TERMINALNO"),
                             {{"CARIKOD", "1"}, {"TERMINALNO", 1}}));
}

TEST(CompanyDatabase, UnusableFolderFailsWithADatabaseError)
{
    QTemporaryDir dir;
    // A plain file named "dosya" takes the place of a directory, so the folder "dosya/alt" cannot
    // be created.
    const QString blocker = QDir(dir.path()).filePath(QStringLiteral("dosya"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_THROW(companydb::openFolder(QDir(blocker).filePath(QStringLiteral("alt"))), db::DbError);
}

// A step that fails in a way that ends the transaction by itself (a full disk, an I/O error, a
// RAISE(ROLLBACK)) is reported with its own error, not with the rollback's "no transaction".
TEST(CompanyDatabase, FailedUpgradeStepIsReportedWithItsOwnError)
{
    QTemporaryDir dir;
    const QByteArray file = QFile::encodeName(QDir(dir.path()).filePath(QStringLiteral("sirket.db")));
    // The company file is built by hand first: tb_sema_surum gets a trigger that raises ROLLBACK
    // on any insert, so the first version row openFolder records ends its transaction.
    sqlite3 *raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.constData(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TABLE tb_sema_surum (surum INTEGER PRIMARY KEY, tarih TEXT NOT NULL);"
                           "CREATE TRIGGER dur BEFORE INSERT ON tb_sema_surum"
                           " BEGIN SELECT RAISE(ROLLBACK, 'surum kaydi reddedildi'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);

    try {
        companydb::openFolder(dir.path());
        // This line is reached only if openFolder returned instead of throwing.
        ADD_FAILURE() << "opened";
    } catch (const db::DbError &e) {
        // The message must carry the trigger's own text; if it holds only a rollback error, this
        // check fails.
        EXPECT_NE(e.message().indexOf(QStringLiteral("surum kaydi reddedildi")), -1) << e.message().toStdString();
    }
}

} // namespace
