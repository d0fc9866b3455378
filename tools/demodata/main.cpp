// lurda-demodata --out DIR [--seed N] [--products N] [--dealers N] [--reps N] [--today YYYY-MM-DD] [--quiet]
// Writes a fresh demo company database into DIR and prints the logins it created.

#include "companydb/DemoData.h"
#include "companydb/DemoWebPages.h"
#include "db/DbError.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTextStream>

namespace {

// When the option is absent, value keeps its default and the result is true. Otherwise the text
// must parse as an integer within [min, max] inclusive; on failure a message goes to stderr, value
// is left unchanged and the result is false. For example, --reps 0 fails because the minimum is 1.
bool readNumber(const QCommandLineParser &parser, const QString &name, qlonglong min, qlonglong max,
                qlonglong &value)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const qlonglong n = parser.value(name).toLongLong(&ok);
    if (!ok || n < min || n > max) {
        QTextStream(stderr) << "--" << name << ": " << min << " ile " << max << " arasında bir sayı olmalı\n";
        return false;
    }
    value = n;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lurda-demodata"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Demo şirket veritabanı üretir (sirket.db, netsis.db)."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("out"), QStringLiteral("Dosyaların yazılacağı klasör."), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Rastgele tohum (varsayılan 20261212)."), QStringLiteral("N")});
    parser.addOption({QStringLiteral("products"), QStringLiteral("Ürün sayısı (varsayılan 2000)."), QStringLiteral("N")});
    parser.addOption({QStringLiteral("dealers"), QStringLiteral("Bayi sayısı (varsayılan 40, en az 8)."), QStringLiteral("N")});
    parser.addOption({QStringLiteral("reps"), QStringLiteral("Plasiyer sayısı (varsayılan 4)."), QStringLiteral("N")});
    parser.addOption({QStringLiteral("today"), QStringLiteral("Verinin yerleştirileceği gün, YYYY-AA-GG (varsayılan bugün)."),
                      QStringLiteral("YYYY-MM-DD")});
    parser.addOption({QStringLiteral("quiet"), QStringLiteral("Girişleri yazdırma.")});
    parser.process(app);

    // showHelp prints the help and exits the process with code 2, so nothing after it runs without
    // --out.
    if (!parser.isSet(QStringLiteral("out"))) {
        QTextStream(stderr) << "--out DIR gerekli\n";
        parser.showHelp(2);
    }

    companydb::DemoOptions options;
    // The numbers are read as qlonglong so the range check happens before narrowing. 0xFFFFFFFF is
    // the largest quint32, and 50'000'000 still fits an int.
    qlonglong seed = options.seed, products = options.products, dealers = options.dealers, reps = options.reps;
    // The checks short-circuit: the first bad option ends the program with exit code 2, and later
    // options are not examined.
    if (!readNumber(parser, QStringLiteral("seed"), 0, 0xFFFFFFFFLL, seed)
        || !readNumber(parser, QStringLiteral("products"), 0, 50'000'000, products)
        || !readNumber(parser, QStringLiteral("dealers"), 1, 8'000, dealers)
        || !readNumber(parser, QStringLiteral("reps"), 1, 500, reps))
        return 2;
    options.seed = quint32(seed);
    options.products = int(products);
    options.dealers = int(dealers);
    options.reps = int(reps);
    options.quiet = parser.isSet(QStringLiteral("quiet"));
    // The demo is opened on the day it is made: its "today" lists must have rows.
    options.today = QDate::currentDate();
    if (parser.isSet(QStringLiteral("today"))) {
        // Only ISO day text is accepted. Text that does not parse gives an invalid date and exit
        // code 2.
        options.today = QDate::fromString(parser.value(QStringLiteral("today")), Qt::ISODate);
        if (!options.today.isValid()) {
            QTextStream(stderr) << "--today: YYYY-AA-GG biçiminde bir tarih olmalı\n";
            return 2;
        }
    }

    QTextStream out(stdout);
    // Only db::DbError is caught and turned into exit code 1. Other exceptions from generation or
    // page writing pass through.
    try {
        QElapsedTimer timer;
        timer.start();
        const QList<companydb::DemoLogin> logins = companydb::generateDemoData(parser.value(QStringLiteral("out")), options);
        // The stand-ins for the payment and returns web applications, with the settings pointing at them.
        const QString pages = companydb::writeDemoWebPages(parser.value(QStringLiteral("out")));
        // With --quiet both outputs are still written; only the report is skipped.
        if (options.quiet)
            return 0;
        // The timer is read after the web pages are written, so the time covers both steps. It is
        // shown in seconds with one decimal, for example 2340 ms gives 2.3.
        out << QStringLiteral("%1 ürün, %2 saniyede yazıldı: %3\n")
                   .arg(options.products)
                   .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1)
                   .arg(parser.value(QStringLiteral("out")));
        out << QStringLiteral("Sanal pos ve iade demo sayfaları: %1\n").arg(pages);
        // Negative widths left-align and pad each column to 12, 10, 8 and 9 characters. The header
        // and the rows use the same widths so they line up, and a longer value pushes the columns
        // after it.
        out << QStringLiteral("%1 %2 %3 %4  %5\n")
                   .arg(QStringLiteral("Kod"), -12).arg(QStringLiteral("Şifre"), -10)
                   .arg(QStringLiteral("Terminal"), -8).arg(QStringLiteral("Tür"), -9).arg(QStringLiteral("Ad"));
        for (const companydb::DemoLogin &l : logins) {
            out << QStringLiteral("%1 %2 %3 %4  %5\n")
                       .arg(l.code, -12).arg(l.password, -10).arg(l.terminal, -8).arg(l.kind, -9).arg(l.name);
        }
    } catch (const db::DbError &e) {
        QTextStream(stderr) << "Hata : " << e.message() << '\n';
        return 1;
    }
    return 0;
}
