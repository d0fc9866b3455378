// The order pages from their own load to a painted page, on the demo database of a million
// products with a large order history:
//   Onaylanmamis - TSiparisTakipSayfasi (unapproved) of the demo dealer: its Yukle ("EXEC ap_Siparis"
//                  and "EXEC ap_SiparisDetay" with ONAY 'H') fills the order grid and, for the
//                  focused order, the "Stok Bilgileri" grid; then one grab() of the shown page
//                  (lays it out and paints every visible cell);
//   Onaylanmis   - the same page in its approved mode (ONAY 'E');
//   OnayKuyrugu  - TSiparisOnaySayfasi: the reload behind "Yenile" and the timer ("EXEC
//                  ap_BekleyenSiparis" with "Kilitliler Gelmesin" ticked), its grid with the footer
//                  and the navigator, grabbed once.
// Counters: paint_ms, the grab's part of the round; statement_ms, the statements of the load run
// once more alone after each round (not in the page's time), to tell the database's share.
//
// The data: a copy of the 1,000,000-product demo database (generated beside bin/ into
// bench-search-1m when missing, as the search benchmarks do) gets, for the demo dealer, ORDERS
// waiting orders and ORDERS transferred orders of LINES lines each (both lists show ORDERS orders
// and ORDERS x LINES lines), waiting orders of other dealers until the approval queue shows QUEUE
// (locked ones, which it leaves out, come on top), and HISTORY transferred orders of other
// dealers with 10 lines each, so that the lists are picked out of a table of realistic size.
// Products are spread over the whole catalogue. The copy is kept (bench-orders-1m beside bin/)
// and reused while its shape is the same.
//
// Usage: bench_orders [--source DIR] [--data DIR] [--orders N] [--lines N] [--queue N]
//                     [--history N] [--rounds N] [--png PREFIX] [Google Benchmark flags]

#include "DemoKopyasi.h"
#include "companydb/CompanyDatabase.h"
#include "companydb/DemoData.h"
#include "companydb/SqliteApi.h"
#include "core/ProgramDurumu.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/DbError.h"
#include "orders/SiparisOnaySayfasi.h"
#include "orders/SiparisTakipSayfasi.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sys/resource.h>

namespace {

namespace sqlite = companydb::sqlite;

struct Shape {
    int orders = 2000;   // per approval state, for the demo dealer
    int lines = 20;      // per order of the demo dealer
    int queue = 5000;    // waiting orders of all dealers
    int history = 20000; // transferred orders of other dealers

    QString text() const { return QStringLiteral("2 %1 %2 %3 %4").arg(orders).arg(lines).arg(queue).arg(history); }
};

// Progress lines go out at once: the data preparation takes a while.
void say(const QString &line)
{
    std::puts(qPrintable(line));
    std::fflush(stdout);
}

// ---------------------------------------------------------------------------------------------
// The data

struct ProductPick {
    QString code;
    double price;
    double vat;
};

class OrderFiller {
public:
    explicit OrderFiller(const QString &companyFile)
        : m_db(companyFile)
        , m_product(m_db, QStringLiteral("SELECT STOK_KODU, LISTE_FIAT, KDV_ORANI FROM TB_STOKSABIT WHERE STOK_ID = ?1"))
        , m_head(m_db, QStringLiteral(
              "INSERT INTO tb_siparis (siparis_no, cari_kodu, kayit_carikodu, tarih, kayit_tarihi, GONDERENID,"
              " siparis_not, SEVKTIPI, SEVKFIRMA, SUBE_KODU, DEPO_KODU, onaylanmis, muhasebe_onay, onaylayan,"
              " ONAY_TARIH, aktaran, entegre, entegre_no, siparis_yanit, HATAACK, kilitli, kilit_sifre,"
              " kilit_aciklama, kilit_kullanici, brut_toplam, aratoplam, kdv, genel_toplam)"
              " VALUES (?1, ?2, ?2, ?3, ?3 || ' 10:00:00', ?2, ?4, ?5, ?6, 0, 1, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14,"
              " ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23)"))
        , m_line(m_db, QStringLiteral(
              "INSERT INTO tb_siparisdetay (siparis_no, cari_kodu, SIRA, stok_kodu, miktar, brutfiyat, liste_fiat,"
              " isk1, isk2, netfiyat, nettoplam, KDV_ORANI, kdvli_toplam, DEPO_KODU, kayit_id, sepet_zamani)"
              " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6, 25, 10, ?7, ?8, ?9, ?10, 1, ?2, ?11)"))
    {
        m_products = m_db.scalarInt(QStringLiteral("SELECT MAX(STOK_ID) FROM TB_STOKSABIT"));
        m_next = m_db.scalarInt(QStringLiteral("SELECT IFNULL(MAX(siparis_no), 0) FROM tb_siparis")) + 1;
    }

