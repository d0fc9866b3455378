// The procedures behind the finance pages and the due-date warnings: the pending cheques and
// bills (all of them, and those due today), BA/BS by month from the ERP's invoices, the bank
// accounts, the points, and the overdue part of the open debit.

#include "companydb/TestFixture.h"
#include "db/EmbeddedFunctions.h"

#include <gtest/gtest.h>

using companydb::TemporaryCompanyDatabase;

namespace {

// Runs the finance-page procedures against a temporary company database and checks the rows they
// return. Each test starts with the clock fixed at kBugun and two customers, T-900 and T-901. The
// helpers evrak, fatura and hareket write cheques and bills, ERP invoices and account movements,
// and exec or gecikmis then run a procedure with named parameters. Dates are written as ISO text,
// so every expectation follows from the rows a test writes plus the demo data the database already
// holds.
const QDate kBugun(2026, 6, 30);

class FinansProsedurleri : public ::testing::Test {
protected:
    // The clock is fixed before any row is written, so every procedure that reads the embedded now
    // sees kBugun at 09:00. The customer names carry an apostrophe and Turkish letters, and the
    // BA/BS test checks that they come back unchanged.
    void SetUp() override
    {
        db::setEmbeddedNow([] { return QDateTime(kBugun, QTime(9, 0)); });
        for (const char *cari : {"T-900", "T-901"})
            fx.db().exec(QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim, vergi_dairesi, vergi_no)"
                                        " VALUES (:K, :I, 'Beydağı', '1234567890')"),
                         {{"K", cari}, {"I", QStringLiteral("Öz'ler Otomotiv %1").arg(cari)}});
    }
    // An empty function restores the real clock, so the fixed date does not leak into other
    // suites.
    void TearDown() override { db::setEmbeddedNow({}); }

    // Writes one document with fixed debtor, bank and endorsement fields. durum defaults to P, the
    // state these tests treat as pending.
    void evrak(const char *cari, const char *tip, const char *no, const QDate &vade, double tutar, const char *durum = "P")
    {
        fx.db().exec(QStringLiteral("INSERT INTO tb_ceksenet (cari_kod, evrak_tipi, evrak_no, vade_tarih, asil_borclu, tutar,"
                                    " evrak_bilgi, ciro_tarih, ciro_isim, seri_no, durum)"
                                    " VALUES (:K, :T, :N, :V, 'Kaya Ltd.', :TUTAR, 'Akbank / Elazığ', NULL, '', 'A-1', :D)"),
                     {{"K", cari}, {"T", QString::fromUtf8(tip)}, {"N", no}, {"V", vade.toString(Qt::ISODate)},
                      {"TUTAR", tutar}, {"D", durum}});
    }
    // GENELTOPLAM includes VAT, so the procedures' net is genel minus kdv. FTIRSIP 1 is used here
    // for sales, 2 for purchase documents and 3 for a dispatch note that must not count.
    void fatura(const char *cari, const char *no, const char *ftirsip, const char *tarih, double genel, double kdv)
    {
        fx.db().exec(QStringLiteral("INSERT INTO TBLFATUIRS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, GENELTOPLAM, KDV)"
                                    " VALUES (:N, :F, :K, :T, :G, :KDV)"),
                     {{"N", no}, {"F", ftirsip}, {"K", cari}, {"T", tarih}, {"G", genel}, {"KDV", kdv}});
    }
    // The movement type follows the amount: a row with a positive borc is written as FATURA and
    // any other row as TAHSILAT.
    void hareket(const char *cari, const QDate &tarih, const QDate &vade, double borc, double alacak)
    {
        fx.db().exec(QStringLiteral("INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, belge_no, borc, alacak, hareket_turu)"
                                    " VALUES (:K, :T, :V, 'B', :BORC, :ALACAK, :TUR)"),
                     {{"K", cari}, {"T", tarih.toString(Qt::ISODate)}, {"V", vade.toString(Qt::ISODate)}, {"BORC", borc},
                      {"ALACAK", alacak}, {"TUR", borc > 0 ? "FATURA" : "TAHSILAT"}});
    }
    db::ResultSet exec(const QString &metin, const db::Params &p) const { return fx.db().query(metin, p); }
    // The day threshold may be a null QVariant. The procedure must answer exactly one row, even
    // for an unknown customer, and S1 holds the overdue sum.
    double gecikmis(const char *cari, const QVariant &gun) const
    {
        const db::ResultSet rs = exec(QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"),
                                      {{"CARIKOD", QString::fromLatin1(cari)}, {"VADE", gun}});
        EXPECT_EQ(rs.rowCount(), 1);
        return rs.toDouble(0, QStringLiteral("S1"));
    }

    TemporaryCompanyDatabase fx;
};

