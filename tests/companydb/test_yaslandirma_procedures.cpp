// The ageing procedures: payments settle the oldest debits, the open rest is aged by its due date
// (the printed statement in document order, the on-screen one with the overdue rows first), and
// the regional list spreads each customer's open debit over six age buckets.

#include "companydb/TestFixture.h"
#include "db/EmbeddedFunctions.h"

#include <gtest/gtest.h>

using companydb::TemporaryCompanyDatabase;

namespace {

// One account movement: customer, date, due date, document number, debit and credit.
struct Hareket {
    const char *cari, *tarih, *vade, *belge;
    double borc, alacak;
};

// Today is 30.06.2026. T-800 owes 300,00 of FAT2 (10 days overdue), all of FAT4 (25 days) and
// FAT3 (due in 30 days): the payment of 1.200,10 closed FAT1 and 200,00 of FAT2, though FAT4
// was written after it. T-801 has paid everything, T-802 has paid more than it owes, T-803 has
// no movement at all.
const Hareket kHareketler[] = {
    {"T-800", "2026-01-10", "2026-03-11", "FAT1", 1000.10, 0},
    {"T-800", "2026-03-01", "2026-06-20", "FAT2", 500.00, 0},
    {"T-800", "2026-04-01", "2026-04-01", "THS1", 0, 1200.10},
    {"T-800", "2026-06-01", "2026-07-30", "FAT3", 0.30, 0},
    {"T-800", "2026-05-05", "2026-06-05", "FAT4", 250.00, 0},
    {"T-801", "2026-02-01", "2026-03-01", "FAT5", 100.00, 0},
    {"T-801", "2026-03-01", "2026-03-01", "THS2", 0, 100.00},
    {"T-802", "2026-02-01", "2026-03-01", "FAT6", 50.00, 0},
    {"T-802", "2026-03-01", "2026-03-01", "THS3", 0, 80.00},
};

class Yaslandirma : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the embedded clock at 30.06.2026 09:00 so day counts are stable; TearDown restores
        // it.
        db::setEmbeddedNow([] { return QDateTime(QDate(2026, 6, 30), QTime(9, 0)); });
        // All four customers share rep PTEST, condition K-45 and state B; the apostrophe in the
        // name checks quoting.
        for (const char *cari : {"T-800", "T-801", "T-802", "T-803"})
            fx.db().exec(QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim, adres1, il, ilce, tel1, PLASIYER_KODU,"
                                        " KOSUL_KODU, cari_durumu) VALUES (:K, :I, 'Sanayi Cad. 5', 'KONYA', 'Selçuklu',"
                                        " '0332 111 22 33', 'PTEST', 'K-45', 'B')"),
                         {{"K", cari}, {"I", QStringLiteral("Öz'ler Otomotiv %1").arg(cari)}});
        // Only T-800 has an ageing row with a region; the regional list shows the province for the
        // rest.
        fx.db().exec(QStringLiteral("INSERT INTO tb_cari_yaslandirma (cari_kod, bolge, kull2s, kull3s, kull4s, kull6s)"
                                    " VALUES ('T-800', 'İÇ ANADOLU', 'mkö', 'ops', 'scl', 'not')"));
        // hareket_turu is FATURA for a positive debit, otherwise TAHSILAT.
        for (const Hareket &h : kHareketler)
            fx.db().exec(QStringLiteral(
                "INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, borc, alacak, hareket_turu)"
                " VALUES (:K, :T, :V, :B, 'Satış faturası', :BORC, :ALACAK, :TUR)"),
                {{"K", h.cari}, {"T", h.tarih}, {"V", h.vade}, {"B", h.belge}, {"BORC", h.borc}, {"ALACAK", h.alacak},
                 {"TUR", h.borc > 0 ? "FATURA" : "TAHSILAT"}});
    }
    // An empty function brings back the normal clock, so later tests see real time.
    void TearDown() override { db::setEmbeddedNow({}); }

    // Builds the call with the customer code and the outputs both procedures share;
    // ap_GetYaslandirmaRNK also gets five string outputs and the float @KULL8N.
    db::StoredProc cagri(const char *ad, const QString &cari) const
    {
        db::StoredProc sp(fx.db(), QLatin1String(ad));
        sp.in("@CARIKOD", cari).out("@GECIKMEGUN", db::DbType::Integer).out("@ODEMEVADE", db::DbType::Date);
        for (const char *o : {"@CARIISIM", "@CARIADRES", "@CARIL", "@CARIILCE", "@CARITEL", "@CARIKOSULKOD"})
            sp.out(QLatin1String(o), db::DbType::String);
        if (QLatin1String(ad) == QLatin1String("ap_GetYaslandirmaRNK")) {
            for (const char *o : {"@KULL2S", "@KULL3S", "@KULL4S", "@KULL6S", "@KULL8S"})
                sp.out(QLatin1String(o), db::DbType::String);
            sp.out("@KULL8N", db::DbType::Float);
        }
        return sp;
    }

    TemporaryCompanyDatabase fx;
};

