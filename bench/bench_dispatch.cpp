// The dispatch note dialog of sales support ("Sipariş Birleştirme") on a generated demo database:
//   Listele - "Stokları Getir" for a customer with OPEN open ERP order lines: the listing statement
//             over the order headers, lines and the product card with its stock on hand, the grid
//             filled and painted once (grab);
//   Olustur - "İrsaliye Oluştur" with LINES of those lines selected and the question answered
//             "yes" through the message seam: the checks, the lines re-read from the ERP, the note
//             saved by the embedded ERP with LINES lines, the delivered quantities raised, commit,
//             the dialog reset. The listing and the selection before each press are not timed.
// Counters: rows, the grid's rows; paint_ms, the grab's part of the listing; statement_ms, the
// listing statement alone after each round (outside the dialog's time); cpu_ms, the CPU time of all
// the process's threads in the timed part, which a busy machine does not stretch; lines, the note's
// lines.
//
// The data: a fresh demo database of PRODUCTS products in a temporary folder, to which the setup
// adds OPEN/20 ERP orders of 20 lines each for the demo dealer (branch 0, products spread over the
// catalogue, stock enough for every line), so every run starts from the same shape.
//
// Usage: bench_dispatch [--products N] [--open N] [--lines N] [--rounds N] [--png FILE]
//                       [Google Benchmark flags]

#include "common/grid/GridView.h"
#include "BenchAraclari.h"
#include "DestekKurulumu.h"
#include "companydb/CompanyDatabase.h"
#include "companydb/DemoData.h"
#include "core/Messages.h"
#include "core/ProgramDurumu.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/DbError.h"
#include "erp/EmbeddedErp.h"
#include "orders/frmSiparisBirlestirme.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

namespace {

const QString kIrsaliyeTamam = QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi...");
const QString kFisOnEki = QStringLiteral("D"); // the benchmark's orders, D + 14 digits

using bench::fail;
using bench::say;
using bench::processCpuMs;

// OPEN open lines of the demo dealer in orders of 20 lines on branch 0, the branch the dialog
// starts on; every product of them gets stock enough in a warehouse of its own.
void addOpenLines(const db::Database &db, int open)
{
    const qlonglong products = db.scalar(QStringLiteral("SELECT MAX(STOK_ID) FROM TB_STOKSABIT")).toLongLong();
    const db::Params p{{QStringLiteral("C"), companydb::kDemoDealerCode},
                       {QStringLiteral("L"), open},
                       {QStringLiteral("ADIM"), std::max<qlonglong>(1, products / open)},
                       {QStringLiteral("MAX"), products}};
    db::Transaction tx(db);
    db.exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < :L)"
                " INSERT INTO erp.TBLSIPATRA (FISNO, STHAR_FTIRSIP, STRA_SIPKONT, STOK_KODU, STHAR_TARIH, STHAR_TESTAR,"
                "  STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_NF, STHAR_BF, STHAR_SATISK,"
                "  STHAR_KDV, STHAR_ACIKLAMA, STHAR_CARIKOD, SUBE_KODU, DEPO_KODU)"
                " SELECT printf('D%014d', n.i / 20), '6', 1 + n.i % 20, s.STOK_KODU,"
                "  date('2026-12-12', '-' || (n.i / 20 % 30) || ' days'), '2026-12-20', 'C', 'H',"
                "  1 + n.i % 9, 1 + n.i % 9, 0, round(s.LISTE_FIAT * 0.62, 2), s.LISTE_FIAT, 38, 20, :C, :C, 0, 1"
                " FROM n JOIN TB_STOKSABIT s ON s.STOK_ID = 1 + (n.i * :ADIM) % :MAX"),
            p);
    db.exec(QStringLiteral("INSERT INTO erp.TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, SUBE_KODU, TARIH, SIPARIS_TEST,"
                           " TIPI, ACIKLAMA, KAYITTARIHI)"
                           " SELECT FISNO, '6', :C, 0, MIN(STHAR_TARIH), MIN(STHAR_TESTAR), 2, 'B2B-' || FISNO,"
                           "  MIN(STHAR_TARIH) FROM erp.TBLSIPATRA WHERE FISNO LIKE 'D%' AND length(FISNO) = 15"
                           " GROUP BY FISNO"),
            p);
    db.exec(QStringLiteral("INSERT OR REPLACE INTO erp.TBLSTOKPH (STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK, TOP_CIKIS_MIK)"
                           " SELECT DISTINCT STOK_KODU, 99, 1000000, 0 FROM erp.TBLSIPATRA"
                           " WHERE FISNO LIKE 'D%' AND length(FISNO) = 15"),
            p);
    tx.commit();
}

