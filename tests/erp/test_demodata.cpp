// The demo data's ERP side: the demo dealers' orders in every state, with their headers, and the
// dispatch notes that delivered them, as the order screens read them.

#include "ErpFixture.h"

using namespace erp_test;

namespace {

// Only the base fixture is needed; these tests read the demo data without writing anything.
class ErpDemoDataTest : public ErpFixture {};

TEST_F(ErpDemoDataTest, BayininAcikKismenTeslimVeKapaliSiparisleriBaslikliGelir)
{
    const db::Params dealerParam{{QStringLiteral("CARI"), dealer}};
    // %1 is filled with each state's condition; the dealer must have at least one order in every
    // state.
    const QString perOrder = QStringLiteral(
        "SELECT COUNT(*) FROM TBLSIPAMAS m WHERE m.FTIRSIP='6' AND m.CARI_KODU=:CARI AND %1");
    struct Case {
        const char *state;
        QString condition;
    };
    // Open means a line with nothing delivered (FIRMA_DOVTUT 0). Partly delivered means more than
    // 0 but less than the ordered STHAR_GCMIK. Closed means the order has no H line left at all.
    const Case cases[] = {
        {"açık", "EXISTS (SELECT 1 FROM TBLSIPATRA t WHERE t.FISNO=m.FATIRS_NO AND t.STHAR_HTUR='H' AND t.FIRMA_DOVTUT=0)"},
        {"kısmen teslim", "EXISTS (SELECT 1 FROM TBLSIPATRA t WHERE t.FISNO=m.FATIRS_NO AND t.STHAR_HTUR='H'"
                          " AND t.FIRMA_DOVTUT>0 AND t.FIRMA_DOVTUT<t.STHAR_GCMIK)"},
        {"kapalı", "NOT EXISTS (SELECT 1 FROM TBLSIPATRA t WHERE t.FISNO=m.FATIRS_NO AND t.STHAR_HTUR='H')"},
    };
    for (const Case &c : cases)
        EXPECT_GT(count(perOrder.arg(c.condition), dealerParam), 0) << c.state;

    // Every customer order line has its header, as the dispatch dialog's join needs.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TBLSIPATRA t WHERE t.STHAR_FTIRSIP='6' AND t.STHAR_GCKOD='C'"
                                   " AND NOT EXISTS (SELECT 1 FROM TBLSIPAMAS m WHERE m.FATIRS_NO=t.FISNO"
                                   " AND m.FTIRSIP=t.STHAR_FTIRSIP AND m.CARI_KODU=t.STHAR_ACIKLAMA)")),
              0);
    // The orders must span at least two branch codes.
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(DISTINCT SUBE_KODU) FROM TBLSIPAMAS WHERE FTIRSIP='6'")), 2);
}

TEST_F(ErpDemoDataTest, IrsaliyelerTeslimEdilenSiparisSatirlariniGosterir)
{
    const db::ResultSet notes = fx.db().query(
        QStringLiteral("SELECT FATIRS_NO, CARI_KODU FROM TBLFATUIRS WHERE FTIRSIP='3' AND CARI_KODU=:CARI ORDER BY FATIRS_NO LIMIT 1"),
        {{QStringLiteral("CARI"), dealer}});
    // Only the dealer's first note, in number order, is examined.
    ASSERT_EQ(notes.rowCount(), 1);
    const QString note = notes.str(0, 0);
    // Written in the same T-SQL form as the screens' statement, WITH(NOLOCK) included.
    const db::ResultSet orders = fx.db().query(
        QStringLiteral("SELECT STHAR_SIPNUM FROM TBLSTHAR WITH(NOLOCK) WHERE STHAR_FTIRSIP='3'  AND  FISNO=:FISNO AND "
                       "STHAR_CARIKOD=:STHAR_CARIKOD GROUP BY STHAR_SIPNUM ORDER BY STHAR_SIPNUM"),
        {{QStringLiteral("FISNO"), note}, {QStringLiteral("STHAR_CARIKOD"), dealer}});
    // That note must deliver exactly one order.
    ASSERT_EQ(orders.rowCount(), 1);
    // What the note moved is what the order lines count as delivered.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TBLSTHAR s JOIN TBLSIPATRA t ON t.FISNO=s.STHAR_SIPNUM"
                                   " AND t.STRA_SIPKONT=s.STRA_SIPKONT AND t.STHAR_FTIRSIP='6'"
                                   " WHERE s.FISNO=:NO AND s.STHAR_GCMIK <> t.FIRMA_DOVTUT"),
                    {{QStringLiteral("NO"), note}}),
              0);
    // The delivered order must have exactly one extra-description row whose ACIK4 is filled.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TBLFATUEK WHERE FKOD='6' AND FATIRSNO=:NO AND ACIK4 <> ''"),
                    {{QStringLiteral("NO"), orders.str(0, 0)}}),
              1);
}

} // namespace
