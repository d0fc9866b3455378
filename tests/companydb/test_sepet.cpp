// The basket procedures: ap_Sepet (lines, prices, totals as outputs), ap_SepetDelete,
// ap_SepetDeleteID, and the open-basket views of the lookups.

#include "test_sepet_fixture.h"

using namespace sepet_test;

namespace {

using Sepet = SepetFixture;

// The procedure's row order is not assumed; a row is found by its product code. -1 means the
// product is absent, and using that index would read outside the result.
int rowOf(const db::ResultSet &rs, const QString &code)
{
    for (int r = 0; r < rs.rowCount(); ++r) {
        if (rs.str(r, "stok_kodu") == code)
            return r;
    }
    return -1;
}

TEST_F(Sepet, LinesCarryTheCustomersPricesAndTotalsCoverTickedLinesOnly)
{
    addLine(kPlain, 2);
    addLine(kCampaign, 5);
    addLine(kNetPrice, 1, kDealer, false); // unticked: shown, not counted
    Totals t;
    // true asks for the customer's whole basket, not only this user's part. The totals come back
    // through output parameters into t.
    const db::ResultSet rs = sepet(kDealer, true, &t);
    ASSERT_EQ(rs.rowCount(), 3);

    const int plain = rowOf(rs, kPlain);
    // Worked: list price 100 less 25% and then 20% gives 100 × .75 × .8 = 60. With VAT that is 72,
    // so the rate is 20%. Two pieces give 120 net and 144 with VAT.
    EXPECT_DOUBLE_EQ(rs.toDouble(plain, "Liste_fiat"), 100);
    EXPECT_DOUBLE_EQ(rs.toDouble(plain, "ORAN1"), 25);
    EXPECT_DOUBLE_EQ(rs.toDouble(plain, "ORAN2"), 20);
    EXPECT_DOUBLE_EQ(rs.toDouble(plain, "NETMALIYET"), 60);
    EXPECT_DOUBLE_EQ(rs.toDouble(plain, "KDVNETMALIYET"), 72);
    EXPECT_DOUBLE_EQ(rs.toDouble(plain, "NETTOPLAM"), 120);
    EXPECT_DOUBLE_EQ(rs.toDouble(plain, "KDVLINETTOPLAM"), 144);
    EXPECT_EQ(rs.str(plain, "stok_durum"), "1VAR");
    EXPECT_DOUBLE_EQ(rs.toDouble(plain, "STOK_BAKIYE"), 100);
    EXPECT_EQ(rs.str(plain, "sepet_kayit"), kCustomer);
    EXPECT_EQ(rs.toInt(plain, "sp_onay"), 1);
    EXPECT_GT(rs.toInt(plain, "INCKEYNO"), 0);

    const int campaign = rowOf(rs, kCampaign);
    EXPECT_DOUBLE_EQ(rs.toDouble(campaign, "ORAN6"), 10); // the campaign quantity is reached
    EXPECT_DOUBLE_EQ(rs.toDouble(campaign, "NETMALIYET"), 27); // 50 × .75 × .8 × .9
    EXPECT_EQ(rs.toInt(campaign, "KAMPANYA"), 2);
    // The unticked line is still listed with sp_onay 0, but it adds nothing to the totals.
    EXPECT_EQ(rs.toInt(rowOf(rs, kNetPrice), "sp_onay"), 0);

    // Ticked: 200 + 250 gross, 120 + 135 net, VAT 24 + 13.5
    EXPECT_DOUBLE_EQ(t.gross, 450);
    // The total discount is gross minus net: 450 − (120 + 135) = 195.
    EXPECT_DOUBLE_EQ(t.totalDiscount, 195);
    EXPECT_DOUBLE_EQ(t.lineDiscounts, 0);
    EXPECT_DOUBLE_EQ(t.vat, 37.5);
}

struct PriceCase {
    const char *name;
    QString code;
    double quantity;
    double lineDiscount;
    double specialPrice;
    double net;
    double lineDiscountTotal; // @SATIRISK
    double campaignRate;      // ORAN6
};

class SepetPrices : public SepetFixture, public ::testing::WithParamInterface<PriceCase> {};

// Each case uses the rep's own basket with a single line. Gross minus total discount must equal
// that line's net total.
TEST_P(SepetPrices, NetPriceAndLineDiscount)
{
    const PriceCase &c = GetParam();
    addLine(c.code, c.quantity, kRep, true, c.lineDiscount, c.specialPrice);
    Totals t;
    const db::ResultSet rs = sepet(kRep, false, &t);
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_DOUBLE_EQ(rs.toDouble(0, "NETMALIYET"), c.net);
    EXPECT_DOUBLE_EQ(rs.toDouble(0, "NETTOPLAM"), c.net * c.quantity);
    EXPECT_DOUBLE_EQ(rs.toDouble(0, "ORAN6"), c.campaignRate);
    EXPECT_DOUBLE_EQ(t.lineDiscounts, c.lineDiscountTotal);
    EXPECT_NEAR(t.gross - t.totalDiscount, c.net * c.quantity, 1e-9);
}

// Worked rows: 60 × (1 − .10) = 54, and a line discount of 2 × (60 − 54) = 12. A special price of
// 40 replaces 60, giving 2 × 20 = 40. Four pieces stay below the campaign quantity, so the price
// is 50 × .75 × .8 = 30 with no ORAN6. Rounding: 0.285 becomes 0.29, and 2 × (60 − 0.29) = 119.42.
// Likewise 60 × (1 − .12345) = 52.593 becomes 52.59, and 3 × 7.41 = 22.23.
INSTANTIATE_TEST_SUITE_P(
    Cases, SepetPrices,
    ::testing::Values(PriceCase{"extraDiscount", kPlain, 2, 10, 0, 54, 12, 0},
                      PriceCase{"specialPrice", kPlain, 2, 0, 40, 40, 40, 0},
                      PriceCase{"belowCampaignQuantity", kCampaign, 4, 0, 0, 30, 0, 0},
                      PriceCase{"campaignNetPriceWins", kNetPrice, 3, 0, 0, 30, 0, 0},
                      PriceCase{"campaignNetPriceAndExtraDiscount", kNetPrice, 1, 50, 0, 15, 15, 0},
                      // prices stored with more than two decimals round half away from zero
                      PriceCase{"specialPriceOfHalfAKurus", kPlain, 2, 0, 0.285, 0.29, 119.42, 0},
                      PriceCase{"specialPriceOfHalfAKurusAbove1", kPlain, 1, 0, 1.005, 1.01, 58.99, 0},
                      PriceCase{"extraDiscountNotRound", kPlain, 3, 12.345, 0, 52.59, 22.23, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Sepet, UserBasketHoldsOnlyThisUsersLinesOnThisTerminal)
{
    addLine(kPlain, 1, kDealer);
    addLine(kCampaign, 1, kRep);
    // Same user on a different terminal: this line belongs to the customer's basket, but not to
    // the dealer's basket on kDealer's terminal.
    Writer otherTerminal = kDealer;
    otherTerminal.terminal = 3;
    addLine(kNetPrice, 1, otherTerminal);
    addLine(kPlain, 7, kDealer, true, 0, 0, QString(), QStringLiteral("1204")); // another customer

    const db::ResultSet mine = sepet(kDealer, false);
    // Only kPlain remains. Another terminal, another user and another customer (1204) each exclude
    // a line.
    ASSERT_EQ(mine.rowCount(), 1);
    EXPECT_EQ(mine.str(0, "stok_kodu"), kPlain);
    EXPECT_EQ(sepet(kRep, false).rowCount(), 1);
    // The whole basket holds every line of customer 1203, whatever the user or terminal, but not
    // 1204's line.
    EXPECT_EQ(sepet(kDealer, true).rowCount(), 3);
}

TEST_F(Sepet, EmptyBasketHasNoRowsAndZeroTotals)
{
    // The totals start at 1, so zeros prove the procedure wrote them rather than leaving them
    // untouched.
    Totals t{1, 1, 1, 1};
    EXPECT_EQ(sepet(kDealer, true, &t).rowCount(), 0);
    EXPECT_EQ(t.gross, 0);
    EXPECT_EQ(t.totalDiscount, 0);
    EXPECT_EQ(t.vat, 0);
}

struct DeleteCase {
    const char *name;
    bool whole;
    int dealerLinesLeft;
    int repLinesLeft;
};

class SepetDelete : public SepetFixture, public ::testing::WithParamInterface<DeleteCase> {};

// The ticked and unticked dealer lines are both removed, since the page shows both. The rep's line
// goes only when the whole basket is deleted. Customer 1204's line survives in both cases.
TEST_P(SepetDelete, DeletesTheLinesThePageShows)
{
    addLine(kPlain, 1, kDealer);
    addLine(kCampaign, 1, kDealer, false);
    addLine(kNetPrice, 1, kRep);
    addLine(kPlain, 1, kDealer, true, 0, 0, QString(), QStringLiteral("1204"));
    fx.db().exec("EXEC ap_SepetDelete :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU",
                 {{"CARIKOD", kCustomer}, {"PLASIYERMI", "H"}, {"PLASIYERKODU", ""}, {"TERMINALNO", 2},
                  {"TUMU", GetParam().whole}});
    EXPECT_EQ(count("tb_sepet WHERE cari_kodu = '1203' AND plasiyermi = 'H'"), GetParam().dealerLinesLeft);
    EXPECT_EQ(count("tb_sepet WHERE cari_kodu = '1203' AND plasiyermi = 'E'"), GetParam().repLinesLeft);
    EXPECT_EQ(count("tb_sepet WHERE cari_kodu = '1204'"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, SepetDelete,
                         ::testing::Values(DeleteCase{"userBasket", false, 0, 1}, DeleteCase{"wholeBasket", true, 0, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Sepet, DeleteByKeyRemovesOneLine)
{
    // addLine returns the key of the line it wrote; that key is what ap_SepetDeleteID takes.
    const qlonglong first = addLine(kPlain, 1);
    addLine(kCampaign, 1);
    fx.db().exec("EXEC ap_SepetDeleteID :KEY", {{"KEY", first}});
    EXPECT_EQ(count("tb_sepet"), 1);
    EXPECT_EQ(fx.db().scalar("SELECT stok_kodu FROM tb_sepet").toString(), kCampaign);
}

TEST_F(Sepet, OpenBasketViewsGroupByCustomer)
{
    addLine(kPlain, 2, kRep);
    addLine(kCampaign, 1, kRep);
    addLine(kNetPrice, 1, kDealer);
    // Only the rep P01's two lines are grouped under the customer. TUTAR is 2 × 100 + 1 × 50 =
    // 250, the list prices, not the discounted ones.
    const db::ResultSet reps =
        fx.db().query("SELECT * FROM vw_pls_aciksepet where 1=1 and plasiyer_kodu='P01'");
    ASSERT_EQ(reps.rowCount(), 1);
    EXPECT_EQ(reps.str(0, "cari_kodu"), kCustomer);
    EXPECT_EQ(reps.toInt(0, "KALEMADET"), 2);
    EXPECT_DOUBLE_EQ(reps.toDouble(0, "TUTAR"), 250);
    EXPECT_FALSE(reps.str(0, "cari_isim").isEmpty());

    // The customer view counts every open line of the customer, whoever wrote it.
    const db::ResultSet all = fx.db().query("SELECT * FROM vw_musteri_aciksepet where 1=1");
    ASSERT_EQ(all.rowCount(), 1);
    EXPECT_EQ(all.toInt(0, "KALEMADET"), 3);
    EXPECT_FALSE(all.str(0, "KAYITTARIH").isEmpty());
    for (const char *column : {"ilce", "il", "PLASIYER_KODU", "GRUBU"})
        EXPECT_TRUE(all.hasColumn(column)) << column;
}

} // namespace

namespace {

TEST_F(SepetFixture, LiveConnectionsNameTheirCustomers)
{
    // The two terminals of 1203 give one distinct customer. The row without a customer code and
    // the row of another database give none.
    fx.db().exec("INSERT INTO tb_baglanti (PROGRAM_ADI, VERITABANI, SON_GORULME) VALUES"
                 " ('1203.t2', 'SIRKET', '2026-12-12 10:00:00'), ('1203.t3', 'SIRKET', '2026-12-12 10:01:00'),"
                 " ('banner', 'SIRKET', '2026-12-12 10:00:00'), ('1204.t1', 'BASKA', '2026-12-12 10:00:00')");
    const db::ResultSet rs =
        fx.db().query("SELECT DISTINCT CARI_KOD FROM vw_online_cari WHERE VERITABANI = :DBFILTER ORDER BY CARI_KOD",
                      {{"DBFILTER", "SIRKET"}});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.str(0, 0), kCustomer);
}

} // namespace
