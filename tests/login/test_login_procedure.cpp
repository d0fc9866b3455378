/*
 * Exercises TDataListeModul::KullaniciGirisTest through a LoginFixture. Its connector, portProbe
 * and machineInfo hooks are replaced by lambdas that either record what the login passes or throw
 * db::DbError to stop it at the connection step. The tests cover the result code for each refusal,
 * that the password travels only as an upper-case MD5 digest, how the TProgramUser record is
 * filled or left untouched, and which connection settings the ini files produce. The
 * code-to-message mapping of GirisSonucuYorumla is checked as well. Loops build a new fixture in
 * every iteration, so settings written into one program folder never reach the next case.
 */
#include "LoginFixture.h"

#include "core/Utilities.h"
#include "db/DbError.h"
#include "login/GirisSonuc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <optional>

#include <gtest/gtest.h>

namespace {

// One row of the dealer table: what is typed, the terminal the fixture is built with, and the
// result code KullaniciGirisTest must return for that combination.
struct GirisVakasi {
    const char *name;
    QString kod;       // code typed
    bool dogruSifre;   // typed the stored password
    int terminal;      // installation's terminal
    // Expected result constant, e.g. GirisKabul or GirisSifreYanlis.
    int beklenen;
};

} // namespace

TEST(KullaniciGirisTest, DealerResultCodes)
{
    // This fixture only looks up the demo dealer's password and terminal; every case below builds
    // its own fixture from those values.
    LoginFixture fx;
    const auto dealer = fx.loginByCode(QStringLiteral("1203"));
    // ASSERT rather than EXPECT: without the dealer login in the demo data every case would
    // compare against empty values.
    ASSERT_FALSE(dealer.code.isEmpty());

    const GirisVakasi cases[] = {
        {"accepted", QStringLiteral("1203"), true, dealer.terminal, GirisKabul},
        {"wrong password", QStringLiteral("1203"), false, dealer.terminal, GirisSifreYanlis},
        {"terminal without settings", QStringLiteral("1203"), true, 11, GirisTerminalYok},
        {"another installation's code", QStringLiteral("9999"), true, dealer.terminal, GirisKurulumKoduDegil},
    };
    // Codes 1203 and 9999 are typed into fixtures built for 1203, so only the fourth case types a
    // code that is not the installation's.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LoginFixture run(QStringLiteral("1203"), c.terminal, GirisCari);
        // The wrong password is the stored one with one character appended, so nothing but the
        // comparison changes; a stored "p" would be sent as "px".
        const QString sifre = c.dogruSifre ? dealer.password : dealer.password + QStringLiteral("x");
        // The final false makes this an ordinary login, which runs the installation-code test
        // before anything else.
        EXPECT_EQ(run.data->KullaniciGirisTest(c.kod, sifre, GirisCari, false), c.beklenen);
    }
}

TEST(KullaniciGirisTest, AnotherInstallationsCodeIsRefusedBeforeAnyConnection)
{
    // With false, 1204 is not the fixture's installation code, so the call must refuse before the
    // connector runs; connected staying false proves no connection was tried.
    LoginFixture fx;
    bool connected = false;
    fx.data->connector = [&](const db::ConnectionSettings &) {
        connected = true;
        return db::Database();
    };
    EXPECT_EQ(fx.data->KullaniciGirisTest(QStringLiteral("1204"), QStringLiteral("x"), GirisCari, false),
              GirisKurulumKoduDegil);
    EXPECT_FALSE(connected);
    // The check call skips the installation test.
    fx.data->connector = [&](const db::ConnectionSettings &) -> db::Database {
        connected = true;
        throw db::DbError(QStringLiteral("unreachable"));
    };
    EXPECT_EQ(fx.data->KullaniciGirisTest(QStringLiteral("1204"), QStringLiteral("x"), GirisCari, true),
              GirisVeritabaniYok);
    EXPECT_TRUE(connected);
}

TEST(KullaniciGirisTest, UnreachableDatabaseGivesCodeOne)
{
    // The DbError carries a driver message and an SQLSTATE. The attempt must still end with
    // GirisVeritabaniYok and must not leave dbSirket open.
    LoginFixture fx;
    fx.data->connector = [](const db::ConnectionSettings &) -> db::Database {
        throw db::DbError(QStringLiteral("[FreeTDS][SQL Server]Unable to connect"), QStringLiteral("08001"));
    };
    EXPECT_EQ(fx.data->KullaniciGirisTest(QStringLiteral("1203"), QStringLiteral("x"), GirisCari, false),
              GirisVeritabaniYok);
    EXPECT_FALSE(fx.data->dbSirket.isOpen());
}

