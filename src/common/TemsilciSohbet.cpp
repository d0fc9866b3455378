/*
 * Builds the representative chat link and the clickable picture that opens it. Adres removes the
 * blanks from the number, puts "9" in front, percent-encodes the result and appends it as the
 * phone query to the trimmed service address. Ac passes that URL to the replaceable opener held by
 * acici(), or to the desktop handler when no opener is set. The label widget paints its own bubble
 * icon when it is built. On a left click released inside it, the widget reads the number from the
 * linked label and calls Ac.
 */
#include "TemsilciSohbet.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace TemsilciSohbet {

namespace {

// The opener lives in a function-local static, so setAdresAcici and Ac share one instance from
// first use; it starts empty.
std::function<bool(const QUrl &)> &acici()
{
    static std::function<bool(const QUrl &)> fn;
    return fn;
}

} // namespace

QUrl Adres(const QString &servisAdresi, const QString &cepNumarasi)
{
    QString numara;
    // Every whitespace character is removed, not only those at the ends: "0532 111 22 33" becomes
    // "05321112233", and the link carries "905321112233".
    for (QChar c : cepNumarasi) {
        if (!c.isSpace())
            numara += c;
    }
    QString base = servisAdresi.trimmed();
    // Trailing slashes are chopped in a loop, so "host", "host/" and "host//" all give a single
    // "/send".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // The number goes as the label holds it; encoding keeps a "+" or "&" from changing the query.
    return QUrl(base + QStringLiteral("/send?phone=")
                    + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("9") + numara)),
                QUrl::StrictMode);
}

bool Ac(const QString &servisAdresi, const QString &cepNumarasi)
{
    const QUrl url = Adres(servisAdresi, cepNumarasi);
    // An empty opener falls back to QDesktopServices::openUrl; either way the return value is the
    // opener's success flag.
    return acici() ? acici()(url) : QDesktopServices::openUrl(url);
}

void setAdresAcici(std::function<bool(const QUrl &)> fn)
{
    acici() = std::move(fn);
}

} // namespace TemsilciSohbet

namespace {

QPixmap sohbetResmi(int size)
{
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The pixmap is allocated in device pixels and tagged with the ratio. At ratio 2 a size of 28
    // is 56×56 device pixels but lays out as 28.
    QPixmap pixmap(QSize(size, size) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // A round speech bubble with a tail and a telephone receiver inside.
    QPainterPath bubble;
    bubble.addEllipse(QRectF(s * 0.08, s * 0.06, s * 0.84, s * 0.84));
    QPainterPath tail;
    tail.moveTo(s * 0.16, s * 0.66);
    tail.lineTo(s * 0.06, s * 0.95);
    tail.lineTo(s * 0.38, s * 0.86);
    tail.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x25, 0xD3, 0x66));
    // The bubble and the tail are merged into one path, so they fill as a single shape with no
    // overlap seam.
    p.drawPath(bubble.united(tail));
    p.setPen(QPen(Qt::white, s * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath receiver;
    receiver.moveTo(s * 0.36, s * 0.30);
    receiver.cubicTo(s * 0.30, s * 0.46, s * 0.44, s * 0.62, s * 0.62, s * 0.66);
    p.drawPath(receiver);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(s * 0.36, s * 0.30), s * 0.07, s * 0.07);
    p.drawEllipse(QPointF(s * 0.62, s * 0.66), s * 0.07, s * 0.07);
    return pixmap;
}

} // namespace

TTemsilciSohbetResmi::TTemsilciSohbetResmi(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("cxImage2"));
    setPixmap(sohbetResmi(28));
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Temsilcinize yazın"));
}

void TTemsilciSohbetResmi::cxImage2Click()
{
    // Without a linked label the number is empty and the link ends in "9" alone.
    TemsilciSohbet::Ac(servisAdresi, lblTemsilciCep ? lblTemsilciCep->text() : QString());
}

void TTemsilciSohbetResmi::mouseReleaseEvent(QMouseEvent *event)
{
    // The click counts only when the left button is released inside the label, so pressing and
    // dragging out does nothing; the base handler still runs in both cases.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        cxImage2Click();
    QLabel::mouseReleaseEvent(event);
}
