// The order lists from the procedure call to a painted grid, on the demo database of a million
// products with a large order history:
//   Onaylanmamis - "EXEC ap_Siparis :CARIKOD,:ONAY" and "EXEC ap_SiparisDetay :CARIKOD,:ONAY" with
//                  ONAY 'H' for the demo dealer, both answers into grid models, the lines of the
//                  focused order under it, the page grabbed once (lays out and paints every
//                  visible cell);
//   Onaylanmis   - the same with ONAY 'E' and the approved page's columns;
//   OnayKuyrugu  - "EXEC ap_BekleyenSiparis :KILIT" with KILIT 'H', the approval queue's grid with
//                  its footer (count and sum), painted.
// Each list is built by one function below, with the columns, captions and formats of its page,
// so that the page class itself can take its place.
//
// The data: a copy of the 1,000,000-product demo database (generated beside bin/ into
// bench-search-1m when missing, as the search benchmarks do) gets, for the demo dealer, ORDERS
// waiting orders and ORDERS transferred orders of LINES lines each (both lists show ORDERS orders
// and ORDERS x LINES lines), waiting orders of other dealers until the approval queue shows QUEUE
// (locked ones, which it leaves out, come on top), and HISTORY transferred orders of other
// dealers with 10 lines each, so that the lists are picked out of a table of realistic size. Products are spread over the whole catalogue. The copy is kept
// (bench-orders-1m beside bin/) and reused while its shape is the same.
//
// Usage: bench_orders [--source DIR] [--data DIR] [--orders N] [--lines N] [--queue N]
//                     [--history N] [--rounds N] [--png PREFIX] [Google Benchmark flags]

#include "common/grid/GridView.h"
#include "companydb/CompanyDatabase.h"
#include "companydb/DemoData.h"
#include "companydb/SqliteApi.h"
#include "db/DbError.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QSplitter>
#include <QVBoxLayout>

#include <clocale>
#include <cstdio>
#include <random>
#include <sys/resource.h>

