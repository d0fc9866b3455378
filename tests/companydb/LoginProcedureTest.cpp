// ap_LoginKontrolNew: the answer codes, the answer columns and the recorded machine fingerprint.

#include "LoginCall.h"

#include "companydb/TestFixture.h"
#include "db/EmbeddedFunctions.h"

#include <gtest/gtest.h>

#include <vector>

using companydb::TemporaryCompanyDatabase;

namespace {

// ---------------------------------------------------------------------------------------------
// Dealer logins

struct DealerCase {
    const char *name;
    std::vector<const char *> setup; // statements run before the login
    const char *code;
    int terminal;
    const char *passwordOf; // dealer code whose password for passwordTerminal is typed; null: a wrong one
    int passwordTerminal;
    int expected;
};

void PrintTo(const DealerCase &c, std::ostream *os) { *os << c.name; }

class DealerLoginTest : public ::testing::TestWithParam<DealerCase> {};

TEST_P(DealerLoginTest, AnswersWithTheExpectedCode)
{
    const DealerCase &c = GetParam();
    // Each case builds its own temporary database, so the setup updates of one case never reach
    // the next.
    TemporaryCompanyDatabase fx;
    // Setup statements run in order before the password is chosen and the call is made; an empty
    // list leaves the demo data as it is.
    for (const char *sql : c.setup)
        fx.db().exec(QString::fromUtf8(sql));
    LoginCall call;
    call.code = QString::fromUtf8(c.code);
    call.terminal = c.terminal;
    // The typed password is the one stored for passwordOf on passwordTerminal, so a case can type
    // a correct password meant for another terminal. For example, case three types 1203's
    // terminal-2 password on terminal 1 and expects 7. When passwordOf is null, passwordTerminal
    // is ignored.
    call.password = c.passwordOf ? fx.dealerLogin(QString::fromUtf8(c.passwordOf), c.passwordTerminal).password
                                 : QStringLiteral("yanlis-sifre");
    // An answer with no row counts as 8 through resultCode, so "no row" cases compare against 8
    // like any other code.
    EXPECT_EQ(resultCode(call.run(fx.db())), c.expected);
}

// Test names are only "case" plus the index, because gtest names allow only letters, digits and
// underscores; the readable name reaches failure output through PrintTo. The cases show the order
// of checks: a passive account answers 6 even with a wrong password. A wrong password answers 7
// before missing definitions can answer 2. Terminal numbers 0 and 13 behave like the undefined
// terminal 5. In the "open to every account" case, copying sifre2 into sifre1 lets 1207's
// terminal-2 password work on terminal 1.
INSTANTIATE_TEST_SUITE_P(
    Codes, DealerLoginTest,
    ::testing::Values(
        DealerCase{"accepted", {}, "1203", 2, "1203", 2, 0},
        DealerCase{"each terminal has its own password", {}, "1203", 1, "1203", 1, 0},
        DealerCase{"password of another terminal is wrong here", {}, "1203", 1, "1203", 2, 7},
        DealerCase{"wrong password", {}, "1203", 2, nullptr, 0, 7},
        DealerCase{"initial password still set", {}, "1202", 1, "1202", 1, 0},
        DealerCase{"locked account still logs in", {}, "1205", 1, "1205", 1, 0},
        DealerCase{"unknown code gives no row", {}, "9999", 1, nullptr, 0, 8},
        DealerCase{"terminal not defined gives no row", {}, "1203", 5, "1203", 2, 8},
        DealerCase{"terminal number 0 gives no row", {}, "1203", 0, "1203", 2, 8},
        DealerCase{"terminal number 13 gives no row", {}, "1203", 13, "1203", 2, 8},
        DealerCase{"master account of a firm", {}, "1206", 1, "1206", 1, 0},
        DealerCase{"second account on its own terminal of the firm", {}, "1207", 2, "1207", 2, 0},
        DealerCase{"terminal bound to another account of the firm", {}, "1207", 1, "1207", 2, 6},
        DealerCase{"terminal open to every account of the firm",
                   {"UPDATE tb_terminal SET cari_kod='' WHERE firma_kodu='1206' AND terminal_no=1",
                    "UPDATE tb_carisabit SET sifre1=sifre2 WHERE cari_kod='1207'"},
                   "1207", 1, "1207", 2, 0},
        DealerCase{"passive customer", {"UPDATE tb_carisabit SET pasif=1 WHERE cari_kod='1203'"}, "1203", 2, "1203", 2, 6},
        DealerCase{"passive customer with a wrong password",
                   {"UPDATE tb_carisabit SET pasif=1 WHERE cari_kod='1203'"}, "1203", 2, nullptr, 0, 6},
        DealerCase{"passive terminal",
                   {"UPDATE tb_terminal SET pasif=1 WHERE firma_kodu='1203' AND terminal_no=2"}, "1203", 2, "1203", 2, 6},
        DealerCase{"no stored password", {"UPDATE tb_carisabit SET sifre2='' WHERE cari_kod='1203'"}, "1203", 2, "1203", 2, 2},
        DealerCase{"customer without a sales rep",
                   {"UPDATE tb_carisabit SET PLASIYER_KODU=NULL WHERE cari_kod='1203'"}, "1203", 2, "1203", 2, 2},
        DealerCase{"sales rep code that does not exist",
                   {"UPDATE tb_carisabit SET PLASIYER_KODU='P99' WHERE cari_kod='1203'"}, "1203", 2, "1203", 2, 2},
        DealerCase{"faulty definitions stay hidden behind a wrong password",
                   {"UPDATE tb_carisabit SET PLASIYER_KODU=NULL WHERE cari_kod='1203'"}, "1203", 2, nullptr, 0, 7}),
    [](const ::testing::TestParamInfo<DealerCase> &info) { return "case" + std::to_string(info.index); });

// ---------------------------------------------------------------------------------------------
// Sales rep and sales-support logins

struct RepCase {
    const char *name;
    std::vector<const char *> setup;
    const char *code;
    // A non-null passwordOf may name a different login from code, to check that another user's
    // password is refused.
    const char *passwordOf; // login code whose password is typed; null: a wrong one
    // For rep logins, any terminal number is accepted, as the case using terminal 7 shows.
    int terminal;
    int expected;
};

void PrintTo(const RepCase &c, std::ostream *os) { *os << c.name; }

class RepLoginTest : public ::testing::TestWithParam<RepCase> {};

// Looks up a demo login whose code matches exactly and whose kind is not "bayi", and returns its
// password. Otherwise it falls back to that code's terminal-1 dealer password. The fallback lets
// the "dealer code is no rep login" case type a real dealer password and still expect 8.
QString repPassword(const TemporaryCompanyDatabase &fx, const QString &login)
{
    // The comparison is case-sensitive, so the mixed-case case sends "AYILMAZ" as code but passes
    // the lowercase form as passwordOf.
    for (const companydb::DemoLogin &l : fx.logins()) {
        if (l.code == login && l.kind != QLatin1String("bayi"))
            return l.password;
    }
    return fx.dealerLogin(login, 1).password;
}

TEST_P(RepLoginTest, AnswersWithTheExpectedCode)
{
    const RepCase &c = GetParam();
    TemporaryCompanyDatabase fx;
    for (const char *sql : c.setup)
        fx.db().exec(QString::fromUtf8(sql));
    LoginCall call;
    call.code = QString::fromUtf8(c.code);
    // rep switches the procedure to the sales-rep path; check stays false, so these calls are full
    // logins.
    call.rep = true;
    call.terminal = c.terminal;
    call.password = c.passwordOf ? repPassword(fx, QString::fromUtf8(c.passwordOf)) : QStringLiteral("yanlis-sifre");
    EXPECT_EQ(resultCode(call.run(fx.db())), c.expected);
}

// Login codes match in either letter case here, while a dealer code sent on the rep path finds no
// row at all and answers 8 rather than 7.
INSTANTIATE_TEST_SUITE_P(
    Codes, RepLoginTest,
    ::testing::Values(
        RepCase{"sales rep accepted", {}, "ayilmaz", "ayilmaz", 1, 0},
        RepCase{"sales support accepted", {}, "destek", "destek", 1, 0},
        RepCase{"any terminal number", {}, "ayilmaz", "ayilmaz", 7, 0},
        RepCase{"login code in other letter case", {}, "AYILMAZ", "ayilmaz", 1, 0},
        RepCase{"another rep's password", {}, "ayilmaz", "mkaya", 1, 7},
        RepCase{"wrong password", {}, "ayilmaz", nullptr, 1, 7},
        RepCase{"unknown login code gives no row", {}, "kimseyok", nullptr, 1, 8},
        RepCase{"a dealer code is no rep login", {}, "1203", "1203", 1, 8},
        RepCase{"passive rep", {"UPDATE tb_plasiyer SET pasif=1 WHERE plasiyer_giris_kodu='ayilmaz'"}, "ayilmaz", "ayilmaz", 1, 6},
        RepCase{"no stored password", {"UPDATE tb_plasiyer SET sifre='' WHERE plasiyer_giris_kodu='ayilmaz'"}, "ayilmaz", "ayilmaz", 1, 2},
        RepCase{"user type that is neither rep nor support",
                {"UPDATE tb_plasiyer SET kullanici_tipi=3 WHERE plasiyer_giris_kodu='ayilmaz'"}, "ayilmaz", "ayilmaz", 1, 2},
        RepCase{"empty rep code",
                {"UPDATE tb_plasiyer SET plasiyer_kodu='' WHERE plasiyer_giris_kodu='ayilmaz'"}, "ayilmaz", "ayilmaz", 1, 2}),
    [](const ::testing::TestParamInfo<RepCase> &info) { return "case" + std::to_string(info.index); });

// ---------------------------------------------------------------------------------------------
// Answer columns: the user's record on an accepted login, the code alone on a refused one

TEST(LoginAnswer, AcceptedDealerGetsTheCustomerRecord)
{
    TemporaryCompanyDatabase fx;
    // Sets each optional customer column to a non-default value, so every later column check
    // proves the value is copied from the row rather than defaulted.
    fx.db().exec(QStringLiteral("UPDATE tb_carisabit SET IS_KARGOLIMIT=1, byedek=1, fyedek=2.5, syedek='yedek',"
                                " iadeyetki='E' WHERE cari_kod='1204'"));
    LoginCall call;
    call.code = QStringLiteral("1204");
    call.password = fx.dealerLogin(QStringLiteral("1204"), 1).password;
    const db::ResultSet answer = call.run(fx.db());

    ASSERT_EQ(answer.rowCount(), 1);
    // The exact column names and their order are checked, since the client reads them by name and
    // a renamed column would silently read as empty.
    EXPECT_EQ(answer.columnNames(),
              (QStringList{"SONUC", "CARIDURUM", "PLSKODU", "IS_KARGOLIMIT", "BYEDEK", "FYEDEK", "SYEDEK", "IADEYETKI"}));
    EXPECT_EQ(answer.toInt(0, "SONUC"), 0);
    EXPECT_EQ(answer.str(0, "CARIDURUM"), "B");
    // PLSKODU is compared with the stored rep code, and the next line rules out the case where
    // both sides are empty.
    EXPECT_EQ(answer.str(0, "PLSKODU"),
              fx.db().scalar("SELECT PLASIYER_KODU FROM tb_carisabit WHERE cari_kod='1204'").toString());
    EXPECT_FALSE(answer.str(0, "PLSKODU").isEmpty());
    EXPECT_TRUE(answer.toBool(0, "IS_KARGOLIMIT"));
    EXPECT_TRUE(answer.toBool(0, "BYEDEK"));
    EXPECT_DOUBLE_EQ(answer.toDouble(0, "FYEDEK"), 2.5);
    EXPECT_EQ(answer.str(0, "SYEDEK"), "yedek");
    EXPECT_EQ(answer.str(0, "IADEYETKI"), "E");
}

TEST(LoginAnswer, AcceptedRepGetsTheRepRecord)
{
    TemporaryCompanyDatabase fx;
    // The stored values are written directly, so the answer must return them unchanged;
    // pos_message=0 checks that a false flag passes through as false.
    fx.db().exec(QStringLiteral(
        "UPDATE tb_plasiyer SET netsis_kullanici='NETUSER', netsis_sifre='QkFOK', isk_isactive=1,"
        " iskkisit_isactive=1, byedek=1, fyedek=1.5, syedek='s', siparis_message=1, pos_message=0,"
        " isozelfiyat=1, iadeyetki='H' WHERE plasiyer_giris_kodu='ayilmaz'"));
    LoginCall call;
    call.code = QStringLiteral("ayilmaz");
    call.rep = true;
    call.password = fx.login(QStringLiteral("plasiyer")).password;
    const db::ResultSet answer = call.run(fx.db());

    ASSERT_EQ(answer.rowCount(), 1);
    EXPECT_EQ(answer.columnNames(),
              (QStringList{"SONUC", "NETSISADI", "NETSISFIFRE", "KULLANICITIPI", "PLSKISIT", "PLSKODU", "ISK_ISACTIVE",
                           "ISKKISIT_ISACTIVE", "BYEDEK", "FYEDEK", "SYEDEK", "SIPARIS_MESSAGE", "POS_MESSAGE",
                           "ISOZELFIYAT", "IADEYETKI"}));
    EXPECT_EQ(answer.toInt(0, "SONUC"), 0);
    EXPECT_EQ(answer.str(0, "NETSISADI"), "NETUSER");
    EXPECT_EQ(answer.str(0, "NETSISFIFRE"), "QkFOK");
    EXPECT_EQ(answer.toInt(0, "KULLANICITIPI"), 1);
    EXPECT_EQ(answer.str(0, "PLSKODU"), "P01");
    // PLSKISIT carries a ready SQL condition built from the rep's code; the sales-support test
    // expects it to be empty.
    EXPECT_EQ(answer.str(0, "PLSKISIT"), " AND PLASIYER_KODU='P01'");
    EXPECT_TRUE(answer.toBool(0, "ISK_ISACTIVE"));
    EXPECT_TRUE(answer.toBool(0, "ISKKISIT_ISACTIVE"));
    EXPECT_TRUE(answer.toBool(0, "BYEDEK"));
    EXPECT_DOUBLE_EQ(answer.toDouble(0, "FYEDEK"), 1.5);
    EXPECT_EQ(answer.str(0, "SYEDEK"), "s");
    EXPECT_TRUE(answer.toBool(0, "SIPARIS_MESSAGE"));
    EXPECT_FALSE(answer.toBool(0, "POS_MESSAGE"));
    EXPECT_TRUE(answer.toBool(0, "ISOZELFIYAT"));
    EXPECT_EQ(answer.str(0, "IADEYETKI"), "H");
}

struct RefusalCase {
    const char *name;
    // A single optional statement; null means the demo data is used unchanged.
    const char *setup;
    bool rep;
    // When true, the password stored for the chosen login is typed; otherwise a fixed wrong one is
    // sent.
    bool rightPassword;
    int expected;
};

void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.name; }