TEST_F(Yaslandirma, ThePrintedStatementListsTheOpenRestOfTheOldestDebitsInDocumentOrder)
{
    db::StoredProc sp = cagri("ap_GetYaslandirma", QStringLiteral("T-800"));
    const db::ResultSet rs = sp.open();
    ASSERT_EQ(rs.rowCount(), 3);
    struct Satir {
        const char *fisno, *vade;
        double tutar, gun, toplam;
    };
    // The payment of 1200.10 closes FAT1 (1000.10), then 200.00 of FAT2, leaving 300; days are
    // 30.06 minus due date (10, 25, −30), and TOPLAM runs down the rows.
    const Satir beklenen[] = {{"FAT2", "2026-06-20", 300.00, 10, 300.00},
                              {"FAT4", "2026-06-05", 250.00, 25, 550.00},
                              {"FAT3", "2026-07-30", 0.30, -30, 550.30}};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rs.str(r, "FISNO"), QLatin1String(beklenen[r].fisno));
        EXPECT_EQ(rs.str(r, "VADE"), QLatin1String(beklenen[r].vade));
        EXPECT_EQ(rs.toDouble(r, "TUTAR"), beklenen[r].tutar);
        EXPECT_EQ(rs.toDouble(r, "GUN"), beklenen[r].gun);
        EXPECT_EQ(rs.toDouble(r, "TOPLAM"), beklenen[r].toplam); // exact: summed in kuruş
        EXPECT_EQ(rs.str(r, "ACIKLAMA"), QStringLiteral("Satış faturası"));
    }
    // (30000×10 + 25000×25 − 30×30) / 55030 = 16,79 days → 17; paying by 13.06.2026 keeps the terms.
    EXPECT_EQ(sp.output("@GECIKMEGUN").toInt(), 17);
    // Today minus the rounded delay: 30.06 − 17 days = 13.06.
    EXPECT_EQ(sp.output("@ODEMEVADE").toDate(), QDate(2026, 6, 13));
    // The apostrophe in the name comes back unchanged.
    EXPECT_EQ(sp.output("@CARIISIM").toString(), QStringLiteral("Öz'ler Otomotiv T-800"));
    EXPECT_EQ(sp.output("@CARIL").toString(), QStringLiteral("KONYA"));
    EXPECT_EQ(sp.output("@CARIILCE").toString(), QStringLiteral("Selçuklu"));
    EXPECT_EQ(sp.output("@CARITEL").toString(), QStringLiteral("0332 111 22 33"));
    EXPECT_EQ(sp.output("@CARIKOSULKOD").toString(), QStringLiteral("K-45"));
}

TEST_F(Yaslandirma, TheOnScreenAgeingPutsTheOverdueRowsFirstAndMarksThemRed)
{
    db::StoredProc sp = cagri("ap_GetYaslandirmaRNK", QStringLiteral("T-800"));
    const db::ResultSet rs = sp.open();
    ASSERT_EQ(rs.rowCount(), 3);
    // Kirmizimi must be the first column of the result.
    EXPECT_EQ(rs.columnNames().first(), QStringLiteral("Kirmizimi"));
    struct Satir {
        const char *fisno;
        bool kirmizi;
        double toplam, telafi;
    };
    // Overdue rows come first, the most overdue first: FAT4 (25 days) before FAT2 (10); TOPLAM
    // runs in this order, so the first row holds 250 alone, and telafi is 0 for FAT3, not yet due.
    const Satir beklenen[] = {{"FAT4", true, 250.00, 25}, {"FAT2", true, 550.00, 10}, {"FAT3", false, 550.30, 0}};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rs.str(r, "fisno"), QLatin1String(beklenen[r].fisno));
        EXPECT_EQ(rs.value(r, "Kirmizimi").toBool(), beklenen[r].kirmizi);
        EXPECT_EQ(rs.toDouble(r, "TOPLAM"), beklenen[r].toplam);
        EXPECT_EQ(rs.toDouble(r, "telafi"), beklenen[r].telafi);
    }
    EXPECT_EQ(sp.output("@KULL2S").toString(), QStringLiteral("mkö"));
    EXPECT_EQ(sp.output("@KULL6S").toString(), QStringLiteral("not"));
    // Equals the running total at the last red row, 250 + 300.
    EXPECT_EQ(sp.output("@KULL8N").toDouble(), 550.00);
    // The same delay as the printed statement, so the row order does not change it.
    EXPECT_EQ(sp.output("@GECIKMEGUN").toInt(), 17);
}

