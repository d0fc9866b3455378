/*
 * Exercises the embedded SQLite backend through the Database API. The tests cover named-parameter
 * binding of each value kind, statement reuse, rewriting of T-SQL text, EXEC calls into procedures
 * registered as C++ callbacks, and output parameters through StoredProc. They also cover
 * transactions and their nesting, and the errors raised when opening missing or damaged files. The
 * fixture registers its procedures before the base SetUp opens the database, then creates tb_sepet
 * on that open connection. messageOf turns a thrown DbError into its message, so expectations can
 * match substrings of it.
 */
#include "EmbeddedTestDb.h"

#include "db/DbError.h"
#include "db/EmbeddedBackend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>

#include <cstdlib>

using db::Database;
using db::DbError;
using db::DbType;
using db::Params;
using db::ProcedureCall;
using db::ResultSet;
using db::StoredProc;
using db::Transaction;
using testing::HasSubstr;

namespace {

// Returns the message of the DbError that f throws. When nothing is thrown it returns a fixed
// marker instead, so substring checks fail rather than pass silently. Other exception types are
// not caught.
std::string messageOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const DbError &e) {
        return e.message().toStdString();
    }
    return "<no DbError>";
}

class EmbeddedBackendTest : public EmbeddedTestDb {
protected:
    void SetUp() override
    {
        // The base must run first, because the table can only be created once the connection is
        // open.
        EmbeddedTestDb::SetUp();
        m_db.exec(QStringLiteral("create table tb_sepet (cari_kodu text not null, stok_kodu text not null, "
                                 "miktar integer not null, fiyat real, onay integer, tarih text, resim blob)"));
    }

    void registerProcedures(db::ProcedureRegistry &r) override
    {
        // Adds a line and answers with the customer's lines.
        r.add(QStringLiteral("ap_SepetEkle"), {QStringLiteral("@CARIKOD"), QStringLiteral("@STOKKOD"), QStringLiteral("@MIKTAR")},
              [](ProcedureCall &call) {
                  // Arguments are found by name with or without '@' and in any letter case; here
                  // CARIKOD, @stokkod and MIKTAR each reach their declared parameter.
                  call.db().exec(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar) values (:C, :S, :M)"),
                                 {{"C", call.arg("CARIKOD")}, {"S", call.arg("@stokkod")}, {"M", call.arg("MIKTAR")}});
                  return call.db().query(QStringLiteral("select stok_kodu, miktar from tb_sepet where cari_kodu=:C order by stok_kodu"),
                                         {{"C", call.arg("@CARIKOD")}});
              });
        // Sets outputs under spellings that differ from the caller's in '@' and case. It also sets
        // @SORULMAYAN, which the caller never declares, to show how StoredProc matches outputs.
        r.add(QStringLiteral("ap_Sepet"), {QStringLiteral("@CARIKOD")}, [](ProcedureCall &call) {
            const Params p{{"C", call.str("CARIKOD")}};
            call.setOutput(QStringLiteral("@BRUTTUTAR"),
                           call.db().scalar(QStringLiteral("select ifnull(sum(miktar*fiyat),0) from tb_sepet where cari_kodu=:C"), p));
            call.setOutput(QStringLiteral("SATIRSAYISI"),
                           call.db().scalar(QStringLiteral("select count(*) from tb_sepet where cari_kodu=:C"), p));
            call.setOutput(QStringLiteral("@SORULMAYAN"), 1);
            return call.db().query(QStringLiteral("select * from tb_sepet where cari_kodu=:C"), p);
        });
        // Writes one line and then fails, as a procedure meeting a broken rule would.
        r.add(QStringLiteral("ap_YarimKalan"), {QStringLiteral("@CARIKOD")}, [](ProcedureCall &call) -> ResultSet {
            // The row is written before the throw, so only a rollback by the backend can keep it
            // out of the table.
            call.db().exec(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar) values (:C, 'X', 1)"),
                           {{"C", call.arg("CARIKOD")}});
            throw DbError(QStringLiteral("Sipariş limiti aşıldı"));
        });
        r.add(QStringLiteral("ap_Argumanlar"), {QStringLiteral("@A"), QStringLiteral("@B"), QStringLiteral("@C"), QStringLiteral("@D")},
              [](ProcedureCall &call) {
                  // Gives one row per declared parameter: its name, the value received, and 1 in
                  // "var" when an argument was passed at all, so a passed NULL can be told apart
                  // from an absent argument.
                  ResultSet rs;
                  rs.setColumns({QStringLiteral("ad"), QStringLiteral("deger"), QStringLiteral("var")});
                  for (const char *name : {"@A", "@B", "@C", "@D"}) {
                      rs.beginRow();
                      rs.setText(0, QString::fromLatin1(name));
                      rs.setValue(1, call.arg(QString::fromLatin1(name)));
                      rs.setInt(2, call.has(QString::fromLatin1(name)) ? 1 : 0);
                  }
                  return rs;
              });
        // Calls itself through the same statement text until N reaches 0.
        r.add(QStringLiteral("ap_Geri"), {QStringLiteral("@N")}, [](ProcedureCall &call) {
            // Each level inserts one row, so starting from N=3 the rows 3, 2, 1 and 0 are written
            // before the final count.
            const qlonglong n = call.toInt("N");
            call.db().exec(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar) values ('R', :S, :N)"),
                           {{"S", QString::number(n)}, {"N", n}});
            if (n > 0)
                return call.db().query(QStringLiteral("EXEC ap_Geri :N"), {{"N", n - 1}});
            return call.db().query(QStringLiteral("select count(*) as adet from tb_sepet where cari_kodu='R'"));
        });
    }

    // Maps each parameter name to the value it got, or to "<yok>" when the procedure received no
    // argument for it.
    QVariantMap argumentsOf(const ResultSet &rs)
    {
        QVariantMap out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out[rs.str(r, QStringLiteral("ad"))] = rs.toInt(r, QStringLiteral("var")) ? rs.value(r, QStringLiteral("deger")) : QVariant(QStringLiteral("<yok>"));
        return out;
    }
};

} // namespace

