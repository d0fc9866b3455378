/*
 * Tests TProperties against a temporary folder. Before each test, the fixture writes Dagitim.ini
 * with values encrypted under a known key. A test may also write Ayarlar.ini, then builds
 * TProperties on that folder and checks the deciphered credentials, hosts, port, switches and
 * installation identity. A recording message seam is installed for the fixture's lifetime, so a
 * test can assert exactly which messages the code under test showed. A parameterised suite checks
 * how construction rewrites the Ayarlar.ini host, and a last test runs against the deployment file
 * that ships with the program.
 */
#include "TestSupport.h"

#include "core/Messages.h"
#include "core/Properties.h"
#include "core/Utilities.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Key material of the test deployment (the derivation vector of the cipher tests).
const QString kProgramKey = Kodla(QStringLiteral("Anahtar-2019-Lurda"));
// The key is built from four parts: the program key, the stored key bytes, the check value and a
// day count. dagitimText writes the same four parts as text, so a TProperties reading that file
// must rebuild a key with equal bytes.
const CipherKey kKey(kProgramKey, QByteArray::fromHex("0F1E2D3C4B5A69788796A5B4C3D2E1F0"), 0x1234,
                     CipherKey::dayCount(QDate(2019, 4, 23)));

// The deployment lists these two hosts, encrypted, as EskiHost and YeniHost. Constructing
// TProperties replaces a [Connect] Host in Ayarlar.ini equal to the first with the second.
const QString kOldHost = QStringLiteral("eski.lurda.test");
const QString kNewHost = QStringLiteral("yeni.lurda.test");

// Writes the credentials with cipher A and the server values (hosts, port, alias) with cipher B,
// all under kKey. The program key goes in as encoded text. The arg call fills %1 to %8 in the
// order listed. QIVHost=0 and GirisResmi=1 are the switches that
// DeploymentSwitchesOverrideTheDefaults expects.
QString dagitimText()
{
    return QStringLiteral("[Anahtar]\nProgramKey=%1\nStoredKey=0F1E2D3C4B5A69788796A5B4C3D2E1F0\n"
                          "CheckValue=0x1234\nKeyDate=2019-04-23\n"
                          "[Veritabani]\nUserName=%2\nPassword=%3\nDataBase=%4\n"
                          "[Sunucu]\nEskiHost=%5\nYeniHost=%6\nPort=%7\nSqlAlias=%8\n"
                          "[Firma]\nDisIpServisi=http://127.0.0.1:9/ip\n"
                          "[Ayarlar]\nQIVHost=0\nGirisResmi=1\n")
        .arg(kProgramKey, cipherAEncrypt("kullanici", kKey), cipherAEncrypt(QStringLiteral("gizli şifre"), kKey),
             cipherAEncrypt("VERITABANI", kKey), cipherBEncrypt(kOldHost, kKey), cipherBEncrypt(kNewHost, kKey),
             cipherBEncrypt("2500", kKey), cipherBEncrypt("alias.lurda.test", kKey));
}

class PropertiesTest : public ::testing::Test {
protected:
    // Ayarlar.ini is absent unless a test body writes it.
    void SetUp() override { writeTextFile(dir.filePath("Dagitim.ini"), dagitimText()); }

    void writeAyarlar(const QString &text) { writeTextFile(dir.filePath("Ayarlar.ini"), text); }
    QString ayarlar() const { return readTextFile(dir.filePath("Ayarlar.ini")); }

    QTemporaryDir dir;
    // Members are destroyed in reverse order, so the seam is removed before the recorder it points
    // at goes away.
    RecordingMessageSeam messages;
    ScopedMessageSeam installed{&messages};
};

// The credential accessors return the stored ciphertext, and decipherA turns it back into plain
// text.
TEST_F(PropertiesTest, CredentialsDecipherWithTheDeploymentKey)
{
    const TProperties props(dir.path());
    EXPECT_TRUE(props.DagitimBulundu());
    EXPECT_EQ(props.cipherKey().bytes(), kKey.bytes());
    EXPECT_EQ(props.decipherA(props.UserName()), "kullanici");
    EXPECT_EQ(props.decipherA(props.Password()), QStringLiteral("gizli şifre"));
    EXPECT_EQ(props.decipherA(props.DataBase()), "VERITABANI");
    EXPECT_EQ(props.ProgramKey(), kProgramKey);
    EXPECT_EQ(props.POSKEY(), kProgramKey);
    EXPECT_EQ(props.DisIpServisi(), "http://127.0.0.1:9/ip");
}

