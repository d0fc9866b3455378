// The product search on a catalogue of a million products, from the call of the search
// procedure ("EXEC ap_Liste ..." through db::Database::query) to a filled ResultSet with every
// column and the customer's prices.
//
// Selective quick searches are taken from the data: a fragment of a product code as printed
// (with its separators) and without them, an OEM number as printed, two words of a product name.
// Only searches answering 1 to 500 rows are kept. Each is run once to warm up, then timed in
// several rounds; median and 95th percentile are over all timed runs. The same searches are then
// answered by the same procedure with LIKE '%…%' over every product's search text in place of the
// trigram index (same rows, checked), one round, for the ratio per kind of search. For scale, the
// trigram MATCH alone (as the procedure asks the index) is timed for every search, and broad
// searches (one common word, one main category) come last.
//
// Usage: bench_search [--data DIR] [--products N] [--queries N] [--rounds N] [--like-rounds N]
//                     [--busy N]
// DIR defaults to bench-search-1m beside the build's bin folder; a demo database of N products
// (default 1,000,000) is generated there when it is missing, and reused afterwards. --busy N keeps
// N threads spinning for the whole run, as another build on the machine would.

#include "companydb/CompanyDatabase.h"
#include "companydb/DemoData.h"
#include "companydb/SearchText.h"
#include "companydb/demodata/Random.h"
#include "companydb/procedures/ListeCriteria.h"
#include "companydb/procedures/ListeQuery.h"
#include "companydb/procedures/ListeTrigrams.h"
#include "db/DbError.h"
#include "db/EmbeddedBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <sqlite3.h>
#include <thread>
#include <vector>

using namespace companydb::procedures;