TEST(KullaniciGirisTest, ApplicationNameCarriesCodeTerminalAndVersion)
{
    LoginFixture fx;
    QString seen;
    // The lambda copies applicationName and then throws, so the settings can be inspected without
    // any database. The expected form is code, ".t", terminal, ".v", version: with code 1203 on
    // the fixture's terminal 2 it reads 1203.t2.v followed by LURDA_VERSION.
    fx.data->connector = [&](const db::ConnectionSettings &s) -> db::Database {
        seen = s.applicationName;
        throw db::DbError(QStringLiteral("stop here"));
    };
    fx.data->KullaniciGirisTest(QStringLiteral("1203"), QStringLiteral("x"), GirisCari, false);
    EXPECT_EQ(seen, QStringLiteral("1203.t2.v") + QStringLiteral(LURDA_VERSION));
}

// Forwards to a real connection and keeps every statement's parameters.
class RecordingBackend : public db::Backend {
public:
    // Takes over the real connection made by the saved connector; closing the recorder closes it.
    explicit RecordingBackend(db::Database inner) : m_inner(std::move(inner)) {}
    // Parameter lists of every query, exec and callProcedure, in call order; the digest test scans
    // all of them for the clear password.
    std::vector<db::Params> seen;

    bool isOpen() const override { return m_inner.isOpen(); }
    void close() override { m_inner.close(); }
    db::ResultSet query(const QString &text, const db::Params &params) override
    {
        seen.push_back(params);
        return m_inner.query(text, params);
    }
    int exec(const QString &text, const db::Params &params) override
    {
        seen.push_back(params);
        return m_inner.exec(text, params);
    }
    db::ResultSet callProcedure(const QString &name, const db::Params &inputs,
                                std::vector<db::OutParam> &outputs) override
    {
        seen.push_back(inputs);
        // Procedure calls and the transaction calls below go straight to the inner Database's
        // backend object.
        return m_inner.backend().callProcedure(name, inputs, outputs);
    }
    void begin() override { m_inner.backend().begin(); }
    void commit() override { m_inner.backend().commit(); }
    void rollback() override { m_inner.backend().rollback(); }
    bool inTransaction() const override { return m_inner.backend().inTransaction(); }
    QString kind() const override { return m_inner.kind(); }

private:
    db::Database m_inner;
};

TEST(KullaniciGirisTest, PasswordIsSentOnlyAsTheStandardDigestOfItsBytes)
{
    // Literal vectors (MD5 of the cp1254 bytes, upper-case hexadecimal), so the test does not
    // compare the client's digest routine with itself.
    struct Vector {
        const char *password;
        const char *md5;
    } vectors[] = {
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"Şifre1", "1EF6553213EFACCBE8A15D82F5CB5845"},
        {"ŞİFRE1", "36569234A5F77924CFF3DCF16F308407"},
    };
    for (const Vector &v : vectors) {
        SCOPED_TRACE(v.password);
        // A new fixture for every vector. Its default connector is saved in open, so the wrapper
        // below can still make the real connection and hand it to a recorder.
        LoginFixture fx;
        std::shared_ptr<RecordingBackend> recorder;
        auto open = fx.data->connector;
        // recorder is captured by reference and set inside the connector, so after the login it is
        // the backend the login actually used; it stays null if no connection was made, which the
        // ASSERT_TRUE below catches.
        fx.data->connector = [&](const db::ConnectionSettings &s) {
            recorder = std::make_shared<RecordingBackend>(open(s));
            return db::Database(recorder);
        };
        // The literals are UTF-8 source text, so they must become QString before the login
        // converts them to cp1254 bytes for hashing.
        const QString password = QString::fromUtf8(v.password);
        fx.data->KullaniciGirisTest(QStringLiteral("1203"), password, GirisCari, false);
        ASSERT_TRUE(recorder);
        ASSERT_FALSE(recorder->seen.empty());
        bool digestSent = false;
        for (const db::Params &params : recorder->seen) {
            for (const db::Param &p : params) {
                // No parameter of any statement may carry the typed password, whatever its name;
                // only the parameter named PASS is compared with the digest.
                EXPECT_NE(p.value.toString(), password) << p.name.toStdString();
                if (p.name == QLatin1String("PASS")) {
                    EXPECT_EQ(p.value.toString(), QString::fromLatin1(v.md5));
                    digestSent = true;
                }
            }
        }
        // Without this flag a login that sent no PASS parameter at all would pass the loop without
        // a single check.
        EXPECT_TRUE(digestSent);
    }
}

