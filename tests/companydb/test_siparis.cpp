// Turning the basket into an order (ap_SiparisKaydetDepo) with its missing-items steps, the
// payment path (ap_OdemeyeYonlendir, ap_OdemeIstekKaydet) and the shipment types.

#include "test_sepet_fixture.h"

#include "db/DbError.h"

using namespace sepet_test;

namespace {

// Inputs of one order call; the defaults give a dealer ordering the whole basket with balance rule
// BVAR, ARAS KARGO shipment, branch 12 and no freight.
struct OrderCall {
    Writer writer = kDealer;
    bool whole = true;
    QString balanceRule = QStringLiteral("BVAR");
    QString shipment = QStringLiteral("ARAS KARGO");
    QString branch = QStringLiteral("12");
    qlonglong warehouse = 0; // 0: the shipping warehouse
    bool freight = false;
};

// A fourth product, for the lines that stay out of an order.
const QString kOther = QStringLiteral("ZQB-400");

// Adds to the base fixture a fourth product, kOther, at 80 TL with VAT 20 % and 100 in stock; this
// runs after the base SetUp has emptied the order tables.
class Siparis : public SepetFixture {
protected:
    void SetUp() override
    {
        SepetFixture::SetUp();
        addProduct(kOther, 80, 20, 0, 0, 0, 0);
        setStock(kOther, 100);
    }

    // Calls the procedure as the order submission does; returns @MESAJ.
    QString order(const OrderCall &c = {})
    {
        // Binds the shared basket scope and then the order inputs; a zero warehouse is replaced by
        // shippingWarehouse(), and the writer's sender id goes to @GONDERENID.
        db::StoredProc sp(fx.db(), "ap_SiparisKaydetDepo");
        scope(sp, c.writer, c.whole)
            .in("@SIPARISNOT", QStringLiteral("Acele"))
            .in("@SEVKTIPI", c.balanceRule)
            .in("@SEVKFIRMA", c.shipment)
            .in("@NAKLIYE", c.freight, db::DbType::Boolean)
            .in("@SUBEKODU", c.branch)
            .in("@DEPOKODU", c.warehouse ? c.warehouse : shippingWarehouse(), db::DbType::Integer)
            .in("@GONDERENID", c.writer.senderId)
            .out("@MESAJ", db::DbType::String);
        // The refusal tests rely on this call throwing db::DbError when the procedure fails.
        sp.execute();
        return sp.output("@MESAJ").toString();
    }

    // Payable total of the whole dealer basket: gross minus total discount plus VAT, the same sum
    // the tests expect in the order's genel_toplam.
    double basketTotal()
    {
        Totals t;
        sepet(kDealer, true, &t);
        return t.gross - t.totalDiscount + t.vat;
    }

