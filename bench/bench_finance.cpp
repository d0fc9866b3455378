// The finance pages on a small generated demo database:
//   Ekstre      - TCariHareketSayfasi for the demo dealer with MOVEMENTS account movements: the
//                 "Cari Hesap Getir" button ("EXEC ap_CariHareket", the grid filled, the last row
//                 focused, the three boxes set) and one grab of the page (lays out and paints the
//                 visible cells);
//   EkstrePdf   - the printed statement of the same customer as "Yazdır" builds it
//                 (ap_CariHareketDokumu, TCariHareketSayfasi::EkstreRaporu) written to a PDF file
//                 through the report layer instead of the preview;
//   Yaslandirma - TBolgeYaslandirmaSayfasi of a rep with CUSTOMERS customers, each with movements
//                 of its own: "Yenile" ("EXEC ap_BolgeYaslandirmaListesi") and one grab.
// Counters: rows (pages for the PDF); statement_ms, the procedure alone after each round; paint_ms,
// the grab's part.
//
// The data: the default demo database (2,000 products, 40 dealers) beside bin/ as bench-finance,
// the demo dealer's movements replaced by MOVEMENTS of its own and CUSTOMERS customers of the rep
// BYK added with PER movements each; reused while its shape is the same.
//
// Usage: bench_finance [--data DIR] [--movements N] [--customers N] [--per N] [--rounds N]
//                      [--png PREFIX] [Google Benchmark flags]

#include "BenchAraclari.h"
#include "DemoKopyasi.h"
#include "companydb/CompanyDatabase.h"
#include "companydb/DemoData.h"
#include "companydb/SqliteApi.h"
#include "core/Messages.h"
#include "common/grid/GridView.h"
#include "core/ProgramDurumu.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/DbError.h"
#include "db/Database.h"
#include "finance/BolgeYaslandirmaSayfasi.h"
#include "finance/CariHareketSayfasi.h"
#include "report/ReportLayout.h"
#include "report/ReportPainter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

