// The smaller finance pages on a generated demo database whose demo dealer has DOCS pending
// cheques and bills, DOCS ERP invoices over the last two years and DOCS point lines:
//   Evrak   - TEvrakListesiSayfasi, "Getir" ("EXEC ap_CekSenet") and one grab of the page;
//   BABS    - TBABSSayfasi of the finance area shown ("EXEC ap_BABS" for the dealer) and a grab;
//   BABSTum - the sales-support page's "Yenile" ("EXEC ap_BABS" with a null code, every customer);
//   Banka   - TBankaHesaplariSayfasi shown ("EXEC ap_BankaBilgileri") and a grab;
//   Puan    - TPuanSayfasi, "Getir" ("EXEC ap_Puan") and a grab.
// Counters: rows; paint_ms, the grab's part of the round.
//
// Usage: bench_finance_pages [--data DIR] [--docs N] [--rounds N] [--png PREFIX] [Google Benchmark flags]

#include "BenchAraclari.h"
#include "DemoKopyasi.h"
#include "common/grid/GridView.h"
#include "companydb/CompanyDatabase.h"
#include "companydb/DemoData.h"
#include "companydb/SqliteApi.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "finance/BABSSayfasi.h"
#include "finance/BankaHesaplariSayfasi.h"
#include "finance/EvrakListesiSayfasi.h"
#include "finance/PuanSayfasi.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdlib>
#include <algorithm>
#include <functional>

namespace {

namespace sqlite = companydb::sqlite;
using bench::fail;
using bench::say;

// Builds the data once per --docs value. After a fresh demo copy, one transaction gives the demo
// dealer `docs` cheques and bills, `docs` ERP invoices and `docs` point lines, then checkpoints
// and finishes the marker.
void prepare(const QString &dataDir, int docs)
{
    const bench::DemoKopyasi marker(dataDir, QStringLiteral("finans_sayfalari.txt"), QString::number(docs));
    if (marker.hazir()) {
        say(QStringLiteral("finance pages: reusing %1").arg(dataDir));
        return;
    }
    QElapsedTimer t;
    t.start();
    companydb::DemoOptions options;
    options.quiet = true;
    marker.uret(options);

    sqlite::Connection db(QDir(dataDir).filePath(companydb::companyFileName()));
    // Attaches the ERP file as schema erp, so the invoice insert joins the same transaction as the
    // company tables.
    sqlite::Statement attach(db, QStringLiteral("ATTACH DATABASE ?1 AS erp"));
    attach.bind(1, QDir(dataDir).filePath(companydb::erpFileName())).run();
    db.exec("BEGIN");
    // Shared series prefix yielding i = 0 .. ?2-1. Every statement binds ?2 to docs, so the three
    // tables get equal row counts.
    const QString seri = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?2) ");
    // Every third document (i % 3 = 0) is a bill, the rest cheques. Due dates run up to 399 days
    // after the demo's today. Amounts keep a .25 fraction, e.g. i = 1 gives 500 + 37 + 0.25 =
    // 537.25.
    sqlite::Statement cek(db, seri + QStringLiteral(
        "INSERT INTO main.tb_ceksenet (cari_kod, evrak_tipi, evrak_no, vade_tarih, asil_borclu, tutar, evrak_bilgi,"
        " ciro_tarih, ciro_isim, seri_no, durum) SELECT ?1, CASE n.i % 3 WHEN 0 THEN 'Senet' ELSE 'Çek' END,"
        " printf('B%07d', n.i), date('2026-12-12', '+' || (n.i % 400) || ' days'), 'Borçlu ' || (n.i % 97),"
        " 500 + (n.i * 37) % 20000 + 0.25, 'Akbank / Malatya', NULL, '', printf('%07d', n.i), 'P' FROM n"));
    cek.bind(1, companydb::kDemoDealerCode).bind(2, qlonglong(docs)).run();
    // Dates go back up to 699 days, the two years of the header. FTIRSIP is '2' for every fifth
    // row. KDV uses integer division, e.g. i = 1 gives GENELTOPLAM 1253 and KDV 200 + 53 / 6 =
    // 208.
    sqlite::Statement fatura(db, seri + QStringLiteral(
        "INSERT INTO erp.TBLFATUIRS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, GENELTOPLAM, KDV)"
        " SELECT printf('BNC%012d', n.i), CASE n.i % 5 WHEN 0 THEN '2' ELSE '1' END, ?1,"
        " date('2026-12-12', '-' || (n.i % 700) || ' days'), 1200 + (n.i * 53) % 12000, 200 + (n.i * 53) % 12000 / 6 FROM n"));
    fatura.bind(1, companydb::kDemoDealerCode).bind(2, qlonglong(docs)).run();
    // Document numbers use the same BNC pattern as the invoices, so point line i carries invoice
    // i's number. Points keep a .5 fraction, e.g. i = 1 gives 12 + 7 + 0.5 = 19.5.
    sqlite::Statement puan(db, seri + QStringLiteral(
        "INSERT INTO main.tb_puan (cari_kod, tarih, belge_no, aciklama, puan)"
        " SELECT ?1, date('2026-12-12', '-' || (n.i % 700) || ' days'), printf('BNC%012d', n.i),"
        " 'Satış faturası puanı', 12 + (n.i * 7) % 120 + 0.5 FROM n"));
    puan.bind(1, companydb::kDemoDealerCode).bind(2, qlonglong(docs)).run();
    db.exec("COMMIT");
    db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    marker.tamam();
    say(QStringLiteral("finance pages: %1 made in %2 s").arg(dataDir).arg(double(t.elapsed()) / 1000.0, 0, 'f', 1));
}

