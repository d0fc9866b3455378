// The order detail of sales support on the demo database of a million products:
//   Ac     - TFrmSiparisDetay for a waiting order of LINES lines: created, shown (which loads the
//            header, "EXEC ap_SiparisGetir", the lines, "EXEC ap_SiparisDetayKalem", the balance
//            over tblcahar and the grade), grabbed once (lays out and paints every visible cell
//            with the footer) and closed;
//   Aktar  - the transfer behind "Netsis'e Aktar" (orders::SiparisAktarimi::aktar, as the dialog
//            calls it after its question) of another waiting order of LINES lines into the
//            embedded ERP: company write transaction, still-waiting check, ERP document with
//            LINES lines saved, order marked transferred, commit.
// Counters: statement_ms, the four statements of the opening run alone after each round (outside
// the dialog's time); paint_ms, the grab's part of the opening.
//
// The data: a copy of the 1,000,000-product demo database (the search benchmarks' bench-search-1m
// beside bin/, generated when missing) with ACCOUNT movements for every customer, kept beside bin/
// as bench-orderdetail-1m and reused while its shape is the same. Every run adds the order it opens
// and the orders it transfers for dealer 1203, their products spread over the whole catalogue.
//
// Usage: bench_order_detail [--source DIR] [--data DIR] [--lines N] [--account N] [--rounds N]
//                           [--png FILE] [Google Benchmark flags]

#include "DemoKopyasi.h"
#include "BenchAraclari.h"
#include "DestekKurulumu.h"
#include "companydb/CompanyDatabase.h"
#include "companydb/DemoData.h"
#include "companydb/SqliteApi.h"
#include "core/Messages.h"
#include "core/ProgramDurumu.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/DbError.h"
#include "erp/EmbeddedErp.h"
#include "orders/SiparisAktarimi.h"
#include "orders/frmSiparisDetay.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

namespace sqlite = companydb::sqlite;

using bench::fail;
using bench::say;

// The account movements: ACCOUNT per customer over two years, invoices and payments in turn.
void prepareAccounts(const QString &sourceDir, const QString &dataDir, int account)
{
    const bench::DemoKopyasi copy(dataDir, QStringLiteral("detay.txt"), QStringLiteral("1 %1").arg(account));
    if (copy.hazir()) {
        say(QStringLiteral("order detail: reusing %1").arg(dataDir));
        return;
    }
    QElapsedTimer t;
    t.start();
    copy.kopyala(sourceDir, say);
    sqlite::Connection db(QDir(dataDir).filePath(companydb::companyFileName()));
    db.exec("BEGIN");
    sqlite::Statement add(db, QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?1)"
        " INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, borc, alacak, hareket_turu,"
        "  sube_kodu, plasiyer_kodu)"
        " SELECT c.cari_kod, date('2026-12-12', '-' || (730 - n.i * 730 / ?1) || ' days'),"
        "  date('2026-12-12', '-' || (730 - n.i * 730 / ?1) || ' days', CASE n.i % 2 WHEN 0 THEN '+60 days' ELSE '+0 days' END),"
        "  printf('B%014d', c.rowid * ?1 + n.i), CASE n.i % 2 WHEN 0 THEN 'Satış Faturası' ELSE 'Nakit Tahsilat' END,"
        "  CASE n.i % 2 WHEN 0 THEN 1000 + (n.i * 37) % 9000 ELSE 0 END,"
        "  CASE n.i % 2 WHEN 1 THEN 900 + (n.i * 53) % 8000 ELSE 0 END,"
        "  CASE n.i % 2 WHEN 0 THEN 'FATURA' ELSE 'TAHSILAT' END, 0, IFNULL(c.PLASIYER_KODU, '')"
        " FROM tb_carisabit c CROSS JOIN n"));
    add.bind(1, qlonglong(account)).run();
    db.exec("COMMIT");
    db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    copy.tamam();
    say(QStringLiteral("order detail: %1 made in %2 s (%3 account movements)")
            .arg(dataDir)
            .arg(double(t.elapsed()) / 1000.0, 0, 'f', 1)
            .arg(db.scalarInt(QStringLiteral("SELECT COUNT(*) FROM tblcahar"))));
}