TEST(KullaniciGirisTest, DealerAnswerFillsTheUserRecord)
{
    LoginFixture fx;
    const auto dealer = fx.loginByCode(QStringLiteral("1203"));
    // A stale rep code is preset to show that an accepted dealer login clears it rather than
    // keeping it.
    fx.user.PlasiyerKodu = QStringLiteral("stale");
    ASSERT_EQ(fx.data->KullaniciGirisTest(QStringLiteral("1203"), dealer.password, GirisCari, false), GirisKabul);
    // A dealer ends as type 0 with Plasiyermi "H", a customer rep code from the answer, and the
    // fixture's terminal 2.
    EXPECT_EQ(fx.user.KullaniciTipi, 0);
    EXPECT_EQ(fx.user.Plasiyermi, QStringLiteral("H"));
    EXPECT_TRUE(fx.user.PlasiyerKodu.isEmpty());
    EXPECT_FALSE(fx.user.CariPlasiyerKodu.isEmpty());
    EXPECT_EQ(fx.user.TerninalNo, 2);
}

TEST(KullaniciGirisTest, RefusedLoginLeavesTheUserRecordAsItWas)
{
    LoginFixture fx;
    // Values preset before a wrong-password attempt must survive it unchanged; a refusal writes
    // nothing into the user record.
    fx.user.CariPlasiyerKodu = QStringLiteral("onceki");
    fx.user.Durumu = QStringLiteral("onceki");
    ASSERT_EQ(fx.data->KullaniciGirisTest(QStringLiteral("1203"), QStringLiteral("yanlis"), GirisCari, false),
              GirisSifreYanlis);
    EXPECT_EQ(fx.user.CariPlasiyerKodu, QStringLiteral("onceki"));
    EXPECT_EQ(fx.user.Durumu, QStringLiteral("onceki"));
}

TEST(KullaniciGirisTest, RepRestrictionIsReplacedAtEachAttempt)
{
    LoginFixture probe;
    const auto rep = probe.login(QStringLiteral("plasiyer"));
    // probe finds the demo sales rep login; fx is built for that code on terminal 1 as a rep
    // installation.
    LoginFixture fx(rep.code, 1, GirisPlasiyer);
    const QString kisit = QStringLiteral(" AND PLASIYER_KODU='P01'");
    // Three accepted logins in a row each leave exactly one restriction, so the list is replaced
    // at each attempt, not appended to.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_EQ(fx.data->KullaniciGirisTest(rep.code, rep.password, GirisPlasiyer, false), GirisKabul);
        EXPECT_EQ(fx.user.PlasiyerCariKisit, QStringList{kisit});
    }
    // A refused attempt keeps no restriction of an earlier one for the next user of the window.
    ASSERT_EQ(fx.data->KullaniciGirisTest(rep.code, QStringLiteral("yanlis"), GirisPlasiyer, false), GirisSifreYanlis);
    // After the refused attempt the list is empty again.
    EXPECT_TRUE(fx.user.PlasiyerCariKisit.isEmpty());
}

TEST(KullaniciGirisTest, SalesRepGetsFixedValuesAndTerminalOne)
{
    LoginFixture probe;
    const auto rep = probe.login(QStringLiteral("plasiyer"));
    ASSERT_FALSE(rep.code.isEmpty());
    // Built on terminal 7 to show that the accepted rep ends with TerninalNo 1 while the
    // application name still carries t7.
    LoginFixture fx(rep.code, 7, GirisPlasiyer);
    QString appName;
    auto open = fx.data->connector;
    // Records the application name and then makes the real connection through the saved default
    // connector, so the login can be accepted.
    fx.data->connector = [&](const db::ConnectionSettings &s) {
        appName = s.applicationName;
        return open(s);
    };
    ASSERT_EQ(fx.data->KullaniciGirisTest(rep.code, rep.password, GirisPlasiyer, false), GirisKabul);
    EXPECT_EQ(fx.user.Plasiyermi, QStringLiteral("E"));
    EXPECT_EQ(fx.user.PlasiyerKodu, rep.code);
    EXPECT_EQ(fx.user.TerninalNo, 1);
    // A rep is always accepted as able to place orders, as type 1, and with exactly one
    // restriction clause.
    EXPECT_TRUE(fx.user.SiparisGecebilme);
    EXPECT_EQ(fx.user.KullaniciTipi, 1);
    EXPECT_EQ(fx.user.PlasiyerCariKisit.size(), 1);
    // Built before the answer is read, so the installation's number stays in it.
    EXPECT_TRUE(appName.startsWith(rep.code + QStringLiteral(".t7.v"))) << appName.toStdString();
}