TEST_F(FinansProsedurleri, PendingDocumentsAreTheCustomersUncollectedOnesByDueDate)
{
    evrak("T-900", "Senet", "SN2", kBugun.addDays(20), 750.25);
    evrak("T-900", "Çek", "CK1", kBugun.addDays(-3), 1500); // past due, not collected: still pending
    evrak("T-900", "Çek", "CK3", kBugun.addDays(5), 99, "T");  // collected
    evrak("T-900", "Çek", "CK4", kBugun.addDays(6), 99, "K");  // returned unpaid
    evrak("T-901", "Çek", "CK5", kBugun, 10);

    // The code is sent in lower case with a trailing space and still finds T-900. CK1 sorts before
    // SN2 because rows come by due date, while CK3, CK4 and T-901's CK5 drop out.
    const db::ResultSet rs = exec(QStringLiteral("EXEC ap_CekSenet :CARIKOD"), {{"CARIKOD", QStringLiteral("t-900 ")}});
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.str(0, QStringLiteral("EVRAKNO")), QStringLiteral("CK1"));
    EXPECT_EQ(rs.str(1, QStringLiteral("EVRAKNO")), QStringLiteral("SN2"));
    EXPECT_EQ(rs.str(1, QStringLiteral("EVRAK_TIPI")), QStringLiteral("Senet"));
    EXPECT_DOUBLE_EQ(rs.toDouble(1, QStringLiteral("TUTAR")), 750.25);
    for (const char *kolon : {"VADETARIH", "ASIL_BORCLU", "EVRAK_BILGI", "CIRO_TARIH", "CIRO_ISIM", "SERINO"})
        EXPECT_GE(rs.columnIndex(QLatin1String(kolon)), 0) << kolon;
    EXPECT_TRUE(exec(QStringLiteral("EXEC ap_CekSenet :CARIKOD"), {{"CARIKOD", QStringLiteral("YOK")}}).isEmpty());
}

TEST_F(FinansProsedurleri, DocumentsDueTodayAreThePendingOnesOfTodayInTheOrderTheyCame)
{
    evrak("T-900", "Senet", "SN1", kBugun, 100);
    evrak("T-900", "Çek", "CK2", kBugun, 200);
    evrak("T-900", "Çek", "CK3", kBugun, 300, "T");
    evrak("T-900", "Çek", "CK4", kBugun.addDays(1), 400);
    evrak("T-900", "Çek", "CK5", kBugun.addDays(-1), 500);

    // Only SN1 and CK2 are both pending and due today. CK5 is left out although past due, unlike
    // in ap_CekSenet. The two rows share a due date, so the Senet, written first, comes first.
    const db::ResultSet rs = exec(QStringLiteral("EXEC ap_CekSenet_BuGun :CARIKOD"), {{"CARIKOD", QStringLiteral("T-900")}});
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.str(0, QStringLiteral("EVRAK_TIPI")), QStringLiteral("Senet"));
    EXPECT_EQ(rs.str(1, QStringLiteral("EVRAKNO")), QStringLiteral("CK2"));
    EXPECT_TRUE(exec(QStringLiteral("EXEC ap_CekSenet_BuGun :CARIKOD"), {{"CARIKOD", QStringLiteral("T-901")}}).isEmpty());
}