// A waiting order of the demo dealer with LINES lines of products spread over the catalogue (one
// line in 37 with a fourth discount, drawn red), its totals as the order submission leaves them.
qlonglong addOrder(const db::Database &db, int lines, int salt)
{
    const qlonglong no = db.scalar(QStringLiteral("SELECT IFNULL(MAX(siparis_no), 0) + 1 FROM tb_siparis")).toLongLong();
    const qlonglong products = db.scalar(QStringLiteral("SELECT MAX(STOK_ID) FROM TB_STOKSABIT")).toLongLong();
    const db::Params p{{QStringLiteral("NO"), no},
                       {QStringLiteral("C"), companydb::kDemoDealerCode},
                       {QStringLiteral("L"), lines},
                       {QStringLiteral("ADIM"), std::max<qlonglong>(1, products / lines)},
                       {QStringLiteral("K"), salt},
                       {QStringLiteral("MAX"), products}};
    db::Transaction tx(db);
    db.exec(QStringLiteral("INSERT INTO tb_siparis (siparis_no, cari_kodu, kayit_carikodu, tarih, kayit_tarihi, GONDERENID,"
                           " siparis_not, SEVKTIPI, SEVKFIRMA, SUBE_KODU, DEPO_KODU, genel_isk1o)"
                           " SELECT :NO, :C, :C, '2026-12-11', '2026-12-11 10:00:00', :C,"
                           "  'Acil gönderim rica ederiz; eksik kalanlar bakiyeye yazılsın.', 'N', 'ARAS KARGO',"
                           "  SUBE_KODU, DEPO_KODU, 2 FROM TB_SUBELER ORDER BY SUBE_KODU, DEPO_KODU LIMIT 1"),
            p);
    db.exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < :L)"
                " INSERT INTO tb_siparisdetay (siparis_no, cari_kodu, SIRA, stok_kodu, miktar, brutfiyat, liste_fiat,"
                "  isk1, isk2, isk4, netfiyat, nettoplam, KDV_ORANI, kdvli_toplam, DEPO_KODU, kayit_id)"
                " SELECT :NO, :C, n.i + 1, s.STOK_KODU, 1 + n.i % 9, s.LISTE_FIAT, s.LISTE_FIAT, 25, 10,"
                "  CASE WHEN n.i % 37 = 5 THEN 3 ELSE 0 END, round(s.LISTE_FIAT * 0.675, 2),"
                "  round(s.LISTE_FIAT * 0.675, 2) * (1 + n.i % 9), s.KDV_ORANI,"
                "  round(round(s.LISTE_FIAT * 0.675, 2) * (1 + n.i % 9) * (100 + s.KDV_ORANI) / 100, 2),"
                "  (SELECT DEPO_KODU FROM tb_siparis WHERE siparis_no = :NO), :C"
                " FROM n JOIN TB_STOKSABIT s ON s.STOK_ID = 1 + (n.i * :ADIM + :K * 7919) % :MAX"),
            p);
    db.exec(QStringLiteral("UPDATE tb_siparis SET (brut_toplam, iskonto, aratoplam, kdv, genel_toplam) ="
                           " (SELECT SUM(brutfiyat * miktar), SUM(brutfiyat * miktar) - SUM(nettoplam), SUM(nettoplam),"
                           "  SUM(kdvli_toplam - nettoplam), SUM(kdvli_toplam) FROM tb_siparisdetay WHERE siparis_no = :NO)"
                           " WHERE siparis_no = :NO"),
            p);
    tx.commit();
    return no;
}

struct Setup : DestekKurulumu {
    explicit Setup(const db::Database &d)
        : DestekKurulumu(d, QStringLiteral("D01"), QStringLiteral("S"))
    {
    }
};