TEST(KullaniciGirisTest, SalesSupportUserLogsInAsTypeTwo)
{
    LoginFixture probe;
    const auto support = probe.login(QStringLiteral("destek"));
    ASSERT_FALSE(support.code.isEmpty());
    // A support login uses the rep installation kind but comes out as user type 2.
    LoginFixture fx(support.code, 1, GirisPlasiyer);
    ASSERT_EQ(fx.data->KullaniciGirisTest(support.code, support.password, GirisPlasiyer, false), GirisKabul);
    EXPECT_EQ(fx.user.KullaniciTipi, 2);
}

TEST(GirisSonucu, EachCodeHasItsMessageAndDecision)
{
    // Expected GirisSonucuYorumla result for each code: its exact message and whether the window
    // stays open.
    struct Row {
        int code;
        const char *message;
        bool stays;
    } rows[] = {
        {0, "", false},
        {1, "Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz...", true},
        {2, "Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın", false},
        {3, "Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma ile görüşünüz..", false},
        {6, "Bu kullanıcı kodu ile giriş yapamazsınız...", false},
        {7, "Şifreniz yanlış tekrar deneyiniz...", true},
        {8, "Terminal Ayarları bulunamadı...", false},
        {5, "", false},
        {42, "", false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.code);
        const GirisSonucKarari k = GirisSonucuYorumla(r.code);
        EXPECT_EQ(k.mesaj, QString::fromUtf8(r.message));
        EXPECT_EQ(k.acikKalsin, r.stays);
    }
}

TEST(KullaniciGirisTest, ServiceHostProbeOnlyWhenNotHostedByTheMaker)
{
    LoginFixture fx;
    // Setting QIVHost to 0 in Dagitim.ini declares the service host not run by the maker; new
    // TProperties and TDataListeModul objects are built afterwards so they read the value just
    // written.
    QSettings dagitim(fx.program.filePath(QStringLiteral("Dagitim.ini")), QSettings::IniFormat);
    dagitim.setValue(QStringLiteral("Ayarlar/QIVHost"), 0);
    dagitim.sync();
    TProperties props(fx.program.path());
    ASSERT_FALSE(props.QIVHost());
    TDataListeModul data(props, fx.user);
    // Replaces the machine lookup with a default-constructed MachineInfo.
    data.machineInfo = [] { return MachineInfo{}; };
    int probes = 0;
    // Counts calls and always reports the port closed, which ends the login with GirisServisYok
    // after exactly one probe.
    data.portProbe = [&](const QString &, int) {
        ++probes;
        return false;
    };
    EXPECT_EQ(data.KullaniciGirisTest(QStringLiteral("1203"), QStringLiteral("x"), GirisCari, false), GirisServisYok);
    EXPECT_EQ(probes, 1);

    // Hosted by the maker (the default): no probe at all.
    probes = 0;
    // fx keeps the default maker-hosted setting, so the same counting probe must stay at zero
    // calls.
    fx.data->portProbe = data.portProbe;
    fx.data->KullaniciGirisTest(QStringLiteral("1203"), QStringLiteral("x"), GirisCari, false);
    EXPECT_EQ(probes, 0);
}