TEST_F(EmbeddedBackendTest, TextWithNamedParametersBindsAllValueKinds)
{
    const QDateTime when(QDate(2026, 12, 12), QTime(10, 30, 5));
    // Placeholders and map keys differ only in letter case, so binding must match names
    // case-insensitively. The values cover non-ASCII text, int, double, bool, date-time and raw
    // bytes.
    const int inserted = m_db.exec(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar, fiyat, onay, tarih, resim) "
                                                  "values (:cari_kodu, :STOK, :Miktar, :fiyat, :onay, :tarih, :resim)"),
                                   {{"CARI_KODU", QStringLiteral("120.01")}, {"stok", QStringLiteral("FİLTRE-1")}, {"miktar", 4},
                                    {"FIYAT", 12.5}, {"ONAY", true}, {"TARIH", when}, {"RESIM", QByteArray("\x89PNG", 4)}});
    EXPECT_EQ(inserted, 1);

    const ResultSet rs = m_db.query(QStringLiteral("select * from tb_sepet where cari_kodu=:CARI_KODU"), {{"cari_kodu", QStringLiteral("120.01")}});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.str(0, QStringLiteral("STOK_KODU")), QStringLiteral("FİLTRE-1"));
    EXPECT_EQ(rs.toInt(0, QStringLiteral("miktar")), 4);
    EXPECT_DOUBLE_EQ(rs.toDouble(0, QStringLiteral("fiyat")), 12.5);
    EXPECT_TRUE(rs.toBool(0, QStringLiteral("onay")));
    // The date-time is stored as text in "YYYY-MM-DD hh:mm:ss" form, yet it still reads back as
    // the same QDateTime.
    EXPECT_EQ(rs.str(0, QStringLiteral("tarih")), QStringLiteral("2026-12-12 10:30:05"));
    EXPECT_EQ(rs.toDateTime(0, QStringLiteral("tarih")), when);
    EXPECT_EQ(rs.value(0, QStringLiteral("resim")).toByteArray(), QByteArray("\x89PNG", 4));
}

