// Open order balances and equivalence groups: ap_MSiparisBak (a customer's balances),
// ap_StokMusteriSiparis (a product's balances across customers) and ap_MuadilStok.

#include "companydb/TestFixture.h"

#include <QDateTime>
#include <gtest/gtest.h>

using companydb::TemporaryCompanyDatabase;

namespace {

class SiparisBakiye : public ::testing::Test {
protected:
    // Every case works on one product and one customer picked here: the first product by STOK_ID
    // that has a MUADILID above zero, and its group. A customer other than 1203 is also chosen, so
    // lines made for it can be told apart from 1203's own.
    void SetUp() override
    {
        const db::ResultSet p = fx.db().query("SELECT STOK_KODU, MUADILID FROM TB_STOKSABIT WHERE MUADILID > 0"
                                              " ORDER BY STOK_ID LIMIT 1");
        // Stops the case when the demo holds no grouped product. Without it, the reads below would
        // index an empty result.
        ASSERT_EQ(p.rowCount(), 1);
        code = p.str(0, 0);
        group = p.toInt(0, 1);
        // The first customer code in sort order other than 1203. Lines given this customer must
        // stay out of 1203's balances.
        other = fx.db().scalar("SELECT cari_kod FROM tb_carisabit WHERE cari_kod <> '1203' ORDER BY cari_kod LIMIT 1").toString();
    }

    // An ERP order line of the product, in 2030 so that no demo line falls into the tests' range.
    void line(const char *fisno, const QString &customer, const char *date, double ordered, double delivered,
              const char *state = "H", const char *mark = "", int branch = 0, const char *direction = "C")
    {
        // Writes the ordered quantity into both STHAR_GCMIK and STHAR_GCMIK2, and the delivered
        // quantity into FIRMA_DOVTUT. The customer goes into both STHAR_ACIKLAMA and
        // STHAR_CARIKOD, the mark into C_YEDEK6. STHAR_NF is fixed at 12.5, which the NETTUTAR
        // check below relies on.
        fx.db().exec("INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,"
                     " STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_NF, STHAR_ACIKLAMA, STHAR_CARIKOD, SUBE_KODU, C_YEDEK6)"
                     " VALUES (:F, :K, :T, :GC, :H, :M, :M, :TES, 12.5, :CARI, :CARI, :SUBE, :P)",
                     {{"F", QString::fromLatin1(fisno)}, {"K", code}, {"T", QString::fromLatin1(date)},
                      {"GC", QString::fromLatin1(direction)}, {"H", QString::fromLatin1(state)}, {"M", ordered},
                      {"TES", delivered}, {"CARI", customer}, {"SUBE", branch}, {"P", QString::fromLatin1(mark)}});
    }

