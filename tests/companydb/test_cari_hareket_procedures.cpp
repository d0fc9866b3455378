// The account statement's procedures: rows in date order with the running balance, the totals and
// the printed statement's customer block as outputs, the previous calendar year alone.

#include "companydb/TestFixture.h"
#include "db/EmbeddedFunctions.h"

#include <gtest/gtest.h>

using companydb::TemporaryCompanyDatabase;

namespace {

// A code that is not in the demo, so its statement holds only the movements SetUp writes.
const QString kMusteri = QStringLiteral("T-900");

// uuid and kargo default to empty; only a movement with one of them set gets a tblcahar_belge row.
struct Hareket {
    const char *tarih;
    const char *belge;
    double borc, alacak;
    const char *tur;
    const char *uuid = "";
    const char *kargo = "";
};

class CariHareketProsedur : public ::testing::Test {
protected:
    void SetUp() override
    {
        fx.db().exec(QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim, adres1, il, ilce, tel1)"
                                    " VALUES (:K, :I, 'Sanayi Sitesi 4. Blok No: 12', 'ANKARA', 'ostim', '0312 555 12 34')"),
                     {{"K", kMusteri}, {"I", QStringLiteral("Şahin'in Oto Yedek Parça")}});
        // Written out of date order: the statement sorts by date, then by the order of entry.
        const Hareket hareketler[] = {
            {"2025-02-01", "THS000000000002", 0, 250.05, "TAHSILAT"},
            {"2025-01-10", "FAT000000000001", 1000.10, 0, "FATURA", "8f2c-uuid", "https://kargo.example/t?no=1"},
            {"2024-12-31", "FAT000000000000", 0.1, 0, "FATURA"},
            {"2025-01-10", "IAD000000000003", 0, 0.2, "IADE"},
            {"2025-12-31", "CEK000000000004", 0, 100, "CEK"},
            {"2026-01-02", "FAT000000000005", 40, 0, "FATURA"},
        };
        for (const Hareket &h : hareketler) {
            fx.db().exec(QStringLiteral(
                "INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, borc, alacak, hareket_turu)"
                " VALUES (:K, :T, :T, :B, 'Açıklama', :BORC, :ALACAK, :TUR)"),
                {{"K", kMusteri}, {"T", h.tarih}, {"B", h.belge}, {"BORC", h.borc}, {"ALACAK", h.alacak}, {"TUR", h.tur}});
            // last_insert_rowid() ties the document row to the movement just inserted, so this
            // insert must follow that one directly, with no other insert in between.
            if (*h.uuid || *h.kargo)
                fx.db().exec(QStringLiteral("INSERT INTO tblcahar_belge (inckeyno, ebelge_uuid, ebelge_tip, kargo_url)"
                                            " VALUES (last_insert_rowid(), :U, 'EFATURA', :KARGO)"),
                             {{"U", h.uuid}, {"KARGO", h.kargo}});
        }
    }
    // Passes an empty function after every test, so a fixed today installed by one test does not
    // carry into the next.
    void TearDown() override { db::setEmbeddedNow({}); }

    TemporaryCompanyDatabase fx;
};