struct Setup : DestekKurulumu {
    explicit Setup(const db::Database &d)
        : DestekKurulumu(d, QStringLiteral("destek"), QStringLiteral("R"))
    {
        user.PlasiyerKodu = QStringLiteral("DST");
    }
};

// The dialog as the window opens it, at a size of its own, on the demo dealer.
class Dispatch {
public:
    Dispatch(Setup &s, RecordingMessageSeam &seam)
        : m_db(s.db)
        , m_d(s.db, s.user, s.properties, s.erp.kernelFactory())
        , m_seam(seam)
    {
        m_d.rehber = [](TRehberListType) { return QString(); };
        m_d.setWindowState(Qt::WindowNoState);
        m_d.resize(1500, 800);
        m_d.show();
    }

    double list(double *paintMs)
    {
        m_d.edtCariKodu->setText(companydb::kDemoDealerCode);
        if (!m_d.edtCariKoduExit())
            fail(QStringLiteral("the demo dealer is unknown"));
        QElapsedTimer clock;
        const double cpu = processCpuMs();
        clock.start();
        m_d.btnStokGetir->click();
        const qint64 listed = clock.nsecsElapsed();
        m_painted = m_d.grab();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        m_cpuMs = processCpuMs() - cpu;
        if (paintMs)
            *paintMs = ms - double(listed) / 1e6;
        m_rows = m_d.listeAcik() ? m_d.qryMusteriSiparis().rowCount() : 0;
        if (m_rows == 0)
            fail(QStringLiteral("nothing listed"));
        return ms;
    }

    // A note of `lines` of the benchmark's orders that are still open; the listing is not timed.
    double create(int lines)
    {
        list(nullptr);
        const db::ResultSet &rs = m_d.qryMusteriSiparis();
        QItemSelection rows;
        int picked = 0;
        for (int r = 0; r < rs.rowCount() && picked < lines; ++r) {
            if (rs.str(r, "FISNO").startsWith(kFisOnEki) && rs.toDouble(r, "KESILECEKMIK") > 0) {
                rows.select(m_d.grdStok->model()->index(r, 0), m_d.grdStok->model()->index(r, 0));
                ++picked;
            }
        }
        if (picked < lines)
            fail(QStringLiteral("only %1 open lines left for a note of %2").arg(picked).arg(lines));
        m_d.grdStok->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_d.chkBasim->setChecked(false);
        m_seam.clear();
        m_seam.answers = {true};
        QElapsedTimer clock;
        const double cpu = processCpuMs();
        clock.start();
        m_d.btnEvet->click();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        m_cpuMs = processCpuMs() - cpu;
        bool done = false;
        for (const auto &m : m_seam.shown)
            done = done || m.text == kIrsaliyeTamam;
        if (!done) {
            QStringList texts;
            for (const auto &m : m_seam.shown)
                texts << m.text;
            fail(QStringLiteral("the note failed: %1").arg(texts.join(QStringLiteral(" | "))));
        }
        return ms;
    }

    // The listing statement alone, as the dialog runs it.
    double statement() const
    {
        orders::ListeGirdisi girdi;
        girdi.cariKodu = companydb::kDemoDealerCode;
        girdi.subeKodu = m_d.cmbSubeKodu->currentText();
        const auto sorgu = orders::IrsaliyeSatirSorgusu(girdi);
        QElapsedTimer clock;
        clock.start();
        const db::ResultSet rs = m_db.query(sorgu->metin, sorgu->params, 60);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (rs.rowCount() != m_rows)
            fail(QStringLiteral("the statement alone gave %1 rows, the dialog %2").arg(rs.rowCount()).arg(m_rows));
        return ms;
    }

