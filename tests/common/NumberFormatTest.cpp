/*
 * Table-driven tests for TurkishNumberFormat, which formats doubles and 64-bit integers with '.'
 * for thousands and ',' for decimals. The cases cover one to three format sections, literal text,
 * optional digits and rounding, and the translation to Excel format codes. Further tests cover
 * format-kind detection and GridDateFormat rendering under the Turkish locale. The parameterised
 * suites feed DoubleCase and IntCase rows to TurkishNumberFormat::format. The PrintTo overloads
 * make gtest name a failing row by its format and value.
 */
#include "common/grid/TurkishNumberFormat.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

// One row of the double table: a format string, an input value, and the exact text expected.
struct DoubleCase {
    const char *format;
    double value;
    const char *expected;
};

// Found by argument-dependent lookup in this namespace; gtest uses it to print the parameter in
// test names and failure output instead of raw bytes.
void PrintTo(const DoubleCase &c, std::ostream *os)
{
    *os << '"' << c.format << "\" " << c.value;
}

class DoubleFormats : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleFormats, RenderLikeTheScreensExpect)
{
    const DoubleCase &c = GetParam();
    // Uses the static format call; the streamed message repeats the format and value so a failing
    // row is easy to find.
    EXPECT_EQ(TurkishNumberFormat::format(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.expected))
        << "format \"" << c.format << "\" value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DoubleFormats,
    ::testing::Values(
        // money: thousands '.', decimals ',', two decimals, minus for negatives
        DoubleCase{",0.00;-,0.00", 15250.75, "15.250,75"},
        DoubleCase{",0.00;-,0.00", -15250.75, "-15.250,75"},
        DoubleCase{",0.00;-,0.00", 0.0, "0,00"},
        DoubleCase{",0.00;-,0.00", 0.5, "0,50"},
        DoubleCase{",0.00;-,0.00", 999.999, "1.000,00"},
        DoubleCase{",0.00;-,0.00", 1234567890.12, "1.234.567.890,12"},
        DoubleCase{",0.00;-,0.00", 100.0, "100,00"},
        DoubleCase{",0.00;-,0.00", 1000.0, "1.000,00"},
        DoubleCase{",0.00;-,0.00", 123456.0, "123.456,00"},
        // rounding: half away from zero on the value as written, not on its binary neighbour
        DoubleCase{",0.00;-,0.00", 1.005, "1,01"},
        DoubleCase{",0.00;-,0.00", 2.675, "2,68"},
        DoubleCase{",0.00;-,0.00", 0.005, "0,01"},
        DoubleCase{",0.00;-,0.00", -0.005, "-0,01"},
        DoubleCase{",0.00;-,0.00", 1.004999, "1,00"},
        // a negative that rounds to zero is zero, without a minus
        DoubleCase{",0.00;-,0.00", -0.004, "0,00"},
        DoubleCase{",0.00;-,0.00", -0.0, "0,00"},
        // no decimals
        DoubleCase{",0", 15250.75, "15.251"},
        DoubleCase{",0", -15250.49, "-15.250"},
        DoubleCase{",0.;-,0.", 1234.0, "1.234"},
        DoubleCase{",0.;-,0.", -1234.0, "-1.234"},
        DoubleCase{",0.;-,0.", 0.4, "0"},
        DoubleCase{"0", 1234567.0, "1234567"},
        // literal text
        DoubleCase{",0.00 TL;-,0.00 TL", 15250.75, "15.250,75 TL"},
        DoubleCase{",0.00 TL;-,0.00 TL", -3.5, "-3,50 TL"},
        DoubleCase{"0.00 %", 12.5, "12,50 %"},  // no scaling by 100
        DoubleCase{"0.00 %", -12.5, "-12,50 %"}, // one section: a minus of its own
        DoubleCase{"\"Toplam: \",0.00", 1500.0, "Toplam: 1.500,00"},
        // optional digits
        DoubleCase{"###,##0.00", 1234.5, "1.234,50"},
        DoubleCase{"0.##", 1.5, "1,5"},
        DoubleCase{"0.##", 2.0, "2"},
        DoubleCase{"0.0#", 2.0, "2,0"},
        DoubleCase{"##.0000", 34.12345, "34,1235"},
        DoubleCase{"##.0000", 0.5, ",5000"},
        // three sections: the zero section for zero
        DoubleCase{",0.00;(,0.00);\"-\"", 0.0, "-"},
        DoubleCase{",0.00;(,0.00);\"-\"", -7.0, "(7,00)"},
        // an empty negative section takes the positive one with a minus
        DoubleCase{",0.00;;\"yok\"", -7.0, "-7,00"},
        // empty format: every significant digit, decimal comma, no grouping
        DoubleCase{"", 15250.75, "15250,75"},
        DoubleCase{"", -0.1, "-0,1"},
        DoubleCase{"", 1e20, "100000000000000000000"},
        // large values keep every integer digit
        DoubleCase{",0.00;-,0.00", 9007199254740992.0, "9.007.199.254.740.992,00"},
        DoubleCase{",0.00;-,0.00", 1e15, "1.000.000.000.000.000,00"}));