    const sqlite::Connection &db() const { return m_db; }

    // One order with its lines; approval 'H' waiting, 'E' transferred, 'X' failed.
    void add(const QString &customer, const char *approval, int lines, bool locked)
    {
        const qlonglong number = m_next++;
        const QString day = QDate(2026, 12, 10).addDays(-int(m_rng() % 730)).toString(Qt::ISODate);
        double net = 0, withVat = 0, gross = 0;
        for (int l = 1; l <= lines; ++l) {
            const ProductPick p = pick();
            const double quantity = double(1 + m_rng() % 12);
            const double netPrice = std::round(p.price * 0.75 * 0.9 * 100) / 100;
            const double lineNet = std::round(netPrice * quantity * 100) / 100;
            const double lineVat = std::round(lineNet * (100 + p.vat)) / 100;
            gross += p.price * quantity;
            net += lineNet;
            withVat += lineVat;
            m_line.bind(1, number).bind(2, customer).bind(3, l).bind(4, p.code).bind(5, quantity).bind(6, p.price)
                .bind(7, netPrice).bind(8, lineNet).bind(9, p.vat).bind(10, lineVat)
                .bind(11, day + QStringLiteral(" 09:00:00"));
            m_line.run();
        }
        const QString state = QString::fromLatin1(approval);
        const bool transferred = state == QLatin1String("E");
        const bool handled = state != QLatin1String("H");
        m_head.bind(1, number).bind(2, customer).bind(3, day)
            .bind(4, number % 3 == 0 ? QStringLiteral("Acil gönderim rica ederiz.") : QString())
            .bind(5, number % 2 ? QStringLiteral("BVAR") : QStringLiteral("BYOK"))
            .bind(6, number % 2 ? QStringLiteral("ARAS KARGO") : QStringLiteral("SERVİS ARACI"))
            .bind(7, state).bind(8, handled ? QStringLiteral("E") : QStringLiteral("H"))
            .bind(9, handled ? QStringLiteral("D01") : QString());
        if (handled)
            m_head.bind(10, day + QStringLiteral(" 11:30:00"));
        else
            m_head.bindNull(10);
        m_head.bind(11, transferred ? QStringLiteral("D01") : QString())
            .bind(12, transferred ? QStringLiteral("E") : QStringLiteral("H"))
            .bind(13, transferred ? QStringLiteral("W%1").arg(number, 14, 10, QLatin1Char('0')) : QString())
            .bind(14, transferred ? QStringLiteral("Siparişiniz yarın sevk edilecektir.") : QString())
            .bind(15, state == QLatin1String("X") ? QStringLiteral("Netsis Uyari Mesajı: Cari hesap kilitli.") : QString())
            .bind(16, locked ? QStringLiteral("E") : QStringLiteral("H"))
            .bind(17, locked ? QStringLiteral("kilit%1").arg(number) : QString())
            .bind(18, locked ? QStringLiteral("Fiyat teyidi bekleniyor.") : QString())
            .bind(19, locked ? QStringLiteral("D01") : QString())
            .bind(20, std::round(gross * 100) / 100).bind(21, std::round(net * 100) / 100)
            .bind(22, std::round((withVat - net) * 100) / 100).bind(23, std::round(withVat * 100) / 100);
        m_head.run();
    }

private:
    ProductPick pick()
    {
        m_product.reset();
        m_product.bind(1, qlonglong(1 + m_rng() % quint64(m_products)));
        if (!m_product.step())
            return {QStringLiteral("YOK"), 1, 20};
        ProductPick p{m_product.columnText(0), m_product.columnText(1).toDouble(), m_product.columnText(2).toDouble()};
        m_product.reset();
        return p;
    }

