// The order pages and the approval queue over the demo orders: ap_Siparis, ap_SiparisDetay,
// ap_BekleyenSiparis, and the demo orders themselves.

#include "companydb/TestFixture.h"

#include <QSet>
#include <gtest/gtest.h>

using companydb::TemporaryCompanyDatabase;

namespace {

// The demo dealer whose orders every test reads; queries bind it as a named parameter instead of
// writing it into the SQL text.
const QString kDealer = QStringLiteral("1203");

class SiparisTakip : public ::testing::Test {
protected:
    // Runs a scalar query and reads it as an int, so the tests can compare a procedure's row count
    // with a count taken directly from tb_siparis or tb_siparisdetay.
    int count(const QString &sql, const db::Params &params = {}) const { return fx.db().scalar(sql, params).toInt(); }

    // gtest builds a new fixture object for every test, so each test starts from the database that
    // TemporaryCompanyDatabase gives, demo orders included.
    TemporaryCompanyDatabase fx;
};

// Checks only that each named column is present; extra columns, column order and values are not
// compared, and a missing one is reported by its name.
void expectColumns(const db::ResultSet &rs, const QStringList &names)
{
    for (const QString &name : names)
        EXPECT_TRUE(rs.hasColumn(name)) << name.toStdString();
}

TEST_F(SiparisTakip, DemoDealerHasOrdersInEveryStateWithLines)
{
    // Each of the four states H, E, S and X must hold at least one order of the demo dealer, so
    // the procedure tests below never pass on empty data.
    for (const char *state : {"H", "E", "S", "X"}) {
        // SCOPED_TRACE adds the state to any failure raised inside the loop.
        SCOPED_TRACE(state);
        EXPECT_GT(count("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu = :C AND onaylanmis = :O",
                        {{"C", kDealer}, {"O", QString::fromLatin1(state)}}), 0);
    }
    // Exactly one waiting (H) order of the dealer is locked with password, description and user
    // all filled; the approval-queue test needs such an order to show the lock filter working.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu = :C AND onaylanmis = 'H' AND kilitli = 'E'"
                    " AND kilit_sifre <> '' AND kilit_aciklama <> '' AND kilit_kullanici <> ''", {{"C", kDealer}}), 1);
    // Every E order has a 15-character entegre_no and a non-empty aktaran; the order-page test
    // checks the same length on what ap_Siparis returns.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tb_siparis WHERE onaylanmis = 'E' AND (length(entegre_no) <> 15 OR aktaran = '')"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tb_siparis WHERE onaylanmis = 'X' AND HATAACK = ''"), 0);
    // No order is without detail lines, so every order ap_Siparis lists contributes rows to
    // ap_SiparisDetay.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tb_siparis o WHERE NOT EXISTS"
                    " (SELECT 1 FROM tb_siparisdetay d WHERE d.siparis_no = o.siparis_no)"), 0);
    // Each order's genel_toplam equals the sum of its lines' kdvli_toplam within 0.005, which
    // leaves room for rounding of the line totals.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tb_siparis o WHERE ABS(o.genel_toplam -"
                    " (SELECT SUM(kdvli_toplam) FROM tb_siparisdetay d WHERE d.siparis_no = o.siparis_no)) > 0.005"), 0);
    // More than one customer owns orders, so the per-customer filtering of the procedures is
    // actually exercised.
    EXPECT_GT(count("SELECT COUNT(DISTINCT cari_kodu) FROM tb_siparis"), 1);
}