    // Each case gets a fresh temporary company database, so the inserted ZQ lines never carry over
    // between cases.
    TemporaryCompanyDatabase fx;
    QString code, other;
    qlonglong group = 0;
};

TEST_F(SiparisBakiye, CustomerBalancesAreTheOpenLinesOfTheDateRange)
{
    // Each line below trips exactly one exclusion, so a procedure that drops any single filter
    // returns a third row.
    line("ZQ1", "1203", "2030-03-01", 10, 4);              // open: 6 left
    line("ZQ2", "1203", "2030-06-01", 5, 0);               // open: 5 left
    line("ZQ3", "1203", "2030-04-01", 8, 8);               // delivered in full
    line("ZQ4", "1203", "2030-04-01", 8, 2, "K");          // closed
    line("ZQ5", "1203", "2030-04-01", 8, 2, "H", "P");     // withdrawn from delivery
    line("ZQ6", "1203", "2031-01-02", 8, 2);               // after the range
    line("ZQ7", other, "2030-04-01", 8, 2);                // another customer
    line("ZQ8", "1203", "2030-04-01", 8, 2, "H", "", 0, "G"); // a purchase order

    // The range is given as midnight datetimes. ZQ6, dated 2031-01-02, falls after SONTARIH.
    const db::ResultSet rs = fx.db().query("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH",
                                           {{"CARKODS", "1203"}, {"ILKTARIH", QDateTime(QDate(2030, 1, 1), QTime(0, 0))},
                                            {"SONTARIH", QDateTime(QDate(2030, 12, 31), QTime(0, 0))}});
    for (const char *column : {"FISNO", "sthar_tarih", "stok_kodu", "stok_Adi", "URETICI_KODU", "MARKA", "muadil",
                               "muadil_kod", "STOK_DURUM", "STOK_BAKIYE", "STHAR_GCMIK", "TESLIMMIK", "KALANMIK", "NETTUTAR"})
        EXPECT_TRUE(rs.hasColumn(QString::fromLatin1(column))) << column;
    // Only ZQ1 and ZQ2 remain. ZQ3 has nothing left, ZQ4 is state K, ZQ5 carries mark P, ZQ6 is
    // out of range, ZQ7 belongs to another customer and ZQ8 has direction G.
    ASSERT_EQ(rs.rowCount(), 2);
    // Newest first.
    EXPECT_EQ(rs.str(0, "FISNO"), "ZQ2");
    EXPECT_EQ(rs.str(1, "FISNO"), "ZQ1");
    EXPECT_DOUBLE_EQ(rs.toDouble(1, "STHAR_GCMIK"), 10);
    EXPECT_DOUBLE_EQ(rs.toDouble(1, "TESLIMMIK"), 4);
    EXPECT_DOUBLE_EQ(rs.toDouble(1, "KALANMIK"), 6);
    // NETTUTAR prices the remaining quantity, not the ordered one: (10 − 4) × 12.5 = 75, where 10
    // × 12.5 would give 125.
    EXPECT_DOUBLE_EQ(rs.toDouble(1, "NETTUTAR"), 75);
    // The product grid's equivalents marker and group, and the first warehouse's state.
    EXPECT_GT(rs.toInt(1, "muadil"), 0);
    EXPECT_EQ(rs.toInt(1, "muadil_kod"), group);
    EXPECT_EQ(rs.str(1, "stok_kodu"), code);
    EXPECT_FALSE(rs.str(1, "stok_Adi").isEmpty());
    // The expected state is read from the warehouse with the lowest SIRA in tb_depo.
    EXPECT_EQ(rs.str(1, "STOK_DURUM"),
              fx.db().scalar("SELECT STOK_DURUM FROM tb_stokdepo WHERE STOK_KODU = :K"
                             " AND DEPO_KODU = (SELECT DEPO_KODU FROM tb_depo ORDER BY SIRA LIMIT 1)", {{"K", code}}).toString());

    // The customer-based dialog's wide range takes the demo's own open lines as well.
    const db::ResultSet all = fx.db().query("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH",
                                            {{"CARKODS", "1203"}, {"ILKTARIH", QDate(1900, 1, 1)}, {"SONTARIH", QDate(2050, 12, 31)}});
    EXPECT_GT(all.rowCount(), 2);
    // Every row, demo or not, must still have something left to deliver.
    for (int r = 0; r < all.rowCount(); ++r)
        EXPECT_GT(all.toDouble(r, "KALANMIK"), 0);
}

TEST_F(SiparisBakiye, ProductBalancesAcrossCustomersOfOneOrEveryBranch)
{
    line("ZQ1", "1203", "2030-03-01", 10, 4, "H", "", 0);
    line("ZQ2", other, "2030-03-02", 3, 1, "H", "", 1);
    line("ZQ3", other, "2030-03-03", 3, 3, "H", "", 1);
    struct Case {
        int branch;
        QStringList fisnos;
    };
    // Branch 0 expects both ZQ2 (branch 1) and ZQ1 (branch 0), while branch 1 expects ZQ2 alone.
    // ZQ3 is fully delivered and never appears. ZQ2 (2030-03-02) comes before ZQ1 (2030-03-01).
    for (const Case &c : {Case{0, {"ZQ2", "ZQ1"}}, Case{1, {"ZQ2"}}}) {
        SCOPED_TRACE(c.branch);
        const db::ResultSet rs = fx.db().query("EXEC ap_StokMusteriSiparis :STOKKODU,:SUBEKODU",
                                               {{"STOKKODU", code}, {"SUBEKODU", c.branch}});
        for (const char *column : {"STHAR_TARIH", "FISNO", "STOK_KODU", "CARI_KOD", "CARI_ISIM", "STHAR_GCMIK",
                                   "TESLIMMIK", "KALANMIK"})
            EXPECT_TRUE(rs.hasColumn(QString::fromLatin1(column))) << column;
        QStringList ours;
        for (int r = 0; r < rs.rowCount(); ++r) {
            EXPECT_EQ(rs.str(r, "STOK_KODU"), code);
            // The demo may hold open lines of the same product, so only the lines whose FISNO
            // starts with ZQ are collected.
            if (rs.str(r, "FISNO").startsWith(QLatin1String("ZQ")))
                ours << rs.str(r, "FISNO");
            if (rs.str(r, "FISNO") == QLatin1String("ZQ2")) {
                EXPECT_EQ(rs.str(r, "CARI_KOD"), other);
                EXPECT_FALSE(rs.str(r, "CARI_ISIM").isEmpty());
                // 3 ordered − 1 delivered = 2.
                EXPECT_DOUBLE_EQ(rs.toDouble(r, "KALANMIK"), 2);
            }
        }
        // QStringList equality also checks order, so the row order is part of the expectation.
        EXPECT_EQ(ours, c.fisnos);
    }
}

TEST_F(SiparisBakiye, EquivalenceGroupListsItsMembersWithPricesAndStates)
{
    // MUADILID is passed as a string, with ISPLASIYER true.
    const db::ResultSet rs = fx.db().query("EXEC ap_MuadilStok :CARIKOD,:MUADILID,:ISPLASIYER",
                                           {{"CARIKOD", "1203"}, {"MUADILID", QString::number(group)}, {"ISPLASIYER", true}});
    for (const char *column : {"IMG", "STOK_KODU", "STOK_ADI", "MARKA", "URETICI_KODU", "br1_payda", "br2_payda", "STOKICON",
                               "STOK_DURUM", "STOK_DURUM1", "STOK_DURUM2", "STOK_BAKIYE", "STOK_BAKIYE1", "STOK_BAKIYE2",
                               "NETMALIYET", "KDVNETMALIYET"})
        EXPECT_TRUE(rs.hasColumn(QString::fromLatin1(column))) << column;
    // Exactly one row per product whose MUADILID equals the group, with no duplicates and no
    // members missing.
    EXPECT_EQ(rs.rowCount(), fx.db().scalar("SELECT COUNT(*) FROM TB_STOKSABIT WHERE MUADILID = :G", {{"G", group}}).toInt());
    bool hasCode = false;
    for (int r = 0; r < rs.rowCount(); ++r) {
        hasCode = hasCode || rs.str(r, "STOK_KODU") == code;
        EXPECT_GT(rs.toDouble(r, "NETMALIYET"), 0);
        // The VAT-inclusive cost is never below the net cost.
        EXPECT_GE(rs.toDouble(r, "KDVNETMALIYET"), rs.toDouble(r, "NETMALIYET"));
        EXPECT_GE(rs.toInt(r, "br1_payda"), 1);
        EXPECT_FALSE(rs.str(r, "STOK_DURUM").isEmpty());
    }
    EXPECT_TRUE(hasCode);
    // Group 0 yields no rows, even though SetUp treats products with MUADILID 0 as ungrouped.
    EXPECT_EQ(fx.db().query("EXEC ap_MuadilStok :CARIKOD,:MUADILID,:ISPLASIYER",
                            {{"CARIKOD", "1203"}, {"MUADILID", "0"}, {"ISPLASIYER", true}}).rowCount(), 0);
}

} // namespace
