/*
 * Probes the database host on the fixed service port and on the configured database port, and
 * shows a tick or cross icon for each. Both icons start as not connected. Each show event,
 * spontaneous or not, schedules Kontrol through the event loop. Kontrol resets both results and
 * reads the host and port from TProperties, then runs portProbe twice. portProbe defaults to
 * PortKontrol but can be replaced before showing.
 */
#include "frmTransfer.h"

#include "core/Messages.h"
#include "core/Properties.h"
#include "core/ProtectedValues.h"
#include "core/Utilities.h"

#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {
constexpr int kServisPortu = 10255;
}

TfrmTransfer::TfrmTransfer(TProperties &properties, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_properties(properties)
{
    setObjectName(QStringLiteral("frmTransfer"));
    setWindowTitle(QStringLiteral("Port Kontrol"));
    portProbe = [](const QString &host, int port) { return PortKontrol(host, port); };

    auto *internet = new QLabel(QStringLiteral("İnternet"), this);
    internet->setObjectName(QStringLiteral("lblInternet"));
    QFont bold = internet->font();
    bold.setBold(true);
    // pointSizeF() is -1 for a font given in pixels; the font as drawn always knows its size.
    bold.setPointSizeF(QFontInfo(bold).pointSizeF() + 3);
    internet->setFont(bold);
    imgQivPort = new QLabel(this);
    imgQivPort->setObjectName(QStringLiteral("imgQivPort"));
    imgSqlPort = new QLabel(this);
    imgSqlPort->setObjectName(QStringLiteral("imgSqlPort"));
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);

    auto *grid = new QGridLayout(this);
    grid->addWidget(internet, 0, 0, 2, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("QIV Port"), this), 0, 1);
    grid->addWidget(imgQivPort, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("SQL Port"), this), 1, 1);
    grid->addWidget(imgSqlPort, 1, 2);
    grid->addWidget(btnTamam, 2, 2);
    grid->setColumnMinimumWidth(0, 110);
    setIcon(imgQivPort, false);
    setIcon(imgSqlPort, false);
}

void TfrmTransfer::setIcon(QLabel *label, bool connected)
{
    // SP_DialogApplyButton is shown for a connected port and SP_DialogCancelButton for a failed
    // one, each at 24x24, with a matching tooltip.
    const auto pixmap = connected ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton;
    label->setPixmap(style()->standardIcon(pixmap).pixmap(24, 24));
    label->setToolTip(connected ? QStringLiteral("Bağlandı") : QStringLiteral("Bağlanamadı"));
}

void TfrmTransfer::Kontrol()
{
    // Both results and icons are reset first, so a failed settings read or a failing probe never
    // leaves an earlier success showing.
    m_qivAcik = m_sqlAcik = false;
    setIcon(imgQivPort, false);
    setIcon(imgSqlPort, false);
    QString host;
    int port = 0;
    try {
        host = m_properties.HostName();
        port = m_properties.Port();
    } catch (const core::CipherError &e) {
        // A damaged value in Ayarlar.ini, or no key to read it with (Dagitim.ini missing): there
        // is nothing to probe, both ports stay "not connected".
        UyariGoster(QStringLiteral("Hata : Ayarlar.ini içindeki sunucu adresi veya port okunamadı: ") + e.message(),
                    Dikkat);
        return;
    }
    // The probes run one after the other. The SQL icon is updated only after the service-port
    // probe returns.
    m_qivAcik = portProbe(host, kServisPortu);
    setIcon(imgQivPort, m_qivAcik);
    m_sqlAcik = portProbe(host, port);
    setIcon(imgSqlPort, m_sqlAcik);
}

void TfrmTransfer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A zero-delay single shot runs Kontrol from the event loop after the show event returns, so
    // the dialog is on screen before the probes run.
    QTimer::singleShot(0, this, [this] { Kontrol(); });
}