TEST_F(EmbeddedBackendTest, DateParameterIsStoredAsIsoDate)
{
    m_db.exec(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar, tarih) values ('C', 'S', 1, :T)"),
              {{"T", QDate(2026, 1, 31)}});
    // A QDate, unlike a QDateTime, is stored with no time part.
    EXPECT_EQ(m_db.scalar(QStringLiteral("select tarih from tb_sepet")).toString(), QStringLiteral("2026-01-31"));
}

TEST_F(EmbeddedBackendTest, ExecCountsChangedRowsAndNullBindsAsNull)
{
    for (int i = 0; i < 3; ++i)
        m_db.exec(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar, fiyat) values ('C', :S, 1, :F)"),
                  {{"S", QString::number(i)}, {"F", QVariant()}});
    // The update matches the three rows inserted above, so exec returns 3. An update that matches
    // nothing and a DDL statement both return 0.
    EXPECT_EQ(m_db.exec(QStringLiteral("update tb_sepet set onay=:onay where cari_kodu=:cari_kodu"),
                        {{"onay", 1}, {"cari_kodu", QStringLiteral("C")}}),
              3);
    EXPECT_EQ(m_db.exec(QStringLiteral("update tb_sepet set onay=1 where cari_kodu='yok'")), 0);
    EXPECT_EQ(m_db.exec(QStringLiteral("create table bos (a int)")), 0);
    // An empty QVariant binds as SQL NULL, so all three prices are null.
    EXPECT_EQ(count(QStringLiteral("tb_sepet where fiyat is null")), 3);
}

TEST_F(EmbeddedBackendTest, MissingPlaceholderValueNamesTheParameter)
{
    EXPECT_THAT(messageOf([&] {
                    // The map has no ESIK entry, and the error must name the parameter that lacks
                    // a value.
                    m_db.query(QStringLiteral("select * from tb_sepet where cari_kodu=:CARI_KODU and miktar>:ESIK"),
                               {{"cari_kodu", QStringLiteral("C")}});
                }),
                HasSubstr("ESIK"));
}

TEST_F(EmbeddedBackendTest, SqlErrorCarriesSqliteMessageAndStatementStart)
{
    // The message carries SQLite's own text together with the start of the statement that failed.
    const std::string message = messageOf([&] { m_db.query(QStringLiteral("select olmayan_kolon from tb_sepet")); });
    EXPECT_THAT(message, HasSubstr("no such column"));
    EXPECT_THAT(message, HasSubstr("select olmayan_kolon"));
}

TEST_F(EmbeddedBackendTest, ReadingAColumnTheAnswerLacksFails)
{
    const ResultSet rs = m_db.query(QStringLiteral("select 1 as var_olan"));
    // Reading a column that the result does not have throws a DbError naming the column, instead
    // of returning an empty value.
    EXPECT_THAT(messageOf([&] { rs.str(0, QStringLiteral("SEPET_TUTAR")); }), HasSubstr("SEPET_TUTAR"));
}

TEST_F(EmbeddedBackendTest, SeveralStatementsRunInOrderAndTheLastAnswerIsReturned)
{
    // The three statements run in turn with the same parameters. The rows returned are from the
    // select, whose count is taken before the update, while the update still runs afterwards.
    const ResultSet rs = m_db.query(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar) values (:C, 'A', 1);\n"
                                                   "select count(*) as adet from tb_sepet where cari_kodu=:C;\n"
                                                   "update tb_sepet set miktar=5 where cari_kodu=:C"),
                                    {{"C", QStringLiteral("K1")}});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.toInt(0, QStringLiteral("adet")), 1);
    EXPECT_EQ(m_db.scalar(QStringLiteral("select miktar from tb_sepet")).toInt(), 5);
}

TEST_F(EmbeddedBackendTest, RepeatedTextReusesItsStatementWithNewValues)
{
    const QString insert = QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar) values (:C, :S, :M)");
    for (int i = 0; i < 20; ++i)
        m_db.exec(insert, {{"C", QStringLiteral("C")}, {"S", QString::number(i)}, {"M", i}});
    // 0+1+…+19 = 190, which shows each of the 20 runs of the same text bound its own new values.
    EXPECT_EQ(m_db.scalar(QStringLiteral("select sum(miktar) from tb_sepet")).toInt(), 190);
}