// The dialog as the window opens it, shown at a size of its own (not maximised to the offscreen
// screen) and painted once; the grab is kept for --png.
class DetailOpening {
public:
    DetailOpening(Setup &s, qlonglong no)
        : m_s(s)
        , m_no(no)
    {
    }
    double open(double *paintMs)
    {
        QElapsedTimer clock;
        clock.start();
        TFrmSiparisDetay d(m_s.db, m_s.user, m_s.properties, m_s.erp.kernelFactory());
        d.SiparisNo = m_no;
        d.setWindowState(Qt::WindowNoState);
        d.resize(1700, 900);
        d.show();
        const qint64 shown = clock.nsecsElapsed();
        m_painted = d.grab();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (paintMs)
            *paintMs = ms - double(shown) / 1e6;
        m_lines = d.qrySiparisDetay().rowCount();
        m_balance = d.edtBakiye->text();
        d.close();
        if (m_lines == 0 || m_balance.isEmpty())
            fail(QStringLiteral("the order did not open"));
        return ms;
    }
    // The opening's statements alone: header, lines, balance and grade.
    double statements() const
    {
        QElapsedTimer clock;
        clock.start();
        const db::Params no{{QStringLiteral("siparis_no"), m_no}};
        m_s.db.query(QStringLiteral("exec ap_SiparisGetir :siparis_no"), no);
        m_s.db.query(QStringLiteral("EXEC ap_SiparisDetayKalem :siparis_no"), no);
        m_s.db.query(QStringLiteral("SELECT case when sum(borc)>0 then sum(borc) else 0 end TBORC "
                                    ",case when sum(alacak)>0 then sum(alacak) else 0 end TALACAK "
                                    " from tblcahar where cari_kod=:cari_kod"),
                     {{QStringLiteral("cari_kod"), companydb::kDemoDealerCode}});
        m_s.db.query(QStringLiteral("select sum(netfiyat*miktar) nettoplam,sum(alis_fiat1*miktar) as alistoplam"
                                    " from tb_siparisdetay,tb_stoksabit where siparis_no=:siparis_no"
                                    "   and tb_siparisdetay.stok_kodu=tb_stoksabit.stok_kodu"),
                     {{QStringLiteral("siparis_no"), QString::number(m_no)}});
        return double(clock.nsecsElapsed()) / 1e6;
    }
    const QPixmap &painted() const { return m_painted; }
    int lines() const { return m_lines; }
    const QString &balance() const { return m_balance; }

private:
    Setup &m_s;
    qlonglong m_no;
    QPixmap m_painted;
    int m_lines = 0;
    QString m_balance;
};

