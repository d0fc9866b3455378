/*
 * Checks the SQL Server style scalar functions that an embedded connection provides. The fixture
 * pins the clock with setEmbeddedNow, so every GETDATE() below reads a fixed instant. Each
 * parameterised case runs "select <expression>" and compares the scalar as SQL NULL, as text or as
 * an integer, depending on the expected value's type. Other tests check that bad arguments make
 * the statement throw DbError. They also check that a function added through
 * registerScalarFunction works on a connection opened afterwards, with or without a dbo. prefix,
 * and that its own DbError text reaches the caller.
 */
#include "EmbeddedTestDb.h"

#include "db/DbError.h"
#include "db/EmbeddedFunctions.h"

#include <gmock/gmock.h>

namespace {

class EmbeddedFunctionsTest : public EmbeddedTestDb {
protected:
    // Installs the fixed clock before the base fixture's SetUp, so the clock is already in place
    // when the database under test is used.
    void SetUp() override
    {
        // With this clock, GETDATE() yields "2026-12-12 14:05:09.123", and DATEADD(day, -30,
        // GETDATE()) yields "2026-11-12 14:05:09.123".
        db::setEmbeddedNow([] { return QDateTime(QDate(2026, 12, 12), QTime(14, 5, 9, 123)); });
        EmbeddedTestDb::SetUp();
    }
    // Passes an empty function so that the pinned clock does not outlive this fixture.
    void TearDown() override { db::setEmbeddedNow({}); }
};

struct FunctionCase {
    const char *expression;
    QVariant expected; // null QVariant for SQL NULL
};

// Lets the test runner print a failing case by its SQL expression rather than as raw bytes.
void PrintTo(const FunctionCase &c, std::ostream *os) { *os << c.expression; }

class EmbeddedFunctionCases : public EmbeddedFunctionsTest, public testing::WithParamInterface<FunctionCase> {};

} // namespace

TEST_P(EmbeddedFunctionCases, Evaluates)
{
    // The expression is appended after "select", so a case may carry its own FROM and JOIN. scalar
    // gives the first column, so "YEAR('2026-12-12'), 0" is judged by 2026.
    const QVariant got = m_db.scalar(QStringLiteral("select ") + QString::fromUtf8(GetParam().expression));
    const QVariant &expected = GetParam().expected;
    // The expected value's type picks the comparison. Integers are compared through toLongLong, so
    // the engine may return a number or numeric text for cases such as ISNUMERIC.
    if (expected.isNull()) {
        EXPECT_TRUE(got.isNull()) << got.toString().toStdString();
    } else if (expected.typeId() == QMetaType::QString) {
        EXPECT_EQ(got.toString(), expected.toString());
    } else {
        EXPECT_EQ(got.toLongLong(), expected.toLongLong());
    }
}

