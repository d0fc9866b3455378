/*
 * Exercises ResultSet, an in-memory table of named columns whose rows hold QVariant cells. Columns
 * are set first; rows are then appended whole or built cell by cell after beginRow. Readers find a
 * column by index or by name, ignoring case, and convert the cell. A null reads as empty, zero,
 * false or an invalid date, while an unknown column or an out-of-range cell throws DbError.
 * Parameterised suites fix which values toBool and toDateTime accept, and the last test checks
 * that a copy can grow without touching the original.
 */
#include "db/DbError.h"
#include "db/ResultSet.h"

#include <gtest/gtest.h>

using db::DbError;
using db::ResultSet;

namespace {

// Column names mix upper, lower and title case for the lookup tests. Row 0 is fully filled and row
// 1 is all null.
ResultSet sampleRows()
{
    ResultSet rs;
    rs.setColumns({QStringLiteral("CARI_KOD"), QStringLiteral("bakiye"), QStringLiteral("Adet"), QStringLiteral("unvan")});
    rs.appendRow({QStringLiteral("120.01.001"), 15250.75, qlonglong(3), QStringLiteral("ŞİŞLİ OTOMOTİV")});
    rs.appendRow({QVariant(), QVariant(), QVariant(), QVariant()});
    return rs;
}

} // namespace

// "cari_kod" and "Cari_Kod" both find "CARI_KOD", while columnName returns the spelling that was
// stored.
TEST(ResultSet, ReadsByNameInAnyCaseAndByPosition)
{
    const ResultSet rs = sampleRows();
    EXPECT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.columnCount(), 4);
    EXPECT_EQ(rs.str(0, QStringLiteral("cari_kod")), QStringLiteral("120.01.001"));
    EXPECT_EQ(rs.str(0, QStringLiteral("Cari_Kod")), QStringLiteral("120.01.001"));
    EXPECT_EQ(rs.str(0, 0), QStringLiteral("120.01.001"));
    EXPECT_DOUBLE_EQ(rs.toDouble(0, QStringLiteral("BAKIYE")), 15250.75);
    EXPECT_EQ(rs.toInt(0, QStringLiteral("ADET")), 3);
    EXPECT_EQ(rs.str(0, QStringLiteral("UNVAN")), QStringLiteral("ŞİŞLİ OTOMOTİV"));
    EXPECT_EQ(rs.columnIndex(QStringLiteral("Bakiye")), 1);
    EXPECT_EQ(rs.columnName(3), QStringLiteral("unvan"));
}

TEST(ResultSet, FloatTextKeepsAllDecimals)
{
    // The default QVariant text rounds 15250.75 to 15250.8; the screens must see the full value.
    EXPECT_EQ(sampleRows().str(0, QStringLiteral("bakiye")), QStringLiteral("15250.75"));
}

// Row 1 is all null, so each reader returns its empty or zero form rather than throwing.
TEST(ResultSet, NullsReadAsEmptyOrZero)
{
    const ResultSet rs = sampleRows();
    EXPECT_TRUE(rs.isNull(1, QStringLiteral("cari_kod")));
    EXPECT_TRUE(rs.value(1, 0).isNull());
    EXPECT_EQ(rs.str(1, 0), QString());
    EXPECT_EQ(rs.toInt(1, 2), 0);
    EXPECT_EQ(rs.toDouble(1, 1), 0.0);
    EXPECT_FALSE(rs.toBool(1, 2));
    EXPECT_FALSE(rs.toDate(1, 0).isValid());
}

// columnIndex gives -1 for an unknown name, but reading through that name throws, with the name in
// the message.
TEST(ResultSet, MissingColumnThrowsWithItsName)
{
    const ResultSet rs = sampleRows();
    EXPECT_EQ(rs.columnIndex(QStringLiteral("yok")), -1);
    EXPECT_FALSE(rs.hasColumn(QStringLiteral("yok")));
    try {
        rs.str(0, QStringLiteral("SEPET_NO"));
        FAIL() << "expected DbError";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("SEPET_NO"))) << e.message().toStdString();
    }
}

