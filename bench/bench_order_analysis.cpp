// The rep's order analysis ("Plasiyer Sipariş Analiz") over a month of ORDERS orders of LINES
// lines each, for the customers of the demo rep P01, among the demo's own orders:
//   Getir     - "Getir" ("EXEC ap_SiparisAnaliz", then "EXEC ap_SiparisAnalizDetay") to the
//               painted page (one grab lays out and paints the order list and the lines below it);
//   SiparisAc - the focus moved to another order (its lines into "Stok Bilgileri") to the painted
//               lines grid; each round takes the next order of a fixed walk through the list;
//   Yanit     - an answer written into "Yanıt" of the order in focus to the repainted list.
// Counters: cpu_ms (CPU time of the process for the round), orders, lines (rows of the order in
// focus for SiparisAc), paint_ms (the grab's part), and for Getir analiz_ms / analiz_cpu and
// detay_ms / detay_cpu (wall and CPU time of the two procedures alone, through the database layer,
// after each round). The first call of Getir and of SiparisAc is printed before the table.
//
// The data: the default demo database (2,000 products, 40 dealers, 4 reps) beside bin/ as
// bench-order-analysis, with the month's orders added in one transaction; reused while its shape
// is the same.
//
// Usage: bench_order_analysis [--data DIR] [--orders N] [--lines N] [--rounds N] [--index]
//        [--png FILE] [Google Benchmark flags]

#include "BenchAraclari.h"
#include "DemoKopyasi.h"
#include "common/grid/GridView.h"
#include "companydb/CompanyDatabase.h"
#include "companydb/DemoData.h"
#include "companydb/SqliteApi.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/EmbeddedFunctions.h"
#include "panels/PlasiyerSiparisAnalizSayfasi.h"

#include <benchmark/benchmark.h>

#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <functional>

