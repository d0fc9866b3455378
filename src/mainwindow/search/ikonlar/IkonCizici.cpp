// Draws the product grid's pictures into PNG files: the stock states, factory stock, bought /
// in basket, equivalents, complements, campaigns, note and picture markers. The PNGs beside this
// file come from it; after a change run
//   ninja lurda_search_ikonlari && QT_QPA_PLATFORM=offscreen bin/lurda_search_ikonlari <this folder>

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <functional>

namespace {

using Cizim = std::function<void(QPainter &)>;

// Every picture is drawn on a 16 x 16 logical square at four times the size and scaled down,
// which gives clean anti-aliased edges at small size.
QImage ciz(int genislik, const Cizim &cizim)
{
    // A 16-wide picture is painted on a 64x64 image, and a 48-wide one on 192x64. The painter is
    // scaled by 4, so drawing code always works in 16-unit coordinates.
    constexpr int olcek = 4;
    QImage buyuk(genislik * olcek, 16 * olcek, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is filled with transparent first. Everything
    // outside the drawn shapes then stays transparent in the PNG.
    buyuk.fill(Qt::transparent);
    QPainter p(&buyuk);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(olcek, olcek);
    cizim(p);
    // The painter is ended before the image is scaled, so every stroke has been written to the
    // image being read.
    p.end();
    // A smooth scale down by 4 averages each 4x4 block into one pixel, which gives the
    // anti-aliased edges.
    return buyuk.scaled(genislik, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void daire(QPainter &p, const QColor &renk)
{
    // The outline is a darker shade of the fill. The 14-unit circle leaves a 1-unit margin, so the
    // pen stays inside the 16 square.
    p.setPen(QPen(renk.darker(130), 0.8));
    p.setBrush(renk);
    p.drawEllipse(QRectF(1, 1, 14, 14));
}

void beyazKalem(QPainter &p, qreal kalinlik = 2.0)
{
    // Round caps and joins soften the line ends. NoBrush stops the polylines drawn after this from
    // being filled.
    QPen pen(Qt::white, kalinlik, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
}

void isaret(QPainter &p)
{
    beyazKalem(p);
    p.drawPolyline(QPolygonF({QPointF(4.5, 8.2), QPointF(7, 10.8), QPointF(11.5, 5.2)}));
}

void metin(QPainter &p, const QRectF &r, const QString &yazi, qreal boyut, const QColor &renk = Qt::white)
{
    // Bold text goes through the same 4x painter scale as the shapes, so it is anti-aliased the
    // same way.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPointSizeF(boyut);
    p.setFont(f);
    p.setPen(renk);
    p.drawText(r, Qt::AlignCenter, yazi);
}

void kamyon(QPainter &p, const QColor &renk)
{
    p.setPen(QPen(renk.darker(140), 0.7));
    p.setBrush(renk);
    // Body and cab are drawn first in the colour. The window and the wheels are then drawn over
    // them, without a pen.
    p.drawRoundedRect(QRectF(0.8, 4, 9, 7), 1, 1);
    p.drawRoundedRect(QRectF(10, 6.5, 5, 4.5), 1, 1);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(11.2, 7.3, 2.3, 1.8));
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(4, 12.2), 1.8, 1.8);
    p.drawEllipse(QPointF(12.3, 12.2), 1.8, 1.8);
}

void telefon(QPainter &p)
{
    daire(p, QColor(0x14, 0x9C, 0x9C));
    // The glyph's box is lowered by half a unit to sit visually centred in the circle.
    metin(p, QRectF(0, 0.5, 16, 16), QStringLiteral("\u260E"), 8.0);
}

void kutu(QPainter &p)
{
    const QColor kahve(0xB0, 0x7A, 0x40);
    p.setPen(QPen(kahve.darker(150), 0.7));
    p.setBrush(kahve);
    // The three faces are drawn top, left darker, right lighter, which gives the box its depth.
    p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(14.5, 4.5), QPointF(8, 7.5), QPointF(1.5, 4.5)}));
    p.setBrush(kahve.darker(115));
    p.drawPolygon(QPolygonF({QPointF(1.5, 4.5), QPointF(8, 7.5), QPointF(8, 14.5), QPointF(1.5, 11.5)}));
    p.setBrush(kahve.lighter(110));
    p.drawPolygon(QPolygonF({QPointF(8, 7.5), QPointF(14.5, 4.5), QPointF(14.5, 11.5), QPointF(8, 14.5)}));
}