namespace {

namespace sqlite = companydb::sqlite;

// Rep code shared by the generated customer cards, the rep's movements, the user of the ageing
// page and the parameter of its procedure, so all four must stay the same value.
const QString kTemsilci = QStringLiteral("BYK");

using bench::fail;
using bench::say;
using bench::processCpuMs;

// The movement rows of one customer: invoices and payments in turn over the year up to the
// demo's today, a payment a little smaller than the invoice before it so that a balance stays open.
const char *const kHareketSecimi =
    " date('2026-12-12', '-' || (360 - n.i * 360 / ?2) || ' days'),"
    " date('2026-12-12', '-' || (360 - n.i * 360 / ?2) || ' days', CASE n.i % 2 WHEN 0 THEN '+60 days' ELSE '+0 days' END),"
    " printf('F%06d%08d', ?3, n.i), CASE n.i % 2 WHEN 0 THEN 'Satış Faturası' ELSE 'Nakit Tahsilat' END,"
    " CASE n.i % 2 WHEN 0 THEN 1000 + (n.i * 37) % 9000 ELSE 0 END,"
    " CASE n.i % 2 WHEN 1 THEN 900 + ((n.i - 1) * 37) % 9000 - 100 ELSE 0 END,"
    " CASE n.i % 2 WHEN 0 THEN 'FATURA' ELSE 'TAHSILAT' END, 0, ?4";

// Builds the finance data once per shape. After uret() makes a fresh demo copy, a single
// transaction replaces the demo dealer's movements with `movements` rows, adds `customers` cards
// for the rep and gives each of those cards `per` movements. tamam() is reached only after the
// commit and the WAL checkpoint.
void prepare(const QString &dataDir, int movements, int customers, int per)
{
    // Shape key compared by the marker, e.g. "20000 5000 8" for the defaults; changing any of the
    // three numbers builds the data again.
    const QString shape = QStringLiteral("%1 %2 %3").arg(movements).arg(customers).arg(per);
    const bench::DemoKopyasi marker(dataDir, QStringLiteral("finans.txt"), shape);
    if (marker.hazir()) {
        say(QStringLiteral("finance: reusing %1").arg(dataDir));
        return;
    }
    QElapsedTimer t;
    t.start();
    companydb::DemoOptions options;
    options.quiet = true;
    marker.uret(options);

    // Raw SQLite connection on the company file, used only for generation; the benchmark itself
    // later goes through companydb::openFolder.
    sqlite::Connection db(QDir(dataDir).filePath(companydb::companyFileName()));
    db.exec("BEGIN");
    {
        // Removes the demo's own movements of the dealer, so that the statement holds exactly
        // `movements` rows.
        sqlite::Statement del(db, QStringLiteral("DELETE FROM tblcahar WHERE cari_kod = ?1"));
        del.bind(1, companydb::kDemoDealerCode).run();
    }
    {
        // The recursive series yields i = 0 .. ?2-1, and ?2 here is `movements`. ?3 = 0 puts a 0
        // in the middle of the document numbers, keeping them apart from the customers' numbers,
        // which use 1. A count of zero or below still yields the single row i = 0.
        sqlite::Statement add(db, QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?2)"
            " INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, borc, alacak, hareket_turu,"
            "  sube_kodu, plasiyer_kodu) SELECT ?1,") + QString::fromUtf8(kHareketSecimi) + QStringLiteral(" FROM n"));
        // Worked dates with ?2 = 8: i = 0 is dated 360 days before the demo's today and i = 4 is
        // 180 days before. Invoices (even i) fall due 60 days after their date. Payment i = 1 is
        // 900 + 0 - 100 = 800 against the 1000 of invoice 0, so every payment is 200 below the
        // invoice before it.
        add.bind(1, companydb::kDemoDealerCode).bind(2, qlonglong(movements)).bind(3, qlonglong(0)).bind(4, QString()).run();
    }
    {
        // The rep's customers: copies of the demo dealer's card under codes of their own.
        sqlite::Statement cards(db, QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?2)"
            " INSERT INTO tb_carisabit (cari_kod, cari_isim, adres1, il, ilce, tel1, cari_durumu, PLASIYER_KODU, KOSUL_KODU)"
            " SELECT printf('Y%05d', n.i), c.cari_isim || ' ' || n.i, c.adres1, c.il, c.ilce, c.tel1, c.cari_durumu,"
            "  ?3, c.KOSUL_KODU FROM tb_carisabit c CROSS JOIN n WHERE c.cari_kod = ?1"));
        // Each copy takes the rep code BYK in PLASIYER_KODU, which is what both the next insert
        // and the ageing procedure select on.
        cards.bind(1, companydb::kDemoDealerCode).bind(2, qlonglong(customers)).bind(3, kTemsilci).run();
        // Here ?1 does not appear in the SQL text; the customer code comes from c.cari_kod. ?4
        // serves both as the filter on the cards and as the movements' plasiyer_kodu. The cross
        // join gives customers × per rows, 5000 × 8 = 40,000 with the defaults.
        sqlite::Statement add(db, QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?2)"
            " INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, borc, alacak, hareket_turu,"
            "  sube_kodu, plasiyer_kodu) SELECT c.cari_kod,") + QString::fromUtf8(kHareketSecimi)
            + QStringLiteral(" FROM tb_carisabit c CROSS JOIN n WHERE c.PLASIYER_KODU = ?4"));
        // Every card whose rep code is BYK gets `per` movements, including any such card the demo
        // already had.
        add.bind(1, QString()).bind(2, qlonglong(per)).bind(3, qlonglong(1)).bind(4, kTemsilci).run();
    }
    db.exec("COMMIT");
    // Folds the WAL into the main database file and truncates the WAL before the marker is
    // finished and before the benchmark opens the folder.
    db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    marker.tamam();
    // These counts cover the whole tables, so they include the demo's rows for the other dealers,
    // not only the generated ones.
    say(QStringLiteral("finance: %1 made in %2 s (%3 account movements, %4 customers)")
            .arg(dataDir)
            .arg(double(t.elapsed()) / 1000.0, 0, 'f', 1)
            .arg(db.scalarInt(QStringLiteral("SELECT COUNT(*) FROM tblcahar")))
            .arg(db.scalarInt(QStringLiteral("SELECT COUNT(*) FROM tb_carisabit"))));
}

