// The customers' account movements: the demo accounts look like two years of trade (invoices,
// payments, cheques, returns, some of it overdue), an older database gets the tables on open, and
// the table refuses a movement that is neither a debit nor a credit.

#include "companydb/CompanyDatabase.h"
#include "companydb/Schema.h"
#include "companydb/TestFixture.h"
#include "db/DbError.h"

#include <QDate>
#include <QSet>
#include <gtest/gtest.h>

using companydb::TemporaryCompanyDatabase;

namespace {

const QDate kDemoToday(2026, 12, 12); // the generator's fixed "today"

const char *const kBalance = "SELECT case when sum(borc)>0 then sum(borc) else 0 end TBORC "
                             ",case when sum(alacak)>0 then sum(alacak) else 0 end TALACAK "
                             " from tblcahar where cari_kod=:cari_kod";

TEST(CariHareket, EveryDemoCustomerHasTwoYearsOfInvoicesAndPaymentsWithSomeOverdue)
{
    TemporaryCompanyDatabase fx;
    const db::Database &db = fx.db();
    const db::ResultSet customers = db.query("SELECT cari_kod FROM tb_carisabit ORDER BY cari_kod");
    ASSERT_GT(customers.rowCount(), 5);
    const QString today = kDemoToday.toString(Qt::ISODate);
    const QString twoYearsAgo = kDemoToday.addDays(-731).toString(Qt::ISODate);
    int overdue = 0, withCheques = 0;
    for (int c = 0; c < customers.rowCount(); ++c) {
        const QString code = customers.str(c, 0);
        const db::ResultSet m = db.query(
            "SELECT COUNT(*) AS adet, SUM(hareket_turu = 'FATURA') AS fatura,"
            " SUM(hareket_turu IN ('TAHSILAT', 'CEK', 'IADE')) AS odeme, SUM(hareket_turu = 'CEK') AS cek,"
            " MIN(tarih) AS ilk, MAX(tarih) AS son,"
            " SUM(hareket_turu = 'FATURA' AND vade_tarihi < :BUGUN) AS vadesi_gecmis"
            " FROM tblcahar WHERE cari_kod = :K",
            {{"K", code}, {"BUGUN", today}});
        EXPECT_GE(m.toInt(0, "fatura"), 4) << code.toStdString();
        EXPECT_GE(m.str(0, "ilk"), twoYearsAgo) << code.toStdString();
        EXPECT_LE(m.str(0, "son"), today) << code.toStdString();
        // Nothing is paid or returned before the account's first invoice.
        EXPECT_EQ(m.str(0, "ilk"), db.scalar("SELECT MIN(tarih) FROM tblcahar WHERE cari_kod = :K AND hareket_turu = 'FATURA'",
                                             {{"K", code}}).toString()) << code.toStdString();
        overdue += m.toInt(0, "vadesi_gecmis") > 0 ? 1 : 0;
        withCheques += m.toInt(0, "cek") > 0 ? 1 : 0;

        // What the order detail's "Finans" shows: every account owes something.
        const db::ResultSet b = db.query(kBalance, {{"cari_kod", code}});
        EXPECT_GT(b.toDouble(0, "TBORC"), b.toDouble(0, "TALACAK")) << code.toStdString();
    }
    EXPECT_GT(overdue, customers.rowCount() / 2);
    EXPECT_GT(withCheques, 0);
    // The demo dealer of the walk-throughs has paid part of his invoices.
    EXPECT_GT(db.query(kBalance, {{"cari_kod", "1203"}}).toDouble(0, "TALACAK"), 0);

    // Each movement is a debit or a credit, never both; document numbers are the ERP's 15 characters.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM tblcahar WHERE (borc > 0) = (alacak > 0)").toInt(), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM tblcahar WHERE length(belge_no) <> 15 OR vade_tarihi < tarih").toInt(), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(DISTINCT belge_no) = COUNT(*) FROM tblcahar").toInt(), 1);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM tblcahar WHERE hareket_turu = 'FATURA' AND alacak > 0").toInt(), 0);
}

TEST(CariHareket, AnOlderDatabaseGetsTheAccountAndDispatchTablesOnOpen)
{
    TemporaryCompanyDatabase fx;
    fx.db().exec("DROP TABLE tblcahar");
    fx.db().exec("DROP TABLE tb_siparis_temp");
    fx.db().exec("DELETE FROM tb_sema_surum WHERE surum >= 8");

    const db::Database upgraded = companydb::openFolder(fx.dir());

    EXPECT_EQ(upgraded.scalar("SELECT MAX(surum) FROM tb_sema_surum").toInt(), companydb::latestSchemaVersion());
    const auto columns = [&](const char *table) {
        QStringList out;
        const db::ResultSet info = upgraded.query(QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(table)));
        for (int r = 0; r < info.rowCount(); ++r)
            out << info.str(r, "name");
        return out;
    };
    EXPECT_EQ(columns("tblcahar"), (QStringList{"inckeyno", "cari_kod", "tarih", "vade_tarihi", "belge_no", "aciklama",
                                                "borc", "alacak", "hareket_turu", "sube_kodu", "plasiyer_kodu"}));
    EXPECT_EQ(columns("tb_siparis_temp"), (QStringList{"siparis_no", "stok_kodu"}));

    // The balance of one account reads that account's movements through the index only.
    const db::ResultSet plan = upgraded.query(QStringLiteral("EXPLAIN QUERY PLAN ") + QLatin1String(kBalance),
                                              {{"cari_kod", "1203"}});
    QString detail;
    for (int r = 0; r < plan.rowCount(); ++r)
        detail += plan.str(r, "detail") + QLatin1Char('\n');
    EXPECT_TRUE(detail.contains("ix_cahar_cari_tarih")) << detail.toStdString();

    upgraded.exec("INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, borc, hareket_turu)"
                  " VALUES ('1203', '2026-12-01', '2027-01-30', 120.5, 'FATURA')");
    EXPECT_DOUBLE_EQ(upgraded.query(kBalance, {{"cari_kod", "1203"}}).toDouble(0, "TBORC"), 120.5);
    // A movement without an amount, or with both sides, is refused.
    EXPECT_THROW(upgraded.exec("INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, hareket_turu)"
                               " VALUES ('1203', '2026-12-01', '2026-12-01', 'FATURA')"),
                 db::DbError);
    EXPECT_THROW(upgraded.exec("INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, borc, alacak, hareket_turu)"
                               " VALUES ('1203', '2026-12-01', '2026-12-01', -5, 0, 'IADE')"),
                 db::DbError);

    // The dispatch note removes one shipped product of one order, in any letter case of the code.
    upgraded.exec("INSERT INTO tb_siparis_temp (siparis_no, stok_kodu) VALUES (7, 'ABC-1'), (7, 'ABC-2'), (8, 'ABC-1')");
    upgraded.exec("delete from tb_siparis_temp where siparis_no=:siparis_no and stok_kodu=:stok_kodu",
                  {{"siparis_no", 7}, {"stok_kodu", "abc-1"}});
    EXPECT_EQ(upgraded.scalar("SELECT group_concat(siparis_no || stok_kodu, ' ') FROM tb_siparis_temp").toString(),
              QStringLiteral("7ABC-2 8ABC-1"));
}

} // namespace
