/*
 * Draws each tool bar picture with QPainter calls onto a transparent pixmap and wraps it in a
 * QIcon. IkonCiz makes a pixmap twice the requested edge, scales the painter so the 32 x 32 design
 * grid fills it, and passes the painter to ciz. ciz switches on the Ikon value and issues that
 * picture's outline and fill commands. Cizici only sets pen and brush; shapes go straight to the
 * painter, and pen and brush stay set from one step to the next until a case changes them.
 */
#include "Ikonlar.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Shared colours of the pictures; a few cases also build one-off colours inline.
const QColor kCizgi(0x2B, 0x3A, 0x55);   // outlines
const QColor kMavi(0x3C, 0x7D, 0xD9);
const QColor kTuruncu(0xF0, 0x8A, 0x24);
const QColor kYesil(0x3A, 0xA5, 0x5D);
const QColor kKirmizi(0xD9, 0x4A, 0x3C);
const QColor kAcik(0xFF, 0xFF, 0xFF);
const QColor kSari(0xF6, 0xC3, 0x42);

// All pictures are drawn on a 32 x 32 grid.
class Cizici {
public:
    // Holds a reference, so the painter must outlive this object; ciz makes one on the stack for
    // each call.
    explicit Cizici(QPainter &p) : p(p) {}

    // Round caps and joins soften line ends and corners at small sizes. The default is the outline
    // colour at 2 grid units, and a width of 0 gives Qt's one-pixel cosmetic pen.
    void kalem(const QColor &c = kCizgi, qreal w = 2.0)
    {
        QPen pen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
    }
    void dolgu(const QColor &c) { p.setBrush(c); }
    // An open QPainterPath is still filled by the brush, so cases call this before stroking a
    // curve drawn as a path.
    void dolgusuz() { p.setBrush(Qt::NoBrush); }

    QPainter &p;
};

