// The order control sheet of a dispatch note of LINES lines (900 fill 20 pages) on the small
// demo database:
//   KontrolFisiHazirla - the three statements on the ERP file and the report built from them;
//   KontrolFisiPdf     - the same and the PDF written (layout, painting, fonts, file);
//   SadeceYerlesim     - the page layout of the built report alone.
// Counter pages: the pages of the sheet.
//
// Usage: bench_report [--lines N] [--pdf FILE] [Google Benchmark flags]; --pdf writes the sheet
// to FILE for a look (pdftoppm turns it into pictures) and measures nothing.

#include "companydb/CompanyDatabase.h"
#include "companydb/TestFixture.h"
#include "orders/SiparisKontrolFisi.h"
#include "report/ReportLayout.h"
#include "report/ReportPainter.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

int g_lines = 900;
const QString kNote = QStringLiteral("K00000000000001");

struct Data {
    companydb::TemporaryCompanyDatabase fx;
    db::Database erp;
    QString customer;
    QTemporaryDir out;

    Data()
    {
        db::ConnectionSettings s;
        s.kind = db::ConnectionSettings::Kind::Embedded;
        s.companyFile = QDir(fx.dir()).filePath(companydb::erpFileName());
        s.createMissingFiles = false;
        erp = db::Database::open(s);
        customer = erp.scalar(QStringLiteral("SELECT CARI_KOD FROM TBLCASABIT ORDER BY CARI_KOD")).toString();
        const db::ResultSet products = erp.query(QStringLiteral("SELECT STOK_KODU FROM TBLSTSABIT ORDER BY STOK_KODU"));
        db::Transaction t(erp);
        erp.exec(QStringLiteral("INSERT INTO TBLFATUIRS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH) VALUES (:NO, '3', :C, '2026-12-05')"),
                 {{QStringLiteral("NO"), kNote}, {QStringLiteral("C"), customer}});
        for (int i = 0; i < g_lines; ++i)
            erp.exec(QStringLiteral("INSERT INTO TBLSTHAR (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_GCMIK, STHAR_CARIKOD,"
                                    " STHAR_HTUR, STHAR_GCKOD, STHAR_SIPNUM, EKALAN) VALUES (:NO, '3', :S, :M, :C, 'H', 'C', :SIP, 'not')"),
                     {{QStringLiteral("NO"), kNote},
                      {QStringLiteral("S"), products.str(i % products.rowCount(), 0)},
                      {QStringLiteral("M"), i % 7 + 1},
                      {QStringLiteral("C"), customer},
                      {QStringLiteral("SIP"), QStringLiteral("S%1").arg(i % 3 + 1, 14, 10, QLatin1Char('0'))}});
        t.commit();
    }
};

Data &data()
{
    static Data d;
    return d;
}

void KontrolFisiHazirla(benchmark::State &state)
{
    Data &d = data();
    for (auto _ : state)
        benchmark::DoNotOptimize(SiparisKontrolFisiHazirla(d.erp, kNote, d.customer, QStringLiteral("destek")));
}

void KontrolFisiPdf(benchmark::State &state)
{
    Data &d = data();
    const QString path = QDir(d.out.path()).filePath(QStringLiteral("fis.pdf"));
    qsizetype pages = 0;
    for (auto _ : state) {
        const auto sheet = SiparisKontrolFisiHazirla(d.erp, kNote, d.customer, QStringLiteral("destek"));
        report::savePdf(*sheet, path);
        state.PauseTiming();
        pages = report::layOut(*sheet).pages.size();
        state.ResumeTiming();
    }
    state.counters["pages"] = double(pages);
}

void SadeceYerlesim(benchmark::State &state)
{
    Data &d = data();
    const auto sheet = SiparisKontrolFisiHazirla(d.erp, kNote, d.customer, QStringLiteral("destek"));
    for (auto _ : state)
        benchmark::DoNotOptimize(report::layOut(*sheet));
}

BENCHMARK(KontrolFisiHazirla)->Unit(benchmark::kMillisecond);
BENCHMARK(KontrolFisiPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(SadeceYerlesim)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--lines") == 0)
            g_lines = std::atoi(argv[i + 1]);
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--pdf") == 0) {
            Data &d = data();
            report::savePdf(*SiparisKontrolFisiHazirla(d.erp, kNote, d.customer, QStringLiteral("destek")),
                            QString::fromLocal8Bit(argv[i + 1]));
            return 0;
        }
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lines") == 0) {
            ++i;
            continue;
        }
        rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
