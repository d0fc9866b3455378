// How much a materialised ResultSet costs over reading the same rows with nothing kept.
//
// One temporary SQLite file with 100,000 rows x 50 columns (10 integer, 10 float, 25 text of 5-30
// characters with Turkish letters, 5 half-null columns of mixed types) is read by
//   BareStepLoop    - sqlite3_step, every column's type and typed value or text pointer + bytes;
//   ResultSetQuery  - Database::query on the embedded back end, i.e. the whole answer in a
//                     ResultSet, freed again at the end of each iteration.
// Both connections use the embedded back end's cache and memory-map settings, so the two differ
// only in what is done with the values. The medians and their ratio are printed at the end; the
// goal is ResultSet <= 1.5x the bare loop. Peak memory is measured once before the timed runs.
#include "db/Database.h"
#include "db/ResultSet.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif

#include <cstdio>
#include <map>
#include <random>
#include <stdexcept>
#include <string>

namespace {

constexpr int kRows = 100000;
constexpr int kIntColumns = 10;
constexpr int kFloatColumns = 10;
constexpr int kTextColumns = 25;
constexpr int kNullableColumns = 5;
constexpr int kColumns = kIntColumns + kFloatColumns + kTextColumns + kNullableColumns;
constexpr const char *kSelect = "SELECT * FROM parts";

QString g_file;
qint64 g_textBytes = 0;

void check(int rc, sqlite3 *db, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

void execOrThrow(sqlite3 *db, const char *sql)
{
    check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db, sql);
}

// The same memory settings as the embedded back end, so only the handling of values differs.
void applyEmbeddedPragmas(sqlite3 *db)
{
    execOrThrow(db, "PRAGMA cache_size=-262144");
    execOrThrow(db, "PRAGMA mmap_size=1073741824");
}

std::string randomText(std::mt19937 &rng)
{
    static const char *const letters[] = {"A", "B", "C", "Ç", "D", "E", "F", "G", "Ğ", "H", "I", "İ", "K",
                                          "L", "M", "N", "O", "Ö", "P", "R", "S", "Ş", "T", "U", "Ü", "V",
                                          "Y", "Z", "a", "e", "ı", "i", "o", "u", "0", "1", "2", "5", "7",
                                          "9", " ", "-", "."};
    std::uniform_int_distribution<int> length(5, 30);
    std::uniform_int_distribution<int> pick(0, int(std::size(letters)) - 1);
    std::string s;
    const int n = length(rng);
    for (int i = 0; i < n; ++i)
        s += letters[pick(rng)];
    return s;
}

void createDatabase(const QString &file)
{
    sqlite3 *db = nullptr;
    check(sqlite3_open(file.toUtf8().constData(), &db), db, "open");
    QByteArray ddl = "CREATE TABLE parts (";
    for (int c = 0; c < kIntColumns; ++c)
        ddl += "i" + QByteArray::number(c) + " INTEGER, ";
    for (int c = 0; c < kFloatColumns; ++c)
        ddl += "f" + QByteArray::number(c) + " REAL, ";
    for (int c = 0; c < kTextColumns; ++c)
        ddl += "t" + QByteArray::number(c) + " TEXT, ";
    ddl += "n0 INTEGER, n1 REAL, n2 TEXT, n3 TEXT, n4 INTEGER)";
    execOrThrow(db, "PRAGMA journal_mode=WAL");
    execOrThrow(db, ddl.constData());

    QByteArray insert = "INSERT INTO parts VALUES (?";
    for (int c = 1; c < kColumns; ++c)
        insert += ",?";
    insert += ")";
    sqlite3_stmt *stmt = nullptr;
    check(sqlite3_prepare_v2(db, insert.constData(), -1, &stmt, nullptr), db, "prepare insert");

    std::mt19937 rng(20261212);
    std::uniform_int_distribution<qint64> ints(-1000000, 100000000);
    std::uniform_real_distribution<double> floats(0.0, 250000.0);
    std::bernoulli_distribution isNull(0.5);
    execOrThrow(db, "BEGIN");
    for (int r = 0; r < kRows; ++r) {
        int p = 1;
        for (int c = 0; c < kIntColumns; ++c)
            sqlite3_bind_int64(stmt, p++, ints(rng));
        for (int c = 0; c < kFloatColumns; ++c)
            sqlite3_bind_double(stmt, p++, floats(rng));
        for (int c = 0; c < kTextColumns; ++c) {
            const std::string s = randomText(rng);
            g_textBytes += qint64(s.size());
            sqlite3_bind_text(stmt, p++, s.data(), int(s.size()), SQLITE_TRANSIENT);
        }
        // n0 integer, n1 float, n2 and n3 text, n4 integer: each null half of the time
        for (int c = 0; c < kNullableColumns; ++c, ++p) {
            if (isNull(rng)) {
                sqlite3_bind_null(stmt, p);
            } else if (c == 1) {
                sqlite3_bind_double(stmt, p, floats(rng));
            } else if (c == 2 || c == 3) {
                const std::string s = randomText(rng);
                g_textBytes += qint64(s.size());
                sqlite3_bind_text(stmt, p, s.data(), int(s.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int64(stmt, p, ints(rng));
            }
        }
        check(sqlite3_step(stmt), db, "insert");
        sqlite3_reset(stmt);
    }
    execOrThrow(db, "COMMIT");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// Reads every column of every row and keeps nothing but a checksum.
quint64 bareStepLoop(sqlite3 *db, sqlite3_stmt *stmt)
{
    quint64 acc = 0;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        for (int c = 0; c < kColumns; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                acc += quint64(sqlite3_column_int64(stmt, c));
                break;
            case SQLITE_FLOAT:
                acc += quint64(sqlite3_column_double(stmt, c));
                break;
            case SQLITE_TEXT: {
                const unsigned char *text = sqlite3_column_text(stmt, c);
                const int bytes = sqlite3_column_bytes(stmt, c);
                acc += quint64(bytes) + (bytes > 0 ? text[bytes - 1] : 0);
                break;
            }
            case SQLITE_NULL:
                ++acc;
                break;
            default:
                acc += quint64(sqlite3_column_bytes(stmt, c));
            }
        }
    }
    check(rc, db, "step");
    sqlite3_reset(stmt);
    return acc;
}

struct BareConnection {
    sqlite3 *db = nullptr;
    sqlite3_stmt *stmt = nullptr;
    BareConnection()
    {
        check(sqlite3_open_v2(g_file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), db, "open");
        applyEmbeddedPragmas(db);
        check(sqlite3_prepare_v2(db, kSelect, -1, &stmt, nullptr), db, "prepare select");
    }
    ~BareConnection()
    {
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
};

db::Database openEmbedded()
{
    db::ConnectionSettings settings;
    settings.kind = db::ConnectionSettings::Kind::Embedded;
    settings.companyFile = g_file;
    return db::Database::open(settings);
}

void BareStepLoop(benchmark::State &state)
{
    BareConnection bare;
    for (auto _ : state)
        benchmark::DoNotOptimize(bareStepLoop(bare.db, bare.stmt));
    state.SetItemsProcessed(state.iterations() * kRows);
}

void ResultSetQuery(benchmark::State &state)
{
    const db::Database database = openEmbedded();
    for (auto _ : state) {
        const db::ResultSet rs = database.query(QString::fromLatin1(kSelect));
        if (rs.rowCount() != kRows || rs.columnCount() != kColumns)
            state.SkipWithError("unexpected shape of the answer");
        benchmark::DoNotOptimize(rs.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BareStepLoop)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(ResultSetQuery)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

long peakRssKiB()
{
#if defined(__unix__) || defined(__APPLE__)
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
#if defined(__APPLE__)
    return usage.ru_maxrss / 1024;
#else
    return usage.ru_maxrss;
#endif
#else
    return -1;
#endif
}

// Peak-RSS growth of one bare pass (the memory-mapped file pages) and, after that connection is
// gone, of one materialised answer; the second delta is what the ResultSet adds on top.
void reportMemory()
{
    const long start = peakRssKiB();
    {
        BareConnection bare;
        benchmark::DoNotOptimize(bareStepLoop(bare.db, bare.stmt));
    }
    const long afterBare = peakRssKiB();
    {
        const db::Database database = openEmbedded();
        const db::ResultSet rs = database.query(QString::fromLatin1(kSelect));
        benchmark::DoNotOptimize(rs.rowCount());
    }
    const long afterResultSet = peakRssKiB();
    const double cellsMiB = double(kRows) * kColumns * 16 / (1024.0 * 1024.0);
    std::printf("Peak RSS: start %.1f MiB, after bare loop %.1f MiB (+%.1f, mapped file pages), "
                "after ResultSet %.1f MiB (+%.1f)\n",
                start / 1024.0, afterBare / 1024.0, (afterBare - start) / 1024.0, afterResultSet / 1024.0,
                (afterResultSet - afterBare) / 1024.0);
    std::printf("Compact lower bound: %d cells x 16 B = %.1f MiB + %.1f MiB of UTF-8 text = %.1f MiB\n",
                kRows * kColumns, cellsMiB, g_textBytes / (1024.0 * 1024.0),
                cellsMiB + g_textBytes / (1024.0 * 1024.0));
}

// Keeps the median of each benchmark while printing as usual.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
        ConsoleReporter::ReportRuns(runs);
    }
    struct Median {
        double real = 0;
        double cpu = 0;
    };
    std::map<std::string, Median> medians;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    g_file = dir.filePath(QStringLiteral("resultset.db"));
    createDatabase(g_file);
    std::printf("%d rows x %d columns (%d integer, %d float, %d text, %d half-null)\n", kRows, kColumns,
                kIntColumns, kFloatColumns, kTextColumns, kNullableColumns);
    reportMemory();

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto bare = reporter.medians.find("BareStepLoop");
    const auto materialised = reporter.medians.find("ResultSetQuery");
    if (bare != reporter.medians.end() && materialised != reporter.medians.end()) {
        // CPU time too: on a shared machine the wall time of the allocating side suffers first
        const double ratio = materialised->second.real / bare->second.real;
        std::printf("Median wall time: bare loop %.1f ms, ResultSet %.1f ms, ratio %.2f (goal <= 1.50): %s\n",
                    bare->second.real, materialised->second.real, ratio, ratio <= 1.5 ? "met" : "MISSED");
        std::printf("Median CPU time:  bare loop %.1f ms, ResultSet %.1f ms, ratio %.2f\n", bare->second.cpu,
                    materialised->second.cpu, materialised->second.cpu / bare->second.cpu);
    }
    return 0;
}
