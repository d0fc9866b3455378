#pragma once

// What every benchmark program does the same way: its application, its lines on stdout, a fatal
// stop, the CPU time of the whole process, its command-line options with defaults and how a timed
// round is reported.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <initializer_list>

namespace bench {

inline void say(const QString &line)
{
    std::puts(qPrintable(line));
    std::fflush(stdout);
}

[[noreturn]] inline void fail(const QString &what)
{
    std::fprintf(stderr, "%s\n", qPrintable(what));
    std::exit(1);
}

// CPU time of every thread of the process (the embedded back end may run a statement on a worker).
inline double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Secenek {
    const char *name, *help, *value;
    QString fallback;
};

// Adds the options and reads the command line; Google Benchmark has taken its own flags before.
inline void secenekleriOku(QCommandLineParser &parser, const QCoreApplication &app, std::initializer_list<Secenek> options)
{
    for (const Secenek &o : options)
        parser.addOption({QString::fromLatin1(o.name), QString::fromLatin1(o.help), QString::fromLatin1(o.value), o.fallback});
    parser.process(app);
}

// The widget application of a benchmark: offscreen unless another platform is asked for, Google
// Benchmark's flags taken before Qt sees the command line, the figures with a decimal point, then
// its own options.
class Uygulama {
public:
    Uygulama(int &argc, char **argv) : m_app(hazirla(argc, argv), argv) { std::setlocale(LC_NUMERIC, "C"); }

    // Apart from the constructor: a default may name a folder beside bin/, known once the application is.
    void secenekler(std::initializer_list<Secenek> options) { secenekleriOku(parser, m_app, options); }

    // A data folder beside bin/, where the generated databases are kept between runs.
    static QString yaninda(const QString &name)
    {
        return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absoluteFilePath(name);
    }

    QString secenek(const char *name) const { return parser.value(QString::fromLatin1(name)); }
    // The "rounds" option, at least one.
    int tekrar() const { return std::max(1, secenek("rounds").toInt()); }

private:
    static int &hazirla(int &argc, char **argv)
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        benchmark::Initialize(&argc, argv);
        return argc;
    }

    QApplication m_app;

public:
    QCommandLineParser parser;
};

// One timed round per iteration, its time set by the benchmark itself, repeated `rounds` times and
// reported as the aggregates only.
template <class Benchmark>
Benchmark *turlarla(Benchmark *b, int rounds)
{
    return b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(rounds)->UseManualTime()->ReportAggregatesOnly(true);
}

} // namespace bench
