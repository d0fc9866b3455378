// The card-payment procedures: a customer's receipts oldest first with the card number masked,
// the payments of the last minutes for sales support's notification, the receipts table that
// refuses a whole card number, and the demo receipts.

#include "companydb/TestFixture.h"
#include "core/KartNo.h"
#include "db/DbError.h"
#include "db/EmbeddedFunctions.h"

#include <gtest/gtest.h>

using companydb::TemporaryCompanyDatabase;

namespace {

// The embedded functions read this instant as "now" during the tests; the receipt times below are
// set around it.
const QDateTime kSimdi(QDate(2026, 6, 30), QTime(14, 0));

// One receipt row. The card text is stored exactly as given, so each row chooses its own masking
// style.
struct Makbuz {
    const char *no, *cari, *tarih, *kart;
    double tutar, komisyonlu;
    int taksit;
};

// The rows are inserted out of date order, so the ordering seen later comes from the procedures.
// PS-4 and PS-3 fall 1.5 and 5 minutes before now, PS-2 20 minutes before, and PS-5 after now.
const Makbuz kMakbuzlar[] = {
    {"PS-3", "T-900", "2026-06-30 13:55:00", "4543 60** **** 7890", 1234.56, 1264.19, 3},
    {"PS-1", "T-900", "2026-01-05 10:00:00", "540667******1111", 500.00, 500.00, 1},
    {"PS-2", "T-900", "2026-06-30 13:40:00", "979204******2222", 15250.75, 15250.75, 1},
    {"PS-4", "T-901", "2026-06-30 13:58:30", "415514******3333", 99.90, 99.90, 1},
    {"PS-5", "T-901", "2026-06-30 14:05:00", "415514******4444", 10.00, 10.00, 1}, // after "now"
};

// The bank, holder, approval code and address are fixed, since no test reads them except the
// address. A row the table refuses makes exec throw db::DbError, which
// TheTableKeepsNoWholeCardNumber relies on.
void makbuzYaz(const db::Database &db, const Makbuz &m)
{
    db.exec(QStringLiteral("INSERT INTO tb_banka_makbuz (islem_no, cari_kod, islem_tarihi, banka_adi, taksit_sayisi,"
                           " kart_sahibi, kart_no, onay_kodu, ip_adres, tutar, komisyonlu_tutar)"
                           " VALUES (:NO, :CARI, :T, 'Garanti BBVA', :TAKSIT, 'AYŞE KAYA', :KART, '123456',"
                           " '85.105.1.2', :TUTAR, :KOM)"),
            {{"NO", m.no}, {"CARI", m.cari}, {"T", m.tarih}, {"TAKSIT", m.taksit}, {"KART", m.kart},
             {"TUTAR", m.tutar}, {"KOM", m.komisyonlu}});
}

class PosMakbuz : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is set per test and cleared in TearDown, so later tests in the same run see
        // the real time again.
        db::setEmbeddedNow([] { return kSimdi; });
        // The customer names hold an apostrophe, so they must pass through the procedures' results
        // unaltered.
        for (const char *cari : {"T-900", "T-901"})
            fx.db().exec(QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim) VALUES (:K, :I)"),
                         {{"K", cari}, {"I", QStringLiteral("Öz'ler Otomotiv %1").arg(cari)}});
        for (const Makbuz &m : kMakbuzlar)
            makbuzYaz(fx.db(), m);
    }
    void TearDown() override { db::setEmbeddedNow({}); }

    TemporaryCompanyDatabase fx;
};

TEST_F(PosMakbuz, BankaMakbuzListsOneCustomersReceiptsOldestFirstWithTheMaskedCard)
{
    const db::ResultSet rs = fx.db().query(QStringLiteral("EXEC ap_BankaMakbuz :KOD"), {{"KOD", "T-900"}});
    EXPECT_EQ(rs.columnNames(),
              QStringList({"ISLEMTARIHI", "BANKAADI", "TAKSITSAYISI", "KARTUZERINDEKIISIM", "ONAYKODU", "ISLEMNO",
                           "KOMISYONLUTUTAR", "CARI_KOD", "CARI_ISIM", "KARTNO", "IPADRES", "TUTAR"}));
    // Only T-900's three receipts come back, oldest first: PS-1, PS-2, PS-3, the reverse of how
    // PS-3 and PS-2 were inserted.
    ASSERT_EQ(rs.rowCount(), 3);
    EXPECT_EQ(rs.str(0, "ISLEMNO"), "PS-1");
    EXPECT_EQ(rs.str(1, "ISLEMNO"), "PS-2");
    EXPECT_EQ(rs.str(2, "ISLEMNO"), "PS-3");
    EXPECT_EQ(rs.toDateTime(2, "ISLEMTARIHI"), QDateTime(QDate(2026, 6, 30), QTime(13, 55)));
    EXPECT_EQ(rs.str(2, "CARI_ISIM"), QStringLiteral("Öz'ler Otomotiv T-900"));
    EXPECT_EQ(rs.str(2, "KARTNO"), "4543 60** **** 7890");
    EXPECT_DOUBLE_EQ(rs.toDouble(2, "TUTAR"), 1234.56);
    EXPECT_DOUBLE_EQ(rs.toDouble(2, "KOMISYONLUTUTAR"), 1264.19);
    EXPECT_EQ(rs.toInt(2, "TAKSITSAYISI"), 3);
    EXPECT_EQ(rs.str(2, "IPADRES"), "85.105.1.2");

    // Another customer's code, a blank-padded one, one without receipts.
    EXPECT_EQ(fx.db().query(QStringLiteral("EXEC ap_BankaMakbuz :KOD"), {{"KOD", "T-901"}}).rowCount(), 2);
    // A code with surrounding blanks finds the same three receipts, so the procedure compares
    // trimmed codes.
    EXPECT_EQ(fx.db().query(QStringLiteral("EXEC ap_BankaMakbuz :KOD"), {{"KOD", " T-900 "}}).rowCount(), 3);
    const db::ResultSet yok = fx.db().query(QStringLiteral("EXEC ap_BankaMakbuz :KOD"), {{"KOD", "T-999"}});
    EXPECT_EQ(yok.rowCount(), 0);
    // A customer without receipts still gets all twelve columns, so callers can read the layout of
    // an empty result.
    EXPECT_EQ(yok.columnCount(), 12);
}

