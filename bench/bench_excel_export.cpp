// What the grid layer costs on a large answer.
//
// One ResultSet of 100,000 rows x 30 columns shaped like a product list (6 texts with Turkish
// letters, 1 stock-state code shown as icons, 12 money columns ",0.00;-,0.00", 6 integer columns
// ",0", 3 percentages "0.00 %", 2 dates "dd.MM.yyyy"; about 5 % NULLs) is
//   ExportXlsx         - written to .xlsx through SaveToExcel's writer in constant-memory mode;
//   ExportXlsxInMemory - the same without constant-memory mode, for comparison;
//   ModelScroll        - read through GridModel::data() as a view does while scrolling: pages of
//                        40 rows at pseudo-random positions, every cell on screen (the columns a
//                        1400-pixel-wide grid shows), the seven roles a styled item delegate asks
//                        for;
//   ViewPaint          - one screen of the GridView painted offscreen after a jump to a random row.
// Peak memory (growth of ru_maxrss) of one export in each mode is measured before the timed runs,
// constant-memory first, because ru_maxrss only grows.
#include "common/grid/ExcelExport.h"
#include "common/grid/GridModel.h"
#include "common/grid/GridView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif

#include <clocale>
#include <cstdio>
#include <memory>
#include <random>

namespace {

// Builds one shared fixture, a 1400x900 GridView over the generated layout and rows, and points
// the global g at it. Every benchmark reads the view, its model or its viewport through g, so main
// must set g and fill the view before RunSpecifiedBenchmarks. main also measures peak memory at
// fixed steps: before the data, after it is shown, after the constant-memory export, then after
// the in-memory one. Export files go to the fixture's temporary folder and are replaced on each
// call.
constexpr int kRows = 100000;
// Rows read per ModelScroll iteration; the random top row stops at kRows - kPageRows, so the last
// page ends exactly at row 99,999.
constexpr int kPageRows = 40;

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<GridView> view;
};
// Null until main points it at its local fixture; the benchmark functions dereference it
// unchecked.
Fixture *g = nullptr;

// Peak resident size in MiB. Linux reports ru_maxrss in KiB and macOS in bytes, hence the two
// divisors. Other platforms get 0, so every printed growth there is 0.
double maxRssMiB()
{
#if defined(__unix__) || defined(__APPLE__)
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
#if defined(__APPLE__)
    return double(usage.ru_maxrss) / (1024.0 * 1024.0);
#else
    return double(usage.ru_maxrss) / 1024.0;
#endif
#else
    return 0.0;
#endif
}

// Inclusive on both bounds; the alphabet mixes Turkish letters, digits, a space and a hyphen.
QString word(std::mt19937 &rng, int minLen, int maxLen)
{
    static const QString letters = QStringLiteral("abcçdefgğhıijklmnoöprsştuüvyzABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ0123456789 -");
    std::uniform_int_distribution<int> len(minLen, maxLen);
    std::uniform_int_distribution<int> pick(0, int(letters.size()) - 1);
    QString s;
    for (int i = 0, n = len(rng); i < n; ++i)
        s += letters[pick(rng)];
    return s;
}