TEST_F(FinansProsedurleri, BaBsListsTheMonthsThatReachTheLimitBeforeVat)
{
    // June: sales of exactly 5.000,00 before VAT in two documents (listed); a return of 4.999,99 (not).
    fatura("T-900", "F1", "1", "2026-06-03", 3600.12, 600.02);
    fatura("T-900", "F2", "1", "2026-06-20", 2399.90, 400.00);
    fatura("T-900", "I1", "2", "2026-06-21", 5999.99, 1000.00);
    // May: a purchase document (the customer's return invoice) of 8.000,00.
    fatura("T-900", "I2", "2", "2026-05-02", 9600, 1600);
    // Before the start of the previous year: never listed.
    fatura("T-900", "F0", "1", "2024-12-31", 60000, 10000);
    // Another customer, and a dispatch note that is no invoice.
    fatura("T-901", "F9", "1", "2025-01-01", 12000, 2000);
    fatura("T-901", "D9", "3", "2026-06-01", 12000, 2000);

    // June sales net 3000.10 + 1999.90 = 5000.00, exactly the limit, so they are listed. June's
    // purchase nets 4999.99 and is not. May's purchase nets 8000.00 and forms the BA row, and
    // months come in ascending order. F9, on the first day of the previous year, is still inside
    // the window.
    const db::ResultSet bir = exec(QStringLiteral("EXEC ap_BABS :CARIKOD"), {{"CARIKOD", QStringLiteral("T-900")}});
    ASSERT_EQ(bir.rowCount(), 2);
    EXPECT_EQ(bir.str(0, QStringLiteral("AY")), QStringLiteral("2026-05"));
    EXPECT_EQ(bir.str(0, QStringLiteral("TIP")), QStringLiteral("BA"));
    EXPECT_DOUBLE_EQ(bir.toDouble(0, QStringLiteral("NETTOPLAM")), 8000.00);
    EXPECT_EQ(bir.str(1, QStringLiteral("TIP")), QStringLiteral("BS"));
    EXPECT_EQ(bir.toInt(1, QStringLiteral("BELGE_ADEDI")), 2);
    EXPECT_DOUBLE_EQ(bir.toDouble(1, QStringLiteral("NETTOPLAM")), 5000.00);
    EXPECT_EQ(bir.str(1, QStringLiteral("CARI_ISIM")), QStringLiteral("Öz'ler Otomotiv T-900"));
    EXPECT_EQ(bir.str(1, QStringLiteral("vergi_dairesi")), QStringLiteral("Beydağı"));
    EXPECT_EQ(bir.str(1, QStringLiteral("vergi_no")), QStringLiteral("1234567890"));

    // A null code lists every customer.
    const db::ResultSet hepsi = exec(QStringLiteral("EXEC ap_BABS :CARIKOD"), {{"CARIKOD", QVariant()}});
    // T-900 gives its two months and T-901 only F9, because D9 is a dispatch note. Any further
    // rows come from the demo invoices.
    QStringList kodlar;
    for (int r = 0; r < hepsi.rowCount(); ++r)
        kodlar << hepsi.str(r, QStringLiteral("CARI_KODU"));
    EXPECT_EQ(kodlar.count(QStringLiteral("T-900")), 2);
    EXPECT_EQ(kodlar.count(QStringLiteral("T-901")), 1);
    EXPECT_GT(kodlar.size(), 3) << "the demo customers' invoices are listed too";
}

TEST_F(FinansProsedurleri, OverdueAmountIsTheOpenDebitMoreThanTheGivenDaysPastDue)
{
    // Payments settle the oldest debit first: of 1.000,00 due 40 days ago 400,00 stays open.
    hareket("T-900", kBugun.addDays(-100), kBugun.addDays(-40), 1000, 0);
    hareket("T-900", kBugun.addDays(-90), kBugun.addDays(-30), 250.50, 0);
    hareket("T-900", kBugun.addDays(-10), kBugun.addDays(20), 99, 0);
    hareket("T-900", kBugun.addDays(-5), kBugun.addDays(-5), 0, 600);

    struct Durum {
        QVariant gun;
        double beklenen;
    };
    // The 600 payment clears 600 of the oldest debit. That leaves 400 open (due 40 days ago) and
    // 250.50 (due 30 days ago), while the 99 due in 20 days is never overdue here. A debit counts
    // only when it is more days past due than the threshold: 29 keeps both debits, 39 only the
    // 400, and 40 keeps nothing.
    const Durum durumlar[] = {
        {0, 650.50},       // both overdue parts
        {29, 650.50},
        {30, 400.00},      // exactly 30 days past due is not more than 30
        {39, 400.00},
        {40, 0.00},
        {QVariant(), 650.50}, // no day count given: anything past due
        {-5, 650.50},
    };
    for (const Durum &d : durumlar)
        EXPECT_DOUBLE_EQ(gecikmis("T-900", d.gun), d.beklenen) << d.gun.toString().toStdString();

    // A settled account and one without movements owe nothing overdue.
    hareket("T-901", kBugun.addDays(-100), kBugun.addDays(-90), 100, 0);
    hareket("T-901", kBugun.addDays(-50), kBugun.addDays(-50), 0, 150);
    // T-901's 150 payment exceeds its 100 debit, and the overdue sum is 0, not negative. YOK has
    // no movements and still gets its one row.
    EXPECT_DOUBLE_EQ(gecikmis("T-901", 0), 0.0);
    EXPECT_DOUBLE_EQ(gecikmis("YOK", 0), 0.0);
}