    int rows() const { return m_rows; }
    double cpuMs() const { return m_cpuMs; }
    const QPixmap &painted() const { return m_painted; }

private:
    db::Database m_db;
    TfrmSiparisBirlestirme m_d;
    RecordingMessageSeam &m_seam;
    QPixmap m_painted;
    int m_rows = 0;
    double m_cpuMs = 0;
};

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0); // unless another platform is asked for
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // the figures with a decimal point

    const struct {
        const char *name, *help, *value, *fallback;
    } options[] = {
        {"products", "products of the generated demo database", "N", "100000"},
        {"open", "open ERP order lines of the demo dealer", "N", "5000"},
        {"lines", "lines per dispatch note", "N", "300"},
        {"rounds", "timed repetitions", "N", "9"},
        {"png", "save the painted list", "FILE", ""},
    };
    QCommandLineParser parser;
    for (const auto &o : options)
        parser.addOption({QString::fromLatin1(o.name), QString::fromLatin1(o.help), QString::fromLatin1(o.value),
                          QString::fromLatin1(o.fallback)});
    parser.process(app);
    const int open = std::max(20, parser.value(QStringLiteral("open")).toInt());
    const int lines = std::max(1, parser.value(QStringLiteral("lines")).toInt());
    const int rounds = std::max(1, parser.value(QStringLiteral("rounds")).toInt());
    if (lines * (rounds + 1) > open)
        fail(QStringLiteral("%1 open lines do not cover %2 notes of %3 lines").arg(open).arg(rounds + 1).arg(lines));

    RecordingMessageSeam seam;
    ScopedMessageSeam scoped(&seam);
    try {
        QTemporaryDir data;
        QElapsedTimer made;
        made.start();
        companydb::DemoOptions demo;
        demo.products = std::max(1000, parser.value(QStringLiteral("products")).toInt());
        demo.quiet = true;
        companydb::generateDemoData(data.path(), demo);
        const db::Database db = companydb::openFolder(data.path());
        addOpenLines(db, open);
        ProgramDurumu::GirisYapildi = true;
        Setup setup(db);
        say(QStringLiteral("products: %1, ERP order lines: %2, open lines of %3: %4 (made in %5 s)")
                .arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT")).toLongLong())
                .arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM erp.TBLSIPATRA")).toLongLong())
                .arg(companydb::kDemoDealerCode)
                .arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM erp.TBLSIPATRA WHERE STHAR_CARIKOD = :C"
                                              " AND STHAR_HTUR = 'H' AND STHAR_GCMIK > FIRMA_DOVTUT"),
                               {{QStringLiteral("C"), companydb::kDemoDealerCode}})
                         .toLongLong())
                .arg(double(made.elapsed()) / 1000.0, 0, 'f', 1));

        // How SQLite runs the listing, for the figures' notes.
        orders::ListeGirdisi girdi;
        girdi.cariKodu = companydb::kDemoDealerCode;
        girdi.subeKodu = QStringLiteral("0");
        const auto sorgu = orders::IrsaliyeSatirSorgusu(girdi);
        const db::ResultSet plan = db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sorgu->metin, sorgu->params);
        for (int r = 0; r < plan.rowCount(); ++r)
            say(QStringLiteral("plan: %1").arg(plan.str(r, "detail")));

        Dispatch dispatch(setup, seam);
        say(QStringLiteral("Listele: first listing %1 ms, %2 rows").arg(dispatch.list(nullptr), 0, 'f', 1).arg(dispatch.rows()));
        if (parser.isSet(QStringLiteral("png")))
            dispatch.painted().save(parser.value(QStringLiteral("png")));

        benchmark::RegisterBenchmark("Listele", [&dispatch](benchmark::State &state) {
            double paint = 0, statement = 0, cpu = 0;
            for (auto _ : state) {
                double p = 0;
                state.SetIterationTime(dispatch.list(&p) / 1000.0);
                paint += p;
                cpu += dispatch.cpuMs();
                statement += dispatch.statement();
            }
            state.counters["rows"] = dispatch.rows();
            state.counters["paint_ms"] = paint / double(state.iterations());
            state.counters["statement_ms"] = statement / double(state.iterations());
            state.counters["cpu_ms"] = cpu / double(state.iterations());
        })->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(rounds)->UseManualTime()->ReportAggregatesOnly(true);
        // The first note (a warm-up) comes after the listings, which see every open line.
        benchmark::RegisterBenchmark("Olustur", [&dispatch, lines, first = true](benchmark::State &state) mutable {
            if (first) {
                say(QStringLiteral("Olustur: first note %1 ms").arg(dispatch.create(lines), 0, 'f', 1));
                first = false;
            }
            double cpu = 0;
            for (auto _ : state) {
                state.SetIterationTime(dispatch.create(lines) / 1000.0);
                cpu += dispatch.cpuMs();
            }
            state.counters["lines"] = lines;
            state.counters["cpu_ms"] = cpu / double(state.iterations());
        })->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(rounds)->UseManualTime()->ReportAggregatesOnly(true);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        say(QStringLiteral("dispatch notes: %1 with %2 stock movements")
                .arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM erp.TBLFATUIRS WHERE FTIRSIP = '3' AND FATIRS_NO LIKE 'R%'"))
                         .toLongLong())
                .arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM erp.TBLSTHAR WHERE STHAR_FTIRSIP = '3'"
                                              " AND FISNO LIKE 'R%'"))
                         .toLongLong()));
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
