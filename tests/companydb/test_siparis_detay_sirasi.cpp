// ap_SiparisDetay answers its lines from the indexes and sorts them by product name one order at a
// time. Its answer must be the one the plain join gives, cell for cell and type for type, also for
// the cases where a comparison could drift: codes in another letter case, codes the catalogue
// does not hold, equal names, names that only byte order sorts right (letter case, Turkish
// letters, characters beyond the 16-bit range).

#include "companydb/CompanyDatabase.h"
#include "companydb/TestFixture.h"

#include <gtest/gtest.h>

using companydb::TemporaryCompanyDatabase;

namespace {

const QString kDealer = QStringLiteral("1203");

// The lines as one statement joins and sorts them: what the procedure must answer.
const char *const kReference =
    "SELECT d.siparis_no AS siparis_no, d.SIRA AS SIRA, d.stok_kodu AS stok_kodu, IFNULL(s.STOK_ADI, '') AS stok_adi,"
    " IFNULL(s.URETICI_KODU, '') AS URETICI_KODU, d.kayit_id AS KAYIT_ID, o.GONDERENID AS GONDEREN_ID,"
    " d.miktar AS miktar, d.netfiyat AS net_fiat, d.nettoplam AS nettutar, d.kdvli_toplam AS kdvnettutar"
    " FROM tb_siparis o NOT INDEXED JOIN tb_siparisdetay d ON d.siparis_no = o.siparis_no"
    " LEFT JOIN TB_STOKSABIT s NOT INDEXED ON s.STOK_KODU = d.stok_kodu"
    " WHERE o.cari_kodu = :CARIKOD AND o.onaylanmis = :ONAY"
    " ORDER BY d.siparis_no DESC, stok_adi, d.SIRA";

class SiparisDetaySirasi : public ::testing::Test {
protected:
    QString product(int n) const
    {
        return fx.db().scalar(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_ID LIMIT 1 OFFSET :N"),
                              {{QStringLiteral("N"), n}}).toString();
    }
    void rename(const QString &code, const QString &name) const
    {
        fx.db().exec(QStringLiteral("UPDATE TB_STOKSABIT SET STOK_ADI = :AD WHERE STOK_KODU = :KOD"),
                     {{QStringLiteral("AD"), name}, {QStringLiteral("KOD"), code}});
    }
    void addLine(qlonglong order, int sira, const QString &code) const
    {
        fx.db().exec(QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, cari_kodu, SIRA, stok_kodu, miktar, netfiyat,"
                                    " nettoplam, kdvli_toplam, kayit_id) VALUES (:NO, :CARI, :SIRA, :KOD, 2, 10.5, 21, 25.2, :CARI)"),
                     {{QStringLiteral("NO"), order}, {QStringLiteral("CARI"), kDealer}, {QStringLiteral("SIRA"), sira},
                      {QStringLiteral("KOD"), code}});
    }
    qlonglong firstOrder(const char *state) const
    {
        return fx.db().scalar(QStringLiteral("SELECT MIN(siparis_no) FROM tb_siparis WHERE cari_kodu = :C AND onaylanmis = :O"),
                              {{QStringLiteral("C"), kDealer}, {QStringLiteral("O"), QString::fromLatin1(state)}}).toLongLong();
    }

    void expectSameAsReference(const db::Database &db, const QString &customer, const QString &state) const
    {
        const db::Params params{{QStringLiteral("CARIKOD"), customer}, {QStringLiteral("ONAY"), state}};
        const db::ResultSet expected = db.query(QString::fromLatin1(kReference), params);
        const db::ResultSet actual = db.query(QStringLiteral("EXEC ap_SiparisDetay :CARIKOD,:ONAY"), params);
        ASSERT_EQ(actual.columnNames(), expected.columnNames());
        ASSERT_EQ(actual.rowCount(), expected.rowCount());
        for (int r = 0; r < expected.rowCount(); ++r) {
            for (int c = 0; c < expected.columnCount(); ++c) {
                SCOPED_TRACE(QStringLiteral("%1 satır %2, %3").arg(state).arg(r).arg(expected.columnName(c)).toStdString());
                EXPECT_EQ(actual.cellType(r, c), expected.cellType(r, c));
                EXPECT_EQ(actual.value(r, c), expected.value(r, c));
            }
        }
    }

    TemporaryCompanyDatabase fx;
};

