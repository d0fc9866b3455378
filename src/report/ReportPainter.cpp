/*
 * Turns a laid-out report into pixels. paintPage draws one page's items at a given number of
 * pixels per millimetre. paint() runs it over a page range on a paged device, savePdf puts paint()
 * around a PDF writer on a save file, and renderPage draws one page into a white image.
 * Millimetres become pixels only at draw time, so every device breaks the pages the same way. When
 * the device or the file cannot be opened, the Turkish text is thrown as a ReportError.
 */
#include "report/ReportPainter.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace report {

ReportError::ReportError(const QString &text)
    : std::runtime_error(text.toStdString())
    , m_text(text)
{
}

namespace {

// The point size is turned into millimetres (25.4/72 mm per point) and multiplied by pxPerMm, then
// rounded and kept at one pixel or more. For example, 10 pt at 300 dpi is 3.528 mm × 11.81 px/mm ≈
// 41.7, which gives 42 px.
QFont fontOf(const TextStyle &style, double pxPerMm)
{
    QFont font(style.family);
    // Arial is what the layouts ask for; where it is missing the closest sans-serif stands in.
    font.setStyleHint(QFont::SansSerif);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    // Pixel sizes from the millimetre scale, so that text and layout scale together on every device.
    font.setPixelSize(std::max(1, int(style.pointSize * 25.4 / 72.0 * pxPerMm + 0.5)));
    return font;
}

Qt::Alignment alignmentOf(Align align)
{
    switch (align) {
    case Align::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

// Items are drawn in list order, so later items cover earlier ones. save() and restore() hand the
// painter back with the caller's pen, brush, font and hints, because paint() reuses one painter
// for page after page.
void paintPage(QPainter &painter, const Page &page, double pxPerMm)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Item &it : page.items) {
        const QRectF r(it.rectMm.x() * pxPerMm, it.rectMm.y() * pxPerMm, it.rectMm.width() * pxPerMm,
                       it.rectMm.height() * pxPerMm);
        if (it.kind == Item::Kind::Line) {
            // Pen widths are kept at one device pixel or more, so a 0.2 mm rule still shows at 96
            // dpi, where it would be about 0.76 px.
            painter.setPen(QPen(Qt::black, std::max(1.0, it.lineWidthMm * pxPerMm)));
            painter.drawLine(r.topLeft(), r.topRight());
            continue;
        }
        if (it.kind == Item::Kind::Frame) {
            painter.setPen(QPen(Qt::black, std::max(1.0, it.lineWidthMm * pxPerMm)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r);
            continue;
        }
        if (it.kind == Item::Kind::Picture) {
            if (it.picture.isNull())
                continue;
            // The picture is fitted to the box keeping its aspect ratio, then centred. A 200×100
            // image in a 50×50 box becomes 50×25 and sits 12.5 below the box's top.
            const QSizeF olcu = QSizeF(it.picture.size()).scaled(r.size(), Qt::KeepAspectRatio);
            const QRectF hedef(r.x() + (r.width() - olcu.width()) / 2, r.y() + (r.height() - olcu.height()) / 2,
                               olcu.width(), olcu.height());
            painter.drawImage(hedef, it.picture);
            continue;
        }
        if (it.text.isEmpty())
            continue;
        const QFont font = fontOf(it.style, pxPerMm);
        painter.setFont(font);
        painter.setPen(Qt::black);
        if (it.wrap) {
            painter.drawText(r, int(alignmentOf(it.align) & ~Qt::AlignVCenter) | Qt::AlignTop | Qt::TextWordWrap, it.text);
            continue;
        }
        // A text wider than its box is cut with an ellipsis rather than run into its neighbour.
        const QFontMetricsF metrics(font, painter.device());
        const QString shown = metrics.horizontalAdvance(it.text) > r.width()
            ? metrics.elidedText(it.text, Qt::ElideRight, r.width())
            : it.text;
        painter.drawText(r, int(alignmentOf(it.align)) | Qt::TextSingleLine, shown);
    }
    painter.restore();
}

// The paper and zero margins are set before begin(), so they apply to the first page. The 1-based
// range is clamped. With 5 pages, (0,0) paints 1 to 5, (4,9) paints 4 to 5, and (3,2) paints page
// 3 alone.
void paint(const Layout &layout, const Report &report, QPagedPaintDevice &device, int firstPage, int lastPage)
{
    device.setPageLayout(QPageLayout(report.pageSize, report.orientation, QMarginsF(0, 0, 0, 0)));
    const int count = int(layout.pages.size());
    const int from = std::clamp(firstPage > 0 ? firstPage : 1, 1, count);
    const int to = std::clamp(lastPage > 0 ? lastPage : count, from, count);
    QPainter painter;
    if (!painter.begin(&device))
        throw ReportError(QStringLiteral("Rapor yazdırılamadı: çıktı aygıtı açılamadı"));
    // A device that keeps margins of its own (a printer outside full-page mode) starts painting
    // inside them: move the origin back to the paper's corner.
    const QPageLayout pl = device.pageLayout();
    const double pxPerMm = device.logicalDpiX() / 25.4;
    if (pl.mode() == QPageLayout::StandardMode) {
        const QMarginsF m = pl.margins(QPageLayout::Millimeter);
        painter.translate(-m.left() * pxPerMm, -m.top() * pxPerMm);
    }
    // newPage() is called only between pages, so the device ends with no blank page after the
    // last.
    for (int i = from; i <= to; ++i) {
        if (i > from)
            device.newPage();
        paintPage(painter, layout.pages.at(i - 1), pxPerMm);
    }
    painter.end();
}

void paint(const Report &report, QPagedPaintDevice &device, int firstPage, int lastPage)
{
    paint(layOut(report), report, device, firstPage, lastPage);
}

// The folder is created, then the PDF is written into a QSaveFile that is committed only after
// painting. If paint() throws, the file is never committed, so an existing file under path keeps
// its old content.
void savePdf(const Report &report, const QString &path)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw ReportError(QStringLiteral("Rapor klasörü oluşturulamadı: %1").arg(info.absolutePath()));
    // Written to a temporary file first, so a failed print never leaves half a PDF under the name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError(QStringLiteral("Rapor dosyası yazılamadı: %1 (%2)").arg(path, file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setTitle(report.name.isEmpty() ? report.title : report.name);
        writer.setCreator(QStringLiteral("Lurda"));
        paint(report, writer);
    }
    if (!file.commit())
        throw ReportError(QStringLiteral("Rapor dosyası yazılamadı: %1 (%2)").arg(path, file.errorString()));
}

// Lays the report out and sizes a white image to the paper at dpi, then paints the 0-based page;
// an index out of range gives the blank image. An A4 layout at 96 dpi gives 794×1123 px.
QImage renderPage(const Report &report, int pageIndex, double dpi)
{
    const Layout layout = layOut(report);
    const double pxPerMm = dpi / 25.4;
    QImage image(QSize(int(layout.pageMm.width() * pxPerMm + 0.5), int(layout.pageMm.height() * pxPerMm + 0.5)),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    if (pageIndex < 0 || pageIndex >= layout.pages.size())
        return image;
    QPainter painter(&image);
    paintPage(painter, layout.pages.at(pageIndex), pxPerMm);
    return image;
}

} // namespace report