// Ayarlar.ini entries are cipher B text under the deployment key. The Port entry 14330 here
// replaces the deployment's 2500.
TEST_F(PropertiesTest, HostsFollowTheLocalConnectionChoice)
{
    writeAyarlar(QStringLiteral("[Connect]\nHost=%1\nHost_Local=%2\nPort=%3\n")
                     .arg(cipherBEncrypt("uzak.lurda.test", kKey), cipherBEncrypt("192.168.1.10", kKey),
                          cipherBEncrypt("14330", kKey)));
    TProperties props(dir.path());
    EXPECT_EQ(props.HostName(), "uzak.lurda.test");
    EXPECT_EQ(props.ServisHost(), "uzak.lurda.test");
    props.setLocalConnection(true);
    EXPECT_EQ(props.HostName(), "192.168.1.10");
    EXPECT_EQ(props.ServisHost(), "192.168.1.10");
    EXPECT_EQ(props.Port(), 14330);
}

// HostName reads the file at each call instead of caching it at construction: it is empty while
// Ayarlar.ini is missing, then returns the value written later.
TEST_F(PropertiesTest, HostsAreReadAgainOnEveryCall)
{
    TProperties props(dir.path());
    EXPECT_EQ(props.HostName(), QString());
    writeAyarlar(QStringLiteral("[Connect]\nHost=%1\n").arg(cipherBEncrypt("sonradan.lurda.test", kKey)));
    EXPECT_EQ(props.HostName(), "sonradan.lurda.test");
}

// With no Port entry the result is 2500. An entry that deciphers to non-numeric text gives 0, not
// the fallback.
TEST_F(PropertiesTest, PortFallsBackToTheBuiltInValue)
{
    writeAyarlar("[Connect]\nHost=x\n");
    EXPECT_EQ(TProperties(dir.path()).Port(), 2500);
    writeAyarlar(QStringLiteral("[Connect]\nPort=%1\n").arg(cipherBEncrypt("port", kKey)));
    EXPECT_EQ(TProperties(dir.path()).Port(), 0);
}

// An entry that is not valid cipher text makes HostName throw core::CipherError, so the caller
// sees the damage instead of an empty host.
TEST_F(PropertiesTest, DamagedHostEntryReachesTheCaller)
{
    writeAyarlar("[Connect]\nHost=bu-base64-degil!\n");
    const TProperties props(dir.path());
    EXPECT_THROW(props.HostName(), core::CipherError);
}

// In before and after, the placeholders %OLD, %NEW and %OTHER are replaced by fill. A null before
// means no Ayarlar.ini is written. A null after means the file must still not exist once
// TProperties is built.
struct Migration {
    const char *name;
    QString before; // Ayarlar.ini content, %1 = old host value, %2 = new host value
    QString after;
};

// Failure output and instance names show only the case name, not the long file text.
void PrintTo(const Migration &m, std::ostream *out)
{
    *out << m.name;
}

class HostMigrationTest : public PropertiesTest, public ::testing::WithParamInterface<Migration> {};

// The whole file is compared, so any change outside the one Host line (comments, other keys, other
// sections) fails the case.
TEST_P(HostMigrationTest, RewritesOnlyTheOldValue)
{
    const QString oldValue = cipherBEncrypt(kOldHost, kKey);
    const QString newValue = cipherBEncrypt(kNewHost, kKey);
    const QString other = cipherBEncrypt("kendi.sunucum", kKey);
    auto fill = [&](QString text) {
        return text.replace("%OLD", oldValue).replace("%NEW", newValue).replace("%OTHER", other);
    };
    if (!GetParam().before.isNull())
        writeAyarlar(fill(GetParam().before));
    TProperties props(dir.path());
    if (GetParam().after.isNull())
        EXPECT_FALSE(QFile::exists(dir.filePath("Ayarlar.ini")));
    else
        EXPECT_EQ(ayarlar(), fill(GetParam().after));
}

// Only a [Connect] Host equal to the old ciphertext is rewritten. The same value under [Giris] or
// in Host_Local stays. Other and current hosts are left alone. No key is added to a file without
// one, and a missing file is never created.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostMigrationTest,
    ::testing::Values(Migration{"old", "; not\n[Connect]\nHost=%OLD\nPort=p\n[Giris]\nHost=%OLD\n",
                                "; not\n[Connect]\nHost=%NEW\nPort=p\n[Giris]\nHost=%OLD\n"},
                      Migration{"other", "[Connect]\nHost=%OTHER\n", "[Connect]\nHost=%OTHER\n"},
                      Migration{"current", "[Connect]\nHost=%NEW\n", "[Connect]\nHost=%NEW\n"},
                      Migration{"oldOnlyLocal", "[Connect]\nHost_Local=%OLD\n", "[Connect]\nHost_Local=%OLD\n"},
                      Migration{"missingKey", "[Giris]\nlocal=0\n", "[Giris]\nlocal=0\n"},
                      Migration{"missingFile", QString(), QString()}),
    [](const auto &info) { return std::string(info.param.name); });