class RefusedLoginTest : public ::testing::TestWithParam<RefusalCase> {};

// A refused login still returns exactly one row, unlike the no-row answer 8, but that row holds
// only SONUC, with none of the user's columns.
TEST_P(RefusedLoginTest, AnswersOnlyItsCode)
{
    const RefusalCase &c = GetParam();
    TemporaryCompanyDatabase fx;
    if (c.setup)
        fx.db().exec(QString::fromUtf8(c.setup));
    LoginCall call;
    call.rep = c.rep;
    call.code = c.rep ? QStringLiteral("ayilmaz") : QStringLiteral("1204");
    // Dealer refusals always use 1204 on terminal 1, and rep refusals use the demo "plasiyer"
    // login, whose code is assumed to be the one set in call.code.
    const QString right = c.rep ? fx.login(QStringLiteral("plasiyer")).password
                                : fx.dealerLogin(QStringLiteral("1204"), 1).password;
    call.password = c.rightPassword ? right : QStringLiteral("yanlis");
    const db::ResultSet answer = call.run(fx.db());

    ASSERT_EQ(answer.rowCount(), 1);
    EXPECT_EQ(answer.columnNames(), QStringList{"SONUC"});
    EXPECT_EQ(answer.toInt(0, "SONUC"), c.expected);
}

