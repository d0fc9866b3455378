// The product-detail procedures behind the order entry and the grid hints: ap_StokBilgiGetir,
// ap_BekleyenSiparisMiktar, ap_TedarikciStokAciklama, ap_GetStokBilgi; and the client's own
// statements over the ERP order lines and product information.

#include "companydb/SearchText.h"
#include "companydb/TestFixture.h"

#include <gtest/gtest.h>

using companydb::TemporaryCompanyDatabase;

namespace {

// The product SetUp adds; the unknown-product cases use YOK-0000 instead.
const QString kCode = QStringLiteral("ZQS-100");

class StokBilgi : public ::testing::Test {
protected:
    // Adds one product with list price 2000 and 20 % VAT, three warehouse rows and a discount row
    // for dealer 1203, so prices and stock states have known values.
    void SetUp() override
    {
        const db::Database &db = fx.db();
        // ARAMA_METNI is filled through productSearchText from code, name and brand; the
        // price-agreement test finds the product in ap_Liste by its code.
        db.exec("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MARKA, LISTE_FIAT, DOVIZ_TIPI, KDV_ORANI, OLCU_BR1,"
                " BR1_PAYDA, BR2_PAYDA, KISIT, UYARI, IMG, TSTOKDURUM, TEDARIKCI_ACIKLAMA, STOK_NOTU, ARAMA_METNI)"
                " VALUES (:K, 'ZQXW DEBRİYAJ SETİ', 'SACHS', 2000, 0, 20, 'TAKIM', 1, 4, 1,"
                " 'İade alınmaz. Devam edilsin mi?', 1, 1, 'Fabrika stoğunda mevcut.', 'Volan ile değiştiriniz.', :A)",
                {{"K", kCode}, {"A", companydb::productSearchText({kCode, "ZQXW DEBRİYAJ SETİ", "SACHS"})}});
        // Warehouse 1 holds 12 marked 1VAR, warehouse 2 holds 1 marked 2KRT, warehouse 3 holds 0
        // marked 3YOL; the product record reads these as STOK_DURUM, STOK_DURUM1 and STOK_DURUM2.
        db.exec("INSERT INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE, STOK_DURUM) VALUES"
                " (:K, 1, 12, '1VAR'), (:K, 2, 1, '2KRT'), (:K, 3, 0, '3YOL')", {{"K", kCode}});
        // Deleting first removes any demo discount rows of 1203, so only the 25 % and 20 % rates
        // with an empty brand apply.
        db.exec("DELETE FROM tb_cariiskonto WHERE cari_kod = '1203'");
        db.exec("INSERT INTO tb_cariiskonto (cari_kod, MARKA, ORAN1, ORAN2) VALUES ('1203', '', 25, 20)");
    }

    // An ERP order line: G incoming, C outgoing; H open, K closed.
    void orderLine(const char *direction, const char *customer, double ordered, double delivered,
                   const char *state = "H", int branch = 0, const char *mark = "", const QString &code = kCode)
    {
        // The ordered amount goes to both STHAR_GCMIK and STHAR_GCMIK2, the delivered one to
        // FIRMA_DOVTUT, and the customer to both STHAR_ACIKLAMA and STHAR_CARIKOD; the mark lands
        // in C_YEDEK6, so the open amount is ordered minus delivered.
        fx.db().exec("INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,"
                     " STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_ACIKLAMA, STHAR_CARIKOD, SUBE_KODU, C_YEDEK6)"
                     " VALUES ('ZQ2', :K, '2026-11-30', :GC, :H, :M, :M, :TES, :CARI, :CARI, :SUBE, :P)",
                     {{"K", code}, {"GC", QString::fromUtf8(direction)}, {"H", QString::fromUtf8(state)},
                      {"M", ordered}, {"TES", delivered}, {"CARI", QString::fromUtf8(customer)}, {"SUBE", branch},
                      {"P", QString::fromUtf8(mark)}});
    }

