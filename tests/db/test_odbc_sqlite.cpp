// The ODBC back end end to end, with the SQLite ODBC driver standing in for SQL Server: the same
// QODBC plumbing (placeholders, binding, fetching, transactions, errors) on a local file.
#include "db/Database.h"
#include "db/DbError.h"
#include "db/OdbcBackend.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>

#include <clocale>
#include <functional>

using namespace db;

namespace {

ConnectionSettings sqliteOdbcSettings(const QString &file, const QString &driver)
{
    ConnectionSettings s;
    s.kind = ConnectionSettings::Kind::SqlServer;
    // StepAPI: rows are stepped while fetched, as a server streams them, not buffered at execute
    s.odbcConnectionString = QStringLiteral("DRIVER=%1;DATABASE=%2;StepAPI=1").arg(driver, file);
    return s;
}

// The Debian package registers the driver as "SQLite3"; without that entry the library path works.
Database openSqliteOdbc(const QString &file)
{
    try {
        return Database::open(sqliteOdbcSettings(file, QStringLiteral("{SQLite3}")));
    } catch (const DbError &) {
        return Database::open(
            sqliteOdbcSettings(file, QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so")));
    }
}

class OdbcSqlite : public ::testing::Test {
protected:
    // The SQLite driver has no wide-character entry points, so unixODBC converts statement texts
    // through the C library's character set; the program gets a UTF-8 one from QCoreApplication,
    // this test binary has no application object and sets it itself.
    static void SetUpTestSuite() { std::setlocale(LC_CTYPE, "C.UTF-8"); }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = openSqliteOdbc(dir.filePath(QStringLiteral("company.db")));
        ASSERT_EQ(db.kind(), QStringLiteral("odbc"));
        db.exec(QStringLiteral("create table cari (cari_kod nvarchar(20), unvan nvarchar(100), "
                               "saat nvarchar(5), adet int, ikinci int)"));
    }

    int count(const QString &where = QStringLiteral("1=1"))
    {
        return int(db.scalar(QStringLiteral("select count(*) from cari where ") + where).toLongLong());
    }

    QTemporaryDir dir;
    Database db;
};

TEST_F(OdbcSqlite, NamedPlaceholdersAreBoundInOrder)
{
    // a repeated name is bound twice; the colon inside the literal stays text; the quote in the
    // bound value never reaches the statement text
    const int inserted = db.exec(
        QStringLiteral("insert into cari (cari_kod, unvan, saat, adet, ikinci) "
                       "values (:KOD, :UNVAN, '12:30', :ADET, :adet)"),
        {{"KOD", QStringLiteral("1203")}, {"Unvan", QStringLiteral("O'Brien")}, {"ADET", 7}});
    EXPECT_EQ(inserted, 1);

    const ResultSet rs = db.query(QStringLiteral("select unvan, saat, adet, ikinci from cari "
                                                 "where cari_kod=:KOD and unvan=:UNVAN"),
                                  {{"UNVAN", QStringLiteral("O'Brien")}, {"KOD", QStringLiteral("1203")}});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.str(0, "unvan"), QStringLiteral("O'Brien"));
    EXPECT_EQ(rs.str(0, "saat"), QStringLiteral("12:30"));
    EXPECT_EQ(rs.toInt(0, "adet"), 7);
    EXPECT_EQ(rs.toInt(0, "ikinci"), 7);
}

TEST_F(OdbcSqlite, ValuesRoundTripWithTheirTypes)
{
    struct Case {
        const char *label;
        const char *columnType;
        QVariant value;
        std::function<void(const ResultSet &)> check;
    };
    const QDateTime moment(QDate(2026, 1, 2), QTime(10, 30, 15));
    const Case cases[] = {
        {"turkish_text", "nvarchar(40)", QStringLiteral("ŞşİıĞğÜüÖöÇç"),
         [](const ResultSet &rs) { EXPECT_EQ(rs.str(0, "v"), QStringLiteral("ŞşİıĞğÜüÖöÇç")); }},
        {"empty_text", "nvarchar(40)", QStringLiteral(""),
         [](const ResultSet &rs) {
             EXPECT_FALSE(rs.isNull(0, "v"));
             EXPECT_EQ(rs.str(0, "v"), QString());
         }},
        {"int", "int", -42, [](const ResultSet &rs) { EXPECT_EQ(rs.toInt(0, "v"), -42); }},
        {"bigint", "bigint", qlonglong(9007199254740993LL),
         [](const ResultSet &rs) { EXPECT_EQ(rs.toInt(0, "v"), 9007199254740993LL); }},
        {"bool_true", "bit", true, [](const ResultSet &rs) { EXPECT_TRUE(rs.toBool(0, "v")); }},
        {"bool_false", "bit", false,
         [](const ResultSet &rs) {
             EXPECT_FALSE(rs.isNull(0, "v"));
             EXPECT_FALSE(rs.toBool(0, "v"));
         }},
        {"double", "float", 15250.75, [](const ResultSet &rs) { EXPECT_DOUBLE_EQ(rs.toDouble(0, "v"), 15250.75); }},
        {"date", "date", QDate(2026, 12, 12),
         [](const ResultSet &rs) { EXPECT_EQ(rs.toDate(0, "v"), QDate(2026, 12, 12)); }},
        {"datetime", "datetime", moment,
         [moment](const ResultSet &rs) { EXPECT_EQ(rs.toDateTime(0, "v"), moment); }},
        {"null", "int", QVariant(),
         [](const ResultSet &rs) {
             EXPECT_TRUE(rs.isNull(0, "v"));
             EXPECT_TRUE(rs.value(0, "v").isNull());
         }},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QString table = QStringLiteral("rt%1").arg(++n);
        db.exec(QStringLiteral("create table %1 (v %2)").arg(table, QLatin1String(c.columnType)));
        db.exec(QStringLiteral("insert into %1 (v) values (:V)").arg(table), {{"V", c.value}});
        const ResultSet rs = db.query(QStringLiteral("select v from %1").arg(table));
        ASSERT_EQ(rs.rowCount(), 1);
        c.check(rs);
        // the same value must also find its row when bound in a condition
        if (c.value.isValid()) {
            EXPECT_EQ(db.query(QStringLiteral("select v from %1 where v=:V").arg(table), {{"V", c.value}}).rowCount(), 1);
        }
    }
}

TEST_F(OdbcSqlite, ColumnsAreFoundByNameInAnyCase)
{
    db.exec(QStringLiteral("insert into cari (cari_kod, unvan) values ('1203', 'Yılmaz Oto')"));
    const ResultSet rs = db.query(QStringLiteral("select cari_kod as CARI_KOD, unvan as Unvan from cari"));
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.str(0, "cari_kod"), QStringLiteral("1203"));
    EXPECT_EQ(rs.str(0, "CARI_KOD"), QStringLiteral("1203"));
    EXPECT_EQ(rs.str(0, "UNVAN"), QStringLiteral("Yılmaz Oto"));
    EXPECT_THROW(rs.str(0, "plasiyer_kodu"), DbError);
}