// The dealer "no stored password" case clears sifre1 because it logs in on terminal 1, whereas the
// dealer cases above clear sifre2 for terminal 2.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedLoginTest,
    ::testing::Values(
        RefusalCase{"dealer, wrong password", nullptr, false, false, 7},
        RefusalCase{"dealer, passive account", "UPDATE tb_carisabit SET pasif=1 WHERE cari_kod='1204'", false, true, 6},
        RefusalCase{"dealer, no stored password", "UPDATE tb_carisabit SET sifre1='' WHERE cari_kod='1204'", false, true, 2},
        RefusalCase{"rep, wrong password", nullptr, true, false, 7},
        RefusalCase{"rep, passive", "UPDATE tb_plasiyer SET pasif=1 WHERE plasiyer_giris_kodu='ayilmaz'", true, true, 6},
        RefusalCase{"rep, user type of no rep", "UPDATE tb_plasiyer SET kullanici_tipi=3 WHERE plasiyer_giris_kodu='ayilmaz'",
                    true, true, 2}),
    [](const ::testing::TestParamInfo<RefusalCase> &info) { return "case" + std::to_string(info.index); });

// The stored form is the standard MD5 of the cp1254 bytes in upper-case hexadecimal, written here
// as literals: a digest routine that drifted on both sides would still fail these.
TEST(LoginAnswer, PasswordIsComparedWithTheStandardDigestOfItsBytes)
{
    struct Vector {
        const char *password; // UTF-8
        const char *md5;      // of the cp1254 bytes
    } vectors[] = {
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"Şifre1", "1EF6553213EFACCBE8A15D82F5CB5845"},
    };
    // Each vector gets a fresh database, so the digest stored by one vector cannot let the next
    // pass.
    for (const Vector &v : vectors) {
        SCOPED_TRACE(v.password);
        TemporaryCompanyDatabase fx;
        // The literal digest is stored as given, without going through passwordDigest, so only the
        // digest computed at call time is under test.
        fx.db().exec(QStringLiteral("UPDATE tb_carisabit SET sifre1=:D WHERE cari_kod='1204'"),
                     {{"D", QString::fromLatin1(v.md5)}});
        LoginCall call;
        call.code = QStringLiteral("1204");
        call.password = QString::fromUtf8(v.password);
        EXPECT_EQ(resultCode(call.run(fx.db())), 0);
        // Flips the letter case of the typed password, lowercasing it if it is already all
        // upper-case so that it always changes. For example, "abc" becomes "ABC", whose digest
        // differs, and the login must answer 7, proving the comparison is case-sensitive.
        call.password = call.password.toUpper() == call.password ? call.password.toLower() : call.password.toUpper();
        EXPECT_EQ(resultCode(call.run(fx.db())), 7);
    }
}