// DATEDIFF counts boundaries crossed, so 23:59:59 to 00:00:01 is one day. DATEADD by a month
// clamps to the month's end: Jan 31 plus one month is Feb 28. CHARINDEX is 1-based and ignores
// case, and it gives 0 when the needle is missing or empty. LEN drops trailing spaces but not
// leading ones and counts characters, so "  ğüş" is 5. DATEPART(dw) gives 1 for a Monday.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmbeddedFunctionCases,
    testing::Values(
        FunctionCase{"GETDATE()", QStringLiteral("2026-12-12 14:05:09.123")},
        FunctionCase{"DATEADD(day, -30, GETDATE())", QStringLiteral("2026-11-12 14:05:09.123")},
        FunctionCase{"DATEADD(dd, 1, '2026-12-31')", QStringLiteral("2027-01-01")},
        FunctionCase{"DATEADD(month, 1, '2026-01-31')", QStringLiteral("2026-02-28")},
        FunctionCase{"DATEADD(yy, -1, '2024-02-29 10:00:00')", QStringLiteral("2023-02-28 10:00:00")},
        FunctionCase{"DATEADD(hh, 2, '2026-12-12')", QStringLiteral("2026-12-12 02:00:00")},
        FunctionCase{"DATEADD(mi, -5, '2026-12-12 00:02:00')", QStringLiteral("2026-12-11 23:57:00")},
        FunctionCase{"DATEADD(day, 1, NULL)", QVariant()},
        FunctionCase{"DATEDIFF(day, '2026-12-11 23:59:59', '2026-12-12 00:00:01')", qlonglong(1)},
        FunctionCase{"DATEDIFF(month, '2026-01-31', '2026-02-01')", qlonglong(1)},
        FunctionCase{"DATEDIFF(year, '2026-12-31', '2027-01-01')", qlonglong(1)},
        FunctionCase{"DATEDIFF(hour, '2026-12-12 10:59', '2026-12-12 11:00')", qlonglong(1)},
        FunctionCase{"DATEDIFF(day, GETDATE(), '2026-12-01')", qlonglong(-11)},
        FunctionCase{"DATEDIFF(ss, '2026-12-12 10:00:00', '2026-12-12 10:01:30')", qlonglong(90)},
        FunctionCase{"DATEPART(yyyy, GETDATE())", qlonglong(2026)},
        FunctionCase{"DATEPART(m, '2026-07-04')", qlonglong(7)},
        FunctionCase{"DATEPART(hh, GETDATE())", qlonglong(14)},
        FunctionCase{"DATEPART(dw, '2026-12-14')", qlonglong(1)}, // a Monday
        FunctionCase{"YEAR('2026-12-12'), 0", qlonglong(2026)},
        FunctionCase{"MONTH(GETDATE())", qlonglong(12)},
        FunctionCase{"DAY('2026-12-12 10:00:00')", qlonglong(12)},
        FunctionCase{"LEFT('ŞİŞLİ OTO', 4)", QStringLiteral("ŞİŞL")},
        FunctionCase{"RIGHT('120.01.001', 3)", QStringLiteral("001")},
        FunctionCase{"RIGHT('ab', 5)", QStringLiteral("ab")},
        FunctionCase{"LEFT(NULL, 2)", QVariant()},
        FunctionCase{"x.k FROM (SELECT 'a' AS k) x LEFT JOIN (SELECT 'b' AS k) y ON LEFT(x.k, 1) = y.k",
                     QStringLiteral("a")},
        FunctionCase{"LEN('abc  ')", qlonglong(3)},
        FunctionCase{"LEN('  ğüş')", qlonglong(5)},
        FunctionCase{"LEN(NULL)", QVariant()},
        FunctionCase{"CHARINDEX('filtre', 'HAVA FILTRESI')", qlonglong(6)},
        FunctionCase{"CHARINDEX('x', 'HAVA FILTRESI')", qlonglong(0)},
        FunctionCase{"CHARINDEX('', 'abc')", qlonglong(0)},
        FunctionCase{"CHARINDEX('fil', 'Hava Filtresi')", qlonglong(6)},
        FunctionCase{"CHARINDEX('a', 'banana', 3)", qlonglong(4)},
        FunctionCase{"REPLICATE('0', 3) || '7'", QStringLiteral("0007")},
        FunctionCase{"ISNUMERIC('15250.75')", qlonglong(1)},
        FunctionCase{"ISNUMERIC('12a')", qlonglong(0)},
        FunctionCase{"ISNUMERIC(12)", qlonglong(1)},
        FunctionCase{"ISNUMERIC('')", qlonglong(0)},
        FunctionCase{"LENGTH(NEWID())", qlonglong(36)},
        FunctionCase{"CONCAT('a', NULL, 1)", QStringLiteral("a1")},
        FunctionCase{"ISNULL(NULL, 'x')", QStringLiteral("x")},
        FunctionCase{"CONVERT(VARCHAR(10), GETDATE(), 104)", QStringLiteral("12.12.2026")},
        FunctionCase{"CONVERT(VARCHAR(10), GETDATE(), 120)", QStringLiteral("2026-12-12")},
        FunctionCase{"CAST(GETDATE() AS DATE)", QStringLiteral("2026-12-12")}));

// A negative length, an unknown date part or an unparsable date must fail the statement rather
// than yield NULL.
TEST_F(EmbeddedFunctionsTest, InvalidArgumentsFailTheStatement)
{
    EXPECT_THROW(m_db.scalar(QStringLiteral("select LEFT('abc', -1)")), db::DbError);
    EXPECT_THROW(m_db.scalar(QStringLiteral("select DATEADD(fortnight, 1, '2026-01-01')")), db::DbError);
    EXPECT_THROW(m_db.scalar(QStringLiteral("select DATEADD(day, 1, 'dün')")), db::DbError);
}

// The registry outlives any single connection, so the function registered here is seen by a
// database opened later in the same process.
TEST(EmbeddedFunctionsRegistry, RegisteredFunctionReachesNewConnections)
{
    db::registerScalarFunction(QStringLiteral("af_Carp"), 2, [](const QVariantList &args) -> QVariant {
        // A null first argument makes the function throw, so the catch below can check that its
        // message comes through.
        if (args.at(0).isNull())
            throw db::DbError(QStringLiteral("af_Carp: boş değer"));
        return args.at(0).toDouble() * args.at(1).toDouble();
    });
    db::ConnectionSettings s;
    s.kind = db::ConnectionSettings::Kind::Embedded; // in memory
    const db::Database db = db::Database::open(s);
    // The dbo. prefix is accepted and :B is bound as 4, so the result is 2.5 × 4 = 10.
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("select dbo.af_Carp(2.5, :B)"), {{"B", 4}}).toDouble(), 10.0);
    try {
        db.scalar(QStringLiteral("select af_Carp(NULL, 1)"));
        FAIL() << "expected DbError";
    } catch (const db::DbError &e) {
        // The function's own text has to survive inside the statement error's message.
        EXPECT_TRUE(e.message().contains(QStringLiteral("af_Carp: boş değer"))) << e.message().toStdString();
    }
}