    TemporaryCompanyDatabase fx;
};

TEST_F(StokBilgi, ProductRecordHasTheFieldsTheOrderEntryReads)
{
    const db::ResultSet rs = fx.db().query("EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD",
                                           {{"STOK_KODU", kCode}, {"CARIKOD", "1203"}});
    ASSERT_EQ(rs.rowCount(), 1);
    // 2000 × 0.75 × 0.80 = 1200; with 20 % VAT 1440
    EXPECT_DOUBLE_EQ(rs.toDouble(0, "LISTE_FIAT"), 2000);
    // Discounts apply one after the other, not added: 25 % then 20 % leaves 60 % of the list
    // price.
    EXPECT_DOUBLE_EQ(rs.toDouble(0, "NETMALIYET"), 1200);
    EXPECT_DOUBLE_EQ(rs.toDouble(0, "KDVNETMALIYET"), 1440);
    EXPECT_EQ(rs.str(0, "STOK_DURUM"), "1VAR");
    EXPECT_EQ(rs.str(0, "STOK_DURUM1"), "2KRT");
    EXPECT_EQ(rs.str(0, "STOK_DURUM2"), "3YOL");
    EXPECT_EQ(rs.toInt(0, "TSTOKDURUM"), 1);
    EXPECT_EQ(rs.str(0, "STOK_ADI"), QString::fromUtf8("ZQXW DEBRİYAJ SETİ"));
    EXPECT_EQ(rs.toInt(0, "BR1_PAYDA"), 1);
    EXPECT_EQ(rs.toInt(0, "BR2_PAYDA"), 4);
    EXPECT_EQ(rs.toInt(0, "KISIT"), 1);
    EXPECT_EQ(rs.str(0, "OLCU_BR1"), "TAKIM");
    EXPECT_EQ(rs.toInt(0, "IMG"), 1);
    EXPECT_EQ(rs.str(0, "UYARI"), QString::fromUtf8("İade alınmaz. Devam edilsin mi?"));
    // Only warehouse 1's balance counts: 12, not 12 + 1 + 0 = 13.
    EXPECT_DOUBLE_EQ(rs.toDouble(0, "STOKMIKTAR"), 12);
}

TEST_F(StokBilgi, ProductRecordPricesAgreeWithTheList)
{
    const db::ResultSet record = fx.db().query("EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD",
                                               {{"STOK_KODU", kCode}, {"CARIKOD", "1203"}});
    // ap_Liste takes the code as search text and the dealer, with the other filters empty or zero.
    const db::ResultSet list = fx.db().query(
        "EXEC ap_Liste :METIN,'', :CARIKOD,'','','','','','','','',0,0,0", {{"METIN", kCode}, {"CARIKOD", "1203"}});
    ASSERT_EQ(list.rowCount(), 1);
    ASSERT_EQ(record.rowCount(), 1);
    // Exact QVariant equality, so both procedures must give the same prices and stock states for
    // the same dealer.
    for (const char *column : {"LISTE_FIAT", "NETMALIYET", "KDVNETMALIYET", "STOK_DURUM", "STOK_DURUM1"})
        EXPECT_EQ(record.value(0, column), list.value(0, column)) << column;
}

TEST_F(StokBilgi, ProductRecordOfAPassiveProductIsStillAnswered)
{
    // A passive product still has its record, so the order entry can read it.
    fx.db().exec("UPDATE TB_STOKSABIT SET PASIF = 1 WHERE STOK_KODU = :K", {{"K", kCode}});
    EXPECT_EQ(fx.db().query("EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD", {{"STOK_KODU", kCode}, {"CARIKOD", "1203"}}).rowCount(), 1);
}

struct NoRowCase {
    const char *statement;
    QStringList columns; // the columns the caller reads, present even without rows
};

// Lets gtest print the statement of a failing case instead of the raw bytes of the struct.
void PrintTo(const NoRowCase &c, std::ostream *os) { *os << c.statement; }

// Inherits StokBilgi, so SetUp still adds the known product and an empty answer shows that the
// code alone decides.
class StokBilgiNoRow : public StokBilgi, public ::testing::WithParamInterface<NoRowCase> {};

TEST_P(StokBilgiNoRow, AnswersNoRowForAnUnknownProduct)
{
    const db::ResultSet rs = fx.db().query(QString::fromUtf8(GetParam().statement), {{"K", "YOK-0000"}, {"C", "1203"}});
    EXPECT_EQ(rs.rowCount(), 0);
    for (const QString &column : GetParam().columns)
        EXPECT_TRUE(rs.hasColumn(column)) << column.toStdString();
}

// An empty product code also gives no row; the last three procedures only need to return no rows.
INSTANTIATE_TEST_SUITE_P(
    Table, StokBilgiNoRow,
    ::testing::Values(
        NoRowCase{"EXEC ap_StokBilgiGetir :K,:C",
                  {"LISTE_FIAT", "NETMALIYET", "KDVNETMALIYET", "STOK_DURUM", "STOK_DURUM1", "STOK_DURUM2", "TSTOKDURUM",
                   "STOK_ADI", "BR1_PAYDA", "KISIT", "OLCU_BR1", "BR2_PAYDA", "IMG", "UYARI", "STOKMIKTAR"}},
        NoRowCase{"EXEC ap_StokBilgiGetir '',:C", {"LISTE_FIAT"}},
        NoRowCase{"EXEC ap_BekleyenSiparisMiktar :K,:C", {}},
        NoRowCase{"EXEC ap_TedarikciStokAciklama :K,1", {}},
        NoRowCase{"EXEC ap_GetStokBilgi :K", {}}));

TEST_F(StokBilgi, PendingCustomerOrderCountsOpenLinesOfThatCustomer)
{
    orderLine("C", "1203", 10, 4);                 // 6 open
    orderLine("C", "1203", 3, 0, "H", 1);          // another branch still counts: 3
    orderLine("C", "1203", 8, 8, "K");             // delivered and closed
    orderLine("C", "1203", 5, 0, "H", 0, "P");     // withdrawn
    orderLine("C", "1204", 7, 0);                  // another customer
    orderLine("G", "1203", 50, 0);                 // incoming
    const auto pending = [&](const char *customer) {
        return fx.db().query("EXEC ap_BekleyenSiparisMiktar :STOKKODU,:CARIKODU",
                             {{"STOKKODU", kCode}, {"CARIKODU", QString::fromUtf8(customer)}});
    };
    const db::ResultSet mine = pending("1203");
    ASSERT_EQ(mine.rowCount(), 1);
    // Only the first two lines count: 6 + 3 = 9; the closed line, the P-marked one, customer 1204
    // and the incoming G line are all left out, while branch 1 still counts.
    EXPECT_DOUBLE_EQ(mine.toDouble(0, 0), 9);
    // A customer without open lines gets no row at all, not a zero.
    EXPECT_EQ(pending("1205").rowCount(), 0);
}

TEST_F(StokBilgi, SupplierStockTextNamesTheSupplierOnlyToSalesReps)
{
    // PLASIYERMI binds a bool: false for a dealer, true for a sales rep.
    const auto text = [&](bool rep) {
        return fx.db().query("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI", {{"STOKKODU", kCode}, {"PLASIYERMI", rep}});
    };
    const db::ResultSet dealer = text(false);
    ASSERT_EQ(dealer.rowCount(), 1);
    EXPECT_EQ(dealer.str(0, 0), QString::fromUtf8("Fabrika stoğunda mevcut."));
    const db::ResultSet rep = text(true);
    ASSERT_EQ(rep.rowCount(), 1);
    // For a rep the supplier line follows the dealer's text after a carriage return.
    EXPECT_EQ(rep.str(0, 0), QString::fromUtf8("Fabrika stoğunda mevcut.\rTedarikçi : SACHS (ALMANYA)"));

    fx.db().exec("UPDATE TB_STOKSABIT SET TSTOKDURUM = 0 WHERE STOK_KODU = :K", {{"K", kCode}});
    // With TSTOKDURUM at 0 even a rep gets no row.
    EXPECT_EQ(text(true).rowCount(), 0) << "no factory stock, nothing to say";
}

TEST_F(StokBilgi, NoteIsTheProductsNote)
{
    const db::ResultSet note = fx.db().query("EXEC ap_GetStokBilgi :STOKKODU", {{"STOKKODU", kCode}});
    ASSERT_EQ(note.rowCount(), 1);
    EXPECT_EQ(note.str(0, 0), QString::fromUtf8("Volan ile değiştiriniz."));
    // An empty note gives no row rather than an empty string.
    fx.db().exec("UPDATE TB_STOKSABIT SET STOK_NOTU = '' WHERE STOK_KODU = :K", {{"K", kCode}});
    EXPECT_EQ(fx.db().query("EXEC ap_GetStokBilgi :STOKKODU", {{"STOKKODU", kCode}}).rowCount(), 0);
}

// The main window's pending-purchase hint reads the ERP order lines with its own statement.
// Its five lines go to the database one under the other.
const char *const kPendingPurchase =
    "SELECT MAX(STHAR_TARIH),SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)\n"
    "AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='G') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))\n"
    "AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))\n"
    "AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU\n"
    "GROUP BY STOK_KODU";

TEST_F(StokBilgi, ClientsPendingPurchaseStatementRunsOnTheErpLines)
{
    // Before any ERP line exists the GROUP BY yields no row.
    EXPECT_EQ(fx.db().query(kPendingPurchase, {{"STOKKODU", kCode}}).rowCount(), 0);
    orderLine("G", "SACHS", 40, 15);
    // SUBE_KODU = 0 leaves this branch out, so only 40 − 15 = 25 from the first line remains.
    orderLine("G", "SACHS", 20, 0, "H", 2); // another branch
    const db::ResultSet rs = fx.db().query(kPendingPurchase, {{"STOKKODU", kCode}});
    ASSERT_EQ(rs.rowCount(), 1);
    // MAX(STHAR_TARIH) comes back as the date text the helper wrote.
    EXPECT_EQ(rs.str(0, 0), "2026-11-30");
    EXPECT_DOUBLE_EQ(rs.toDouble(0, 1), 25);
}

TEST_F(StokBilgi, ClientsProductInformationStatementReadsTheErpText)
{
    fx.db().exec("INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES (:K, 'Garanti süresi 2 yıldır.')", {{"K", kCode}});
    const db::ResultSet rs = fx.db().query("select BILGI from TBLSTOKBIL WHERE STOK_KODU=:STOKKODU", {{"STOKKODU", kCode}});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.str(0, "BILGI"), QString::fromUtf8("Garanti süresi 2 yıldır."));
}

