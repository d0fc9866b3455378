// Two staff transfer the same order at the same moment, each from a process of its own on one
// embedded database: exactly one ERP document, one success, and the other is told the order is
// already transferred. The test proves the two really met: the first, inside its transaction,
// waits (a bounded wait) until it sees the other asking for its own, and the other gets past the
// lock only after the first has committed. The test binary starts itself twice as the workers.

#include "IkiIsci.h"
#include "test_siparis_aktarimi_ortam.h"

#include "companydb/CompanyDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <chrono>
#include <optional>

using namespace aktarim_test;

namespace {

const char *const kFolderVariable = "LURDA_AKTARIM_ISCI_KLASOR";
const char *const kNameVariable = "LURDA_AKTARIM_ISCI_ADI";
// Bounds a wait for the other process to start; it waits for this one only once it has asked.
constexpr int kWaitForPeerMs = 20000;

QString logPath(const QString &folder, const QString &worker)
{
    return QDir(folder).filePath(QStringLiteral("aktarim_%1.txt").arg(worker));
}

QString orderPath(const QString &folder) { return QDir(folder).filePath(QStringLiteral("siparis.txt")); }

using Event = IsciOlayi;

std::optional<Event> find(const QList<Event> &events, const char *what)
{
    for (const Event &e : events)
        if (e.what == QLatin1String(what))
            return e;
    return std::nullopt;
}

// Stamps on the machine's monotonic clock, the same for both processes.
void stamp(const QString &path, const char *what, const QString &detail = QString())
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Append);
    const qint64 now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    f.write(QStringLiteral("%1 0 %2 %3\n").arg(QString::fromLatin1(what)).arg(now).arg(detail).toLatin1());
}

// The worker: runs only when started by the test below with the two variables set.
TEST(SiparisAktarimIsci, AyniSiparisiAktar)
{
    const QString folder = qEnvironmentVariable(kFolderVariable);
    const QString name = qEnvironmentVariable(kNameVariable);
    if (folder.isEmpty() || name.isEmpty())
        GTEST_SKIP() << "yalnızca eş zamanlılık testinin başlattığı süreçte çalışır";
    const QString own = logPath(folder, name);
    const QString peer = logPath(folder, name == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A"));
    QFile orderFile(orderPath(folder));
    ASSERT_TRUE(orderFile.open(QIODevice::ReadOnly));
    const qlonglong no = orderFile.readAll().trimmed().toLongLong();
    ASSERT_GT(no, 0);

    const db::Database db = companydb::openFolder(folder);
    erp::EmbeddedErp erp(db, QStringLiteral("DEMO"));
    orders::SiparisAktarimi transfer(db, QStringLiteral("D0") + name, ayarlar(), erp.kernelFactory());
    transfer.setKilitKancasi([&](bool waiting) {
        stamp(own, "ic", waiting ? QStringLiteral("bekliyor") : QStringLiteral("aktarilmis"));
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kWaitForPeerMs) {
            const QList<Event> events = isciGunluguOku(peer);
            if (find(events, "bitti"))
                return;
            if (find(events, "istek")) {
                stamp(own, "gordu");
                return;
            }
            QThread::msleep(1);
        }
    });
    try {
        stamp(own, "istek");
        const orders::AktarimSonucu r = transfer.aktar(girdi(no));
        if (r.durum == orders::AktarimDurumu::Aktarildi)
            stamp(own, "basari", r.erpNo);
        else if (r.mesaj == QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız.."))
            stamp(own, "red");
        else
            ADD_FAILURE() << "beklenmeyen sonuç: " << int(r.durum) << " " << r.mesaj.toStdString();
    } catch (const std::exception &e) {
        ADD_FAILURE() << e.what();
    }
    stamp(own, "bitti");
}

TEST(SiparisAktarimEsZamanli, AyniSiparisiIkiSurecAktarirBiriBasarirDigeriReddedilir)
{
    companydb::TemporaryCompanyDatabase fx;
    const qlonglong no = ilkBekleyen(fx.db());
    ASSERT_GT(no, 0);
    const qlonglong erpOrders = sayi(fx.db(), QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS"));
    {
        QFile f(orderPath(fx.dir()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(no));
    }
    ikiIsciCalistir(fx.dir(), kFolderVariable, kNameVariable, QStringLiteral("SiparisAktarimIsci.*"));
    if (HasFailure())
        return;

    const QList<Event> a = isciGunluguOku(logPath(fx.dir(), QStringLiteral("A")));
    const QList<Event> b = isciGunluguOku(logPath(fx.dir(), QStringLiteral("B")));
    const bool aFirst = find(a, "basari").has_value();
    const QList<Event> &first = aFirst ? a : b;
    const QList<Event> &second = aFirst ? b : a;
    const std::optional<Event> success = find(first, "basari");
    ASSERT_TRUE(success);
    EXPECT_FALSE(find(second, "basari")) << "iki süreç de aktardı";
    ASSERT_TRUE(find(second, "red")) << "ikinci süreç reddedilmedi";

    // They met: the first, inside its transaction, saw the second asking; the second got in only
    // after that, and found the order no longer waiting.
    const std::optional<Event> firstInside = find(first, "ic");
    const std::optional<Event> saw = find(first, "gordu");
    const std::optional<Event> asked = find(second, "istek");
    const std::optional<Event> secondInside = find(second, "ic");
    ASSERT_TRUE(firstInside && saw && asked && secondInside);
    EXPECT_EQ(firstInside->detail, QStringLiteral("bekliyor"));
    EXPECT_EQ(secondInside->detail, QStringLiteral("aktarilmis"));
    EXPECT_LT(asked->at, saw->at);
    EXPECT_GT(secondInside->at, saw->at);

    EXPECT_EQ(erpBelgeSayisi(fx.db(), no), 1);
    EXPECT_EQ(sayi(fx.db(), QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS")), erpOrders + 1);
    const db::ResultSet order = fx.db().query(
        QStringLiteral("SELECT onaylanmis, entegre_no, aktaran FROM tb_siparis WHERE siparis_no = :N"), {{QStringLiteral("N"), no}});
    EXPECT_EQ(order.str(0, 0), QStringLiteral("E"));
    EXPECT_EQ(order.str(0, 1), success->detail);
    EXPECT_EQ(order.str(0, 2), aFirst ? QStringLiteral("D0A") : QStringLiteral("D0B"));
}

} // namespace