namespace {

namespace sqlite = companydb::sqlite;
using bench::fail;
using bench::say;

const QString kTemsilci = QStringLiteral("P01");
const QDate kAyBasi(2026, 11, 1);

void prepare(const QString &dataDir, int orders, int lines)
{
    const QString shape = QStringLiteral("%1 %2").arg(orders).arg(lines);
    const bench::DemoKopyasi marker(dataDir, QStringLiteral("siparis_analiz.txt"), shape);
    if (marker.hazir()) {
        say(QStringLiteral("order analysis: reusing %1").arg(dataDir));
        return;
    }
    QElapsedTimer t;
    t.start();
    companydb::DemoOptions options;
    options.quiet = true;
    marker.uret(options);

    sqlite::Connection db(QDir(dataDir).filePath(companydb::companyFileName()));
    db.exec("BEGIN");
    {
        // Orders spread over the month's days in number order, on the rep's customers in turn;
        // every third sent by the rep, every fourth urgent, every fifth with a note.
        sqlite::Statement headers(db, QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?1),"
            " c AS (SELECT cari_kod, ROW_NUMBER() OVER (ORDER BY cari_kod) - 1 AS r FROM tb_carisabit WHERE PLASIYER_KODU = ?2),"
            " m AS (SELECT COUNT(*) AS k FROM c),"
            " b AS (SELECT IFNULL(MAX(siparis_no), 0) AS ilk FROM tb_siparis)"
            " INSERT INTO tb_siparis (siparis_no, cari_kodu, kayit_carikodu, tarih, kayit_tarihi, plasiyermi, plasiyer_kodu,"
            "  terminal_no, GONDERENID, siparis_not, SEVKTIPI, SEVKFIRMA, onaylanmis, brut_toplam, aratoplam, kdv, genel_toplam)"
            " SELECT b.ilk + 1 + n.i, c.cari_kod, c.cari_kod, date(?3, '+' || (n.i * 30 / ?1) || ' days') AS gun,"
            "  date(?3, '+' || (n.i * 30 / ?1) || ' days') || printf(' 10:%02d:00', n.i % 60),"
            "  CASE n.i % 3 WHEN 0 THEN 'E' ELSE 'H' END, CASE n.i % 3 WHEN 0 THEN ?2 ELSE '' END, n.i % 3 = 0,"
            "  CASE n.i % 3 WHEN 0 THEN ?2 ELSE c.cari_kod END,"
            "  CASE n.i % 5 WHEN 0 THEN 'Acil gönderim rica ederiz.' ELSE '' END, CASE n.i % 4 WHEN 0 THEN 'A' ELSE 'N' END,"
            "  CASE n.i % 2 WHEN 0 THEN 'ARAS KARGO' ELSE 'SERVİS ARACI' END, CASE n.i % 7 WHEN 0 THEN 'E' ELSE 'H' END,"
            "  0, 0, 0, 0"
            " FROM n CROSS JOIN m CROSS JOIN b JOIN c ON c.r = n.i % m.k"));
        headers.bind(1, qlonglong(orders)).bind(2, kTemsilci).bind(3, kAyBasi.toString(Qt::ISODate)).run();
        // Lines on distinct products of the catalogue; every fifth from a warehouse the product
        // has no row for, so that the line's state falls back to the product's best.
        sqlite::Statement rows(db, QStringLiteral(
            "WITH RECURSIVE k(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM k WHERE j + 1 < ?1),"
            " p AS (SELECT STOK_KODU, ROW_NUMBER() OVER (ORDER BY STOK_KODU) - 1 AS r FROM TB_STOKSABIT),"
            " pc AS (SELECT COUNT(*) AS n FROM p),"
            " d AS (SELECT MIN(DEPO_KODU) AS kod FROM tb_stokdepo)"
            " INSERT INTO tb_siparisdetay (siparis_no, cari_kodu, SIRA, stok_kodu, miktar, brutfiyat, liste_fiat, isk1, isk2,"
            "  netfiyat, nettoplam, KDV_ORANI, kdvli_toplam, DEPO_KODU, kayit_id, sepet_zamani)"
            " SELECT s.siparis_no, s.cari_kodu, k.j + 1, p.STOK_KODU, 1 + (s.siparis_no + k.j) % 12,"
            "  10 + (s.siparis_no * 13 + k.j * 7) % 900, 10 + (s.siparis_no * 13 + k.j * 7) % 900, 25, 10,"
            "  (10 + (s.siparis_no * 13 + k.j * 7) % 900) * 0.675, (10 + (s.siparis_no * 13 + k.j * 7) % 900) * 0.675 * (1 + (s.siparis_no + k.j) % 12),"
            "  20, (10 + (s.siparis_no * 13 + k.j * 7) % 900) * 0.81 * (1 + (s.siparis_no + k.j) % 12),"
            "  CASE k.j % 5 WHEN 4 THEN -1 ELSE d.kod END, s.GONDERENID, s.kayit_tarihi"
            " FROM tb_siparis s CROSS JOIN k CROSS JOIN pc CROSS JOIN d"
            " JOIN p ON p.r = (s.siparis_no * 31 + k.j * 17) % pc.n"
            " WHERE s.tarih >= ?2 AND s.siparis_no > (SELECT IFNULL(MAX(siparis_no), 0) FROM tb_siparisdetay)"));
        rows.bind(1, qlonglong(lines)).bind(2, kAyBasi.toString(Qt::ISODate)).run();
        db.exec("UPDATE tb_siparis SET genel_toplam = (SELECT ROUND(SUM(kdvli_toplam), 2) FROM tb_siparisdetay d"
                " WHERE d.siparis_no = tb_siparis.siparis_no) WHERE genel_toplam = 0 AND tarih >= '2026-11-01'");
    }
    db.exec("COMMIT");
    db.exec("ANALYZE");
    db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    marker.tamam();
    say(QStringLiteral("order analysis: %1 made in %2 s").arg(dataDir).arg(double(t.elapsed()) / 1000.0, 0, 'f', 1));
}

struct Olcum {
    double ms = 0, cpu = 0, paint = 0;
};

// One round: the step, then a grab of what it changed (lays out and paints the visible cells).
Olcum tur(const std::function<void()> &adim, QWidget &boyanan, QPixmap &resim)
{
    const double cpu = bench::processCpuMs();
    QElapsedTimer clock;
    clock.start();
    adim();
    const qint64 boya = clock.nsecsElapsed();
    resim = boyanan.grab();
    Olcum o;
    o.ms = double(clock.nsecsElapsed()) / 1e6;
    o.cpu = bench::processCpuMs() - cpu;
    o.paint = o.ms - double(boya) / 1e6;
    return o;
}

