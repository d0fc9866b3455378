// The sales-support lists of order balances: the open balance operations
// (ap_SiparisBakiyeIslemleri) and the open order lines that can or cannot be shipped from stock
// (ap_SevkeHazirStok, ap_SevkEdilemeyenStok).

#include "companydb/TestFixture.h"

#include <gtest/gtest.h>

using companydb::TemporaryCompanyDatabase;

namespace {

// Each test gets a fresh temporary database. SetUp picks the product with the lowest STOK_ID and
// sums its balance over every depot, and the tests size their order lines against that total.
class BakiyeIslem : public ::testing::Test {
protected:
    void SetUp() override
    {
        code = fx.db().scalar("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_ID LIMIT 1").toString();
        stock = fx.db().scalar("SELECT SUM(BAKIYE) FROM tb_stokdepo WHERE STOK_KODU = :K", {{"K", code}}).toDouble();
    }

    // An open customer order line of the product for dealer 1203.
    void line(const char *fisno, double ordered, double delivered)
    {
        // Both quantity columns get the ordered amount and FIRMA_DOVTUT the delivered one; the
        // open quantity is ordered minus delivered, and 2.5 is the per-unit amount kalantutar
        // multiplies the open quantity by.
        fx.db().exec("INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,"
                     " STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_NF, STHAR_ACIKLAMA, STHAR_CARIKOD)"
                     " VALUES (:F, :K, '2030-01-01', 'C', 'H', :M, :M, :T, 2.5, '1203', '1203')",
                     {{"F", QString::fromLatin1(fisno)}, {"K", code}, {"M", ordered}, {"T", delivered}});
    }
    // Linear search on the fisno column; -1 means the document is not in the list, which the tests
    // use to assert absence.
    static int rowOf(const db::ResultSet &rs, const char *fisno)
    {
        for (int r = 0; r < rs.rowCount(); ++r) {
            if (rs.str(r, "fisno") == QLatin1String(fisno))
                return r;
        }
        return -1;
    }