TEST_F(Yaslandirma, NoOpenDebitGivesNoRowsAndNoDelay)
{
    // Fully paid, credit balance, no movement, unknown code.
    for (const char *cari : {"T-801", "T-802", "T-803", "YOK-9"}) {
        for (const char *ad : {"ap_GetYaslandirma", "ap_GetYaslandirmaRNK"}) {
            SCOPED_TRACE(std::string(cari) + " " + ad);
            db::StoredProc sp = cagri(ad, QLatin1String(cari));
            EXPECT_EQ(sp.open().rowCount(), 0);
            // With no open debit the delay is 0 and the payment date is null, not a date.
            EXPECT_EQ(sp.output("@GECIKMEGUN").toInt(), 0);
            EXPECT_FALSE(sp.output("@ODEMEVADE").toDate().isValid());
        }
    }
}

TEST_F(Yaslandirma, TheRegionalListSpreadsTheOpenDebitOverSixBucketsPerUnsettledCustomer)
{
    // Lower case and a trailing space must still match rep PTEST.
    for (const QVariant &kod : {QVariant(QStringLiteral("PTEST")), QVariant(QStringLiteral("ptest "))}) {
        SCOPED_TRACE(kod.toString().toStdString());
        const db::ResultSet rs = fx.db().query(QStringLiteral("EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU"),
                                               {{QStringLiteral("PLASIYERKODU"), kod}});
        // T-801 (settled) and T-803 (no movement) are not listed.
        ASSERT_EQ(rs.rowCount(), 2);
        EXPECT_EQ(rs.str(0, "CARI_KOD"), QStringLiteral("T-800"));
        EXPECT_EQ(rs.str(0, "KOD_ACIKLAMA"), QStringLiteral("İÇ ANADOLU"));
        // 300 + 250 + 0.30 = 550.30; VADE is the same 17-day weighted delay.
        EXPECT_EQ(rs.toDouble(0, "BAKIYE"), 550.30);
        EXPECT_EQ(rs.toDouble(0, "VADE"), 17);
        // KILIT carries the customer's cari_durumu, B.
        EXPECT_EQ(rs.str(0, "KILIT"), QStringLiteral("B"));
        // S1 holds the 0.30 not yet due, S2 the 300 ten days overdue, S3 the 250 twenty-five days
        // overdue.
        const double kovalar[] = {0.30, 300.00, 250.00, 0, 0, 0};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(rs.toDouble(0, QStringLiteral("S%1").arg(k + 1)), kovalar[k]) << k;
        EXPECT_EQ(rs.str(1, "CARI_KOD"), QStringLiteral("T-802"));
        EXPECT_EQ(rs.str(1, "KOD_ACIKLAMA"), QStringLiteral("KONYA")); // no region on file: the province
        // T-802 paid 80 against 50, so its balance is −30 and every bucket stays 0, yet it is
        // still listed.
        EXPECT_EQ(rs.toDouble(1, "BAKIYE"), -30.00);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(rs.toDouble(1, QStringLiteral("S%1").arg(k + 1)), 0.0) << k;
    }
}

TEST_F(Yaslandirma, ANullRepCodeListsEveryUnsettledCustomerWithBucketsAddingUpToTheOpenDebit)
{
    const db::ResultSet rs = fx.db().query(QStringLiteral("EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU"),
                                           {{QStringLiteral("PLASIYERKODU"), QVariant()}});
    // With NULL the demo customers of every rep are listed as well.
    ASSERT_GT(rs.rowCount(), 2); // the demo customers of every rep as well
    QStringList kodlar;
    for (int r = 0; r < rs.rowCount(); ++r) {
        kodlar << rs.str(r, "CARI_KOD");
        // Buckets are summed in kuruş through llround, so float sums compare exactly, e.g. 0.30 +
        // 300 + 250 gives 30 + 30000 + 25000 = 55030.
        std::int64_t kova = 0;
        for (int k = 1; k <= 6; ++k)
            kova += std::llround(rs.toDouble(r, QStringLiteral("S%1").arg(k)) * 100);
        // The buckets hold the open debit: the balance when it is a debit, nothing for a credit.
        const std::int64_t bakiye = std::llround(rs.toDouble(r, "BAKIYE") * 100);
        // A debit balance must equal its bucket sum; a credit balance gives zero buckets.
        EXPECT_EQ(kova, std::max<std::int64_t>(bakiye, 0)) << rs.str(r, "CARI_KOD").toStdString();
    }
    EXPECT_TRUE(kodlar.contains(QStringLiteral("T-800")));
    // A settled customer is never listed, whichever rep it has.
    EXPECT_FALSE(kodlar.contains(QStringLiteral("T-801")));
}

} // namespace