struct Ortam {
    db::Database db;
    TProgramUser user;
    TPlasiyerSiparisAnalizSayfasi *sayfa = nullptr;
    QPixmap resim;
    int adim = 0; // the walk through the list
};

db::Params parametreler()
{
    return {{QStringLiteral("P"), kTemsilci},
            {QStringLiteral("B"), QDateTime(kAyBasi, QTime(0, 0))},
            {QStringLiteral("S"), QDateTime(kAyBasi.addMonths(1).addDays(-1), QTime(0, 0))}};
}

// Wall and CPU time of one step.
std::pair<double, double> sureMs(const std::function<void()> &is)
{
    const double cpu = bench::processCpuMs();
    QElapsedTimer t;
    t.start();
    is();
    return {double(t.nsecsElapsed()) / 1e6, bench::processCpuMs() - cpu};
}

void Getir(benchmark::State &state, Ortam *o)
{
    double paint = 0, cpu = 0;
    std::pair<double, double> analiz, detay;
    const auto ekle = [](std::pair<double, double> &toplam, const std::pair<double, double> &m) {
        toplam.first += m.first;
        toplam.second += m.second;
    };
    for (auto _ : state) {
        const Olcum m = tur([o] { o->sayfa->btnPAnalizGetir->click(); }, *o->sayfa, o->resim);
        state.SetIterationTime(m.ms / 1000.0);
        paint += m.paint;
        cpu += m.cpu;
        ekle(analiz, sureMs([o] {
            benchmark::DoNotOptimize(o->db.query(QStringLiteral("EXEC ap_SiparisAnaliz :P,:B,:S"), parametreler()).rowCount());
        }));
        ekle(detay, sureMs([o] {
            benchmark::DoNotOptimize(o->db.query(QStringLiteral("EXEC ap_SiparisAnalizDetay :P,:B,:S"), parametreler()).rowCount());
        }));
    }
    const double n = double(state.iterations());
    state.counters["orders"] = o->sayfa->grdPSiparisView1->model()->rowCount();
    state.counters["cpu_ms"] = cpu / n;
    state.counters["analiz_ms"] = analiz.first / n;
    state.counters["analiz_cpu"] = analiz.second / n;
    state.counters["detay_ms"] = detay.first / n;
    state.counters["detay_cpu"] = detay.second / n;
    state.counters["paint_ms"] = paint / n;
}

// The next order of the walk: a stride through the list, so that neighbours and far rows alike
// come into focus.
void sonrakiSiparis(Ortam *o)
{
    GridView *g = o->sayfa->grdPSiparisView1;
    const int n = g->model()->rowCount();
    o->adim = (o->adim + 7919) % n;
    g->setCurrentIndex(g->model()->index(o->adim, 1));
}

void SiparisAc(benchmark::State &state, Ortam *o)
{
    double cpu = 0, paint = 0;
    for (auto _ : state) {
        const Olcum m = tur([o] { sonrakiSiparis(o); }, *o->sayfa->tabStokBilgileri, o->resim);
        state.SetIterationTime(m.ms / 1000.0);
        cpu += m.cpu;
        paint += m.paint;
    }
    const double n = double(state.iterations());
    state.counters["lines"] = o->sayfa->grdPSiparisView2->model()->rowCount();
    state.counters["cpu_ms"] = cpu / n;
    state.counters["paint_ms"] = paint / n;
}

void Yanit(benchmark::State &state, Ortam *o)
{
    double cpu = 0;
    for (auto _ : state) {
        const qlonglong no = o->sayfa->OdakSiparisNo();
        const QString metin = QStringLiteral("Yarın sevk edilir %1").arg(o->adim++);
        const Olcum m = tur([o, no, metin] {
            if (!o->sayfa->DegerYaz(no, QStringLiteral("siparis_yanit"), metin))
                fail(QStringLiteral("the answer was not written"));
        }, *o->sayfa->grdPSiparisView1, o->resim);
        state.SetIterationTime(m.ms / 1000.0);
        cpu += m.cpu;
    }
    state.counters["cpu_ms"] = cpu / double(state.iterations());
}