TEST_F(SiparisDetaySirasi, AnswersWhatThePlainJoinAnswersCellForCell)
{
    // Names that sort differently by byte order, without regard to case, or by UTF-16 units.
    const struct {
        int product;
        const char *name;
    } names[] = {{0, "zincir"}, {1, "Zincir"}, {2, "şaft"}, {3, "\xEF\xBF\xBD kayış"}, {4, "\xF0\x9F\x98\x80 kayış"},
                 {5, "Zincir"}};
    for (const auto &n : names)
        rename(product(n.product), QString::fromUtf8(n.name));

    const qlonglong waiting = firstOrder("H");
    int sira = 100;
    for (int p = 5; p >= 0; --p) // line numbers against the name order
        addLine(waiting, sira++, product(p));
    addLine(waiting, sira++, product(2).toLower());        // found without regard to case
    addLine(waiting, sira++, QStringLiteral("YOK-KATALOG")); // not in the catalogue: empty name
    // A code with the characters a list of codes must escape.
    const QString escaped = QStringLiteral("TIRNAK\"TERS\\KOD");
    fx.db().exec(QStringLiteral("UPDATE TB_STOKSABIT SET STOK_KODU = :YENI WHERE STOK_KODU = :ESKI"),
                 {{QStringLiteral("YENI"), escaped}, {QStringLiteral("ESKI"), product(6)}});
    addLine(waiting, sira++, escaped);
    addLine(waiting, 1000, product(1));                      // the same product twice: by line number
    addLine(waiting, 999, product(1));
    addLine(firstOrder("E"), 50, product(4));

    for (const char *state : {"H", "E", "S", "X"})
        expectSameAsReference(fx.db(), kDealer, QString::fromLatin1(state));
    expectSameAsReference(fx.db(), QStringLiteral("YOKBOYLEBIRCARI"), QStringLiteral("H"));

    // The cases above are really in the answer.
    const db::ResultSet lines = fx.db().query(QStringLiteral("EXEC ap_SiparisDetay :CARIKOD,:ONAY"),
                                              {{QStringLiteral("CARIKOD"), kDealer}, {QStringLiteral("ONAY"), QStringLiteral("H")}});
    QStringList ofWaiting;
    for (int r = 0; r < lines.rowCount(); ++r) {
        if (lines.toInt(r, QStringLiteral("siparis_no")) == waiting && lines.toInt(r, QStringLiteral("SIRA")) >= 100)
            ofWaiting << lines.str(r, QStringLiteral("stok_adi"));
    }
    const QString lowerCaseName = fx.db().scalar(QStringLiteral("SELECT STOK_ADI FROM TB_STOKSABIT WHERE STOK_KODU = :K"),
                                                 {{QStringLiteral("K"), product(2)}}).toString();
    const QString escapedName = fx.db().scalar(QStringLiteral("SELECT STOK_ADI FROM TB_STOKSABIT WHERE STOK_KODU = :K"),
                                               {{QStringLiteral("K"), escaped}}).toString();
    EXPECT_TRUE(ofWaiting.contains(escapedName));
    ofWaiting.removeOne(escapedName);
    EXPECT_EQ(ofWaiting, (QStringList{QString(), QStringLiteral("Zincir"), QStringLiteral("Zincir"), QStringLiteral("Zincir"),
                                      QStringLiteral("Zincir"), QStringLiteral("zincir"), lowerCaseName, lowerCaseName,
                                      QString::fromUtf8("\xEF\xBF\xBD kayış"), QString::fromUtf8("\xF0\x9F\x98\x80 kayış")}));
}

TEST_F(SiparisDetaySirasi, AnOlderDatabaseGetsTheOrderListIndexesOnOpen)
{
    fx.db().exec(QStringLiteral("DROP INDEX ix_siparis_cari_onay"));
    fx.db().exec(QStringLiteral("DROP INDEX ix_stoksabit_kod_ad"));
    fx.db().exec(QStringLiteral("DELETE FROM tb_sema_surum WHERE surum >= 7"));

    const db::Database upgraded = companydb::openFolder(fx.dir());

    EXPECT_EQ(upgraded.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index'"
                                             " AND name IN ('ix_siparis_cari_onay', 'ix_stoksabit_kod_ad')")).toInt(), 2);
    for (const char *state : {"H", "E"}) {
        const db::Params params{{QStringLiteral("CARIKOD"), kDealer}, {QStringLiteral("ONAY"), QString::fromLatin1(state)}};
        EXPECT_GT(upgraded.query(QStringLiteral("EXEC ap_Siparis :CARIKOD,:ONAY"), params).rowCount(), 0) << state;
        expectSameAsReference(upgraded, kDealer, QString::fromLatin1(state));
    }
}

} // namespace
