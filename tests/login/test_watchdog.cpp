/*
 * Tests the connection watchdog TBaglantiBekcisi: registration with a presence service over TCP,
 * the keep-alive ping driven by the data module's timer, reopening the company database, the
 * passive-program check and the active-time counter. PresenceService is a loopback QTcpServer
 * whose accepted socket the tests read line by line. WatchdogFixture writes Ayarlar.ini and
 * Dagitim.ini into a temporary program directory, builds TProperties, the data module and the
 * watchdog, and points the watchdog's host and port at that listener. Messages go through the
 * recording seam, signals through QSignalSpy and time through a FixedClock.
 */
#include "LoginFixture.h"

#include "core/Clock.h"
#include "core/ProgramDurumu.h"
#include "db/DbError.h"
#include "login/Watchdog.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// How long a helper waits for something the code under test has already set in motion. It only
// bounds a hang; no assertion depends on it.
constexpr int kBekleMs = 10000;

// Pumps the event loop in slices of at most 20 ms until done holds or kBekleMs passes, then checks
// done once more so a condition met in the last slice still counts.
bool waitUntil(const std::function<bool()> &done)
{
    QDeadlineTimer deadline(kBekleMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

// The distributor's presence service as far as the client can tell: a loopback listener that
// hands out the lines its client wrote.
class PresenceService {
public:
    // Port 0 lets the system pick a free port; a failure to listen fails the test without aborting
    // construction.
    explicit PresenceService(quint16 port = 0) { EXPECT_TRUE(start(port)); }

    bool start(quint16 port) { return m_server.listen(QHostAddress::LocalHost, port); }
    quint16 port() const { return m_server.serverPort(); }

    // The first line of the next client that connects; empty when none comes.
    QByteArray firstLineOfNewClient()
    {
        // Takes a pending connection at once, or blocks up to kBekleMs for one. Resetting m_peer
        // deletes any previous client. setParent(nullptr) detaches the socket from the server so
        // that only the unique_ptr deletes it.
        if (!m_server.hasPendingConnections() && !m_server.waitForNewConnection(kBekleMs))
            return {};
        m_peer.reset(m_server.nextPendingConnection());
        m_peer->setParent(nullptr);
        return nextLine();
    }
    // The next line of the current client; empty when none comes.
    QByteArray nextLine()
    {
        if (!m_peer)
            return {};
        // Blocks until a whole line is buffered, so each call yields one complete line with its
        // CRLF. A partial line with nothing more arriving gives empty after the timeout.
        while (!m_peer->canReadLine()) {
            if (!m_peer->waitForReadyRead(kBekleMs))
                return {};
        }
        return m_peer->readLine();
    }
    // waitForNewConnection(0) only checks, so this reports an extra connection without waiting for
    // one.
    bool hasClient() { return m_server.hasPendingConnections() || m_server.waitForNewConnection(0); }
    // Closes the client, then the listener; start with the same port brings the service back, as
    // the restart test does.
    void stop()
    {
        if (m_peer)
            m_peer->close();
        m_peer.reset();
        m_server.close();
    }

private:
    QTcpServer m_server;
    std::unique_ptr<QTcpSocket> m_peer;
};

// A data module and its watchdog on a private copy of the demo database, the presence service
// switched on (QIVHost off) unless asked otherwise, and the service host pointed at loopback.
class WatchdogFixture {
public:
    explicit WatchdogFixture(bool presence = true)
    {
        testApp();
        {
            QSettings ayarlar(program.filePath(QStringLiteral("Ayarlar.ini")), QSettings::IniFormat);
            ayarlar.setValue(QStringLiteral("Connect/Gomulu"), companyDb.dir());
            ayarlar.setValue(QStringLiteral("Kurulum/KullaniciKodu"), QStringLiteral("1203"));
            ayarlar.setValue(QStringLiteral("Kurulum/TerminalNo"), 2);
            QSettings dagitim(program.filePath(QStringLiteral("Dagitim.ini")), QSettings::IniFormat);
            dagitim.setValue(QStringLiteral("Ayarlar/QIVHost"), presence ? 0 : 1);
        }
        properties = std::make_unique<TProperties>(program.path());
        asDealer(QStringLiteral("1203"), 2);
        data = std::make_unique<TDataListeModul>(*properties, user);
        data->machineInfo = [] { return MachineInfo{}; };
        data->dbSirket = companyDb.db();
        bekci = std::make_unique<TBaglantiBekcisi>(*data);
        // Counts every request for the host, so the test without presence can prove the host is
        // never asked.
        bekci->servisHostu = [this] {
            ++hostAsked;
            return QStringLiteral("127.0.0.1");
        };
        bekci->servisPortu = service.port();
        // Set as after a login; the destructor resets it because it is process-wide state shared
        // by the tests.
        ProgramDurumu::GirisYapildi = true;
    }
    ~WatchdogFixture() { ProgramDurumu::GirisYapildi = false; }

    void asDealer(const QString &code, int terminal)
    {
        user.KullaniciTipi = 0;
        user.Plasiyermi = QStringLiteral("H");
        user.KullaniciKodu = code;
        user.CariKodu = code;
        user.PlasiyerKodu.clear();
        user.TerninalNo = terminal;
    }
    void asRep(const QString &code, int kind)
    {
        user.KullaniciTipi = kind;
        user.Plasiyermi = QStringLiteral("E");
        user.KullaniciKodu = code;
        user.PlasiyerKodu = code;
        user.CariKodu = QStringLiteral("1203");
        user.TerninalNo = 1;
    }
    // Only reopening fails; the current dbSirket stays as it is until something tries to
    // reconnect.
    void databaseGone()
    {
        data->connector = [](const db::ConnectionSettings &) -> db::Database {
            throw db::DbError(QStringLiteral("[FreeTDS][SQL Server]Unable to connect"), QStringLiteral("08001"));
        };
    }
    // For example, line("1203.t2.v" + kSurum) is the registration line a dealer on terminal 2 must
    // send.
    static QByteArray line(const QString &text) { return text.toLatin1() + "\r\n"; }

    companydb::TemporaryCompanyDatabase companyDb;
    QTemporaryDir program;
    PresenceService service;
    std::unique_ptr<TProperties> properties;
    TProgramUser user;
    std::unique_ptr<TDataListeModul> data;
    std::unique_ptr<TBaglantiBekcisi> bekci;
    int hostAsked = 0;
    RecordingMessageSeam messages;
    ScopedMessageSeam messageScope{&messages};
};

// Registration lines and application names end in ".v" followed by this version text.
const QString kSurum = QStringLiteral(LURDA_VERSION);

} // namespace

// The line is the code, ".t", the terminal and ".v" with the version. A dealer sends its customer
// code; reps and support send their own code. After AppUserKontrol returns true, TCPClient is
// connected to the service's port.
TEST(TBaglantiBekcisi, RegistersWithCustomerCodeForADealerAndOwnCodeForRepAndSupport)
{
    struct Case {
        const char *name;
        int kind;
        QString code;
        int terminal;
        QString expected;
    } cases[] = {
        {"dealer", 0, QStringLiteral("1203"), 2, QStringLiteral("1203.t2.v") + kSurum},
        {"dealer on terminal 11", 0, QStringLiteral("1203"), 11, QStringLiteral("1203.t11.v") + kSurum},
        {"sales rep", 1, QStringLiteral("P01"), 1, QStringLiteral("P01.t1.v") + kSurum},
        {"sales support", 2, QStringLiteral("D01"), 1, QStringLiteral("D01.t1.v") + kSurum},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WatchdogFixture fx;
        if (c.kind == 0)
            fx.asDealer(c.code, c.terminal);
        else
            fx.asRep(c.code, c.kind); // the current customer 1203 must not appear in the line
        EXPECT_TRUE(fx.bekci->AppUserKontrol());
        EXPECT_EQ(fx.service.firstLineOfNewClient(), WatchdogFixture::line(c.expected));
        EXPECT_EQ(fx.data->TCPClient->peerPort(), fx.service.port());
    }
}

// Each tmrKontrolTimer call on a connected client writes "PNG\r\n" on the registered socket.
TEST(TBaglantiBekcisi, KeepAliveTickSendsPngWhileConnected)
{
    WatchdogFixture fx;
    ASSERT_TRUE(fx.bekci->AppUserKontrol());
    ASSERT_FALSE(fx.service.firstLineOfNewClient().isEmpty());
    for (int tick = 0; tick < 2; ++tick) {
        fx.bekci->tmrKontrolTimer();
        EXPECT_EQ(fx.service.nextLine(), QByteArray("PNG\r\n"));
    }
    EXPECT_FALSE(fx.service.hasClient()); // the ticks reused the registered connection
}

// tmrKontrol has a 60000 ms interval and stays idle until KontrolZamanlayicisiniBaslat. An
// interval of 0 makes it fire on every event-loop pass. The spy is attached after registration, so
// a tick it counts must ping; the timer is stopped before the line is read.
TEST(TBaglantiBekcisi, DataModuleTimerDrivesTheKeepAlive)
{
    WatchdogFixture fx;
    EXPECT_EQ(fx.data->tmrKontrol->interval(), 60000);
    EXPECT_FALSE(fx.data->tmrKontrol->isActive());
    ASSERT_TRUE(fx.bekci->KontrolZamanlayicisiniBaslat());
    EXPECT_TRUE(fx.data->tmrKontrol->isActive());

    // The first tick registers (nobody has yet), the next one pings.
    fx.data->tmrKontrol->setInterval(0);
    ASSERT_TRUE(waitUntil([&] { return fx.data->TCPClient->state() == QAbstractSocket::ConnectedState; }));
    EXPECT_EQ(fx.service.firstLineOfNewClient(), WatchdogFixture::line(QStringLiteral("1203.t2.v") + kSurum));
    QSignalSpy ticks(fx.data->tmrKontrol, &QTimer::timeout);
    ASSERT_TRUE(waitUntil([&] { return ticks.count() > 0; }));
    fx.data->tmrKontrol->stop();
    EXPECT_EQ(fx.service.nextLine(), QByteArray("PNG\r\n"));
}

// After the service stops, the client sees the close and becomes unconnected. A tick while the
// service is down fails without a message. Once the service is back on the same port, the next
// tick registers afresh and the one after pings.
TEST(TBaglantiBekcisi, RegistersAgainAfterThePresenceServiceRestarts)
{
    WatchdogFixture fx;
    ASSERT_TRUE(fx.bekci->AppUserKontrol());
    ASSERT_FALSE(fx.service.firstLineOfNewClient().isEmpty());

    const quint16 port = fx.service.port();
    fx.service.stop();
    QTcpSocket *client = fx.data->TCPClient;
    ASSERT_TRUE(waitUntil([&] { return client->state() == QAbstractSocket::UnconnectedState; }));

    fx.bekci->tmrKontrolTimer(); // the service is down: the tick fails quietly
    EXPECT_EQ(client->state(), QAbstractSocket::UnconnectedState);
    EXPECT_TRUE(fx.messages.shown.isEmpty());

    ASSERT_TRUE(fx.service.start(port));
    fx.bekci->tmrKontrolTimer();
    EXPECT_EQ(fx.service.firstLineOfNewClient(), WatchdogFixture::line(QStringLiteral("1203.t2.v") + kSurum));
    fx.bekci->tmrKontrolTimer();
    EXPECT_EQ(fx.service.nextLine(), QByteArray("PNG\r\n"));
}

// In the refused case nothing listens on the stopped service's port. For the silent host,
// baglantiZamanAsimiMs of 300 bounds the attempt. Either way registration returns false, the
// socket ends unconnected, a later tick does not connect, and no message appears.
TEST(TBaglantiBekcisi, UnreachableServiceHostGivesUpQuietly)
{
    struct Case {
        const char *name;
        QString host;
        bool refusedPort; // a loopback port nobody listens on
    } cases[] = {
        {"connection refused", QStringLiteral("127.0.0.1"), true},
        {"host that never answers", QStringLiteral("192.0.2.1"), false}, // TEST-NET-1, not routed
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WatchdogFixture fx;
        quint16 port = fx.service.port();
        if (c.refusedPort)
            fx.service.stop();
        fx.bekci->servisHostu = [host = c.host] { return host; };
        fx.bekci->servisPortu = port;
        fx.bekci->baglantiZamanAsimiMs = 300;
        EXPECT_FALSE(fx.bekci->AppUserKontrol());
        EXPECT_EQ(fx.data->TCPClient->state(), QAbstractSocket::UnconnectedState);
        fx.bekci->tmrKontrolTimer();
        EXPECT_EQ(fx.data->TCPClient->state(), QAbstractSocket::UnconnectedState);
        EXPECT_TRUE(fx.messages.shown.isEmpty());
    }
}

// With presence off, registration, the tick and the timer start all do nothing and the host is
// never asked, yet BaglantiKontrol still succeeds on the database.
TEST(TBaglantiBekcisi, WithoutThePresenceServiceNothingConnectsButTheDatabaseStillReopens)
{
    WatchdogFixture fx(false);
    EXPECT_FALSE(fx.bekci->AppUserKontrol());
    fx.bekci->tmrKontrolTimer();
    EXPECT_FALSE(fx.bekci->KontrolZamanlayicisiniBaslat());
    EXPECT_FALSE(fx.data->tmrKontrol->isActive());
    EXPECT_TRUE(fx.bekci->BaglantiKontrol());
    EXPECT_EQ(fx.hostAsked, 0);
    EXPECT_EQ(fx.data->TCPClient->state(), QAbstractSocket::UnconnectedState);
    EXPECT_FALSE(fx.service.hasClient());
    EXPECT_TRUE(fx.data->dbSirket.isOpen());
}

// After a real dealer login, BaglantiKontrol on the data module reopens dbSirket through the
// connector. The old handle ends closed, the new one reaches the data, and the registration text
// is passed as applicationName. The wrapper keeps the original connector and records each name. No
// message is shown, no close is requested, and the login stays.
TEST(TBaglantiBekcisi, ReconnectReopensTheDatabaseWithTheLoginsApplicationName)
{
    WatchdogFixture fx(false);
    ASSERT_EQ(fx.data->KullaniciGirisTest(QStringLiteral("1203"), companydb::kDemoDealerPassword, GirisCari, false),
              GirisKabul);
    const db::Database before = fx.data->dbSirket;
    QStringList names;
    auto open = fx.data->connector;
    fx.data->connector = [&](const db::ConnectionSettings &s) {
        names << s.applicationName;
        return open(s);
    };
    QSignalSpy closeRequests(fx.bekci.get(), &TBaglantiBekcisi::anaPencereKapatilsin);

    EXPECT_TRUE(fx.data->BaglantiKontrol()); // the data module hands the test to the watchdog
    EXPECT_FALSE(before.isOpen());
    ASSERT_TRUE(fx.data->dbSirket.isOpen());
    EXPECT_EQ(fx.data->dbSirket.scalar(QStringLiteral("select count(*) from tb_carisabit where cari_kod='1203'")).toInt(), 1);
    EXPECT_EQ(names, QStringList{QStringLiteral("1203.t2.v") + kSurum});
    EXPECT_TRUE(fx.messages.shown.isEmpty());
    EXPECT_TRUE(closeRequests.isEmpty());
    EXPECT_TRUE(ProgramDurumu::GirisYapildi);
}

// When reopening fails, BaglantiKontrol returns false, shows one Dikkat lost-link message, clears
// GirisYapildi and requests one main-window close. It does not request termination and leaves the
// database closed.
TEST(TBaglantiBekcisi, LostDatabaseShowsTheMessageAndEndsTheProgram)
{
    WatchdogFixture fx;
    fx.databaseGone();
    QSignalSpy closeRequests(fx.bekci.get(), &TBaglantiBekcisi::anaPencereKapatilsin);
    QSignalSpy terminations(fx.bekci.get(), &TBaglantiBekcisi::programSonlandirilsin);

    EXPECT_FALSE(fx.data->BaglantiKontrol());
    ASSERT_EQ(fx.messages.shown.size(), 1);
    EXPECT_EQ(fx.messages.shown[0].text, QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"));
    EXPECT_EQ(fx.messages.shown[0].kind, Dikkat);
    EXPECT_FALSE(ProgramDurumu::GirisYapildi);
    EXPECT_EQ(closeRequests.size(), 1);
    EXPECT_TRUE(terminations.isEmpty());
    EXPECT_FALSE(fx.data->dbSirket.isOpen());
}

// A disconnected presence client is registered on both outcomes; the return value follows only the
// database.
TEST(TBaglantiBekcisi, ReconnectRegistersADisconnectedPresenceClientWhateverTheDatabaseSays)
{
    for (const bool databaseUp : {true, false}) {
        SCOPED_TRACE(databaseUp ? "database up" : "database gone");
        WatchdogFixture fx;
        if (!databaseUp)
            fx.databaseGone();
        EXPECT_EQ(fx.bekci->BaglantiKontrol(), databaseUp);
        EXPECT_EQ(fx.service.firstLineOfNewClient(), WatchdogFixture::line(QStringLiteral("1203.t2.v") + kSurum));
    }
}

// The same local port and no new pending connection show that BaglantiKontrol kept the registered
// socket.
TEST(TBaglantiBekcisi, ReconnectKeepsAConnectedPresenceClient)
{
    WatchdogFixture fx;
    ASSERT_TRUE(fx.bekci->AppUserKontrol());
    ASSERT_FALSE(fx.service.firstLineOfNewClient().isEmpty());
    const quint16 localPort = fx.data->TCPClient->localPort();
    EXPECT_TRUE(fx.bekci->BaglantiKontrol());
    EXPECT_EQ(fx.data->TCPClient->localPort(), localPort);
    EXPECT_FALSE(fx.service.hasClient());
}

// Once the watchdog is destroyed, the data module only tries the database. It returns false with
// no message, and GirisYapildi stays true. Timer ticks then leave the socket unconnected.
TEST(TBaglantiBekcisi, DataModuleForgetsADestroyedWatchdog)
{
    WatchdogFixture fx;
    fx.databaseGone();
    fx.bekci.reset();
    EXPECT_FALSE(fx.data->BaglantiKontrol()); // only the database step remains: no message, no request
    EXPECT_TRUE(fx.messages.shown.isEmpty());
    EXPECT_TRUE(ProgramDurumu::GirisYapildi);
    fx.data->tmrKontrol->setInterval(0);
    fx.data->tmrKontrol->start();
    QSignalSpy ticks(fx.data->tmrKontrol, &QTimer::timeout);
    ASSERT_TRUE(waitUntil([&] { return ticks.count() > 0; })); // a tick without a watchdog is harmless
    fx.data->tmrKontrol->stop();
    EXPECT_EQ(fx.data->TCPClient->state(), QAbstractSocket::UnconnectedState);
}

// Dealers (0) stop only on PROGRAMMUSTERI_ISPASSIVE, reps (1) only on PROGRAMPLASIYER_ISPASSIVE,
// and support (2) never stops. A stop returns false, shows PROGRAMPASSIVE_MESSAGE as one Dikkat
// message and emits programSonlandirilsin once.
TEST(TBaglantiBekcisi, ProgramPassiveFlagsStopTheirKindOnly)
{
    struct Case {
        const char *name;
        int kind;
        bool dealersOff, repsOff;
        bool stops;
    } cases[] = {
        {"dealer, dealers off", 0, true, false, true},
        {"dealer, reps off", 0, false, true, false},
        {"rep, reps off", 1, false, true, true},
        {"rep, dealers off", 1, true, false, false},
        {"support, both off", 2, true, true, false},
        {"dealer, nothing off", 0, false, false, false},
        {"rep, nothing off", 1, false, false, false},
    };
    const QString mesaj = QStringLiteral("Program bakım nedeniyle kapalıdır.");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WatchdogFixture fx(false);
        fx.data->dbSirket.exec(QStringLiteral("update TB_AYARLAR set PROGRAMMUSTERI_ISPASSIVE=:m,"
                                              " PROGRAMPLASIYER_ISPASSIVE=:p, PROGRAMPASSIVE_MESSAGE=:t"),
                               {{QStringLiteral("m"), c.dealersOff}, {QStringLiteral("p"), c.repsOff},
                                {QStringLiteral("t"), mesaj}});
        QSignalSpy terminations(fx.bekci.get(), &TBaglantiBekcisi::programSonlandirilsin);

        EXPECT_EQ(fx.bekci->ProgramAktifMi(c.kind), !c.stops);
        EXPECT_EQ(terminations.size(), c.stops ? 1 : 0);
        if (c.stops) {
            ASSERT_EQ(fx.messages.shown.size(), 1);
            EXPECT_EQ(fx.messages.shown[0].text, mesaj);
            EXPECT_EQ(fx.messages.shown[0].kind, Dikkat);
        } else {
            EXPECT_TRUE(fx.messages.shown.isEmpty());
        }
    }
}

// With the database closed, support still gets true, so kind 2 issues no query; the dealer's query
// error escapes as DbError.
TEST(TBaglantiBekcisi, PassiveCheckErrorsReachTheCallerButSupportNeedsNoQuery)
{
    WatchdogFixture fx(false);
    fx.data->dbSirket.close();
    EXPECT_TRUE(fx.bekci->ProgramAktifMi(2));
    EXPECT_THROW(fx.bekci->ProgramAktifMi(0), db::DbError);
}

// Reads H:MM:SS with any number of hour digits and drops seconds and fractions: "01:59:59" gives
// 119 and "25:00:00" gives 1500. Missing seconds, minutes above 59, empty text and non-numeric
// text give 0.
TEST(TimeToMinute, WholeMinutesOfAnElapsedTime)
{
    struct Case {
        const char *text;
        int minutes;
    } cases[] = {
        {"01:59:59", 119},  {"00:00:00", 0},   {"00:00:59", 0},    {"00:01:00", 1},
        {"10:30:00", 630},  {"23:59:59.999", 1439}, {"1:05:09", 65}, {"25:00:00", 1500},
        {"", 0},            {"abc", 0},        {"12:61:00", 0},    {"12:30", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TimeToMinute(QString::fromLatin1(c.text)), c.minutes);
    }
}

TEST(TBaglantiBekcisi, ActiveTimeCountsOnlyWhileTheProgramIsActive)
{
    // The FixedClock is installed before the fixture, so every time reading of the watchdog comes
    // from it.
    core::FixedClock clock;
    core::ScopedClock scope(&clock);
    WatchdogFixture fx(false);
    EXPECT_FALSE(fx.bekci->ProgramAktif());
    EXPECT_EQ(fx.bekci->tmrAktif.zaman(), QStringLiteral("00:00:00"));

    // Active 3600 + 1200 s is 4800 s, i.e. 01:20:00; the 5000 inactive seconds add nothing.
    // Reactivating and adding 2399 s reaches 7199 s, i.e. 01:59:59, or 119 whole minutes.
    fx.bekci->ActivePrg();
    EXPECT_TRUE(fx.bekci->ProgramAktif());
    clock.advanceSecs(3600);
    fx.bekci->ActivePrg(); // a second activation does not restart the count
    clock.advanceSecs(1200);
    fx.bekci->DeactivePrg();
    EXPECT_FALSE(fx.bekci->ProgramAktif());
    clock.advanceSecs(5000); // inactive: not counted
    EXPECT_EQ(fx.bekci->tmrAktif.zaman(), QStringLiteral("01:20:00"));

    fx.bekci->ActivePrg();
    clock.advanceSecs(39 * 60 + 59);
    EXPECT_EQ(fx.bekci->tmrAktif.zaman(), QStringLiteral("01:59:59"));
    EXPECT_EQ(TimeToMinute(fx.bekci->tmrAktif.zaman()), 119);

    clock.advanceSecs(-40 * 60); // the clock stepped back past this period's start: it adds nothing
    fx.bekci->DeactivePrg();
    EXPECT_EQ(fx.bekci->tmrAktif.zaman(), QStringLiteral("01:20:00"));
    // 30 hours pass while inactive and are skipped; the next 24 active hours bring 4800 s up to
    // 91200 s, shown as 25:20:00.
    clock.advanceSecs(30 * 3600);
    fx.bekci->ActivePrg();
    clock.advanceSecs(24 * 3600);
    EXPECT_EQ(fx.bekci->tmrAktif.zaman(), QStringLiteral("25:20:00")); // hours do not wrap
}
