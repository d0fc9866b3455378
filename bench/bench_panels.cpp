// The brand sales analysis of the sales rep panel on a generated demo database:
//   MarkaAnalizi - TPlasiyerMarkaAnalizSayfasi of the rep BYK with INVOICES sales invoices of
//                  LINES lines each over the twelve months of the demo's year, among the demo's
//                  own documents: "Getir" ("EXEC ap_PlsMarkaAnaliz", the grid and its chart
//                  filled) and one grab of the page (lays out and paints grid and chart).
// Counters: lines (invoice lines of the rep in the year), brands (rows shown), query_ms (the
// procedure alone after each round), paint_ms (the grab's part).
//
// The data: the default demo database (2,000 products, 40 dealers) beside bin/ as bench-panels,
// with the rep's invoices added; reused while its shape is the same.
//
// Usage: bench_panels [--data DIR] [--invoices N] [--lines N] [Google Benchmark flags]

#include "BenchAraclari.h"
#include "DemoKopyasi.h"
#include "common/grid/GridView.h"
#include "companydb/CompanyDatabase.h"
#include "companydb/DemoData.h"
#include "companydb/SqliteApi.h"
#include "core/ProgramUser.h"
#include "db/Database.h"
#include "db/EmbeddedFunctions.h"
#include "panels/AnalizGrafigi.h"
#include "panels/PlasiyerMarkaAnalizSayfasi.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>

#include <clocale>

namespace {

namespace sqlite = companydb::sqlite;
using bench::say;

const QString kTemsilci = QStringLiteral("BYK");

void prepare(const QString &dataDir, int invoices, int lines)
{
    const QString shape = QStringLiteral("%1 %2").arg(invoices).arg(lines);
    const bench::DemoKopyasi marker(dataDir, QStringLiteral("paneller.txt"), shape);
    if (marker.hazir()) {
        say(QStringLiteral("panels: reusing %1").arg(dataDir));
        return;
    }
    QElapsedTimer t;
    t.start();
    companydb::DemoOptions options;
    options.quiet = true;
    marker.uret(options);

    sqlite::Connection db(QDir(dataDir).filePath(companydb::companyFileName()));
    sqlite::Statement attach(db, QStringLiteral("ATTACH DATABASE ?1 AS erp"));
    attach.bind(1, QDir(dataDir).filePath(companydb::erpFileName())).run();
    db.exec("BEGIN");
    {
        // Invoices spread over the year, every tenth a return; lines on products in turn.
        sqlite::Statement headers(db, QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?1)"
            " INSERT INTO erp.TBLFATUIRS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, PLA_KODU, GENELTOPLAM)"
            " SELECT printf('B%014d', n.i), CASE n.i % 10 WHEN 9 THEN '2' ELSE '1' END, ?2,"
            "  date('2026-01-01', '+' || (n.i * 345 / ?1) || ' days'), ?3, 0 FROM n"));
        headers.bind(1, qlonglong(invoices)).bind(2, companydb::kDemoDealerCode).bind(3, kTemsilci).run();
        sqlite::Statement rows(db, QStringLiteral(
            "WITH RECURSIVE k(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM k WHERE j + 1 < ?1),"
            " p AS (SELECT STOK_KODU, ROW_NUMBER() OVER (ORDER BY STOK_KODU) - 1 AS r FROM main.TB_STOKSABIT),"
            " c AS (SELECT COUNT(*) AS n FROM p)"
            " INSERT INTO erp.TBLSTHAR (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_TARIH,"
            "  STHAR_CARIKOD) SELECT f.FATIRS_NO, f.FTIRSIP, p.STOK_KODU, 1 + (f.rowid + k.j) % 7,"
            "  10 + (f.rowid * 13 + k.j * 7) % 900, 10 + (f.rowid * 13 + k.j * 7) % 900, f.TARIH, f.CARI_KODU"
            " FROM erp.TBLFATUIRS f CROSS JOIN k CROSS JOIN c"
            " JOIN p ON p.r = (f.rowid * 31 + k.j * 17) % c.n WHERE f.PLA_KODU = ?2"));
        rows.bind(1, qlonglong(lines)).bind(2, kTemsilci).run();
    }
    db.exec("COMMIT");
    db.exec("PRAGMA erp.wal_checkpoint(TRUNCATE)");
    marker.tamam();
    say(QStringLiteral("panels: %1 made in %2 s (%3 invoice lines of %4)")
            .arg(dataDir)
            .arg(double(t.elapsed()) / 1000.0, 0, 'f', 1)
            .arg(db.scalarInt(QStringLiteral("SELECT COUNT(*) FROM erp.TBLSTHAR h JOIN erp.TBLFATUIRS f"
                                             " ON f.FATIRS_NO = h.FISNO AND f.FTIRSIP = h.STHAR_FTIRSIP WHERE f.PLA_KODU = 'BYK'")))
            .arg(kTemsilci));
}

QString g_dataDir;

void MarkaAnalizi(benchmark::State &state)
{
    const db::Database db = companydb::openExisting(g_dataDir);
    TProgramUser user;
    user.CariPlasiyerKodu = kTemsilci;
    TPlasiyerMarkaAnalizSayfasi sayfa(db, user);
    sayfa.resize(1400, 700);
    double queryMs = 0, paintMs = 0;
    int markalar = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        sayfa.btnGetir->click();
        const qint64 sorgu = t.nsecsElapsed();
        const QPixmap resim = sayfa.grab();
        benchmark::DoNotOptimize(resim.cacheKey());
        paintMs += double(t.nsecsElapsed() - sorgu) / 1e6;
        markalar = sayfa.grdMarka->model()->rowCount();
        state.PauseTiming();
        QElapsedTimer q;
        q.start();
        benchmark::DoNotOptimize(db.query(QStringLiteral("EXEC ap_PlsMarkaAnaliz :P,:A,:B"),
                                          {{QStringLiteral("P"), kTemsilci}, {QStringLiteral("A"), 1}, {QStringLiteral("B"), 12}})
                                     .rowCount());
        queryMs += double(q.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["brands"] = markalar;
    state.counters["lines"] = double(db.scalar(QStringLiteral(
        "SELECT COUNT(*) FROM TBLSTHAR h JOIN TBLFATUIRS f ON f.FATIRS_NO = h.FISNO AND f.FTIRSIP = h.STHAR_FTIRSIP"
        " WHERE f.PLA_KODU = :P AND f.TARIH >= '2026-01-01'"), {{QStringLiteral("P"), kTemsilci}}).toInt());
    state.counters["query_ms"] = queryMs / n;
    state.counters["paint_ms"] = paintMs / n;
}

} // namespace

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QCommandLineParser parser;
    bench::secenekleriOku(parser, app,
                          {{"data", "folder of the benchmark's database", "dir",
                            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bench-panels"))},
                           {"invoices", "sales invoices of the rep in the year", "n", QStringLiteral("20000")},
                           {"lines", "lines per invoice", "n", QStringLiteral("5")}});
    g_dataDir = parser.value(QStringLiteral("data"));
    prepare(g_dataDir, parser.value(QStringLiteral("invoices")).toInt(), parser.value(QStringLiteral("lines")).toInt());
    db::setEmbeddedNow([] { return QDateTime(QDate(2026, 12, 12), QTime(9, 30)); });
    benchmark::RegisterBenchmark("MarkaAnalizi", MarkaAnalizi)->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
