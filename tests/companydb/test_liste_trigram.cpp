// How the words of a quick search are asked of the trigram index: whole, or by their rarest
// trigrams with the rows found checked for the whole word. Whatever the counts say, the rows
// found are exactly the rows whose search text holds every word.

#include "companydb/SearchText.h"
#include "companydb/TestFixture.h"
#include "companydb/procedures/ListeCriteria.h"
#include "companydb/procedures/ListeQuery.h"
#include "companydb/procedures/ListeTrigrams.h"

#include <QHash>
#include <gtest/gtest.h>

#include <set>

using companydb::TemporaryCompanyDatabase;
using namespace companydb::procedures;

namespace {

// One row of the planner table: the words asked, the trigram counts the lookup may return, the
// match text expected from the planner, and the words whose rows must then be checked against the
// whole word.
struct PlanCase {
    const char *name;
    QStringList words;
    QHash<QString, qlonglong> counts; // missing: not known
    const char *match;
    QStringList verify;
};

// GoogleTest calls this to print a parameter, so a failing case is shown by its name and not by
// its lists and hash.
void PrintTo(const PlanCase &c, std::ostream *os) { *os << c.name; }

class PlanIndexQuery : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanIndexQuery, AsksEachWordWholeOrByItsRarestTrigrams)
{
    const PlanCase &c = GetParam();
    // The lookup answers -1 for a trigram the table lacks. The last two cases give an empty table,
    // and every word is then asked whole with nothing to check. The keys are lower case while the
    // expected match is upper case, so the planner looks trigrams up in lower case.
    const liste::IndexQuery plan = liste::planIndexQuery(c.words, [&](const QString &trigram) {
        return c.counts.value(trigram, -1);
    });
    EXPECT_EQ(plan.match, QString::fromUtf8(c.match));
    EXPECT_EQ(plan.verify, c.verify);
}

// Worked through the table: POMPASI's rarest trigram is "pom" at 46047 and HILUX's is "lux" at
// 20172, giving "POM" AND "LUX". Every trigram of 0986452 is at most 4000, so it is asked whole
// and not checked. OTF05601 drops "otf" at 46134 and keeps its two rarest, "f05" at 807 and "tf0"
// at 4897. GOLF gives "gol" at 20210.
const QHash<QString, qlonglong> kCounts = {
    // "POMPASI", "HILUX": name words, every trigram common
    {"pom", 46047}, {"omp", 75010}, {"mpa", 65609}, {"pas", 65682}, {"asi", 188887},
    {"hil", 20179}, {"ilu", 20176}, {"lux", 20172},
    {"gol", 20210}, {"olf", 29465},
    // "0986452": a part number, every trigram rare
    {"098", 3000}, {"986", 2500}, {"864", 1200}, {"645", 4000}, {"452", 3900},
    // "OTF05601": a part number with a brand's common prefix
    {"otf", 46134}, {"tf0", 4897}, {"f05", 807}, {"056", 12220}, {"560", 12056}, {"601", 12955},
    {"yağ", 30000},
};

// A word asked whole never appears in verify. A word asked by its trigrams always does, because a
// trigram match alone does not prove the word. A three-letter word like YAĞ is its own trigram, so
// it is whole and needs no check. A quote inside a word is doubled inside the quoted term.
INSTANTIATE_TEST_SUITE_P(
    Table, PlanIndexQuery,
    ::testing::Values(
        PlanCase{"a word alone is asked whole", {"POMPASI"}, kCounts, "\"POMPASI\"", {}},
        PlanCase{"common words by their rarest trigram", {"POMPASI", "HILUX"}, kCounts, "\"POM\" AND \"LUX\"",
                 {"POMPASI", "HILUX"}},
        PlanCase{"a part number of rare trigrams is asked whole", {"0986452", "GOLF"}, kCounts,
                 "\"0986452\" AND \"GOL\"", {"GOLF"}},
        PlanCase{"the common trigram of a part number is left out", {"OTF05601", "GOLF"}, kCounts,
                 "\"F05\" AND \"TF0\" AND \"GOL\"", {"OTF05601", "GOLF"}},
        PlanCase{"a word of one trigram is that trigram", {"YAĞ", "POMPASI"}, kCounts, "\"YAĞ\" AND \"POM\"", {"POMPASI"}},
        PlanCase{"unknown counts ask every word whole", {"POMPASI", "HILUX"}, {}, "\"POMPASI\" AND \"HILUX\"", {}},
        PlanCase{"quotes inside a word stay text", {"A\"BC", "GOLF"}, {}, "\"A\"\"BC\" AND \"GOLF\"", {}}));

class ListeTrigram : public ::testing::Test {
protected:
    // Each test gets a fresh database, and this procedure runs on it before the test changes the
    // counts in tb_stokarama_uclu.
    void SetUp() override { fx.db().exec("EXEC ap_StokOzetYenile"); }

