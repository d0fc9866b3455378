#include "LoginFixture.h"

#include "core/Utilities.h"
#include "db/DbError.h"
#include "login/GirisSonuc.h"

#include <gtest/gtest.h>

namespace {

struct GirisVakasi {
    const char *name;
    QString kod;       // code typed
    bool dogruSifre;   // typed the stored password
    int terminal;      // installation's terminal
    int beklenen;
};

} // namespace

TEST(KullaniciGirisTest, DealerResultCodes)
{
    LoginFixture fx;
    const auto dealer = fx.loginByCode(QStringLiteral("1203"));
    ASSERT_FALSE(dealer.code.isEmpty());

    const GirisVakasi cases[] = {
        {"accepted", QStringLiteral("1203"), true, dealer.terminal, GirisKabul},
        {"wrong password", QStringLiteral("1203"), false, dealer.terminal, GirisSifreYanlis},
        {"terminal without settings", QStringLiteral("1203"), true, 11, GirisTerminalYok},
        {"another installation's code", QStringLiteral("9999"), true, dealer.terminal, GirisKurulumKoduDegil},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LoginFixture run(QStringLiteral("1203"), c.terminal, GirisCari);
        const QString sifre = c.dogruSifre ? dealer.password : dealer.password + QStringLiteral("x");
        EXPECT_EQ(run.data->KullaniciGirisTest(c.kod, sifre, GirisCari, false), c.beklenen);
    }
}

TEST(KullaniciGirisTest, AnotherInstallationsCodeIsRefusedBeforeAnyConnection)
{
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
    fx.data->connector = [&](const db::ConnectionSettings &s) -> db::Database {
        seen = s.applicationName;
        throw db::DbError(QStringLiteral("stop here"));
    };
    fx.data->KullaniciGirisTest(QStringLiteral("1203"), QStringLiteral("x"), GirisCari, false);
    EXPECT_EQ(seen, QStringLiteral("1203.t2.v") + QStringLiteral(LURDA_VERSION));
}

TEST(KullaniciGirisTest, PasswordIsSentOnlyAsItsDigest)
{
    LoginFixture fx;
    const auto dealer = fx.loginByCode(QStringLiteral("1203"));
    ASSERT_EQ(fx.data->KullaniciGirisTest(QStringLiteral("1203"), dealer.password, GirisCari, false), GirisKabul);
    // The stored value is the digest the client computed; the clear password appears nowhere.
    const db::ResultSet rs = fx.data->dbSirket.query(
        QStringLiteral("select sifre2 from tb_carisabit where cari_kod=:k"), {{QStringLiteral("k"), QStringLiteral("1203")}});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.str(0, 0), Md5Hex(dealer.password));
    EXPECT_NE(rs.str(0, 0), dealer.password);
    EXPECT_EQ(Md5Hex(dealer.password), Md5Hex(dealer.password));
    EXPECT_NE(Md5Hex(dealer.password.toUpper()), Md5Hex(dealer.password.toLower()));
}

TEST(KullaniciGirisTest, DealerAnswerFillsTheUserRecord)
{
    LoginFixture fx;
    const auto dealer = fx.loginByCode(QStringLiteral("1203"));
    fx.user.PlasiyerKodu = QStringLiteral("stale");
    ASSERT_EQ(fx.data->KullaniciGirisTest(QStringLiteral("1203"), dealer.password, GirisCari, false), GirisKabul);
    EXPECT_EQ(fx.user.KullaniciTipi, 0);
    EXPECT_EQ(fx.user.Plasiyermi, QStringLiteral("H"));
    EXPECT_TRUE(fx.user.PlasiyerKodu.isEmpty());
    EXPECT_FALSE(fx.user.CariPlasiyerKodu.isEmpty());
    EXPECT_EQ(fx.user.TerninalNo, 2);
}

TEST(KullaniciGirisTest, WrongPasswordStillFillsTheRecord)
{
    LoginFixture fx;
    ASSERT_EQ(fx.data->KullaniciGirisTest(QStringLiteral("1203"), QStringLiteral("yanlis"), GirisCari, false),
              GirisSifreYanlis);
    EXPECT_FALSE(fx.user.CariPlasiyerKodu.isEmpty());
}

TEST(KullaniciGirisTest, SalesRepGetsFixedValuesAndTerminalOne)
{
    LoginFixture probe;
    const auto rep = probe.login(QStringLiteral("plasiyer"));
    ASSERT_FALSE(rep.code.isEmpty());
    LoginFixture fx(rep.code, 7, GirisPlasiyer);
    QString appName;
    auto open = fx.data->connector;
    fx.data->connector = [&](const db::ConnectionSettings &s) {
        appName = s.applicationName;
        return open(s);
    };
    ASSERT_EQ(fx.data->KullaniciGirisTest(rep.code, rep.password, GirisPlasiyer, false), GirisKabul);
    EXPECT_EQ(fx.user.Plasiyermi, QStringLiteral("E"));
    EXPECT_EQ(fx.user.PlasiyerKodu, rep.code);
    EXPECT_EQ(fx.user.TerninalNo, 1);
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
    LoginFixture fx(support.code, 1, GirisPlasiyer);
    ASSERT_EQ(fx.data->KullaniciGirisTest(support.code, support.password, GirisPlasiyer, false), GirisKabul);
    EXPECT_EQ(fx.user.KullaniciTipi, 2);
}

TEST(GirisSonucu, EachCodeHasItsMessageAndDecision)
{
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
    QSettings dagitim(fx.program.filePath(QStringLiteral("Dagitim.ini")), QSettings::IniFormat);
    dagitim.setValue(QStringLiteral("Ayarlar/QIVHost"), 0);
    dagitim.sync();
    TProperties props(fx.program.path());
    ASSERT_FALSE(props.QIVHost());
    TDataListeModul data(props, fx.user);
    data.machineInfo = [] { return MachineInfo{}; };
    int probes = 0;
    data.portProbe = [&](const QString &, int) {
        ++probes;
        return false;
    };
    EXPECT_EQ(data.KullaniciGirisTest(QStringLiteral("1203"), QStringLiteral("x"), GirisCari, false), GirisServisYok);
    EXPECT_EQ(probes, 1);

    // Hosted by the maker (the default): no probe at all.
    probes = 0;
    fx.data->portProbe = data.portProbe;
    fx.data->KullaniciGirisTest(QStringLiteral("1203"), QStringLiteral("x"), GirisCari, false);
    EXPECT_EQ(probes, 0);
}
