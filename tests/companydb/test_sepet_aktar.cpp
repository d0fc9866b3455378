// Lines into and between baskets: ap_SiparisToSepet (an earlier order back into the basket) and
// ap_SepetCariDegisim (the basket, or the user's part of it, moved to another customer).

#include "test_sepet_fixture.h"

#include "db/DbError.h"

using namespace sepet_test;

namespace {

class SepetAktar : public SepetFixture {
protected:
    // An order of the test customer with its lines (product, quantity, note).
    qlonglong placeOrder(const std::vector<std::tuple<QString, double, QString>> &lines)
    {
        // The next order number is one above the highest, or 1 on an empty table. SIRA then
        // numbers the lines from 1.
        const qlonglong no = fx.db().scalar("SELECT IFNULL(MAX(siparis_no), 0) + 1 FROM tb_siparis").toLongLong();
        fx.db().exec("INSERT INTO tb_siparis (siparis_no, cari_kodu, tarih, kayit_tarihi, onaylanmis)"
                     " VALUES (:N, :C, '2026-12-01', '2026-12-01 10:00:00', 'E')",
                     {{"N", no}, {"C", kCustomer}});
        int sira = 0;
        for (const auto &[code, quantity, note] : lines)
            fx.db().exec("INSERT INTO tb_siparisdetay (siparis_no, cari_kodu, SIRA, stok_kodu, miktar, sp_not)"
                         " VALUES (:N, :C, :S, :K, :M, :NOT)",
                         {{"N", no}, {"C", kCustomer}, {"S", ++sira}, {"K", code}, {"M", quantity}, {"NOT", note}});
        return no;
    }

    // Each field of the writer becomes a procedure argument. The result is one summary row whose
    // EKLENEN, ARTIRILAN and TOPLAM columns the tests read.
    db::ResultSet toBasket(qlonglong no, const Writer &w)
    {
        return fx.db().query("EXEC ap_SiparisToSepet :SIPNO,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:KAYITID",
                             {{"SIPNO", no}, {"PLASIYERMI", w.flag}, {"PLASIYERKODU", w.repCode},
                              {"TERMINALNO", w.terminal}, {"KAYITID", w.senderId}});
    }

    // The test below relies on a product with no line reading as 0, when it compares the target's
    // quantities.
    double quantityOf(const QString &code, const QString &customer = kCustomer) const
    {
        return fx.db().scalar("SELECT miktar FROM tb_sepet WHERE cari_kodu = :C AND stok_kodu = :K",
                              {{"C", customer}, {"K", code}}).toDouble();
    }

    // Another demo dealer, with an empty basket.
    QString otherCustomer() const
    {
        const QString code = fx.db().scalar("SELECT cari_kod FROM tb_carisabit WHERE cari_kod <> :C ORDER BY cari_kod LIMIT 1",
                                            {{"C", kCustomer}}).toString();
        fx.db().exec("DELETE FROM tb_sepet WHERE cari_kodu = :C", {{"C", code}});
        return code;
    }
};

TEST_F(SepetAktar, OrderLinesGoBackIntoTheBasketAddingToALineThatHoldsTheProduct)
{
    // The unticked line of 5 pieces is added after the basket is cleared, so it is the only line
    // the order can merge into.
    fx.db().exec("DELETE FROM tb_sepet WHERE cari_kodu = :C", {{"C", kCustomer}});
    addLine(kPlain, 5, kDealer, false);
    const qlonglong no = placeOrder({{kPlain, 3, QString()}, {kCampaign, 2, QStringLiteral("kırmızı olsun")},
                                     {QStringLiteral("ZQB-YOK"), 4, QString()}});

    const db::ResultSet rs = toBasket(no, kRep);
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.toInt(0, "EKLENEN"), 1);
    EXPECT_EQ(rs.toInt(0, "ARTIRILAN"), 1);
    // The product missing from the catalogue is counted in neither EKLENEN nor ARTIRILAN, so
    // TOPLAM is 2 and not 3.
    EXPECT_EQ(rs.toInt(0, "TOPLAM"), 2);

    // One line per product: the existing line holds both quantities and is ticked again.
    EXPECT_EQ(count("tb_sepet WHERE cari_kodu = '1203' AND stok_kodu = 'ZQB-100'"), 1);
    // 5 + 3 = 8, kept on the one existing line.
    EXPECT_DOUBLE_EQ(quantityOf(kPlain), 8);
    EXPECT_EQ(fx.db().scalar("SELECT sp_onay FROM tb_sepet WHERE stok_kodu = 'ZQB-100'").toInt(), 1);
    // The new line is the rep's, with the order line's note; a product gone from the catalogue stays out.
    const db::ResultSet added = fx.db().query("SELECT * FROM tb_sepet WHERE stok_kodu = :K", {{"K", kCampaign}});
    ASSERT_EQ(added.rowCount(), 1);
    EXPECT_DOUBLE_EQ(added.toDouble(0, "miktar"), 2);
    EXPECT_EQ(added.str(0, "plasiyermi"), "E");
    EXPECT_EQ(added.str(0, "plasiyer_kodu"), "P01");
    EXPECT_EQ(added.toInt(0, "terminal_no"), 1);
    EXPECT_EQ(added.str(0, "kayit_id"), "P01");
    EXPECT_EQ(added.str(0, "sp_not"), QStringLiteral("kırmızı olsun"));
    EXPECT_EQ(count("tb_sepet WHERE stok_kodu = 'ZQB-YOK'"), 0);
    // The rep's basket page shows the new line.
    EXPECT_EQ(sepet(kRep, false).rowCount(), 1);