// Columns in index order: texts 0-5, stok_durum 6, money 7-18, integers 19-24, percentages 25-27,
// dates 28-29, 30 in all. buildRows chooses each cell's type by this index, so a reordering here
// must be matched there.
GridLayout buildLayout()
{
    GridLayout layout;
    auto add = [&](const QString &field, const QString &format, int width) {
        GridColumn c;
        c.field = field;
        c.caption = field.toUpper();
        c.format = format;
        c.width = width;
        layout.columns << c;
        // The pointer lets the caller set more fields, and it is used before the next add, since
        // appending may move the list's elements.
        return &layout.columns.last();
    };
    const QString money = QStringLiteral(",0.00;-,0.00");
    for (const char *f : {"stok_kodu", "stok_adi", "marka", "uretici_kodu", "aciklama", "raf_kodu"})
        add(QString::fromLatin1(f), QString(), 90);
    GridColumn *state = add(QStringLiteral("stok_durum"), QString(), 50);
    for (const char *code : {"1VAR", "2KRT", "3YOL", "4SU", "5YOK"})
        state->iconMap.insert(QString::fromLatin1(code), QStringLiteral(":/bench/none.png"));
    state->hint = QStringLiteral("Stok durumu");
    for (int i = 1; i <= 12; ++i) {
        GridColumn *c = add(QStringLiteral("fiyat%1").arg(i), money, 70);
        // Only fiyat8 is marked as cost, and only fiyat1 gets a sum in the summary.
        c->cost = i == 8;
        c->summary = i == 1 ? GridColumn::Sum : GridColumn::None;
    }
    for (int i = 1; i <= 6; ++i)
        add(QStringLiteral("adet%1").arg(i), QStringLiteral(",0"), 50);
    for (int i = 1; i <= 3; ++i)
        add(QStringLiteral("oran%1").arg(i), QStringLiteral("0.00 %"), 50);
    for (int i = 1; i <= 2; ++i)
        add(QStringLiteral("tarih%1").arg(i), QStringLiteral("dd.MM.yyyy"), 80);
    return layout;
}

db::ResultSet buildRows(const GridLayout &layout)
{
    // Fixed seed, so every run builds the same rows and the file sizes and timings stay
    // comparable.
    std::mt19937 rng(20240601);
    std::uniform_real_distribution<double> money(-500.0, 250000.0);
    std::uniform_int_distribution<int> count(-50, 5000);
    std::uniform_real_distribution<double> rate(0.0, 60.0);
    std::uniform_int_distribution<int> day(0, 3650);
    std::uniform_int_distribution<int> percent(0, 99);
    const char *states[] = {"1VAR", "2KRT", "3YOL", "4SU", "5YOK"};
    QStringList names;
    for (const GridColumn &c : layout.columns)
        names << c.field;
    db::ResultSet rs;
    rs.setColumns(names);
    rs.reserveRows(kRows);
    const QDate base(2016, 1, 1);
    for (int r = 0; r < kRows; ++r) {
        rs.beginRow();
        for (int c = 0; c < names.size(); ++c) {
            // Column 0 is never NULL. Any other cell is left unset when the 0..99 draw is below 5,
            // about 5 %.
            if (c > 0 && percent(rng) < 5)
                continue; // NULL
            if (c < 6)
                rs.setText(c, c == 0 ? QStringLiteral("P%1-%2").arg(r, 6, 10, QLatin1Char('0')).arg(word(rng, 2, 4))
                                     : word(rng, 6, c == 1 ? 40 : 16));
            else if (c == 6)
                rs.setText(c, QString::fromLatin1(states[r % 5]));
            else if (c < 19)
                rs.setFloat(c, std::round(money(rng) * 100.0) / 100.0);
            else if (c < 25)
                rs.setInt(c, count(rng));
            else if (c < 28)
                rs.setFloat(c, std::round(rate(rng) * 100.0) / 100.0);
            else
                rs.setText(c, base.addDays(day(rng)).toString(Qt::ISODate));
        }
    }
    return rs;
}

// Returns the writer's error text, empty on success. The old file is removed first, so *bytes is
// the size of this export alone.
QString exportOnce(bool constantMemory, qint64 *bytes)
{
    const QString path = g->dir.filePath(constantMemory ? QStringLiteral("cm.xlsx") : QStringLiteral("mem.xlsx"));
    QFile::remove(path);
    ExcelExportOptions options;
    options.constantMemory = constantMemory;
    const QString error = writeXlsx(*g->view->gridModel(), excelFields(*g->view, options), path, options);
    if (bytes)
        *bytes = QFileInfo(path).size();
    return error;
}

void ExportXlsx(benchmark::State &state)
{
    for (auto _ : state) {
        const QString error = exportOnce(true, nullptr);
        if (!error.isEmpty())
            state.SkipWithError(error.toUtf8().constData());
    }
    // Items are rows, so the report shows rows exported per second.
    state.SetItemsProcessed(state.iterations() * kRows);
}