// Result of one round: wall time, process CPU time, and the part of the wall time after the grab
// began, all in milliseconds.
struct Olcum {
    double ms = 0, cpu = 0, paint = 0;
};

// Times one call; paintStart is set by the call when its grab begins.
template <class F>
Olcum olc(F f)
{
    // The wall clock is started after the first CPU reading, so the CPU figure also covers the few
    // instructions of starting the clock.
    QElapsedTimer clock;
    const double c0 = processCpuMs();
    clock.start();
    // A value of -1 stays if the call never marks a grab. The PDF round never marks one, so its
    // paint share is 0.
    qint64 paintStart = -1;
    f(clock, paintStart);
    Olcum o;
    o.ms = double(clock.nsecsElapsed()) / 1e6;
    o.cpu = processCpuMs() - c0;
    // The paint share is the tail of the round. Example: ms = 120 and paintStart = 95,000,000 ns
    // give paint = 120 - 95 = 25 ms.
    o.paint = paintStart < 0 ? 0 : o.ms - double(paintStart) / 1e6;
    return o;
}

// Hands the round's wall time to Google Benchmark in seconds as the iteration time, and adds the
// CPU and paint figures to the per-benchmark sums.
void kaydet(benchmark::State &state, const Olcum &o, double &cpu, double &paint)
{
    state.SetIterationTime(o.ms / 1000.0);
    cpu += o.cpu;
    paint += o.paint;
}

// Registers one page benchmark. `statement` may be empty, and then no statement_ms counter is set.
// `rows` is read once after the loop, so it shows the page as the last round left it.
void register_(const char *name, const std::function<Olcum()> &round, const std::function<double()> &statement,
               const std::function<double()> &rows, const char *rowsName, int rounds)
{
    // [=] copies the std::function objects; their lambdas still refer to main's locals, which live
    // until RunSpecifiedBenchmarks returns.
    bench::turlarla(benchmark::RegisterBenchmark(name, [=](benchmark::State &state) {
        double cpu = 0, paint = 0, st = 0;
        for (auto _ : state) {
            kaydet(state, round(), cpu, paint);
            // The lone procedure runs after the iteration time has been set, so its duration is
            // kept apart in statement_ms and not added to the round.
            if (statement)
                st += statement();
        }
        // Every counter is a per-iteration average, except the rows or pages figure.
        const double n = double(state.iterations());
        state.counters[rowsName] = rows();
        state.counters["cpu_ms"] = cpu / n;
        state.counters["paint_ms"] = paint / n;
        if (statement)
            state.counters["statement_ms"] = st / n;
    }), rounds);
}

} // namespace

