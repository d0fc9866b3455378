/*
 * Builds the connection settings for the company and ERP databases from TProperties, opens them
 * through replaceable functions, and runs the login procedure. KullaniciGirisTest checks the
 * installation code and the service port, then stores the application name and opens dbSirket. It
 * sends the hashed password and the machine fingerprint to ap_LoginKontrolNew and, only when the
 * login is accepted, copies the answer into the shared TProgramUser through cevabiOku. The stored
 * name is reused by VeritabaniniYenidenAc, which BaglantiKontrol calls until a watchdog registers
 * through bekciKaydet; after that the reconnect test and tmrKontrol's ticks go to the watchdog.
 */
#include "DataListeModul.h"

#include "Watchdog.h"
#include "companydb/CompanyDatabase.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/ProtectedValues.h"
#include "core/Messages.h"
#include "core/Utilities.h"
#include "db/DbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QTcpSocket>
#include <QTimer>

namespace {

// The default connector. An embedded company database is opened by the folder that holds its
// company file, not by the file path itself; every other kind goes to db::Database::open.
db::Database openConnection(const db::ConnectionSettings &settings)
{
    if (settings.kind == db::ConnectionSettings::Kind::Embedded)
        return companydb::openExisting(QFileInfo(settings.companyFile).absolutePath());
    return db::Database::open(settings);
}

} // namespace

// For example, 5 gives "sifre5", while 0 or 13 give an empty string.
QString TerminalSifreKolonu(int terminalNo)
{
    if (terminalNo < 1 || terminalNo > 12)
        return QString();
    return QStringLiteral("sifre") + QString::number(terminalNo);
}

// The account code is bound as a parameter. The columns come back in terminal order, so column i-1
// holds the password of terminal i.
db::ResultSet TerminalSifreleri(const db::Database &db, const QString &cariKod)
{
    return db.query(QStringLiteral("SELECT sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,sifre9,sifre10,"
                                   "sifre11,sifre12 from tb_carisabit WHERE tb_carisabit.cari_kod=:cari_kod"),
                    {{QStringLiteral("cari_kod"), cariKod}});
}

// tmrKontrol gets its 60-second interval here but is not started here, and its ticks reach nothing
// until a watchdog registers. Each seam starts with the real implementation and may be replaced
// before the first login.
TDataListeModul::TDataListeModul(TProperties &properties, TProgramUser &user, QObject *parent)
    : QObject(parent), m_properties(properties), m_user(user)
{
    TCPClient = new QTcpSocket(this);
    tmrKontrol = new QTimer(this);
    tmrKontrol->setObjectName(QStringLiteral("tmrKontrol"));
    tmrKontrol->setInterval(60000);
    connector = openConnection;
    netsisConnector = [](const db::ConnectionSettings &settings) { return db::Database::open(settings); };
    // An embedded demo database is local: no public-address lookup leaves the machine for it.
    machineInfo = [this] {
        // The choice is made on every call, so a change of the embedded setting between attempts
        // is taken into account.
        const bool embedded = !m_properties.GomuluVeritabani().isEmpty();
        return MachineInfo::collect(embedded ? QString() : m_properties.DisIpServisi());
    };
    portProbe = [](const QString &host, int port) { return PortKontrol(host, port); };
}

// Both connections are closed explicitly, whichever of them was ever opened.
TDataListeModul::~TDataListeModul()
{
    dbSirket.close();
    dbNetsis.close();
}

// For example, code "ABC" on terminal 3 with version V gives "ABC.t3.vV". The terminal number is
// read at call time, so a rep's name changes once cevabiOku has set the terminal to 1.
QString TDataListeModul::uygulamaAdi(const QString &kod) const
{
    return kod + QStringLiteral(".t") + QString::number(m_user.TerninalNo) + QStringLiteral(".v")
        + VersiyonGetir(QCoreApplication::applicationFilePath());
}

