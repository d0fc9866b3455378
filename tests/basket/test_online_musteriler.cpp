/*
 * Tests the Online mode of the quick customer query against a shared temporary demo database. Each
 * Istemci is one client installation with its own folder, settings, login and live-connection
 * record, so a rep and several dealers can connect side by side. The rep's view lists only
 * customers whose rows were recorded and refreshed within canli::kCanliSureDakika and belong to
 * this database name. Closing or destroying a client drops it, the rep's own connection and
 * restriction list are honoured, and a separate test checks the SQL Server form of the query text
 * word for word.
 */
#include "basket/SepetIslemleri.h"

#include "companydb/DemoData.h"
#include "companydb/TestFixture.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/EmbeddedFunctions.h"
#include "login/CanliBaglanti.h"
#include "login/DataListeModul.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// One installation of the client on the shared demo database: its own folder and settings, its
// own connection through the login procedure, and its record among the live connections.
class Istemci {
public:
    // The inner scope destroys the QSettings so its values are written to Ayarlar.ini before
    // TProperties reads that folder.
    Istemci(const companydb::TemporaryCompanyDatabase &veritabani, const QString &kod, const QString &sifre,
            int terminal, int girisTuru)
    {
        {
            QSettings ini(m_program.filePath(QStringLiteral("Ayarlar.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Connect/Gomulu"), veritabani.dir());
            ini.setValue(QStringLiteral("Kurulum/KullaniciKodu"), kod);
            ini.setValue(QStringLiteral("Kurulum/TerminalNo"), terminal);
            ini.setValue(QStringLiteral("Kurulum/GirisTuru"), girisTuru);
        }
        properties = std::make_unique<TProperties>(m_program.path());
        user.KullaniciKodu = kod;
        user.TerninalNo = terminal;
        data = std::make_unique<TDataListeModul>(*properties, user);
        // Machine details are replaced with an empty MachineInfo, so the login doesn't depend on
        // the test host.
        data->machineInfo = [] { return MachineInfo{}; };
        // girisKabul is set only when the login answers GirisKabul, and the tests assert it before
        // using canli.
        girisKabul = data->KullaniciGirisTest(kod, sifre, girisTuru, false) == GirisKabul;
        // The live-connection object is built from the logged-in data module, and the unique_ptr
        // takes ownership of it.
        canli.reset(TCanliBaglanti::olustur(*data));
    }

    // The quick customer panel's "Online" list as this client reads it.
    QStringList online(const QStringList &kisit = {}) const
    {
        // Online mode with no search text, the given restriction list and this client's database
        // name. The query runs on the client's own connection and only its CARI_KOD column is
        // kept.
        const sepet::HizliCariSorgusu s = sepet::HizliCariSorgusuOlustur(
            sepet::HizliCariModu::Online, QString(), kisit, 30, properties->KDatabase(), sepet::ArkaUc(data->dbSirket));
        const db::ResultSet rs = data->dbSirket.query(s.metin, s.parametreler);
        QStringList kodlar;
        for (int r = 0; r < rs.rowCount(); ++r)
            kodlar << rs.str(r, QStringLiteral("CARI_KOD"));
        return kodlar;
    }

private:
    // Declared before the other members, so the folder exists when properties is built and is
    // removed last. Members are destroyed in reverse order, so canli goes before the data module
    // it was made from.
    QTemporaryDir m_program;

public:
    std::unique_ptr<TProperties> properties;
    TProgramUser user;
    std::unique_ptr<TDataListeModul> data;
    std::unique_ptr<TCanliBaglanti> canli;
    bool girisKabul = false;
};

class OnlineMusterilerTest : public ::testing::Test {
protected:
    companydb::TemporaryCompanyDatabase temp;
    RecordingMessageSeam seam;
    ScopedMessageSeam scopedSeam{&seam};

    // Restores the embedded clock so a faked time cannot leak into the next test.
    void TearDown() override { db::setEmbeddedNow({}); }

