#pragma once

#include "report/ReportPainter.h"

#include <QProcess>
#include <QString>

// The text of a report as the user's PDF holds it, read back with pdftotext in its layout mode.
inline QString pdfMetni(const report::Report &rapor, const QString &dosya)
{
    report::savePdf(rapor, dosya);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), dosya, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