db::ConnectionSettings TDataListeModul::baglantiAyarlari(const QString &applicationName) const
{
    db::ConnectionSettings s;
    s.applicationName = applicationName;
    // Both limits are 5 seconds, so an unreachable server makes a login attempt fail quickly.
    s.connectTimeoutSeconds = 5;
    s.commandTimeoutSeconds = 5;
    const QString embedded = m_properties.GomuluVeritabani();
    if (!embedded.isEmpty()) {
        s.kind = db::ConnectionSettings::Kind::Embedded;
        const QDir dir(embedded);
        s.companyFile = dir.filePath(companydb::companyFileName());
        s.erpFile = dir.filePath(companydb::erpFileName());
        return s;
    }
    s.kind = db::ConnectionSettings::Kind::SqlServer;
    s.host = m_properties.HostName();
    s.port = m_properties.Port();
    // Only the user name, password and database name pass through decipherA; host and port are
    // used as stored.
    s.user = m_properties.decipherA(m_properties.UserName());
    s.password = m_properties.decipherA(m_properties.Password());
    s.database = m_properties.decipherA(m_properties.DataBase());
    s.encryption = m_properties.SqlSifreleme();
    return s;
}

// No timeouts are set here, unlike the company connection. On the server path the ERP credentials
// are used as stored; the password was already decoded by KodCoz when the settings row was read.
db::ConnectionSettings TDataListeModul::netsisBaglantiAyarlari() const
{
    db::ConnectionSettings s;
    s.applicationName = QStringLiteral("B2B");
    const QString embedded = m_properties.GomuluVeritabani();
    if (!embedded.isEmpty()) {
        // A connection of its own on the ERP file, not the company connection's attachment: the
        // ERP's statements name its tables without a schema, and its reads stay out of the
        // company connection's transactions, as on the server.
        s.kind = db::ConnectionSettings::Kind::Embedded;
        s.companyFile = QDir(embedded).filePath(companydb::erpFileName());
        // A missing ERP file makes the open fail instead of creating a new, empty one.
        s.createMissingFiles = false;
        return s;
    }
    s.kind = db::ConnectionSettings::Kind::SqlServer;
    // The server may be given as "host,port", as SQL Server clients write it.
    const QString sunucu = m_properties.vtHostName.trimmed();
    const qsizetype virgul = sunucu.lastIndexOf(QLatin1Char(','));
    bool portVar = false;
    // "srv,1433" gives host "srv" and port 1433. "srv" has no comma and keeps the default port.
    // ",1433" has its comma at 0, so nothing is split off. "srv,abc" fails to parse, so the whole
    // text stays the host.
    const int port = virgul > 0 ? sunucu.mid(virgul + 1).trimmed().toInt(&portVar) : 0;
    s.host = portVar ? sunucu.left(virgul).trimmed() : sunucu;
    if (portVar)
        s.port = port;
    s.user = m_properties.vtUserName;
    s.password = m_properties.vtPassword;
    s.database = m_properties.AktarimSirketi;
    s.encryption = m_properties.SqlSifreleme();
    return s;
}

bool TDataListeModul::NetsisBaglan()
{
    // The old connection is closed and reset first, so a failed attempt never leaves the previous
    // connection in dbNetsis.
    dbNetsis.close();
    dbNetsis = db::Database();
    try {
        dbNetsis = netsisConnector(netsisBaglantiAyarlari());
    } catch (const std::exception &e) {
        dbNetsis = db::Database();
        // Only the reason is shown: the connection values carry the ERP password.
        const auto *dbError = dynamic_cast<const db::DbError *>(&e);
        // The database error's own message is preferred to what(); any other exception shows its
        // what() text.
        UyariGoster(QStringLiteral("Netsis Server'e bağlanamadı !...") + QLatin1Char(' ')
                        + (dbError ? dbError->message() : QString::fromUtf8(e.what())),
                    Dikkat);
        return false;
    }
    return dbNetsis.isOpen();
}

// The background loaders get the company file path on the embedded back end; otherwise they get an
// ODBC string built from the same settings as the company connection, named "banner".
QString TDataListeModul::BannerConnection() const
{
    const db::ConnectionSettings s = baglantiAyarlari(QStringLiteral("banner"));
    if (s.kind == db::ConnectionSettings::Kind::Embedded)
        return s.companyFile;
    return db::composeOdbcConnectionString(s);
}