TEST(LoginAnswer, SalesSupportIsUserTypeTwoWithoutRestriction)
{
    TemporaryCompanyDatabase fx;
    const companydb::DemoLogin support = fx.login(QStringLiteral("destek"));
    // Aggregate initialisation fills code, password, terminal 1 and rep true in member order; the
    // fingerprint fields keep their defaults.
    LoginCall call{support.code, support.password, 1, true};
    const db::ResultSet answer = call.run(fx.db());
    ASSERT_EQ(resultCode(answer), 0);
    EXPECT_EQ(answer.toInt(0, "KULLANICITIPI"), 2);
    // A restriction-free user gets an empty restriction string, not a condition that matches
    // everything.
    EXPECT_EQ(answer.str(0, "PLSKISIT"), QString());
    EXPECT_TRUE(answer.toBool(0, "SIPARIS_MESSAGE"));
    EXPECT_TRUE(answer.toBool(0, "POS_MESSAGE"));
}

TEST(LoginAnswer, StoredProcedureFormGivesTheSameAnswer)
{
    TemporaryCompanyDatabase fx;
    // Calls the same procedure through named @ parameters with explicit integer and boolean types
    // and empty fingerprint strings. This checks that the parameter order and types used by the
    // EXEC text in LoginCall match the procedure's own.
    db::StoredProc sp(fx.db(), QStringLiteral("ap_LoginKontrolNew"));
    sp.in("@GIRISKODU", companydb::kDemoDealerCode)
        .in("@PASS", companydb::passwordDigest(companydb::kDemoDealerPassword))
        .in("@TERMINALNO", companydb::kDemoDealerTerminal, db::DbType::Integer)
        .in("@ISPLASIYER", false, db::DbType::Boolean)
        .in("@ISKONTROL", false, db::DbType::Boolean)
        .in("@HDDID", "").in("@CPUID", "").in("@PRODUCTID", "").in("@WANIP", "").in("@LANIP", "");
    const db::ResultSet answer = sp.open();
    ASSERT_EQ(answer.rowCount(), 1);
    EXPECT_EQ(answer.toInt(0, "SONUC"), 0);
}

