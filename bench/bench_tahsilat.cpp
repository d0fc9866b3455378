// The visit and collection form on a table of many collections:
//   FormAc  - TfrmTahsilat for one customer and day: the visit read (or started), the day's
//             collections loaded into the grid with their figures, and one grab (lays out and
//             paints the form);
//   Kaydet  - one collection saved ("Kaydet": visit and collection in one transaction, the day
//             reloaded), deleted again afterwards outside the timing.
// Counters: rows, the collections of the day shown.
//
// The data: a small demo database beside bin/ as bench-tahsilat with CUSTOMERS × DAYS visit days
// of PER collections each added; reused while its shape is the same.
//
// Usage: bench_tahsilat [--data DIR] [--customers N] [--days N] [--per N] [--rounds N]
//                       [Google Benchmark flags]

#include "BenchAraclari.h"
#include "DemoKopyasi.h"
#include "companydb/CompanyDatabase.h"
#include "companydb/DemoData.h"
#include "companydb/SqliteApi.h"
#include "core/Clock.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "db/Database.h"
#include "finance/frmTahsilat.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>

#include <cstdlib>

namespace {

namespace sqlite = companydb::sqlite;
using bench::say;

const QDate kGun(2026, 12, 12);

void prepare(const QString &dataDir, int customers, int days, int per)
{
    const QString shape = QStringLiteral("%1 %2 %3").arg(customers).arg(days).arg(per);
    const bench::DemoKopyasi marker(dataDir, QStringLiteral("tahsilat.txt"), shape);
    if (marker.hazir()) {
        say(QStringLiteral("tahsilat: reusing %1").arg(dataDir));
        return;
    }
    QElapsedTimer t;
    t.start();
    companydb::DemoOptions options;
    options.products = 300;
    options.quiet = true;
    marker.uret(options);

    sqlite::Connection db(QDir(dataDir).filePath(companydb::companyFileName()));
    db.exec("BEGIN");
    db.exec("DELETE FROM TB_TAHSILATLISTESI; DELETE FROM TB_ZIYARET");
    // Customer codes T00001.., each visited on the last DAYS days, the demo dealer among them.
    sqlite::Statement add(db, QStringLiteral(
        "WITH RECURSIVE c(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM c WHERE i + 1 < ?1),"
        " d(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM d WHERE j + 1 < ?2),"
        " k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n + 1 < ?3)"
        " INSERT INTO TB_TAHSILATLISTESI (TL_CARIKOD, TL_TARIH, TL_TAHSILATSEKLI, TL_VADE, TL_MIKTAR, TL_NOT, TL_KAYDEDEN)"
        " SELECT CASE c.i WHEN 0 THEN ?4 ELSE printf('T%05d', c.i) END, date(?5, '-' || d.j || ' days'),"
        "  CASE k.n % 3 WHEN 0 THEN 'Nakit' WHEN 1 THEN 'Çek' ELSE 'Senet' END,"
        "  date(?5, '-' || d.j || ' days', '+' || ((k.n % 3) * 30) || ' days'), 100 + (k.n * 37) % 9000,"
        "  'not ' || k.n, 'P01' FROM c CROSS JOIN d CROSS JOIN k"));
    add.bind(1, qlonglong(customers)).bind(2, qlonglong(days)).bind(3, qlonglong(per))
        .bind(4, companydb::kDemoDealerCode).bind(5, kGun.toString(Qt::ISODate)).run();
    db.exec("COMMIT");
    db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    marker.tamam();
    say(QStringLiteral("tahsilat: %1 made in %2 s (%3 collections)")
            .arg(dataDir)
            .arg(double(t.elapsed()) / 1000.0, 0, 'f', 1)
            .arg(db.scalarInt(QStringLiteral("SELECT COUNT(*) FROM TB_TAHSILATLISTESI"))));
}

} // namespace

int main(int argc, char **argv)
{
    bench::Uygulama program(argc, argv);
    program.secenekler({
        {"data", "the generated demo database with the collections", "DIR", bench::Uygulama::yaninda(QStringLiteral("bench-tahsilat"))},
        {"customers", "customers with collections", "N", QStringLiteral("500")},
        {"days", "visit days of each customer", "N", QStringLiteral("365")},
        {"per", "collections per visit day", "N", QStringLiteral("5")},
        {"rounds", "timed repetitions", "N", QStringLiteral("10")},
    });
    const int rounds = program.tekrar();
    const QString dataDir = program.secenek("data");
    prepare(dataDir, program.secenek("customers").toInt(), program.secenek("days").toInt(),
            program.secenek("per").toInt());

    RecordingMessageSeam seam;
    ScopedMessageSeam scoped(&seam);
    core::FixedClock saat(QDateTime(kGun, QTime(9, 30)));
    core::ScopedClock saatKapsami(&saat);
    const db::Database db = companydb::openFolder(dataDir);
    TProgramUser user;
    user.PlasiyerKodu = QStringLiteral("P01");

    auto form = [&] {
        auto f = std::make_unique<TfrmTahsilat>(db, user);
        f->fCariKod = companydb::kDemoDealerCode;
        f->fCariIsim = QStringLiteral("ÖZTÜRK OTO");
        f->fdate = kGun;
        f->resize(820, 620);
        return f;
    };

    bench::turlarla(benchmark::RegisterBenchmark("FormAc", [&](benchmark::State &state) {
        int rows = 0;
        for (auto _ : state) {
            QElapsedTimer t;
            t.start();
            auto f = form();
            f->FormShow();
            f->grab();
            state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
            rows = f->tahsilatlar().rowCount();
        }
        state.counters["rows"] = rows;
    }), rounds);

    bench::turlarla(benchmark::RegisterBenchmark("Kaydet", [&](benchmark::State &state) {
        int rows = 0;
        for (auto _ : state) {
            auto f = form();
            f->FormShow();
            f->numYapilanTahsilatMiktari->setText(QStringLiteral("1.250,50"));
            QElapsedTimer t;
            t.start();
            f->btnKaydetClick();
            state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
            rows = f->tahsilatlar().rowCount();
            db.exec(QStringLiteral("DELETE FROM TB_TAHSILATLISTESI WHERE TL_MIKTAR = 1250.5"));
            db.exec(QStringLiteral("DELETE FROM TB_ZIYARET WHERE cari_kod = :C"), {{QStringLiteral("C"), companydb::kDemoDealerCode}});
        }
        state.counters["rows"] = rows;
    }), rounds);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
