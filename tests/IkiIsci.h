#pragma once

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
