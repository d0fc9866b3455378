// tb_stokozet, the one row per product the product list reads instead of the stock rows, the
// equivalence groups and the complement groups: written by the demo generator, kept current by
// triggers whatever changes, rebuilt by ap_StokOzetYenile, and what the list shows follows it.

#include "sema_v6_geri.h"
#include "companydb/CompanyDatabase.h"
#include "companydb/Schema.h"
#include "companydb/SearchText.h"
#include "companydb/TestFixture.h"

#include <gtest/gtest.h>

#include <vector>

using companydb::TemporaryCompanyDatabase;

namespace {

// Every row of the summary, and the same rows counted afresh from the stock, product and
// complement tables: the two must always agree.
const char *const kKept =
    "SELECT STOK_ID, MUADILID, STOKTA, TAMAMLAYICI, DEPOLAR, GRUP_ADET, GRUP_STOKTA FROM tb_stokozet ORDER BY STOK_ID";
// Recomputes each summary column from vw_stokozet_hesap and the product table, in the same column
// order as kKept, because sameRows compares by position. GRUP_ADET counts every product sharing
// the group, and GRUP_STOKTA counts only those whose computed STOKTA holds. A MUADILID of 0 gives
// 0 for both.
const char *const kFresh =
    "SELECT h.STOK_ID, h.MUADILID, h.STOKTA, h.TAMAMLAYICI, h.DEPOLAR,"
    " CASE WHEN h.MUADILID > 0 THEN (SELECT COUNT(*) FROM TB_STOKSABIT e WHERE e.MUADILID = h.MUADILID) ELSE 0 END,"
    " CASE WHEN h.MUADILID > 0 THEN (SELECT COUNT(*) FROM vw_stokozet_hesap e WHERE e.MUADILID = h.MUADILID"
    " AND e.STOKTA) ELSE 0 END"
    " FROM vw_stokozet_hesap h ORDER BY h.STOK_ID";

::testing::AssertionResult sameRows(const db::ResultSet &kept, const db::ResultSet &fresh)
{
    // A count mismatch means a summary row is missing or extra. It is reported first, because the
    // cell loop below assumes rows line up.
    if (kept.rowCount() != fresh.rowCount())
        return ::testing::AssertionFailure() << kept.rowCount() << " kept rows, " << fresh.rowCount() << " products";
    for (int r = 0; r < kept.rowCount(); ++r) {
        for (int c = 0; c < kept.columnCount(); ++c) {
            // Cells are paired by position, which relies on both queries ordering by STOK_ID. The
            // first difference is reported with the product id from column 0 and the kept column's
            // name.
            if (kept.value(r, c) != fresh.value(r, c))
                return ::testing::AssertionFailure()
                    << "product " << kept.toInt(r, 0) << ", " << kept.columnName(c).toStdString() << ": kept "
                    << kept.str(r, c).toStdString() << ", counted " << fresh.str(r, c).toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

// Adds four products and three stock rows to a fresh demo database before every test.
class StokOzet : public ::testing::Test {
protected:
    // Group 990001 gets ZQO-1, which has 4 in warehouse 1 and 0 in warehouse 2, and ZQO-2, which
    // has only a zero row. ZQO-3 and ZQO-4 get no stock rows, and ZQO-4 is in no group.
    void SetUp() override
    {
        // Two products of one equivalence group, one of another group, one in none.
        product("ZQO-1", 990001);
        product("ZQO-2", 990001);
        product("ZQO-3", 990002);
        product("ZQO-4", 0);
        stock("ZQO-1", 1, 4, "1VAR");
        stock("ZQO-1", 2, 0, "5YOK");
        stock("ZQO-2", 1, 0, "5YOK");
    }

    void product(const char *code, int group)
    {
        // Every product gets the name 'ZQWV PARÇA', brand TRW and price 100. ARAMA_METNI is built
        // from code, name and brand with productSearchText, so the text search in list() can find
        // the products.
        fx.db().exec("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MARKA, LISTE_FIAT, MUADILID, ARAMA_METNI)"
                     " VALUES (:K, 'ZQWV PARÇA', 'TRW', 100, :G, :A)",
                     {{"K", QString::fromUtf8(code)}, {"G", group},
                      {"A", companydb::productSearchText({QString::fromUtf8(code), "ZQWV PARÇA", "TRW"})}});
    }

    void stock(const char *code, int warehouse, double balance, const char *state)
    {
        fx.db().exec("INSERT INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE, STOK_DURUM) VALUES (:K, :D, :B, :S)",
                     {{"K", QString::fromUtf8(code)}, {"D", warehouse}, {"B", balance}, {"S", QString::fromUtf8(state)}});
    }

    ::testing::AssertionResult summaryAgrees() const
    {
        // Both queries run on the fixture's database, so SetUp's products are included.
        return sameRows(fx.db().query(kKept), fx.db().query(kFresh));
    }

    db::ResultSet list() const
    {
        // Searches "zqwv" for customer 1203 with the last argument, the sales-rep flag, set to 1.
        // Only the four ZQO products carry that word.
        return fx.db().query("EXEC ap_Liste :METIN,'', '1203','','','','','','','','',0,0,1", {{"METIN", "zqwv"}});
    }

    // Linear search by code. When the code is absent it records a non-fatal failure and returns
    // row 0, so the test goes on, and checks read from that row may fail as well.
    static int rowOf(const db::ResultSet &rs, const char *code)
    {
        for (int r = 0; r < rs.rowCount(); ++r) {
            if (rs.str(r, "stok_kodu") == QString::fromUtf8(code))
                return r;
        }
        ADD_FAILURE() << "no row for " << code;
        return 0;
    }

    TemporaryCompanyDatabase fx;
};

TEST_F(StokOzet, TheGeneratorWritesEveryProductsRow)
{
    // A second database separate from the fixture, so SetUp's hand-added products play no part.
    // Only what the generator wrote is checked.
    TemporaryCompanyDatabase fresh;
    const int products = fresh.db().scalar("SELECT COUNT(*) FROM TB_STOKSABIT").toInt();
    ASSERT_GT(products, 0);
    EXPECT_EQ(fresh.db().scalar("SELECT COUNT(*) FROM tb_stokozet").toInt(), products);
    // The generated data has stock, groups and complements, so every column is exercised.
    EXPECT_GT(fresh.db().scalar("SELECT COUNT(*) FROM tb_stokozet WHERE STOKTA = 1").toInt(), 0);
    EXPECT_GT(fresh.db().scalar("SELECT COUNT(*) FROM tb_stokozet WHERE TAMAMLAYICI = 1").toInt(), 0);
    EXPECT_GT(fresh.db().scalar("SELECT COUNT(*) FROM tb_stokozet WHERE GRUP_ADET > 1").toInt(), 0);
    EXPECT_TRUE(sameRows(fresh.db().query(kKept), fresh.db().query(kFresh)));
}

// A named sequence of SQL statements, executed in the given order.
struct Change {
    const char *name;
    std::vector<const char *> statements;
};

void PrintTo(const Change &c, std::ostream *os) { *os << c.name; }

class StokOzetChanges : public StokOzet, public ::testing::WithParamInterface<Change> {};

TEST_P(StokOzetChanges, KeepTheSummaryCurrent)
{
    // Checking agreement first ties a failure after the statements to the change itself, not to
    // the starting data.
    ASSERT_TRUE(summaryAgrees());
    for (const char *sql : GetParam().statements)
        fx.db().exec(QString::fromUtf8(sql));
    EXPECT_TRUE(summaryAgrees());
}

// Each case changes one of the tables the summary is built from. For example, "a product comes
// after its stock rows" inserts ZQO-5's stock before ZQO-5 exists. "A complement group loses a
// member" leaves ZQO-4 in group 99002 only. The lower-case 'zqo-4' row checks code matching across
// letter case.
INSTANTIATE_TEST_SUITE_P(
    Table, StokOzetChanges,
    ::testing::Values(
        Change{"a balance falls to zero", {"UPDATE tb_stokdepo SET BAKIYE = 0, STOK_DURUM = '5YOK' WHERE STOK_KODU = 'ZQO-1'"}},
        Change{"a balance comes back", {"UPDATE tb_stokdepo SET BAKIYE = 7, STOK_DURUM = '1VAR' WHERE STOK_KODU = 'ZQO-2'"}},
        Change{"a stock row is added", {"INSERT INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE, STOK_DURUM)"
                                        " VALUES ('ZQO-3', 3, 2.5, '2KRT')"}},
        Change{"a stock row is replaced", {"INSERT OR REPLACE INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE, STOK_DURUM)"
                                           " VALUES ('ZQO-1', 1, 0, '3YOL')"}},
        Change{"a stock row is deleted", {"DELETE FROM tb_stokdepo WHERE STOK_KODU = 'ZQO-1' AND DEPO_KODU = 1"}},
        Change{"a stock row moves to another product", {"UPDATE tb_stokdepo SET STOK_KODU = 'ZQO-4' WHERE STOK_KODU = 'ZQO-1'"
                                                        " AND DEPO_KODU = 1"}},
        Change{"a stock row names a product in other letter case", {"INSERT INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE,"
                                                                    " STOK_DURUM) VALUES ('zqo-4', 2, 1, '2KRT')"}},
        Change{"a product joins a group", {"UPDATE TB_STOKSABIT SET MUADILID = 990001 WHERE STOK_KODU = 'ZQO-3'"}},
        Change{"a product leaves its group", {"UPDATE TB_STOKSABIT SET MUADILID = 0 WHERE STOK_KODU = 'ZQO-1'"}},
        Change{"a product changes its code", {"UPDATE TB_STOKSABIT SET STOK_KODU = 'ZQO-9' WHERE STOK_KODU = 'ZQO-1'"}},
        Change{"a product is deleted", {"DELETE FROM TB_STOKSABIT WHERE STOK_KODU = 'ZQO-1'"}},
        Change{"a product comes after its stock rows",
               {"INSERT INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE, STOK_DURUM) VALUES ('ZQO-5', 1, 3, '1VAR')",
                "INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MUADILID) VALUES ('ZQO-5', 'ZQWV', 990002)"}},
        Change{"a complement group gets a member",
               {"INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (99001, 'ZQO-4')"}},
        Change{"a complement group loses a member",
               {"INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (99001, 'ZQO-4')",
                "INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (99002, 'ZQO-4')",
                "DELETE FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = 99001"}},
        Change{"a complement member is another product now",
               {"INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (99001, 'ZQO-4')",
                "UPDATE tb_tamamlayici_urundetay SET stok_kodu = 'ZQO-3' WHERE tamamlayici_id = 99001"}}));

TEST_F(StokOzet, TheListFollowsAStockChange)
{
    // ZQO-2's only equivalent ZQO-1 has stock: 1; once ZQO-1 has none, 2 (equivalent without stock).
    db::ResultSet before = list();
    // ZQO-2's only equivalent, ZQO-1, has stock, so muadil is 1.
    EXPECT_EQ(before.toInt(rowOf(before, "ZQO-2"), "muadil"), 1);
    EXPECT_EQ(before.str(rowOf(before, "ZQO-1"), "stok_durum"), "1VAR");
    EXPECT_DOUBLE_EQ(before.toDouble(rowOf(before, "ZQO-1"), "stok_bakiye"), 4);

    // Only warehouse 1 is changed. ZQO-1's warehouse 2 row is already 0, so afterwards neither
    // product in group 990001 has stock, and muadil for ZQO-2 becomes 2.
    fx.db().exec("UPDATE tb_stokdepo SET BAKIYE = 0, STOK_DURUM = '3YOL' WHERE STOK_KODU = 'ZQO-1' AND DEPO_KODU = 1");
    const db::ResultSet after = list();
    EXPECT_EQ(after.toInt(rowOf(after, "ZQO-2"), "muadil"), 2);
    EXPECT_EQ(after.str(rowOf(after, "ZQO-1"), "stok_durum"), "3YOL");
    EXPECT_DOUBLE_EQ(after.toDouble(rowOf(after, "ZQO-1"), "stok_bakiye"), 0);
    // A stock-state search reads the same state.
    const db::ResultSet onTheWay = fx.db().query(
        "EXEC ap_Liste :METIN,'', '1203','','','','','','','','S3',0,0,1", {{"METIN", "zqwv"}});
    // 'S3' in the stock-state position picks out only ZQO-1, the one product now in state 3YOL.
    ASSERT_EQ(onTheWay.rowCount(), 1);
    EXPECT_EQ(onTheWay.str(0, "stok_kodu"), "ZQO-1");
}

TEST_F(StokOzet, RebuildingGivesTheSameRowsAndTheTrigramCounts)
{
    // Rows lost with the triggers off (a bulk load by hand) come back with the rebuild.
    fx.db().exec("DELETE FROM tb_stokozet WHERE STOK_ID IN (SELECT STOK_ID FROM TB_STOKSABIT WHERE STOK_KODU LIKE 'ZQO-%')");
    // Clears every trigram count, not just the ZQO ones, so the rebuild must refill the whole
    // table.
    fx.db().exec("DELETE FROM tb_stokarama_uclu");
    // Proves that summaryAgrees detects the missing rows, so its passing after the rebuild means
    // something.
    ASSERT_FALSE(summaryAgrees());
    fx.db().exec("EXEC ap_StokOzetYenile");
    EXPECT_TRUE(summaryAgrees());
    EXPECT_GT(fx.db().scalar("SELECT COUNT(*) FROM tb_stokarama_uclu").toInt(), 0);
    // 'zqw' is expected four times, once for each SetUp product carrying ZQWV in its name.
    EXPECT_EQ(fx.db().scalar("SELECT ADET FROM tb_stokarama_uclu WHERE UCLU = 'zqw'").toInt(), 4);
}

// A database made before the summary existed gets it, filled from the rows it holds, when the
// program opens it; searches on it then find what they found before.
TEST_F(StokOzet, AnOlderDatabaseIsFilledWhenItIsUpgraded)
{
    // Snapshot taken before the downgrade; the upgraded database must reproduce exactly these
    // rows.
    const db::ResultSet kept = fx.db().query(kKept);
    ASSERT_GT(kept.rowCount(), 0);
    // Back to the version before: without the summary, its triggers, its view and the counts.
    const db::ResultSet triggers =
        fx.db().query("SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'tr_stokozet%'");
    // Asserting that some tr_stokozet triggers exist makes sure the downgrade removes something
    // real.
    ASSERT_GT(triggers.rowCount(), 0);
    for (int i = 0; i < triggers.rowCount(); ++i)
        fx.db().exec(QStringLiteral("DROP TRIGGER %1").arg(triggers.str(i, 0)));
    fx.db().exec("DROP VIEW vw_stokozet_hesap");
    fx.db().exec("DROP TABLE tb_stokozet");
    fx.db().exec("DROP TABLE tb_stokarama_uclu");
    sema_test::surum6yiGeriAl(fx.db());
    // With the version 5 row gone, tb_sema_surum no longer records that version.
    fx.db().exec("DELETE FROM tb_sema_surum WHERE surum = 5");

    // Reopening the folder through openFolder must bring the recorded version up to
    // latestSchemaVersion and refill the summary to match the snapshot.
    const db::Database upgraded = companydb::openFolder(fx.dir());
    EXPECT_EQ(upgraded.scalar("SELECT MAX(surum) FROM tb_sema_surum").toInt(), companydb::latestSchemaVersion());
    EXPECT_TRUE(sameRows(upgraded.query(kKept), kept));
    // The trigram counts are taken from the index the database already has.
    upgraded.exec("CREATE VIRTUAL TABLE temp.sozluk USING fts5vocab(main, tb_stokarama, 'row')");
    const int terimler = upgraded.scalar("SELECT COUNT(*) FROM temp.sozluk").toInt();
    EXPECT_GT(terimler, 0);
    // One trigram-count row per term of the existing index.
    EXPECT_EQ(upgraded.scalar("SELECT COUNT(*) FROM tb_stokarama_uclu").toInt(), terimler);
}

} // namespace