// One transfer of a fresh waiting order per call; the orders are made before the timing starts.
class Transfers {
public:
    Transfers(Setup &s, std::vector<qlonglong> orders)
        : m_s(s)
        , m_orders(std::move(orders))
    {
    }
    double transferNext()
    {
        if (m_next >= m_orders.size())
            fail(QStringLiteral("no waiting order left for the transfer"));
        orders::AktarimAyarlari a;
        a.seriOtomatik = true;
        a.erpGirisi.company = QStringLiteral("DEMO");
        a.erpGirisi.databaseUser = QStringLiteral("erp");
        a.erpGirisi.user = QStringLiteral("TICARI");
        orders::AktarimGirdisi g;
        g.siparisNo = m_orders[m_next++];
        g.seri = QStringLiteral("S");
        g.belgeTarihi = QDate(2026, 12, 12);
        g.cevap = QStringLiteral("Yarın sevk edilecek");
        QElapsedTimer clock;
        clock.start();
        const orders::SiparisAktarimi aktarim(m_s.db, m_s.user.KullaniciKodu, a, m_s.erp.kernelFactory());
        const orders::AktarimSonucu r = aktarim.aktar(g);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (r.durum != orders::AktarimDurumu::Aktarildi)
            fail(QStringLiteral("transfer of %1 failed: %2").arg(g.siparisNo).arg(r.mesaj));
        m_lastErp = r.erpNo;
        return ms;
    }
    const QString &lastErp() const { return m_lastErp; }

private:
    Setup &m_s;
    std::vector<qlonglong> m_orders;
    size_t m_next = 0;
    QString m_lastErp;
};

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0); // unless another platform is asked for
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // the figures with a decimal point

    // Defaults beside bin/, where the other benchmarks keep their data too.
    const QDir besideBin(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    QCommandLineParser parser;
    bench::secenekleriOku(parser, app, {
        {"source", "1,000,000-product demo database", "DIR", besideBin.absoluteFilePath(QStringLiteral("bench-search-1m"))},
        {"data", "its copy with the account movements", "DIR", besideBin.absoluteFilePath(QStringLiteral("bench-orderdetail-1m"))},
        {"lines", "lines per order", "N", QStringLiteral("500")},
        {"account", "account movements per customer", "N", QStringLiteral("2000")},
        {"rounds", "timed repetitions", "N", QStringLiteral("9")},
        {"png", "save the painted dialog", "FILE", QString()},
    });
    const int lines = std::max(1, parser.value(QStringLiteral("lines")).toInt());
    const int rounds = std::max(1, parser.value(QStringLiteral("rounds")).toInt());

    // Questions of the dialog would need a user; the benchmark answers none and shows nothing.
    RecordingMessageSeam seam;
    ScopedMessageSeam scoped(&seam);
    try {
        prepareAccounts(parser.value(QStringLiteral("source")), parser.value(QStringLiteral("data")),
                        parser.value(QStringLiteral("account")).toInt());
        const db::Database db = companydb::openFolder(parser.value(QStringLiteral("data")));
        ProgramDurumu::GirisYapildi = true;
        Setup setup(db);

        QElapsedTimer made;
        made.start();
        const qlonglong opened = addOrder(db, lines, 0);
        std::vector<qlonglong> toTransfer;
        for (int i = 0; i <= rounds; ++i)
            toTransfer.push_back(addOrder(db, lines, i + 1));
        say(QStringLiteral("products: %1, orders: %2, order lines: %3, account movements: %4 (%5 orders of %6 lines"
                           " made in %7 s)")
                .arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT")).toLongLong())
                .arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparis")).toLongLong())
                .arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay")).toLongLong())
                .arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblcahar")).toLongLong())
                .arg(rounds + 2)
                .arg(lines)
                .arg(double(made.elapsed()) / 1000.0, 0, 'f', 1));

        DetailOpening detail(setup, opened);
        Transfers transfers(setup, toTransfer);
        say(QStringLiteral("Ac: first opening %1 ms, %2 lines, Bakiye %3 (statements alone afterwards %4 ms)")
                .arg(detail.open(nullptr), 0, 'f', 1)
                .arg(detail.lines())
                .arg(detail.balance())
                .arg(detail.statements(), 0, 'f', 1));
        say(QStringLiteral("Aktar: first transfer %1 ms, ERP number %2")
                .arg(transfers.transferNext(), 0, 'f', 1)
                .arg(transfers.lastErp()));
        if (parser.isSet(QStringLiteral("png")))
            detail.painted().save(parser.value(QStringLiteral("png")));

        benchmark::RegisterBenchmark("Ac", [&detail](benchmark::State &state) {
            double paint = 0, statements = 0;
            for (auto _ : state) {
                double p = 0;
                state.SetIterationTime(detail.open(&p) / 1000.0);
                paint += p;
                statements += detail.statements();
            }
            state.counters["lines"] = detail.lines();
            state.counters["paint_ms"] = paint / double(state.iterations());
            state.counters["statement_ms"] = statements / double(state.iterations());
        })->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(rounds)->UseManualTime()->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark("Aktar", [&transfers, lines](benchmark::State &state) {
            for (auto _ : state)
                state.SetIterationTime(transfers.transferNext() / 1000.0);
            state.counters["lines"] = lines;
        })->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(rounds)->UseManualTime()->ReportAggregatesOnly(true);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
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