void ExportXlsxInMemory(benchmark::State &state)
{
    for (auto _ : state) {
        const QString error = exportOnce(false, nullptr);
        if (!error.isEmpty())
            state.SkipWithError(error.toUtf8().constData());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The columns a 1400-pixel-wide grid shows without scrolling sideways.
QList<int> columnsOnScreen()
{
    // A column counts when its left edge lies inside the viewport, so a partly visible last column
    // is included.
    QList<int> out;
    const GridView &view = *g->view;
    for (const int c : view.visibleColumnsInViewOrder())
        if (view.columnViewportPosition(c) < view.viewport()->width())
            out << c;
    return out;
}

void ModelScroll(benchmark::State &state)
{
    const GridModel &model = *g->view->gridModel();
    const QList<int> columns = columnsOnScreen();
    const int roles[] = {Qt::FontRole,       Qt::TextAlignmentRole, Qt::ForegroundRole, Qt::CheckStateRole,
                         Qt::DecorationRole, Qt::DisplayRole,       Qt::BackgroundRole};
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> top(0, kRows - kPageRows);
    qint64 cells = 0;
    for (auto _ : state) {
        const int first = top(rng);
        for (int r = first; r < first + kPageRows; ++r)
            for (const int c : columns) {
                const QModelIndex index = model.index(r, c);
                for (const int role : roles)
                    benchmark::DoNotOptimize(model.data(index, role));
                // Counted once per cell rather than per role, so items per second means cells,
                // each costing seven data() calls.
                ++cells;
            }
    }
    state.SetItemsProcessed(cells);
    // For example, 40 rows times the columns on screen.
    state.counters["cells/page"] = double(kPageRows * columns.size());
}

void ViewPaint(benchmark::State &state)
{
    GridView &view = *g->view;
    // Allocated once, at the viewport's size, so only scrolling and painting are timed.
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    std::mt19937 rng(11);
    QScrollBar *bar = view.verticalScrollBar();
    // The scroll range is read once, after main has shown the view with all rows.
    std::uniform_int_distribution<int> top(0, bar->maximum());
    for (auto _ : state) {
        bar->setValue(top(rng));
        view.viewport()->render(&image);
    }
}

BENCHMARK(ExportXlsx)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(ExportXlsxInMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
// Without Iterations(1), the library picks the iteration count for these two.
BENCHMARK(ModelScroll)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ViewPaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen only when no platform is set, so a real display can still be chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // as the program's main() does
    benchmark::Initialize(&argc, argv);

    Fixture fixture;
    g = &fixture;
    const double rssStart = maxRssMiB();
    const GridLayout layout = buildLayout();
    fixture.view = std::make_unique<GridView>();
    fixture.view->resize(1400, 900);
    fixture.view->setGridLayout(layout);
    fixture.view->setResultSet(buildRows(layout));
    fixture.view->show();
    // Lets the show and layout take effect before memory and the visible columns are measured.
    QCoreApplication::processEvents();
    const double rssData = maxRssMiB();
    std::printf("grid: %d rows x %lld columns, %lld on screen; result set, model and view: +%.1f MiB\n", kRows,
                static_cast<long long>(layout.columns.size()), static_cast<long long>(columnsOnScreen().size()),
                rssData - rssStart);

    qint64 bytes = 0;
    // Constant memory goes first because ru_maxrss only grows: the second figure is growth over
    // the first peak, and a mode run second that peaked lower would show nothing.
    QString error = exportOnce(true, &bytes);
    const double rssConstant = maxRssMiB();
    std::printf("export, constant memory: peak +%.1f MiB over the loaded grid, file %.1f MiB%s%s\n",
                rssConstant - rssData, double(bytes) / (1024.0 * 1024.0), error.isEmpty() ? "" : ", error: ",
                error.toUtf8().constData());
    error = exportOnce(false, &bytes);
    const double rssMemory = maxRssMiB();
    std::printf("export, in memory:       peak +%.1f MiB over the previous peak, file %.1f MiB%s%s\n",
                rssMemory - rssConstant, double(bytes) / (1024.0 * 1024.0), error.isEmpty() ? "" : ", error: ",
                error.toUtf8().constData());
    std::fflush(stdout);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixture.view.reset();
    return 0;
}