TEST_F(FinansProsedurleri, PointsAreTheCustomersInDateOrder)
{
    // Clearing tb_puan removes the demo points, so the customer's rows are exactly the ones
    // inserted below.
    fx.db().exec(QStringLiteral("DELETE FROM tb_puan"));
    for (const auto &[cari, tarih, puan] : {std::tuple{"T-900", "2026-05-02", 12.5}, std::tuple{"T-900", "2026-01-02", 3.0},
                                           std::tuple{"T-901", "2026-01-01", 99.0}})
        fx.db().exec(QStringLiteral("INSERT INTO tb_puan (cari_kod, tarih, belge_no, aciklama, puan)"
                                    " VALUES (:K, :T, 'FAT', 'Satış', :P)"),
                     {{"K", cari}, {"T", tarih}, {"P", puan}});
    // The January row is inserted after the May row but comes first, so rows follow the date.
    // T-901's row is left out.
    const db::ResultSet rs = exec(QStringLiteral("EXEC ap_Puan :CARIKOD"), {{"CARIKOD", QStringLiteral("T-900")}});
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.str(0, QStringLiteral("TARIH")), QStringLiteral("2026-01-02"));
    EXPECT_DOUBLE_EQ(rs.toDouble(1, QStringLiteral("PUAN")), 12.5);
    for (const char *kolon : {"BELGE_NO", "ACIKLAMA"})
        EXPECT_GE(rs.columnIndex(QLatin1String(kolon)), 0) << kolon;
}

// The check digits of an IBAN by ISO 13616 (mod 97 of the rearranged number is 1).
bool ibanGecerli(const QString &iban)
{
    // A Turkish IBAN has 26 characters, so any other length or country code fails at once.
    if (iban.size() != 26 || !iban.startsWith(QLatin1String("TR")))
        return false;
    // Rearranges the number: everything after the check digits first, then the country letters
    // written as digits, then the two check digits.
    const QString duzen = iban.mid(4) + QStringLiteral("2927") + iban.mid(2, 2);
    int kalan = 0;
    for (const QChar c : duzen) {
        if (!c.isDigit())
            return false;
        // The remainder is carried digit by digit because the whole number does not fit in an int.
        // kalan stays below 97, so kalan * 10 + 9 is at most 969.
        kalan = (kalan * 10 + c.digitValue()) % 97;
    }
    return kalan == 1;
}

TEST_F(FinansProsedurleri, DemoHasBankAccountsDocumentsDueOnItsTodayAndPoints)
{
    // The bank account procedure takes no parameter and lists the demo company's accounts.
    const db::ResultSet banka = exec(QStringLiteral("EXEC ap_BankaBilgileri"), {});
    ASSERT_EQ(banka.rowCount(), 4) << "the closed account is not listed";
    for (int r = 0; r < banka.rowCount(); ++r) {
        EXPECT_TRUE(ibanGecerli(banka.str(r, QStringLiteral("iban_no")))) << banka.str(r, QStringLiteral("iban_no")).toStdString();
        for (const char *kolon : {"banka_adi", "subesi", "hesap_no", "aciklama"})
            EXPECT_FALSE(banka.str(r, QLatin1String(kolon)).isEmpty()) << kolon;
    }

    // Moves the clock to a day on which the demo dealer has documents due. ap_CekSenet must then
    // list more rows, since it also holds documents due on other days. TearDown restores the
    // clock.
    db::setEmbeddedNow([] { return QDateTime(QDate(2026, 12, 12), QTime(9, 0)); });
    const db::Params bayi{{"CARIKOD", companydb::kDemoDealerCode}};
    const db::ResultSet bugun = exec(QStringLiteral("EXEC ap_CekSenet_BuGun :CARIKOD"), bayi);
    ASSERT_GE(bugun.rowCount(), 2);
    EXPECT_EQ(bugun.str(0, QStringLiteral("EVRAK_TIPI")), QStringLiteral("Çek"));
    EXPECT_GT(exec(QStringLiteral("EXEC ap_CekSenet :CARIKOD"), bayi).rowCount(), bugun.rowCount());
    EXPECT_GT(exec(QStringLiteral("EXEC ap_Puan :CARIKOD"), bayi).rowCount(), 1);
}

} // namespace
