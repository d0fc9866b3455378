// A company database made before the basket kept one line per product, and before an order-balance
// line could be sent to the basket only once, is upgraded in place when the program opens it:
// lines written twice are merged, the old cancellations keep their history, and from then on the
// database refuses the doubles itself.

#include "sema_v6_geri.h"
#include "test_sepet_fixture.h"

#include "companydb/CompanyDatabase.h"
#include "companydb/Schema.h"
#include "db/DbError.h"

using namespace sepet_test;

namespace {

class SiparisSema : public SepetFixture {};

TEST_F(SiparisSema, AnOlderDatabaseWithDoubleLinesIsMergedAndThenHeldToOneLine)
{
    sema_test::surum6yiGeriAl(fx.db());
    // What an older client could leave behind: the same product three times in one basket (one
    // of them in another letter case, one ticked), once in another customer's basket, and the
    // same balance line cancelled twice.
    addLine(kPlain, 2, kDealer, false, 0, 0, QStringLiteral("ilk"));
    addLine(kPlain, 3, kRep, true);
    addLine(kPlain.toLower(), 0.5, kDealer, false);
    addLine(kCampaign, 4);
    addLine(kPlain, 7, kDealer, true, 0, 0, QString(), QStringLiteral("1204"));
    const char *cancellation = "INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar,"
                               " islem, durum) VALUES ('1203', '2026-03-09', 'ZQB-100', 'A7', 3, 'IPTAL', 'A')";
    fx.db().exec(cancellation);
    fx.db().exec(cancellation);
    const qlonglong firstKey =
        fx.db().scalar("SELECT MIN(inckeyno) FROM tb_sepet WHERE cari_kodu = '1203' AND stok_kodu = 'ZQB-100'").toLongLong();

    const db::Database upgraded = companydb::openFolder(fx.dir());

    EXPECT_EQ(upgraded.scalar("SELECT MAX(surum) FROM tb_sema_surum").toInt(), companydb::latestSchemaVersion());
    const db::ResultSet lines = upgraded.query(
        "SELECT inckeyno, miktar, sp_onay, sp_not FROM tb_sepet WHERE cari_kodu = '1203' AND stok_kodu = 'ZQB-100'");
    ASSERT_EQ(lines.rowCount(), 1);
    EXPECT_EQ(lines.toInt(0, "inckeyno"), firstKey); // the line the quantity dialog found first
    EXPECT_DOUBLE_EQ(lines.toDouble(0, "miktar"), 5.5);
    EXPECT_EQ(lines.toInt(0, "sp_onay"), 1);
    EXPECT_EQ(lines.str(0, "sp_not"), QStringLiteral("ilk"));
    EXPECT_EQ(upgraded.scalar("SELECT COUNT(*) FROM tb_sepet").toInt(), 3);
    EXPECT_EQ(upgraded.scalar("SELECT COUNT(*) FROM tb_siparisbakiyeislem WHERE cari_kod = '1203'").toInt(), 2);

    // From now on the database refuses a second line and a second open cancellation.
    EXPECT_THROW(upgraded.exec("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES ('1203', 'ZQB-200', 1)"),
                 db::DbError);
    EXPECT_THROW(upgraded.exec(cancellation), db::DbError);
    EXPECT_EQ(upgraded.scalar("SELECT COUNT(*) FROM tb_siparisbakiyeislem WHERE cari_kod = '1203'").toInt(), 2);
}

} // namespace