TEST_F(PosMakbuz, TheTableKeepsNoWholeCardNumber)
{
    const Makbuz tam{"PS-9", "T-900", "2026-06-30 12:00:00", "4543 6012 3456 7890", 1, 1, 1};
    // The unmasked number is refused both with spaces and without them.
    EXPECT_THROW(makbuzYaz(fx.db(), tam), db::DbError);
    const Makbuz bitisik{"PS-9", "T-900", "2026-06-30 12:00:00", "4543601234567890", 1, 1, 1};
    EXPECT_THROW(makbuzYaz(fx.db(), bitisik), db::DbError);
    // No part of a refused row was kept.
    EXPECT_EQ(fx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_banka_makbuz WHERE islem_no = 'PS-9'")).toInt(), 0);
    const Makbuz maskeli{"PS-9", "T-900", "2026-06-30 12:00:00", "454360******7890", 1, 1, 1};
    // The same digits masked in the middle are accepted.
    EXPECT_NO_THROW(makbuzYaz(fx.db(), maskeli));
}

TEST_F(PosMakbuz, PosMessageGivesThePaymentsOfTheLastMinutesNewestFirst)
{
    // Columns are read by position: customer code, customer name, amount, receipt number.
    const db::ResultSet rs = fx.db().query(QStringLiteral("EXEC ap_PosMessage"));
    ASSERT_GE(rs.columnCount(), 4);
    // PS-2 came 20 minutes ago, PS-1 in January, PS-5 is not there yet.
    ASSERT_EQ(rs.rowCount(), 2);
    // PS-4, 1.5 minutes old, comes before PS-3, 5 minutes old. With PS-2 at 20 minutes left out,
    // the window lies between those ages.
    EXPECT_EQ(rs.str(0, 0), "T-901");
    EXPECT_EQ(rs.str(0, 1), QStringLiteral("Öz'ler Otomotiv T-901"));
    EXPECT_DOUBLE_EQ(rs.toDouble(0, 2), 99.90);
    EXPECT_EQ(rs.str(0, 3), "PS-4");
    EXPECT_EQ(rs.str(1, 3), "PS-3");
    EXPECT_DOUBLE_EQ(rs.toDouble(1, 2), 1234.56);

    // An hour later even the newest receipt is outside the window.
    db::setEmbeddedNow([] { return kSimdi.addSecs(3600); });
    EXPECT_EQ(fx.db().query(QStringLiteral("EXEC ap_PosMessage")).rowCount(), 0);
}

// The demo database is checked as built, with no rows added.
TEST(PosMakbuzDemo, EveryDemoCustomerHasMaskedReceipts)
{
    TemporaryCompanyDatabase fx;
    const db::ResultSet rs = fx.db().query(QStringLiteral("EXEC ap_BankaMakbuz :KOD"), {{"KOD", companydb::kDemoDealerCode}});
    ASSERT_GE(rs.rowCount(), 2);
    for (int r = 0; r < rs.rowCount(); ++r) {
        // kartno::maskeli judges the stored text. The asterisk check is asserted separately, so a
        // mask made only of spaces would still fail.
        EXPECT_TRUE(kartno::maskeli(rs.str(r, "KARTNO"))) << rs.str(r, "KARTNO").toStdString();
        EXPECT_TRUE(rs.str(r, "KARTNO").contains(QLatin1Char('*')));
        EXPECT_GT(rs.toDouble(r, "TUTAR"), 0);
        // The commissioned amount is never below the amount itself, and rows stay oldest first.
        EXPECT_GE(rs.toDouble(r, "KOMISYONLUTUTAR"), rs.toDouble(r, "TUTAR"));
        if (r > 0)
            EXPECT_LE(rs.toDateTime(r - 1, "ISLEMTARIHI"), rs.toDateTime(r, "ISLEMTARIHI"));
    }
    // The number of distinct customer codes on receipts must equal the number of customers.
    EXPECT_EQ(fx.db().scalar(QStringLiteral("SELECT COUNT(DISTINCT cari_kod) FROM tb_banka_makbuz")).toInt(),
              fx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_carisabit")).toInt());
}

} // namespace