TEST_F(EmbeddedBackendTest, TSqlTextIsAdapted)
{
    for (int i = 1; i <= 5; ++i)
        m_db.exec(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar) values ('C', :S, :M)"),
                  {{"S", QString::number(i)}, {"M", i}});
    // TOP, bracketed names, ISNULL, the dbo. prefix, WITH (NOLOCK) and N'' literals must all be
    // turned into SQLite syntax for this query to run.
    const ResultSet rs = m_db.query(QStringLiteral("SELECT TOP 2 [stok_kodu], ISNULL(fiyat, 0) AS fiyat FROM dbo.tb_sepet WITH (NOLOCK) "
                                                   "WHERE cari_kodu = N'C' ORDER BY miktar DESC"));
    ASSERT_EQ(rs.rowCount(), 2);
    // Ordering by miktar descending puts stock 5 first. fiyat was never set, so ISNULL gives 0.
    EXPECT_EQ(rs.str(0, QStringLiteral("stok_kodu")), QStringLiteral("5"));
    EXPECT_EQ(rs.toDouble(1, QStringLiteral("fiyat")), 0.0);
}

TEST_F(EmbeddedBackendTest, ErpTablesAreReadUnqualified)
{
    // The ERP file is attached under the schema name erp, and the select below finds its table
    // without that prefix.
    m_db.exec(QStringLiteral("create table erp.TBLSTSABIT (STOK_KODU text, STOK_ADI text)"));
    m_db.exec(QStringLiteral("insert into erp.TBLSTSABIT values ('K-1', 'Hava Filtresi')"));
    EXPECT_EQ(m_db.scalar(QStringLiteral("select STOK_ADI from TBLSTSABIT where STOK_KODU=:K"), {{"K", QStringLiteral("K-1")}}).toString(),
              QStringLiteral("Hava Filtresi"));
}

TEST_F(EmbeddedBackendTest, ExecWithPositionalArgumentsMapsOntoDeclaredOrder)
{
    // The two placeholders and the literal 7 fill CARIKOD, STOKKOD and MIKTAR in their declared
    // order. The lower-case key "carikod" still supplies :CARIKOD.
    const ResultSet rs = m_db.query(QStringLiteral("EXEC ap_SepetEkle :CARIKOD,:STOKKOD, 7"),
                                    {{"carikod", QStringLiteral("120")}, {"STOKKOD", QStringLiteral("S1")}});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.str(0, QStringLiteral("stok_kodu")), QStringLiteral("S1"));
    EXPECT_EQ(rs.toInt(0, QStringLiteral("miktar")), 7);
}

