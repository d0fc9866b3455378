// Document numbers of a series: 15 characters, never handed out twice, also to two processes
// asking at the same time. The test binary starts itself twice as the workers.

#include "IkiIsci.h"
#include "ErpFixture.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QThread>

#include <chrono>

using namespace erp_test;

namespace {

const char *const kFolderVariable = "LURDA_ERP_SERI_KLASOR";
const char *const kNameVariable = "LURDA_ERP_SERI_ADI";
constexpr int kCount = 30;

QString numbersPath(const QString &folder, const QString &worker)
{
    return QDir(folder).filePath(QStringLiteral("seri_%1.txt").arg(worker));
}

QStringList readNumbers(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class ErpSeriesTest : public ErpFixture {};

TEST_F(ErpSeriesTest, NumaraOnBesKarakterArdisikVeElleVerilmisiAtlar)
{
    erp::ErpLink link(erp.kernelFactory(), login, sink());
    auto doc = link.newDocument(erp::DocumentType::SalesOrder);
    const QString first = doc->nextNumber(QStringLiteral("s"));
    EXPECT_EQ(first.size(), 15);
    EXPECT_TRUE(first.startsWith(QLatin1Char('S')));
    EXPECT_EQ(first.mid(1).toLongLong() + 1, doc->nextNumber(QStringLiteral("S")).mid(1).toLongLong());

    // A number typed by hand that the series would hand out next is skipped.
    const QString typed = QStringLiteral("S%1").arg(first.mid(1).toLongLong() + 2, 14, 10, QLatin1Char('0'));
    saveOrder(link, QStringLiteral("x")); // takes +2 itself through the series
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS WHERE FATIRS_NO=:NO"), {{QStringLiteral("NO"), typed}}), 1);
    EXPECT_EQ(doc->nextNumber(QStringLiteral("S")).mid(1).toLongLong(), first.mid(1).toLongLong() + 3);

    // Another series and the dispatch notes count on their own.
    EXPECT_EQ(doc->nextNumber(QStringLiteral("T")), QStringLiteral("T00000000000001"));
    auto note = link.newDocument(erp::DocumentType::DispatchNote);
    EXPECT_EQ(note->nextNumber(QStringLiteral("S")), QStringLiteral("S00000000000001"));

    for (const QString &bad : {QStringLiteral(""), QStringLiteral("AB"), QStringLiteral("'")}) {
        try {
            doc->nextNumber(bad);
            ADD_FAILURE() << bad.toStdString();
        } catch (const erp::ErpError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Geçersiz seri: %1").arg(bad));
        }
    }
}

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One request of a worker: when it asked, when it got its number (the machine's monotonic clock,
// the same for both processes), and the number.
struct Request {
    qint64 asked = 0;
    qint64 got = 0;
    QString number;
};

QList<Request> readRequests(const QString &path)
{
    QList<Request> requests;
    for (const QString &line : readNumbers(path)) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() == 3)
            requests.append({parts[0].toLongLong(), parts[1].toLongLong(), parts[2]});
    }
    return requests;
}

// The worker: runs only when started by the test below with the two variables set. Both start
// asking only when both are ready (a bounded wait), then take their numbers as fast as they can.
TEST(ErpSeriIsci, NumaraAl)
{
    const QString folder = qEnvironmentVariable(kFolderVariable);
    const QString name = qEnvironmentVariable(kNameVariable);
    if (folder.isEmpty() || name.isEmpty())
        GTEST_SKIP() << "yalnızca eş zamanlılık testinin başlattığı süreçte çalışır";
    const QString peer = name == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A");
    const db::Database database = companydb::openFolder(folder);
    erp::EmbeddedErp own(database, QStringLiteral("DEMO"));
    erp::CompanyLogin login;
    login.company = QStringLiteral("DEMO");
    login.user = QStringLiteral("TICARI");
    erp::ErpLink link(own.kernelFactory(), login, {});
    auto doc = link.newDocument(erp::DocumentType::SalesOrder);

    QFile ready(QDir(folder).filePath(QStringLiteral("hazir_%1").arg(name)));
    ASSERT_TRUE(ready.open(QIODevice::WriteOnly));
    ready.close();
    const QString peerReady = QDir(folder).filePath(QStringLiteral("hazir_%1").arg(peer));
    for (int waited = 0; waited < 3000 && !QFile::exists(peerReady); ++waited)
        QThread::msleep(10);

    // Inside the series transaction of round r, wait (bounded, below the connection's busy
    // timeout) until the peer is asking for its round r too: a series without its write lock
    // would then hand both the same number.
    QFile asks(QDir(folder).filePath(QStringLiteral("istek_%1").arg(name)));
    ASSERT_TRUE(asks.open(QIODevice::WriteOnly | QIODevice::Append));
    const QString peerAsks = QDir(folder).filePath(QStringLiteral("istek_%1").arg(peer));
    const QString peerDone = QDir(folder).filePath(QStringLiteral("bitti_%1").arg(peer));
    int round = 0;
    erp::setSeriesReadHook([&] {
        for (int waited = 0; waited < 200; ++waited) {
            if (readNumbers(peerAsks).size() >= round || QFile::exists(peerDone))
                return;
            QThread::msleep(10);
        }
    });

    QFile out(numbersPath(folder, name));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Append));
    const QString peerNumbers = numbersPath(folder, peer);
    for (int taken = 0; taken < kCount; ++taken) {
        // Lockstep: the peer has its number of the last round before this one asks again, so the
        // holder of the lock never waits for a peer that is itself waiting for the lock.
        for (int waited = 0; waited < 300; ++waited) {
            if (readNumbers(peerNumbers).size() >= taken || QFile::exists(peerDone))
                break;
            QThread::msleep(10);
        }
        round = taken + 1;
        asks.write("x\n");
        asks.flush();
        const qint64 asked = nowNs();
        const QString number = doc->nextNumber(QStringLiteral("E"));
        out.write(QStringLiteral("%1 %2 %3\n").arg(asked).arg(nowNs()).arg(number).toLatin1());
        out.flush();
    }
    erp::setSeriesReadHook({});
    QFile done(QDir(folder).filePath(QStringLiteral("bitti_%1").arg(name)));
    ASSERT_TRUE(done.open(QIODevice::WriteOnly));
}

