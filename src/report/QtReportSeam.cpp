/*
 * Shows and prints a report through Qt dialogs. Both paths lay the report out once with
 * report::layOut and paint the pages with report::paint, after preparePrinter has set the paper,
 * the orientation and zero margins.
 */
#include "report/QtReportSeam.h"

#include "core/Messages.h"
#include "report/ReportPainter.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

void preparePrinter(QPrinter &printer, const report::Report &report)
{
    // Full page with zero margins, because the layout measures from the paper's corner and applies
    // the report's own margins itself.
    printer.setFullPage(true);
    printer.setDocName(report.name.isEmpty() ? report.title : report.name);
    printer.setPageLayout(QPageLayout(report.pageSize, report.orientation, QMarginsF(0, 0, 0, 0)));
}

} // namespace

void QtReportSeam::preview(const report::Report &report)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, report);
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(report.name.isEmpty() ? report.title : report.name);
    dialog.resize(900, 1000);
    const report::Layout layout = report::layOut(report);
    // Captures report and layout by reference; both outlive the dialog, which is destroyed when
    // preview returns.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter *target) {
        // Runs inside Qt's event handling: a failure is shown, never thrown through it.
        try {
            preparePrinter(*target, report);
            report::paint(layout, report, *target, target->fromPage(), target->toPage());
        } catch (const std::exception &e) {
            UyariGoster(QStringLiteral("Rapor yazdırılamadı: %1").arg(QString::fromUtf8(e.what())), Dikkat);
        }
    });
    if (previewShown) {
        previewShown(dialog);
        return;
    }
    dialog.exec();
}

bool QtReportSeam::print(const report::Report &report)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, report);
    const report::Layout layout = report::layOut(report);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // The selectable page range is bounded by the laid-out page count, e.g. 1 to 3 for a
    // three-page layout.
    dialog.setMinMax(1, int(layout.pages.size()));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Applied again after the dialog, so any paper or orientation chosen there is replaced by the
    // report's own before the chosen pages are painted.
    preparePrinter(printer, report);
    report::paint(layout, report, printer, printer.fromPage(), printer.toPage());
    return true;
}
