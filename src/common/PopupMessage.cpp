/*
 * Shows a non-activating, always-on-top alert that fades in, stays, fades out and deletes itself.
 * A single QTimer drives adimAt through three phases (Giris, Bekle, Cikis), restarting with the
 * interval of each phase. The timing is copied from the shared Zamanlama when the alert is
 * created. A click runs the caller's action and closes the alert at once.
 */
#include "PopupMessage.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

constexpr int kKenarBosluk = 12; // from the screen's edges

} // namespace

// Each alert copies this at construction, so a change affects only alerts created afterwards.
TPopupMessage::Zamanlama &TPopupMessage::zamanlama()
{
    static Zamanlama z;
    return z;
}

TPopupMessage::TPopupMessage(const QString &baslik, const QString &mesaj, std::function<void()> tiklaninca)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , m_zaman(zamanlama())
    , m_tiklaninca(std::move(tiklaninca))
{
    setObjectName(QStringLiteral("PopupMessage"));
    // close() frees the widget, so the pointer PopupMessage returns is valid only until the fade
    // ends or a click closes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setCursor(m_tiklaninca ? Qt::PointingHandCursor : Qt::ArrowCursor);

    ImageAlert = new QLabel(this);
    ImageAlert->setObjectName(QStringLiteral("ImageAlert"));
    ImageAlert->setPixmap(uyariResmi());
    ImageAlert->setFixedSize(32, 32);
    lblBaslik = new QLabel(baslik, this);
    lblBaslik->setObjectName(QStringLiteral("lblBaslik"));
    QFont kalin = lblBaslik->font();
    kalin.setBold(true);
    lblBaslik->setFont(kalin);
    lblMesaj = new QLabel(mesaj, this);
    lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    lblMesaj->setWordWrap(true);
    lblMesaj->setTextFormat(Qt::PlainText); // customer names are data, never markup
    lblBaslik->setTextFormat(Qt::PlainText);

    auto *metinler = new QVBoxLayout;
    metinler->setSpacing(4);
    metinler->addWidget(lblBaslik);
    metinler->addWidget(lblMesaj, 1);
    auto *ana = new QHBoxLayout(this);
    ana->setContentsMargins(12, 10, 12, 10);
    ana->setSpacing(10);
    ana->addWidget(ImageAlert, 0, Qt::AlignTop);
    ana->addLayout(metinler, 1);
    setFixedWidth(320);
    setMinimumHeight(72);

    m_zamanlayici = new QTimer(this);
    connect(m_zamanlayici, &QTimer::timeout, this, &TPopupMessage::adimAt);
}

QString TPopupMessage::baslikMetni(const QString &adet)
{
    return QStringLiteral("%1 (%2)").arg(QStringLiteral("Uyari"), adet);
}

QPixmap TPopupMessage::uyariResmi()
{
    QPixmap resim(32, 32);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ucgen;
    ucgen.moveTo(16, 2);
    ucgen.lineTo(30.5, 29);
    ucgen.lineTo(1.5, 29);
    ucgen.closeSubpath();
    p.setPen(QPen(QColor(0xB8, 0x6E, 0x00), 1.5));
    p.setBrush(QColor(0xFF, 0xC1, 0x07));
    p.drawPath(ucgen);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.drawRoundedRect(QRectF(14.5, 10, 3, 11), 1.5, 1.5);
    p.drawEllipse(QRectF(14.5, 23, 3, 3));
    return resim;
}

void TPopupMessage::goster()
{
    adjustSize();
    QScreen *ekran = QGuiApplication::primaryScreen();
    if (ekran) {
        const QRect alan = ekran->availableGeometry();
        // QRect::right() and bottom() are the last pixel, hence the +1; on an area spanning
        // 0..1919 a width of 320 gives x = 1919 - 320 - 12 + 1 = 1588, so the alert ends at 1907
        // and leaves 12 pixels free.
        move(alan.right() - width() - kKenarBosluk + 1, alan.bottom() - height() - kKenarBosluk + 1);
    }
    setWindowOpacity(0.0);
    m_evre = Evre::Giris;
    m_adim = 0;
    show();
    // Negative timings from the shared Zamanlama are clamped to 0 here and in adimAt.
    m_zamanlayici->start(std::max(0, m_zaman.girisAdimMs));
}

void TPopupMessage::adimAt()
{
    // At least one step, so the opacity division never divides by zero; with the defaults the fade
    // in takes 10 ticks of 25 ms (0.1, 0.2 … 1.0), then one 3000 ms wait, then 10 ticks of 50 ms
    // down to 0.
    const int adimlar = std::max(1, m_zaman.adim);
    switch (m_evre) {
    case Evre::Giris:
        setWindowOpacity(double(++m_adim) / adimlar);
        if (m_adim >= adimlar) {
            m_evre = Evre::Bekle;
            m_zamanlayici->start(std::max(0, m_zaman.bekleMs));
        }
        break;
    case Evre::Bekle:
        m_evre = Evre::Cikis;
        // Starting from the full count makes the first fade-out tick show (adimlar - 1) / adimlar.
        m_adim = adimlar;
        m_zamanlayici->start(std::max(0, m_zaman.cikisAdimMs));
        break;
    case Evre::Cikis:
        setWindowOpacity(double(--m_adim) / adimlar);
        if (m_adim <= 0) {
            m_zamanlayici->stop();
            close(); // deletes the alert
        }
        break;
    }
}

void TPopupMessage::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_tiklaninca)
        return;
    try {
        m_tiklaninca();
    } catch (const std::exception &e) {
        qWarning("Uyarı tıklaması: %s", e.what()); // an alert is no place for an error box
    }
    // Reached whether or not the action threw a std::exception, so a click always ends the alert.
    close();
}

void TPopupMessage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xFF, 0xFB, 0xE6));
    p.setPen(QColor(0xB8, 0x6E, 0x00));
    // Shrunk by one pixel so the one-pixel border stays inside the widget on the right and the
    // bottom.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

TPopupMessage *PopupMessage(const QString &mesaj, const QString &adet, std::function<void()> tiklaninca)
{
    auto *uyari = new TPopupMessage(TPopupMessage::baslikMetni(adet), mesaj, std::move(tiklaninca));
    uyari->goster();
    return uyari;
}