bool TDataListeModul::BaglantiKontrol()
{
    // m_bekci is a QPointer, so a watchdog that has been destroyed reads as null and the plain
    // reopen is used instead.
    if (m_bekci)
        return m_bekci->BaglantiKontrol();
    return VeritabaniniYenidenAc();
}

bool TDataListeModul::VeritabaniniYenidenAc()
{
    // Before any login attempt the name is built from the installation's user code; afterwards it
    // is the stored name, which keeps the terminal number as it was before cevabiOku changed it.
    const QString appName = m_uygulamaAdi.isEmpty() ? uygulamaAdi(m_user.KullaniciKodu) : m_uygulamaAdi;
    dbSirket.close();
    try {
        dbSirket = connector(baglantiAyarlari(appName));
    } catch (const std::exception &) {
        // Any exception resets dbSirket to an empty connection, so the caller sees false and a
        // closed database.
        dbSirket = db::Database();
        return false;
    }
    return dbSirket.isOpen();
}

void TDataListeModul::bekciKaydet(TBaglantiBekcisi *bekci)
{
    // The previous tick connection is dropped first, so registering a second watchdog does not run
    // two keep-alives. Passing nullptr only drops it.
    if (m_tickBaglantisi)
        disconnect(m_tickBaglantisi);
    m_bekci = bekci;
    if (bekci)
        m_tickBaglantisi = connect(tmrKontrol, &QTimer::timeout, bekci, &TBaglantiBekcisi::tmrKontrolTimer);
}

TBaglantiBekcisi *TDataListeModul::bekci() const
{
    return m_bekci.data();
}

int TDataListeModul::KullaniciGirisTest(const QString &kod, const QString &sifre, int girisSekli, bool kontrol)
{
    // With kontrol false, the code must be the installation's own user code; with kontrol true,
    // any code goes on to the database.
    if (!kontrol && kod != m_user.KullaniciKodu)
        return GirisKurulumKoduDegil;

    // The service port is probed only when QIVHost is off; a host that does not answer stops the
    // attempt before any database connection is made.
    if (!m_properties.QIVHost() && !portProbe(m_properties.ServisHost(), m_properties.Port()))
        return GirisServisYok;

    const QString appName = uygulamaAdi(kod);
    // The name is stored before the connection is tried, so even a failed attempt decides the name
    // a later reconnect uses.
    m_uygulamaAdi = appName;
    if (!m_properties.DataBase().isEmpty())
        m_properties.setKDatabase(m_properties.decipherA(m_properties.DataBase()));

    dbSirket.close();
    const db::ConnectionSettings settings = baglantiAyarlari(appName);
    QCoreApplication::processEvents(); // keep the wait overlay painted
    try {
        dbSirket = connector(settings);
    } catch (const std::exception &e) {
        dbSirket = db::Database();
        // A local database file is a matter of this installation, not of the network: the user
        // (or whoever supports him) needs the path and the reason.
        if (settings.kind == db::ConnectionSettings::Kind::Embedded) {
            const auto *dbError = dynamic_cast<const db::DbError *>(&e);
            UyariGoster(dbError ? dbError->message() : QString::fromUtf8(e.what()), Dikkat);
        }
        return GirisVeritabaniYok;
    }

    // The fingerprint is collected for each attempt. The password is sent as its Md5Hex digest,
    // and ISPLASIYER is true only for GirisPlasiyer.
    const MachineInfo machine = machineInfo();
    const db::ResultSet rs = dbSirket.query(
        QStringLiteral("EXEC ap_LoginKontrolNew :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL,"
                       ":HDDID,:CPUID,:PRODUCTID,:WANIP,:LANIP"),
        {{QStringLiteral("GIRISKODU"), kod},
         {QStringLiteral("PASS"), Md5Hex(sifre)},
         {QStringLiteral("TERMINALNO"), m_user.TerninalNo},
         {QStringLiteral("ISPLASIYER"), girisSekli == GirisPlasiyer},
         {QStringLiteral("ISKONTROL"), kontrol},
         {QStringLiteral("HDDID"), machine.diskSerial},
         {QStringLiteral("CPUID"), machine.processorId},
         {QStringLiteral("PRODUCTID"), machine.productId},
         {QStringLiteral("WANIP"), machine.publicIp},
         {QStringLiteral("LANIP"), machine.localIp}});
    // A rep's restriction belongs to one attempt: a refused or failed attempt leaves none behind.
    m_user.PlasiyerCariKisit.clear();
    // When the procedure returns no row, the result is GirisTerminalYok (8).
    if (rs.isEmpty())
        return GirisTerminalYok;

    // SONUC is read from the first row and returned unchanged, even when it is not one of
    // GirisSonucu.
    const int sonuc = int(rs.toInt(0, QStringLiteral("SONUC")));
    // A refused login is answered with its code alone: nothing about the account reaches a
    // client that has not proved who it is.
    if (sonuc == GirisKabul)
        cevabiOku(rs, girisSekli, kod);
    return sonuc;
}