TEST_F(StokBilgi, ADatabaseMadeBeforeTheOrderLinesGetsTheirTablesOnFirstUse)
{
    // Dropping both ERP tables imitates a database made before them; reopening must add them
    // again.
    fx.db().exec("DROP TABLE TBLSIPATRA");
    fx.db().exec("DROP TABLE TBLEVRAK");
    const db::Database &db = fx.reopen();
    EXPECT_EQ(db.query("EXEC ap_BekleyenSiparisMiktar :K,:C", {{"K", kCode}, {"C", "1203"}}).rowCount(), 0);
    // Dropped once more after reopening; the closing count still finds both tables, so the
    // procedures recreate them on use, not only on opening.
    fx.db().exec("DROP TABLE TBLSIPATRA");
    const db::ResultSet list = db.query("EXEC ap_ListeNew :METIN,'','1203','','','','','','','','',0,0,0", {{"METIN", kCode}});
    ASSERT_EQ(list.rowCount(), 1);
    // The recreated table is empty, so GIRISMIK is 0 rather than an error.
    EXPECT_DOUBLE_EQ(list.toDouble(0, "GIRISMIK"), 0);
    // The two tables live in the attached erp schema.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM erp.sqlite_master WHERE name IN ('TBLSIPATRA', 'TBLEVRAK')").toInt(), 2);
}

