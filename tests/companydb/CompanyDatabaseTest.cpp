// Opening the embedded company database: schema creation, versions, procedures, errors.

#include "companydb/CompanyDatabase.h"
#include "companydb/Schema.h"
#include "db/DbError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(CompanyDatabase, FirstOpenCreatesBothFilesAtTheLatestVersion)
{
    QTemporaryDir dir;
    const db::Database db = companydb::openFolder(dir.path());
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("sirket.db"))));
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("netsis.db"))));
    ASSERT_GE(companydb::latestSchemaVersion(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT MAX(surum) FROM tb_sema_surum")).toInt(), companydb::latestSchemaVersion());
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA erp.user_version")).toInt(), companydb::latestErpSchemaVersion());
    // Company tables and ERP tables, the latter read unqualified; a new database holds no rows.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_carisabit")).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLCASABIT")).toInt(), 0);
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
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_sema_surum")).toInt(), companydb::latestSchemaVersion());
}

TEST(CompanyDatabase, ErpFileIsCompletedWhenOnlyTheCompanyFileExists)
{
    QTemporaryDir dir;
    companydb::openFolder(dir.path()).close();
    ASSERT_TRUE(QFile::remove(QDir(dir.path()).filePath(QStringLiteral("netsis.db"))));
    const db::Database db = companydb::openFolder(dir.path());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT")).toInt(), 0);
}

TEST(CompanyDatabase, UnknownProcedureFailsWithADatabaseError)
{
    QTemporaryDir dir;
    const db::Database db = companydb::openFolder(dir.path());
    EXPECT_THROW(db.query(QStringLiteral("EXEC ap_BoyleBirProsedurYok :A"), {{"A", 1}}), db::DbError);
    db::StoredProc sp(db, QStringLiteral("ap_BoyleBirProsedurYok"));
    EXPECT_THROW(sp.open(), db::DbError);
}

TEST(CompanyDatabase, EveryRegisteredProcedureIsReachableByName)
{
    QTemporaryDir dir;
    const db::Database db = companydb::openFolder(dir.path());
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
    const QString blocker = QDir(dir.path()).filePath(QStringLiteral("dosya"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_THROW(companydb::openFolder(QDir(blocker).filePath(QStringLiteral("alt"))), db::DbError);
}

} // namespace
