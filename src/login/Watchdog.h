#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class TDataListeModul;

// Whole minutes of an elapsed time written "hh:mm:ss" (optionally ".zzz"): hours × 60 + minutes,
// seconds and fractions dropped. Hours may run past 23. Text of any other shape gives 0.
int TimeToMinute(const QString &hhnnss);

// An elapsed-time counter that counts only while it runs and resumes where it stopped, so its
// value is the total running time. Reads the time through the core::Clock seam; a clock that
// steps backwards adds nothing instead of taking time away.
class TSureSayaci {
public:
    void baslat();
    void durdur();
    bool calisiyor() const { return m_calisiyor; }
    qint64 gecenSaniye() const;
    // "hh:mm:ss", the form TimeToMinute reads; hours do not wrap at 24.
    QString zaman() const;

private:
    qint64 m_birikenMs = 0;
    QDateTime m_baslangic;
    bool m_calisiyor = false;
};

// Watches the connections while the user works: reopens the company database on demand, keeps
// the client registered with the presence service, stops the program when the company has
// switched it off for the user's kind, and measures how long the program has been the active
// application. Owned by the main window; registers itself with the data module for the reconnect
// test and the keep-alive timer.
class TBaglantiBekcisi : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 kServisPortu = 10255;

    explicit TBaglantiBekcisi(TDataListeModul &data, QObject *parent = nullptr);
    ~TBaglantiBekcisi() override;

    // (Re)registers with the presence service: connects the data module's TCP client to the
    // service host and writes the registration line. Nothing happens when the deployment does not
    // use the service (QIVHost). Failures are silent (the next keep-alive tick tries again);
    // true when the line was written.
    bool AppUserKontrol();

    // The keep-alive tick of tmrKontrol: "PNG" while connected, a new registration otherwise; a
    // failed write drops the connection so that the next tick registers again.
    void tmrKontrolTimer();

    // Enables tmrKontrol when the presence service is in use; false when it stays off.
    bool KontrolZamanlayicisiniBaslat();

    // The reconnect test: reopens dbSirket. When that fails it shows "Ana Makina ile bağlantı
    // koptu. Daha sonra tekrar deneyiniz", clears the logged-in flag and asks for the main window
    // to close (anaPencereKapatilsin). Either way a disconnected presence client registers again.
    bool BaglantiKontrol();

    // The passive check for a user kind (0 dealer, 1 sales rep, 2 sales support). When the
    // company has switched the program off for that kind, shows the company's message and asks
    // for the program to end (programSonlandirilsin); false then. Database errors propagate.
    bool ProgramAktifMi(int kullaniciTipi);

    // "<code>.t<terminal>.v<version>": a dealer registers with his customer code, a sales rep or
    // sales-support user with his own rep code.
    QString KayitSatiri() const;

    // Handlers of the application's activate and deactivate events (connected at construction).
    void ActivePrg();
    void DeactivePrg();
    bool ProgramAktif() const { return m_programAktif; }
    TSureSayaci tmrAktif; // active time since start-up; the main window shows tmrAktif.zaman()

    // Seams: where the presence service is and how long a connect may block the window.
    std::function<QString()> servisHostu;
    quint16 servisPortu = kServisPortu;
    int baglantiZamanAsimiMs = 3000;

signals:
    // The database is gone: the main window closes (without its exit question, the logged-in
    // flag is already cleared), which ends the program.
    void anaPencereKapatilsin();
    // The program is switched off for this user: end the application.
    void programSonlandirilsin();

private:
    bool satirYaz(const QByteArray &line);
    void sonlandir(void (TBaglantiBekcisi::*signal)());

    TDataListeModul &m_data;
    QPointer<TDataListeModul> m_dataCanli; // the program may end the data module first
    bool m_programAktif = false;
};