TEST_F(EmbeddedBackendTest, ExecArgumentForms)
{
    struct Case {
        QString text;
        QVariantMap expected;
    };
    const QString missing = QStringLiteral("<yok>");
    // The forms covered are: positional values, including a doubled quote that unescapes to
    // O'Brien, a negative number and NULL. @name=value pairs in any order and case, with the dbo.
    // prefix. Bracketed names where DEFAULT leaves a parameter absent. A bare call after a line
    // comment, where nothing is passed.
    const std::vector<Case> cases = {
        {QStringLiteral("EXEC ap_Argumanlar :X, 'O''Brien', -12, NULL"),
         {{"@A", QStringLiteral("x-degeri")}, {"@B", QStringLiteral("O'Brien")}, {"@C", qlonglong(-12)}, {"@D", QVariant()}}},
        {QStringLiteral("exec dbo.ap_argumanlar @D=:X, @a = N'Şube', @C=2.5"),
         {{"@A", QStringLiteral("Şube")}, {"@B", missing}, {"@C", 2.5}, {"@D", QStringLiteral("x-degeri")}}},
        {QStringLiteral("EXECUTE [dbo].[ap_Argumanlar] 1, DEFAULT, :x;"),
         {{"@A", qlonglong(1)}, {"@B", missing}, {"@C", QStringLiteral("x-degeri")}, {"@D", missing}}},
        {QStringLiteral("  -- yorum\n EXEC ap_Argumanlar"), {{"@A", missing}, {"@B", missing}, {"@C", missing}, {"@D", missing}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QVariantMap got = argumentsOf(m_db.query(c.text, {{"X", QStringLiteral("x-degeri")}}));
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it) {
            EXPECT_EQ(got.value(it.key()), it.value()) << it.key().toStdString();
            // Also requires a NULL argument to arrive as a null variant.
            EXPECT_EQ(got.value(it.key()).isNull(), it.value().isNull()) << it.key().toStdString();
        }
    }
}

TEST_F(EmbeddedBackendTest, ExecErrorsReadLikeTheServer)
{
    // Each error copies the server's wording and names the item at fault: an unknown procedure,
    // too many arguments, an unknown @name, and a placeholder without a value.
    EXPECT_EQ(messageOf([&] { m_db.query(QStringLiteral("EXEC ap_Olmayan :A"), {{"A", 1}}); }),
              "Could not find stored procedure 'ap_Olmayan'.");
    EXPECT_THAT(messageOf([&] { m_db.query(QStringLiteral("EXEC ap_Sepet 1, 2")); }), HasSubstr("too many arguments"));
    EXPECT_THAT(messageOf([&] { m_db.query(QStringLiteral("EXEC ap_Sepet @YOK=1")); }), HasSubstr("@YOK"));
    EXPECT_THAT(messageOf([&] { m_db.query(QStringLiteral("EXEC ap_Sepet :CARIKOD")); }), HasSubstr("CARIKOD"));
}

TEST_F(EmbeddedBackendTest, StoredProcFillsOutputsFoundWithOrWithoutAt)
{
    m_db.exec(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar, fiyat) values ('C1', 'A', 2, 10.25), ('C1', 'B', 1, 5), ('C2', 'A', 9, 1)"));
    StoredProc sp(m_db, QStringLiteral("ap_Sepet"));
    // @SatirSayisi is matched to the procedure's SATIRSAYISI despite the different case and '@'.
    // @BOS is never set by the procedure, so it stays null.
    sp.in(QStringLiteral("@CARIKOD"), QStringLiteral("C1"))
        .out(QStringLiteral("@BRUTTUTAR"), DbType::Float)
        .out(QStringLiteral("@SatirSayisi"), DbType::Integer)
        .out(QStringLiteral("@BOS"), DbType::String);
    const ResultSet rs = sp.open();
    EXPECT_EQ(rs.rowCount(), 2);
    // Customer C1 totals 2*10.25 + 1*5 = 25.5, and the declared Float type makes the output a
    // double.
    EXPECT_DOUBLE_EQ(sp.output(QStringLiteral("@BRUTTUTAR")).toDouble(), 25.5);
    EXPECT_EQ(sp.output(QStringLiteral("bruttutar")).typeId(), QMetaType::Double);
    EXPECT_EQ(sp.output(QStringLiteral("SATIRSAYISI")).toInt(), 2);
    EXPECT_TRUE(sp.output(QStringLiteral("@BOS")).isNull());
    // An output the caller did not declare cannot be read, even though the procedure set it.
    EXPECT_THROW(sp.output(QStringLiteral("@SORULMAYAN")), DbError);

    // The list is rebuilt per call: a second call with another customer starts from null outputs.
    sp.clearParams();
    sp.in(QStringLiteral("@CARIKOD"), QStringLiteral("C2")).out(QStringLiteral("@BRUTTUTAR"), DbType::Float);
    EXPECT_EQ(sp.execute(), 0);
    // C2 has one line of 9 at price 1, so the total is 9.
    EXPECT_DOUBLE_EQ(sp.output(QStringLiteral("@BRUTTUTAR")).toDouble(), 9.0);
}

TEST_F(EmbeddedBackendTest, StoredProcUnknownProcedure)
{
    StoredProc sp(m_db, QStringLiteral("ap_Yok"));
    // open on an unregistered name gives the same server-style message as EXEC does.
    EXPECT_EQ(messageOf([&] { sp.open(); }), "Could not find stored procedure 'ap_Yok'.");
}

TEST_F(EmbeddedBackendTest, FailingProcedureLeavesNoHalfWrittenRows)
{
    EXPECT_THAT(messageOf([&] { m_db.query(QStringLiteral("EXEC ap_YarimKalan 'C'")); }), HasSubstr("Sipariş limiti aşıldı"));
    // The row written before the throw is gone, so a failing procedure is undone as a whole.
    EXPECT_EQ(count(QStringLiteral("tb_sepet")), 0);

    // Inside the caller's transaction only the procedure's own work is undone.
    Transaction tr(m_db);
    m_db.exec(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar) values ('C', 'ONCE', 1)"));
    StoredProc sp(m_db, QStringLiteral("ap_YarimKalan"));
    sp.in(QStringLiteral("@CARIKOD"), QStringLiteral("C"));
    // Only the procedure's own insert is undone; the caller's earlier row survives and is
    // committed.
    EXPECT_THROW(sp.open(), DbError);
    tr.commit();
    EXPECT_EQ(count(QStringLiteral("tb_sepet")), 1);
    EXPECT_EQ(m_db.scalar(QStringLiteral("select stok_kodu from tb_sepet")).toString(), QStringLiteral("ONCE"));
}

TEST_F(EmbeddedBackendTest, ProcedureRunsInsideTheCallersTransaction)
{
    {
        Transaction tr(m_db);
        m_db.query(QStringLiteral("EXEC ap_SepetEkle 'C', 'S', 1"));
        EXPECT_EQ(count(QStringLiteral("tb_sepet")), 1);
    } // no commit
    // Leaving the scope without commit also removes the procedure's insert, so the procedure did
    // not commit its work itself.
    EXPECT_EQ(count(QStringLiteral("tb_sepet")), 0);
}

TEST_F(EmbeddedBackendTest, ProcedureMayCallItselfWithTheSameText)
{
    const ResultSet rs = m_db.query(QStringLiteral("EXEC ap_Geri :N"), {{"N", 3}});
    // The four levels insert rows 3, 2, 1 and 0, so the innermost count is 4, and that result is
    // passed back up through each call.
    EXPECT_EQ(rs.toInt(0, QStringLiteral("adet")), 4);
}

TEST_F(EmbeddedBackendTest, TransactionRollsBackOnScopeExitAndCommitsOnRequest)
{
    const QString insert = QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar) values ('C', :S, 1)");
    {
        Transaction tr(m_db);
        m_db.exec(insert, {{"S", QStringLiteral("geri")}});
    }
    EXPECT_EQ(count(QStringLiteral("tb_sepet")), 0);
    {
        Transaction tr(m_db);
        m_db.exec(insert, {{"S", QStringLiteral("kalir")}});
        tr.commit();
    }
    EXPECT_EQ(count(QStringLiteral("tb_sepet")), 1);
    {
        Transaction tr(m_db);
        m_db.exec(insert, {{"S", QStringLiteral("geri2")}});
        // After rollback the backend reports no open transaction, even before tr leaves its scope.
        tr.rollback();
        EXPECT_EQ(count(QStringLiteral("tb_sepet")), 1);
        EXPECT_FALSE(m_db.backend().inTransaction());
    }
}

