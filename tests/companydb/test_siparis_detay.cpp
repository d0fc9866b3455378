// The order detail's procedures: ap_SiparisGetir (one order's header), ap_SiparisDetayKalem (its
// lines with the product, the stock balance and the footer amounts) and ap_GetPlasiyer (the reps a
// transfer may name), over the demo orders of dealer 1203 and over rows a case sets itself.

#include "companydb/TestFixture.h"
#include "core/Para.h"

#include <gtest/gtest.h>

#include <cmath>

using companydb::TemporaryCompanyDatabase;

namespace {

// The dealer whose demo orders and card every case reads.
const QString kDealer = QStringLiteral("1203");

class SiparisDetayProc : public ::testing::Test {
protected:
    // Returns the lowest order number of the dealer that is neither approved nor locked ('H' in
    // both flags). Cases that change rows use it.
    qlonglong waitingOrder() const
    {
        return fx.db()
            .scalar("SELECT MIN(siparis_no) FROM tb_siparis WHERE cari_kodu = :C AND onaylanmis = 'H' AND kilitli = 'H'",
                    {{"C", kDealer}})
            .toLongLong();
    }
    db::ResultSet header(qlonglong no) const { return fx.db().query("exec ap_SiparisGetir :siparis_no", {{"siparis_no", no}}); }
    db::ResultSet lines(qlonglong no) const
    {
        return fx.db().query("EXEC ap_SiparisDetayKalem :siparis_no", {{"siparis_no", no}});
    }