TEST_F(OdbcSqlite, EmptyAnswerKeepsItsColumns)
{
    const ResultSet rs = db.query(QStringLiteral("select cari_kod, unvan from cari where cari_kod=:KOD"),
                                  {{"KOD", QStringLiteral("yok")}});
    EXPECT_EQ(rs.rowCount(), 0);
    EXPECT_EQ(rs.columnNames(), QStringList({"cari_kod", "unvan"}));
}

TEST_F(OdbcSqlite, ReadsEveryRowOfALargerAnswer)
{
    const ResultSet rs = db.query(QStringLiteral(
        "with recursive n(x) as (select 1 union all select x + 1 from n where x < 5000) "
        "select x, 'satır ' || x as t from n"));
    ASSERT_EQ(rs.rowCount(), 5000);
    qlonglong sum = 0;
    for (int r = 0; r < rs.rowCount(); ++r)
        sum += rs.toInt(r, 0);
    EXPECT_EQ(sum, 5000LL * 5001 / 2);
    EXPECT_EQ(rs.str(4999, "t"), QStringLiteral("satır 5000"));
}

TEST_F(OdbcSqlite, ExecReturnsTheRowsAffected)
{
    for (const char *kod : {"1", "2", "3"})
        db.exec(QStringLiteral("insert into cari (cari_kod, adet) values (:KOD, 1)"), {{"KOD", QString::fromLatin1(kod)}});
    EXPECT_EQ(db.exec(QStringLiteral("update cari set adet=5 where cari_kod<>:KOD"), {{"KOD", QStringLiteral("2")}}), 2);
    EXPECT_EQ(db.exec(QStringLiteral("delete from cari where cari_kod=:KOD"), {{"KOD", QStringLiteral("yok")}}), 0);
    EXPECT_EQ(db.exec(QStringLiteral("delete from cari")), 3);
}