TEST_F(EmbeddedBackendTest, NestedTransactionJoinsTheOuterOne)
{
    const QString insert = QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar) values ('C', :S, 1)");
    {
        Transaction outer(m_db);
        {
            Transaction inner(m_db);
            m_db.exec(insert, {{"S", QStringLiteral("ic")}});
            inner.commit(); // joins: nothing is committed yet
        }
        EXPECT_TRUE(m_db.backend().inTransaction());
    } // the outer one rolls everything back
    // The outer scope ended without commit, so the row written under the inner commit is gone too.
    EXPECT_EQ(count(QStringLiteral("tb_sepet")), 0);

    {
        Transaction outer(m_db);
        {
            Transaction inner(m_db);
            m_db.exec(insert, {{"S", QStringLiteral("ic")}});
        } // an inner scope left without commit does not end the outer transaction
        EXPECT_TRUE(m_db.backend().inTransaction());
        outer.commit();
    }
    // Only the outer commit makes the inner row permanent.
    EXPECT_EQ(count(QStringLiteral("tb_sepet")), 1);
}

TEST_F(EmbeddedBackendTest, ClosedConnectionRaisesDbError)
{
    // The copy shares the connection, so closing m_db closes it for copy as well. A closed
    // Database and a default-constructed one both throw DbError on use.
    Database copy = m_db;
    m_db.close();
    EXPECT_FALSE(copy.isOpen());
    EXPECT_THROW(copy.query(QStringLiteral("select 1")), DbError);
    EXPECT_THROW(Database().query(QStringLiteral("select 1")), DbError);
}