TEST_F(StokBilgi, DemoDataHasPendingLinesForProductsOnTheirWay)
{
    // Every product waiting for supply in the first warehouse has an open purchase line.
    const int waiting = fx.db().scalar("SELECT COUNT(*) FROM tb_stokdepo WHERE DEPO_KODU = 1 AND STOK_DURUM = '3YOL'").toInt();
    ASSERT_GT(waiting, 0);
    // Counts only first-warehouse 3YOL rows that also have an open incoming line; equal counts
    // mean none lacks one.
    const int withLine = fx.db().scalar(
        "SELECT COUNT(*) FROM tb_stokdepo d WHERE d.DEPO_KODU = 1 AND d.STOK_DURUM = '3YOL' AND EXISTS"
        " (SELECT 1 FROM TBLSIPATRA p WHERE p.STOK_KODU = d.STOK_KODU AND p.STHAR_GCKOD = 'G' AND p.STHAR_HTUR = 'H')").toInt();
    EXPECT_EQ(withLine, waiting);
    // The demo dealer has orders this year, last year and at least one still open.
    EXPECT_GT(fx.db().scalar("SELECT COUNT(*) FROM TBLSIPATRA WHERE STHAR_CARIKOD = '1203' AND STHAR_HTUR = 'H'").toInt(), 0);
}

TEST_F(StokBilgi, DemoPicturesAreJpegFilesOfProductsWithThePictureFlag)
{
    // LEFT JOIN keeps a picture without product; its NULL IMG would then fail the flag check.
    const db::ResultSet rs = fx.db().query(
        "SELECT e.KOD, e.BILGI, s.IMG FROM TBLEVRAK e LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = e.KOD LIMIT 20");
    ASSERT_GT(rs.rowCount(), 0);
    for (int r = 0; r < rs.rowCount(); ++r) {
        // JPEG data starts with the bytes FF D8 FF, so each picture must be a JPEG file.
        EXPECT_TRUE(rs.value(r, "BILGI").toByteArray().startsWith("\xff\xd8\xff")) << rs.str(r, "KOD").toStdString();
        EXPECT_EQ(rs.toInt(r, "IMG"), 1);
    }
}

} // namespace
