// Two client processes order the same customer's basket at the same time, round after round,
// while both keep adding lines. Every line must end up in exactly one order or still be in the
// basket: never in two orders, never lost. The test binary starts itself twice as the workers.

#include "test_sepet_fixture.h"

#include "companydb/CompanyDatabase.h"
#include "db/DbError.h"

#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>

using namespace sepet_test;

namespace {

const char *const kFolderVariable = "LURDA_SIPARIS_ISCI_KLASOR";
const char *const kNameVariable = "LURDA_SIPARIS_ISCI_ADI";
constexpr int kRounds = 60;
constexpr int kLinesPerRound = 4;

QString lineNote(const QString &worker, int round, int line)
{
    return QStringLiteral("%1-%2-%3").arg(worker).arg(round).arg(line);
}

// The worker: runs only when started by the test below with the two variables set.
TEST(SiparisIsci, SepetDoldurVeSiparisVer)
{
    const QString folder = qEnvironmentVariable(kFolderVariable);
    const QString name = qEnvironmentVariable(kNameVariable);
    if (folder.isEmpty() || name.isEmpty())
        GTEST_SKIP() << "yalnızca eş zamanlılık testinin başlattığı süreçte çalışır";

    const db::Database db = companydb::openFolder(folder);
    const QStringList products = {kPlain, kCampaign, kNetPrice};
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kLinesPerRound; ++i) {
            db.exec("insert into tb_sepet (cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,kayit_id,sp_not)"
                    " values (:C,:S,:M,'H','',2,:C,:N)",
                    {{"C", kCustomer}, {"S", products.at(i % products.size())}, {"M", i + 1},
                     {"N", lineNote(name, round, i)}});
        }
        db::StoredProc sp(db, "ap_SiparisKaydetDepo");
        sp.in("@CARIKOD", kCustomer).in("@PLASIYERMI", "H").in("@PLASIYERKODU", "")
            .in("@TERMINALNO", 2, db::DbType::Integer).in("@TUMU", true, db::DbType::Boolean)
            .in("@SIPARISNOT", name).in("@SEVKTIPI", "BVAR").in("@SEVKFIRMA", "ARAS KARGO")
            .in("@NAKLIYE", false, db::DbType::Boolean).in("@SUBEKODU", "0").in("@DEPOKODU", 0, db::DbType::Integer)
            .in("@GONDERENID", kCustomer).out("@MESAJ", db::DbType::String);
        try {
            sp.execute();
        } catch (const db::DbError &e) {
            // The other worker may have taken every ticked line a moment earlier.
            if (!e.message().contains(QStringLiteral("işaretlenmiş ürün yok")))
                ADD_FAILURE() << "tur " << round << ": " << e.message().toStdString();
        }
    }
}

class SiparisEsZamanli : public SepetFixture {};

TEST_F(SiparisEsZamanli, IkiSurecAyniSepettenSiparisVerirSatirKaybolmazVeCiftlenmez)
{
    QList<QProcess *> workers;
    for (const QString name : {QStringLiteral("A"), QStringLiteral("B")}) {
        auto *p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kFolderVariable), fx.dir());
        env.insert(QString::fromLatin1(kNameVariable), name);
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QString::fromStdString(::testing::internal::GetArgvs().front()),
                 {QStringLiteral("--gtest_filter=SiparisIsci.*")});
        workers << p;
    }
    for (QProcess *p : workers) {
        ASSERT_TRUE(p->waitForStarted(30000));
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
    qDeleteAll(workers);

    QMap<QString, int> seen;
    const db::ResultSet rows = fx.db().query("SELECT sp_not FROM tb_siparisdetay UNION ALL SELECT sp_not FROM tb_sepet");
    for (int r = 0; r < rows.rowCount(); ++r)
        ++seen[rows.str(r, 0)];
    int expected = 0;
    for (const QString name : {QStringLiteral("A"), QStringLiteral("B")}) {
        for (int round = 0; round < kRounds; ++round) {
            for (int i = 0; i < kLinesPerRound; ++i) {
                ++expected;
                EXPECT_EQ(seen.value(lineNote(name, round, i)), 1) << lineNote(name, round, i).toStdString();
            }
        }
    }
    EXPECT_EQ(rows.rowCount(), expected);

    // Both workers placed orders, and every order is whole: lines present, totals that add up.
    EXPECT_EQ(count("tb_siparis WHERE siparis_not = 'A'") > 0 && count("tb_siparis WHERE siparis_not = 'B'") > 0, true);
    EXPECT_EQ(count("tb_siparis o WHERE NOT EXISTS (SELECT 1 FROM tb_siparisdetay d WHERE d.siparis_no = o.siparis_no)"), 0);
    EXPECT_EQ(count("tb_siparis o WHERE ABS(o.genel_toplam - (SELECT SUM(kdvli_toplam) FROM tb_siparisdetay d"
                    " WHERE d.siparis_no = o.siparis_no)) > 0.005"),
              0);
}

} // namespace