    // Lists the ticked lines whose quantity exceeds the stock, with the shortfall in EKSIKMIKTAR.
    db::ResultSet missingItems(bool whole = true)
    {
        db::StoredProc sp(fx.db(), "ap_SiparisEksikListesi");
        scope(sp, kDealer, whole);
        return sp.open();
    }
};

TEST_F(Siparis, TickedLinesBecomeOneOrderAndLeaveTheBasket)
{
    // A ticked line of 2 × 100 TL, with a note that must reach the order line.
    addLine(kPlain, 2, kDealer, true, 0, 0, QStringLiteral("ön tampon"));
    // 5 pieces reach KAMPANYA_ADET, so the 10 % campaign applies.
    addLine(kCampaign, 5);
    // Unticked: this line stays in the basket and out of the order.
    addLine(kNetPrice, 1, kDealer, false);
    Totals before;
    // Basket totals taken before ordering, to compare with the order head.
    sepet(kDealer, true, &before);

    const QString message = order();
    // SetUp emptied tb_siparis, so the maximum number is the order just written.
    const qlonglong no = fx.db().scalar("SELECT MAX(siparis_no) FROM tb_siparis").toLongLong();
    EXPECT_TRUE(message.contains(QString::number(no))) << message.toStdString();

    const db::ResultSet head = fx.db().query("SELECT * FROM tb_siparis");
    ASSERT_EQ(head.rowCount(), 1);
    EXPECT_EQ(head.str(0, "cari_kodu"), kCustomer);
    EXPECT_EQ(head.str(0, "onaylanmis"), "H");
    EXPECT_EQ(head.str(0, "muhasebe_onay"), "H");
    EXPECT_EQ(head.str(0, "kilitli"), "H");
    EXPECT_EQ(head.toInt(0, "SUBE_KODU"), 12); // the whole branch code, not its first character
    EXPECT_EQ(head.str(0, "SEVKFIRMA"), "ARAS KARGO");
    EXPECT_EQ(head.str(0, "SEVKTIPI"), "BVAR");
    EXPECT_EQ(head.str(0, "siparis_not"), "Acele");
    EXPECT_EQ(head.str(0, "GONDERENID"), kCustomer);
    // The head carries the basket's totals, and genel_toplam is gross − discount + VAT.
    EXPECT_DOUBLE_EQ(head.toDouble(0, "brut_toplam"), before.gross);
    EXPECT_DOUBLE_EQ(head.toDouble(0, "iskonto"), before.totalDiscount);
    EXPECT_DOUBLE_EQ(head.toDouble(0, "kdv"), before.vat);
    EXPECT_DOUBLE_EQ(head.toDouble(0, "genel_toplam"), before.gross - before.totalDiscount + before.vat);

    const db::ResultSet lines = fx.db().query("SELECT * FROM tb_siparisdetay ORDER BY SIRA");
    // Only the two ticked lines are ordered; SIRA keeps them in basket order.
    ASSERT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(lines.str(0, "stok_kodu"), kPlain);
    EXPECT_EQ(lines.str(0, "sp_not"), QStringLiteral("ön tampon"));
    // 100 TL less 25 % and 20 %: 100 × 0.75 × 0.80 = 60.
    EXPECT_DOUBLE_EQ(lines.toDouble(0, "netfiyat"), 60);
    EXPECT_DOUBLE_EQ(lines.toDouble(1, "isk6"), 10);
    // 50 × 0.75 × 0.80 = 30, less the 10 % campaign in isk6 gives 27, and 5 pieces give 135.
    EXPECT_DOUBLE_EQ(lines.toDouble(1, "nettoplam"), 135);

    // The ordered lines are deleted from the basket; only the unticked kNetPrice line is left.
    const db::ResultSet left = fx.db().query("SELECT stok_kodu FROM tb_sepet");
    ASSERT_EQ(left.rowCount(), 1);
    EXPECT_EQ(left.str(0, 0), kNetPrice);
    // The new order is listed as waiting for delivery under its number.
    EXPECT_EQ(fx.db().query("SELECT * FROM VW_SIPARIS_TESLIM where 1=1").toInt(0, "sipno"), no);

    // Once transferred, the order leaves the waiting list and is found by its ERP number.
    fx.db().exec("UPDATE tb_siparis SET onaylanmis = 'E', entegre = 'E', entegre_no = 'S00000000000042'");
    // An order that is approved and integrated drops out of the waiting view.
    EXPECT_EQ(count("VW_SIPARIS_TESLIM"), 0);
    const db::ResultSet erp = fx.db().query("SELECT * FROM VW_MUSTERI_SIPARIS where 1=1 ORDER BY TARIH DESC");
    ASSERT_EQ(erp.rowCount(), 1);
    EXPECT_EQ(erp.str(0, "FATIRS_NO"), "S00000000000042");
    EXPECT_EQ(erp.str(0, "CARI_KOD"), kCustomer);
}

TEST_F(Siparis, UserBasketOrdersOnlyThisUsersLines)
{
    addLine(kPlain, 1, kDealer);
    addLine(kCampaign, 1, kRep);
    OrderCall c;
    // whole = false limits the order to the dealer's own line; the rep's kCampaign line stays in
    // the basket.
    c.whole = false;
    order(c);
    EXPECT_EQ(count("tb_siparisdetay"), 1);
    EXPECT_EQ(fx.db().scalar("SELECT stok_kodu FROM tb_sepet").toString(), kCampaign);
}

TEST_F(Siparis, FailureHalfWayLeavesTheBasketAsItWasAndNoOrder)
{
    addLine(kPlain, 2);
    // A rep's ticked line with a 5 % line discount; it is included because the call takes the
    // whole basket.
    addLine(kCampaign, 5, kRep, true, 5);
    addLine(kNetPrice, 1); // its detail row is refused
    addLine(kOther, 1, kDealer, false);
    // The trigger aborts the kNetPrice detail insert, so the call fails partway through writing
    // the order.
    fx.db().exec("CREATE TRIGGER tr_test_red BEFORE INSERT ON tb_siparisdetay WHEN NEW.stok_kodu = 'ZQB-300'"
                 " BEGIN SELECT RAISE(ABORT, 'satır reddedildi'); END");
    const QString before = basketSnapshot();

    EXPECT_THROW(order(), db::DbError);
    // The whole call is undone: the basket rows are unchanged, and no head or line remains.
    EXPECT_EQ(basketSnapshot(), before);
    EXPECT_EQ(count("tb_siparis"), 0);
    EXPECT_EQ(count("tb_siparisdetay"), 0);

    // The connection is usable and the order goes through once the fault is gone.
    fx.db().exec("DROP TRIGGER tr_test_red");
    order();
    // The three ticked lines become order lines; the unticked kOther line stays behind.
    EXPECT_EQ(count("tb_siparisdetay"), 3);
}

TEST_F(Siparis, NothingTickedIsAnErrorAndWritesNothing)
{
    addLine(kPlain, 2, kDealer, false);
    // With no ticked line the call is refused; the unticked line stays, and no head is written.
    EXPECT_THROW(order(), db::DbError);
    EXPECT_EQ(count("tb_siparis"), 0);
    EXPECT_EQ(count("tb_sepet"), 1);
}

// One balance-rule case: the stock of kPlain before a ticked line of 5 is ordered, and the outcome
// expected from it.
struct BalanceCase {
    const char *name;
    QString rule;
    double stock;
    double ordered;      // quantity of the order line, 0: no order
    double balance;      // EKSIK_MIKTAR of the order line
    double leftInBasket; // quantity left in the basket, 0: line gone
    // The cases use BAKIYE for a tracked shortfall and SEPETTE for a part left in the basket.
    const char *missingRecord; // islem of the missing-items record, "" for none
};

// Each case runs on a new Siparis fixture with the case's parameters.
class SiparisBalance : public Siparis, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(SiparisBalance, MissingQuantityFollowsTheBalanceRule)
{
    const BalanceCase &c = GetParam();
    // Replaces the 100 pieces set in SetUp; with 5 ordered, a stock of 3 leaves a shortfall of 2.
    setStock(kPlain, c.stock);
    addLine(kPlain, 5);
    OrderCall call;
    call.balanceRule = c.rule;
    // ordered 0 marks a refused order: nothing is written, and the basket is untouched.
    if (c.ordered == 0) {
        const QString before = basketSnapshot();
        EXPECT_THROW(order(call), db::DbError);
        EXPECT_EQ(basketSnapshot(), before);
        EXPECT_EQ(count("tb_siparis"), 0);
        EXPECT_EQ(count("tb_siparis_eksik"), 0);
        return;
    }
    order(call);
    const db::ResultSet record = fx.db().query("SELECT islem, eksik_miktar, siparis_no FROM tb_siparis_eksik");
    if (*c.missingRecord) {
        ASSERT_EQ(record.rowCount(), 1);
        EXPECT_EQ(record.str(0, 0), QString::fromLatin1(c.missingRecord));
        // Every case with a record has a stock of 3 against 5 ordered, so the recorded shortfall
        // is 2.
        EXPECT_DOUBLE_EQ(record.toDouble(0, 1), 2);
        EXPECT_EQ(record.toInt(0, 2), fx.db().scalar("SELECT siparis_no FROM tb_siparis").toInt());
    } else {
        EXPECT_EQ(record.rowCount(), 0);
    }
    // Under BVAR the full 5 is ordered with EKSIK_MIKTAR 2; under BYOK with stock 3, only 3 are
    // ordered, with no balance.
    EXPECT_DOUBLE_EQ(fx.db().scalar("SELECT miktar FROM tb_siparisdetay").toDouble(), c.ordered);
    EXPECT_DOUBLE_EQ(fx.db().scalar("SELECT EKSIK_MIKTAR FROM tb_siparisdetay").toDouble(), c.balance);
    if (c.leftInBasket == 0) {
        EXPECT_EQ(count("tb_sepet"), 0);
    } else {
        const db::ResultSet left = fx.db().query("SELECT miktar, sp_onay FROM tb_sepet");
        ASSERT_EQ(left.rowCount(), 1);
        EXPECT_DOUBLE_EQ(left.toDouble(0, 0), c.leftInBasket);
        EXPECT_EQ(left.toInt(0, 1), 0); // kept back, not ticked for the next order
    }
}

// Case names become test names. An empty rule behaves like BVAR, BYOK with stock 10 orders all 5
// and records nothing, and BYOK with stock 0 is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, SiparisBalance,
    ::testing::Values(BalanceCase{"trackedKeepsFullQuantity", "BVAR", 3, 5, 2, 0, "BAKIYE"},
                      BalanceCase{"noChoiceIsTracked", "", 3, 5, 2, 0, "BAKIYE"},
                      BalanceCase{"untrackedOrdersStockLeavesRest", "BYOK", 3, 3, 0, 2, "SEPETTE"},
                      BalanceCase{"untrackedEnoughStock", "BYOK", 10, 5, 0, 0, ""},
                      BalanceCase{"untrackedNothingInStock", "BYOK", 0, 0, 0, 0, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Siparis, MissingItemsListAndCancellingTheMissingPart)
{
    setStock(kPlain, 3);
    setStock(kCampaign, 0);
    addLine(kPlain, 5);
    addLine(kCampaign, 2);
    addLine(kNetPrice, 4);            // in stock
    setStock(kOther, 0);
    addLine(kOther, 9, kDealer, false); // not ticked: not asked about

    // Shortfalls are kPlain 5 − 3 = 2 and kCampaign 2 − 0 = 2; kNetPrice has 100 in stock and
    // kOther is unticked, so there are two rows.
    const db::ResultSet missing = missingItems();
    ASSERT_EQ(missing.rowCount(), 2);
    EXPECT_EQ(missing.str(0, "STOK_KODU"), kPlain);
    EXPECT_DOUBLE_EQ(missing.toDouble(0, "EKSIKMIKTAR"), 2);
    EXPECT_EQ(missing.str(1, "STOK_KODU"), kCampaign);
    EXPECT_DOUBLE_EQ(missing.toDouble(1, "EKSIKMIKTAR"), 2);
    EXPECT_EQ(missing.str(1, "MARKA"), "SACHS");
    EXPECT_FALSE(missing.str(0, "STOK_ADI").isEmpty());

    db::StoredProc cancel(fx.db(), "ap_SiparisEksikSilGuncelle");
    // Cancelling lowers kPlain's ticked line to its stock of 3 and unticks kCampaign, which has
    // none. No row is deleted, so all 4 remain, and two IPTAL entries without an order number
    // record 2 + 2 = 4 pieces.
    scope(cancel, kDealer, true).execute();
    // Nothing is short once the ticked quantities fit the stock.
    EXPECT_EQ(missingItems().rowCount(), 0);
    EXPECT_DOUBLE_EQ(fx.db().scalar("SELECT miktar FROM tb_sepet WHERE stok_kodu = :K AND sp_onay = 1", {{"K", kPlain}}).toDouble(), 3);
    EXPECT_EQ(fx.db().scalar("SELECT sp_onay FROM tb_sepet WHERE stok_kodu = :K", {{"K", kCampaign}}).toInt(), 0);
    EXPECT_EQ(count("tb_sepet"), 4);
    EXPECT_EQ(count("tb_siparis_eksik WHERE islem = 'IPTAL' AND siparis_no IS NULL"), 2);
    EXPECT_DOUBLE_EQ(fx.db().scalar("SELECT SUM(eksik_miktar) FROM tb_siparis_eksik").toDouble(), 4);
}

// The quantity dialog finds a customer's line of a product by its code; a second line of it
// (another writer, another letter case) would be ordered twice.
TEST_F(Siparis, TheBasketHoldsOneLinePerCustomerAndProduct)
{
    addLine(kPlain, 3, kDealer);
    // A second kPlain line for the same customer is refused, whether another writer adds it or it
    // is written in small letters.
    EXPECT_THROW(addLine(kPlain, 3, kRep), db::DbError);
    EXPECT_THROW(addLine(kPlain.toLower(), 1, kDealer), db::DbError);
    // The same product in another customer's basket is allowed.
    addLine(kPlain, 2, kDealer, true, 0, 0, QString(), QStringLiteral("1204")); // another customer's basket
    EXPECT_EQ(count("tb_sepet WHERE cari_kodu = '1203'"), 1);
    EXPECT_EQ(count("tb_sepet"), 2);
}

// The missing-items list, the cancelling and the order read the stock of the warehouse the user
// chose, not the first one.
TEST_F(Siparis, MissingItemsCancellingAndOrderUseTheChosenWarehouse)
{
    // Up to four warehouses in the order shippingWarehouse() uses, so depolar[0] is the shipping
    // warehouse.
    const QList<qlonglong> depolar = [&] {
        QList<qlonglong> d;
        const db::ResultSet rs = fx.db().query("SELECT DEPO_KODU FROM tb_depo ORDER BY SIRA, DEPO_KODU LIMIT 4");
        for (int r = 0; r < rs.rowCount(); ++r)
            d << rs.toInt(r, 0);
        return d;
    }();
    ASSERT_GE(depolar.size(), 2) << "the demo data needs two warehouses";
    const qlonglong ikinci = depolar[1];
    // In the second warehouse, kPlain has 2 pieces and kCampaign has 10.
    for (const auto &[kod, bakiye] : {std::pair{kPlain, 2}, std::pair{kCampaign, 10}})
        fx.db().exec("INSERT OR REPLACE INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE, STOK_DURUM) VALUES (:K, :D, :B, '1VAR')",
                     {{"K", kod}, {"D", ikinci}, {"B", bakiye}});
    addLine(kPlain, 5); // the first warehouse has 100
    addLine(kCampaign, 1);

    // Calls the missing-items list with an explicit @DEPOKODU, passed as text.
    const auto eksikler = [&](const QVariant &depo) {
        db::StoredProc sp(fx.db(), "ap_SiparisEksikListesi");
        scope(sp, kDealer, true).in("@DEPOKODU", depo);
        return sp.open();
    };
    EXPECT_EQ(eksikler(QString()).rowCount(), 0);          // none chosen: the shipping warehouse
    EXPECT_EQ(eksikler(QString::number(depolar[0])).rowCount(), 0);
    const db::ResultSet ikincide = eksikler(QString::number(ikinci));
    ASSERT_EQ(ikincide.rowCount(), 1);
    // kPlain asks for 5 against 2 there, a shortfall of 3; kCampaign's 1 fits in 10.
    EXPECT_DOUBLE_EQ(ikincide.toDouble(0, "EKSIKMIKTAR"), 3);
    // A warehouse that is not one of the basket's is refused, not replaced by another.
    EXPECT_THROW(eksikler(QStringLiteral("987654")), db::DbError);

    // Cancelling against the second warehouse cuts kPlain's line to the 2 it holds.
    db::StoredProc cancel(fx.db(), "ap_SiparisEksikSilGuncelle");
    scope(cancel, kDealer, true).in("@DEPOKODU", QString::number(ikinci)).execute();
    EXPECT_DOUBLE_EQ(fx.db().scalar("SELECT miktar FROM tb_sepet WHERE stok_kodu = :K", {{"K", kPlain}}).toDouble(), 2);

    OrderCall c;
    c.warehouse = ikinci;
    c.balanceRule = QStringLiteral("BYOK");
    // BYOK on the second warehouse orders the 2 pieces, and the head records that warehouse.
    order(c);
    EXPECT_DOUBLE_EQ(fx.db().scalar("SELECT miktar FROM tb_siparisdetay WHERE stok_kodu = :K", {{"K", kPlain}}).toDouble(), 2);
    EXPECT_EQ(fx.db().scalar("SELECT DEPO_KODU FROM tb_siparis").toLongLong(), ikinci);
}

// Asks whether the customer must pay before ordering; the first column is the answer and the
// second the amount.
db::ResultSet routeToPayment(const db::Database &db, double amount)
{
    db::StoredProc sp(db, "ap_OdemeyeYonlendir");
    sp.in("@CARIKOD", kCustomer).in("@TUTAR", amount, db::DbType::Float).in("@NAKLIYE", false, db::DbType::Boolean)
        .in("@PLASIYERMI", false, db::DbType::Boolean);
    return sp.open();
}

TEST_F(Siparis, CashFirstCustomersAreSentToPay)
{
    // Before PESIN_ODEME is set, the customer is not sent to pay.
    EXPECT_FALSE(routeToPayment(fx.db(), 500).toBool(0, 0));
    fx.db().exec("UPDATE tb_carisabit SET PESIN_ODEME = 1 WHERE cari_kod = :C", {{"C", kCustomer}});
    const db::ResultSet rs = routeToPayment(fx.db(), 500.25);
    EXPECT_TRUE(rs.toBool(0, 0));
    EXPECT_DOUBLE_EQ(rs.toDouble(0, 1), 500.25);
    // A zero amount is not sent to pay, even for a cash-first customer.
    EXPECT_FALSE(routeToPayment(fx.db(), 0).toBool(0, 0));
}

// A negative amount makes the test send basketTotal() instead; recorded tells whether a request
// number is expected.
struct PaymentCase {
    const char *name;
    QString customer;
    bool ticked;
    double amount;
    bool recorded;
};

class SiparisPayment : public Siparis, public ::testing::WithParamInterface<PaymentCase> {};


// Records a payment request for the whole basket with freight 1.0 and a fixed note, branch and
// warehouse; it returns @ODEMENO, which the tests expect to be 0 when nothing was recorded.
qlonglong paymentRequest(const db::Database &db, const QString &customer, double amount)
{
    db::StoredProc sp(db, "ap_OdemeIstekKaydet");
    sp.in("@CARIKOD", customer).in("@PLASIYERMI", "H").in("@PLASIYERKODU", "").in("@TERMINALNO", 2, db::DbType::Integer)
        .in("@TUMU", true, db::DbType::Boolean).in("@SIPARISNOT", "not").in("@SEVKTIPI", "").in("@SEVKFIRMA", "")
        .in("@GONDERENID", customer).in("@NAKLIYE", 1.0, db::DbType::Float).in("@SUBEKODU", "1").in("@DEPOKODU", "1")
        .in("@TUTAR", amount, db::DbType::Float).out("@ODEMENO", db::DbType::Integer);
    sp.execute();
    return sp.output("@ODEMENO").toLongLong();
}

TEST_P(SiparisPayment, RequestNumberOrZero)
{
    const PaymentCase &c = GetParam();
    addLine(kPlain, 2, kDealer, c.ticked);
    addLine(kCampaign, 1, kDealer, c.ticked);
    const QString before = basketSnapshot();
    const double amount = c.amount < 0 ? basketTotal() : c.amount;
    const qlonglong no = paymentRequest(fx.db(), c.customer, amount);
    // Recording or refusing a request leaves the basket unchanged.
    EXPECT_EQ(basketSnapshot(), before);
    if (!c.recorded) {
        EXPECT_EQ(no, 0);
        EXPECT_EQ(count("tb_odemeistek"), 0);
        return;
    }
    EXPECT_GT(no, 0);
    // One detail row per ticked basket line, here 2.
    EXPECT_EQ(count(QStringLiteral("tb_odemeistekdetay WHERE odeme_no = %1").arg(no)), 2);
    // The freight input of 1.0 is stored as ISNAKLIYE 1.
    EXPECT_EQ(fx.db().scalar("SELECT ISNAKLIYE FROM tb_odemeistek").toInt(), 1);
    // A second request for the same basket gets a larger number.
    EXPECT_GT(paymentRequest(fx.db(), c.customer, amount), no);
}

// The refused cases are no ticked line, a zero amount and an unknown customer; each returns 0 and
// writes no request.
INSTANTIATE_TEST_SUITE_P(Cases, SiparisPayment,
                         ::testing::Values(PaymentCase{"recorded", kCustomer, true, -1, true},
                                           PaymentCase{"nothingTicked", kCustomer, false, 300, false},
                                           PaymentCase{"noAmount", kCustomer, true, 0, false},
                                           PaymentCase{"unknownCustomer", QStringLiteral("YOK-999"), true, 300, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// A direct card payment ("DIREK POS", no amount: it is entered on the payment page) is recorded
// for a known customer without lines, whatever his basket holds; an unknown customer gets 0.
TEST_F(Siparis, DirectCardPaymentIsRecordedWithoutLines)
{
    addLine(kPlain, 2, kDealer, true);
    const QString before = basketSnapshot();
    // The same call as paymentRequest, but with @TUMU false, the note DIREK POS and an amount of
    // 0.
    auto direct = [this](const QString &customer) {
        db::StoredProc sp(fx.db(), "ap_OdemeIstekKaydet");
        sp.in("@CARIKOD", customer).in("@PLASIYERMI", "H").in("@PLASIYERKODU", "").in("@TERMINALNO", 2, db::DbType::Integer)
            .in("@TUMU", false, db::DbType::Boolean).in("@SIPARISNOT", "DIREK POS").in("@SEVKTIPI", "").in("@SEVKFIRMA", "")
            .in("@GONDERENID", customer).in("@NAKLIYE", 0.0, db::DbType::Float).in("@SUBEKODU", "").in("@DEPOKODU", "")
            .in("@TUTAR", 0.0, db::DbType::Float).out("@ODEMENO", db::DbType::Integer);
        sp.execute();
        return sp.output("@ODEMENO").toLongLong();
    };
    const qlonglong no = direct(kCustomer);
    ASSERT_GT(no, 0);
    // No detail rows, although the basket holds a ticked line.
    EXPECT_EQ(count(QStringLiteral("tb_odemeistekdetay WHERE odeme_no = %1").arg(no)), 0);
    // SQLite's concatenation shows the stored real 0 as 0.0.
    EXPECT_EQ(fx.db().scalar(QStringLiteral("SELECT siparis_not || '/' || tutar FROM tb_odemeistek WHERE odeme_no = %1").arg(no)).toString(),
              QStringLiteral("DIREK POS/0.0"));
    // Request numbers follow on by one.
    EXPECT_EQ(direct(kCustomer), no + 1);
    EXPECT_EQ(direct(QStringLiteral("YOK-999")), 0);
    // Only the two known-customer requests were written.
    EXPECT_EQ(count("tb_odemeistek"), 2);
    EXPECT_EQ(basketSnapshot(), before);
}

// A return request gets the next number for a known customer and 0 for an unknown one.
TEST_F(Siparis, ReturnRequestNumberOrZero)
{
    // Records a return request; the rep flag is stored as 0 or 1 in plasiyermi.
    auto request = [this](const QString &customer, const QString &user, const QString &name, bool rep) {
        db::StoredProc sp(fx.db(), "ap_IadeIstekKaydet");
        sp.in("@CARIKOD", customer).in("@ROLE", "IADE1").in("@KULLID", user).in("@KULLISIM", name)
            .in("@PLASIYERMI", rep, db::DbType::Boolean).out("@IADENO", db::DbType::Integer);
        sp.execute();
        return sp.output("@IADENO").toLongLong();
    };
    const qlonglong first = request(kCustomer, QStringLiteral("2"), QStringLiteral("Bayi Adı"), false);
    ASSERT_GT(first, 0);
    // The next request, by a rep without a name, gets the next number.
    EXPECT_EQ(request(kCustomer, QStringLiteral("PLS01"), QString(), true), first + 1);
    // An unknown customer gets 0, and no row is written for it.
    EXPECT_EQ(request(QStringLiteral("YOK-999"), QStringLiteral("2"), QString(), false), 0);
    const db::ResultSet rows = fx.db().query("SELECT cari_kodu, rol, kull_id, kull_isim, plasiyermi FROM tb_iadeistek ORDER BY iade_no");
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.str(0, "kull_isim"), QStringLiteral("Bayi Adı"));
    EXPECT_EQ(rows.str(0, "rol"), QStringLiteral("IADE1"));
    EXPECT_EQ(rows.toInt(0, "plasiyermi"), 0);
    EXPECT_EQ(rows.str(1, "kull_id"), QStringLiteral("PLS01"));
    EXPECT_EQ(rows.toInt(1, "plasiyermi"), 1);
}

// The request's amount is the amount of the lines it records: one that differs by a kuruş (the
// basket changed after the user saw it) is refused and records nothing; binary noise below
// half a kuruş is the same amount.
TEST_F(Siparis, PaymentRequestAmountMustBeTheLinesAmount)
{
    addLine(kPlain, 3);
    // Seven campaign pieces with a line discount of 2.5.
    addLine(kCampaign, 7, kDealer, true, 2.5);
    const double total = basketTotal();
    ASSERT_GT(total, 0);
    struct Case {
        const char *name;
        double amount;
        bool recorded;
    };
    // The cases run in this order on one database, so each recorded case adds a request; before is
    // therefore read again for each case.
    const Case cases[] = {
        {"exact", total, true},
        {"binary noise", total + 1e-9, true},
        {"one kuruş more", total + 0.01, false},
        {"one kuruş less", total - 0.01, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int before = count("tb_odemeistek");
        if (!c.recorded) {
            try {
                paymentRequest(fx.db(), kCustomer, c.amount);
                // Reached only if paymentRequest returned instead of throwing.
                ADD_FAILURE() << "the request was not refused";
            } catch (const db::DbError &e) {
                EXPECT_TRUE(e.message().contains(QStringLiteral("ödeme isteği kaydedilmedi"))) << e.message().toStdString();
            }
            EXPECT_EQ(count("tb_odemeistek"), before);
            continue;
        }
        const qlonglong no = paymentRequest(fx.db(), kCustomer, c.amount);
        ASSERT_GT(no, 0);
        EXPECT_DOUBLE_EQ(fx.db().scalar(QStringLiteral("SELECT tutar FROM tb_odemeistek WHERE odeme_no = %1").arg(no)).toDouble(),
                         total);
        // The detail rows' VAT-inclusive totals add up to the amount within half a kuruş.
        EXPECT_NEAR(fx.db().scalar(QStringLiteral("SELECT SUM(kdvli_toplam) FROM tb_odemeistekdetay WHERE odeme_no = %1").arg(no))
                        .toDouble(),
                    total, 0.005);
    }
}

TEST_F(Siparis, ShipmentTypesStartWithAChoicePromptAndShowTheLastOrder)
{
    auto types = [&](bool rep) {
        // TIP passes the rep flag; the rep's list has one extra type.
        return fx.db().query("EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP", {{"CARIKOD", kCustomer}, {"TIP", rep}});
    };
    const db::ResultSet dealer = types(false);
    ASSERT_GT(dealer.rowCount(), 2);
    // The first row is the choice prompt.
    EXPECT_EQ(dealer.str(0, "SEVK_TIPI"), QStringLiteral("SEÇİNİZ"));
    EXPECT_EQ(types(true).rowCount(), dealer.rowCount() + 1); // a rep-only type

    addLine(kPlain, 1);
    order();
    const db::ResultSet after = types(false);
    // After an ARAS KARGO order, only that type's detail mentions the order number; the others
    // stay empty.
    for (int r = 0; r < after.rowCount(); ++r) {
        if (after.str(r, "SEVK_TIPI") == QLatin1String("ARAS KARGO"))
            EXPECT_TRUE(after.str(r, "SEVK_DETAY").contains(QStringLiteral("Sipariş No")));
        else
            EXPECT_TRUE(after.str(r, "SEVK_DETAY").isEmpty());
    }
}

TEST_F(Siparis, OverdueFunctionCountsOnlyDebt)
{
    // A positive amount of 150.5 is counted in full.
    EXPECT_DOUBLE_EQ(fx.db().scalar("SELECT dbo.af_YaslandirmaToplami('1203', 150.5, 30, 720)").toDouble(), 150.5);
    // A negative amount counts as 0.
    EXPECT_DOUBLE_EQ(fx.db().scalar("SELECT dbo.af_YaslandirmaToplami('1203', -20, 30, 720)").toDouble(), 0);
}

} // namespace