// ---------------------------------------------------------------------------------------------
// Machine fingerprint

class FingerprintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Pins the clock seen by the database, so son_giris has a known value that the tests can
        // compare as text.
        db::setEmbeddedNow([] { return QDateTime(QDate(2026, 12, 12), QTime(9, 30)); });
    }
    // Resetting with an empty function restores the real clock, so later tests in the same binary
    // are not left on the pinned time.
    void TearDown() override { db::setEmbeddedNow({}); }

    // Returns the fingerprint columns of one terminal; a terminal that does not exist gives no
    // row.
    db::ResultSet terminalRow(const QString &firm, int terminal) const
    {
        return fx.db().query(QStringLiteral("SELECT hdd_id, cpu_id, product_id, wan_ip, lan_ip, son_giris"
                                            " FROM tb_terminal WHERE firma_kodu=:F AND terminal_no=:T"),
                             {{"F", firm}, {"T", terminal}});
    }

    // Builds a login with the demo dealer's right password and terminal, plus the default
    // fingerprint values, which the tests then compare against.
    LoginCall demoDealer() const
    {
        LoginCall call;
        call.code = companydb::kDemoDealerCode;
        call.password = companydb::kDemoDealerPassword;
        call.terminal = companydb::kDemoDealerTerminal;
        return call;
    }

    TemporaryCompanyDatabase fx;
};