void ilkTur(const char *ad, const Olcum &m) { say(QStringLiteral("%1: first call %2 ms wall, %3 ms CPU").arg(QLatin1String(ad)).arg(m.ms, 0, 'f', 1).arg(m.cpu, 0, 'f', 1)); }

} // namespace

int main(int argc, char **argv)
{
    bench::Uygulama program(argc, argv);
    program.secenekler({
        {"data", "the generated demo database", "DIR", bench::Uygulama::yaninda(QStringLiteral("bench-order-analysis"))},
        {"orders", "orders of the rep's customers in the month", "N", QStringLiteral("20000")},
        {"lines", "lines per order", "N", QStringLiteral("10")},
        {"rounds", "timed repetitions", "N", QStringLiteral("9")},
        {"index", "trial: create this index before measuring (name:table(columns))", "SQL", QString()},
        {"png", "save the painted page to this file", "FILE", QString()},
    });
    const int rounds = program.tekrar();
    RecordingMessageSeam seam;
    ScopedMessageSeam scoped(&seam);
    try {
        const QString dataDir = program.secenek("data");
        prepare(dataDir, program.secenek("orders").toInt(), program.secenek("lines").toInt());
        db::setEmbeddedNow([] { return QDateTime(QDate(2026, 12, 12), QTime(9, 30)); });
        Ortam o{companydb::openFolder(dataDir), {}, nullptr, {}, 0};
        if (program.parser.isSet(QStringLiteral("index"))) {
            // name:table(columns), e.g. ix_deneme:tb_siparisdetay(siparis_no,stok_kodu)
            const QString tanim = program.secenek("index");
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\w+):(\\w+)\\(([\\w, ]+)\\)$")).match(tanim);
            if (!m.hasMatch())
                fail(QStringLiteral("--index wants name:table(columns), letters, digits and _ only"));
            o.db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)").arg(m.captured(1), m.captured(2), m.captured(3)));
            say(QStringLiteral("trial index %1").arg(tanim));
        }
        o.user.CariPlasiyerKodu = kTemsilci;
        o.user.KullaniciTipi = 1;
        o.user.Plasiyermi = QStringLiteral("E");
        TPlasiyerSiparisAnalizSayfasi sayfa(o.db, o.user);
        sayfa.hataBildir = [](const std::exception &e) { fail(QString::fromLocal8Bit(e.what())); };
        sayfa.resize(1600, 900);
        sayfa.show();
        sayfa.dtPAnalizBas->setDate(kAyBasi);
        sayfa.dtPAnalizBit->setDate(kAyBasi.addMonths(1).addDays(-1));
        o.sayfa = &sayfa;

        ilkTur("Getir", tur([&] { sayfa.btnPAnalizGetir->click(); }, sayfa, o.resim));
        const int siparis = sayfa.grdPSiparisView1->model()->rowCount();
        const qlonglong satir = o.db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay d JOIN tb_siparis s"
                                                           " ON s.siparis_no = d.siparis_no WHERE s.tarih >= :B AND s.tarih < :S"),
                                            {{QStringLiteral("B"), kAyBasi.toString(Qt::ISODate)},
                                             {QStringLiteral("S"), kAyBasi.addMonths(1).toString(Qt::ISODate)}}).toLongLong();
        say(QStringLiteral("orders shown %1, lines of the month %2").arg(siparis).arg(satir));
        if (siparis == 0 || sayfa.grdPSiparisView2->model()->rowCount() == 0)
            fail(QStringLiteral("the page stayed empty"));
        if (program.parser.isSet(QStringLiteral("png")))
            o.resim.save(program.secenek("png"));
        ilkTur("SiparisAc", tur([&] { sonrakiSiparis(&o); }, *sayfa.tabStokBilgileri, o.resim));

        bench::turlarla(benchmark::RegisterBenchmark("Getir", Getir, &o), rounds);
        bench::turlarla(benchmark::RegisterBenchmark("SiparisAc", SiparisAc, &o), rounds * 5);
        bench::turlarla(benchmark::RegisterBenchmark("Yanit", Yanit, &o), rounds);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    } catch (const db::DbError &e) {
        fail(e.message());
    } catch (const std::exception &e) {
        fail(QString::fromLocal8Bit(e.what()));
    }
    return 0;
}