TEST_F(CariHareketProsedur, RowsInDateOrderWithTheRunningBalanceAndTotalsAsOutputs)
{
    // The output parameters are declared before open and read back through output() after it.
    db::StoredProc sp(fx.db(), QStringLiteral("ap_CariHareket"));
    sp.in("@CARIKOD", kMusteri).out("@TBORC", db::DbType::Float).out("@TALACAK", db::DbType::Float);
    const db::ResultSet rs = sp.open();
    ASSERT_EQ(rs.rowCount(), 6);
    struct Beklenen {
        const char *belge;
        double bakiye;
        const char *tur;
    };
    // Running balance, debit minus credit in statement order: 0.10, +1000.10 = 1000.20, then the
    // return of the same date (entered later) -0.2 = 1000.00, the payment -250.05 = 749.95, the
    // cheque -100 = 649.95, the last invoice +40 = 689.95. Invoices show B, the return C, the
    // payment D and the cheque G.
    const Beklenen beklenen[] = {
        {"FAT000000000000", 0.10, "B"},    {"FAT000000000001", 1000.20, "B"}, {"IAD000000000003", 1000.00, "C"},
        {"THS000000000002", 749.95, "D"},  {"CEK000000000004", 649.95, "G"},  {"FAT000000000005", 689.95, "B"},
    };
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rs.str(r, "BELGE_NO"), QLatin1String(beklenen[r].belge));
        // Exact to the kuruş: 0.1 + 1000.1 is summed in kuruş, not in binary fractions.
        EXPECT_EQ(rs.toDouble(r, "BAKIYE"), beklenen[r].bakiye);
        EXPECT_EQ(rs.str(r, "HAREKET_TURU"), QLatin1String(beklenen[r].tur));
    }
    // Only the first 13 columns are fixed by name and order; the procedure may return more after
    // them.
    EXPECT_EQ(rs.columnNames().mid(0, 13),
              (QStringList{"TARIH", "BELGE_NO", "ACIKLAMA", "PLASIYER_KODU", "VADE_TARIHI", "BORC", "ALACAK",
                           "BAKIYE", "EBELGE", "KARGO", "UUID", "TIP", "KARGOHTML"}));
    // Only the movement with an electronic document and a tracking page offers them.
    EXPECT_EQ(rs.str(1, "EBELGE"), QStringLiteral("Getir"));
    EXPECT_EQ(rs.str(1, "KARGO"), QStringLiteral("Getir"));
    EXPECT_EQ(rs.str(1, "UUID"), QStringLiteral("8f2c-uuid"));
    EXPECT_EQ(rs.str(1, "TIP"), QStringLiteral("EFATURA"));
    EXPECT_EQ(rs.str(1, "KARGOHTML"), QStringLiteral("https://kargo.example/t?no=1"));
    // A movement without a document row leaves its link columns empty.
    EXPECT_EQ(rs.str(0, "EBELGE"), QString());
    EXPECT_EQ(rs.str(0, "KARGO"), QString());
    // Debit total 0.1 + 1000.10 + 40 = 1040.20; credit total 250.05 + 0.2 + 100 = 350.25.
    EXPECT_EQ(sp.output("@TBORC").toDouble(), 1040.20);
    EXPECT_EQ(sp.output("@TALACAK").toDouble(), 350.25);
}

TEST_F(CariHareketProsedur, ThePrintedStatementGivesTheCustomerBlockAsOutputs)
{
    db::StoredProc sp(fx.db(), QStringLiteral("ap_CariHareketDokumu"));
    sp.in("@CARIKOD", kMusteri).out("@TBORC", db::DbType::Float).out("@TALACAK", db::DbType::Float);
    // The five customer-block outputs are strings, declared before open like the totals.
    for (const char *ad : {"@CARIISIM", "@CARIADRES", "@CARIL", "@CARIILCE", "@CARITEL"})
        sp.out(QLatin1String(ad), db::DbType::String);
    const db::ResultSet rs = sp.open();
    EXPECT_EQ(rs.rowCount(), 6);
    // The apostrophe in the name is checked to come back unchanged through the output.
    EXPECT_EQ(sp.output("@CARIISIM").toString(), QStringLiteral("Şahin'in Oto Yedek Parça"));
    EXPECT_EQ(sp.output("@CARIADRES").toString(), QStringLiteral("Sanayi Sitesi 4. Blok No: 12"));
    EXPECT_EQ(sp.output("@CARIL").toString(), QStringLiteral("ANKARA"));
    EXPECT_EQ(sp.output("@CARIILCE").toString(), QStringLiteral("ostim"));
    EXPECT_EQ(sp.output("@CARITEL").toString(), QStringLiteral("0312 555 12 34"));
    EXPECT_EQ(sp.output("@TBORC").toDouble(), 1040.20);
    EXPECT_EQ(sp.output("@TALACAK").toDouble(), 350.25);
}

TEST_F(CariHareketProsedur, ACustomerWithoutMovementsGetsNoRowsAndZeroTotals)
{
    // Both procedures get the same parameter set, @CARIISIM included. An unknown code gives no
    // rows, totals of exactly 0 and an empty name.
    for (const char *ad : {"ap_CariHareket", "ap_CariHareketDokumu"}) {
        SCOPED_TRACE(ad);
        db::StoredProc sp(fx.db(), QLatin1String(ad));
        sp.in("@CARIKOD", QStringLiteral("YOK-1")).out("@TBORC", db::DbType::Float).out("@TALACAK", db::DbType::Float);
        sp.out("@CARIISIM", db::DbType::String);
        EXPECT_EQ(sp.open().rowCount(), 0);
        EXPECT_EQ(sp.output("@TBORC").toDouble(), 0.0);
        EXPECT_EQ(sp.output("@TALACAK").toDouble(), 0.0);
        EXPECT_EQ(sp.output("@CARIISIM").toString(), QString());
    }
}

