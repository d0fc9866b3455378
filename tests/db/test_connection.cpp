/*
 * Tests the connection layer in three parts: which error texts and SQL states count as a lost
 * connection, what a DbError keeps, and how ODBC connection strings are built from server
 * settings. The string tests cover the encryption choices, brace quoting of risky values, and a
 * ready-made string that is passed through unchanged.
 */
#include "db/ConnectionLoss.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <gtest/gtest.h>

using db::ConnectionSettings;

namespace {

// One table row: an error text, its SQL state (empty when unknown), and whether the pair must
// count as a lost connection.
struct LossCase {
    const char *text;
    const char *sqlState;
    bool lost;
};

// Lets gtest name a failing case by its text and state.
void PrintTo(const LossCase &c, std::ostream *os) { *os << c.text << " / " << c.sqlState; }

class ConnectionLossCases : public testing::TestWithParam<LossCase> {};

} // namespace

TEST_P(ConnectionLossCases, Classifies)
{
    const QString text = QString::fromUtf8(GetParam().text);
    const QString state = QString::fromUtf8(GetParam().sqlState);
    EXPECT_EQ(db::isConnectionLost(text, state), GetParam().lost);
    // The free function and DbError's own method must agree on every case.
    EXPECT_EQ(db::DbError(text, state).isConnectionLost(), GetParam().lost);
}

// A text from the known list counts even with an empty state, and states 08S01 and 08001 count
// with any text. Ordinary SQL errors and the empty pair do not count. The lower-case socket text
// shows that matching is case sensitive.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionLossCases,
    testing::Values(LossCase{"Parametre nesnesi hatalı tanımlanmış.", "", true},
                    LossCase{"Operation cannot perform this operation on a closed dataset", "", true},
                    LossCase{"[DBNETLIB][ConnectionWrite (send()).]General network error.", "", true},
                    LossCase{"Bağlantı başarısız oldu", "", true}, LossCase{"Socket Error # 10053", "", true},
                    LossCase{"Socket Error # 10054 Connection reset by peer.", "", true},
                    LossCase{"[unixODBC][FreeTDS][SQL Server]Write to the server failed", "", true},
                    LossCase{"[FreeTDS][SQL Server]Read from the server failed", "", true},
                    LossCase{"[FreeTDS][SQL Server]Unable to connect to data source", "", true},
                    LossCase{"Communication link failure", "", true},
                    LossCase{"anything", "08S01", true}, LossCase{"anything", "08001", true},
                    LossCase{"[FreeTDS][SQL Server]Query timeout expired", "HYT00", true},
                    LossCase{"Login timeout expired", "HYT01", true},
                    LossCase{"Invalid column name 'x'.", "42S22", false},
                    LossCase{"Could not find stored procedure 'ap_x'.", "42000", false},
                    LossCase{"socket error # 10054", "", false}, // the texts are matched as given
                    LossCase{"", "", false}));

TEST(ConnectionLoss, ListHoldsTheKnownTexts)
{
    EXPECT_TRUE(db::connectionLostTexts().contains(QStringLiteral("Socket Error # 10053")));
}

TEST(DbError, KeepsMessageStateAndCode)
{
    const db::DbError e(QStringLiteral("Kolon bulunamadı: X"), QStringLiteral("42S22"), 207);
    EXPECT_EQ(e.message(), QStringLiteral("Kolon bulunamadı: X"));
    EXPECT_EQ(e.sqlState(), QStringLiteral("42S22"));
    EXPECT_EQ(e.nativeCode(), 207);
    // what() must give the same message as UTF-8 bytes, so the non-ASCII letters survive.
    EXPECT_STREQ(e.what(), "Kolon bulunamadı: X");
}

namespace {

ConnectionSettings serverSettings()
{
    ConnectionSettings s;
    s.kind = ConnectionSettings::Kind::SqlServer;
    s.host = QStringLiteral("10.0.0.5");
    s.port = 1433;
    s.database = QStringLiteral("LURDA");
    s.user = QStringLiteral("bayi");
    s.password = QStringLiteral("gizli");
    s.applicationName = QStringLiteral("120.01.001-7-2.50.0.5");
    return s;
}

} // namespace

TEST(OdbcConnectionString, ComposedWithSafeKeywordSpelling)
{
    // Keyword order and the fixed driver options (TDS version, UTF-8 charset, login timeout 5,
    // Encryption=request) are all part of this exact text.
    EXPECT_EQ(db::composeOdbcConnectionString(serverSettings()),
              QStringLiteral("DRIVER={FreeTDS};SERVER=10.0.0.5;PORT=1433;DATABASE=LURDA;UID=bayi;PWD=gizli;"
                             "APP=120.01.001-7-2.50.0.5;TDS_Version=7.4;ClientCharset=UTF-8;LoginTimeout=5;"
                             "Encryption=request"));
}

// The deployment's encryption value reaches the driver in the words of both drivers; "require"
// also has the Microsoft driver check the server's certificate.
TEST(OdbcConnectionString, EncryptionIsTheDeploymentsChoice)
{
    // Each encryption value is paired with the suffix it must produce. The " Require " case shows
    // that surrounding spaces and letter case are ignored, and empty and "optional" both map to
    // request.
    struct Case {
        const char *value;
        const char *tail;
    } cases[] = {
        {"", ";Encryption=request"},
        {"optional", ";Encryption=request"},
        {" Require ", ";Encryption=require;Encrypt=yes;TrustServerCertificate=no"},
        {"off", ";Encryption=off;Encrypt=no"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        ConnectionSettings s = serverSettings();
        s.encryption = QString::fromUtf8(c.value);
        const QString cs = db::composeOdbcConnectionString(s);
        EXPECT_TRUE(cs.endsWith(QString::fromUtf8(c.tail))) << cs.toStdString();
    }
    ConnectionSettings s = serverSettings();
    s.encryption = QStringLiteral("belki");
    // A value outside the known words is refused with a DbError rather than passed to the driver.
    EXPECT_THROW(db::composeOdbcConnectionString(s), db::DbError);
}

TEST(OdbcConnectionString, ValuesThatCouldInjectKeywordsAreBraced)
{
    ConnectionSettings s = serverSettings();
    // A value holding ';' or braces is wrapped in braces with each '}' doubled. For example,
    // a;DATABASE=master}x becomes {a;DATABASE=master}}x}, so the driver cannot read a second
    // DATABASE keyword.
    s.password = QStringLiteral("a;DATABASE=master}x");
    s.applicationName = QStringLiteral("kod{1};uç");
    const QString cs = db::composeOdbcConnectionString(s);
    EXPECT_TRUE(cs.contains(QStringLiteral(";PWD={a;DATABASE=master}}x};"))) << cs.toStdString();
    EXPECT_TRUE(cs.contains(QStringLiteral(";APP={kod{1}};uç};"))) << cs.toStdString();
    EXPECT_TRUE(cs.contains(QStringLiteral(";DATABASE=LURDA;")));
}

TEST(OdbcConnectionString, GivenStringIsUsedAsIs)
{
    ConnectionSettings s = serverSettings();
    // When a full ODBC string is set, it is returned exactly and the other fields are ignored.
    s.odbcConnectionString = QStringLiteral("DRIVER={SQLite3};DATABASE=/tmp/x.db");
    EXPECT_EQ(db::composeOdbcConnectionString(s), s.odbcConnectionString);
}