TEST_F(ErpSeriesTest, IkiSurecAyniSeridenFarkliNumaraAlir)
{
    ikiIsciCalistir(fx.dir(), kFolderVariable, kNameVariable, QStringLiteral("ErpSeriIsci.*"));
    if (HasFailure())
        return;

    QMap<QString, QString> owner; // number -> worker
    QMap<QString, QList<Request>> requests;
    for (const QString &worker : {QStringLiteral("A"), QStringLiteral("B")}) {
        requests[worker] = readRequests(numbersPath(fx.dir(), worker));
        ASSERT_EQ(requests[worker].size(), kCount) << worker.toStdString();
        for (const Request &r : requests[worker]) {
            EXPECT_EQ(r.number.size(), 15) << r.number.toStdString();
            EXPECT_FALSE(owner.contains(r.number)) << "iki kez verildi: " << r.number.toStdString();
            owner.insert(r.number, worker);
        }
    }
    // The two really asked at the same time: some request of one was waiting while a request of
    // the other was being served.
    int overlapping = 0;
    for (const Request &a : requests["A"])
        for (const Request &b : requests["B"])
            if (a.asked < b.got && b.asked < a.got)
                ++overlapping;
    EXPECT_GT(overlapping, 0);
    // No gaps: every number from the first to the last was handed to one of them.
    EXPECT_EQ(owner.lastKey().mid(1).toLongLong() - owner.firstKey().mid(1).toLongLong() + 1, owner.size());
}

} // namespace
