#pragma once

#include "report/Report.h"

// Every preview and print of a report goes through the installed seam, as every message goes
// through the message seam: the program installs one that opens Qt's print preview and print
// dialogs, tests install a recording one so that no modal window ever opens.
namespace report {

class ReportSeam {
public:
    virtual ~ReportSeam();
    // Shows the report in the print preview (from which the user may print it).
    virtual void preview(const Report &report) = 0;
    // Prints the report after the print dialog; false when the user cancelled it.
    virtual bool print(const Report &report) = 0;
};

// nullptr puts back the fallback, which shows nothing, prints nothing and says so on stderr.
void installReportSeam(ReportSeam *seam);
ReportSeam *reportSeam();

void previewReport(const Report &report);
bool printReport(const Report &report);

// Keeps what was asked for; print() answers from printAnswer.
class RecordingReportSeam : public ReportSeam {
public:
    QList<Report> previewed;
    QList<Report> printed;
    bool printAnswer = true;

    void preview(const Report &report) override { previewed.push_back(report); }
    bool print(const Report &report) override
    {
        printed.push_back(report);
        return printAnswer;
    }
};

// Installs a seam for the lifetime of this object and puts the previous one back afterwards.
class ScopedReportSeam {
public:
    explicit ScopedReportSeam(ReportSeam *seam);
    ~ScopedReportSeam();
    ScopedReportSeam(const ScopedReportSeam &) = delete;
    ScopedReportSeam &operator=(const ScopedReportSeam &) = delete;

private:
    ReportSeam *m_previous;
};

} // namespace report
