/*
 * Table-driven tests of TSqlAdapter::translate, which rewrites T-SQL statement text into SQLite
 * text. ISNULL becomes IFNULL, and dbo. prefixes are dropped. Bracket names become double-quoted,
 * NOLOCK hints are removed and TOP becomes a LIMIT at the end of its own statement or subquery.
 * Date parts become quoted names, CAST and CONVERT map to SQLite types and functions, LEFT and
 * RIGHT become TSQL_ functions and the identity functions become last_insert_rowid. Text inside
 * string literals and comments is left alone. A last test checks that translateCached gives the
 * same text as the static call.
 */
#include "db/TSqlAdapter.h"

#include <gtest/gtest.h>

using db::TSqlAdapter;

namespace {

// One T-SQL input and the exact SQLite text expected for it, both as UTF-8 literals.
struct AdapterCase {
    const char *tsql;
    const char *sqlite;
};

// gtest finds this PrintTo through argument-dependent lookup and uses it to name a failing case by
// its T-SQL instead of by raw bytes.
void PrintTo(const AdapterCase &c, std::ostream *os) { *os << c.tsql; }

class TSqlAdapterCases : public testing::TestWithParam<AdapterCase> {};

} // namespace

TEST_P(TSqlAdapterCases, Translates)
{
    // The comparison is on exact text, so the spaces left where a hint was removed are part of
    // each expectation.
    EXPECT_EQ(TSqlAdapter::translate(QString::fromUtf8(GetParam().tsql)).toStdString(), std::string(GetParam().sqlite));
}

// Edge cases in the table: the LEFT join keyword stays, and TOP 10 PERCENT is left untranslated.
// ]] inside a bracket name becomes ]. An N prefix on a literal is dropped. VARCHAR(n) becomes
// substr(..., 1, n), and DECIMAL(p,s) becomes a ROUND to s places. CONVERT styles 104 and 120
// become strftime formats, and CONVERT to datetime keeps only the parenthesised value. Each
// statement after a semicolon gets its own LIMIT.
INSTANTIATE_TEST_SUITE_P(
    Cases, TSqlAdapterCases,
    testing::Values(
        AdapterCase{"select ISNULL(a, 0) from t", "select IFNULL(a, 0) from t"},
        AdapterCase{"select isnull (a,'') from t", "select IFNULL(a,'') from t"},
        AdapterCase{"select dbo.af_EngChange(x) from dbo.tb_sepet", "select af_EngChange(x) from tb_sepet"},
        AdapterCase{"select * from [dbo].[tb_sepet]", "select * from \"tb_sepet\""},
        AdapterCase{"select * from tb_sepet WITH(NOLOCK) where a=1", "select * from tb_sepet  where a=1"},
        AdapterCase{"select * from tb_sepet with (nolock, rowlock)", "select * from tb_sepet "},
        AdapterCase{"select * from tb_sepet s (NOLOCK) join x", "select * from tb_sepet s  join x"},
        AdapterCase{"select GETDATE()", "select GETDATE()"},
        AdapterCase{"select LEFT(a, 3), right (b,2) from t left join u on 1=1",
                    "select TSQL_LEFT(a, 3), TSQL_RIGHT(b,2) from t left join u on 1=1"},
        AdapterCase{"SELECT TOP 10 a FROM t ORDER BY a", "SELECT a FROM t ORDER BY a LIMIT 10"},
        AdapterCase{"select distinct top (:N) a from t;", "select distinct a from t LIMIT (:N);"},
        AdapterCase{"select top 5 a from t -- en yeniler\n", "select a from t LIMIT 5 -- en yeniler\n"},
        AdapterCase{"select a from t where b in (select top 1 b from u order by c) order by a",
                    "select a from t where b in (select b from u order by c LIMIT 1) order by a"},
        AdapterCase{"select top 10 percent a from t", "select top 10 percent a from t"},
        AdapterCase{"select [Sipariş No], [a]]b] from t", "select \"Sipariş No\", \"a]b\" from t"},
        AdapterCase{"select N'Şube' + x from t", "select 'Şube' + x from t"},
        AdapterCase{"select 'ISNULL(dbo.x) WITH(NOLOCK) [k] TOP 1' as y", "select 'ISNULL(dbo.x) WITH(NOLOCK) [k] TOP 1' as y"},
        AdapterCase{"select 'it''s dbo.' + isnull(a,'') from t", "select 'it''s dbo.' + IFNULL(a,'') from t"},
        AdapterCase{"select a /* ISNULL( dbo. */ from t", "select a /* ISNULL( dbo. */ from t"},
        AdapterCase{"select DATEADD(day, -30, GETDATE())", "select DATEADD('day', -30, GETDATE())"},
        AdapterCase{"select DATEDIFF(dd, a, b), DATEPART(yyyy, c), DATEADD(mi, 5, d)",
                    "select DATEDIFF('day', a, b), DATEPART('year', c), DATEADD('minute', 5, d)"},
        AdapterCase{"select DATEADD(d, 1, d) from t", "select DATEADD('day', 1, d) from t"},
        AdapterCase{"select CAST(a AS VARCHAR(10)), cast(b as int), CAST(c AS DECIMAL(18,2))",
                    "select substr(CAST(a AS TEXT), 1, 10), CAST(b AS INTEGER), ROUND(CAST(c AS REAL), 2)"},
        AdapterCase{"select CAST(tarih AS DATE) from t", "select date(tarih) from t"},
        AdapterCase{"select CONVERT(VARCHAR(10), GETDATE(), 104)", "select substr(strftime('%d.%m.%Y', GETDATE()), 1, 10)"},
        AdapterCase{"select CONVERT(varchar(10), tarih, 120) from t", "select substr(strftime('%Y-%m-%d %H:%M:%S', tarih), 1, 10) from t"},
        AdapterCase{"select CONVERT(INT, ISNULL(a, 0)) from t", "select CAST(IFNULL(a, 0) AS INTEGER) from t"},
        AdapterCase{"select CONVERT(float, a), CONVERT(datetime, b)", "select CAST(a AS REAL), (b)"},
        AdapterCase{"insert into t (a) values (1); select SCOPE_IDENTITY()", "insert into t (a) values (1); select last_insert_rowid()"},
        AdapterCase{"select @@IDENTITY", "select last_insert_rowid()"},
        AdapterCase{"update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu",
                    "update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu"},
        AdapterCase{"select a + ' ' + b from t", "select a + ' ' + b from t"},
        AdapterCase{"select top 3 a from t; select top 2 b from u", "select a from t LIMIT 3; select b from u LIMIT 2"}));

TEST(TSqlAdapter, CachedTranslationMatches)
{
    // The same text is translated twice, so the second call can answer from the cache; both
    // results must equal the uncached one.
    TSqlAdapter adapter;
    const QString text = QStringLiteral("select top 1 isnull(a,0) from dbo.t");
    EXPECT_EQ(adapter.translateCached(text), TSqlAdapter::translate(text));
    EXPECT_EQ(adapter.translateCached(text), QStringLiteral("select IFNULL(a,0) from t LIMIT 1"));
}