namespace {

struct Options {
    QString dataDir;
    int products = 1000000;
    int queriesPerKind = 100;
    int rounds = 3;
    int likeRounds = 1;
    int busy = 0;
};

// Threads that only burn CPU until destroyed: the load of a build running beside the benchmark.
class BusyThreads {
public:
    explicit BusyThreads(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_threads.emplace_back([this] {
                volatile unsigned long spin = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    spin = spin + 1;
            });
        }
    }
    ~BusyThreads()
    {
        m_stop = true;
        for (std::thread &t : m_threads)
            t.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

struct Query {
    QString kind;
    QString text;
    int rows = 0;
    std::vector<double> ms;    // wall time of each timed run
    std::vector<double> cpuMs; // the thread's CPU time of each timed run
    double likeMs = 0;
};

// CPU time of the calling thread: what a run costs regardless of what else the machine is doing.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

const QString kCustomer = QStringLiteral("1203");

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index = size_t(std::ceil(p * double(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

QString cpuModel()
{
    QFile file(QStringLiteral("/proc/cpuinfo"));
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.startsWith("model name"))
                return QString::fromUtf8(line.mid(line.indexOf(':') + 1)).trimmed();
        }
    }
    return QSysInfo::currentCpuArchitecture();
}

bool databaseReady(const QString &dir, int products)
{
    if (!QFile::exists(QDir(dir).filePath(companydb::companyFileName())))
        return false;
    try {
        const db::Database db = companydb::openFolder(dir);
        const int count = db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT")).toInt();
        // Databases made before the order lines and pictures existed are made again.
        const bool details = db.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSIPATRA")).toInt() > 0;
        return count == products && details;
    } catch (const db::DbError &) {
        return false;
    }
}

db::ResultSet search(const db::Database &db, const QString &text, const QString &mainGroup = QString())
{
    return db.query(QStringLiteral("EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,"
                                   ":ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER"),
                    {{QStringLiteral("METIN"), text}, {QStringLiteral("MARKA"), QString()},
                     {QStringLiteral("CARIKOD"), kCustomer}, {QStringLiteral("ANAGRUP"), mainGroup},
                     {QStringLiteral("ALTGRUP1"), QString()}, {QStringLiteral("ALTGRUP2"), QString()},
                     {QStringLiteral("ARACMARKA"), QString()}, {QStringLiteral("ARACMODEL"), QString()},
                     {QStringLiteral("MUADIL"), QString()}, {QStringLiteral("TAMAMLAYICI"), QString()},
                     {QStringLiteral("STOKDURUM"), QString()}, {QStringLiteral("KMP"), false},
                     {QStringLiteral("YENI"), false}, {QStringLiteral("ISPLASIYER"), false}});
}

// The same procedure with the text matched by LIKE '%…%' over every product's search text.
db::ResultSet likeScan(const db::Database &db, const QString &text)
{
    SearchCriteria criteria;
    criteria.terms = splitSearchTerms(text);
    criteria.customer = kCustomer;
    return runListe(db, criteria, ListeColumns::List, TextMatching::LikeScan);
}

// A piece of a code as printed: starts and ends on a letter or digit, keeps the separators
// between, and holds `length` letters and digits (all of them when the code is shorter).
QString printedFragment(const QString &code, int start, int length)
{
    QString out;
    int skipped = 0, taken = 0;
    for (QChar c : code) {
        if (!c.isLetterOrNumber()) {
            if (!out.isEmpty())
                out += c;
            continue;
        }
        if (skipped < start) {
            ++skipped;
            continue;
        }
        out += c;
        if (++taken == length)
            break;
    }
    return out;
}

std::vector<Query> makeQueries(const db::Database &db, int products, int perKind)
{
    companydb::demo::Random rng(20261212);
    static const QRegularExpression word(QStringLiteral("^[A-ZÇĞİÖŞÜ]{4,}$"));
    std::map<QString, int> accepted;
    std::vector<Query> queries;
    const QStringList kinds = {QStringLiteral("code with separators"), QStringLiteral("code without separators"),
                               QStringLiteral("OEM number"), QStringLiteral("two name words")};
    int attempts = 0;
    while (int(queries.size()) < perKind * int(kinds.size()) && attempts++ < perKind * 200) {
        const QString kind = kinds.at(attempts % kinds.size());
        if (accepted[kind] >= perKind)
            continue;
        const db::ResultSet p = db.query(
            QStringLiteral("SELECT STOK_KODU, URETICI_KODU, STOK_ADI FROM TB_STOKSABIT WHERE STOK_ID = :ID AND PASIF = 0"),
            {{QStringLiteral("ID"), 1 + rng.below(products)}});
        if (p.isEmpty())
            continue;
        const QString code = p.str(0, 0), oem = p.str(0, 1), name = p.str(0, 2);
        QString text;
        if (kind == kinds[0] || kind == kinds[1]) {
            const int signs = int(companydb::normaliseSearchText(code).size());
            const int length = std::min(signs, rng.between(6, 8));
            const int start = rng.below(signs - length + 1);
            text = printedFragment(code, start, length);
            if (kind == kinds[1])
                text = companydb::normaliseSearchText(text).toLower();
        } else if (kind == kinds[2]) {
            text = oem;
        } else {
            QStringList words;
            for (const QString &w : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (word.match(w).hasMatch() && !words.contains(w))
                    words << w;
            }
            if (words.size() < 2)
                continue;
            const int a = rng.below(int(words.size()));
            int b = rng.below(int(words.size()) - 1);
            if (b >= a)
                ++b;
            text = (words.at(a) + QLatin1Char(' ') + words.at(b)).toLower();
        }
        const SearchTerms terms = splitSearchTerms(text);
        if (terms.indexed.isEmpty())
            continue;
        // A cheap count first: broad searches are dropped before the full search is run.
        const int hits = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_stokarama WHERE tb_stokarama MATCH :Q"),
                                   {{QStringLiteral("Q"), trigramQuery(terms.indexed)}}).toInt();
        if (hits < 1 || hits > 600)
            continue;
        // Warm-up run: it also counts the rows, and only selective searches are kept.
        const int rows = search(db, text).rowCount();
        if (rows < 1 || rows > 500)
            continue;
        queries.push_back({kind, text, rows, {}, {}, 0});
        ++accepted[kind];
    }
    return queries;
}

Options parseOptions(const QStringList &args)
{
    Options o;
    o.dataDir = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../bench-search-1m"));
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--data"))
            o.dataDir = args[i + 1];
        else if (args[i] == QLatin1String("--products"))
            o.products = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--queries"))
            o.queriesPerKind = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--rounds"))
            o.rounds = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--like-rounds"))
            o.likeRounds = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--busy"))
            o.busy = args[i + 1].toInt();
    }
    return o;
}