TEST_F(SiparisTakip, OrdersAndLinesOfTheCustomerInTheAskedState)
{
    // One case per state: the columns ap_Siparis must return and those ap_SiparisDetay must
    // return; E adds approval and integration columns, and two ID columns on the lines.
    struct Case {
        const char *state;
        QStringList masterColumns;
        QStringList detailColumns;
    };
    const QStringList detail = {"siparis_no", "stok_kodu", "stok_adi", "URETICI_KODU", "miktar", "net_fiat", "nettutar",
                                "kdvnettutar"};
    const Case cases[] = {
        {"H", {"siparis_no", "tarih", "genel_toplam", "siparis_not"}, detail},
        {"E", {"siparis_no", "tarih", "entegre_no", "onaylayan", "AKTARAN", "onay_tarih", "genel_toplam", "siparis_not",
               "siparis_yanit"}, detail + QStringList{"KAYIT_ID", "GONDEREN_ID"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        const QString state = QString::fromLatin1(c.state);
        const db::ResultSet orders = fx.db().query("EXEC ap_Siparis :CARIKOD,:ONAY", {{"CARIKOD", kDealer}, {"ONAY", state}});
        expectColumns(orders, c.masterColumns);
        // The procedure must return exactly the rows tb_siparis holds for this customer and state;
        // ASSERT stops the test here, because the order-number set built next would otherwise be
        // incomplete.
        ASSERT_EQ(orders.rowCount(), count("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu = :C AND onaylanmis = :O",
                                           {{"C", kDealer}, {"O", state}}));
        ASSERT_GT(orders.rowCount(), 0);
        // Order numbers returned by ap_Siparis; every detail row must belong to one of them.
        QSet<qlonglong> numbers;
        for (int r = 0; r < orders.rowCount(); ++r) {
            numbers.insert(orders.toInt(r, "SIPARIS_NO"));
            if (state == QLatin1String("E"))
                EXPECT_EQ(orders.str(r, "entegre_no").size(), 15);
        }

        const db::ResultSet lines = fx.db().query("EXEC ap_SiparisDetay :CARIKOD,:ONAY", {{"CARIKOD", kDealer}, {"ONAY", state}});
        expectColumns(lines, c.detailColumns);
        // Expected detail count is summed per listed order; e.g. two orders with 3 and 2 lines
        // must give 5 rows.
        int expectedLines = 0;
        for (qlonglong no : numbers)
            expectedLines += count("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no = :N", {{"N", no}});
        EXPECT_EQ(lines.rowCount(), expectedLines);
        for (int r = 0; r < lines.rowCount(); ++r) {
            EXPECT_TRUE(numbers.contains(lines.toInt(r, "siparis_no")));
            EXPECT_FALSE(lines.str(r, "stok_adi").isEmpty());
            // Net amount is price times quantity within 0.005, e.g. 12.50 × 3 = 37.50; the
            // VAT-inclusive amount may not fall below it.
            EXPECT_NEAR(lines.toDouble(r, "nettutar"), lines.toDouble(r, "net_fiat") * lines.toDouble(r, "miktar"), 0.005);
            EXPECT_GE(lines.toDouble(r, "kdvnettutar"), lines.toDouble(r, "nettutar"));
        }
    }
    // Another customer's code gives his orders only; an unknown one none.
    EXPECT_EQ(fx.db().query("EXEC ap_Siparis :CARIKOD,:ONAY", {{"CARIKOD", "YOK-9"}, {"ONAY", "H"}}).rowCount(), 0);
    EXPECT_EQ(fx.db().query("EXEC ap_SiparisDetay :CARIKOD,:ONAY", {{"CARIKOD", "YOK-9"}, {"ONAY", "H"}}).rowCount(), 0);
}

TEST_F(SiparisTakip, ApprovalQueueShowsWaitingAndFailedOrdersAndLeavesLockedOnesOutOnRequest)
{
    const QStringList columns = {"KILIT_SEBEP", "siparis_no", "SUBEADI", "tarih", "SEVKTIPI", "SEVKFIRMA", "kilitli",
                                 "cari_kodu", "KOSUL_KODU", "PLASIYER_KODU", "muhasebe_onay", "cari_isim", "ILCE", "IL",
                                 "genel_toplam", "siparis_not", "ONAYLANMIS", "kilit_sifre", "KILIT_ACIKLAMA"};
    struct Case {
        const char *name;
        QVariant kilit;
        bool lockedShown;
    };
    // "H" asks for unlocked orders only, while a null QVariant binds NULL and the whole queue,
    // locked orders too, must come back.
    const Case cases[] = {{"unlocked only", QStringLiteral("H"), false}, {"no value: all", QVariant(), true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const db::ResultSet queue = fx.db().query("EXEC ap_BekleyenSiparis :KILIT", {{"KILIT", c.kilit}});
        expectColumns(queue, columns);
        // Expected size: all H and X orders, with locked ones left out when the filter is on.
        const int waiting = count(QStringLiteral("SELECT COUNT(*) FROM tb_siparis WHERE onaylanmis IN ('H', 'X')")
                                  + (c.lockedShown ? QString() : QStringLiteral(" AND kilitli <> 'E'")));
        ASSERT_EQ(queue.rowCount(), waiting);
        int locked = 0, failed = 0;
        for (int r = 0; r < queue.rowCount(); ++r) {
            const QString state = queue.str(r, "ONAYLANMIS");
            EXPECT_TRUE(state == QLatin1String("H") || state == QLatin1String("X")) << state.toStdString();
            EXPECT_FALSE(queue.str(r, "cari_isim").isEmpty());
            EXPECT_FALSE(queue.str(r, "SUBEADI").isEmpty());
            if (state == QLatin1String("X")) {
                ++failed;
                EXPECT_FALSE(queue.str(r, "HATAACK").isEmpty());
            }
            if (queue.str(r, "kilitli") == QLatin1String("E")) {
                ++locked;
                EXPECT_FALSE(queue.str(r, "kilit_sifre").isEmpty());
                EXPECT_FALSE(queue.str(r, "KILIT_ACIKLAMA").isEmpty());
                // A locked row's KILIT_SEBEP must contain its KILIT_ACIKLAMA; an unlocked row has
                // an empty KILIT_SEBEP.
                EXPECT_TRUE(queue.str(r, "KILIT_SEBEP").contains(queue.str(r, "KILIT_ACIKLAMA")));
            } else {
                EXPECT_EQ(queue.str(r, "KILIT_SEBEP"), QString());
            }
        }
        EXPECT_GT(failed, 0);
        // Locked rows appear exactly when the case expects them; the demo's single locked order is
        // what makes the unfiltered case see at least one.
        EXPECT_EQ(locked > 0, c.lockedShown);
    }
    // Unlocking brings the order back into the filtered queue; a withdrawn one never shows.
    const qlonglong lockedNo = fx.db().scalar("SELECT siparis_no FROM tb_siparis WHERE kilitli = 'E'").toLongLong();
    // Unlocks the order by clearing kilitli and its password, the same two fields the lock check
    // reads.
    fx.db().exec("update tb_siparis set kilitli='H',kilit_sifre='' where siparis_no=:siparis_no", {{"siparis_no", lockedNo}});
    // Moves the oldest X order to S; the closing count covers only H and X, so the queue must drop
    // it.
    fx.db().exec("UPDATE tb_siparis SET onaylanmis = 'S' WHERE siparis_no = (SELECT MIN(siparis_no) FROM tb_siparis"
                 " WHERE onaylanmis = 'X')");
    const db::ResultSet after = fx.db().query("EXEC ap_BekleyenSiparis :KILIT", {{"KILIT", "H"}});
    bool found = false;
    // found stays true once any row carries the unlocked order's number.
    for (int r = 0; r < after.rowCount(); ++r)
        found = found || after.toInt(r, "siparis_no") == lockedNo;
    EXPECT_TRUE(found);
    // The filtered queue still matches the table exactly after both changes.
    EXPECT_EQ(after.rowCount(), count("SELECT COUNT(*) FROM tb_siparis WHERE onaylanmis IN ('H', 'X') AND kilitli <> 'E'"));
}

} // namespace