// Coordinates and pen widths are grid units; at size 32 the painter is scaled by 2, so a 2-unit
// pen becomes 4 device pixels.
void ciz(Ikon ikon, QPainter &p)
{
    Cizici c(p);
    // A value with no case draws nothing and leaves the pixmap transparent.
    switch (ikon) {
    case Ikon::Arama:
        c.kalem(kCizgi, 2.6);
        c.dolgu(QColor(0xD8, 0xE8, 0xFB));
        p.drawEllipse(QPointF(13, 13), 8.5, 8.5);
        c.kalem(kCizgi, 4.2);
        // The circle's centre is 13 and its radius 8.5, so 13 + 8.5 / √2 ≈ 19 puts the thick
        // line's start just on the rim.
        p.drawLine(QPointF(19.5, 19.5), QPointF(28, 28));
        c.kalem(kAcik, 1.6);
        c.dolgusuz();
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: a 70° arc
        // starting at 100°, drawn in white inside the circle.
        p.drawArc(QRectF(8, 8, 10, 10), 100 * 16, 70 * 16);
        break;
    // The braces scope the local path, since C++ forbids jumping past its initialisation into
    // later case labels.
    case Ikon::Sepet: {
        c.kalem(kCizgi, 2.2);
        c.dolgu(kSari);
        QPainterPath govde;
        govde.moveTo(8, 9);
        govde.lineTo(28, 9);
        govde.lineTo(25, 20);
        govde.lineTo(10.5, 20);
        govde.closeSubpath();
        p.drawPath(govde);
        c.dolgusuz();
        // The polyline passes through (10.5, 20), a corner of the filled shape, so the two join.
        p.drawPolyline(QPolygonF({QPointF(2, 4), QPointF(6, 4), QPointF(10.5, 20), QPointF(9, 24), QPointF(26, 24)}));
        c.dolgu(kCizgi);
        p.drawEllipse(QPointF(11, 27.5), 2, 2);
        p.drawEllipse(QPointF(23, 27.5), 2, 2);
        break;
    }
    case Ikon::Siparis:
        c.kalem(kCizgi, 2);
        c.dolgu(kAcik);
        p.drawRoundedRect(QRectF(6, 5, 20, 24), 2, 2);
        c.dolgu(kMavi);
        // Drawn after the large rectangle so it overlaps that rectangle's top edge (y 2.5 to 7.5
        // across the edge at 5).
        p.drawRoundedRect(QRectF(11, 2.5, 10, 5), 1.5, 1.5);
        c.kalem(kCizgi, 1.6);
        p.drawLine(QPointF(10, 13), QPointF(22, 13));
        p.drawLine(QPointF(10, 17.5), QPointF(22, 17.5));
        c.kalem(kYesil, 2.6);
        p.drawPolyline(QPolygonF({QPointF(11, 23), QPointF(14, 26), QPointF(21, 20)}));
        break;
    case Ikon::Stok:
        c.kalem(kCizgi, 1.8);
        c.dolgu(QColor(0xD9, 0xA8, 0x64));
        // The third square spans x 10 to 22, between the two lower ones; the short lines at x 9,
        // 23 and 16 mark the middle of each square's top edge.
        p.drawRect(QRectF(3, 16, 12, 12));
        p.drawRect(QRectF(17, 16, 12, 12));
        p.drawRect(QRectF(10, 4, 12, 12));
        c.kalem(QColor(0x8A, 0x5A, 0x22), 1.4);
        p.drawLine(QPointF(9, 16), QPointF(9, 20));
        p.drawLine(QPointF(23, 16), QPointF(23, 20));
        p.drawLine(QPointF(16, 4), QPointF(16, 8));
        break;
    case Ikon::Kampanya: {
        c.kalem(kCizgi, 2);
        c.dolgu(kKirmizi);
        QPainterPath etiket;
        etiket.moveTo(4, 15);
        etiket.lineTo(15, 4);
        etiket.lineTo(27, 4);
        etiket.lineTo(27, 16);
        etiket.lineTo(16, 28);
        etiket.closeSubpath();
        p.drawPath(etiket);
        c.dolgu(kAcik);
        p.drawEllipse(QPointF(21.5, 9.5), 2.2, 2.2);
        c.kalem(kAcik, 1.8);
        p.drawLine(QPointF(11, 20), QPointF(18, 13));
        p.drawEllipse(QPointF(11.5, 14), 1.2, 1.2);
        p.drawEllipse(QPointF(17.5, 19.5), 1.2, 1.2);
        break;
    }
    case Ikon::Finans:
        c.kalem(kCizgi, 1.6);
        c.dolgu(kYesil);
        // All three bars end at y 28 (18 + 10, 12 + 16, 6 + 22), resting on the line at 29.
        p.drawRect(QRectF(5, 18, 5, 10));
        c.dolgu(kMavi);
        p.drawRect(QRectF(13.5, 12, 5, 16));
        c.dolgu(kTuruncu);
        p.drawRect(QRectF(22, 6, 5, 22));
        c.kalem(kCizgi, 2);
        p.drawLine(QPointF(3, 29), QPointF(29, 29));
        break;
    case Ikon::Katalog:
        c.kalem(kCizgi, 2);
        c.dolgu(kAcik);
        // Both quadrilaterals share the edge x = 16 from y 8 to 28.
        p.drawPolygon(QPolygonF({QPointF(16, 8), QPointF(16, 28), QPointF(3, 25), QPointF(3, 5)}));
        c.dolgu(QColor(0xD8, 0xE8, 0xFB));
        p.drawPolygon(QPolygonF({QPointF(16, 8), QPointF(16, 28), QPointF(29, 25), QPointF(29, 5)}));
        c.kalem(kCizgi, 1.3);
        p.drawLine(QPointF(6, 11), QPointF(13, 12.5));
        p.drawLine(QPointF(6, 16), QPointF(13, 17.5));
        p.drawLine(QPointF(19, 12.5), QPointF(26, 11));
        p.drawLine(QPointF(19, 17.5), QPointF(26, 16));
        break;
    case Ikon::Taccat:
        c.kalem(kCizgi, 2);
        c.dolgu(QColor(0xD8, 0xE8, 0xFB));
        p.drawEllipse(QPointF(16, 16), 12, 12);
        c.dolgusuz();
        c.kalem(kMavi, 1.6);
        p.drawEllipse(QPointF(16, 16), 5, 12);
        p.drawLine(QPointF(4, 16), QPointF(28, 16));
        // At 6 units above the centre the circle's half-width is √(144 − 36) ≈ 10.4, so lines from
        // x 6 to 26 stay inside it.
        p.drawLine(QPointF(6, 10), QPointF(26, 10));
        p.drawLine(QPointF(6, 22), QPointF(26, 22));
        break;
    case Ikon::Plasiyer: {
        c.kalem(kCizgi, 2);
        c.dolgu(QColor(0xF2, 0xC9, 0x9E));
        p.drawEllipse(QPointF(16, 10), 6, 6.5);
        c.dolgu(kMavi);
        QPainterPath govde;
        govde.moveTo(4, 30);
        // Two curves rise from (4, 30) to (16, 18) and fall to (28, 30); closeSubpath draws the
        // straight bottom edge.
        govde.cubicTo(4, 20, 10, 18, 16, 18);
        govde.cubicTo(22, 18, 28, 20, 28, 30);
        govde.closeSubpath();
        p.drawPath(govde);
        // Pen and fill share one colour, so the diamond shows no separate outline.
        c.kalem(kKirmizi, 1);
        c.dolgu(kKirmizi);
        p.drawPolygon(QPolygonF({QPointF(16, 19), QPointF(18, 22), QPointF(16, 28), QPointF(14, 22)}));
        break;
    }
    case Ikon::SatisDestek:
        c.kalem(kCizgi, 2.4);
        c.dolgusuz();
        // The upper half of an ellipse centred at (16, 15); its ends at x 6 and 26 lie inside the
        // two rounded rectangles drawn next.
        p.drawArc(QRectF(6, 4, 20, 22), 0, 180 * 16);
        c.dolgu(kTuruncu);
        c.kalem(kCizgi, 1.8);
        p.drawRoundedRect(QRectF(3.5, 14, 6, 10), 2, 2);
        p.drawRoundedRect(QRectF(22.5, 14, 6, 10), 2, 2);
        c.dolgusuz();
        // Starts at the bottom of its rectangle (18, 28) and runs 90° counter-clockwise to its
        // right side (26, 21); the small ellipse sits near the start.
        p.drawArc(QRectF(10, 14, 16, 14), 270 * 16, 90 * 16);
        c.dolgu(kCizgi);
        p.drawEllipse(QPointF(17, 28), 2, 1.6);
        break;
    case Ikon::OemFiyat:
        c.kalem(kCizgi, 1.8);
        c.dolgu(kAcik);
        p.drawRoundedRect(QRectF(3, 7, 26, 18), 2, 2);
        c.kalem(kCizgi, 1.6);
        for (qreal x : {7.0, 9.5, 13.0, 15.0, 18.5, 21.0, 22.5, 25.0})
            p.drawLine(QPointF(x, 11), QPointF(x, 21));
        break;
    case Ikon::SanalPos:
        c.kalem(kCizgi, 1.8);
        c.dolgu(kMavi);
        p.drawRoundedRect(QRectF(3, 7, 26, 18), 3, 3);
        // A cosmetic pen, so the filled band gets only a one-pixel edge.
        c.kalem(kCizgi, 0);
        c.dolgu(kCizgi);
        p.drawRect(QRectF(3.5, 11, 25, 4));
        c.dolgu(kSari);
        p.drawRoundedRect(QRectF(7, 18, 6, 4), 1, 1);
        break;
    case Ikon::Iade: {
        c.kalem(kCizgi, 1.8);
        c.dolgu(QColor(0xD9, 0xA8, 0x64));
        p.drawRect(QRectF(12, 14, 16, 14));
        c.kalem(kKirmizi, 2.8);
        c.dolgusuz();
        QPainterPath ok;
        ok.moveTo(22, 9);
        ok.cubicTo(22, 4, 8, 3, 6, 12);
        p.drawPath(ok);
        c.dolgu(kKirmizi);
        c.kalem(kKirmizi, 1);
        // The triangle's base spans x 2 to 10 around x 6, where the curve ends at (6, 12), and its
        // tip points down to (6, 17).
        p.drawPolygon(QPolygonF({QPointF(2, 10), QPointF(10, 10), QPointF(6, 17)}));
        break;
    }
    case Ikon::IstekSikayet: {
        c.kalem(kCizgi, 2);
        c.dolgu(kAcik);
        QPainterPath balon;
        balon.addRoundedRect(QRectF(3, 4, 26, 18), 5, 5);
        balon.moveTo(9, 21);
        balon.lineTo(8, 29);
        balon.lineTo(16, 21.5);
        // simplified() unites the tail with the rounded rectangle, so the stroke follows one
        // outline with no seam where they overlap.
        p.drawPath(balon.simplified());
        c.kalem(kMavi, 1);
        c.dolgu(kMavi);
        for (qreal x : {10.0, 16.0, 22.0})
            p.drawEllipse(QPointF(x, 13), 1.8, 1.8);
        break;
    }
    case Ikon::Yardim:
        c.kalem(kCizgi, 1.6);
        c.dolgu(kMavi);
        p.drawEllipse(QPointF(16, 16), 12.5, 12.5);
        c.kalem(kAcik, 3.2);
        p.drawLine(QPointF(16, 14), QPointF(16, 23));
        c.dolgu(kAcik);
        c.kalem(kAcik, 1);
        p.drawEllipse(QPointF(16, 9), 2, 2);
        break;
    case Ikon::UzakYardim:
        c.kalem(kCizgi, 2);
        c.dolgu(QColor(0xD8, 0xE8, 0xFB));
        p.drawRoundedRect(QRectF(3, 4, 26, 18), 2, 2);
        p.drawLine(QPointF(16, 22), QPointF(16, 27));
        p.drawLine(QPointF(10, 28), QPointF(22, 28));
        c.kalem(kYesil, 2.4);
        p.drawLine(QPointF(9, 16), QPointF(20, 9));
        p.drawPolyline(QPolygonF({QPointF(15, 8.5), QPointF(20.5, 8.5), QPointF(20, 14)}));
        break;
    case Ikon::Sifre:
        c.kalem(kCizgi, 2);
        c.dolgu(kSari);
        // The ring's right edge is at 10 + 6.5 = 16.5, where the shaft begins.
        p.drawEllipse(QPointF(10, 16), 6.5, 6.5);
        c.dolgu(kAcik);
        p.drawEllipse(QPointF(8.5, 16), 2, 2);
        c.kalem(kCizgi, 2.6);
        p.drawLine(QPointF(16.5, 16), QPointF(29, 16));
        p.drawLine(QPointF(25, 16), QPointF(25, 21));
        p.drawLine(QPointF(28.5, 16), QPointF(28.5, 20));
        break;
    case Ikon::TakipDenetle: {
        c.kalem(kCizgi, 2);
        c.dolgu(kSari);
        QPainterPath zil;
        zil.moveTo(6, 23);
        zil.cubicTo(9, 20, 8, 16, 9, 12);
        zil.cubicTo(10, 6, 22, 6, 23, 12);
        zil.cubicTo(24, 16, 23, 20, 26, 23);
        zil.closeSubpath();
        p.drawPath(zil);
        c.dolgu(kCizgi);
        p.drawEllipse(QPointF(16, 26), 2.4, 2.4);
        p.drawEllipse(QPointF(16, 5.5), 1.2, 1.2);
        break;
    }
    case Ikon::Kisayol:
        c.kalem(kCizgi, 1.8);
        c.dolgu(kAcik);
        p.drawRoundedRect(QRectF(2.5, 8, 27, 17), 2.5, 2.5);
        c.kalem(kCizgi, 0);
        c.dolgu(kCizgi);
        for (int satir = 0; satir < 2; ++satir)
            for (int i = 0; i < 6; ++i)
                p.drawRect(QRectF(5.5 + i * 3.8, 11 + satir * 4, 2.4, 2.4));
        p.drawRect(QRectF(9, 19.5, 14, 2.4));
        break;
    case Ikon::CariRehber:
        c.kalem(kCizgi, 1.8);
        c.dolgu(kMavi);
        p.drawRoundedRect(QRectF(5, 3, 20, 26), 2, 2);
        c.dolgu(kAcik);
        c.kalem(kAcik, 1);
        p.drawEllipse(QPointF(15, 12), 3.5, 3.5);
        // A chord over 0° to 180° gives a half ellipse with a flat lower side.
        p.drawChord(QRectF(8.5, 16.5, 13, 10), 0, 180 * 16);
        c.kalem(kCizgi, 2.6);
        p.drawLine(QPointF(26, 8), QPointF(29, 8));
        p.drawLine(QPointF(26, 14), QPointF(29, 14));
        p.drawLine(QPointF(26, 20), QPointF(29, 20));
        break;
    case Ikon::Vade:
        c.kalem(kCizgi, 1.8);
        c.dolgu(kAcik);
        p.drawRoundedRect(QRectF(3, 6, 26, 23), 2, 2);
        c.dolgu(kKirmizi);
        // Drawn over the rounded rectangle's top, so the band's square corners hide the upper
        // rounded corners.
        p.drawRect(QRectF(3, 6, 26, 6));
        c.kalem(kCizgi, 2.4);
        p.drawLine(QPointF(10, 3), QPointF(10, 8));
        p.drawLine(QPointF(22, 3), QPointF(22, 8));
        c.kalem(kCizgi, 0);
        c.dolgu(kCizgi);
        for (int satir = 0; satir < 3; ++satir)
            for (int i = 0; i < 4; ++i)
                p.drawRect(QRectF(7 + i * 5, 15 + satir * 4.5, 3, 3));
        break;
    case Ikon::MusteriBilgi:
        c.kalem(kCizgi, 1.8);
        c.dolgu(QColor(0xD8, 0xE8, 0xFB));
        p.drawRoundedRect(QRectF(2.5, 6, 27, 20), 2.5, 2.5);
        c.dolgu(kMavi);
        c.kalem(kCizgi, 1.2);
        p.drawEllipse(QPointF(10, 13.5), 3.2, 3.2);
        p.drawChord(QRectF(4.5, 17.5, 11, 8), 0, 180 * 16);
        c.kalem(kCizgi, 1.8);
        p.drawLine(QPointF(18, 12), QPointF(26, 12));
        p.drawLine(QPointF(18, 16.5), QPointF(26, 16.5));
        p.drawLine(QPointF(18, 21), QPointF(23, 21));
        break;
    case Ikon::Geri:
    case Ikon::Ileri: {
        c.kalem(kAcik, 3.6);
        c.dolgusuz();
        // For Geri the points are (20, 7), (11, 16), (20, 25), a chevron pointing left; for Ileri
        // they mirror to (12, 7), (21, 16), (12, 25).
        const qreal yon = ikon == Ikon::Geri ? -1 : 1;
        p.drawPolyline(QPolygonF({QPointF(16 - 4 * yon, 7), QPointF(16 + 5 * yon, 16), QPointF(16 - 4 * yon, 25)}));
        break;
    }
    }
}

} // namespace

// Draws a new icon on every call; nothing is cached.
QIcon IkonCiz(Ikon ikon, int size)
{
    const qreal oran = 2.0;
    // For size 32 this is a 64 x 64 pixmap.
    QPixmap pixmap(QSize(size, size) * oran);
    // A new QPixmap's contents are undefined, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Maps the 32-unit grid onto the whole pixmap: 32 × 2 / 32 = 2 device pixels per unit.
        painter.scale(size * oran / 32.0, size * oran / 32.0);
        ciz(ikon, painter);
    }
    // With ratio 2 the 64-pixel pixmap reports a logical size of 32.
    pixmap.setDevicePixelRatio(oran);
    QIcon icon(pixmap);
    return icon;
}