// The rewritten entry also reads back: HostName deciphers it to the new host.
TEST_F(PropertiesTest, MigratedHostIsTheNewAddress)
{
    writeAyarlar(QStringLiteral("[Connect]\nHost=%1\n").arg(cipherBEncrypt(kOldHost, kKey)));
    EXPECT_EQ(TProperties(dir.path()).HostName(), kNewHost);
}

// Construction alone registers the client alias. The value is named after the deployment's alias
// and port, and its data is a protocol prefix followed by that same alias and port.
TEST_F(PropertiesTest, WritesTheSqlServerClientAlias)
{
    TProperties props(dir.path());
    EXPECT_EQ(RegOku("\\Microsoft\\MSSQLServer\\Client\\ConnectTo", "alias.lurda.test,2500"),
              "DBMSSOCN,alias.lurda.test,2500");
}

// QIVHost defaults to true (see the test without a deployment), so the deployment's 0 turns it
// off. Switches the deployment does not name read as false.
TEST_F(PropertiesTest, DeploymentSwitchesOverrideTheDefaults)
{
    const TProperties props(dir.path());
    EXPECT_FALSE(props.QIVHost());
    EXPECT_TRUE(props.GirisResmi());
    EXPECT_FALSE(props.OzelYaslandirma());
    EXPECT_FALSE(props.AracMarka());
}

// Without Ayarlar.ini, the user code is empty, terminal and entry type are 1, and there is no
// embedded database.
TEST_F(PropertiesTest, InstallationIdentity)
{
    {
        const TProperties props(dir.path());
        EXPECT_EQ(props.KurulumKullaniciKodu(), QString());
        EXPECT_EQ(props.KurulumTerminalNo(), 1);
        EXPECT_EQ(props.KurulumGirisTuru(), 1);
        EXPECT_EQ(props.GomuluVeritabani(), QString());
    }
    // The user code is trimmed, and a relative Gomulu path is resolved against the folder given to
    // TProperties.
    writeAyarlar("[Kurulum]\nKullaniciKodu= 1203 \nTerminalNo=2\nGirisTuru=0\n[Connect]\nGomulu=demo/sirket\n");
    const TProperties props(dir.path());
    EXPECT_EQ(props.KurulumKullaniciKodu(), "1203");
    EXPECT_EQ(props.KurulumTerminalNo(), 2);
    EXPECT_EQ(props.KurulumGirisTuru(), 0);
    EXPECT_EQ(props.GomuluVeritabani(), QDir(dir.path()).filePath("demo/sirket"));
    // Same object, new file: the values are read again. A missing TerminalNo gives 1, GirisTuru=5
    // reads as 1, and an absolute Gomulu is kept as written, all without a message.
    writeAyarlar("[Kurulum]\nGirisTuru=5\n[Connect]\nGomulu=/srv/lurda/demo\n");
    EXPECT_EQ(props.KurulumTerminalNo(), 1); // no key: the first terminal
    EXPECT_EQ(props.KurulumGirisTuru(), 1);
    EXPECT_EQ(props.GomuluVeritabani(), "/srv/lurda/demo");
    EXPECT_TRUE(messages.shown.isEmpty());
}

