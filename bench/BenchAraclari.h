#pragma once

// What every benchmark program does the same way: its lines on stdout, a fatal stop, the CPU time
// of the whole process and its command-line options with defaults.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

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

} // namespace bench
