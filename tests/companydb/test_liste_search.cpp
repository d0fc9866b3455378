// ap_Liste: which products a search finds. A few products with made-up words ("ZQXW") are added
// to the demo catalogue so that every expected answer is known exactly.

#include "companydb/SearchText.h"
#include "companydb/TestFixture.h"

#include <gtest/gtest.h>

#include <set>

using companydb::TemporaryCompanyDatabase;

namespace {

// Field order matters, because testProducts() fills these with brace initialization in this order.
// Omitted trailing fields keep their defaults: state 1VAR, no group or campaign, not new, not
// passive.
struct Product {
    QString code;
    QString name;
    QString oem;
    QString brand;
    QString mainGroup, sub1, sub2;
    QString vehicleBrand, vehicleModel;
    QString firstWarehouseState = QStringLiteral("1VAR");
    int equivalenceGroup = 0;
    int campaign = 0;
    bool isNew = false;
    bool passive = false;
};

// Built once on first call. P1 and P2 share equivalence group 987651, P2 and P3 are in campaigns,
// P2 is new, and P4 is passive.
const QList<Product> &testProducts()
{
    static const QList<Product> products = {
        {"ZQ-771.40/2", "YAĞ FİLTRESİ ZQXW TDI 1.9", "ZQ 99 881 A", "MANN FILTER", "04", "0401", "040101",
         "VOLKSWAGEN", "GOLF", "1VAR", 987651, 0, false, false},
        {"ZQ-771.41", "HAVA FİLTRESİ ZQXW TSI", "ZQ 99 882", "BOSCH", "04", "0402", "040201",
         "VOLKSWAGEN", "PASSAT", "5YOK", 987651, 2, true, false},
        {"ZQK-5500", "FREN BALATASI ZQXW ÖN", "7Z 5500 11", "TRW", "02", "0201", "020101",
         "RENAULT", "CLIO", "2KRT", 0, 1, false, false},
        {"ZQP-0001", "ESKİ CONTA ZQXW", "ZQ 00 001", "TRW", "01", "0101", "010101",
         "RENAULT", "CLIO", "1VAR", 0, 0, false, true},
    };
    return products;
}

void addProduct(const db::Database &db, const Product &p)
{
    // The price is fixed at 100. ARAMA_METNI is built only from code, name, OEM number and brand,
    // so categories and vehicle fields are reached through filters, not through text.
    db.exec(QStringLiteral(
        "INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, GRUP_KODU, KOD_1, KOD_2,"
        " ARAC_MARKA, ARAC_MODEL, LISTE_FIAT, MUADILID, KAMPANYA, YENI, PASIF, ARAMA_METNI)"
        " VALUES (:KOD, :AD, :OEM, :MARKA, :G, :K1, :K2, :AM, :MODEL, 100, :MUADIL, :KMP, :YENI, :PASIF, :ARAMA)"),
        {{"KOD", p.code}, {"AD", p.name}, {"OEM", p.oem}, {"MARKA", p.brand}, {"G", p.mainGroup},
         {"K1", p.sub1}, {"K2", p.sub2}, {"AM", p.vehicleBrand}, {"MODEL", p.vehicleModel},
         {"MUADIL", p.equivalenceGroup}, {"KMP", p.campaign}, {"YENI", p.isNew ? 1 : 0},
         {"PASIF", p.passive ? 1 : 0},
         {"ARAMA", companydb::productSearchText({p.code, p.name, p.oem, p.brand})}});
    // Each product gets one stock row, in warehouse 1 with balance 5, holding its own state. The
    // stock-state filters read that state.
    db.exec(QStringLiteral("INSERT INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE, STOK_DURUM) VALUES (:KOD, 1, 5, :DURUM)"),
            {{"KOD", p.code}, {"DURUM", p.firstWarehouseState}});
}

class ListeSearch : public ::testing::Test {
public:
    // Mirrors ap_Liste's arguments, in the order they are passed. Strings default to empty and
    // flags to false.
    struct Criteria {
        QString metin, marka, anagrup, altgrup1, altgrup2, aracMarka, aracModel, muadil, tamamlayici, stokDurum;
        bool kmp = false, yeni = false, plasiyer = false;
    };

protected:
    void SetUp() override
    {
        for (const Product &p : testProducts())
            addProduct(fx.db(), p);
    }

    // A criteria set with only the text filled in.
    static Criteria byText(const QString &metin)
    {
        Criteria c;
        c.metin = metin;
        return c;
    }