// Integer row: the value is a qlonglong, so the expected text is checked digit for digit with no
// floating-point rounding involved.
struct IntCase {
    const char *format;
    qlonglong value;
    const char *expected;
};

void PrintTo(const IntCase &c, std::ostream *os)
{
    *os << '"' << c.format << "\" " << c.value;
}

class IntFormats : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntFormats, RenderExactly)
{
    const IntCase &c = GetParam();
    EXPECT_EQ(TurkishNumberFormat::format(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.expected))
        << "format \"" << c.format << "\" value " << c.value;
}

// qlonglong min has no positive counterpart in the type, so its row checks that the full magnitude
// 9.223.372.036.854.775.808 is still printed; "0000" pads 42 to four digits.
INSTANTIATE_TEST_SUITE_P(
    Table, IntFormats,
    ::testing::Values(IntCase{",0", 0, "0"}, IntCase{",0", 999, "999"}, IntCase{",0", 1000, "1.000"},
                      IntCase{",0", -1000, "-1.000"}, IntCase{",0.00;-,0.00", 42, "42,00"},
                      IntCase{",0.;-,0.", -5, "-5"}, IntCase{"", 15250, "15250"},
                      IntCase{"", -7, "-7"},
                      IntCase{",0", std::numeric_limits<qlonglong>::max(), "9.223.372.036.854.775.807"},
                      IntCase{",0", std::numeric_limits<qlonglong>::min(), "-9.223.372.036.854.775.808"},
                      IntCase{"0000", 42, "0042"}));

// NaN and infinity give an empty string rather than digits or a word.
TEST(NumberFormat, NonFiniteValuesShowNothing)
{
    const TurkishNumberFormat f(QStringLiteral(",0.00;-,0.00"));
    EXPECT_TRUE(f.toString(std::numeric_limits<double>::quiet_NaN()).isEmpty());
    EXPECT_TRUE(f.toString(std::numeric_limits<double>::infinity()).isEmpty());
}

// denorm_min rounds to 0,00. DBL_MAX, about 1.797e308, prints every integer digit with grouping,
// checked by its leading groups and the ",00" tail.
TEST(NumberFormat, ExtremeMagnitudesDoNotOverflow)
{
    const TurkishNumberFormat f(QStringLiteral(",0.00;-,0.00"));
    EXPECT_EQ(f.toString(std::numeric_limits<double>::denorm_min()), QStringLiteral("0,00"));
    const QString big = f.toString(std::numeric_limits<double>::max());
    EXPECT_TRUE(big.startsWith(QStringLiteral("179.769.313"))) << big.toStdString();
    EXPECT_TRUE(big.endsWith(QStringLiteral(",00")));
}