TEST_F(EmbeddedBackendTest, ConnectionIsConfiguredForConcurrentUse)
{
    EXPECT_EQ(m_db.kind(), QStringLiteral("embedded"));
    EXPECT_EQ(m_db.scalar(QStringLiteral("pragma journal_mode")).toString(), QStringLiteral("wal"));
    EXPECT_EQ(m_db.scalar(QStringLiteral("pragma foreign_keys")).toInt(), 1);
}

TEST_F(EmbeddedBackendTest, ScriptRunsAsSqliteReadsIt)
{
    // of gives the embedded backend behind a Database, or null for a Database without one, as the
    // last check shows.
    db::EmbeddedBackend *backend = db::EmbeddedBackend::of(m_db);
    ASSERT_NE(backend, nullptr);
    // The trigger body holds semicolons of its own, so the script must be split the way SQLite
    // parses it rather than at every ';'.
    backend->executeScript(QStringLiteral("create table tb_log (id integer primary key, ne text);\n"
                                          "create trigger tr_log after insert on tb_sepet begin "
                                          "insert into tb_log (ne) values (new.stok_kodu); end;"));
    m_db.exec(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar) values ('C', 'S', 1)"));
    EXPECT_EQ(m_db.scalar(QStringLiteral("select ne from tb_log")).toString(), QStringLiteral("S"));
    EXPECT_EQ(db::EmbeddedBackend::of(Database()), nullptr);
}

TEST_F(EmbeddedBackendTest, SecondConnectionSeesCommittedRows)
{
    m_db.exec(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar) values ('C', 'S', 1)"));
    // A second connection on the same files sees the row, so an exec outside any Transaction is
    // committed at once.
    Database other = Database::open(settings());
    EXPECT_EQ(other.scalar(QStringLiteral("select count(*) from tb_sepet")).toInt(), 1);
}

TEST(EmbeddedBackendOpen, UnreadableFileIsADbError)
{
    db::ConnectionSettings s;
    s.kind = db::ConnectionSettings::Kind::Embedded;
    s.companyFile = QStringLiteral("/nonexistent-folder/sirket.db");
    // With no folder on the path, open throws rather than returning an unopened Database.
    EXPECT_THROW(Database::open(s), DbError);
}

TEST_F(EmbeddedBackendTest, CachedSelectSeesColumnsAddedAfterItRan)
{
    const QString text = QStringLiteral("select * from tb_sepet");
    // Runs the text once before the column is added, so the second run of the same text must not
    // keep the old column list.
    ASSERT_FALSE(m_db.query(text).hasColumn(QStringLiteral("yeni_kolon")));
    m_db.exec(QStringLiteral("alter table tb_sepet add column yeni_kolon text"));
    m_db.exec(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar, yeni_kolon) values ('1', 'S', 1, 'x')"));
    const ResultSet rs = m_db.query(text);
    ASSERT_TRUE(rs.hasColumn(QStringLiteral("yeni_kolon")));
    EXPECT_EQ(rs.str(0, QStringLiteral("yeni_kolon")), QStringLiteral("x"));
    // An empty answer must carry the new columns too.
    EXPECT_TRUE(m_db.query(text + QStringLiteral(" where 1=0")).hasColumn(QStringLiteral("yeni_kolon")));
}

// ---------------------------------------------------------------------------------------------
// The program's own open: nothing is created, and what is wrong is said with its path.

namespace {

// Settings for the program's own open, which must not create either file.
db::ConnectionSettings existingOnly(const QString &company, const QString &erp = QString())
{
    db::ConnectionSettings s;
    s.kind = db::ConnectionSettings::Kind::Embedded;
    s.companyFile = company;
    s.erpFile = erp;
    s.createMissingFiles = false;
    return s;
}

// Writes raw bytes to path, failing the current test if the file cannot be opened.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(EmbeddedBackendOpen, ProblemsAreToldWithThePathAndTheReasonAndNothingIsCreated)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("iyi.db"));
    // A valid database with one table is built first, with file creation allowed for this open
    // only.
    Database::open([&] {
        db::ConnectionSettings s = existingOnly(good);
        s.createMissingFiles = true; // the tool's open makes the file
        return s;
    }()).exec(QStringLiteral("create table t (x int)"));
    const QString text = dir.filePath(QStringLiteral("metin.db"));
    // Several kilobytes of plain text, which SQLite rejects as not a database.
    writeBytes(text, QByteArray("Bu bir veritabanı değil, yalnızca bir metin dosyası.\n").repeated(200));

