/*
 * Shows a fixed 574×532 tool dialog whose whole face is a picture painted in code by
 * hakkindaResmi, with the Tamam button placed over its lower right corner. The picture is drawn
 * once in the constructor at the dialog's size and stretched to fill the label that covers the
 * window.
 */
#include "frmAbout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#ifndef LURDA_VERSION
// Without a version defined by the build, the caption reads "Sürüm " with nothing after it.
#define LURDA_VERSION ""
#endif

TfrmAbout::TfrmAbout(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Qiv Yazılım"));
    setFixedSize(574, 532);

    imgAbout = new QLabel(this);
    imgAbout->setObjectName(QStringLiteral("imgAbout"));
    imgAbout->setPixmap(hakkindaResmi(size()));
    imgAbout->setScaledContents(true);
    // The label covers the whole client area; the button is created after it, so it stacks above
    // it.
    imgAbout->setGeometry(rect());

    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    btnTamam->resize(110, 32);
    // The button sits 24 px from the right edge and 20 px from the bottom. With a 574×532 window
    // and a 110×32 button it lands at (440, 480).
    btnTamam->move(width() - btnTamam->width() - 24, height() - btnTamam->height() - 20);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
}

QPixmap TfrmAbout::hakkindaResmi(const QSize &size)
{
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The pixmap is not cleared first, because the gradient fill below covers every pixel.
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));

    QLinearGradient sky(r.topLeft(), r.bottomRight());
    sky.setColorAt(0, QColor(0x0D, 0x2B, 0x52));
    sky.setColorAt(0.6, QColor(0x14, 0x4A, 0x86));
    sky.setColorAt(1, QColor(0x1E, 0x6F, 0xB8));
    p.fillRect(r, sky);

    // Quiet rings in the corner, the mark of the maker.
    p.setBrush(Qt::NoBrush);
    // Seven rings share a centre 40 px to the right of and 30 px above the picture's top right
    // corner. Their radii run 90, 132 … 342 and their opacity rises from 16 to 40, so the outer
    // rings are slightly brighter.
    for (int i = 0; i < 7; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 16 + 4 * i), 1.5));
        const qreal radius = 90 + 42 * i;
        p.drawEllipse(QPointF(r.width() + 40, -30), radius, radius);
    }
    // The white band starts at 72% of the height on the left and ends at 70% on the right. The
    // last two text lines, drawn from 79% down (about 420 px of 532), fall on it.
    QPainterPath band;
    band.moveTo(0, r.height() * 0.72);
    band.cubicTo(r.width() * 0.35, r.height() * 0.64, r.width() * 0.65, r.height() * 0.82, r.width(), r.height() * 0.70);
    band.lineTo(r.width(), r.height());
    band.lineTo(0, r.height());
    band.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawPath(band);

    // Each call sets its own font and pen, so no earlier call's settings carry over into the next
    // text.
    auto text = [&p](const QRectF &box, int pixelSize, bool bold, const QColor &colour, const QString &s,
                     int flags = Qt::AlignLeft | Qt::AlignVCenter) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        p.setFont(font);
        p.setPen(colour);
        p.drawText(box, flags, s);
    };
    const qreal left = 44;
    text(QRectF(left, 70, r.width() - 2 * left, 70), 54, true, Qt::white, QStringLiteral("LURDA"));
    text(QRectF(left, 140, r.width() - 2 * left, 34), 20, false, QColor(0xCF, 0xE3, 0xF7),
         QStringLiteral("Bayi Sipariş ve Cari Takip Programı"));
    text(QRectF(left, 180, r.width() - 2 * left, 24), 14, false, QColor(0xA9, 0xC8, 0xEA),
         QStringLiteral("Sürüm ") + QStringLiteral(LURDA_VERSION));
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawLine(QPointF(left, 222), QPointF(left + 220, 222));
    text(QRectF(left, 236, r.width() - 2 * left, 60), 14, false, QColor(0xDD, 0xEA, 0xF7),
         QStringLiteral("Ürün arama, sepet, sipariş, sipariş takibi\nve cari hesap işlemleri"),
         Qt::AlignLeft | Qt::AlignTop);
    text(QRectF(left, r.height() * 0.79, r.width() - 2 * left, 30), 22, true, QColor(0x14, 0x4A, 0x86),
         QStringLiteral("QIV Yazılım"));
    text(QRectF(left, r.height() * 0.79 + 30, r.width() - 2 * left, 22), 12, false, QColor(0x55, 0x60, 0x70),
         QStringLiteral("© QIV Yazılım. Tüm hakları saklıdır."));
    return pixmap;
}
