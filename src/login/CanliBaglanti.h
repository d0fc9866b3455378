#pragma once

#include "db/Database.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QTimer;
class TDataListeModul;

// On SQL Server the live clients are the server's own sessions, found by their application name.
// The embedded back end has no sessions to ask, so each client keeps one row of tb_baglanti while
// it runs: its application name and database, and the time it was last seen. A row that has not
// been refreshed for kCanliSureDakika minutes belongs to a client that ended without removing it
// (a crash, a power cut) and does not count as online.
namespace canli {

constexpr int kCanliSureDakika = 3;

// Writes or refreshes the row of one client (SON_GORULME = the database's now).
void BaglantiKaydet(const db::Database &db, const QString &programAdi, const QString &veritabani);
// Removes it.
void BaglantiSil(const db::Database &db, const QString &programAdi, const QString &veritabani);

} // namespace canli

// This client's row in tb_baglanti: written after the login, refreshed every minute by its own
// timer (the watchdog's keep-alive runs only with the presence service), removed at close. Only
// the embedded back end keeps the rows; on SQL Server every call does nothing. Write errors are
// not reported: being listed as online is not worth interrupting the user, and a lost connection
// is the watchdog's to find.
class TCanliBaglanti : public QObject {
    Q_OBJECT
public:
    static constexpr int kYenilemeMs = 60000;

    // baglanti is asked for the connection on every write, since a reconnect replaces it.
    TCanliBaglanti(std::function<db::Database()> baglanti, QString programAdi, QString veritabani,
                   QObject *parent = nullptr);
    // The record of a logged-in client: the application name its connection carries and the
    // company database name of the settings, on the data module's company connection.
    static TCanliBaglanti *olustur(TDataListeModul &data, QObject *parent = nullptr);
    ~TCanliBaglanti() override; // removes the row when Kapat was not called

    // Writes the row and starts the refresh timer; false when nothing was written (another back
    // end, no connection, or the write failed).
    bool Kaydet();
    // The timer's tick: refreshes SON_GORULME (writes the row again if someone removed it).
    void Yenile();
    // Stops the timer and removes the row; later calls do nothing.
    void Kapat();

    bool kayitli() const { return m_kayitli; }
    QString programAdi() const { return m_programAdi; }
    QString veritabani() const { return m_veritabani; }
    QTimer *tmrCanli = nullptr;

private:
    bool yaz();

    std::function<db::Database()> m_baglanti;
    QString m_programAdi;
    QString m_veritabani;
    bool m_kayitli = false;
};
