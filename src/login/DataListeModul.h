#pragma once

#include "MachineInfo.h"
#include "db/Database.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QTcpSocket;
class QTimer;
class TBaglantiBekcisi;
class TProperties;
struct TProgramUser;

// Login result codes of the company database's login procedure.
enum GirisSonucu {
    GirisKabul = 0,
    GirisVeritabaniYok = 1,
    GirisTanimHatali = 2,
    GirisServisYok = 3,
    GirisKurulumKoduDegil = 6,
    GirisSifreYanlis = 7,
    GirisTerminalYok = 8,
};

// The column of tb_carisabit that holds the password of a dealer's terminal: "sifre1" to
// "sifre12"; empty for any other number. Only the validated number reaches the column name.
QString TerminalSifreKolonu(int terminalNo);
// The twelve terminal passwords of a customer account (no row when the account is unknown).
db::ResultSet TerminalSifreleri(const db::Database &db, const QString &cariKod);

// Login kinds as the login window passes them.
enum GirisSekli { GirisPlasiyer = 0, GirisCari = 1 };

// Owns the company and ERP connections, the presence-service client and the watchdog timer for the
// whole run, and runs the login procedure.
class TDataListeModul : public QObject {
    Q_OBJECT
public:
    TDataListeModul(TProperties &properties, TProgramUser &user, QObject *parent = nullptr);
    ~TDataListeModul() override;

    db::Database dbSirket;   // company database; connected by the first login attempt
    db::Database dbNetsis;   // ERP database; opened when a screen first needs it
    QTcpSocket *TCPClient = nullptr;
    QTimer *tmrKontrol = nullptr;

    // Connects with the installation's credentials and asks the company database to accept the
    // user. Returns one of GirisSonucu (or another value the database chose). Errors of the login
    // statement itself propagate as db::DbError.
    int KullaniciGirisTest(const QString &kod, const QString &sifre, int girisSekli, bool kontrol);

    // The connection string that background loaders use for their own connection.
    QString BannerConnection() const;

    // The reconnect test run before searches and customer changes and after lost connections:
    // the watchdog of the main window carries it out (it also re-registers with the presence
    // service and ends the program when the database is gone). Before a watchdog exists only the
    // database is reopened. True when dbSirket is open again.
    bool BaglantiKontrol();

    // Closes dbSirket and opens it again with the last login's application name; false when the
    // database cannot be reached (dbSirket is then left closed).
    bool VeritabaniniYenidenAc();

    // The main window's watchdog registers here: BaglantiKontrol goes to it and tmrKontrol's
    // ticks run its keep-alive. nullptr unregisters.
    void bekciKaydet(TBaglantiBekcisi *bekci);
    TBaglantiBekcisi *bekci() const;

    // "<code>.t<terminal>.v<version>": live clients are found on the server by this name.
    QString uygulamaAdi(const QString &kod) const;

    // The connection values for the current settings (host by the local/remote choice).
    db::ConnectionSettings baglantiAyarlari(const QString &applicationName) const;

    // Opens dbNetsis (disconnecting it first when it is open) on the ERP server of the company
    // settings, or on the demo ERP file beside the embedded company database. A failure shows
    // "Netsis Server'e bağlanamadı !..." with the reason and leaves dbNetsis closed. True when open.
    bool NetsisBaglan();
    // The ERP database's connection values; the password is among them, so they are never logged.
    db::ConnectionSettings netsisBaglantiAyarlari() const;

    // Seams: how a connection is opened and how the fingerprint is read (tests stay offline).
    std::function<db::Database(const db::ConnectionSettings &)> connector;
    std::function<db::Database(const db::ConnectionSettings &)> netsisConnector;
    std::function<MachineInfo()> machineInfo;
    std::function<bool(const QString &host, int port)> portProbe;

    TProperties &properties() const { return m_properties; }
    TProgramUser &user() const { return m_user; }

private:
    void cevabiOku(const db::ResultSet &rs, int girisSekli, const QString &kod);

    TProperties &m_properties;
    TProgramUser &m_user;
    QString m_uygulamaAdi; // of the last login attempt; a reconnect reuses it
    QPointer<TBaglantiBekcisi> m_bekci;
    QMetaObject::Connection m_tickBaglantisi;
};
