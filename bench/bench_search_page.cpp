// The search page from the "Bul" press to a painted grid: the search procedure's answer over a
// catalogue of a million products, the grid model set, the view laid out and the page grabbed
// once (which paints every visible cell: texts, formats, icons, colours). The search log row is
// written as in the program. Reports the median and the worst of the timed rounds and the
// process's peak memory.
//
// Usage: bench_search_page [--data DIR] [--products N] [--text WORD] [--rounds N] [--png FILE]
//                          [--width N] [--catalogue] [--busy N]
// DIR defaults to bench-search-1m beside the build's bin folder; a demo database of N products
// (default 1,000,000) is generated there when it is missing. --png saves the page after the last
// round, which is how the page's look is checked. --busy N keeps N threads spinning during the
// timed rounds, as another build on the machine would.

#include "companydb/CompanyDatabase.h"
#include "companydb/DemoData.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "common/grid/GridView.h"
#include "login/DataListeModul.h"
#include "mainwindow/search/AramaSayfasi.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdio>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Prints what the page shows and answers every question with "no".
class QuietSeam : public MessageSeam {
public:
    void show(const QString &text, int) override { say(QStringLiteral("  message: ") + text); }
    bool ask(const QString &) override { return false; }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    QCommandLineParser parser;
    parser.addOption({QStringLiteral("data"), QStringLiteral("demo database folder"), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("products"), QStringLiteral("products when generating"), QStringLiteral("N"), QStringLiteral("1000000")});
    parser.addOption({QStringLiteral("text"), QStringLiteral("quick-search text"), QStringLiteral("WORD"), QStringLiteral("filtre")});
    parser.addOption({QStringLiteral("rounds"), QStringLiteral("timed rounds"), QStringLiteral("N"), QStringLiteral("5")});
    parser.addOption({QStringLiteral("png"), QStringLiteral("save the page here"), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("width"), QStringLiteral("page width in pixels"), QStringLiteral("N"), QStringLiteral("1500")});
    parser.addOption({QStringLiteral("catalogue"), QStringLiteral("search in the catalogue view (pictures)")});
    parser.addOption({QStringLiteral("busy"), QStringLiteral("threads kept busy beside the page"), QStringLiteral("N"), QStringLiteral("0")});
    parser.process(app);

    const QString dataDir = parser.isSet(QStringLiteral("data"))
        ? parser.value(QStringLiteral("data"))
        : QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../bench-search-1m"));
    if (!QFileInfo::exists(QDir(dataDir).filePath(companydb::companyFileName()))) {
        say(QStringLiteral("generating %1 products in %2 ...").arg(parser.value(QStringLiteral("products")), dataDir));
        QDir().mkpath(dataDir);
        companydb::DemoOptions options;
        options.products = parser.value(QStringLiteral("products")).toInt();
        options.quiet = true;
        companydb::generateDemoData(dataDir, options);
    }

    QuietSeam seam;
    ScopedMessageSeam seamScope(&seam);
    QTemporaryDir programDir;
    TProperties properties(programDir.path());
    properties.IskKolon1 = QStringLiteral("İSK1 %");
    properties.IskKolon5 = QStringLiteral("KMP %");
    TProgramUser user;
    user.KullaniciKodu = user.CariKodu = companydb::kDemoDealerCode;
    user.TerninalNo = companydb::kDemoDealerTerminal;
    user.Aramayapsin = true;
    TDataListeModul data(properties, user);
    data.dbSirket = companydb::openFolder(dataDir);

    const double memoryBefore = peakMiB();
    TAramaSayfasi page(data, properties, user);
    page.resize(parser.value(QStringLiteral("width")).toInt(), 820);
    page.FiltreleriYukle();
    page.GetGridValues();
    page.FirmaGorunumUygula();
    page.AyarBasliklariniUygula();
    page.pnlIskonto->setVisible(true);
    page.show();
    QApplication::processEvents();
    page.edtHizliArama->setText(parser.value(QStringLiteral("text")).toUpper());

    // The statement's own share, to tell the database's time from the page's.
    double statementMs = 0;
    auto runStatement = page.kancalar.sorgu;
    page.kancalar.sorgu = [&](const QString &sql, const db::Params &params) {
        QElapsedTimer t;
        t.start();
        db::ResultSet rs = runStatement(sql, params);
        statementMs = double(t.nsecsElapsed()) / 1e6;
        return rs;
    };

    if (parser.isSet(QStringLiteral("catalogue")))
        page.btnGorunumClick();

    // Load beside the page: threads that only burn CPU until the rounds are done.
    std::atomic<bool> stopBusy{false};
    std::vector<std::thread> busy;
    for (int i = 0; i < parser.value(QStringLiteral("busy")).toInt(); ++i) {
        busy.emplace_back([&stopBusy] {
            volatile unsigned long spin = 0;
            while (!stopBusy.load(std::memory_order_relaxed))
                spin = spin + 1;
        });
    }
    if (!busy.empty())
        say(QStringLiteral("load: %1 busy threads beside the page").arg(busy.size()));

    const int rounds = std::max(1, parser.value(QStringLiteral("rounds")).toInt());
    std::vector<double> ms;
    int rows = 0;
    double paintMs = 0;
    QElapsedTimer timer;
    for (int round = 0; round <= rounds; ++round) { // round 0 warms the caches up
        timer.start();
        page.actBulExecute();
        const double searchedMs = double(timer.nsecsElapsed()) / 1e6;
        const QPixmap painted = page.grab();
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        paintMs = elapsed - searchedMs;
        rows = page.qryListe().rowCount();
        if (painted.isNull())
            say(QStringLiteral("  the page could not be painted"));
        if (round > 0)
            ms.push_back(elapsed);
        say(QStringLiteral("  round %1: %2 rows, %3 ms (statement %4 ms, page %5 ms, paint %6 ms)")
                .arg(round)
                .arg(rows)
                .arg(elapsed, 0, 'f', 1)
                .arg(statementMs, 0, 'f', 1)
                .arg(elapsed - statementMs - paintMs, 0, 'f', 1)
                .arg(paintMs, 0, 'f', 1));
    }
    stopBusy = true;
    for (std::thread &t : busy)
        t.join();
    std::sort(ms.begin(), ms.end());
    say(QStringLiteral("search \"%1\": %2 rows; Bul to painted grid: median %3 ms, worst %4 ms over %5 rounds")
            .arg(parser.value(QStringLiteral("text")))
            .arg(rows)
            .arg(ms[ms.size() / 2], 0, 'f', 1)
            .arg(ms.back(), 0, 'f', 1)
            .arg(ms.size()));
    say(QStringLiteral("peak memory: %1 MiB (%2 MiB before the page was built)").arg(peakMiB(), 0, 'f', 1).arg(memoryBefore, 0, 'f', 1));

    if (parser.isSet(QStringLiteral("png"))) {
        page.grdArama->setFocus();
        QApplication::processEvents();
        if (!page.grab().save(parser.value(QStringLiteral("png"))))
            say(QStringLiteral("could not write ") + parser.value(QStringLiteral("png")));
    }
    return 0;
}