TEST_F(FingerprintTest, AcceptedDealerLoginRecordsTheMachineOnItsTerminal)
{
    const LoginCall call = demoDealer();
    ASSERT_EQ(resultCode(call.run(fx.db())), 0);
    const db::ResultSet row = terminalRow(companydb::kDemoDealerCode, companydb::kDemoDealerTerminal);
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.str(0, "hdd_id"), call.hddId);
    EXPECT_EQ(row.str(0, "cpu_id"), call.cpuId);
    EXPECT_EQ(row.str(0, "product_id"), call.productId);
    EXPECT_EQ(row.str(0, "wan_ip"), call.wanIp);
    EXPECT_EQ(row.str(0, "lan_ip"), call.lanIp);
    // The timestamp is stored as text in "yyyy-MM-dd HH:mm:ss" form, taken from the pinned clock.
    EXPECT_EQ(row.str(0, "son_giris"), "2026-12-12 09:30:00");
    // The other terminal of the same dealer is untouched.
    EXPECT_EQ(terminalRow(companydb::kDemoDealerCode, 1).str(0, "hdd_id"), QString());
}

TEST_F(FingerprintTest, EmptyValuesNeverFailALoginAndReplaceTheOldOnes)
{
    ASSERT_EQ(resultCode(demoDealer().run(fx.db())), 0);
    LoginCall blank = demoDealer();
    // Clears every fingerprint field; the login must still succeed, and the empty values must
    // overwrite the ones stored by the first call.
    blank.hddId = blank.cpuId = blank.productId = blank.wanIp = blank.lanIp = QString();
    EXPECT_EQ(resultCode(blank.run(fx.db())), 0);
    const db::ResultSet row = terminalRow(companydb::kDemoDealerCode, companydb::kDemoDealerTerminal);
    EXPECT_EQ(row.str(0, "hdd_id"), QString());
    EXPECT_EQ(row.str(0, "wan_ip"), QString());
}