// ",0" becomes "#,##0", an empty negative section is filled with the positive one and a minus, and
// literal text such as TL is quoted.
TEST(NumberFormat, ExcelTranslation)
{
    struct Case {
        const char *format;
        const char *excel;
    };
    const Case cases[] = {
        {",0.00;-,0.00", "#,##0.00;-#,##0.00"},
        {",0", "#,##0"},
        {",0.;-,0.", "#,##0;-#,##0"},
        {"###,##0.00", "#,##0.00"},
        {"0.00 %", "0.00 \"%\""}, // a bare % would make Excel scale the value
        {",0.00 TL;-,0.00 TL", "#,##0.00 \"TL\";-#,##0.00 \"TL\""},
        {"0.0#", "0.0#"},
        {",0.00;;\"yok\"", "#,##0.00;-#,##0.00;\"yok\""},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TurkishNumberFormat(QString::fromUtf8(c.format)).excelFormat(), QString::fromUtf8(c.excel))
            << c.format;
}

// An empty format is Plain, any numeric pattern (including % or TL text) is Number, and
// day/month/year patterns are DateTime. excelDateFormat lowers MM to mm and turns single-quoted
// literals into double-quoted ones.
TEST(NumberFormat, FormatKinds)
{
    EXPECT_EQ(gridFormatKind(QString()), GridFormatKind::Plain);
    EXPECT_EQ(gridFormatKind(QStringLiteral(",0.00;-,0.00")), GridFormatKind::Number);
    EXPECT_EQ(gridFormatKind(QStringLiteral("0.00 %")), GridFormatKind::Number);
    EXPECT_EQ(gridFormatKind(QStringLiteral(",0.00 TL")), GridFormatKind::Number);
    EXPECT_EQ(gridFormatKind(QStringLiteral("dd.MM.yyyy")), GridFormatKind::DateTime);
    EXPECT_EQ(gridFormatKind(QStringLiteral("dd.MM.yyyy HH:mm")), GridFormatKind::DateTime);
    EXPECT_EQ(excelDateFormat(QStringLiteral("dd.MM.yyyy")), QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(excelDateFormat(QStringLiteral("dd.MM.yyyy HH:mm:ss")), QStringLiteral("dd.mm.yyyy hh:mm:ss"));
    EXPECT_EQ(excelDateFormat(QStringLiteral("dd 'de' MMMM")), QStringLiteral("dd \"de\" mmmm"));
}

} // namespace

namespace {

// Numeric fields are zero-padded to their letter count, as "dd" gives 05 and "d" gives 5; month
// and day names use the Turkish locale.
TEST(GridDateFormat, NumericFieldsAndNames)
{
    const QDateTime morning(QDate(2024, 3, 5), QTime(7, 4, 9));
    const QDateTime evening(QDate(1999, 12, 31), QTime(23, 59, 0));
    struct Case {
        const char *format;
        QDateTime value;
        const char *expected;
    };
    const Case cases[] = {
        {"dd.MM.yyyy", morning, "05.03.2024"},
        {"d.M.yy", morning, "5.3.24"},
        {"dd.MM.yyyy HH:mm", evening, "31.12.1999 23:59"},
        {"dd/MM/yyyy hh:mm:ss", morning, "05/03/2024 07:04:09"},
        {"yyyy-MM-dd", evening, "1999-12-31"},
        // names come from the Turkish locale
        {"d MMMM yyyy", morning, "5 Mart 2024"},
        {"dddd", morning, "Salı"},
        {"dd 'de' MMM", morning, "05 de Mar"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GridDateFormat(QString::fromUtf8(c.format)).toString(c.value), QString::fromUtf8(c.expected))
            << c.format;
    // the fast path agrees with the locale's own rendering
    for (const char *f : {"dd.MM.yyyy", "dd.MM.yyyy HH:mm:ss", "d.M.yy H:m:s"})
        EXPECT_EQ(GridDateFormat(QString::fromLatin1(f)).toString(evening),
                  QLocale(QLocale::Turkish).toString(evening, QString::fromLatin1(f)))
            << f;
    // An invalid QDateTime gives an empty string.
    EXPECT_TRUE(GridDateFormat(QStringLiteral("dd.MM.yyyy")).toString(QDateTime()).isEmpty());
}

} // namespace
