/*
 * Checks through the assembled window that an accepted login writes one row to tb_baglanti, with a
 * program name carrying the expected prefix, and starts the window's refresh timer. It also checks
 * that ProgramClose deletes that row and that a refused login writes no row at all.
 */
#include "AnaPencereFixture.h"

#include "login/CanliBaglanti.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Reads every PROGRAM_ADI in tb_baglanti, sorted, straight from the fixture's company database
// rather than through the window, so an empty list means no connection row exists.
QStringList canliAdlar(AnaPencereFixture &fx)
{
    const db::ResultSet rs = fx.companyDb.db().query(QStringLiteral("SELECT PROGRAM_ADI FROM tb_baglanti ORDER BY 1"));
    QStringList adlar;
    for (int r = 0; r < rs.rowCount(); ++r)
        adlar << rs.str(r, 0);
    return adlar;
}

} // namespace

// The window records its connection once the login is accepted, keeps it fresh while it runs and
// removes it when the program closes.
TEST(CanliBaglanti, RecordedAfterLoginAndRemovedAtClose)
{
    AnaPencereFixture fx;
    fx.kurBayi();
    ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();

    const QStringList adlar = canliAdlar(fx);
    ASSERT_EQ(adlar.size(), 1);
    EXPECT_TRUE(adlar[0].startsWith(QStringLiteral("1203.t2.v"))) << adlar[0].toStdString();
    ASSERT_NE(fx.frm->canliBaglanti(), nullptr);
    EXPECT_TRUE(fx.frm->canliBaglanti()->tmrCanli->isActive());

    fx.frm->ProgramClose();
    EXPECT_TRUE(canliAdlar(fx).isEmpty());
}

TEST(CanliBaglanti, RefusedLoginRecordsNothing)
{
    AnaPencereFixture fx;
    fx.kur(companydb::kDemoDealerCode, QStringLiteral("yanlis"), companydb::kDemoDealerTerminal, GirisCari);
    EXPECT_FALSE(fx.baslat());
    EXPECT_TRUE(canliAdlar(fx).isEmpty());
}