    std::unique_ptr<Istemci> bayi(const QString &kod, int terminal)
    {
        // Each dealer logs in with the password the demo database issues for that code and
        // terminal.
        return std::make_unique<Istemci>(temp, kod, temp.dealerLogin(kod, terminal).password, terminal, GirisCari);
    }
    std::unique_ptr<Istemci> plasiyer()
    {
        const companydb::DemoLogin rep = temp.login(QStringLiteral("plasiyer"));
        return std::make_unique<Istemci>(temp, rep.code, rep.password, 1, GirisPlasiyer);
    }
};

TEST_F(OnlineMusterilerTest, ListsExactlyTheConnectedCustomersAndDropsOneThatClosed)
{
    auto rep = plasiyer();
    auto bayi1203 = bayi(companydb::kDemoDealerCode, companydb::kDemoDealerTerminal);
    auto bayi1204 = bayi(QStringLiteral("1204"), 1);
    for (Istemci *c : {rep.get(), bayi1203.get(), bayi1204.get()})
        ASSERT_TRUE(c->girisKabul);
    // Logged in but not yet recorded as live, so nobody is listed.
    EXPECT_TRUE(rep->online().isEmpty()); // connected, but nobody has recorded himself yet

    for (Istemci *c : {rep.get(), bayi1203.get(), bayi1204.get()})
        ASSERT_TRUE(c->canli->Kaydet());
    // The recorded program name starts with the customer code, then ".t" with the terminal, then
    // ".v".
    EXPECT_TRUE(bayi1203->canli->programAdi().startsWith(QStringLiteral("1203.t2.v")));

    // The rep's own connection is not a customer's.
    EXPECT_EQ(rep->online(), (QStringList{QStringLiteral("1203"), QStringLiteral("1204")}));
    // The rep's restriction applies as in every mode: 1204 belongs to the other rep.
    EXPECT_EQ(rep->online(rep->user.PlasiyerCariKisit), QStringList{QStringLiteral("1203")});

    // Kapat removes this client's row, so only 1203 remains.
    bayi1204->canli->Kapat();
    EXPECT_EQ(rep->online(), QStringList{QStringLiteral("1203")});

    // A client that ends without closing is dropped too (its destructor removes the row).
    bayi1203.reset();
    EXPECT_TRUE(rep->online().isEmpty());
}

TEST_F(OnlineMusterilerTest, RowsThatWereNotRefreshedStopCounting)
{
    auto rep = plasiyer();
    auto musteri = bayi(companydb::kDemoDealerCode, companydb::kDemoDealerTerminal);
    const QDateTime baslangic(QDate(2026, 5, 4), QTime(10, 0));
    db::setEmbeddedNow([baslangic] { return baslangic; });
    ASSERT_TRUE(musteri->canli->Kaydet());

    // Within the allowed gap it still counts; past it the client counts as gone until it
    // refreshes its row again.
    db::setEmbeddedNow([baslangic] { return baslangic.addSecs(canli::kCanliSureDakika * 60 - 1); });
    EXPECT_EQ(rep->online(), QStringList{QStringLiteral("1203")});
    const QDateTime sonra = baslangic.addSecs(canli::kCanliSureDakika * 60 + 30);
    db::setEmbeddedNow([sonra] { return sonra; });
    EXPECT_TRUE(rep->online().isEmpty());

    // Yenile stamps the row with the current faked time, which brings it back into the window.
    musteri->canli->Yenile();
    EXPECT_EQ(rep->online(), QStringList{QStringLiteral("1203")});
}

TEST_F(OnlineMusterilerTest, OnlyConnectionsOfThisDatabaseCount)
{
    auto rep = plasiyer();
    // A client of another company database on the same files (another database name).
    canli::BaglantiKaydet(temp.db(), QStringLiteral("1205.t1.v2.50.0.5"), QStringLiteral("BASKA_SIRKET"));
    canli::BaglantiKaydet(temp.db(), QStringLiteral("1206.t1.v2.50.0.5"), rep->properties->KDatabase());
    EXPECT_EQ(rep->online(), QStringList{QStringLiteral("1206")});
}

TEST(OnlineMusteriler, SqlServerKeepsItsSessionQuery)
{
    const sepet::HizliCariSorgusu s = sepet::HizliCariSorgusuOlustur(
        sepet::HizliCariModu::Online, QString(), {}, 30, QStringLiteral("SIRKET"), db::ConnectionSettings::Kind::SqlServer);
    // The query must come out as exactly six lines. The four middle ones are checked verbatim, and
    // the database name must be bound to DBFILTER.
    const QStringList satirlar = s.metin.split(QLatin1Char('\n'));
    ASSERT_EQ(satirlar.size(), 6);
    EXPECT_EQ(satirlar[1], QStringLiteral("AND CARI_KOD IN (SELECT CARI_KOD\tfrom master.sys.dm_exec_connections"));
    EXPECT_EQ(satirlar[2], QStringLiteral("inner join master.sys.sysprocesses on (spid = session_id)"));
    EXPECT_EQ(satirlar[3], QStringLiteral("INNER JOIN TB_CARISABIT ON (SUBSTRING(program_name,0,PATINDEX ('%.t%',program_name)) = TB_CARISABIT.CARI_KOD)"));
    EXPECT_EQ(satirlar[4], QStringLiteral("AND DB_NAME(dbid)=:DBFILTER AND\tdbid>0  AND program_name <> '' AND program_name LIKE '%.t%')"));
    bool filtre = false;
    for (const db::Param &p : s.parametreler)
        filtre = filtre || (p.name == QLatin1String("DBFILTER") && p.value.toString() == QLatin1String("SIRKET"));
    EXPECT_TRUE(filtre);
}

} // namespace
