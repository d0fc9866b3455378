#pragma once

#include "report/ReportSeam.h"

#include <functional>

class QDialog;

// Shows reports in Qt's print preview and prints them after Qt's print dialog, both modal over
// the active window.
class QtReportSeam : public report::ReportSeam {
public:
    void preview(const report::Report &report) override;
    bool print(const report::Report &report) override;

    // Tests only: called with the preview dialog instead of running it, so that a test can look
    // at it (grab it) without a modal loop.
    std::function<void(QDialog &)> previewShown;
};