// Only rows 0 and 1 and columns 0 to 3 exist, so row 2 and column 4 are both out of range.
TEST(ResultSet, OutOfRangeCellThrows)
{
    const ResultSet rs = sampleRows();
    EXPECT_THROW(rs.value(2, 0), DbError);
    EXPECT_THROW(rs.value(0, 4), DbError);
}

// "kod" and "KOD" collide when case is ignored, and the lookup takes the first one.
TEST(ResultSet, RepeatedColumnNameFindsTheFirst)
{
    ResultSet rs;
    rs.setColumns({QStringLiteral("kod"), QStringLiteral("KOD")});
    rs.appendRow({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(rs.str(0, QStringLiteral("Kod")), QStringLiteral("a"));
}

// Checks every lookup across 300 columns, asked for in upper case against title-case names.
TEST(ResultSet, ManyColumnsAllFound)
{
    QStringList names;
    for (int i = 0; i < 300; ++i)
        names << QStringLiteral("Kolon_%1").arg(i);
    ResultSet rs;
    rs.setColumns(names);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(rs.columnIndex(QStringLiteral("KOLON_%1").arg(i)), i);
}

// The setters fill the row opened by beginRow. Integers are kept as LongLong, floats as Double and
// text as QString. A value set as true reads back as an Integer cell.
TEST(ResultSet, ValueKeepsStorageTypes)
{
    ResultSet rs;
    rs.setColumns({QStringLiteral("i"), QStringLiteral("f"), QStringLiteral("t"), QStringLiteral("b"), QStringLiteral("flag")});
    rs.beginRow();
    rs.setInt(0, 42);
    rs.setFloat(1, 0.5);
    rs.setText(2, "abc", 3);
    // The length is given explicitly, so the leading NUL byte is stored as data.
    rs.setBlob(3, "\x00\x01", 2);
    rs.setValue(4, true);
    EXPECT_EQ(rs.value(0, 0).typeId(), QMetaType::LongLong);
    EXPECT_EQ(rs.value(0, 1).typeId(), QMetaType::Double);
    EXPECT_EQ(rs.value(0, 2).typeId(), QMetaType::QString);
    EXPECT_EQ(rs.value(0, 3).toByteArray(), QByteArray("\x00\x01", 2));
    EXPECT_EQ(rs.cellType(0, 4), ResultSet::CellType::Integer);
    EXPECT_TRUE(rs.toBool(0, 4));
}

struct BoolCase {
    QVariant value;
    bool expected;
};

class ResultSetToBool : public testing::TestWithParam<BoolCase> {};

TEST_P(ResultSetToBool, Reads)
{
    ResultSet rs;
    rs.setColumns({QStringLiteral("v")});
    rs.appendRow({GetParam().value});
    EXPECT_EQ(rs.toBool(0, 0), GetParam().expected) << GetParam().value.toString().toStdString();
}

// Any non-zero number is true. Text is trimmed, then "1", "true" in any case, "E" and "T" in
// either case read as true. "0", "false", "H", "F", empty text, other text and null read as false.
INSTANTIATE_TEST_SUITE_P(Values, ResultSetToBool,
                         testing::Values(BoolCase{qlonglong(1), true}, BoolCase{qlonglong(0), false},
                                         BoolCase{qlonglong(-1), true}, BoolCase{true, true}, BoolCase{false, false},
                                         BoolCase{QStringLiteral("1"), true}, BoolCase{QStringLiteral("0"), false},
                                         BoolCase{QStringLiteral("True"), true}, BoolCase{QStringLiteral("FALSE"), false},
                                         BoolCase{QStringLiteral("true"), true}, BoolCase{QStringLiteral("E"), true},
                                         BoolCase{QStringLiteral("e"), true}, BoolCase{QStringLiteral("H"), false},
                                         BoolCase{QStringLiteral("T"), true}, BoolCase{QStringLiteral("F"), false},
                                         BoolCase{QStringLiteral(" E "), true}, BoolCase{QStringLiteral("xyz"), false},
                                         BoolCase{QStringLiteral(""), false}, BoolCase{1.0, true},
                                         BoolCase{0.0, false}, BoolCase{QVariant(), false}));

struct DateCase {
    QVariant value;
    QDateTime expected; // invalid when the value is not a date
};

class ResultSetToDate : public testing::TestWithParam<DateCase> {};

// toDate must agree with the date part of toDateTime. For an invalid expected value, both are
// invalid.
TEST_P(ResultSetToDate, Reads)
{
    ResultSet rs;
    rs.setColumns({QStringLiteral("tarih")});
    rs.appendRow({GetParam().value});
    EXPECT_EQ(rs.toDateTime(0, 0), GetParam().expected) << GetParam().value.toString().toStdString();
    EXPECT_EQ(rs.toDate(0, QStringLiteral("TARIH")), GetParam().expected.date());
}

// Accepted forms are ISO text with a space or "T" before the time, with optional seconds and
// milliseconds, Julian day numbers, and QDate values. The half-day fraction puts 2461386.5 at
// midnight and 2461387.0 at noon. An impossible date such as Feb 30 and any other layout give an
// invalid result.
INSTANTIATE_TEST_SUITE_P(
    Values, ResultSetToDate,
    testing::Values(
        DateCase{QStringLiteral("2026-12-12"), QDateTime(QDate(2026, 12, 12), QTime(0, 0))},
        DateCase{QStringLiteral("2026-12-12 10:30:15"), QDateTime(QDate(2026, 12, 12), QTime(10, 30, 15))},
        DateCase{QStringLiteral("2026-12-12 10:30:15.250"), QDateTime(QDate(2026, 12, 12), QTime(10, 30, 15, 250))},
        DateCase{QStringLiteral("2026-12-12T10:30:15"), QDateTime(QDate(2026, 12, 12), QTime(10, 30, 15))},
        DateCase{QStringLiteral("2026-12-12 10:30"), QDateTime(QDate(2026, 12, 12), QTime(10, 30))},
        // SQLite's julianday('2026-12-12 12:00') and julianday('2026-12-12')
        DateCase{2461387.0, QDateTime(QDate(2026, 12, 12), QTime(12, 0))},
        DateCase{2461386.5, QDateTime(QDate(2026, 12, 12), QTime(0, 0))},
        DateCase{QDate(2024, 2, 29), QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
        DateCase{QStringLiteral("2026-02-30"), QDateTime()}, DateCase{QStringLiteral("12.12.2026"), QDateTime()},
        DateCase{QStringLiteral("bugün"), QDateTime()}));

// Text is parsed with "." as the decimal point after surrounding spaces are trimmed. Grouped text
// with a decimal comma is not a number and reads as 0.
TEST(ResultSet, NumericTextsUseTheCLocale)
{
    ResultSet rs;
    rs.setColumns({QStringLiteral("v")});
    rs.appendRow({QStringLiteral("15250.75")});
    rs.appendRow({QStringLiteral(" 12 ")});
    rs.appendRow({QStringLiteral("15.250,75")});
    EXPECT_DOUBLE_EQ(rs.toDouble(0, 0), 15250.75);
    EXPECT_EQ(rs.toInt(1, 0), 12);
    EXPECT_DOUBLE_EQ(rs.toDouble(1, 0), 12.0);
    EXPECT_EQ(rs.toDouble(2, 0), 0.0);
}

// The copy gains a third row while the original keeps two, and the copy's first row is unchanged.
TEST(ResultSet, CopiesAreIndependent)
{
    ResultSet a = sampleRows();
    ResultSet b = a;
    b.beginRow();
    b.setText(0, QStringLiteral("yeni"));
    EXPECT_EQ(a.rowCount(), 2);
    EXPECT_EQ(b.str(2, QStringLiteral("cari_kod")), QStringLiteral("yeni"));
    EXPECT_EQ(b.str(0, QStringLiteral("cari_kod")), QStringLiteral("120.01.001"));
}