    sqlite::Connection m_db;
    sqlite::Statement m_product, m_head, m_line;
    std::mt19937_64 m_rng{20261213};
    qlonglong m_products = 0;
    qlonglong m_next = 1;
};

// A copy of the million-product demo database with the order history of Shape; reused while the
// marker file names the same shape.
void prepareData(const QString &sourceDir, const QString &dataDir, const Shape &shape)
{
    const bench::DemoKopyasi copy(dataDir, QStringLiteral("siparisler.txt"), shape.text());
    if (copy.hazir()) {
        say(QStringLiteral("orders: reusing %1").arg(dataDir));
        return;
    }
    QElapsedTimer t;
    t.start();
    copy.kopyala(sourceDir, say);

    OrderFiller fill(QDir(dataDir).filePath(companydb::companyFileName()));
    QStringList others;
    {
        sqlite::Statement list(fill.db(), QStringLiteral("SELECT cari_kod FROM tb_carisabit WHERE cari_kod <> ?1 ORDER BY cari_kod"));
        list.bind(1, companydb::kDemoDealerCode);
        while (list.step())
            others << list.columnText(0);
    }
    fill.db().exec("BEGIN");
    for (int i = 0; i < shape.orders; ++i) {
        fill.add(companydb::kDemoDealerCode, "H", shape.lines, i % 50 == 7);
        fill.add(companydb::kDemoDealerCode, "E", shape.lines, false);
    }
    // The queue as "Kilitliler Gelmesin" shows it holds QUEUE orders; locked ones come on top.
    const qlonglong shown = fill.db().scalarInt(
        QStringLiteral("SELECT COUNT(*) FROM tb_siparis WHERE onaylanmis IN ('H', 'X') AND kilitli <> 'E'"));
    for (qlonglong i = shown; i < shape.queue; ++i) {
        if (i % 60 == 11)
            fill.add(others.at(int(i % others.size())), "H", 5, true);
        fill.add(others.at(int(i % others.size())), i % 40 == 3 ? "X" : "H", 5, false);
    }
    for (int i = 0; i < shape.history; ++i)
        fill.add(others.at(i % others.size()), "E", 10, false);
    fill.db().exec("COMMIT");
    fill.db().exec("PRAGMA wal_checkpoint(TRUNCATE)");
    copy.tamam();
    say(QStringLiteral("orders: %1 made in %2 s (%3 orders, %4 lines in all)")
            .arg(dataDir)
            .arg(double(t.elapsed()) / 1000.0, 0, 'f', 1)
            .arg(fill.db().scalarInt(QStringLiteral("SELECT COUNT(*) FROM tb_siparis")))
            .arg(fill.db().scalarInt(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay"))));
}

// ---------------------------------------------------------------------------------------------
// The pages

struct Timing {
    double pageMs = 0;      // the page's own load and one grab
    double paintMs = 0;     // of which the grab
    double statementMs = 0; // the same statements alone, outside the page's time
    int rows = 0;
    int lines = 0;
};

// One measured page: its load routine, then one grab() of the shown page (lays it out and paints
// every visible cell); the statements of the load are timed again alone, after the page's time.
class MeasuredPage {
public:
    virtual ~MeasuredPage() = default;
    virtual QWidget &widget() = 0;

    Timing round()
    {
        Timing t;
        QElapsedTimer clock;
        clock.start();
        load();
        const qint64 loaded = clock.nsecsElapsed();
        m_painted = widget().grab();
        t.pageMs = double(clock.nsecsElapsed()) / 1e6;
        t.paintMs = t.pageMs - double(loaded) / 1e6;
        counts(t);
        return t;
    }
    double statementsAlone() const
    {
        QElapsedTimer clock;
        clock.start();
        statements();
        return double(clock.nsecsElapsed()) / 1e6;
    }
    const QPixmap &painted() const { return m_painted; }

protected:
    virtual void load() = 0;
    virtual void statements() const = 0;
    virtual void counts(Timing &t) const = 0;

private:
    QPixmap m_painted;
};

[[noreturn]] void fail(const std::exception &e)
{
    std::fprintf(stderr, "%s\n", e.what());
    std::exit(1);
}

// "Onaylanmamış Siparişler" / "Onaylanmış Siparişler" through TSiparisTakipSayfasi::Yukle.
class OrderPage : public MeasuredPage {
public:
    OrderPage(TSiparisTakipSayfasi::Tur tur, const db::Database &db, const TProgramUser &user)
        : m_db(db)
        , m_user(user)
        , m_page(tur, db, user)
    {
        m_page.hataBildir = fail; // an error would leave the previous lists and fake a figure
    }
    QWidget &widget() override { return m_page; }

protected:
    void load() override { m_page.Yukle(); }
    void statements() const override
    {
        const db::Params params{{QStringLiteral("CARIKOD"), m_user.CariKodu}, {QStringLiteral("ONAY"), m_page.onayDurumu()}};
        m_db.query(QStringLiteral("EXEC ap_Siparis :CARIKOD,:ONAY"), params);
        m_db.query(QStringLiteral("EXEC ap_SiparisDetay :CARIKOD,:ONAY"), params);
    }
    void counts(Timing &t) const override
    {
        t.rows = m_page.siparisler().rowCount();
        t.lines = m_page.detaylar().rowCount();
    }

private:
    const db::Database &m_db;
    const TProgramUser &m_user;
    TSiparisTakipSayfasi m_page;
};

// "Sipariş Onay" through the reload behind "Yenile" and the timer, "Kilitliler Gelmesin" ticked.
class QueuePage : public MeasuredPage {
public:
    QueuePage(const db::Database &db, const TProgramUser &user, const TProperties &properties)
        : m_db(db)
        , m_page(db, user, properties)
    {
        // The user looks at the queue in the active program: the announcement rule stays silent,
        // and the sound and the desktop alert would only count if it did not.
        m_page.kuyrukOnunde = [] { return true; };
        m_page.programEtkin = [] { return true; };
        m_page.sesCal = [this] { ++m_alerts; };
        m_page.masaustuUyarisi = [this](const QString &, const QString &) { ++m_alerts; };
        m_page.hataBildir = fail;
    }
    QWidget &widget() override { return m_page; }
    int alerts() const { return m_alerts; }

protected:
    // The routine behind btnYenile and tmrSiparisOnay, without their swallowing of errors.
    void load() override { m_page.qrySiparisKontrolAc(); }
    void statements() const override
    {
        m_db.query(QStringLiteral("EXEC ap_BekleyenSiparis :KILIT"), {{QStringLiteral("KILIT"), QStringLiteral("H")}});
    }
    void counts(Timing &t) const override { t.rows = m_page.kuyruk().rowCount(); }

private:
    const db::Database &m_db;
    TSiparisOnaySayfasi m_page;
    int m_alerts = 0;
};

// ---------------------------------------------------------------------------------------------

void runList(benchmark::State &state, MeasuredPage &page)
{
    double statement = 0, paint = 0;
    Timing last;
    for (auto _ : state) {
        last = page.round();
        paint += last.paintMs;
        state.PauseTiming();
        statement += page.statementsAlone();
        state.ResumeTiming();
    }
    state.counters["rows"] = last.rows;
    state.counters["lines"] = last.lines;
    state.counters["statement_ms"] = statement / double(state.iterations());
    state.counters["paint_ms"] = paint / double(state.iterations());
}

void report(const char *what, MeasuredPage &page)
{
    const Timing t = page.round();
    say(QStringLiteral("%1: %2 rows, %3 lines; first call %4 ms (statements alone afterwards %5 ms)")
            .arg(QString::fromLatin1(what))
            .arg(t.rows)
            .arg(t.lines)
            .arg(t.pageMs, 0, 'f', 1)
            .arg(page.statementsAlone(), 0, 'f', 1));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    QCommandLineParser parser;
    const QString bin = QCoreApplication::applicationDirPath();
    parser.addOption({QStringLiteral("source"), QStringLiteral("1,000,000-product demo database"), QStringLiteral("DIR"),
                      QDir(bin).absoluteFilePath(QStringLiteral("../bench-search-1m"))});
    parser.addOption({QStringLiteral("data"), QStringLiteral("its copy with the orders"), QStringLiteral("DIR"),
                      QDir(bin).absoluteFilePath(QStringLiteral("../bench-orders-1m"))});
    parser.addOption({QStringLiteral("orders"), QStringLiteral("orders of the dealer per state"), QStringLiteral("N"), QStringLiteral("2000")});
    parser.addOption({QStringLiteral("lines"), QStringLiteral("lines per order of the dealer"), QStringLiteral("N"), QStringLiteral("20")});
    parser.addOption({QStringLiteral("queue"), QStringLiteral("waiting orders in all"), QStringLiteral("N"), QStringLiteral("5000")});
    parser.addOption({QStringLiteral("history"), QStringLiteral("transferred orders of other dealers"), QStringLiteral("N"), QStringLiteral("20000")});
    parser.addOption({QStringLiteral("rounds"), QStringLiteral("timed repetitions per list"), QStringLiteral("N"), QStringLiteral("9")});
    parser.addOption({QStringLiteral("png"), QStringLiteral("save each page to PREFIX-<list>.png"), QStringLiteral("PREFIX")});
    parser.process(app);

    Shape shape;
    shape.orders = parser.value(QStringLiteral("orders")).toInt();
    shape.lines = parser.value(QStringLiteral("lines")).toInt();
    shape.queue = parser.value(QStringLiteral("queue")).toInt();
    shape.history = parser.value(QStringLiteral("history")).toInt();
    try {
        prepareData(parser.value(QStringLiteral("source")), parser.value(QStringLiteral("data")), shape);
        const db::Database db = companydb::openFolder(parser.value(QStringLiteral("data")));
        say(QStringLiteral("products: %1, orders: %2, order lines: %3")
                .arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT")).toLongLong())
                .arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparis")).toLongLong())
                .arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay")).toLongLong()));

        // The demo dealer logged in for the order pages; a sales support user for the queue.
        ProgramDurumu::GirisYapildi = true;
        TProgramUser dealer;
        dealer.CariKodu = companydb::kDemoDealerCode;
        dealer.KullaniciKodu = companydb::kDemoDealerCode;
        dealer.TerninalNo = companydb::kDemoDealerTerminal;
        TProgramUser support;
        support.KullaniciTipi = 2;
        support.KullaniciKodu = QStringLiteral("D01");
        QTemporaryDir programDir;
        const TProperties properties(programDir.path());

        OrderPage waiting(TSiparisTakipSayfasi::Tur::Onaylanmamis, db, dealer);
        OrderPage approved(TSiparisTakipSayfasi::Tur::Onaylanmis, db, dealer);
        QueuePage queue(db, support, properties);
        const std::array<MeasuredPage *, 3> pages{&waiting, &approved, &queue};
        for (MeasuredPage *page : pages) {
            page->widget().resize(1280, 800);
            page->widget().show();
        }
        QApplication::processEvents();
        report("Onaylanmamis", waiting);
        report("Onaylanmis", approved);
        report("OnayKuyrugu", queue);
        if (parser.isSet(QStringLiteral("png"))) {
            const QString prefix = parser.value(QStringLiteral("png"));
            waiting.painted().save(prefix + QStringLiteral("-onaylanmamis.png"));
            approved.painted().save(prefix + QStringLiteral("-onaylanmis.png"));
            queue.painted().save(prefix + QStringLiteral("-onay.png"));
        }

        const int rounds = std::max(1, parser.value(QStringLiteral("rounds")).toInt());
        auto add = [rounds](const char *name, MeasuredPage &page) {
            benchmark::RegisterBenchmark(name, [&page](benchmark::State &s) { runList(s, page); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->Repetitions(rounds)
                ->UseRealTime()
                ->ReportAggregatesOnly(true);
        };
        add("Onaylanmamis", waiting);
        add("Onaylanmis", approved);
        add("OnayKuyrugu", queue);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        if (queue.alerts() > 0)
            say(QStringLiteral("the queue announced %1 times").arg(queue.alerts()));
        say(QStringLiteral("peak memory: %1 MiB").arg(double(usage.ru_maxrss) / 1024.0, 0, 'f', 1));
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