void report(const QString &label, const std::vector<double> &ms)
{
    say(QStringLiteral("  %1  n=%2  median %3 ms  p95 %4 ms  max %5 ms")
            .arg(label, -28)
            .arg(ms.size(), 5)
            .arg(percentile(ms, 0.5), 8, 'f', 2)
            .arg(percentile(ms, 0.95), 8, 'f', 2)
            .arg(ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()), 8, 'f', 2));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Options options = parseOptions(app.arguments());

    say(QStringLiteral("machine: %1, %2 logical cores, %3; SQLite %4")
            .arg(cpuModel())
            .arg(QThread::idealThreadCount())
            .arg(QSysInfo::prettyProductName(), QString::fromLatin1(sqlite3_libversion())));
    if (!databaseReady(options.dataDir, options.products)) {
        say(QStringLiteral("generating a demo database of %1 products in %2 ...").arg(options.products).arg(options.dataDir));
        QElapsedTimer t;
        t.start();
        companydb::DemoOptions demo;
        demo.products = options.products;
        demo.quiet = true;
        companydb::generateDemoData(options.dataDir, demo);
        say(QStringLiteral("  generated in %1 s").arg(t.elapsed() / 1000.0, 0, 'f', 1));
    }
    const db::Database db = companydb::openFolder(options.dataDir);
    const BusyThreads busy(options.busy);
    if (options.busy > 0)
        say(QStringLiteral("load: %1 busy threads beside the benchmark").arg(options.busy));
    say(QStringLiteral("data: %1 (%2 products)")
            .arg(options.dataDir)
            .arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT")).toLongLong()));

    QElapsedTimer timer;
    timer.start();
    std::vector<Query> queries = makeQueries(db, options.products, options.queriesPerKind);
    say(QStringLiteral("queries: %1 selective searches taken from the data (warm-up and selection %2 s)")
            .arg(queries.size())
            .arg(timer.elapsed() / 1000.0, 0, 'f', 1));
    for (size_t i = 0; i < queries.size() && i < 8; ++i)
        say(QStringLiteral("  e.g. %1: \"%2\" -> %3 rows").arg(queries[i].kind, queries[i].text).arg(queries[i].rows));

    // Timed rounds, each in a fresh shuffled order so that no search follows the same one twice.
    companydb::demo::Random order(7);
    std::vector<size_t> sequence(queries.size());
    for (size_t i = 0; i < sequence.size(); ++i)
        sequence[i] = i;
    long long rowsRead = 0;
    for (int round = 0; round < options.rounds; ++round) {
        for (size_t i = sequence.size(); i > 1; --i)
            std::swap(sequence[i - 1], sequence[size_t(order.below(int(i)))]);
        for (size_t index : sequence) {
            Query &q = queries[index];
            const double cpu = threadCpuMs();
            timer.restart();
            const db::ResultSet rs = search(db, q.text);
            q.ms.push_back(double(timer.nsecsElapsed()) / 1e6);
            q.cpuMs.push_back(threadCpuMs() - cpu);
            rowsRead += rs.rowCount() * rs.columnCount();
        }
    }

    std::vector<double> all, allCpu;
    std::map<QString, std::vector<double>> byKind;
    std::vector<double> rows;
    for (const Query &q : queries) {
        all.insert(all.end(), q.ms.begin(), q.ms.end());
        allCpu.insert(allCpu.end(), q.cpuMs.begin(), q.cpuMs.end());
        byKind[q.kind].insert(byKind[q.kind].end(), q.ms.begin(), q.ms.end());
        rows.push_back(q.rows);
    }
    say(QStringLiteral("trigram index through EXEC ap_Liste (%1 rounds; rows per search: median %2, max %3; %4 cells read):")
            .arg(options.rounds)
            .arg(percentile(rows, 0.5))
            .arg(rows.empty() ? 0 : *std::max_element(rows.begin(), rows.end()))
            .arg(rowsRead));
    report(QStringLiteral("all"), all);
    for (const auto &[kind, ms] : byKind)
        report(kind, ms);
    report(QStringLiteral("all, thread CPU time"), allCpu);

    // The same searches with a LIKE scan, for the ratio.
    std::vector<double> like;
    std::map<QString, std::vector<double>> likeByKind;
    int mismatches = 0;
    for (int round = 0; round < options.likeRounds; ++round) {
        for (Query &q : queries) {
            timer.restart();
            const db::ResultSet rs = likeScan(db, q.text);
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            like.push_back(ms);
            likeByKind[q.kind].push_back(ms);
            q.likeMs += ms / options.likeRounds;
            if (rs.rowCount() != q.rows)
                ++mismatches;
        }
    }
    say(QStringLiteral("LIKE '%…%' scan, same procedure otherwise (%1 round, %2 row-count mismatches):")
            .arg(options.likeRounds)
            .arg(mismatches));
    report(QStringLiteral("all"), like);
    for (const auto &[kind, ms] : likeByKind)
        report(kind, ms);
    // How much of a search is the index lookup itself: the trigram MATCH as the procedure asks it
    // (whole words, or the rarest trigrams of common ones), every rowid read.
    std::map<QString, std::vector<double>> matchByKind;
    sqlite3 *handle = db::EmbeddedBackend::of(db)->handle();
    for (const Query &q : queries) {
        timer.restart();
        const liste::IndexQuery plan = liste::planIndexQuery(handle, splitSearchTerms(q.text).indexed);
        db.query(QStringLiteral("SELECT rowid FROM tb_stokarama WHERE tb_stokarama MATCH :Q"), {{QStringLiteral("Q"), plan.match}});
        matchByKind[q.kind].push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    say(QStringLiteral("of which the trigram MATCH alone (as the procedure plans it, rowids only, 1 round):"));
    for (const auto &[kind, ms] : matchByKind)
        report(kind, ms);

    std::vector<double> ratios;
    std::map<QString, std::vector<double>> ratiosByKind;
    for (const Query &q : queries) {
        ratios.push_back(q.likeMs / percentile(q.ms, 0.5));
        ratiosByKind[q.kind].push_back(ratios.back());
    }
    if (!like.empty()) {
        for (const auto &[kind, r] : ratiosByKind)
            say(QStringLiteral("  ratio LIKE / trigram, %1  of the medians %2x; per search: median %3x, lowest %4x")
                    .arg(kind, -24)
                    .arg(percentile(likeByKind[kind], 0.5) / percentile(byKind[kind], 0.5), 5, 'f', 0)
                    .arg(percentile(r, 0.5), 5, 'f', 0)
                    .arg(*std::min_element(r.begin(), r.end()), 5, 'f', 0));
        say(QStringLiteral("ratio LIKE / trigram: of the medians %1x; per search: median %2x, lowest %3x")
                .arg(percentile(like, 0.5) / percentile(all, 0.5), 0, 'f', 0)
                .arg(percentile(ratios, 0.5), 0, 'f', 0)
                .arg(ratios.empty() ? 0.0 : *std::min_element(ratios.begin(), ratios.end()), 0, 'f', 0));
    }

    say(QStringLiteral("broad searches (median of 3 runs):"));
    for (const char *broad : {"filtre", "fren", "balata", "amortisör", "bosch", "golf", "corolla"}) {
        std::vector<double> ms;
        int count = 0;
        for (int run = 0; run < 3; ++run) {
            timer.restart();
            count = search(db, QString::fromUtf8(broad)).rowCount();
            ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        say(QStringLiteral("  %1 %2 rows  %3 ms").arg(QString::fromUtf8(broad), -12).arg(count, 7).arg(percentile(ms, 0.5), 8, 'f', 1));
    }
    {
        std::vector<double> ms;
        int count = 0;
        for (int run = 0; run < 3; ++run) {
            timer.restart();
            count = search(db, QString(), QStringLiteral("04%")).rowCount();
            ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        say(QStringLiteral("  %1 %2 rows  %3 ms").arg(QStringLiteral("[category 04%]"), -12).arg(count, 7).arg(percentile(ms, 0.5), 8, 'f', 1));
    }
    return mismatches == 0 ? 0 : 1;
}
