#pragma once

#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

// Runs this test executable twice at once, as workers "A" and "B", each running only the tests
// that `filtre` names, with the data folder and its own name in two environment variables; waits
// for both and checks that they ended well. The workers skip themselves when started without them.
inline void ikiIsciCalistir(const QString &klasor, const char *klasorDegiskeni, const char *adDegiskeni,
                            const QString &filtre)
{
    QList<QProcess *> isciler;
    for (const QString &ad : {QStringLiteral("A"), QStringLiteral("B")}) {
        auto *p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(klasorDegiskeni), klasor);
        env.insert(QString::fromLatin1(adDegiskeni), ad);
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QString::fromStdString(::testing::internal::GetArgvs().front()),
                 {QStringLiteral("--gtest_filter=") + filtre});
        isciler << p;
    }
    for (QProcess *p : isciler) {
        EXPECT_TRUE(p->waitForStarted(30000));
        EXPECT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
    qDeleteAll(isciler);
}

// One event of a worker's log, one line "what round at detail": which round, when (the machine's
// monotonic clock in nanoseconds, the same for both processes).
struct IsciOlayi {
    QString what;
    int round = 0;
    qint64 at = 0;
    QString detail;
};

inline QList<IsciOlayi> isciGunluguOku(const QString &path)
{
    QList<IsciOlayi> events;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return events;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() < 3)
            continue;
        events.append({QString::fromLatin1(parts[0]), parts[1].toInt(), parts[2].toLongLong(),
                       parts.size() > 3 ? QString::fromLatin1(parts[3]) : QString()});
    }
    return events;
}