    db::ResultSet search(const Criteria &c, const QString &procedure = QStringLiteral("ap_Liste")) const
    {
        // Fourteen named arguments in a fixed positional order, with the customer always 1203. The
        // procedure name is substituted with arg(), so the same arguments can drive ap_ListeNew.
        return fx.db().query(
            QStringLiteral("EXEC %1 :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,"
                           ":MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER").arg(procedure),
            {{"METIN", c.metin}, {"MARKA", c.marka}, {"CARIKOD", QStringLiteral("1203")}, {"ANAGRUP", c.anagrup},
             {"ALTGRUP1", c.altgrup1}, {"ALTGRUP2", c.altgrup2}, {"ARACMARKA", c.aracMarka},
             {"ARACMODEL", c.aracModel}, {"MUADIL", c.muadil}, {"TAMAMLAYICI", c.tamamlayici},
             {"STOKDURUM", c.stokDurum}, {"KMP", c.kmp}, {"YENI", c.yeni}, {"ISPLASIYER", c.plasiyer}});
    }

    // A set makes comparisons ignore row order; order has its own tests below.
    static std::set<QString> codes(const db::ResultSet &rs)
    {
        std::set<QString> out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out.insert(rs.str(r, "stok_kodu"));
        return out;
    }

    TemporaryCompanyDatabase fx;
};

const QString P1 = QStringLiteral("ZQ-771.40/2");
const QString P2 = QStringLiteral("ZQ-771.41");
const QString P3 = QStringLiteral("ZQK-5500");
// Absent from dealers' results; the sales-rep flag finds it.
const QString P4 = QStringLiteral("ZQP-0001"); // passive

struct TextCase {
    const char *name;
    const char *typed;
    std::set<QString> expected;
};

void PrintTo(const TextCase &c, std::ostream *os) { *os << c.name; }

class ListeText : public ListeSearch, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ListeText, FindsTheProductsWhoseTextsContainEveryWord)
{
    EXPECT_EQ(codes(search(byText(QString::fromUtf8(GetParam().typed)))), GetParam().expected);
}

// Each case lists exactly the codes that must come back. For example, "Q77140" finds P1 because
// ZQ-771.40/2 without separators is ZQ771402, which contains Q77140. Plain "zq" finds P1, P2 and
// P3, but not the passive P4. Quotes, SQL and FTS syntax must find nothing rather than everything.
INSTANTIATE_TEST_SUITE_P(
    Table, ListeText,
    ::testing::Values(
        TextCase{"code with its separators", "ZQ-771.40/2", {P1}},
        TextCase{"code without separators", "zq771402", {P1}},
        TextCase{"code fragment", "Q77140", {P1}},
        TextCase{"code fragment of two products", "ZQ771", {P1, P2}},
        TextCase{"code fragment typed with other separators", "zq 771/41", {P2}},
        TextCase{"oem number as printed", "ZQ 99 881 A", {P1}},
        TextCase{"oem number run together", "zq99881a", {P1}},
        TextCase{"two words of a name", "filtre zqxw", {P1, P2}},
        TextCase{"the same two words the other way round", "ZQXW FİLTRE", {P1, P2}},
        TextCase{"turkish capital I typed as i", "filtresi zqxw", {P1, P2}},
        TextCase{"passive product hidden from dealers", "ESKI CONTA ZQXW", {}},
        TextCase{"lower case tdi for TDI", "tdi zqxw", {P1}},
        TextCase{"short term with a long one", "zqxw 19", {P1}},
        TextCase{"short turkish word with a long one", "zqxw ön", {P3}},
        TextCase{"brand name is searchable", "zqxw trw", {P3}},
        TextCase{"a word that matches nothing", "zqxw nothingmatches", {}},
        TextCase{"only short terms: codes that begin with them", "zq", {P1, P2, P3}},
        TextCase{"quotes and sql in the text are only text", "zqxw' OR 1=1 --", {}},
        TextCase{"fts syntax in the text is only text", "ZQ771\"* OR NEAR(", {}}));

struct FilterCase {
    const char *name;
    ListeSearch::Criteria criteria;
    std::set<QString> expected;
};

void PrintTo(const FilterCase &c, std::ostream *os) { *os << c.name; }

// with() starts from a text search for "zqxw", or the given text, so results stay within the test
// products, then applies the lambda to narrow the criteria.
class ListeFilters : public ListeSearch, public ::testing::WithParamInterface<FilterCase> {
public:
    template <class F>
    static ListeSearch::Criteria with(F change, const char *metin = "zqxw")
    {
        ListeSearch::Criteria c = byText(QString::fromUtf8(metin));
        change(c);
        return c;
    }
};

TEST_P(ListeFilters, NarrowTheAnswer)
{
    EXPECT_EQ(codes(search(GetParam().criteria)), GetParam().expected);
}