// A terminal number other than 1-12 is reported by its key and never becomes terminal 1, which
// would log in as another installation of the same customer.
TEST_F(PropertiesTest, TerminalNumberOutsideOneToTwelveIsReportedByItsKey)
{
    // Each case gives the stored text, the expected terminal number and whether a warning must
    // appear. Surrounding spaces are trimmed before parsing, so " 7 " is 7.
    struct Case {
        const char *stored;
        int expected;
        bool reported;
    } cases[] = {{"1", 1, false}, {"12", 12, false}, {" 7 ", 7, false}, {"iki", 0, true},
                 {"0", 0, true},  {"13", 0, true},   {"-1", 0, true},   {"2.5", 0, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        // The recorder is cleared and a fresh TProperties is built for each case, so every case
        // counts only its own message.
        messages.clear();
        writeAyarlar(QStringLiteral("[Kurulum]\nTerminalNo=%1\n").arg(QString::fromUtf8(c.stored)));
        const TProperties props(dir.path());
        EXPECT_EQ(props.KurulumTerminalNo(), c.expected);
        if (!c.reported) {
            EXPECT_TRUE(messages.shown.isEmpty());
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1);
        // The message quotes the trimmed stored text and is shown as a single Dikkat.
        EXPECT_EQ(messages.shown[0].text,
                  QStringLiteral("Ayarlar.ini dosyasındaki [Kurulum] TerminalNo değeri (\"%1\") geçersiz: "
                                 "1 ile 12 arasında bir sayı olmalı.")
                      .arg(QString::fromUtf8(c.stored).trimmed()));
        EXPECT_EQ(messages.shown[0].kind, Dikkat);
    }
}

// Without the two entries, the payment page stays off HTTP and no connection encryption mode is
// set.
TEST_F(PropertiesTest, PaymentPageAndConnectionEncryptionFollowTheDeployment)
{
    {
        const TProperties props(dir.path());
        EXPECT_FALSE(props.PosHttpIzinli());
        EXPECT_EQ(props.SqlSifreleme(), QString());
    }
    // Sifreleme goes right after the [Sunucu] header. PosHttp=1 is appended at the end of the
    // file, so it falls in the last section, [Ayarlar].
    writeTextFile(dir.filePath("Dagitim.ini"),
                  dagitimText().replace(QStringLiteral("[Sunucu]\n"), QStringLiteral("[Sunucu]\nSifreleme=require\n"))
                      + QStringLiteral("PosHttp=1\n"));
    const TProperties props(dir.path());
    EXPECT_TRUE(props.PosHttpIzinli());
    EXPECT_EQ(props.SqlSifreleme(), QStringLiteral("require"));
}

// Without Dagitim.ini, construction shows no message, the key is invalid and every value is empty
// or zero. Port is 0 here, whereas the fixture's deployment gives 2500 when Ayarlar.ini lacks a
// Port. Construction does not create Ayarlar.ini, and CompanyBr keeps its built-in name.
TEST(PropertiesWithoutDeploymentTest, ConstructsWithEmptyValues)
{
    QTemporaryDir dir;
    RecordingMessageSeam messages;
    ScopedMessageSeam installed(&messages);
    TProperties props(dir.path());
    EXPECT_FALSE(props.DagitimBulundu());
    EXPECT_FALSE(props.cipherKey().isValid());
    EXPECT_EQ(props.UserName(), QString());
    EXPECT_EQ(props.decipherA(props.UserName()), QString());
    EXPECT_EQ(props.HostName(), QString());
    EXPECT_EQ(props.Port(), 0);
    EXPECT_TRUE(props.QIVHost());
    EXPECT_EQ(props.CompanyBr(), "Lurda");
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("Ayarlar.ini")));
}

// The Dagitim.ini that ships with the program, copied beside the test by the build.
TEST(ShippedDeploymentTest, ValuesDecipherToAUsableDeployment)
{
    // DeploymentValues::load reads the encrypted host values as stored. The old host is written
    // into Ayarlar.ini so that construction has a host to migrate.
    const QString shipped = QDir(programFolder()).filePath("Dagitim.ini");
    ASSERT_TRUE(QFile::exists(shipped));
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(shipped, dir.filePath("Dagitim.ini")));
    const DeploymentValues values = DeploymentValues::load(shipped);
    writeTextFile(dir.filePath("Ayarlar.ini"), QStringLiteral("[Connect]\nHost=%1\n").arg(values.oldHost));

    const TProperties props(dir.path());
    ASSERT_TRUE(props.cipherKey().isValid());
    // The password and keys are checked only by length, so the test fixes no secret value.
    EXPECT_EQ(props.decipherA(props.UserName()), "lurda_istemci");
    EXPECT_EQ(props.decipherA(props.DataBase()), "LURDA_SIRKET");
    EXPECT_GE(props.decipherA(props.Password()).size(), 16);
    EXPECT_EQ(props.Port(), 2500);
    EXPECT_EQ(KodCoz(props.ProgramKey()).size(), 18);
    EXPECT_EQ(KodCoz(props.EmailPass()).size(), 15);
    // The two hosts must differ, or the migration check on the next line would pass without any
    // rewrite.
    EXPECT_NE(props.decipherB(values.oldHost), props.decipherB(values.newHost));
    EXPECT_EQ(props.HostName(), props.decipherB(values.newHost)); // migrated on construction
    EXPECT_FALSE(props.CompanyWeb().isEmpty());
    EXPECT_FALSE(props.DisIpServisi().isEmpty());
    // The ERP's own database account comes from the deployment, with its empty password.
    EXPECT_EQ(props.NetsisVeritabaniKullanici(), "MDUWIRMA");
    EXPECT_EQ(props.NetsisVeritabaniSifre(), QString());
}

} // namespace