int main(int argc, char **argv)
{
    bench::Uygulama program(argc, argv);
    program.secenekler({
        {"data", "the generated demo database with the movements", "DIR", bench::Uygulama::yaninda(QStringLiteral("bench-finance"))},
        {"movements", "account movements of the demo dealer", "N", QStringLiteral("20000")},
        {"customers", "customers of the rep in the ageing list", "N", QStringLiteral("5000")},
        {"per", "account movements per customer of the rep", "N", QStringLiteral("8")},
        {"rounds", "timed repetitions", "N", QStringLiteral("5")},
        {"png", "save the painted pages and the PDF's first page with this prefix", "PREFIX", QString()},
    });
    // Read before the try block, so a bad --rounds value stops the run before any data is
    // generated.
    const int rounds = program.tekrar();

    RecordingMessageSeam seam;
    ScopedMessageSeam scoped(&seam);
    try {
        const QString dataDir = program.secenek("data");
        prepare(dataDir, program.secenek("movements").toInt(), program.secenek("customers").toInt(),
                program.secenek("per").toInt());
        const db::Database db = companydb::openFolder(dataDir);
        ProgramDurumu::GirisYapildi = true;
        // Temporary folder for the properties file and the PDF; QTemporaryDir removes it when main
        // leaves the try block.
        QTemporaryDir programDir;
        TProperties properties(programDir.path());
        // Two users: the statement page runs as the dealer (type 0 with its account code), and the
        // ageing page as rep BYK (type 1 with the rep code), so the ageing page lists the
        // customers that prepare() made.
        TProgramUser bayi;
        bayi.KullaniciTipi = 0;
        bayi.CariKodu = companydb::kDemoDealerCode;
        TProgramUser temsilci;
        temsilci.KullaniciTipi = 1;
        temsilci.CariPlasiyerKodu = kTemsilci;
        // Any exception a page reports through hataBildir ends the run through fail() instead of
        // leaving a half-filled page to be timed.
        const auto hataBildir = [](const std::exception &e) { fail(QString::fromLocal8Bit(e.what())); };

        TCariHareketSayfasi ekstre(db, bayi, properties);
        ekstre.hataBildir = hataBildir;
        // A fixed 1600 × 900 shown size gives every grab the same number of visible cells to lay
        // out and paint.
        ekstre.resize(1600, 900);
        ekstre.show();
        TBolgeYaslandirmaSayfasi bolge(db, temsilci);
        bolge.hataBildir = hataBildir;
        bolge.resize(1600, 900);
        bolge.show();
        QPixmap ekstreResmi, bolgeResmi;

        const auto ekstreTur = [&] {
            return olc([&](QElapsedTimer &clock, qint64 &paintStart) {
                ekstre.btnCariHesapClick();
                // Marked after the handler returns, so everything after this point counts as
                // paint.
                paintStart = clock.nsecsElapsed();
                ekstreResmi = ekstre.grab();
            });
        };
        // Same procedure and parameters as the page's button, with the result set discarded; it
        // gives the database share of the Ekstre round.
        const auto ekstreProsedur = [&] {
            QElapsedTimer clock;
            clock.start();
            db::StoredProc sp(db, QStringLiteral("ap_CariHareket"));
            sp.in(QStringLiteral("@CARIKOD"), bayi.CariKodu)
                .out(QStringLiteral("@TBORC"), db::DbType::Float)
                .out(QStringLiteral("@TALACAK"), db::DbType::Float);
            sp.open();
            return double(clock.nsecsElapsed()) / 1e6;
        };

        // The printed statement exactly as "Yazdır" assembles it, to a file instead of the preview.
        const QString pdf = QDir(programDir.path()).filePath(QStringLiteral("ekstre.pdf"));
        // Stays 0 until the first PDF round has laid out the report; the empty-page check below
        // relies on it.
        int sayfa = 0;
        report::Report sonRapor;
        const auto pdfTur = [&] {
            return olc([&](QElapsedTimer &, qint64 &) {
                db::StoredProc sp(db, QStringLiteral("ap_CariHareketDokumu"));
                sp.in(QStringLiteral("@CARIKOD"), bayi.CariKodu)
                    .out(QStringLiteral("@TBORC"), db::DbType::Float)
                    .out(QStringLiteral("@TALACAK"), db::DbType::Float);
                // The five string outputs fill the statement header below; the totals come from
                // @TBORC and @TALACAK.
                for (const char *ad : {"@CARIISIM", "@CARIADRES", "@CARIL", "@CARIILCE", "@CARITEL"})
                    sp.out(QLatin1String(ad), db::DbType::String);
                const db::ResultSet rs = sp.open();
                EkstreBasligi b;
                b.firmaUnvan = properties.FirmaUnvan();
                b.cariKod = bayi.CariKodu;
                b.cariIsim = sp.output(QStringLiteral("@CARIISIM")).toString();
                b.cariAdres = sp.output(QStringLiteral("@CARIADRES")).toString();
                b.cariIl = sp.output(QStringLiteral("@CARIL")).toString();
                b.cariIlce = sp.output(QStringLiteral("@CARIILCE")).toString();
                b.cariTel = sp.output(QStringLiteral("@CARITEL")).toString();
                b.toplamBorc = sp.output(QStringLiteral("@TBORC")).toDouble();
                b.toplamAlacak = sp.output(QStringLiteral("@TALACAK")).toDouble();
                const report::Report r = TCariHareketSayfasi::EkstreRaporu(rs, b);
                report::savePdf(r, pdf);
                // The last report is kept so its first page can be rendered to PNG after the
                // benchmarks.
                sonRapor = r;
                if (sayfa == 0)
                    sayfa = int(report::layOut(r).pages.size()); // once, outside the later rounds
            });
        };

        const auto bolgeTur = [&] {
            return olc([&](QElapsedTimer &clock, qint64 &paintStart) {
                bolge.btnYaslandirmaYenileClick();
                paintStart = clock.nsecsElapsed();
                bolgeResmi = bolge.grab();
            });
        };
        // The same call as the page's "Yenile", timed alone, giving the database share of the
        // Yaslandirma round.
        const auto bolgeProsedur = [&] {
            QElapsedTimer clock;
            clock.start();
            db.query(QStringLiteral("EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU"),
                     {{QStringLiteral("PLASIYERKODU"), kTemsilci}}, 90);
            return double(clock.nsecsElapsed()) / 1e6;
        };

        // Each page gets one untimed first round here. It warms the caches, fills the images and
        // `sayfa`, and happens before any read in this chain, since the object of each .arg() call
        // is evaluated before its arguments.
        say(QStringLiteral("Ekstre: first %1 ms, %2 rows, Bakiye %3 (%4)")
                .arg(ekstreTur().ms, 0, 'f', 1)
                .arg(ekstre.hareketler().rowCount())
                .arg(ekstre.numBakiye->text())
                .arg(ekstre.grpBakiye->title()));
        say(QStringLiteral("EkstrePdf: first %1 ms, %2 pages, %3 KiB")
                .arg(pdfTur().ms, 0, 'f', 1)
                .arg(sayfa)
                .arg(QFileInfo(pdf).size() / 1024));
        say(QStringLiteral("Yaslandirma: first %1 ms, %2 rows")
                .arg(bolgeTur().ms, 0, 'f', 1)
                .arg(bolge.grdYaslandirma->gridModel()->rowCount()));
        // An empty statement, an unpaginated PDF or an empty ageing list ends the run before
        // anything is timed.
        if (ekstre.hareketler().rowCount() == 0 || sayfa == 0 || bolge.grdYaslandirma->gridModel()->rowCount() == 0)
            fail(QStringLiteral("a page stayed empty"));
        // These images are the grabs of the first rounds, taken before registration.
        if (program.parser.isSet(QStringLiteral("png"))) {
            const QString p = program.secenek("png");
            ekstreResmi.save(p + QStringLiteral("-ekstre.png"));
            bolgeResmi.save(p + QStringLiteral("-yaslandirma.png"));
        }

        register_("Ekstre", ekstreTur, ekstreProsedur, [&] { return double(ekstre.hareketler().rowCount()); }, "rows", rounds);
        // The PDF benchmark has no separate procedure timing, so it gets no statement_ms counter.
        register_("EkstrePdf", pdfTur, {}, [&] { return double(sayfa); }, "pages", rounds);
        register_("Yaslandirma", bolgeTur, bolgeProsedur,
                  [&] { return double(bolge.grdYaslandirma->gridModel()->rowCount()); }, "rows", rounds);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        // The PDF's first page is rendered from the last round's report, after the benchmarks, so
        // this rendering never enters a timing.
        if (program.parser.isSet(QStringLiteral("png")))
            report::renderPage(sonRapor, 0)
                .save(program.secenek("png") + QStringLiteral("-pdf1.png"));
        // ru_maxrss is taken as KiB, as Linux counts it, so dividing by 1024 gives MiB.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        say(QStringLiteral("peak memory: %1 MiB").arg(double(usage.ru_maxrss) / 1024.0, 0, 'f', 1));
    } catch (const db::DbError &e) {
        fail(e.message());
    } catch (const std::exception &e) {
        fail(QString::fromLocal8Bit(e.what()));
    }
    return 0;
}
