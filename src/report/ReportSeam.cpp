/*
 * Keeps one process-wide pointer to the installed seam and sends previewReport and printReport
 * through it. When none is installed, a static fallback only warns, and its print answers false.
 * ScopedReportSeam saves the pointer it replaces and puts it back on destruction, so nested scopes
 * unwind in reverse order.
 */
#include "report/ReportSeam.h"

#include <QtGlobal>

namespace report {

namespace {

class FallbackSeam : public ReportSeam {
public:
    void preview(const Report &report) override
    {
        qWarning("Rapor önizlemesi açılamadı (önizleme yok): %s", qPrintable(report.name));
    }
    bool print(const Report &report) override
    {
        qWarning("Rapor yazdırılamadı (yazıcı yok): %s", qPrintable(report.name));
        return false;
    }
};

FallbackSeam g_fallback;
ReportSeam *g_seam = nullptr;

} // namespace

ReportSeam::~ReportSeam() = default;

void installReportSeam(ReportSeam *seam)
{
    g_seam = seam;
}

ReportSeam *reportSeam()
{
    return g_seam ? g_seam : &g_fallback;
}

void previewReport(const Report &report)
{
    reportSeam()->preview(report);
}

bool printReport(const Report &report)
{
    return reportSeam()->print(report);
}

ScopedReportSeam::ScopedReportSeam(ReportSeam *seam)
    : m_previous(g_seam)
{
    g_seam = seam;
}

ScopedReportSeam::~ScopedReportSeam()
{
    g_seam = m_previous;
}

} // namespace report
