// The customer's prices of the product list, worked out in C++: every kuruş the same as the
// database's own SQL gives (its round(), its order of operations), for the whole demo catalogue.

#include "companydb/TestFixture.h"
#include "companydb/procedures/ListePricing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <random>

using companydb::TemporaryCompanyDatabase;
using companydb::procedures::liste::roundLikeSqlite;

namespace {

bool sameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class ListeRounding : public ::testing::Test {
protected:
    double sqliteRound(double value, int digits = 2) const
    {
        return fx.db().scalar("SELECT round(:X, :N)", {{"X", value}, {"N", digits}}).toDouble();
    }

    TemporaryCompanyDatabase fx;
};

TEST_F(ListeRounding, AgreesWithSqliteOnHalfwayAndAwkwardValues)
{
    // Decimal halves that binary cannot hold (2.675 is stored a little below), exact binary halves,
    // negative values, zero, large and tiny values.
    for (double v : {2.675, 1.005, 111.105, 0.125, 10.125, 0.285, 1.115, 8.345, 1234567.895, 2.5, 0.005,
                     -2.675, -0.001, 0.0, 1e15 + 0.3, 123456789012.345, 0.3, 1e-7, 99999.995})
        EXPECT_TRUE(sameDouble(roundLikeSqlite(v, 2), sqliteRound(v))) << v;
    for (int digits : {0, 1, 3})
        EXPECT_TRUE(sameDouble(roundLikeSqlite(2.675, digits), sqliteRound(2.675, digits))) << digits;
}

TEST_F(ListeRounding, AgreesWithSqliteOnPriceArithmetic)
{
    // List prices in kuruş through the same steps as the list's prices: currency rates, discount
    // products, VAT, factors.
    std::mt19937_64 rng(20261212);
    std::uniform_int_distribution<int> kurus(1, 10000000), percent(0, 60);
    const double rates[] = {1.0, 34.8512, 36.4207, 43.9035};
    int checked = 0;
    for (int i = 0; i < 3000; ++i) {
        const double list = roundLikeSqlite(kurus(rng) / 100.0 * rates[i % 4], 2);
        const double discounted = list * (100 - percent(rng)) * (100 - percent(rng) / 2.0) * (100 - 5.0 * (i % 3)) * 100
                                  / 100000000.0;
        for (double v : {discounted, discounted * 120 / 100.0, discounted * 1.25, discounted * (100 - 7.5) / 100.0}) {
            ASSERT_TRUE(sameDouble(roundLikeSqlite(v, 2), sqliteRound(v))) << std::setprecision(17) << v;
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