TEST_F(FingerprintTest, RefusedLoginKeepsTheRecordedMachineButIsLogged)
{
    ASSERT_EQ(resultCode(demoDealer().run(fx.db())), 0);
    LoginCall intruder = demoDealer();
    intruder.password = QStringLiteral("tahmin");
    intruder.hddId = QStringLiteral("BASKA-DISK");
    // The refused call uses a different disk id, so the stored terminal value and the log row can
    // each be told apart from the accepted call.
    ASSERT_EQ(resultCode(intruder.run(fx.db())), 7);

    EXPECT_EQ(terminalRow(companydb::kDemoDealerCode, companydb::kDemoDealerTerminal).str(0, "hdd_id"),
              demoDealer().hddId);
    // The log is read in insertion order, so row 0 is the first, accepted call and row 1 is the
    // refused one.
    const db::ResultSet log = fx.db().query(QStringLiteral(
        "SELECT sonuc, hdd_id FROM tb_giriskayit WHERE giris_kodu=:K ORDER BY kayit_id"),
        {{"K", companydb::kDemoDealerCode}});
    ASSERT_EQ(log.rowCount(), 2);
    EXPECT_EQ(log.toInt(1, "sonuc"), 7);
    // The log keeps the machine details sent with the refused call, even though the terminal row
    // keeps the details from the accepted login.
    EXPECT_EQ(log.str(1, "hdd_id"), "BASKA-DISK");
}

TEST_F(FingerprintTest, CheckCallAnswersButRecordsNothing)
{
    LoginCall check = demoDealer();
    // check asks for the answer only; nothing is written to the terminal row or to the login log.
    check.check = true;
    EXPECT_EQ(resultCode(check.run(fx.db())), 0);
    EXPECT_EQ(terminalRow(companydb::kDemoDealerCode, companydb::kDemoDealerTerminal).str(0, "hdd_id"), QString());
    // The count covers the whole log table, so it also proves no row was written under any other
    // code.
    EXPECT_EQ(fx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_giriskayit")).toInt(), 0);
}

TEST_F(FingerprintTest, AcceptedRepLoginRecordsTheMachineOnTheRepRecord)
{
    // A rep login records the machine on its own tb_plasiyer row, not on a tb_terminal row.
    const companydb::DemoLogin rep = fx.login(QStringLiteral("plasiyer"));
    LoginCall call{rep.code, rep.password, 1, true};
    ASSERT_EQ(resultCode(call.run(fx.db())), 0);
    const db::ResultSet row = fx.db().query(QStringLiteral(
        "SELECT hdd_id, lan_ip, son_giris FROM tb_plasiyer WHERE plasiyer_giris_kodu=:K"), {{"K", rep.code}});
    EXPECT_EQ(row.str(0, "hdd_id"), call.hddId);
    EXPECT_EQ(row.str(0, "lan_ip"), call.lanIp);
    EXPECT_EQ(row.str(0, "son_giris"), "2026-12-12 09:30:00");
}

} // namespace
