// The printed copy of an invoice on a small generated demo database:
//   FaturaBasim      - TFrmFaturaDetay loaded with the demo dealer's invoice of LINES lines, then
//                      "Basım Yap": the total in words, the copy laid out and written to a PDF file
//                      (the report seam writes the PDF instead of opening the preview);
//   FaturaAcBasim    - the same with the dialog's loading (header, lines, extra descriptions) in
//                      every round, as a user opening the invoice from the statement and printing.
// Counters: pages of the copy; cpu_ms of the process.
//
// The data: the default demo database beside bin/ as bench-invoice, the demo dealer's first
// invoice given LINES lines of distinct products with its totals to match; reused while its shape
// is the same.
//
// Usage: bench_invoice [--data DIR] [--lines N] [--rounds N] [--png PREFIX] [Google Benchmark flags]

#include "BenchAraclari.h"
#include "DemoKopyasi.h"
#include "companydb/CompanyDatabase.h"
#include "companydb/DemoData.h"
#include "core/Messages.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "finance/frmFaturaDetay.h"
#include "report/ReportLayout.h"
#include "report/ReportPainter.h"
#include "report/ReportSeam.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

using bench::fail;
using bench::processCpuMs;
using bench::say;

struct Fatura {
    QString no;
    QDateTime tarih;
};

Fatura ilkFatura(const db::Database &db)
{
    const db::ResultSet rs = db.query(QStringLiteral(
        "SELECT h.belge_no, f.TARIH FROM tblcahar h JOIN TBLFATUIRS f ON f.FATIRS_NO = h.belge_no AND f.CARI_KODU = h.cari_kod"
        " WHERE h.cari_kod = :C AND h.hareket_turu = 'FATURA' ORDER BY h.inckeyno LIMIT 1"),
        {{QStringLiteral("C"), companydb::kDemoDealerCode}});
    if (rs.isEmpty())
        fail(QStringLiteral("the demo dealer has no invoice"));
    return {rs.str(0, 0), QDateTime(QDate::fromString(rs.str(0, 1).left(10), Qt::ISODate), QTime(0, 0))};
}

// The invoice's lines replaced by `lines` lines of distinct products, prices and discounts varied,
// and the header's totals made to match (VAT 20 %).
void prepare(const QString &dataDir, int lines)
{
    const bench::DemoKopyasi marker(dataDir, QStringLiteral("fatura.txt"), QString::number(lines));
    if (marker.hazir()) {
        say(QStringLiteral("invoice: reusing %1").arg(dataDir));
        return;
    }
    companydb::DemoOptions options;
    options.quiet = true;
    marker.uret(options);
    const db::Database db = companydb::openFolder(dataDir);
    const Fatura f = ilkFatura(db);
    const db::Params no{{QStringLiteral("NO"), f.no}, {QStringLiteral("C"), companydb::kDemoDealerCode}};
    db.exec(QStringLiteral("DELETE FROM TBLSTHAR WHERE FISNO = :NO AND STHAR_CARIKOD = :C"), no);
    db.exec(QStringLiteral(
        "INSERT INTO TBLSTHAR (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_SATISK,"
        " STHAR_SATISK2, STHAR_KDV, DEPO_KODU, STHAR_TARIH, STHAR_CARIKOD, STHAR_HTUR, STHAR_GCKOD, SUBE_KODU)"
        " SELECT f.FATIRS_NO, f.FTIRSIP, s.STOK_KODU, 1 + s.rn % 7, 40 + s.rn * 13.25,"
        "  round((40 + s.rn * 13.25) * (100 - 5 * (s.rn % 5)) / 100.0, 2), 5 * (s.rn % 5), 0, 20, 1, f.TARIH,"
        "  f.CARI_KODU, 'J', 'C', f.SUBE_KODU"
        " FROM TBLFATUIRS f CROSS JOIN (SELECT STOK_KODU, ROW_NUMBER() OVER (ORDER BY STOK_KODU) AS rn FROM TBLSTSABIT"
        "  ORDER BY STOK_KODU LIMIT :N) s WHERE f.FATIRS_NO = :NO AND f.CARI_KODU = :C"),
        {{QStringLiteral("NO"), f.no}, {QStringLiteral("C"), companydb::kDemoDealerCode}, {QStringLiteral("N"), lines}});
    db.exec(QStringLiteral(
        "UPDATE TBLFATUIRS SET FATKALEM_ADEDI = t.adet, BRUTTUTAR = t.brut, KDV = round(t.net * 0.2, 2),"
        " GENELTOPLAM = t.net + round(t.net * 0.2, 2)"
        " FROM (SELECT COUNT(*) AS adet, SUM(round(STHAR_BF * STHAR_GCMIK, 2)) AS brut,"
        "  SUM(round(STHAR_NF * STHAR_GCMIK, 2)) AS net FROM TBLSTHAR WHERE FISNO = :NO AND STHAR_CARIKOD = :C) t"
        " WHERE FATIRS_NO = :NO AND CARI_KODU = :C"), no);
    marker.tamam();
}

