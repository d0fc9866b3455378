/*
 * Tests the window's handler that moves the current order-balance row into the basket. The window
 * gets the row from the kancalar.siparisBakiyeSatiri hook and puts kSoru to the fixture's message
 * recorder. On a yes it writes to tb_siparisbakiyeislem and tb_sepet for customer 1203. The
 * recorder's answers list supplies the replies, and shown keeps each message in the order it
 * appeared. A second test drops the balance table, so the write throws and the exception goes to
 * kancalar.hataRaporla.
 */
#include "AnaPencereFixture.h"

#include <gtest/gtest.h>

namespace {

const QString kSoru = QStringLiteral("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz");

// Every query passed here is a COUNT(*), so the single scalar converts cleanly to int.
int sayi(AnaPencereFixture &fx, const QString &sql)
{
    return fx.companyDb.db().scalar(sql).toInt();
}

} // namespace

// The window reads the current row of the order-balance list through its hook and asks first;
// what is written is the basket's business (tests/basket).
TEST(SiparisBakiyeSepete, WindowAsksThenWritesTheCurrentBalanceRow)
{
    struct Vaka {
        const char *ad;
        bool satirVar;
        bool cevap;
        bool yazilir;
    };
    // Yes with a row writes one line to each table. No, or a hook that returns nullopt, writes
    // nothing. In all three cases the question is still the first message shown.
    const Vaka vakalar[] = {
        {"yes with a row", true, true, true},
        {"no", true, false, false},
        {"yes, but the list is empty", false, true, false},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        // A fresh fixture for each case, so the 0 or 1 counts below are not carried over from an
        // earlier case.
        AnaPencereFixture fx;
        fx.kurBayi();
        ASSERT_TRUE(fx.baslat());
        const QString stok = fx.companyDb.db().scalar(QStringLiteral("SELECT MIN(STOK_KODU) FROM TB_STOKSABIT")).toString();
        // Captures v and stok by reference, which is fine because the hook is only called by the
        // click within this iteration.
        fx.frm->kancalar.siparisBakiyeSatiri = [&]() -> std::optional<sepet::SiparisBakiyeSatiri> {
            if (!v.satirVar)
                return std::nullopt;
            // The quantity 3 is what the success message reports as "3 adet".
            return sepet::SiparisBakiyeSatiri{stok, QStringLiteral("A00000000000042"), 3};
        };
        // Cleared after startup so shown[0] is this click's question and not an earlier message.
        fx.messages.clear();
        fx.messages.answers = {v.cevap};

        fx.frm->SepeteekleSipariptalKayddaoluturur1Click();

        ASSERT_FALSE(fx.messages.shown.isEmpty());
        EXPECT_EQ(fx.messages.shown[0].text, kSoru);
        EXPECT_TRUE(fx.messages.shown[0].question);
        EXPECT_EQ(sayi(fx, QStringLiteral("SELECT COUNT(*) FROM tb_siparisbakiyeislem WHERE cari_kod = '1203'")),
                  v.yazilir ? 1 : 0);
        EXPECT_EQ(sayi(fx, QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = '1203'")), v.yazilir ? 1 : 0);
        if (v.yazilir) {
            // On success exactly two messages appear: the question, then the confirmation, whose
            // kind is Olumlu.
            ASSERT_EQ(fx.messages.shown.size(), 2);
            EXPECT_EQ(fx.messages.shown[1].text,
                      QStringLiteral("Sipariş Bakiyesi ") + stok + QStringLiteral(" Kodlu stok 3 adet olarak eklendi"));
            EXPECT_EQ(fx.messages.shown[1].kind, int(Olumlu));
        } else {
            EXPECT_EQ(fx.messages.shown.size(), 1);
        }
    }
}

TEST(SiparisBakiyeSepete, DatabaseErrorGoesToTheErrorHandler)
{
    AnaPencereFixture fx;
    fx.kurBayi();
    ASSERT_TRUE(fx.baslat());
    // With the table gone, the balance write fails once the user has answered yes.
    fx.sql(QStringLiteral("DROP TABLE tb_siparisbakiyeislem"));
    QStringList raporlanan;
    fx.frm->kancalar.hataRaporla = [&](const std::exception &e) { raporlanan << QString::fromUtf8(e.what()); };
    fx.frm->kancalar.siparisBakiyeSatiri = [] {
        return std::optional<sepet::SiparisBakiyeSatiri>(sepet::SiparisBakiyeSatiri{QStringLiteral("X1"), QStringLiteral("1"), 1});
    };
    fx.messages.answers = {true};

    fx.frm->SepeteekleSipariptalKayddaoluturur1Click();

    EXPECT_EQ(raporlanan.size(), 1);
    // Counts tb_sepet for every customer: a failed balance write leaves no basket line behind at
    // all.
    EXPECT_EQ(fx.companyDb.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_sepet")).toInt(), 0);
}
