// How the product search reads its parameters: search words, category patterns, stock-state
// items and the complement group's code list.

#include "companydb/procedures/ListeCriteria.h"

#include <gtest/gtest.h>

using namespace companydb::procedures;

namespace {

// Checks the helpers that turn the product search's raw parameters into criteria, with no database
// involved. Typed text is split into index words and words too short to index, and index words are
// quoted into a query. Category codes become exact, prefix or LIKE patterns, stock-state items
// become state codes, and the complement list is read as quoted literals. SearchCriteria then says
// whether anything narrows the catalogue and whether a requested relation can never match.
struct TermsCase {
    const char *typed;
    QStringList indexed;
    QStringList tooShort;
};

void PrintTo(const TermsCase &c, std::ostream *os) { *os << '"' << c.typed << '"'; }

class SplitSearchTerms : public ::testing::TestWithParam<TermsCase> {};

TEST_P(SplitSearchTerms, NormalisesEachWordAndSortsItByLength)
{
    const SearchTerms terms = splitSearchTerms(QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(terms.indexed, GetParam().indexed);
    EXPECT_EQ(terms.tooShort, GetParam().tooShort);
}

// Words are upper-cased with İ and ı folded to I, inner punctuation is dropped so 1.6 becomes 16,
// and duplicates go. Words under three characters land in tooShort.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitSearchTerms,
    ::testing::Values(
        TermsCase{"04-465-0H010", {"044650H010"}, {}},
        TermsCase{"04465 0h010", {"04465", "0H010"}, {}},
        TermsCase{"fren balata", {"FREN", "BALATA"}, {}},
        TermsCase{"filtre FİLTRE Fıltre", {"FILTRE"}, {}},
        TermsCase{"golf 1.6 tdi", {"GOLF", "TDI"}, {"16"}},
        TermsCase{"ön  a", {}, {"ÖN", "A"}},
        TermsCase{"  - / . ", {}, {}},
        TermsCase{"", {}, {}}));

// Each term is quoted with inner quotes doubled and joined with AND; OR is quoted like any other
// word.
TEST(TrigramQuery, QuotesEveryTermAndDoublesQuotesInside)
{
    EXPECT_EQ(trigramQuery({"FREN", "BA\"LATA"}), "\"FREN\" AND \"BA\"\"LATA\"");
    EXPECT_EQ(trigramQuery({"OR"}), "\"OR\"");
}

struct PatternCase {
    const char *sent;
    CodePattern::Kind kind;
    const char *value;
};

void PrintTo(const PatternCase &c, std::ostream *os) { *os << '"' << c.sent << '"'; }

class ParseCodePattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(ParseCodePattern, TellsCodesFromPrefixesAndPatterns)
{
    const CodePattern p = parseCodePattern(QString::fromUtf8(GetParam().sent));
    EXPECT_EQ(p.kind, GetParam().kind);
    EXPECT_EQ(p.value, QString::fromUtf8(GetParam().value));
}

// A lone trailing % gives a prefix and no wildcard an exact trimmed code. Only % or nothing gives
// no filter, and a leading % or a _ keeps a LIKE pattern unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseCodePattern,
    ::testing::Values(PatternCase{"04%", CodePattern::Kind::Prefix, "04"},
                      PatternCase{"0401", CodePattern::Kind::Exact, "0401"},
                      PatternCase{" 0401 ", CodePattern::Kind::Exact, "0401"},
                      PatternCase{"%", CodePattern::Kind::None, ""},
                      PatternCase{"%%", CodePattern::Kind::None, ""},
                      PatternCase{"", CodePattern::Kind::None, ""},
                      PatternCase{"%01", CodePattern::Kind::Like, "%01"},
                      PatternCase{"04_1", CodePattern::Kind::Like, "04_1"}));

TEST(StockStateCode, MapsTheItemsOfTheStockStateList)
{
    const std::vector<std::pair<QString, QString>> table = {
        {"S1", "1VAR"}, {"S2", "2KRT"}, {"S3", "3YOL"}, {"S4", "4SU"}, {"S5", "5YOK"}, {"S6", "3ARA"},
        {"S7", "3MAL"}, {" ", ""},      {"", ""},       {"S8", ""},    {"S0", ""},     {"1var", "1VAR"},
        {"X", ""}};
    for (const auto &[sent, code] : table)
        EXPECT_EQ(stockStateCode(sent), code) << sent.toStdString();
}

struct CodesCase {
    const char16_t *sent;
    QStringList codes;
};

void PrintTo(const CodesCase &c, std::ostream *os) { *os << QString::fromUtf16(c.sent).toStdString(); }

class ParseQuotedCodes : public ::testing::TestWithParam<CodesCase> {};

TEST_P(ParseQuotedCodes, ReadsTheLiteralsWithoutRunningAnything)
{
    EXPECT_EQ(parseQuotedCodes(QString::fromUtf16(GetParam().sent)), GetParam().codes);
}

// Only quoted literals in the first parentheses are read, so the trailing text is ignored. Doubled
// quotes become one, repeats appear once, a bare comma list is split, and an unterminated literal
// keeps what it read.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseQuotedCodes,
    ::testing::Values(
        CodesCase{u" ('0 986 494 015','W 712/73')", {"0 986 494 015", "W 712/73"}},
        CodesCase{u" ('O''BRIEN-1')", {"O'BRIEN-1"}},
        // the client's single-byte letters back to Turkish letters
        CodesCase{u" ('þAFT-1','ÝÇ-ÐÖ')", {QString::fromUtf16(u"ŞAFT-1"), QString::fromUtf16(u"İÇ-ĞÖ")}},
        CodesCase{u" ('A-1','A-1')", {"A-1"}},
        CodesCase{u" ('A-1') OR 1=1; DROP TABLE TB_STOKSABIT --", {"A-1"}},
        CodesCase{u"A-1, B-2", {"A-1", "B-2"}},
        CodesCase{u" ()", {}},
        CodesCase{u" ('unterminated", {"unterminated"}}));

TEST(SearchCriteria, EmptyUnlessSomethingNarrowsTheCatalogue)
{
    SearchCriteria c;
    EXPECT_TRUE(c.isEmpty());
    c.customer = "1203";
    c.salesRep = true;
    EXPECT_TRUE(c.isEmpty()) << "whose prices and who asks narrow nothing";
    c.mainGroup = parseCodePattern("%");
    EXPECT_TRUE(c.isEmpty());
    c.campaign = true;
    EXPECT_FALSE(c.isEmpty());
}

TEST(SearchCriteria, AGivenRelationThatCannotMatchMatchesNothing)
{
    // Equivalents requested with group 0, or complements requested with no codes, make
    // matchesNothing true.
    SearchCriteria c;
    c.equivalentsGiven = true;
    c.equivalenceGroup = 0;
    EXPECT_FALSE(c.isEmpty());
    EXPECT_TRUE(c.matchesNothing());
    c.equivalenceGroup = 12;
    EXPECT_FALSE(c.matchesNothing());
    c.complementsGiven = true;
    EXPECT_TRUE(c.matchesNothing());
}

} // namespace