    // Each case gives the path the message must contain, compared after QDir::cleanPath, and a
    // part of the reason. Missing paths and folders get Turkish reasons, while a non-database file
    // keeps SQLite's text.
    struct Case {
        const char *name;
        QString company, erp;
        QString path;   // named in the message
        QString reason; // part of the message
    } cases[] = {
        {"missing folder", dir.filePath(QStringLiteral("yok/sirket.db")), QString(),
         dir.filePath(QStringLiteral("yok/sirket.db")), QStringLiteral("klasör bulunamadı")},
        {"missing file", dir.filePath(QStringLiteral("sirket.db")), QString(), dir.filePath(QStringLiteral("sirket.db")),
         QStringLiteral("dosya bulunamadı")},
        {"missing ERP file", good, dir.filePath(QStringLiteral("netsis.db")), dir.filePath(QStringLiteral("netsis.db")),
         QStringLiteral("dosya bulunamadı")},
        {"a folder where the file should be", dir.path(), QString(), dir.path(), QStringLiteral("bir dosya değil")},
        {"not a database", text, QString(), text, QStringLiteral("file is not a database")},
        {"ERP file not a database", good, text, text, QStringLiteral("file is not a database")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is listed, hidden files included, before each open. The check below then
        // catches any file that a failed open left behind.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        try {
            Database::open(existingOnly(c.company, c.erp));
            ADD_FAILURE() << "opened";
        } catch (const DbError &e) {
            EXPECT_THAT(e.message().toStdString(), HasSubstr(QDir::cleanPath(c.path).toStdString()));
            EXPECT_THAT(e.message().toStdString(), HasSubstr(c.reason.toStdString()));
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    }
}

// A file cut short underneath an open connection (a copy over the network that broke off, a
// full disk) gives database errors, not a bus error through a memory map.
TEST(EmbeddedBackendOpen, FileTruncatedWhileOpenGivesErrorsNotACrash)
{
    // Runs in a child process, so a crash shows up as a wrong exit instead of ending the whole
    // run. The checkpoint with TRUNCATE moves all 4000 rows of about 400 characters into the main
    // file before it is reopened.
    EXPECT_EXIT(
        {
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("sirket.db"));
            db::ConnectionSettings s = existingOnly(file);
            s.createMissingFiles = true;
            {
                Database build = Database::open(s);
                build.exec(QStringLiteral("create table t (id integer primary key, metin text)"));
                Transaction tx(build);
                for (int i = 0; i < 4000; ++i)
                    build.exec(QStringLiteral("insert into t (metin) values (:m)"),
                               {{QStringLiteral("m"), QString(400, QChar(u'a' + i % 26))}});
                tx.commit();
                build.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            }
            s.createMissingFiles = false;
            Database db = Database::open(s);
            // The file is cut to an eighth while a scan is half-way through it.
            db::EmbeddedBackend::of(db)->addScalarFunction(QStringLiteral("KES"), 1, [&](const QVariantList &args) {
                // When the scan reaches row 100, the function shrinks the file to an eighth of its
                // size while the same query is still reading it.
                if (args.at(0).toLongLong() == 100)
                    QFile::resize(file, QFileInfo(file).size() / 8);
                return QVariant(1);
            });
            try {
                // A DbError or a normal result are both accepted here; only a crash fails the
                // test.
                db.query(QStringLiteral("select sum(length(metin)) from t where KES(id) = 1"));
            } catch (const DbError &) {
                // the fault reported as an error is the sound outcome
            }
            try {
                // A second query on the damaged file must also return or throw, not crash.
                db.query(QStringLiteral("select count(*) from t"));
            } catch (const DbError &) {
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
