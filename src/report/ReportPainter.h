#pragma once

#include "report/ReportLayout.h"

#include <QImage>

class QPagedPaintDevice;
class QPainter;

namespace report {

// Paints the laid-out pages onto a paged device (a PDF writer or a printer), one device page per
// report page. firstPage/lastPage (1-based, 0 = all) restrict the range a print dialog chose.
// The device's page layout is set to the report's paper with the report's own margins drawn by
// the layout, so the device must not add margins of its own (a printer: full-page mode).
void paint(const Report &report, QPagedPaintDevice &device, int firstPage = 0, int lastPage = 0);
void paint(const Layout &layout, const Report &report, QPagedPaintDevice &device, int firstPage = 0, int lastPage = 0);

// Paints one page with the painter's origin at the paper's corner and pxPerMm device pixels per mm.
void paintPage(QPainter &painter, const Page &page, double pxPerMm);

// Writes the report as a PDF file. Throws ReportError with a Turkish text when the file cannot be
// written (no folder, no right to write).
void savePdf(const Report &report, const QString &path);

// One page (0-based) as a white image at the given resolution, for previews and screenshots.
QImage renderPage(const Report &report, int pageIndex, double dpi = 96);

class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString &text);
    QString text() const { return m_text; }

private:
    QString m_text;
};

} // namespace report