TEST_F(OdbcSqlite, TransactionKeepsRowsOnlyWhenCommitted)
{
    {
        Transaction t(db);
        EXPECT_TRUE(db.backend().inTransaction());
        db.exec(QStringLiteral("insert into cari (cari_kod) values ('geri')"));
    } // no commit: rolled back
    EXPECT_FALSE(db.backend().inTransaction());
    EXPECT_EQ(count(), 0);

    {
        Transaction t(db);
        db.exec(QStringLiteral("insert into cari (cari_kod) values ('kalir')"));
        t.commit();
    }
    EXPECT_EQ(count(), 1);

    // an inner scope joins the outer one: its commit does not save what the outer one drops
    {
        Transaction outer(db);
        {
            Transaction inner(db);
            db.exec(QStringLiteral("insert into cari (cari_kod) values ('ic')"));
            inner.commit();
        }
        EXPECT_TRUE(db.backend().inTransaction());
    }
    EXPECT_EQ(count(), 1);
}

TEST_F(OdbcSqlite, ServerErrorSurfacesAsDbError)
{
    try {
        db.query(QStringLiteral("select * from tb_olmayan_tablo"));
        FAIL() << "no error for a missing table";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("tb_olmayan_tablo"))) << e.message().toStdString();
        EXPECT_EQ(e.sqlState().size(), 5) << e.sqlState().toStdString();
        EXPECT_FALSE(e.isConnectionLost()); // a rejected statement is no reason to reconnect
    }
    // the connection stays usable
    EXPECT_EQ(count(), 0);
}

TEST_F(OdbcSqlite, FailureWhileFetchingIsNotAShortAnswer)
{
    // rows 1 and 2 arrive, row 3 fails in the middle of the fetch (integer overflow in abs)
    EXPECT_THROW(db.query(QStringLiteral(
                     "with recursive n(x) as (select 1 union all select x + 1 from n where x < 5) "
                     "select x, case when x = 3 then abs(-9223372036854775807 - 1) else x end as y from n")),
                 DbError);
}

TEST_F(OdbcSqlite, PlaceholderWithoutValueRunsNothing)
{
    try {
        db.exec(QStringLiteral("insert into cari (cari_kod, unvan) values (:KOD, :UNVAN)"),
                {{"KOD", QStringLiteral("1203")}});
        FAIL() << "no error for a missing parameter value";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("UNVAN"))) << e.message().toStdString();
    }
    EXPECT_EQ(count(), 0);
}

TEST_F(OdbcSqlite, ClosedConnectionCountsAsLost)
{
    db.close();
    EXPECT_FALSE(db.isOpen());
    try {
        db.query(QStringLiteral("select 1"));
        FAIL() << "a closed connection answered";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isConnectionLost()) << e.sqlState().toStdString();
    }
}

// Every statement goes to the driver with its command time-out set on its handle: the
// connection's (5 s) unless the call gives its own, as the long lists do. (The SQLite driver
// accepts the attribute but never stalls, so the expiry itself needs a server.)
TEST_F(OdbcSqlite, EveryStatementCarriesItsCommandTimeout)
{
    auto *odbc = dynamic_cast<OdbcBackend *>(&db.backend());
    ASSERT_NE(odbc, nullptr);
    EXPECT_EQ(odbc->commandTimeout(), 5);

    struct Step {
        const char *name;
        std::function<void()> run;
        long expected;
    } steps[] = {
        {"query without parameters", [&] { db.query(QStringLiteral("select * from cari")); }, 5},
        {"long list", [&] { db.query(QStringLiteral("select * from cari where adet > :a"), {{"a", 0}}, 60); }, 60},
        {"next statement is back at the default", [&] { db.scalar(QStringLiteral("select count(*) from cari")); }, 5},
        {"longer list", [&] { db.exec(QStringLiteral("update cari set adet = 1 where cari_kod = :k"), {{"k", "x"}}, 90); }, 90},
        {"exec without parameters", [&] { db.exec(QStringLiteral("update cari set adet = 2")); }, 5},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.run();
        EXPECT_EQ(odbc->lastStatementTimeout(), step.expected);
        EXPECT_EQ(odbc->commandTimeout(), 5);
    }
}

TEST(OdbcOpen, RefusedConnectionIsADbErrorWithoutTheConnectionString)
{
    ConnectionSettings s;
    s.kind = ConnectionSettings::Kind::SqlServer;
    s.odbcConnectionString = QStringLiteral("DRIVER={Olmayan Surucu};SERVER=x;UID=bayi;PWD=cokgizli");
    try {
        Database::open(s);
        FAIL() << "a connection without a driver opened";
    } catch (const DbError &e) {
        EXPECT_FALSE(e.message().isEmpty());
        EXPECT_FALSE(e.message().contains(QStringLiteral("cokgizli")));
        EXPECT_TRUE(e.sqlState().startsWith(QStringLiteral("08")) || e.sqlState().startsWith(QStringLiteral("IM")))
            << e.sqlState().toStdString();
    }
}

} // namespace