    // The default goes through the trigram index. ALikeScanGivesTheSameAnswer passes LikeScan to
    // get the reference answer for the same criteria.
    db::ResultSet search(const QString &text, TextMatching matching = TextMatching::TrigramIndex) const
    {
        SearchCriteria c;
        c.terms = splitSearchTerms(text);
        c.customer = QStringLiteral("1203");
        return runListe(fx.db(), c, ListeColumns::List, matching);
    }

    // Codes are gathered into a set, so the comparisons below do not depend on the order the rows
    // come back in.
    static std::set<QString> codes(const db::ResultSet &rs)
    {
        std::set<QString> out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out.insert(rs.str(r, "stok_kodu"));
        return out;
    }

    // The products whose search text holds every word, by a plain scan.
    std::set<QString> scan(const QString &text) const
    {
        // A query is built with one instr condition per word, named :W0, :W1 and so on, each
        // holding the word passed through the same normaliseSearchText. For example, "filtre golf"
        // adds two conditions joined by AND. Inactive products (PASIF other than 0) are left out.
        QString where;
        db::Params params;
        int i = 0;
        for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            where += QStringLiteral(" AND instr(ARAMA_METNI, :W%1) > 0").arg(i);
            params.push_back({QStringLiteral("W%1").arg(i++), companydb::normaliseSearchText(word)});
        }
        const db::ResultSet rs = fx.db().query("SELECT STOK_KODU FROM TB_STOKSABIT WHERE PASIF = 0" + where, params);
        std::set<QString> out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out.insert(rs.str(r, 0));
        return out;
    }

    // The searches mix Turkish letters, a partial part number and three-word searches, so both
    // whole-word and trigram-checked paths are exercised.
    const QStringList m_searches = {"filtre golf", "balatası fren", "yağ filtresi", "fren ön", "0986 filtre",
                                    "pompası hilux", "amortisör arka corolla"};
    TemporaryCompanyDatabase fx;
};

TEST_F(ListeTrigram, WhateverTheCountsTheRowsAreThoseHoldingEveryWord)
{
    int found = 0;
    // As counted; every trigram common (each word asked by one trigram and checked); counts
    // missing for most trigrams (a catalogue grown since they were taken).
    for (const char *counts : {"SELECT 1", "UPDATE tb_stokarama_uclu SET ADET = 1000000",
                               "DELETE FROM tb_stokarama_uclu WHERE UCLU > 'e'"}) {
        // "SELECT 1" changes nothing, so the first pass runs on the counts as they were taken.
        fx.db().exec(QString::fromUtf8(counts));
        for (const QString &text : m_searches) {
            const std::set<QString> expected = scan(text);
            EXPECT_EQ(codes(search(text)), expected) << counts << ": " << text.toStdString();
            // The sizes are summed so the test fails if every scan came back empty. Without this,
            // every equality would hold vacuously.
            found += int(expected.size());
        }
    }
    EXPECT_GT(found, 0);
}

TEST_F(ListeTrigram, MissingCountsAreTakenAgainByTheNextSearchOfSeveralWords)
{
    fx.db().exec("DELETE FROM tb_stokarama_uclu");
    search(QStringLiteral("filtre"));
    // A single word is asked whole, so the planner has no reason to look up counts, and the
    // emptied table stays empty.
    EXPECT_EQ(fx.db().scalar("SELECT COUNT(*) FROM tb_stokarama_uclu").toInt(), 0) << "one word needs no counts";
    search(QStringLiteral("filtre golf"));
    EXPECT_GT(fx.db().scalar("SELECT COUNT(*) FROM tb_stokarama_uclu").toInt(), 0);
    // Taking the counts again stores each trigram once; "fil" occurs in "filtre" and must not be
    // written twice.
    EXPECT_EQ(fx.db().scalar("SELECT COUNT(*) FROM tb_stokarama_uclu WHERE UCLU = 'fil'").toInt(), 1);
}

TEST_F(ListeTrigram, ALikeScanGivesTheSameAnswer)
{
    // With every count made common, each word of several is asked by a trigram and checked
    // afterwards. That path is then compared with the scan column by column, not only by product
    // code.
    fx.db().exec("UPDATE tb_stokarama_uclu SET ADET = 1000000");
    for (const QString &text : m_searches) {
        const db::ResultSet indexed = search(text);
        const db::ResultSet scanned = search(text, TextMatching::LikeScan);
        ASSERT_EQ(indexed.rowCount(), scanned.rowCount()) << text.toStdString();
        ASSERT_EQ(indexed.columnNames(), scanned.columnNames());
        for (int r = 0; r < indexed.rowCount(); ++r) {
            for (int c = 0; c < indexed.columnCount(); ++c)
                EXPECT_EQ(indexed.value(r, c), scanned.value(r, c)) << text.toStdString() << " row " << r << " "
                                                                    << indexed.columnName(c).toStdString();
        }
    }
}

} // namespace