// Stock states are passed as 'S' plus the digit of the state: 'S5' matches 5YOK on P2. A single
// blank narrows nothing. Complement codes go in as one parenthesised, quoted list with a leading
// space, and match across letter case.
INSTANTIATE_TEST_SUITE_P(
    Table, ListeFilters,
    ::testing::Values(
        FilterCase{"supplier brand", ListeFilters::with([](auto &c) { c.marka = "BOSCH"; }), {P2}},
        FilterCase{"supplier brand in another case", ListeFilters::with([](auto &c) { c.marka = "bosch"; }), {P2}},
        FilterCase{"main category prefix", ListeFilters::with([](auto &c) { c.anagrup = "04%"; }), {P1, P2}},
        FilterCase{"main category, all", ListeFilters::with([](auto &c) { c.anagrup = "%"; }), {P1, P2, P3}},
        FilterCase{"sub-category", ListeFilters::with([](auto &c) { c.altgrup1 = "0402"; }), {P2}},
        FilterCase{"second sub-category", ListeFilters::with([](auto &c) { c.altgrup2 = "020101"; }), {P3}},
        FilterCase{"vehicle brand", ListeFilters::with([](auto &c) { c.aracMarka = "VOLKSWAGEN"; }), {P1, P2}},
        FilterCase{"vehicle brand and model",
                   ListeFilters::with([](auto &c) { c.aracMarka = "VOLKSWAGEN"; c.aracModel = "GOLF"; }), {P1}},
        FilterCase{"stock state in stock", ListeFilters::with([](auto &c) { c.stokDurum = "S1"; }), {P1}},
        FilterCase{"stock state critical", ListeFilters::with([](auto &c) { c.stokDurum = "S2"; }), {P3}},
        FilterCase{"stock state out of stock", ListeFilters::with([](auto &c) { c.stokDurum = "S5"; }), {P2}},
        FilterCase{"blank stock state filters nothing", ListeFilters::with([](auto &c) { c.stokDurum = " "; }), {P1, P2, P3}},
        FilterCase{"campaign", ListeFilters::with([](auto &c) { c.kmp = true; }), {P2, P3}},
        FilterCase{"new", ListeFilters::with([](auto &c) { c.yeni = true; }), {P2}},
        FilterCase{"sales reps also find passive products", ListeFilters::with([](auto &c) { c.plasiyer = true; }),
                   {P1, P2, P3, P4}},
        FilterCase{"a passive product by its dotted capital I typed plain",
                   ListeFilters::with([](auto &c) { c.plasiyer = true; }, "eski conta"), {P4}},
        FilterCase{"equivalence group alone", ListeFilters::with([](auto &c) { c.muadil = "987651"; }, ""), {P1, P2}},
        FilterCase{"unknown equivalence group", ListeFilters::with([](auto &c) { c.muadil = "x"; }, ""), {}},
        FilterCase{"complement group codes alone",
                   ListeFilters::with([](auto &c) { c.tamamlayici = " ('ZQ-771.40/2','ZQK-5500')"; }, ""), {P1, P3}},
        FilterCase{"complement codes in another case",
                   ListeFilters::with([](auto &c) { c.tamamlayici = " ('zqk-5500')"; }, ""), {P3}},
        FilterCase{"several filters together",
                   ListeFilters::with([](auto &c) { c.anagrup = "04%"; c.kmp = true; c.stokDurum = "S5"; }), {P2}},
        FilterCase{"a short term narrows a filter",
                   ListeFilters::with([](auto &c) { c.muadil = "987651"; }, "41"), {P2}}));

TEST_F(ListeSearch, NoCriterionAnswersNoRowsButEveryColumn)
{
    // Empty text, blanks only, and separators only must all count as no criterion.
    for (const char *blank : {"", "   ", "- / ."}) {
        Criteria c;
        c.metin = QString::fromUtf8(blank);
        // A bare "%" category narrows nothing, so alone it still answers no rows. The full column
        // set must come back regardless.
        c.anagrup = "%"; // the first item of the category list sends nothing narrowing
        const db::ResultSet rs = search(c);
        EXPECT_EQ(rs.rowCount(), 0) << blank;
        EXPECT_TRUE(rs.hasColumn("stok_kodu"));
        EXPECT_TRUE(rs.hasColumn("KDVNETMALIYET"));
    }
    // The sales-rep flag alone is no criterion either.
    Criteria onlyCustomer;
    onlyCustomer.plasiyer = true;
    EXPECT_EQ(search(onlyCustomer).rowCount(), 0);
}

