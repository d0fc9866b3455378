// The window's timers. Each exists from creation with its design interval, disabled; the start-up
// and the company settings start them, and the work area that owns a timer connects to its
// timeout. ProgramClose stops them all.
#include "frmListeMain.h"

#include "core/Properties.h"
#include "login/Watchdog.h"

#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <limits>

QTimer *TfrmListeMain::zamanlayici(const QString &ad, int aralik)
{
    auto *timer = new QTimer(this);
    timer->setObjectName(ad);
    timer->setInterval(aralik);
    return timer;
}

void TfrmListeMain::ZamanlayicilariOlustur()
{
    tmrTakipListesi = zamanlayici(QStringLiteral("tmrTakipListesi"), 3600000);   // watch-list arrivals
    tmrReklam = zamanlayici(QStringLiteral("tmrReklam"), 405000);                 // pop-up messages
    tmrReklam2 = zamanlayici(QStringLiteral("tmrReklam2"), 360000);               // pop-up messages
    TimerVersiyonKontrol = zamanlayici(QStringLiteral("TimerVersiyonKontrol"), 600000); // version check
    tmrSiparisOnay = zamanlayici(QStringLiteral("tmrSiparisOnay"), 60000);        // order-approval queue
    TimerPos = zamanlayici(QStringLiteral("TimerPos"), 65000);                    // card-payment messages
    tmrYuruyenYazi = zamanlayici(QStringLiteral("tmrYuruyenYazi"), 30000);        // news line
    tmrBannerLeft = zamanlayici(QStringLiteral("tmrBannerLeft"), 18000);          // banner rotation
    tmrBannerRight = zamanlayici(QStringLiteral("tmrBannerRight"), 18000);
    tmrFooter = zamanlayici(QStringLiteral("tmrFooter"), 18000);                  // footer rotation

    // The active-time display follows the watchdog's counter once a second.
    auto *aktifGosterge = new QTimer(this);
    aktifGosterge->setObjectName(QStringLiteral("tmrAktifGosterge"));
    aktifGosterge->setInterval(1000);
    connect(aktifGosterge, &QTimer::timeout, this, [this] {
        if (m_bekci)
            tmrAktif->setText(m_bekci->tmrAktif.zaman());
    });
    aktifGosterge->start();
}

QList<QTimer *> TfrmListeMain::zamanlayicilar() const
{
    return {tmrTakipListesi, tmrReklam, tmrReklam2, tmrSiparisOnay, tmrYuruyenYazi,
            tmrBannerLeft,   tmrBannerRight, tmrFooter, TimerPos, TimerVersiyonKontrol};
}

void TfrmListeMain::bannerZamanlayiciBaslat(QTimer *timer)
{
    // A zero or missing BANNER_SURE would make the timer fire continuously; the design interval
    // stays then.
    // Seconds × 1000 in 64 bits: a large stored value becomes the longest interval a timer
    // takes instead of wrapping round to a negative one.
    if (m_properties->BannerSure > 0)
        timer->setInterval(int(std::min<qint64>(qint64(m_properties->BannerSure) * 1000, std::numeric_limits<int>::max())));
    timer->start();
    // The first tick runs at once and starts the first load.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}
