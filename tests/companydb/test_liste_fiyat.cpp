// The customer's prices of the product list, worked out in C++: every kuruş the same as the
// database's own SQL gives (its round(), its order of operations), for the whole demo catalogue;
// and that round() is the money rule, half away from zero on the decimal value.

#include "companydb/TestFixture.h"
#include "companydb/procedures/ListePricing.h"
#include "core/Para.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iomanip>
#include <random>

using companydb::TemporaryCompanyDatabase;

namespace {

bool sameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class ListeRounding : public ::testing::Test {
protected:
    QVariant sqlRound(const QVariant &value, int digits = 2) const
    {
        return fx.db().scalar("SELECT round(:X, :N)", {{"X", value}, {"N", digits}});
    }

    TemporaryCompanyDatabase fx;
};

TEST_F(ListeRounding, SqlRoundIsHalfAwayFromZeroOnTheDecimalValue)
{
    struct Case {
        double value;
        int digits;
        double expected;
    };
    // Decimal halves that binary holds a little below (1.005, 0.285, 2.675), exact binary halves,
    // negative values, totals near a trillion where SQLite's own round() goes down, other digits.
    const Case cases[] = {{1.005, 2, 1.01},         {0.285, 2, 0.29},
                          {-0.285, 2, -0.29},       {2.675, 2, 2.68},
                          {1.115, 2, 1.12},         {8.345, 2, 8.35},
                          {111.105, 2, 111.11},     {1234567.895, 2, 1234567.9},
                          {99999.995, 2, 100000},   {0.125, 2, 0.13},
                          {0.005, 2, 0.01},         {1.0049, 2, 1.0},
                          {999.9999999999999, 2, 1000}, {615638492558.945, 2, 615638492558.95},
                          {642912378834.115, 2, 642912378834.12}, {-863808545328.745, 2, -863808545328.75},
                          {2.5, 0, 3},              {-2.5, 0, -3},
                          {0.45, 1, 0.5},           {1.0005, 3, 1.001},
                          {0.0, 2, 0.0},            {-0.004, 2, 0.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << std::setprecision(17) << c.value << " / " << c.digits);
        EXPECT_EQ(sqlRound(c.value, c.digits).toDouble(), c.expected);
        EXPECT_EQ(para::yuvarla(c.value, c.digits), c.expected);
    }
    EXPECT_EQ(fx.db().scalar("SELECT round(2.5)").toDouble(), 3.0);
    EXPECT_EQ(fx.db().scalar("SELECT round('1.005', 2)").toDouble(), 1.01);
    EXPECT_TRUE(sqlRound(QVariant()).isNull());
}

TEST_F(ListeRounding, SqlAndCppRoundPriceArithmeticAlike)
{
    // List prices in kuruş through the same steps as the list's prices: currency rates, discount
    // products, VAT, factors.
    std::mt19937_64 rng(20261212);
    std::uniform_int_distribution<int> kurus(1, 10000000), percent(0, 60);
    const double rates[] = {1.0, 34.8512, 36.4207, 43.9035};
    int checked = 0;
    for (int i = 0; i < 3000; ++i) {
        const double list = para::yuvarla(kurus(rng) / 100.0 * rates[i % 4], 2);
        const double discounted = list * (100 - percent(rng)) * (100 - percent(rng) / 2.0) * (100 - 5.0 * (i % 3)) * 100
                                  / 100000000.0;
        for (double v : {discounted, discounted * 120 / 100.0, discounted * 1.25, discounted * (100 - 7.5) / 100.0}) {
            ASSERT_TRUE(sameDouble(para::yuvarla(v, 2), sqlRound(v).toDouble())) << std::setprecision(17) << v;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 12000);
}

// The previous way of pricing, in SQL over the base tables: the reference the list must match.
const char *const kReferencePrices =
    "SELECT p.kod, p.liste, p.o1, p.o2, p.o3, p.o4, p.net,"
    "  ROUND(p.net * (100 + p.kdv) / 100.0, 2) AS kdvli,"
    "  ROUND(ROUND(p.net * (100 + p.kdv) / 100.0, 2) * :CARPAN, 2) AS sizin,"
    "  ROUND(p.net * (100 - p.o5) / 100.0, 2) AS iskfiat,"
    "  ROUND(p.puan * p.net / 100.0, 2) AS puanderger"
    " FROM (SELECT b.*, CASE WHEN b.kampanya = 1 AND b.kmp_fiat > 0"
    "         THEN min(b.kmp_fiat, ROUND(b.liste * (100 - b.o1) * (100 - b.o2) * (100 - b.o3) * (100 - b.o4) / 100000000.0, 2))"
    "         ELSE ROUND(b.liste * (100 - b.o1) * (100 - b.o2) * (100 - b.o3) * (100 - b.o4) / 100000000.0, 2) END AS net"
    "       FROM (SELECT s.STOK_KODU AS kod, s.KDV_ORANI AS kdv, s.KAMPANYA AS kampanya, s.KAMPANYA_FIAT AS kmp_fiat,"
    "               s.STOKPUAN AS puan, ROUND(s.LISTE_FIAT * IFNULL(d.DOVIZ_DEGER, 1), 2) AS liste,"
    "               COALESCE(im.ORAN1, ig.ORAN1, 0) AS o1, COALESCE(im.ORAN2, ig.ORAN2, 0) AS o2,"
    "               COALESCE(im.ORAN3, ig.ORAN3, 0) AS o3, COALESCE(im.ORAN4, ig.ORAN4, 0) AS o4,"
    "               CASE WHEN s.KAMPANYA = 2 THEN s.KAMPANYA_ORAN ELSE 0 END AS o5"
    "             FROM TB_STOKSABIT s"
    "             LEFT JOIN TB_DOVIZ d ON d.DOVIZ_ID = s.DOVIZ_TIPI"
    "             LEFT JOIN tb_cariiskonto im ON im.cari_kod = :CARI AND im.MARKA = s.MARKA AND s.MARKA <> ''"
    "             LEFT JOIN tb_cariiskonto ig ON ig.cari_kod = :CARI AND ig.MARKA = ''"
    "             WHERE s.STOK_KODU = :KOD LIMIT -1 OFFSET 0) b LIMIT -1 OFFSET 0) p";

TEST(ListePrices, EveryDemoProductIsPricedAsTheSqlPricesIt)
{
    TemporaryCompanyDatabase fx;
    const db::Database &db = fx.db();
    // The demo dealer has brand rates besides the general ones; a price factor makes "your price"
    // differ from the net price with VAT.
    ASSERT_GT(db.scalar("SELECT COUNT(*) FROM tb_cariiskonto WHERE cari_kod = '1203' AND MARKA <> ''").toInt(), 0);
    db.exec("UPDATE tb_carisabit SET kl_carpan = 1.37 WHERE cari_kod = '1203'");
    // Every product, through one category filter per main category, sales rep so passive ones too.
    const db::ResultSet groups = db.query("SELECT DISTINCT GRUP_KODU FROM TB_STOKSABIT");
    int compared = 0;
    for (int g = 0; g < groups.rowCount(); ++g) {
        const db::ResultSet list = db.query("EXEC ap_Liste '','', '1203',:G,'','','','','','','',0,0,1",
                                            {{"G", groups.str(g, 0)}});
        for (int r = 0; r < list.rowCount(); ++r) {
            const db::ResultSet ref = db.query(QString::fromUtf8(kReferencePrices),
                                               {{"KOD", list.str(r, "stok_kodu")}, {"CARI", "1203"}, {"CARPAN", 1.37}});
            ASSERT_EQ(ref.rowCount(), 1);
            const std::pair<const char *, const char *> columns[] = {
                {"LISTE_FIAT", "liste"}, {"oran1", "o1"},          {"oran2", "o2"},        {"oran3", "o3"},
                {"oran4", "o4"},         {"netmaliyet", "net"},    {"KDVNETMALIYET", "kdvli"},
                {"sizin_fiat", "sizin"}, {"ISKFIAT", "iskfiat"},   {"STOKPUANDEGER", "puanderger"}};
            for (const auto &[mine, theirs] : columns) {
                ASSERT_TRUE(sameDouble(list.toDouble(r, mine), ref.toDouble(0, theirs)))
                    << list.str(r, "stok_kodu").toStdString() << " " << mine << ": " << list.toDouble(r, mine)
                    << " against " << ref.toDouble(0, theirs);
            }
            ++compared;
        }
    }
    EXPECT_EQ(compared, db.scalar("SELECT COUNT(*) FROM TB_STOKSABIT").toInt());
}

} // namespace