TEST_F(ListeSearch, RowsComeOrderedByProductCode)
{
    const db::ResultSet rs = search(byText(QStringLiteral("zqxw")));
    // P1 sorts before P2 because "ZQ-771.40/2" and "ZQ-771.41" first differ at '0' versus '1'. P2
    // sorts before P3 because '-' sorts before 'K'.
    ASSERT_EQ(rs.rowCount(), 3);
    EXPECT_EQ(rs.str(0, "stok_kodu"), P1);
    EXPECT_EQ(rs.str(1, "stok_kodu"), P2);
    EXPECT_EQ(rs.str(2, "stok_kodu"), P3);
}

TEST_F(ListeSearch, RowsComeInTheOrderTheCodeColumnSortsIn)
{
    // Letter case, separators and digits mixed, as the code column (NOCASE) orders them.
    for (const char *code : {"zq-a1", "ZQ-B1", "ZQ_C1", "zqa2", "ZQ0", "Zq-b0", "ZQÇ1", "zq 9"}) {
        Product p;
        p.code = QString::fromUtf8(code);
        p.name = QStringLiteral("ZQYK CONTA");
        addProduct(fx.db(), p);
    }
    const db::ResultSet rs = search(byText(QStringLiteral("zqyk")));
    const db::ResultSet sorted = fx.db().query("SELECT STOK_KODU FROM TB_STOKSABIT WHERE STOK_ADI = 'ZQYK CONTA'"
                                               " ORDER BY STOK_KODU");
    ASSERT_EQ(rs.rowCount(), sorted.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r)
        EXPECT_EQ(rs.str(r, "stok_kodu"), sorted.str(r, 0)) << r;
    // And over a broad word of the demo catalogue.
    const db::ResultSet broad = search(byText(QStringLiteral("filtre")));
    ASSERT_GT(broad.rowCount(), 10);
    // Strictly less, ignoring case, so every neighbouring pair must be in order and no two codes
    // may be equal when case is ignored.
    for (int r = 1; r < broad.rowCount(); ++r)
        EXPECT_LT(broad.str(r - 1, "stok_kodu").compare(broad.str(r, "stok_kodu"), Qt::CaseInsensitive), 0) << r;
}

TEST_F(ListeSearch, TheIndexAndAScanAgreeOnDemoWords)
{
    // Words the demo catalogue is full of, checked against a plain scan of the same texts: the
    // index loses no row and no cap drops any.
    for (const char *word : {"balata", "FİLTRE", "0986", "golf tdi", "fren ön"}) {
        ListeFilters::Criteria c;
        c.metin = QString::fromUtf8(word);
        const auto found = codes(search(c));
        QString where;
        db::Params params;
        int i = 0;
        // Words split on single spaces; each gets its own placeholder W0, W1 and so on, normalised
        // as the search text is.
        for (const QString &w : QString::fromUtf8(word).split(' ')) {
            where += QStringLiteral(" AND instr(ARAMA_METNI, :W%1) > 0").arg(i);
            params.push_back({QStringLiteral("W%1").arg(i++), companydb::normaliseSearchText(w)});
        }
        const db::ResultSet scan =
            fx.db().query("SELECT STOK_KODU FROM TB_STOKSABIT WHERE PASIF = 0" + where, params);
        std::set<QString> expected;
        for (int r = 0; r < scan.rowCount(); ++r)
            expected.insert(scan.str(r, 0));
        // An empty scan would make the equality trivial.
        EXPECT_FALSE(expected.empty()) << word;
        EXPECT_EQ(found, expected) << word;
    }
}

TEST_F(ListeSearch, TheClientsSearchLogStatementRuns)
{
    // The statement keeps the client's newline. exec returns the count of rows written, which must
    // be 1.
    const int written = fx.db().exec(
        "INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE)\nVALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE)",
        {{"KULLID", "1203"}, {"TERMINALNO", 2}, {"KISIT1", QString::fromUtf8("[Hızlı Arama]->{zqxw} ")}, {"SONUC", 3},
         {"AKTIFSURE", 75}});
    EXPECT_EQ(written, 1);
    // The demo has searches of its own; the row written is the last.
    const db::ResultSet row =
        fx.db().query("SELECT KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE, TARIH FROM TB_ARAMA ORDER BY ARAMA_ID DESC LIMIT 1");
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.str(0, "KISIT1"), QString::fromUtf8("[Hızlı Arama]->{zqxw} "));
    EXPECT_EQ(row.toInt(0, "SONUC"), 3);
    // TARIH is not supplied by the insert, so a non-empty value shows the database fills it in.
    EXPECT_FALSE(row.str(0, "TARIH").isEmpty());
}

TEST_F(ListeSearch, CatalogueViewFindsTheSameRows)
{
    Criteria c;
    c.metin = "zqxw";
    // ap_ListeNew, given the same arguments, must find the same set of codes as ap_Liste.
    EXPECT_EQ(codes(search(c, "ap_ListeNew")), codes(search(c)));
}

} // namespace