    TemporaryCompanyDatabase fx;
    QString code;
    double stock = 0;
};

TEST_F(BakiyeIslem, OpenOperationsListEveryCustomersOpenDecisionsOnly)
{
    const db::ResultSet demo = fx.db().query("EXEC ap_SiparisBakiyeIslemleri");
    for (const char *column : {"inc_key_no", "cari_kod", "cari_isim", "islem_tarih", "stok_kodu", "stok_adi",
                               "siparis_no", "kalan_miktar", "islem", "ACIKLAMA"})
        EXPECT_TRUE(demo.hasColumn(QString::fromLatin1(column))) << column;
    // The demo gives several dealers one decision of each kind; closed ones stay out.
    ASSERT_GT(demo.rowCount(), 2);
    // Also checks that name and product joins found a match for every row.
    QSet<QString> kinds;
    for (int r = 0; r < demo.rowCount(); ++r) {
        kinds << demo.str(r, "islem");
        EXPECT_FALSE(demo.str(r, "cari_isim").isEmpty());
        EXPECT_FALSE(demo.str(r, "stok_adi").isEmpty());
    }
    // Only these two kinds appear. Closed rows (durum 'K') exist in the table, so the list really
    // filters them out rather than there being none.
    EXPECT_EQ(kinds, (QSet<QString>{"SEVK", "IPTAL"}));
    EXPECT_GT(fx.db().scalar("SELECT COUNT(*) FROM tb_siparisbakiyeislem WHERE durum = 'K'").toInt(), 0);

    // This open row is dated before every demo row, so it must both join the list and sort first.
    fx.db().exec("INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem,"
                 " durum, ACIKLAMA) VALUES ('1203', '2000-01-01', :K, 'ZZ1', 3, 'SEVK', 'A', 'not')", {{"K", code}});
    const db::ResultSet after = fx.db().query("EXEC ap_SiparisBakiyeIslemleri");
    ASSERT_EQ(after.rowCount(), demo.rowCount() + 1);
    // oldest first
    EXPECT_EQ(after.str(0, "siparis_no"), "ZZ1");
    EXPECT_EQ(after.str(0, "cari_kod"), "1203");
    EXPECT_DOUBLE_EQ(after.toDouble(0, "kalan_miktar"), 3);
}

TEST_F(BakiyeIslem, OpenLinesSplitByWhetherTheStockCoversThem)
{
    const db::ResultSet hazir0 = fx.db().query("EXEC ap_SevkeHazirStok");
    const db::ResultSet edilemeyen0 = fx.db().query("EXEC ap_SevkEdilemeyenStok");
    // The demo's open lines give both lists rows.
    EXPECT_GT(hazir0.rowCount(), 0);
    EXPECT_GT(edilemeyen0.rowCount(), 0);
    for (const char *column : {"kod1", "PLASIYER_KODU", "CARI_KOD", "cari_kod", "cari_isim", "fisno", "tarih",
                               "stok_kodu", "stok_adi", "URETICI_KODU", "MARKA", "GRUP_KODU", "KOD_1", "KOD_2", "KOD_3",
                               "durumu", "BAKIYE", "miktar", "TESLIMMIK", "KALANMIK", "kalantutar"})
        EXPECT_TRUE(hazir0.hasColumn(QString::fromLatin1(column))) << column;
    EXPECT_TRUE(edilemeyen0.hasColumn("stok_satsipmik"));

    // With stock S: ZH1 leaves (S+5)-5 = S open, exactly covered; ZH2 leaves S+1, one short; ZH3
    // leaves 0 and belongs in neither list.
    line("ZH1", stock + 5, 5);      // exactly the stock left open: ready
    line("ZH2", stock + 6, 5);      // one more than the stock: waits
    line("ZH3", 4, 4);              // delivered
    const db::ResultSet hazir = fx.db().query("EXEC ap_SevkeHazirStok");
    const db::ResultSet edilemeyen = fx.db().query("EXEC ap_SevkEdilemeyenStok");
    // Three lines were added but only two appear across both lists, because the fully delivered
    // one shows up in neither.
    EXPECT_EQ(hazir.rowCount() + edilemeyen.rowCount(), hazir0.rowCount() + edilemeyen0.rowCount() + 2);
    const int h = rowOf(hazir, "ZH1");
    ASSERT_GE(h, 0);
    EXPECT_LT(rowOf(edilemeyen, "ZH1"), 0);
    EXPECT_LT(rowOf(hazir, "ZH2"), 0);
    EXPECT_GE(rowOf(edilemeyen, "ZH2"), 0);
    EXPECT_LT(rowOf(hazir, "ZH3"), 0);
    EXPECT_LT(rowOf(edilemeyen, "ZH3"), 0);
    EXPECT_EQ(hazir.str(h, "cari_kod"), "1203");
    // KALANMIK and BAKIYE both equal S, and kalantutar is S × 2.5, e.g. 25 for a stock of 10.
    EXPECT_DOUBLE_EQ(hazir.toDouble(h, "KALANMIK"), stock);
    EXPECT_DOUBLE_EQ(hazir.toDouble(h, "TESLIMMIK"), 5);
    EXPECT_DOUBLE_EQ(hazir.toDouble(h, "BAKIYE"), stock);
    EXPECT_DOUBLE_EQ(hazir.toDouble(h, "kalantutar"), stock * 2.5);
    EXPECT_EQ(hazir.str(h, "stok_kodu"), code);
}

TEST_F(BakiyeIslem, SupplierOrderQuantityIsTheOpenPurchaseOfTheProduct)
{
    // Nothing delivered, so S+6 stays open and the line is in the cannot-ship list, which carries
    // stok_satsipmik.
    line("ZH2", stock + 6, 0);
    const double before = [&] {
        const db::ResultSet rs = fx.db().query("EXEC ap_SevkEdilemeyenStok");
        return rs.toDouble(rowOf(rs, "ZH2"), "stok_satsipmik");
    }();
    // ZA1 is a 'G' line with 12 ordered and 2 received, so 10 is open. ZA2 has HTUR 'K' instead of
    // 'H' and must not count, which makes the column rise by exactly 10.
    fx.db().exec("INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,"
                 " FIRMA_DOVTUT, STHAR_FTIRSIP) VALUES ('ZA1', :K, '2030-01-01', 'G', 'H', 12, 2, '7')", {{"K", code}});
    fx.db().exec("INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,"
                 " FIRMA_DOVTUT, STHAR_FTIRSIP) VALUES ('ZA2', :K, '2030-01-01', 'G', 'K', 50, 0, '7')", {{"K", code}});
    const db::ResultSet rs = fx.db().query("EXEC ap_SevkEdilemeyenStok");
    EXPECT_DOUBLE_EQ(rs.toDouble(rowOf(rs, "ZH2"), "stok_satsipmik"), before + 10);
}

} // namespace