// Wall time of a round and the share of it after the handler returned, in milliseconds.
struct Olcum {
    double ms = 0, paint = 0;
};

// One round: the handler, then a grab of the page (lays out and paints the visible cells).
Olcum tur(QWidget &sayfa, const std::function<void()> &yukle, QPixmap &resim)
{
    QElapsedTimer clock;
    clock.start();
    yukle();
    // Time at which the handler returned; the paint share is the total minus this. Example: 80 ms
    // in all with the handler done at 62 ms gives 18 ms of paint.
    const qint64 boya = clock.nsecsElapsed();
    resim = sayfa.grab();
    Olcum o;
    o.ms = double(clock.nsecsElapsed()) / 1e6;
    o.paint = o.ms - double(boya) / 1e6;
    return o;
}

// Registers one page. The lambda holds references to the page and to its Sayfa's image, so every
// round overwrites that image. The vector of Sayfa must not grow once registration has begun. Rows
// are read from the grid after the last round.
void kaydet(const char *ad, QWidget &sayfa, const GridView *grid, const std::function<void()> &yukle, QPixmap &resim,
            int rounds)
{
    bench::turlarla(benchmark::RegisterBenchmark(ad, [&sayfa, grid, yukle, &resim](benchmark::State &state) {
        double paint = 0;
        for (auto _ : state) {
            const Olcum o = tur(sayfa, yukle, resim);
            state.SetIterationTime(o.ms / 1000.0);
            paint += o.paint;
        }
        state.counters["rows"] = grid->gridModel()->rowCount();
        state.counters["paint_ms"] = paint / double(state.iterations());
    }), rounds);
}

} // namespace

int main(int argc, char **argv)
{
    bench::Uygulama program(argc, argv);
    program.secenekler({
        {"data", "the generated demo database", "DIR", bench::Uygulama::yaninda(QStringLiteral("bench-finance-pages"))},
        {"docs", "cheques, invoices and point lines of the demo dealer", "N", QStringLiteral("5000")},
        {"rounds", "timed repetitions", "N", QStringLiteral("9")},
        {"png", "save the painted pages with this prefix", "PREFIX", QString()},
    });
    const int rounds = program.tekrar();

    RecordingMessageSeam seam;
    ScopedMessageSeam scoped(&seam);
    try {
        const QString dataDir = program.secenek("data");
        prepare(dataDir, program.secenek("docs").toInt());
        const db::Database db = companydb::openFolder(dataDir);
        QTemporaryDir programDir;
        TProperties properties(programDir.path());
        TProgramUser bayi;
        bayi.CariKodu = companydb::kDemoDealerCode;
        const auto hata = [](const std::exception &e) { fail(QString::fromLocal8Bit(e.what())); };

        TEvrakListesiSayfasi evrak(db, bayi, properties);
        TBABSSayfasi babs(db, bayi, TBABSSayfasi::CariKapsam);
        TBABSSayfasi babsTum(db, bayi, TBABSSayfasi::TumCariler);
        TBankaHesaplariSayfasi banka(db);
        TPuanSayfasi puan(db, bayi);
        // Ties each page to the handler that fills it and to the image of its latest grab.
        // TFinansGridSayfasi supplies hataBildir and grid() for all five.
        struct Sayfa {
            const char *ad;
            TFinansGridSayfasi *sayfa;
            std::function<void()> yukle;
            QPixmap resim;
        };
        // The handlers differ by page: Evrak, BABSTum and Puan use their buttons, while BABS and
        // Banka fill on their show handlers.
        std::vector<Sayfa> sayfalar = {
            {"Evrak", &evrak, [&] { evrak.btnEvrakGetirClick(); }, {}},
            {"BABS", &babs, [&] { babs.tabBABSShow(); }, {}},
            {"BABSTum", &babsTum, [&] { babsTum.btnBABSClick(); }, {}},
            {"Banka", &banka, [&] { banka.tabBankaHesaplariShow(); }, {}},
            {"Puan", &puan, [&] { puan.BtnPuanClick(); }, {}},
        };
        // For each page, in order: wire errors to fail(), fix the size, show it, run one untimed
        // round, stop the run if the grid is empty, and only then register.
        for (Sayfa &s : sayfalar) {
            s.sayfa->hataBildir = hata;
            s.sayfa->resize(1600, 900);
            s.sayfa->show();
            const Olcum ilk = tur(*s.sayfa, s.yukle, s.resim);
            const int satir = s.sayfa->grid()->gridModel()->rowCount();
            say(QStringLiteral("%1: first %2 ms, %3 rows").arg(QLatin1String(s.ad)).arg(ilk.ms, 0, 'f', 1).arg(satir));
            if (satir == 0)
                fail(QStringLiteral("%1 stayed empty").arg(QLatin1String(s.ad)));
            kaydet(s.ad, *s.sayfa, s.sayfa->grid(), s.yukle, s.resim, rounds);
        }
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        // The saved images come from the last benchmark round, or from the untimed first round
        // when no benchmark of that page ran.
        if (program.parser.isSet(QStringLiteral("png")))
            for (const Sayfa &s : sayfalar)
                s.resim.save(program.secenek("png") + QLatin1Char('-') + QLatin1String(s.ad) + QStringLiteral(".png"));
    } catch (const db::DbError &e) {
        fail(e.message());
    } catch (const std::exception &e) {
        fail(QString::fromLocal8Bit(e.what()));
    }
    return 0;
}
