/*
 * Tests how the data module opens its ERP connection on demand. It uses the embedded folder named
 * by Connect/Gomulu in Ayarlar.ini, or, when that key is empty, the server settings on the
 * fixture's properties passed to the replaceable netsisConnector. Each test owns one LoginFixture,
 * which records shown messages; sonMesaj reads the last one. Reconnecting closes the previous
 * connection, and a failure leaves dbNetsis closed with exactly one warning.
 */
#include "LoginFixture.h"

#include "db/DbError.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Every failure message starts with this prefix, then one space and the reason.
const QString kBaglanamadi = QStringLiteral("Netsis Server'e bağlanamadı !...");

class NetsisBaglantiTest : public ::testing::Test {
protected:
    LoginFixture f;

    void gomulu(const QString &klasor)
    {
        // Rewrites the program folder's Ayarlar.ini, so the next NetsisBaglan call reads the new
        // folder; an empty value selects the server connection instead.
        QSettings ini(f.program.filePath(QStringLiteral("Ayarlar.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Connect/Gomulu"), klasor);
    }
    // Returns an empty string when nothing was shown, so text checks fail instead of indexing an
    // empty list.
    QString sonMesaj() const { return f.messages.shown.isEmpty() ? QString() : f.messages.shown.last().text; }
};

TEST_F(NetsisBaglantiTest, OpensTheErpFileOfTheEmbeddedFolderOnItsOwn)
{
    EXPECT_FALSE(f.data->dbNetsis.isOpen()); // closed until a screen needs it
    ASSERT_TRUE(f.data->NetsisBaglan());
    EXPECT_TRUE(f.data->dbNetsis.isOpen());
    EXPECT_TRUE(f.messages.shown.isEmpty());
    // The ERP's statements name its tables without a schema.
    const db::ResultSet r = f.data->dbNetsis.query(QStringLiteral("select count(*) as ADET from TBLSIPAMAS"));
    EXPECT_GT(r.toInt(0, QStringLiteral("ADET")), 0);
    EXPECT_FALSE(f.data->dbSirket.isValid()); // the company connection is not touched
}

TEST_F(NetsisBaglantiTest, ConnectedAgainClosesTheOldConnectionAndOpensAFreshOne)
{
    ASSERT_TRUE(f.data->NetsisBaglan());
    // Keeps a handle to the first connection so the test can see that the second call closed it.
    const db::Database eski = f.data->dbNetsis;
    ASSERT_TRUE(f.data->NetsisBaglan());
    EXPECT_FALSE(eski.isOpen());
    EXPECT_TRUE(f.data->dbNetsis.isOpen());
}

TEST_F(NetsisBaglantiTest, AFailureShowsTheMessageWithTheReasonAndLeavesItClosed)
{
    ASSERT_TRUE(f.data->NetsisBaglan());
    const db::Database eski = f.data->dbNetsis;
    QTemporaryDir bos; // a folder without the ERP file
    gomulu(bos.path());
    EXPECT_FALSE(f.data->NetsisBaglan());
    EXPECT_FALSE(eski.isOpen());
    EXPECT_FALSE(f.data->dbNetsis.isOpen());
    ASSERT_EQ(f.messages.shown.size(), 1);
    EXPECT_TRUE(sonMesaj().startsWith(kBaglanamadi + QLatin1Char(' '))) << sonMesaj().toStdString();
    EXPECT_TRUE(sonMesaj().contains(QStringLiteral("netsis.db"))) << sonMesaj().toStdString();
    EXPECT_EQ(f.messages.shown.last().kind, int(Dikkat));
    EXPECT_FALSE(QFile::exists(QDir(bos.path()).filePath(QStringLiteral("netsis.db")))); // nothing created
}

TEST_F(NetsisBaglantiTest, TheServerConnectionUsesTheErpSettingsAndNeverShowsThePassword)
{
    gomulu(QString());
    // The comma splits host and port, giving erp.sunucu and 1444; without a comma the port falls
    // back to 1433, as checked at the end.
    f.properties->vtHostName = QStringLiteral("erp.sunucu,1444");
    f.properties->vtUserName = QStringLiteral("erpokur");
    f.properties->vtPassword = QStringLiteral("Gizli-Parola-9");
    f.properties->AktarimSirketi = QStringLiteral("LURDA2025");
    db::ConnectionSettings gelen;
    // Records the settings it receives, then throws, so the server path is tested without a server
    // and the DbError message becomes the shown reason.
    f.data->netsisConnector = [&gelen](const db::ConnectionSettings &s) -> db::Database {
        gelen = s;
        throw db::DbError(QStringLiteral("Sunucuya ulaşılamadı"), QStringLiteral("08001"));
    };
    EXPECT_FALSE(f.data->NetsisBaglan());
    EXPECT_EQ(gelen.kind, db::ConnectionSettings::Kind::SqlServer);
    EXPECT_EQ(gelen.host, QStringLiteral("erp.sunucu"));
    EXPECT_EQ(gelen.port, 1444);
    EXPECT_EQ(gelen.user, QStringLiteral("erpokur"));
    EXPECT_EQ(gelen.password, QStringLiteral("Gizli-Parola-9"));
    EXPECT_EQ(gelen.database, QStringLiteral("LURDA2025"));
    EXPECT_EQ(gelen.applicationName, QStringLiteral("B2B"));
    EXPECT_EQ(sonMesaj(), kBaglanamadi + QStringLiteral(" Sunucuya ulaşılamadı"));
    EXPECT_FALSE(sonMesaj().contains(QStringLiteral("Gizli-Parola-9")));
    EXPECT_FALSE(f.data->dbNetsis.isOpen());

    f.properties->vtHostName = QStringLiteral("erp.sunucu");
    f.data->NetsisBaglan();
    EXPECT_EQ(gelen.host, QStringLiteral("erp.sunucu"));
    EXPECT_EQ(gelen.port, 1433);
}

TEST(TerminalSifreKolonu, OnlyTerminalsOneToTwelveHaveAColumn)
{
    EXPECT_EQ(TerminalSifreKolonu(1), QStringLiteral("sifre1"));
    EXPECT_EQ(TerminalSifreKolonu(12), QStringLiteral("sifre12"));
    // Zero, negatives and numbers above 12 all yield an empty name.
    for (int disarida : {0, -1, 13, 100})
        EXPECT_TRUE(TerminalSifreKolonu(disarida).isEmpty()) << disarida;
}

} // namespace