namespace {

namespace sqlite = companydb::sqlite;

const QString kMoney = QStringLiteral(",0.00;-,0.00");
const QString kDate = QStringLiteral("dd.MM.yyyy");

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

void copyDemoDatabase(const QString &from, const QString &to)
{
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    for (const QString &file : {companydb::companyFileName(), companydb::erpFileName()}) {
        if (!QFile::copy(QDir(from).filePath(file), QDir(to).filePath(file)))
            throw db::DbError(QStringLiteral("kopyalanamadı: %1").arg(QDir(from).filePath(file)));
    }
}

// A copy of the million-product demo database with the order history of Shape; reused while the
// marker file names the same shape.
void prepareData(const QString &sourceDir, const QString &dataDir, const Shape &shape)
{
    const QString marker = QDir(dataDir).filePath(QStringLiteral("siparisler.txt"));
    QFile done(marker);
    if (done.open(QIODevice::ReadOnly) && QString::fromUtf8(done.readAll()) == shape.text()) {
        say(QStringLiteral("orders: reusing %1").arg(dataDir));
        return;
    }
    done.close();
    if (!QFileInfo::exists(QDir(sourceDir).filePath(companydb::companyFileName()))) {
        say(QStringLiteral("generating 1,000,000 products in %1 ...").arg(sourceDir));
        QDir().mkpath(sourceDir);
        companydb::DemoOptions options;
        options.products = 1000000;
        options.quiet = true;
        companydb::generateDemoData(sourceDir, options);
    }
    QElapsedTimer t;
    t.start();
    copyDemoDatabase(sourceDir, dataDir);
    companydb::openFolder(dataDir).close(); // the current schema first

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
    if (done.open(QIODevice::WriteOnly | QIODevice::Truncate))
        done.write(shape.text().toUtf8());
    say(QStringLiteral("orders: %1 made in %2 s (%3 orders, %4 lines in all)")
            .arg(dataDir)
            .arg(double(t.elapsed()) / 1000.0, 0, 'f', 1)
            .arg(fill.db().scalarInt(QStringLiteral("SELECT COUNT(*) FROM tb_siparis")))
            .arg(fill.db().scalarInt(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay"))));
}

// ---------------------------------------------------------------------------------------------
// The lists as their pages show them

GridColumn money(const QString &field, const QString &caption, int width)
{
    GridColumn c = GridColumn::of(field, caption, width, true, kMoney);
    c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

GridLayout orderColumns(bool approved)
{
    GridLayout g;
    g.columns << GridColumn::of(QStringLiteral("siparis_no"), QStringLiteral("Siparis No"), 90)
              << GridColumn::of(QStringLiteral("tarih"), QStringLiteral("Tarih"), 90, true, kDate);
    if (approved) {
        g.columns << GridColumn::of(QStringLiteral("entegre_no"), QStringLiteral("Entegre No"), 130)
                  << GridColumn::of(QStringLiteral("onaylayan"), QStringLiteral("Onaylayan"), 90)
                  << GridColumn::of(QStringLiteral("AKTARAN"), QStringLiteral("Aktaran"), 90)
                  << GridColumn::of(QStringLiteral("onay_tarih"), QStringLiteral("Aktarım Tarihi"), 110, true, kDate);
    }
    g.columns << money(QStringLiteral("genel_toplam"), QStringLiteral("Genel Toplam"), 110)
              << GridColumn::of(QStringLiteral("siparis_not"), QStringLiteral("Mesaj"), 260);
    if (approved)
        g.columns << GridColumn::of(QStringLiteral("siparis_yanit"), QStringLiteral("Yanıt"), 260);
    return g;
}

GridLayout lineColumns(bool approved)
{
    GridLayout g;
    g.columns << GridColumn::of(QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 130)
              << GridColumn::of(QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), 260)
              << GridColumn::of(QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), 120);
    if (approved) {
        g.columns << GridColumn::of(QStringLiteral("KAYIT_ID"), QStringLiteral("Kaydeden"), 80)
                  << GridColumn::of(QStringLiteral("GONDEREN_ID"), QStringLiteral("Gönderen"), 80);
    }
    g.columns << GridColumn::of(QStringLiteral("miktar"), QStringLiteral("Miktar"), 70, true, QStringLiteral(",0"))
              << money(QStringLiteral("net_fiat"), QStringLiteral("Net Fiyat"), 100)
              << money(QStringLiteral("nettutar"), QStringLiteral("Net Tutar"), 100)
              << money(QStringLiteral("kdvnettutar"), QStringLiteral("Kdv Dahil Net Tutar "), 130);
    return g;
}

GridLayout queueColumns()
{
    GridLayout g;
    GridColumn reason = GridColumn::of(QStringLiteral("KILIT_SEBEP"), QStringLiteral("Sebep"), 100, false);
    GridColumn number = GridColumn::of(QStringLiteral("siparis_no"), QStringLiteral("Sipariş No"), 80);
    number.summary = GridColumn::Count;
    GridColumn lock = GridColumn::of(QStringLiteral("kilitli"), QStringLiteral("Kilit"), 40);
    lock.iconMap = {{QStringLiteral("E"), QStringLiteral("object-locked")}};
    GridColumn amount = money(QStringLiteral("genel_toplam"), QStringLiteral("Tutar"), 100);
    amount.summary = GridColumn::Sum;
    amount.summaryFormat = QStringLiteral("###,##0.00");
    GridColumn state = GridColumn::of(QStringLiteral("ONAYLANMIS"), QStringLiteral("İşlem Durumu"), 90);
    state.iconMap = {{QStringLiteral("H"), QStringLiteral("appointment-soon")},
                     {QStringLiteral("E"), QStringLiteral("emblem-default")},
                     {QStringLiteral("X"), QStringLiteral("dialog-error")}};
    g.columns << reason << number << GridColumn::of(QStringLiteral("SUBEADI"), QStringLiteral("Sevkiyat Yeri"), 110)
              << GridColumn::of(QStringLiteral("tarih"), QStringLiteral("Sipariş Tarihi"), 90, true, kDate)
              << GridColumn::of(QStringLiteral("SEVKTIPI"), QStringLiteral("Bakiye Takip"), 80)
              << GridColumn::of(QStringLiteral("SEVKFIRMA"), QStringLiteral("Sevk Firma"), 100) << lock
              << GridColumn::of(QStringLiteral("cari_kodu"), QStringLiteral("Cari Kodu"), 80)
              << GridColumn::of(QStringLiteral("KOSUL_KODU"), QStringLiteral("Koşul Kodu"), 70)
              << GridColumn::of(QStringLiteral("PLASIYER_KODU"), QStringLiteral("Plasiyer Kodu"), 80)
              << GridColumn::of(QStringLiteral("muhasebe_onay"), QStringLiteral("Muhasebe Onay"), 80)
              << GridColumn::of(QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 200)
              << GridColumn::of(QStringLiteral("ILCE"), QStringLiteral("İlçe"), 90)
              << GridColumn::of(QStringLiteral("IL"), QStringLiteral("İl"), 90) << amount
              << GridColumn::of(QStringLiteral("siparis_not"), QStringLiteral("Siparis Not"), 200) << state;
    return g;
}

// The lines of one order out of the whole detail answer: what the master/detail link shows under
// the focused order.
db::ResultSet linesOf(const db::ResultSet &all, const QVariant &order)
{
    db::ResultSet out;
    out.setColumns(all.columnNames());
    const int key = all.requireColumn(QStringLiteral("siparis_no"));
    const qlonglong wanted = order.toLongLong();
    for (int r = 0; r < all.rowCount(); ++r) {
        if (all.toInt(r, key) != wanted)
            continue;
        out.beginRow();
        for (int c = 0; c < all.columnCount(); ++c)
            out.setValue(c, all.value(r, c));
    }
    return out;
}

struct Timing {
    double statementMs = 0;
    double totalMs = 0;
    int rows = 0;
    int lines = 0;
};

// A list page: its statements run, then the page is painted once, both inside the timing.
class MeasuredPage : public QWidget {
public:
    Timing show()
    {
        Timing t;
        QElapsedTimer clock;
        clock.start();
        load(t, clock);
        m_painted = grab();
        t.totalMs = double(clock.nsecsElapsed()) / 1e6;
        return t;
    }
    const QPixmap &painted() const { return m_painted; }

protected:
    // Runs the statements (their time into t.statementMs) and fills the grids.
    virtual void load(Timing &t, const QElapsedTimer &clock) = 0;

private:
    QPixmap m_painted;
};

// "Onaylanmamış Siparişler" / "Onaylanmış Siparişler" of one customer: the orders of one approval
// state, and the lines of the focused order under it.
class OrderListPage : public MeasuredPage {
public:
    OrderListPage(const db::Database &db, const QString &customer, bool approved)
        : m_db(db)
        , m_customer(customer)
        , m_approved(approved)
    {
        auto *layout = new QVBoxLayout(this);
        auto *split = new QSplitter(Qt::Vertical, this);
        m_orders = new GridView(split);
        m_lines = new GridView(split);
        m_orders->setGridLayout(orderColumns(approved));
        m_lines->setGridLayout(lineColumns(approved));
        layout->addWidget(split);
    }

protected:
    void load(Timing &t, const QElapsedTimer &clock) override
    {
        const db::Params params{{QStringLiteral("CARIKOD"), m_customer},
                                {QStringLiteral("ONAY"), m_approved ? QStringLiteral("E") : QStringLiteral("H")}};
        db::ResultSet orders = m_db.query(QStringLiteral("EXEC ap_Siparis :CARIKOD,:ONAY"), params);
        if (orders.rowCount() > 0)
            m_allLines = m_db.query(QStringLiteral("EXEC ap_SiparisDetay :CARIKOD,:ONAY"), params);
        t.statementMs = double(clock.nsecsElapsed()) / 1e6;
        t.rows = orders.rowCount();
        t.lines = m_allLines.rowCount();
        const QVariant first = orders.rowCount() ? orders.value(0, QStringLiteral("siparis_no")) : QVariant();
        m_orders->setResultSet(std::move(orders));
        m_orders->setCurrentIndex(m_orders->model()->index(0, 0));
        m_lines->setResultSet(linesOf(m_allLines, first));
    }

private:
    const db::Database &m_db;
    QString m_customer;
    bool m_approved;
    GridView *m_orders = nullptr;
    GridView *m_lines = nullptr;
    db::ResultSet m_allLines;
};

// "Sipariş Onay": the approval queue with "Kilitliler Gelmesin" ticked.
class ApprovalQueuePage : public MeasuredPage {
public:
    explicit ApprovalQueuePage(const db::Database &db)
        : m_db(db)
    {
        auto *layout = new QVBoxLayout(this);
        m_grid = new GridView(this);
        m_grid->setGridLayout(queueColumns());
        layout->addWidget(m_grid);
    }

protected:
    void load(Timing &t, const QElapsedTimer &clock) override
    {
        db::ResultSet queue = m_db.query(QStringLiteral("EXEC ap_BekleyenSiparis :KILIT"),
                                         {{QStringLiteral("KILIT"), QStringLiteral("H")}});
        t.statementMs = double(clock.nsecsElapsed()) / 1e6;
        t.rows = queue.rowCount();
        m_grid->setResultSet(std::move(queue));
        m_grid->setCurrentIndex(m_grid->model()->index(0, 1));
    }

private:
    const db::Database &m_db;
    GridView *m_grid = nullptr;
};

// ---------------------------------------------------------------------------------------------

void runList(benchmark::State &state, MeasuredPage &page)
{
    double statement = 0;
    Timing last;
    for (auto _ : state) {
        last = page.show();
        statement += last.statementMs;
    }
    state.counters["rows"] = last.rows;
    state.counters["lines"] = last.lines;
    state.counters["statement_ms"] = statement / double(state.iterations());
}

void report(const char *what, const Timing &t)
{
    say(QStringLiteral("%1: %2 rows, %3 lines; first call %4 ms (statements %5 ms)")
            .arg(QString::fromLatin1(what))
            .arg(t.rows)
            .arg(t.lines)
            .arg(t.totalMs, 0, 'f', 1)
            .arg(t.statementMs, 0, 'f', 1));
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

        const QString customer = companydb::kDemoDealerCode;
        OrderListPage waiting(db, customer, false), approved(db, customer, true);
        ApprovalQueuePage queue(db);
        for (MeasuredPage *page : {static_cast<MeasuredPage *>(&waiting), static_cast<MeasuredPage *>(&approved),
                                   static_cast<MeasuredPage *>(&queue)}) {
            page->resize(1400, 820);
            page->show();
        }
        QApplication::processEvents();
        report("Onaylanmamis", waiting.show());
        report("Onaylanmis", approved.show());
        report("OnayKuyrugu", queue.show());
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
        say(QStringLiteral("peak memory: %1 MiB").arg(double(usage.ru_maxrss) / 1024.0, 0, 'f', 1));
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