    // A fresh temporary database per case, so the updates and deletes below never leak into other
    // cases.
    TemporaryCompanyDatabase fx;
};

// Reports each missing column by name instead of stopping at the first one.
void expectColumns(const db::ResultSet &rs, const QStringList &names)
{
    for (const QString &name : names)
        EXPECT_TRUE(rs.hasColumn(name)) << name.toStdString();
}

TEST_F(SiparisDetayProc, HeaderOfEveryDemoOrderOfTheDealerWithEveryColumnTheTransferReads)
{
    const db::ResultSet orders =
        fx.db().query("SELECT siparis_no, onaylanmis FROM tb_siparis WHERE cari_kodu = :C ORDER BY siparis_no", {{"C", kDealer}});
    // Requires more than three demo orders, so the loop covers both approved and waiting ones.
    ASSERT_GT(orders.rowCount(), 3);
    for (int r = 0; r < orders.rowCount(); ++r) {
        // Tags every failure inside the loop with the order number.
        SCOPED_TRACE(orders.toInt(r, 0));
        const db::ResultSet h = header(orders.toInt(r, 0));
        ASSERT_EQ(h.rowCount(), 1);
        expectColumns(h, {"siparis_no", "cari_kodu", "cari_isim", "tarih", "plasiyermi", "plasiyer_kodu", "siparis_not",
                          "SEVKTIPI", "SEVKFIRMA", "SUBE_KODU", "DEPO_KODU", "muhasebe_onay", "onaylanmis", "kayit_carikodu",
                          "kart_plasiyer_kodu", "ISKOSUL", "ISNAKLIYE", "NAKLIYE_TUTAR", "CARICARPAN", "genel_isk1o",
                          "genel_isk2o", "genel_isk3o", "brut_toplam", "iskonto", "aratoplam", "kdv", "genel_toplam",
                          "genel_isk1t", "genel_isk2t", "genel_isk3t", "entegre_no"});
        EXPECT_EQ(h.toInt(0, "siparis_no"), orders.toInt(r, 0));
        EXPECT_EQ(h.str(0, "cari_kodu"), kDealer);
        EXPECT_EQ(h.str(0, "kayit_carikodu"), kDealer);
        EXPECT_FALSE(h.str(0, "cari_isim").isEmpty());
        // The approval flag is passed through as stored, whatever its value.
        EXPECT_EQ(h.str(0, "onaylanmis"), orders.str(r, 1));
        EXPECT_GT(h.toDouble(0, "genel_toplam"), 0);
        // the rep on the card of the account the document posts to
        EXPECT_EQ(h.str(0, "kart_plasiyer_kodu"),
                  fx.db().scalar("SELECT IFNULL(PLASIYER_KODU, '') FROM tb_carisabit WHERE cari_kod = :C", {{"C", kDealer}}).toString());
    }
    // An order number that does not exist gives an empty result rather than an error.
    EXPECT_EQ(header(999999).rowCount(), 0);
}

TEST_F(SiparisDetayProc, HeaderTakesTheStoredValuesAndFallsBackToTheOrderingCustomerForTheAccount)
{
    const qlonglong no = waitingOrder();
    // Blanks kayit_carikodu and gives every other field a distinctive value, so each column can be
    // traced back to the stored one.
    fx.db().exec("UPDATE tb_siparis SET kayit_carikodu = '', ISKOSUL = 1, ISNAKLIYE = 1, NAKLIYE_TUTAR = 125.5,"
                 " CARICARPAN = 1.25, SUBE_KODU = 2, DEPO_KODU = 3, genel_isk1o = 10, siparis_not = 'Not', plasiyermi = 'E',"
                 " plasiyer_kodu = 'P01', muhasebe_onay = 'E' WHERE siparis_no = :N",
                 {{"N", no}});
    const db::ResultSet h = header(no);
    ASSERT_EQ(h.rowCount(), 1);
    // An empty kayit_carikodu falls back to the ordering customer, 1203.
    EXPECT_EQ(h.str(0, "kayit_carikodu"), kDealer);
    // The stored 1s come back as true booleans.
    EXPECT_TRUE(h.toBool(0, "ISKOSUL"));
    EXPECT_TRUE(h.toBool(0, "ISNAKLIYE"));
    EXPECT_DOUBLE_EQ(h.toDouble(0, "NAKLIYE_TUTAR"), 125.5);
    EXPECT_DOUBLE_EQ(h.toDouble(0, "CARICARPAN"), 1.25);
    EXPECT_EQ(h.toInt(0, "SUBE_KODU"), 2);
    EXPECT_EQ(h.toInt(0, "DEPO_KODU"), 3);
    EXPECT_DOUBLE_EQ(h.toDouble(0, "genel_isk1o"), 10);
    EXPECT_EQ(h.str(0, "siparis_not"), QStringLiteral("Not"));
    EXPECT_EQ(h.str(0, "plasiyermi"), QStringLiteral("E"));
    EXPECT_EQ(h.str(0, "plasiyer_kodu"), QStringLiteral("P01"));
    EXPECT_EQ(h.str(0, "muhasebe_onay"), QStringLiteral("E"));

    // another account to post to: its own card's rep
    const db::ResultSet other = fx.db().query(
        "SELECT cari_kod, PLASIYER_KODU FROM tb_carisabit WHERE cari_kod <> :C AND IFNULL(PLASIYER_KODU, '') <> ''"
        " ORDER BY cari_kod LIMIT 1",
        {{"C", kDealer}});
    // The demo must hold another account with a non-empty rep code for this half of the case.
    ASSERT_EQ(other.rowCount(), 1);
    fx.db().exec("UPDATE tb_siparis SET kayit_carikodu = :K WHERE siparis_no = :N", {{"K", other.str(0, 0)}, {"N", no}});
    EXPECT_EQ(header(no).str(0, "kayit_carikodu"), other.str(0, 0));
    // kart_plasiyer_kodu follows the account the order posts to, not the ordering customer.
    EXPECT_EQ(header(no).str(0, "kart_plasiyer_kodu"), other.str(0, 1));
}

TEST_F(SiparisDetayProc, LinesOfAWaitingDemoOrderInLineOrderWithProductAndBalance)
{
    const qlonglong no = waitingOrder();
    const db::ResultSet l = lines(no);
    // The row count must equal the stored lines, so the joins neither drop nor duplicate a line.
    ASSERT_EQ(l.rowCount(), fx.db().scalar("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no = :N", {{"N", no}}).toInt());
    ASSERT_GT(l.rowCount(), 0);
    expectColumns(l, {"inckeyno", "SIRA", "stok_kodu", "stok_adi", "sp_not", "marka", "URETICI_KODU", "RAF_KODU", "brutfiyat",
                      "miktar", "genel_isk1", "genel_isk2", "genel_isk3", "isk1", "isk2", "isk3", "isk4", "isk5", "isk6",
                      "netfiyat", "nettoplam", "stok_bakiye", "br1_payda", "KDV_ORANI", "DEPO_KODU", "tutar",
                      "iskonto_yapilmis_tutar", "kdv_tutar"});
    for (int r = 0; r < l.rowCount(); ++r) {
        SCOPED_TRACE(r);
        // SIRA runs 1, 2, … in result order, which holds because the lines come back sorted by
        // SIRA and the demo numbers them without gaps.
        EXPECT_EQ(l.toInt(r, "SIRA"), r + 1);
        const QString code = l.str(r, "stok_kodu");
        const db::ResultSet p = fx.db().query("SELECT STOK_ADI, MARKA, BR1_PAYDA FROM TB_STOKSABIT WHERE STOK_KODU = :S", {{"S", code}});
        ASSERT_EQ(p.rowCount(), 1);
        EXPECT_EQ(l.str(r, "stok_adi"), p.str(0, 0));
        EXPECT_EQ(l.str(r, "marka"), p.str(0, 1));
        EXPECT_EQ(l.toInt(r, "br1_payda"), p.toInt(0, 2));
        // The balance is the one of the line's own warehouse, not a sum over warehouses.
        EXPECT_DOUBLE_EQ(l.toDouble(r, "stok_bakiye"),
                         fx.db()
                             .scalar("SELECT BAKIYE FROM tb_stokdepo WHERE STOK_KODU = :S AND DEPO_KODU = :D",
                                     {{"S", code}, {"D", l.toInt(r, "DEPO_KODU")}})
                             .toDouble());
        // the demo's stored net price is the same gross price less the same discounts, to the kuruş
        const double stored = fx.db().scalar("SELECT netfiyat FROM tb_siparisdetay WHERE inckeyno = :K", {{"K", l.toInt(r, "inckeyno")}}).toDouble();
        // The tolerance of 0.005 is half a kuruş, so any difference of one kuruş or more fails.
        EXPECT_NEAR(l.toDouble(r, "netfiyat"), stored, 0.005);
    }
    EXPECT_EQ(lines(999999).rowCount(), 0);
}

// A line set up by the case: the net price follows the discounts as they stand now, the general
// discounts reach only the footer's discounted amount and VAT, and their sums are the header's.
// Everything in kuruş as the order is written: the unit price rounded after every discount but the
// line's own (isk5), then after that one, then the amounts.
TEST_F(SiparisDetayProc, NetPriceAndFooterAmountsFollowTheDiscountsAsTheyStandNow)
{
    const qlonglong no = waitingOrder();
    // Leaves only the line with SIRA 1, so the footer amounts are those of a single line.
    fx.db().exec("DELETE FROM tb_siparisdetay WHERE siparis_no = :N AND SIRA > 1", {{"N", no}});
    // netfiyat and nettoplam are stored as 1, so the procedure must compute them from the
    // discounts rather than read them back.
    fx.db().exec("UPDATE tb_siparisdetay SET brutfiyat = 200, miktar = 3, isk1 = 10, isk2 = 5, isk3 = 0, isk4 = 2.5,"
                 " isk5 = 7, isk6 = 1, netfiyat = 1, nettoplam = 1, KDV_ORANI = 18 WHERE siparis_no = :N",
                 {{"N", no}});
    // Only the general discounts 1 and 3 apply, and together they give the factor 0.9 × 0.95.
    fx.db().exec("UPDATE tb_siparis SET genel_isk1o = 10, genel_isk2o = 0, genel_isk3o = 5 WHERE siparis_no = :N", {{"N", no}});
    const db::ResultSet l = lines(no);
    ASSERT_EQ(l.rowCount(), 1);
    // Converts a column to kuruş, so the checks below compare exact amounts.
    const auto kurus = [&](const char *kolon) { return para::kurus(l.toDouble(0, kolon)); };
    // 200 × 0.9 × 0.95 × 0.975 × 0.99 = 165.05775 → 165.06; × 0.93 = 153.5058 → 153.51 (not the
    // 153.50 of one rounding at the end).
    EXPECT_EQ(kurus("netfiyat"), 15351);
    // 153.51 × 3 = 460.53.
    EXPECT_EQ(kurus("nettoplam"), 46053);
    // tutar is the gross amount before any discount: 200 × 3 = 600.00.
    EXPECT_EQ(kurus("tutar"), 60000);
    // With the general factor 0.9 × 0.95: 141.12437625 → 141.12; × 0.93 = 131.2416 → 131.24; × 3.
    EXPECT_EQ(kurus("iskonto_yapilmis_tutar"), 39372);
    // 393.72 × 1.18 = 464.5896 → 464.59.
    EXPECT_EQ(kurus("kdv_tutar"), 7087);
    // The header's general discounts are repeated on the line.
    EXPECT_DOUBLE_EQ(l.toDouble(0, "genel_isk1"), 10);
    EXPECT_DOUBLE_EQ(l.toDouble(0, "genel_isk3"), 5);
    EXPECT_DOUBLE_EQ(l.toDouble(0, "isk4"), 2.5); // a fraction of a percent stays
}

TEST_F(SiparisDetayProc, RepsThatATransferMayName)
{
    const db::ResultSet reps = fx.db().query("EXEC ap_GetPlasiyer");
    expectColumns(reps, {"PLASIYER_KODU", "PLASIYER_ACIKLAMA"});
    // One row per record in TB_PLSKAYIT.
    ASSERT_EQ(reps.rowCount(), fx.db().scalar("SELECT COUNT(*) FROM TB_PLSKAYIT").toInt());
    ASSERT_GT(reps.rowCount(), 0);
    for (int r = 0; r < reps.rowCount(); ++r) {
        EXPECT_FALSE(reps.str(r, "PLASIYER_KODU").isEmpty());
        EXPECT_FALSE(reps.str(r, "PLASIYER_ACIKLAMA").isEmpty());
        if (r > 0) {
            // Strictly ascending: the reps come sorted by code, with no code repeated.
            EXPECT_LT(reps.str(r - 1, "PLASIYER_KODU"), reps.str(r, "PLASIYER_KODU"));
        }
    }
}

} // namespace