void belge(QPainter &p, const QColor &renk)
{
    p.setPen(QPen(renk.darker(150), 0.8));
    p.setBrush(renk);
    p.drawRoundedRect(QRectF(3, 1.2, 10, 13.6), 1.2, 1.2);
    beyazKalem(p, 1.2);
    // Three white lines stand for the text on the document.
    for (qreal y : {5.0, 8.0, 11.0})
        p.drawLine(QPointF(5.2, y), QPointF(10.8, y));
}

void fabrika(QPainter &p)
{
    const QColor gri(0x5A, 0x64, 0x78);
    p.setPen(QPen(gri.darker(140), 0.6));
    p.setBrush(gri);
    p.drawRect(QRectF(11, 1.5, 2.5, 6)); // chimney
    // The jagged top is the factory's roof line. The chimney drawn before it stands above the
    // right side.
    p.drawPolygon(QPolygonF({QPointF(1, 14.5), QPointF(1, 7), QPointF(5, 4.5), QPointF(5, 7), QPointF(9, 4.5),
                             QPointF(9, 7), QPointF(15, 7), QPointF(15, 14.5)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD8, 0x4A));
    // Three windows with a 4-unit step, inside the body.
    for (qreal x : {3.0, 7.0, 11.0})
        p.drawRect(QRectF(x, 9.5, 2, 2));
}

// Bought this year (green), bought last year (grey-blue), in the basket (orange cart).
void alimBuYil(QPainter &p)
{
    const QColor yesil(0x2E, 0xAA, 0x3A);
    p.setPen(QPen(yesil.darker(130), 0.8));
    p.setBrush(yesil);
    // The bought-this-year and bought-last-year marks share this rounded square and check mark and
    // differ only in colour.
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    isaret(p);
}

void alimGecenYil(QPainter &p)
{
    const QColor gri(0x7D, 0x8C, 0xA8);
    p.setPen(QPen(gri.darker(130), 0.8));
    p.setBrush(gri);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    isaret(p);
}

void sepet(QPainter &p)
{
    const QColor turuncu(0xE8, 0x7A, 0x1E);
    QPen kalem(turuncu.darker(110), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(kalem);
    p.setBrush(turuncu);
    p.drawPolyline(QPolygonF({QPointF(0.8, 2.2), QPointF(3.2, 2.2), QPointF(5.2, 10.5), QPointF(13, 10.5)}));
    p.drawPolygon(QPolygonF({QPointF(4, 4.2), QPointF(15, 4.2), QPointF(13.4, 8.6), QPointF(5, 8.6)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawEllipse(QPointF(6, 13.4), 1.5, 1.5);
    p.drawEllipse(QPointF(12, 13.4), 1.5, 1.5);
}

void alimBirlesik(QPainter &p, const QString &kod)
{
    // The code's digits pick the parts: '1' this year, '2' last year, '3' basket. Only digits 1 to
    // 3 index this table.
    const Cizim parcalar[] = {alimBuYil, alimGecenYil, sepet};
    // The parts are centred across the 48-unit width. "12" starts at (48 - 32) / 2 = 8, putting
    // the parts at 8 and 24; "123" starts at 0.
    const qreal bas = (48 - 16 * kod.size()) / 2.0;
    for (int i = 0; i < kod.size(); ++i) {
        // Saving and restoring around each translation keeps the offsets from adding up from one
        // part to the next.
        p.save();
        p.translate(bas + 16 * i, 0);
        parcalar[kod.at(i).digitValue() - 1](p);
        p.restore();
    }
}

void muadil(QPainter &p, const QColor &renk)
{
    daire(p, renk);
    beyazKalem(p, 1.6);
    // Two arrows pointing opposite ways: the upper one right, the lower one left.
    p.drawLine(QPointF(4, 6), QPointF(11.5, 6));
    p.drawPolyline(QPolygonF({QPointF(9.5, 4), QPointF(11.8, 6), QPointF(9.5, 8)}));
    p.drawLine(QPointF(12, 10), QPointF(4.5, 10));
    p.drawPolyline(QPolygonF({QPointF(6.5, 8), QPointF(4.2, 10), QPointF(6.5, 12)}));
}

void tamamlayici(QPainter &p)
{
    const QColor mor(0x6A, 0x4F, 0xC8);
    p.setPen(QPen(mor.darker(130), 0.8));
    p.setBrush(mor);
    QPainterPath parca;
    parca.addRoundedRect(QRectF(1.5, 4, 11, 10.5), 1.5, 1.5);
    parca.addEllipse(QPointF(7, 3.6), 2.4, 2.4);
    parca.addEllipse(QPointF(12.6, 9.2), 2.4, 2.4);
    // The body and the two round knobs overlap. Simplifying merges them into one outline before it
    // is filled and stroked.
    p.drawPath(parca.simplified());
}

void yildiz(QPainter &p, const QColor &renk)
{
    QPolygonF y;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between the outer radius 7.2 and the inner radius 3.2, 36 degrees
        // apart, starting straight up at -90 degrees. This gives a five-pointed star. Its centre
        // at y 8.6 sits a little low to balance the top point.
        const qreal r = i % 2 == 0 ? 7.2 : 3.2;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        y << QPointF(8 + r * std::cos(a), 8.6 + r * std::sin(a));
    }
    p.setPen(QPen(renk.darker(140), 0.8));
    p.setBrush(renk);
    p.drawPolygon(y);
}

void etiket(QPainter &p, const QColor &renk, const QString &yazi)
{
    p.setPen(QPen(renk.darker(140), 0.8));
    p.setBrush(renk);
    // A tag with its point at the left. The text is centred in the rectangular part to the right
    // of the point.
    p.drawPolygon(QPolygonF({QPointF(1, 8), QPointF(5.5, 2.5), QPointF(15, 2.5), QPointF(15, 13.5), QPointF(5.5, 13.5)}));
    metin(p, QRectF(5, 2.5, 10, 11), yazi, 6.2);
}

void notKagidi(QPainter &p)
{
    const QColor sari(0xFF, 0xD9, 0x4A);
    p.setPen(QPen(sari.darker(160), 0.8));
    p.setBrush(sari);
    // A page with its bottom-right corner cut off. The darker triangle drawn next fills the cut as
    // the folded corner.
    p.drawPolygon(QPolygonF({QPointF(2, 1.5), QPointF(14, 1.5), QPointF(14, 10.5), QPointF(10, 14.5), QPointF(2, 14.5)}));
    p.setBrush(sari.darker(125));
    p.drawPolygon(QPolygonF({QPointF(14, 10.5), QPointF(10, 10.5), QPointF(10, 14.5)}));
    p.setPen(QPen(QColor(0x8A, 0x6A, 0x10), 1.0));
    for (qreal y : {5.0, 7.8, 10.6})
        p.drawLine(QPointF(4, y), QPointF(y > 10 ? 8.5 : 12, y));
}

void resim(QPainter &p)
{
    p.setPen(QPen(QColor(0x3A, 0x5A, 0x8A), 1.0));
    p.setBrush(QColor(0xD8, 0xEC, 0xFF));
    p.drawRoundedRect(QRectF(1, 2.5, 14, 11), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0xB8, 0x22));
    p.drawEllipse(QPointF(11.2, 5.8), 1.6, 1.6);
    p.setBrush(QColor(0x3F, 0x9E, 0x48));
    // Hills drawn in front of the sun, inside the frame.
    p.drawPolygon(QPolygonF({QPointF(1.6, 12.9), QPointF(6, 7), QPointF(9, 10.5), QPointF(10.8, 8.8), QPointF(14.4, 12.9)}));
}

} // namespace

int main(int argc, char **argv)
{
    // A QGuiApplication must exist before fonts are used, and text is drawn in several pictures.
    QGuiApplication app(argc, argv);
    // Files go to the folder given as the first argument, or to the current folder when none is
    // given.
    const QDir hedef(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    // Each entry is a file name without extension, a width in logical units, and the drawing. Only
    // the combined purchase marks are 48 wide.
    const QList<std::tuple<QString, int, Cizim>> resimler = {
        {QStringLiteral("durum_var"), 16, [](QPainter &p) { daire(p, QColor(0x2E, 0xAA, 0x3A)); isaret(p); }},
        {QStringLiteral("durum_yok"), 16, [](QPainter &p) {
             daire(p, QColor(0xD9, 0x3A, 0x3A));
             beyazKalem(p);
             p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
             p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
         }},
        {QStringLiteral("durum_kritik"), 16, [](QPainter &p) { daire(p, QColor(0xF0, 0xA0, 0x20)); metin(p, QRectF(0, 0, 16, 16), QStringLiteral("!"), 8.5); }},
        {QStringLiteral("durum_yolda"), 16, [](QPainter &p) { kamyon(p, QColor(0x2F, 0x6F, 0xD6)); }},
        {QStringLiteral("durum_siparis"), 16, [](QPainter &p) { belge(p, QColor(0x8A, 0x4F, 0xC8)); }},
        {QStringLiteral("durum_arayiniz"), 16, telefon},
        {QStringLiteral("durum_malkabul"), 16, kutu},
        {QStringLiteral("fabrika"), 16, fabrika},
        {QStringLiteral("muadil_var"), 16, [](QPainter &p) { muadil(p, QColor(0x2E, 0xAA, 0x3A)); }},
        {QStringLiteral("muadil_yok"), 16, [](QPainter &p) { muadil(p, QColor(0xD9, 0x3A, 0x3A)); }},
        {QStringLiteral("muadil_tek"), 16, [](QPainter &p) { muadil(p, QColor(0x2F, 0x6F, 0xD6)); }},
        {QStringLiteral("tamamlayici"), 16, tamamlayici},
        {QStringLiteral("kampanya"), 16, [](QPainter &p) { yildiz(p, QColor(0xF5, 0x9E, 0x0B)); }},
        {QStringLiteral("kampanya_net"), 16, [](QPainter &p) { etiket(p, QColor(0x1F, 0x9D, 0x55), QStringLiteral("N")); }},
        {QStringLiteral("kampanya_yuzde"), 16, [](QPainter &p) { etiket(p, QColor(0xE0, 0x3C, 0x31), QStringLiteral("%")); }},
        {QStringLiteral("not"), 16, notKagidi},
        {QStringLiteral("resim"), 16, resim},
        {QStringLiteral("alim_1"), 16, alimBuYil},
        {QStringLiteral("alim_2"), 16, alimGecenYil},
        {QStringLiteral("alim_3"), 16, sepet},
        {QStringLiteral("alim_12"), 48, [](QPainter &p) { alimBirlesik(p, QStringLiteral("12")); }},
        {QStringLiteral("alim_13"), 48, [](QPainter &p) { alimBirlesik(p, QStringLiteral("13")); }},
        {QStringLiteral("alim_23"), 48, [](QPainter &p) { alimBirlesik(p, QStringLiteral("23")); }},
        {QStringLiteral("alim_123"), 48, [](QPainter &p) { alimBirlesik(p, QStringLiteral("123")); }},
    };
    int hata = 0;
    for (const auto &[ad, genislik, cizim] : resimler) {
        // The PNG format is chosen from the ".png" extension. A failed write is reported and the
        // loop goes on, so the other files are still written.
        if (!ciz(genislik, cizim).save(hedef.filePath(ad + QStringLiteral(".png")))) {
            QTextStream(stderr) << "yazılamadı: " << ad << '\n';
            hata = 1;
        }
    }
    // The exit status is 1 when any file could not be written, otherwise 0.
    return hata;
}