    // The same order again adds to both lines; nothing is refused by the one-line rule.
    const db::ResultSet again = toBasket(no, kDealer);
    EXPECT_EQ(again.toInt(0, "EKLENEN"), 0);
    EXPECT_EQ(again.toInt(0, "TOPLAM"), 2);
    EXPECT_DOUBLE_EQ(quantityOf(kPlain), 11);
    EXPECT_DOUBLE_EQ(quantityOf(kCampaign), 4);
}

TEST_F(SepetAktar, AnUnknownOrderAddsNothing)
{
    const QString before = basketSnapshot();
    // An order number that no order has.
    const db::ResultSet rs = toBasket(987654, kDealer);
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.toInt(0, "TOPLAM"), 0);
    EXPECT_EQ(basketSnapshot(), before);
}

TEST_F(SepetAktar, MovingToTheSameOrAnUnknownCustomerIsRefusedAndChangesNothing)
{
    addLine(kPlain, 2);
    const QString before = basketSnapshot();
    // Refused targets: the same code, the same code padded with blanks (so codes are compared
    // trimmed), an empty code, and a code no customer has. Each call must throw.
    for (const QString &to : {kCustomer, QStringLiteral(" 1203 "), QString(), QStringLiteral("YOK-9")}) {
        SCOPED_TRACE(to.toStdString());
        EXPECT_THROW(fx.db().query("EXEC ap_SepetCariDegisim :EskiCariKod,:YeniCariKod,:PLASIYERKODU,:TumSepet",
                                   {{"EskiCariKod", kCustomer}, {"YeniCariKod", to}, {"PLASIYERKODU", ""}, {"TumSepet", true}}),
                     db::DbError);
    }
    // The snapshot is taken after every refusal, showing no partial move was left behind.
    EXPECT_EQ(basketSnapshot(), before);
}

// 1203's basket holds a dealer line written on terminal 2, one written on terminal 3 and a rep's
// line; the target customer already holds the first product.
TEST_F(SepetAktar, MovingSelectsTheWholeBasketOrTheLinesTheBasketShowsAsTheUsers)
{
    const Writer dealerTerminal3{QStringLiteral("H"), QString(), 3, kCustomer};
    const Writer rep2{QStringLiteral("E"), QStringLiteral("P02"), 1, QStringLiteral("P02")};
    struct Case {
        const char *name;
        db::Params scope;             // after the old and new codes
        QStringList moved;            // products that leave 1203's basket
    };
    // The whole basket moves all three lines, whatever rep code is passed. A user basket moves
    // only the lines of that user and terminal. With only four values, the rep code alone selects
    // the rep's lines, and a code on no line moves nothing.
    const Case cases[] = {
        {"whole basket", {{"PLASIYERKODU", "bayi1"}, {"TumSepet", true}},
         {kPlain, kCampaign, kNetPrice}},
        {"dealer's user basket on terminal 2",
         {{"PLASIYERKODU", ""}, {"TumSepet", false}, {"PLASIYERMI", "H"}, {"TERMINALNO", 2}}, {kPlain}},
        {"dealer's user basket on terminal 3",
         {{"PLASIYERKODU", ""}, {"TumSepet", false}, {"PLASIYERMI", "H"}, {"TERMINALNO", 3}}, {kCampaign}},
        {"rep's user basket", {{"PLASIYERKODU", "P02"}, {"TumSepet", false}, {"PLASIYERMI", "E"}, {"TERMINALNO", 1}},
         {kNetPrice}},
        {"rep code alone (four values)", {{"PLASIYERKODU", "P02"}, {"TumSepet", false}}, {kNetPrice}},
        {"a code on no line", {{"PLASIYERKODU", "bayi1"}, {"TumSepet", false}}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both baskets are rebuilt for each case, so one case's moves cannot change the next
        // case's start.
        fx.db().exec("DELETE FROM tb_sepet WHERE cari_kodu = :C", {{"C", kCustomer}});
        const QString target = otherCustomer();
        addLine(kPlain, 2, kDealer);
        addLine(kCampaign, 3, dealerTerminal3);
        addLine(kNetPrice, 4, rep2);
        // The target already holds 10 unticked pieces of kPlain, so moving kPlain must merge
        // quantities rather than add a second line.
        addLine(kPlain, 10, kDealer, false, 0, 0, QString(), target);

        // The call takes only as many arguments as the case supplies, so calls with four values
        // and calls with six are both exercised.
        QString sql = QStringLiteral("EXEC ap_SepetCariDegisim :EskiCariKod,:YeniCariKod");
        db::Params params = {{"EskiCariKod", kCustomer}, {"YeniCariKod", target}};
        for (const db::Param &p : c.scope) {
            sql += QStringLiteral(",:") + p.name;
            params.push_back(p);
        }
        const db::ResultSet rs = fx.db().query(sql, params);
        EXPECT_EQ(rs.toInt(0, "TASINAN"), c.moved.size());

        const double start[] = {2, 3, 4};
        const QString codes[] = {kPlain, kCampaign, kNetPrice};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(codes[i].toStdString());
            const bool moved = c.moved.contains(codes[i]);
            // A moved product leaves 1203's basket entirely. At the target, its quantity is what
            // was there plus what came, for example 10 + 2 = 12 for kPlain.
            EXPECT_EQ(count(QStringLiteral("tb_sepet WHERE cari_kodu = '1203' AND stok_kodu = '%1'").arg(codes[i])), moved ? 0 : 1);
            const double targetBefore = i == 0 ? 10 : 0;
            EXPECT_DOUBLE_EQ(quantityOf(codes[i], target), targetBefore + (moved ? start[i] : 0));
            // At most one target line per product remains after any move.
            EXPECT_LE(count(QStringLiteral("tb_sepet WHERE cari_kodu = '%1' AND stok_kodu = '%2'").arg(target, codes[i])), 1);
        }
    }
}

} // namespace
