// The drop-down lists of the search filter strip: vehicle brands and models, suppliers' brands and
// the three category levels.

#include "companydb/TestFixture.h"

#include <gtest/gtest.h>

using companydb::TemporaryCompanyDatabase;

namespace {

// Collects column 0 of every row as text, in row order; an empty result gives an empty list. Each
// list test compares a procedure's result with a plain query this way.
QStringList firstColumn(const db::ResultSet &rs)
{
    QStringList values;
    for (int r = 0; r < rs.rowCount(); ++r)
        values << rs.str(r, 0);
    return values;
}

// Every test gets its own TemporaryCompanyDatabase, so nothing one test changes reaches another.
class FiltreListeleri : public ::testing::Test {
protected:
    TemporaryCompanyDatabase fx;
};

struct ListCase {
    const char *statement;
    const char *column;   // the column the client reads by name, or the first one
    const char *expected; // the same list straight from the table
};

// Lets gtest name a failing parameter by its statement rather than by the struct's raw bytes.
void PrintTo(const ListCase &c, std::ostream *os) { *os << c.statement; }

class FiltreListesi : public FiltreListeleri, public ::testing::WithParamInterface<ListCase> {};

TEST_P(FiltreListesi, ListsTheTableInOrder)
{
    // The same two parameters go to every case. Only ap_AracModel and ap_AltKategori name :MARKA
    // and :KOD, and the expected queries hard-code those same values, 'VOLKSWAGEN' and '04%'.
    const db::ResultSet rs = fx.db().query(QString::fromUtf8(GetParam().statement), {{"MARKA", "VOLKSWAGEN"}, {"KOD", "04%"}});
    // Stops before comparing when the column the client reads by name is absent.
    ASSERT_TRUE(rs.hasColumn(QString::fromUtf8(GetParam().column)));
    const QStringList expected = firstColumn(fx.db().query(QString::fromUtf8(GetParam().expected)));
    // Without this guard, an empty table and an empty procedure result would compare equal and the
    // test would pass on nothing.
    ASSERT_FALSE(expected.isEmpty());
    // QStringList equality compares element by element, so the procedure must return the rows in
    // the ORDER BY 1 order, not just the same set.
    EXPECT_EQ(firstColumn(rs), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FiltreListesi,
    ::testing::Values(
        ListCase{"EXEC ap_AracMarka", "ARAC_MARKA", "SELECT ARAC_MARKA FROM tb_aracmarka ORDER BY 1"},
        ListCase{"EXEC ap_AracModel :MARKA", "ARAC_MODEL",
                 "SELECT ARAC_MODEL FROM tb_aracmodel WHERE ARAC_MARKA = 'VOLKSWAGEN' ORDER BY 1"},
        ListCase{"EXEC ap_Marka", "MARKA", "SELECT MARKA FROM tb_marka ORDER BY 1"},
        ListCase{"EXEC ap_AnaKategori", "KOD", "SELECT KATEGORI_KODU FROM tb_kategori WHERE SEVIYE = 1 ORDER BY 1"},
        ListCase{"EXEC ap_AltKategori :KOD", "KOD",
                 "SELECT KATEGORI_KODU FROM tb_kategori WHERE SEVIYE = 2 AND KATEGORI_KODU LIKE '04%' ORDER BY 1"},
        ListCase{"EXEC ap_AltKategori2", "KOD", "SELECT KATEGORI_KODU FROM tb_kategori WHERE SEVIYE = 3 ORDER BY 1"}));

// Category lists carry the value in column 0 and the description in column 1. The fixed main
// category "04" must read "FİLTRELER".
TEST_F(FiltreListeleri, CategoryListsGiveValueThenDescription)
{
    const db::ResultSet main = fx.db().query("EXEC ap_AnaKategori");
    ASSERT_GE(main.columnCount(), 2);
    // indexOf gives -1 when "04" is absent, and -1 also stands for an empty result, so the next
    // assertion fails in both cases.
    const int filters = main.rowCount() > 0 ? firstColumn(main).indexOf("04") : -1;
    ASSERT_GE(filters, 0);
    EXPECT_EQ(main.str(filters, 1), QString::fromUtf8("FİLTRELER"));

    // The sub-level is asked with the prefix pattern '04%'. Every row must then begin with "04"
    // and carry a description.
    const db::ResultSet sub = fx.db().query("EXEC ap_AltKategori :KOD", {{"KOD", "04%"}});
    ASSERT_GT(sub.rowCount(), 0);
    for (int r = 0; r < sub.rowCount(); ++r) {
        EXPECT_TRUE(sub.str(r, 0).startsWith("04")) << sub.str(r, 0).toStdString();
        EXPECT_FALSE(sub.str(r, 1).isEmpty());
    }
}

TEST_F(FiltreListeleri, ModelsBelongToTheChosenBrandOnly)
{
    // Lower-case "volkswagen" still lists GOLF, so brand matching ignores case. CLIO is absent
    // because it belongs to another brand. An empty brand answers no rows at all, not every model.
    const QStringList golf = firstColumn(fx.db().query("EXEC ap_AracModel :MARKA", {{"MARKA", "volkswagen"}}));
    EXPECT_TRUE(golf.contains("GOLF"));
    EXPECT_FALSE(golf.contains("CLIO"));
    EXPECT_EQ(fx.db().query("EXEC ap_AracModel :MARKA", {{"MARKA", ""}}).rowCount(), 0);
}

TEST_F(FiltreListeleri, SubCategoriesOfAllMainCategoriesForAnEmptyCode)
{
    // Both "%" and the empty code must give every level-2 category, so an empty code does not mean
    // "match nothing".
    const int all = fx.db().scalar("SELECT COUNT(*) FROM tb_kategori WHERE SEVIYE = 2").toInt();
    EXPECT_EQ(fx.db().query("EXEC ap_AltKategori :KOD", {{"KOD", "%"}}).rowCount(), all);
    EXPECT_EQ(fx.db().query("EXEC ap_AltKategori :KOD", {{"KOD", ""}}).rowCount(), all);
}

TEST_F(FiltreListeleri, EveryListedValueFindsProducts)
{
    // What the lists offer is what the search filters on: a supplier's brand, a main category
    // and a vehicle brand taken from the lists each find products.
    const QString brand = fx.db().query("EXEC ap_Marka").str(0, "MARKA");
    // First main category on the list. A '%' is appended below so it is used as a prefix.
    const QString main = fx.db().query("EXEC ap_AnaKategori").str(0, 0);
    // The vehicle brand is taken only among brands that some product uses, so the search can find
    // something. ORDER BY with LIMIT 1 picks the alphabetically first one.
    const QString vehicle = fx.db().query(
        "SELECT ARAC_MARKA FROM tb_aracmarka a WHERE EXISTS (SELECT 1 FROM TB_STOKSABIT s WHERE s.ARAC_MARKA = a.ARAC_MARKA)"
        " ORDER BY 1 LIMIT 1").str(0, 0);
    // Positional ap_Liste arguments with customer '1203' third. Each call below fills exactly one
    // of the three placeholders and leaves the other two empty.
    const QString search = "EXEC ap_Liste '',:MARKA,'1203',:ANAGRUP,'','',:ARACMARKA,'','','','',0,0,0";
    EXPECT_GT(fx.db().query(search, {{"MARKA", brand}, {"ANAGRUP", ""}, {"ARACMARKA", ""}}).rowCount(), 0) << brand.toStdString();
    EXPECT_GT(fx.db().query(search, {{"MARKA", ""}, {"ANAGRUP", main + "%"}, {"ARACMARKA", ""}}).rowCount(), 0);
    EXPECT_GT(fx.db().query(search, {{"MARKA", ""}, {"ANAGRUP", ""}, {"ARACMARKA", vehicle}}).rowCount(), 0);
}

} // namespace
