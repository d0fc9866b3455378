// Two client processes submit orders from the same customer's basket, round after round, each
// submission as the client sends it: one transaction that reads the totals again, cancels the
// missing quantities (every other round) and records the order. Every line must end up in
// exactly one order or still be in the basket, never in two orders, never lost; and the test
// proves the two submissions really met: the worker inside its transaction waits (a bounded wait)
// until it sees the other one asking for its own, and the other one gets in only after the first
// has committed. The test binary starts itself twice as the workers.

#include "IkiIsci.h"
#include "test_sepet_fixture.h"

#include "companydb/CompanyDatabase.h"
#include "db/DbError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QThread>

#include <chrono>
#include <optional>

using namespace sepet_test;

namespace {

const char *const kFolderVariable = "LURDA_SIPARIS_ISCI_KLASOR";
const char *const kNameVariable = "LURDA_SIPARIS_ISCI_ADI";
constexpr int kRounds = 30;
constexpr int kWaitForPeerMs = 2000; // below the connection's busy timeout, so the peer's wait never fails
const QString kShort = QStringLiteral("ZQB-400"); // less in stock than a round asks for

QString lineNote(const QString &worker, int round, int line)
{
    return QStringLiteral("%1-%2-%3").arg(worker).arg(round).arg(line);
}

QString logPath(const QString &folder, const QString &worker)
{
    return QDir(folder).filePath(QStringLiteral("olaylar_%1.txt").arg(worker));
}

using Event = IsciOlayi;

QList<Event> readLog(const QString &path) { return isciGunluguOku(path); }

class Log {
public:
    explicit Log(const QString &path)
        : m_file(path)
    {
        m_file.open(QIODevice::WriteOnly | QIODevice::Append);
    }
    void write(const char *what, int round, const QString &detail = QString())
    {
        const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count();
        m_file.write(QStringLiteral("%1 %2 %3 %4\n").arg(QString::fromLatin1(what)).arg(round).arg(now).arg(detail).toLatin1());
        m_file.flush();
    }

private:
    QFile m_file;
};

// The peer is between asking for its transaction and committing it, or has finished. Its
// commit, not its stamp after it, lets this process in, so the stamp before the commit counts.
std::optional<int> peerAsking(const QString &path)
{
    int asking = -1;
    for (const Event &e : readLog(path)) {
        if (e.what == QLatin1String("istek"))
            asking = e.round;
        else if ((e.what == QLatin1String("kapat") || e.what == QLatin1String("son")) && e.round == asking)
            asking = -1;
        else if (e.what == QLatin1String("bitti"))
            return -2;
    }
    return asking >= 0 ? std::optional<int>(asking) : std::nullopt;
}

// The scope parameters as the fixture's tests give them, for the worker.
struct Kapsam : SepetFixture {
    using SepetFixture::scope;
};

bool peerGotIn(const QString &path, int round)
{
    for (const Event &e : readLog(path))
        if ((e.what == QLatin1String("ic") && e.round == round) || e.what == QLatin1String("bitti"))
            return true;
    return false;
}

// The worker: runs only when started by the test below with the two variables set.
TEST(SiparisIsci, SepetDoldurVeSiparisVer)
{
    const QString folder = qEnvironmentVariable(kFolderVariable);
    const QString name = qEnvironmentVariable(kNameVariable);
    if (folder.isEmpty() || name.isEmpty())
        GTEST_SKIP() << "yalnızca eş zamanlılık testinin başlattığı süreçte çalışır";
    const QString peer = name == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A");

    const db::Database db = companydb::openFolder(folder);
    Log log(logPath(folder, name));
    const QStringList products = {kPlain, kCampaign, kNetPrice, kShort};
    for (int round = 0; round < kRounds; ++round) {
        const bool cancelMissing = round % 2 == 1;
        log.write("istek", round);
        try {
            db::Transaction tx(db); // waits here while the peer is inside its own
            log.write("ic", round);
            // Hold the transaction until the peer is seen asking for its own (or has finished):
            // the two submissions are then in progress at the same moment.
            QElapsedTimer waited;
            waited.start();
            std::optional<int> seen;
            while (!(seen = peerAsking(logPath(folder, peer))) && waited.elapsed() < kWaitForPeerMs)
                QThread::msleep(1);
            if (seen && *seen >= 0)
                log.write("gordu", round, QString::number(*seen));

            for (int i = 0; i < products.size(); ++i) {
                db.exec("insert into tb_sepet (cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,kayit_id,sp_not)"
                        " values (:C,:S,:M,'H','',2,:C,:N)",
                        {{"C", kCustomer}, {"S", products.at(i)}, {"M", i + 2}, {"N", lineNote(name, round, i)}});
            }
            // what the submission reads again before sending
            db::StoredProc totals(db, "ap_Sepet");
            Kapsam::scope(totals, kDealer, true)
                .out("@BRUTTUTAR", db::DbType::Float).out("@SATIRISK", db::DbType::Float)
                .out("@TOPLAMISK", db::DbType::Float).out("@KDV", db::DbType::Float);
            totals.open();
            if (cancelMissing) {
                db::StoredProc cancel(db, "ap_SiparisEksikSilGuncelle");
                Kapsam::scope(cancel, kDealer, true).in("@DEPOKODU", QString());
                cancel.execute();
            }
            db::StoredProc sp(db, "ap_SiparisKaydetDepo");
            Kapsam::scope(sp, kDealer, true)
                .in("@SIPARISNOT", name).in("@SEVKTIPI", "BVAR").in("@SEVKFIRMA", "ARAS KARGO")
                .in("@NAKLIYE", false, db::DbType::Boolean).in("@SUBEKODU", "0").in("@DEPOKODU", QString())
                .in("@GONDERENID", kCustomer).out("@MESAJ", db::DbType::String);
            sp.execute();
            // Stamped before the commit: once it is done the peer may get in and stamp its
            // entry before this process is scheduled again.
            log.write("kapat", round);
            tx.commit();
            log.write("son", round);
            // Let the waiting peer in before asking again: the write lock is not handed out in
            // turn, and a peer left waiting past its busy timeout would fail.
            waited.restart();
            while (seen && *seen >= 0 && !peerGotIn(logPath(folder, peer), *seen) && waited.elapsed() < kWaitForPeerMs)
                QThread::msleep(1);
        } catch (const db::DbError &e) {
            log.write("son", round);
            ADD_FAILURE() << "tur " << round << ": " << e.message().toStdString();
        }
    }
    log.write("bitti", kRounds);
}

class SiparisEsZamanli : public SepetFixture {};

TEST_F(SiparisEsZamanli, IkiSurecinGonderimleriCakisirSatirKaybolmazVeCiftlenmez)
{
    addProduct(kShort, 80, 20, 0, 0, 0, 0);
    setStock(kShort, 3); // a round asks for 5: the cancelling rounds cut it to 3
    ikiIsciCalistir(fx.dir(), kFolderVariable, kNameVariable, QStringLiteral("SiparisIsci.*"));
    if (HasFailure())
        return;

    // The submissions met: a worker inside its transaction saw the other asking for its own, and
    // the other got in only after the first had committed (it waited, as the write lock makes it).
    const QMap<QString, QList<Event>> logs{{"A", readLog(logPath(fx.dir(), "A"))}, {"B", readLog(logPath(fx.dir(), "B"))}};
    const auto find = [&](const QString &worker, const char *what, int round) -> std::optional<Event> {
        for (const Event &e : logs.value(worker))
            if (e.what == QLatin1String(what) && e.round == round)
                return e;
        return std::nullopt;
    };
    QMap<QString, int> overlaps;
    for (const QString worker : {QStringLiteral("A"), QStringLiteral("B")}) {
        const QString other = worker == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A");
        for (const Event &e : logs.value(worker)) {
            if (e.what != QLatin1String("gordu"))
                continue;
            const std::optional<Event> inside = find(worker, "ic", e.round);
            const std::optional<Event> closing = find(worker, "kapat", e.round);
            const std::optional<Event> done = find(worker, "son", e.round);
            const int peerRound = e.detail.toInt();
            const std::optional<Event> asked = find(other, "istek", peerRound);
            const std::optional<Event> peerInside = find(other, "ic", peerRound);
            ASSERT_TRUE(inside && closing && done && asked && peerInside);
            EXPECT_LT(asked->at, closing->at);     // the other asked while this one was inside
            EXPECT_GT(peerInside->at, closing->at); // and got in only once this one was committing
            EXPECT_LT(inside->at, e.at);
            ++overlaps[worker];
        }
    }
    EXPECT_GT(overlaps.value("A"), 0);
    EXPECT_GT(overlaps.value("B"), 0);
    EXPECT_GE(overlaps.value("A") + overlaps.value("B"), kRounds); // most rounds met

    QMap<QString, int> seen;
    const db::ResultSet rows = fx.db().query("SELECT sp_not FROM tb_siparisdetay UNION ALL SELECT sp_not FROM tb_sepet");
    for (int r = 0; r < rows.rowCount(); ++r)
        ++seen[rows.str(r, 0)];
    int expected = 0;
    for (const QString name : {QStringLiteral("A"), QStringLiteral("B")}) {
        for (int round = 0; round < kRounds; ++round) {
            for (int i = 0; i < 4; ++i) {
                ++expected;
                EXPECT_EQ(seen.value(lineNote(name, round, i)), 1) << lineNote(name, round, i).toStdString();
            }
        }
    }
    EXPECT_EQ(rows.rowCount(), expected);

    // Both workers placed orders, every order is whole, and the cancelling rounds cut the short
    // line to the stock in the same transaction as their order: no order holds more of it.
    EXPECT_EQ(count("tb_siparis"), 2 * kRounds);
    EXPECT_EQ(count("tb_siparis o WHERE NOT EXISTS (SELECT 1 FROM tb_siparisdetay d WHERE d.siparis_no = o.siparis_no)"), 0);
    EXPECT_EQ(count("tb_siparis o WHERE ABS(o.genel_toplam - (SELECT SUM(kdvli_toplam) FROM tb_siparisdetay d"
                    " WHERE d.siparis_no = o.siparis_no)) > 0.005"),
              0);
    EXPECT_EQ(count("tb_siparis_eksik WHERE islem = 'IPTAL'"), kRounds);
    EXPECT_EQ(count("tb_siparisdetay WHERE stok_kodu = 'ZQB-400' AND miktar = 3"), kRounds);
    EXPECT_EQ(count("tb_siparisdetay WHERE stok_kodu = 'ZQB-400' AND miktar = 5"), kRounds);
    EXPECT_EQ(count("tb_sepet"), 0);
}

} // namespace
