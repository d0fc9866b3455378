/*
 * Parses hh:nn:ss texts into minutes, adds up the time the program is active, and watches the
 * session's connections. The watcher registers itself with the data module and drives its
 * stopwatch from the application's active state. It keeps a TCP line to the service host alive on
 * each timer tick. It ends the program when the database cannot be reopened or the settings mark
 * this user type passive.
 */
#include "Watchdog.h"

#include "DataListeModul.h"
#include "core/Clock.h"
#include "core/Messages.h"
#include "core/ProgramDurumu.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

// Seconds and any fraction are checked but dropped, so "1:05:30" gives 65. Text that does not
// match, or minutes or seconds above 59, gives 0.
int TimeToMinute(const QString &hhnnss)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d+):(\\d{1,2}):(\\d{1,2})(?:[.,]\\d+)?\\s*$"));
    const QRegularExpressionMatch m = pattern.match(hhnnss);
    if (!m.hasMatch())
        return 0;
    const int minutes = m.captured(2).toInt();
    if (minutes > 59 || m.captured(3).toInt() > 59)
        return 0;
    return m.captured(1).toInt() * 60 + minutes;
}

void TSureSayaci::baslat()
{
    if (m_calisiyor)
        return;
    m_baslangic = core::clock().now();
    m_calisiyor = true;
}

void TSureSayaci::durdur()
{
    if (!m_calisiyor)
        return;
    // A negative interval counts as zero, so a clock set back never shrinks the total.
    m_birikenMs += qMax<qint64>(0, m_baslangic.msecsTo(core::clock().now()));
    m_calisiyor = false;
}

qint64 TSureSayaci::gecenSaniye() const
{
    qint64 ms = m_birikenMs;
    if (m_calisiyor)
        ms += qMax<qint64>(0, m_baslangic.msecsTo(core::clock().now()));
    return ms / 1000;
}

QString TSureSayaci::zaman() const
{
    const qint64 s = gecenSaniye();
    // Hours do not wrap at 24: 90061 seconds give "25:01:01".
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

TBaglantiBekcisi::TBaglantiBekcisi(TDataListeModul &data, QObject *parent)
    : QObject(parent), m_data(data), m_dataCanli(&data)
{
    setObjectName(QStringLiteral("BaglantiBekcisi"));
    // The host is asked for on every connect, so a changed ServisHost applies to the next attempt.
    servisHostu = [this] { return m_data.properties().ServisHost(); };
    m_data.bekciKaydet(this);
    // Only a GUI application reports state changes; elsewhere this constructor starts no
    // stopwatch.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                ActivePrg();
            else
                DeactivePrg();
        });
    }
}

TBaglantiBekcisi::~TBaglantiBekcisi()
{
    // Unregisters only while m_dataCanli is still set and the module still points at this watcher,
    // so a newer watcher stays registered.
    if (m_dataCanli && m_dataCanli->bekci() == this)
        m_dataCanli->bekciKaydet(nullptr);
}

QString TBaglantiBekcisi::KayitSatiri() const
{
    const TProgramUser &user = m_data.user();
    return m_data.uygulamaAdi(user.isSalesRep() ? user.PlasiyerKodu : user.CariKodu);
}

bool TBaglantiBekcisi::AppUserKontrol()
{
    // A QIV host gets no connection and no registration.
    if (m_data.properties().QIVHost())
        return false;
    QTcpSocket *client = m_data.TCPClient;
    try {
        client->abort();
        // Bounded wait: an unreachable service host must not freeze the window for the system's
        // connect time-out. The host name lookup itself is the resolver's.
        client->connectToHost(servisHostu(), servisPortu, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
        if (!client->waitForConnected(baglantiZamanAsimiMs)) {
            client->abort();
            return false;
        }
        // Registration line: the application name with the rep code for a sales rep, else with the
        // customer code.
        return satirYaz(KayitSatiri().toLatin1() + "\r\n");
    } catch (const std::exception &) {
        client->abort(); // a damaged host entry, for instance; the next tick tries again
        return false;
    }
}

bool TBaglantiBekcisi::satirYaz(const QByteArray &line)
{
    QTcpSocket *client = m_data.TCPClient;
    // A short write, or bytes still pending after the time-out, drop the connection so the next
    // tick reconnects.
    if (client->write(line) != line.size()
        || (client->bytesToWrite() > 0 && !client->waitForBytesWritten(baglantiZamanAsimiMs))) {
        client->abort();
        return false;
    }
    return true;
}

void TBaglantiBekcisi::tmrKontrolTimer()
{
    if (m_data.TCPClient->state() == QAbstractSocket::ConnectedState)
        satirYaz(QByteArrayLiteral("PNG\r\n"));
    else
        AppUserKontrol();
}

bool TBaglantiBekcisi::KontrolZamanlayicisiniBaslat()
{
    if (m_data.properties().QIVHost())
        return false;
    m_data.tmrKontrol->start();
    return true;
}

bool TBaglantiBekcisi::BaglantiKontrol()
{
    // When the database is lost, the session is marked logged out and the main window is asked to
    // close. The socket is checked either way.
    const bool acik = m_data.VeritabaniniYenidenAc();
    if (!acik) {
        UyariGoster(QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"), Dikkat);
        ProgramDurumu::GirisYapildi = false;
        sonlandir(&TBaglantiBekcisi::anaPencereKapatilsin);
    }
    if (m_data.TCPClient->state() != QAbstractSocket::ConnectedState)
        AppUserKontrol();
    return acik;
}

bool TBaglantiBekcisi::ProgramAktifMi(int kullaniciTipi)
{
    // Type 2 is never checked. Types 0 and 1 read their own passive flag, other values pass, and
    // so does an empty settings table.
    if (kullaniciTipi == 2)
        return true;
    const db::ResultSet rs = m_data.dbSirket.query(QStringLiteral(
        "SELECT PROGRAMMUSTERI_ISPASSIVE,PROGRAMPLASIYER_ISPASSIVE,PROGRAMPASSIVE_MESSAGE FROM TB_AYARLAR"));
    if (rs.isEmpty())
        return true;
    const bool kapali = (kullaniciTipi == 0 && rs.toBool(0, QStringLiteral("PROGRAMMUSTERI_ISPASSIVE")))
        || (kullaniciTipi == 1 && rs.toBool(0, QStringLiteral("PROGRAMPLASIYER_ISPASSIVE")));
    if (!kapali)
        return true;
    UyariGoster(rs.str(0, QStringLiteral("PROGRAMPASSIVE_MESSAGE")), Dikkat);
    sonlandir(&TBaglantiBekcisi::programSonlandirilsin);
    return false;
}

void TBaglantiBekcisi::sonlandir(void (TBaglantiBekcisi::*signal)())
{
    // Without a listener (no main window wired yet) the request still ends the program.
    if (!isSignalConnected(QMetaMethod::fromSignal(signal))) {
        QCoreApplication::exit(0);
        return;
    }
    emit(this->*signal)();
}

void TBaglantiBekcisi::ActivePrg()
{
    tmrAktif.baslat();
    m_programAktif = true;
}

void TBaglantiBekcisi::DeactivePrg()
{
    tmrAktif.durdur();
    m_programAktif = false;
}
