#pragma once

#include "EkranResmi.h"
#include "report/QtReportSeam.h"
#include "report/ReportLayout.h"
#include "report/ReportPainter.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

// Reports shown as the program shows them, in Qt's print preview, and printed to PDF as the user
// does from there: the PDF's text (pdftotext, layout mode) is what the test reads, and with the
// picture folder set the preview and every PDF page (pdftoppm) are saved as pictures.
class OnizlemeVePdf : public report::ReportSeam {
public:
    struct Cikti {
        report::Report rapor;
        int onizlemeSayfasi = -1; // pages the preview shows
        QString pdfMetni;
    };
    QList<Cikti> ciktilar;
    QString siradakiAd = QStringLiteral("rapor"); // the name of the next report's pictures

    void preview(const report::Report &rapor) override
    {
        Cikti c{rapor};
        QtReportSeam qt;
        qt.previewShown = [&](QDialog &dlg) {
            auto *onizleme = dlg.findChild<QPrintPreviewWidget *>();
            dlg.resize(900, 1000);
            dlg.show();
            if (onizleme) {
                onizleme->updatePreview();
                c.onizlemeSayfasi = onizleme->pageCount();
            }
            ekranResmiKaydet(dlg, siradakiAd + QStringLiteral("_onizleme"));
            dlg.hide();
        };
        qt.preview(rapor);
        const QString klasor = ekranKlasoru().isEmpty() ? m_gecici.path() : ekranKlasoru();
        QDir().mkpath(klasor);
        const QString pdf = QDir(klasor).filePath(siradakiAd + QStringLiteral(".pdf"));
        report::savePdf(rapor, pdf);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        c.pdfMetni = QString::fromUtf8(p.readAllStandardOutput());
        if (!ekranKlasoru().isEmpty())
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"), pdf,
                               QDir(klasor).filePath(siradakiAd + QStringLiteral("_pdf"))});
        ciktilar << c;
    }
    bool print(const report::Report &) override { return false; }

private:
    QTemporaryDir m_gecici;
};