TEST_F(CariHareketProsedur, ThePreviousYearIsTheCalendarYearBeforeToday)
{
    struct Durum {
        QDate bugun;
        QStringList belgeler;
        double borc, alacak;
    };
    // When today falls in the year after the one holding FAT000000000001 to CEK000000000004, just
    // those four come back, with debit 1000.10 and credit 250.05 + 0.2 + 100 = 350.25. On the last
    // day of that same year, the previous year is the one holding FAT000000000000 alone, so the
    // calendar year decides, not a span of days back from today.
    const Durum durumlar[] = {
        {QDate(2026, 3, 1), {"FAT000000000001", "IAD000000000003", "THS000000000002", "CEK000000000004"}, 1000.10, 350.25},
        {QDate(2025, 12, 31), {"FAT000000000000"}, 0.10, 0},
        {QDate(2028, 6, 1), {}, 0, 0}, // an empty year: no rows, totals 0 rather than nothing
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.bugun.toString(Qt::ISODate).toStdString());
        // Fixes the clock the embedded SQL functions read to noon of the given day; d refers into
        // durumlar, which lives for the whole test.
        db::setEmbeddedNow([&d] { return QDateTime(d.bugun, QTime(12, 0)); });
        const db::ResultSet rs = fx.db().query(QStringLiteral("EXEC ap_OncekiSeneCariHareket :CARIKOD"), {{"CARIKOD", kMusteri}});
        QStringList belgeler;
        for (int r = 0; r < rs.rowCount(); ++r)
            belgeler << rs.str(r, "BELGE_NO");
        EXPECT_EQ(belgeler, d.belgeler);
        for (const char *kolon : {"tarih", "BELGE_NO", "aciklama", "VADE_TARIHI", "BORC", "ALACAK", "BAKIYE"})
            EXPECT_TRUE(rs.hasColumn(QLatin1String(kolon))) << kolon;

        // The totals come back as one row read by position: column 0 is debit and column 1 is
        // credit.
        const db::ResultSet toplam = fx.db().query(QStringLiteral("EXEC ap_OncekiSeneCariToplam :CARIKOD"), {{"CARIKOD", kMusteri}});
        ASSERT_EQ(toplam.rowCount(), 1);
        EXPECT_FALSE(toplam.isNull(0, 0));
        EXPECT_EQ(toplam.toDouble(0, 0), d.borc);
        EXPECT_EQ(toplam.toDouble(0, 1), d.alacak);
    }
}

// For demo dealer 1203 the links are checked only for shape. Tracking links may appear only on
// rows of type letter B, the letter invoices get in the statement.
TEST(CariHareketDemo, SomeInvoicesLinkTheirElectronicDocumentAndTrackingPage)
{
    TemporaryCompanyDatabase fx;
    db::StoredProc sp(fx.db(), QStringLiteral("ap_CariHareket"));
    sp.in("@CARIKOD", QStringLiteral("1203")).out("@TBORC", db::DbType::Float).out("@TALACAK", db::DbType::Float);
    const db::ResultSet rs = sp.open();
    ASSERT_GT(rs.rowCount(), 4);
    int ebelge = 0, kargo = 0;
    for (int r = 0; r < rs.rowCount(); ++r) {
        if (rs.str(r, "EBELGE") == QLatin1String("Getir")) {
            ++ebelge;
            EXPECT_FALSE(rs.str(r, "UUID").isEmpty());
            EXPECT_FALSE(rs.str(r, "TIP").isEmpty());
        }
        if (rs.str(r, "KARGO") == QLatin1String("Getir")) {
            ++kargo;
            EXPECT_TRUE(rs.str(r, "KARGOHTML").startsWith(QLatin1String("https://")));
            EXPECT_EQ(rs.str(r, "HAREKET_TURU"), QStringLiteral("B"));
        }
    }
    EXPECT_GT(ebelge, 0);
    EXPECT_GT(kargo, 0);
    // TBORC must equal the table's debit sum rounded to two decimals, so the procedure's total is
    // exact to the kuruş.
    EXPECT_EQ(sp.output("@TBORC").toDouble(),
              fx.db().scalar("SELECT ROUND(SUM(borc), 2) FROM tblcahar WHERE cari_kod = '1203'").toDouble());
}

} // namespace