// "Basım Yap" without the preview: the copy goes to a PDF file.
class PdfSeam : public report::ReportSeam {
public:
    explicit PdfSeam(QString path) : m_path(std::move(path)) {}
    void preview(const report::Report &r) override
    {
        report::savePdf(r, m_path);
        last = r;
    }
    bool print(const report::Report &) override { return false; }
    report::Report last;

private:
    QString m_path;
};

void register_(const char *name, const std::function<void()> &round, const std::function<double()> &pages, int rounds)
{
    bench::turlarla(benchmark::RegisterBenchmark(name, [=](benchmark::State &state) {
        double cpu = 0;
        for (auto _ : state) {
            const double c0 = processCpuMs();
            QElapsedTimer clock;
            clock.start();
            round();
            state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
            cpu += processCpuMs() - c0;
        }
        state.counters["pages"] = pages();
        state.counters["cpu_ms"] = cpu / double(state.iterations());
    }), rounds);
}

} // namespace

int main(int argc, char **argv)
{
    bench::Uygulama program(argc, argv);
    program.secenekler({
        {"data", "the generated demo database with the long invoice", "DIR", bench::Uygulama::yaninda(QStringLiteral("bench-invoice"))},
        {"lines", "lines of the invoice", "N", QStringLiteral("50")},
        {"rounds", "timed repetitions", "N", QStringLiteral("15")},
        {"png", "save the copy's first page with this prefix", "PREFIX", QString()},
    });
    const int rounds = program.tekrar();
    const int lines = std::max(1, program.secenek("lines").toInt());

    RecordingMessageSeam messages;
    ScopedMessageSeam scopedMessages(&messages);
    try {
        const QString dataDir = program.secenek("data");
        prepare(dataDir, lines);
        const db::Database db = companydb::openFolder(dataDir);
        const Fatura f = ilkFatura(db);
        QTemporaryDir out;
        const QString pdf = QDir(out.path()).filePath(QStringLiteral("fatura.pdf"));
        PdfSeam seam(pdf);
        report::ScopedReportSeam scopedReports(&seam);

        TFrmFaturaDetay dlg(db);
        const auto yukle = [&] {
            dlg.FaturaNo = f.no;
            dlg.CariKodu = companydb::kDemoDealerCode;
            dlg.fTarih = f.tarih;
            if (!dlg.FormShow())
                fail(QStringLiteral("invoice %1 not found").arg(f.no));
        };
        yukle();
        if (dlg.satirlar().rowCount() != lines)
            fail(QStringLiteral("the invoice has %1 lines, not %2").arg(dlg.satirlar().rowCount()).arg(lines));
        QElapsedTimer first;
        first.start();
        dlg.btnBasimYapClick();
        const int pages = int(report::layOut(seam.last).pages.size());
        say(QStringLiteral("FaturaBasim: first %1 ms, invoice %2, %3 lines, %4 pages, %5 KiB")
                .arg(double(first.nsecsElapsed()) / 1e6, 0, 'f', 1)
                .arg(f.no)
                .arg(lines)
                .arg(pages)
                .arg(QFileInfo(pdf).size() / 1024));
        if (pages == 0 || QFileInfo(pdf).size() == 0)
            fail(QStringLiteral("no PDF written"));

        register_("FaturaBasim", [&] { dlg.btnBasimYapClick(); }, [&] { return double(pages); }, rounds);
        register_("FaturaAcBasim", [&] {
            yukle();
            dlg.btnBasimYapClick();
        }, [&] { return double(pages); }, rounds);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        if (program.parser.isSet(QStringLiteral("png")))
            report::renderPage(seam.last, 0, 96).save(program.secenek("png") + QStringLiteral("-fatura1.png"));
    } catch (const db::DbError &e) {
        fail(e.message());
    } catch (const std::exception &e) {
        fail(QString::fromLocal8Bit(e.what()));
    }
    return 0;
}