// Fills TProgramUser from the first row of an accepted login. The customer branch resets every rep
// field (type 0, Plasiyermi "H", no rep code, no pocket discount). The rep branch reads the ERP
// credentials, decodes the password with KodCoz, wraps PLSKISIT as a one-element list, and records
// the login code as the rep code.
void TDataListeModul::cevabiOku(const db::ResultSet &rs, int girisSekli, const QString &kod)
{
    if (girisSekli == GirisCari) {
        m_user.Durumu = rs.str(0, QStringLiteral("CARIDURUM"));
        m_user.CariPlasiyerKodu = rs.str(0, QStringLiteral("PLSKODU"));
        m_user.KargoLimitAktif = rs.toBool(0, QStringLiteral("IS_KARGOLIMIT"));
        m_user.bYedek = rs.toBool(0, QStringLiteral("BYEDEK"));
        m_user.FYedek = rs.toDouble(0, QStringLiteral("FYEDEK"));
        m_user.SYedek = rs.str(0, QStringLiteral("SYEDEK"));
        m_user.IadeYetki = rs.str(0, QStringLiteral("IADEYETKI"));
        m_user.KullaniciTipi = 0;
        m_user.Plasiyermi = QStringLiteral("H");
        m_user.PlasiyerKodu.clear();
        m_user.CepIsk = false;
        return;
    }
    m_user.TicarisetUser = rs.str(0, QStringLiteral("NETSISADI"));
    m_user.TicarisetPassword = KodCoz(rs.str(0, QStringLiteral("NETSISFIFRE")));
    m_user.KullaniciTipi = int(rs.toInt(0, QStringLiteral("KULLANICITIPI")));
    m_user.PlasiyerCariKisit = QStringList{rs.str(0, QStringLiteral("PLSKISIT"))};
    m_user.CariPlasiyerKodu = rs.str(0, QStringLiteral("PLSKODU"));
    m_user.CepIsk = rs.toBool(0, QStringLiteral("ISK_ISACTIVE"));
    m_user.CepIskKisit = rs.toBool(0, QStringLiteral("ISKKISIT_ISACTIVE"));
    m_user.bYedek = rs.toBool(0, QStringLiteral("BYEDEK"));
    m_user.FYedek = rs.toDouble(0, QStringLiteral("FYEDEK"));
    m_user.SYedek = rs.str(0, QStringLiteral("SYEDEK"));
    m_user.SiparisMessage = rs.toBool(0, QStringLiteral("SIPARIS_MESSAGE"));
    m_user.PosMessage = rs.toBool(0, QStringLiteral("POS_MESSAGE"));
    m_user.IsOzelFiyat = rs.toBool(0, QStringLiteral("ISOZELFIYAT"));
    m_user.IadeYetki = rs.str(0, QStringLiteral("IADEYETKI"));
    m_user.Plasiyermi = QStringLiteral("E");
    m_user.PlasiyerKodu = kod;
    // Later uygulamaAdi calls therefore carry ".t1", while m_uygulamaAdi keeps the terminal the
    // login was made with.
    m_user.TerninalNo = 1;
    m_user.SiparisGecebilme = true;
}