// The installation's local database: a folder that is not there or a file that is no database
// is told with its path and reason (then the usual code 1), and the program never makes an
// empty company database in its place.
TEST(KullaniciGirisTest, EmbeddedDatabaseProblemsAreToldWithThePathAndNothingIsCreated)
{
    // Three folders: one that is never created, one holding two files of plain text instead of
    // database content, and one that stays empty.
    QTemporaryDir yer;
    const QString yokKlasor = yer.filePath(QStringLiteral("demo-yok"));
    const QString bozukKlasor = yer.filePath(QStringLiteral("bozuk"));
    ASSERT_TRUE(QDir().mkpath(bozukKlasor));
    for (const char *name : {"sirket.db", "netsis.db"}) {
        QFile f(QDir(bozukKlasor).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("kopyalanırken yarıda kalmış dosya\n").repeated(100));
    }
    const QString bosKlasor = yer.filePath(QStringLiteral("bos"));
    ASSERT_TRUE(QDir().mkpath(bosKlasor));

    struct Case {
        const char *name;
        QString folder;
        QString path;   // named in the message
        QString reason;
    } cases[] = {
        {"missing folder", yokKlasor, QDir(yokKlasor).filePath(QStringLiteral("sirket.db")), QStringLiteral("klasör bulunamadı")},
        {"empty folder", bosKlasor, QDir(bosKlasor).filePath(QStringLiteral("sirket.db")), QStringLiteral("dosya bulunamadı")},
        {"not a database", bozukKlasor, QDir(bozukKlasor).filePath(QStringLiteral("sirket.db")),
         QStringLiteral("file is not a database")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LoginFixture fx;
        QSettings ini(fx.program.filePath(QStringLiteral("Ayarlar.ini")), QSettings::IniFormat);
        // Connect/Gomulu in Ayarlar.ini names the embedded database folder; the message must give
        // the sirket.db path inside it and the reason.
        ini.setValue(QStringLiteral("Connect/Gomulu"), c.folder);
        ini.sync();
        EXPECT_EQ(fx.data->KullaniciGirisTest(QStringLiteral("1203"), QStringLiteral("x"), GirisCari, false),
                  GirisVeritabaniYok);
        // Exactly one warning (Dikkat) is shown per case, and the company database stays closed.
        ASSERT_EQ(fx.messages.shown.size(), 1);
        EXPECT_TRUE(fx.messages.shown[0].text.contains(c.path)) << fx.messages.shown[0].text.toStdString();
        EXPECT_TRUE(fx.messages.shown[0].text.contains(c.reason)) << fx.messages.shown[0].text.toStdString();
        EXPECT_EQ(fx.messages.shown[0].kind, Dikkat);
        EXPECT_FALSE(fx.data->dbSirket.isOpen());
    }
    // After all cases the missing folder still does not exist, the empty folder is still empty,
    // and the text folder holds only its two files; QDir::Hidden makes hidden files created beside
    // them show up too.
    EXPECT_FALSE(QFileInfo::exists(yokKlasor));
    EXPECT_TRUE(QDir(bosKlasor).isEmpty());
    EXPECT_EQ(QDir(bozukKlasor).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("netsis.db"), QStringLiteral("sirket.db")}));
}

// The deployment's encryption choice reaches the SQL Server driver with every login.
TEST(KullaniciGirisTest, SqlServerConnectionCarriesTheDeploymentsEncryption)
{
    testApp();
    // The empty value writes no Dagitim.ini at all, so the default encryption applies.
    for (const QString &value : {QString(), QStringLiteral("require")}) {
        SCOPED_TRACE(value.toStdString());
        QTemporaryDir program;
        if (!value.isEmpty()) {
            // The QSettings object is destroyed at the end of this block, which writes the file
            // before TProperties reads it.
            QSettings dagitim(program.filePath(QStringLiteral("Dagitim.ini")), QSettings::IniFormat);
            dagitim.setValue(QStringLiteral("Sunucu/Sifreleme"), value);
        }
        TProperties props(program.path());
        // No LoginFixture here: the objects are built over a bare temporary folder, so the only
        // deployment setting is the one this case writes.
        TProgramUser user;
        user.KullaniciKodu = QStringLiteral("1203");
        TDataListeModul data(props, user);
        data.machineInfo = [] { return MachineInfo{}; };
        // Filled only if the connector ran, which the ASSERT_TRUE below requires.
        std::optional<db::ConnectionSettings> seen;
        data.connector = [&](const db::ConnectionSettings &s) -> db::Database {
            seen = s;
            throw db::DbError(QStringLiteral("Unable to connect"), QStringLiteral("08001"));
        };
        EXPECT_EQ(data.KullaniciGirisTest(QStringLiteral("1203"), QStringLiteral("x"), GirisCari, false),
                  GirisVeritabaniYok);
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->kind, db::ConnectionSettings::Kind::SqlServer);
        // Composes the driver string from the captured settings. The default ends with
        // Encryption=request, while "require" also adds Encrypt=yes and TrustServerCertificate=no.
        const QString cs = db::composeOdbcConnectionString(*seen);
        if (value.isEmpty()) {
            EXPECT_TRUE(cs.endsWith(QStringLiteral(";Encryption=request"))) << cs.toStdString();
        } else {
            EXPECT_TRUE(cs.endsWith(QStringLiteral(";Encryption=require;Encrypt=yes;TrustServerCertificate=no")))
                << cs.toStdString();
        }
    }
}
