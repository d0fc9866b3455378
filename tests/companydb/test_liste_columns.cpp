// ap_Liste and ap_ListeNew: what each row says about a product: the customer's prices, the stock of
// each warehouse, the equivalents and complements flags, the purchase / basket icon, the pending
// quantities, the row colours and the picture of the catalogue view.

#include "companydb/SearchText.h"
#include "companydb/TestFixture.h"
#include "db/EmbeddedFunctions.h"

#include <gtest/gtest.h>

using companydb::TemporaryCompanyDatabase;

namespace {

// Runs ap_Liste and ap_ListeNew on four test products and checks the columns the product grid
// binds. SetUp writes the products, their warehouse stock, a complement group, and customer 1203's
// discounts and sales multiplier, with the clock fixed. search() sends the same filter-free
// parameters to either procedure, varying only the customer, the procedure and the sales-rep flag,
// and rowOf finds a product's row by stok_kodu. The parameterised suites inherit this fixture, so
// each table row sees the same data; other tests add order lines, basket rows or documents before
// searching.
const QString A = QStringLiteral("ZQA-1");
const QString B = QStringLiteral("ZQB-2");
const QString C = QStringLiteral("ZQC-3");
const QString D = QStringLiteral("ZQD-4");

class ListeColumns : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixed day decides which purchases count as this year or last year for the icon.
        // TearDown puts back the real clock.
        db::setEmbeddedNow([] { return QDateTime(QDate(2026, 6, 15), QTime(10, 0)); });
        const db::Database &db = fx.db();
        // A: TL price, in stock; B: euro price, percentage campaign, no stock rows; C: net-price
        // campaign, in a complement group; D: alone in its equivalence group.
        product(A, "MANN FILTER", 1000, 0, 987700, "KAMPANYA = 0, STOKPUAN = 5, YENI = 1, FIYAT_TARIHI = '2026-06-01',"
                " STOK_NOTU = 'Takım halinde değiştiriniz.', IMG = 1, RAF_KODU = 'A-01-01', BR1_PAYDA = 2, BR2_PAYDA = 10,"
                " TSTOKDURUM = 1");
        product(B, "BOSCH", 10, 2, 987700, "KAMPANYA = 2, KAMPANYA_ORAN = 10, KAMPANYA_ADET = 5, FIYAT_TARIHI = '2026-01-01'");
        product(C, "TRW", 500, 0, 0, "KAMPANYA = 1, KAMPANYA_FIAT = 100");
        product(D, "TRW", 80, 0, 987701, "KAMPANYA = 0");
        // A has rows in all three warehouses, C and D only in the first, and B in none. MUADILID
        // pairs A with B, leaves D alone in its group, and gives C no group.
        stock(A, 1, 25, "1VAR");
        stock(A, 2, 0, "5YOK");
        stock(A, 3, 2, "2KRT");
        stock(C, 1, 3, "1VAR");
        stock(D, 1, 9, "1VAR");
        // Group 987 holds only C, which is what sets C's tamamlayici flag.
        db.exec("INSERT INTO tb_tamamlayici_urun (tamamlayici_id, aciklama) VALUES (987, 'ZQ BAKIM SETİ')");
        db.exec("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (987, :K)", {{"K", C}});

        // Customer 1203: 40 + 10 on every brand, 50 + 0 + 5 on BOSCH; sells at 1.25 times cost.
        db.exec("DELETE FROM tb_cariiskonto WHERE cari_kod = '1203'");
        // 1203's existing discount rows are deleted first, so only these two apply. The row with
        // an empty MARKA covers brands without their own row, which is why A and C get 40 + 10 and
        // B gets 50 + 0 + 5.
        db.exec("INSERT INTO tb_cariiskonto (cari_kod, MARKA, ORAN1, ORAN2, ORAN3, ORAN4) VALUES"
                " ('1203', '', 40, 10, 0, 0), ('1203', 'BOSCH', 50, 0, 5, 0)");
        db.exec("UPDATE tb_carisabit SET kl_carpan = 1.25 WHERE cari_kod = '1203'");
    }

    void TearDown() override { db::setEmbeddedNow({}); }

    // ARAMA_METNI is filled from code, name and brand through productSearchText, so the word zqxw
    // sent by search() finds each test product. set is pasted as SQL into an UPDATE to fill each
    // product's extra columns.
    void product(const QString &code, const char *brand, double price, int currency, int group, const char *set)
    {
        fx.db().exec(QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MARKA, LISTE_FIAT, DOVIZ_TIPI,"
                                    " KDV_ORANI, MUADILID, ARAMA_METNI) VALUES (:K, :AD, :M, :F, :D, 20, :G, :ARAMA)"),
                     {{"K", code}, {"AD", "ZQXW PARÇA " + code}, {"M", QString::fromUtf8(brand)}, {"F", price},
                      {"D", currency}, {"G", group},
                      {"ARAMA", companydb::productSearchText({code, "ZQXW PARÇA " + code, QString::fromUtf8(brand)})}});
        fx.db().exec(QStringLiteral("UPDATE TB_STOKSABIT SET %1 WHERE STOK_KODU = :K").arg(QString::fromUtf8(set)),
                     {{"K", code}});
    }

    // Writes one row per product and warehouse. A product with no row here is reported as 5YOK.
    void stock(const QString &code, int warehouse, double balance, const char *state)
    {
        fx.db().exec("INSERT INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE, STOK_DURUM) VALUES (:K, :D, :B, :S)",
                     {{"K", code}, {"D", warehouse}, {"B", balance}, {"S", QString::fromUtf8(state)}});
    }

    // An ERP order line: G incoming, C outgoing; H open, K closed.
    void orderLine(const QString &code, const char *direction, const char *customer, const char *date, double ordered,
                   double delivered, const char *state = "H", int branch = 0, const char *mark = "")
    {
        // The ordered quantity goes into both quantity columns and the delivered one into
        // FIRMA_DOVTUT; the pending test shows the procedures count ordered minus delivered. The
        // customer code fills both STHAR_ACIKLAMA and STHAR_CARIKOD, and mark lands in C_YEDEK6.
        fx.db().exec("INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,"
                     " STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_ACIKLAMA, STHAR_CARIKOD, SUBE_KODU, C_YEDEK6)"
                     " VALUES ('ZQ1', :K, :T, :GC, :H, :M, :M, :TES, :CARI, :CARI, :SUBE, :P)",
                     {{"K", code}, {"T", QString::fromUtf8(date)}, {"GC", QString::fromUtf8(direction)},
                      {"H", QString::fromUtf8(state)}, {"M", ordered}, {"TES", delivered},
                      {"CARI", QString::fromUtf8(customer)}, {"SUBE", branch}, {"P", QString::fromUtf8(mark)}});
    }

    // Every filter is an empty string or false, so only the text zqxw narrows the list. The
    // procedure name is spliced into the EXEC text, which lets one helper call both procedures.
    db::ResultSet search(const QString &customer, const QString &procedure = QStringLiteral("ap_Liste"),
                         bool salesRep = false) const
    {
        return fx.db().query(
            QStringLiteral("EXEC %1 :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,"
                           ":MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER").arg(procedure),
            {{"METIN", QStringLiteral("zqxw")}, {"MARKA", QString()}, {"CARIKOD", customer}, {"ANAGRUP", QString()},
             {"ALTGRUP1", QString()}, {"ALTGRUP2", QString()}, {"ARACMARKA", QString()}, {"ARACMODEL", QString()},
             {"MUADIL", QString()}, {"TAMAMLAYICI", QString()}, {"STOKDURUM", QString()}, {"KMP", false},
             {"YENI", false}, {"ISPLASIYER", salesRep}});
    }

    // A missing product records a non-fatal failure and falls back to row 0, so the calling test
    // continues and its later checks read that row.
    static int rowOf(const db::ResultSet &rs, const QString &code)
    {
        for (int r = 0; r < rs.rowCount(); ++r) {
            if (rs.str(r, "stok_kodu") == code)
                return r;
        }
        ADD_FAILURE() << "no row for " << code.toStdString();
        return 0;
    }

    TemporaryCompanyDatabase fx;
};

TEST_F(ListeColumns, AnswersEveryColumnTheProductGridBinds)
{
    const QStringList grid = {
        "IMG", "stok_kodu", "stok_adi", "STOKNOT", "uretici_kodu", "Marka", "ACIKLAMA", "ACIKLAMA1", "ACIKLAMA2",
        "STOKICON", "arac_marka", "muadil", "muadil_kod", "tamamlayici", "KMP_ACIKLAMA", "olcu_br1", "br1_payda",
        "br2_payda", "stok_durum", "stok_durum1", "stok_durum2", "TSTOKDURUM", "GIRISMIK", "CIKISMIK",
        "stok_bakiye", "stok_bakiye1", "stok_bakiye2", "stok_bakiye3", "KAMPANYA", "Kampanya_Adet",
        "Kampanya_Oran", "DOV_FIAT", "DOVIZ_ACIKLAMA", "LISTE_FIAT", "STOKPUAN", "STOKPUANDEGER", "oran1",
        "oran2", "oran3", "oran4", "ORAN5", "ORAN6", "ORAN7", "netmaliyet", "KDVNETMALIYET", "sizin_fiat",
        "ISKFIAT", "raf_kodu", "RENK1", "RENK2"};
    const db::ResultSet list = search("1203");
    const db::ResultSet catalogue = search("1203", "ap_ListeNew");
    for (const QString &column : grid) {
        EXPECT_TRUE(list.hasColumn(column)) << column.toStdString();
        EXPECT_TRUE(catalogue.hasColumn(column)) << column.toStdString();
    }
    EXPECT_FALSE(list.hasColumn("STOK_IMG"));
    EXPECT_TRUE(catalogue.hasColumn("STOK_IMG"));
}

// Holds one expected row per product. code points at one of the product constants, and
// currencyPrice is the price in the product's own currency before conversion.
struct PriceCase {
    const char *name;
    const QString *code;
    double liste, o1, o2, o3, o4, o5, net, withVat, yours, discounted, pointsWorth;
    const char *currency;
    double currencyPrice;
};

// Lets gtest name a failing case by its label.
void PrintTo(const PriceCase &c, std::ostream *os) { *os << c.name; }

class ListePrices : public ListeColumns, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(ListePrices, AreTheListPriceLessTheCustomersDiscounts)
{
    const PriceCase &c = GetParam();
    const db::ResultSet rs = search("1203");
    const int r = rowOf(rs, *c.code);
    EXPECT_NEAR(rs.toDouble(r, "LISTE_FIAT"), c.liste, 0.001);
    EXPECT_EQ(rs.str(r, "DOVIZ_ACIKLAMA"), QString::fromUtf8(c.currency));
    EXPECT_NEAR(rs.toDouble(r, "DOV_FIAT"), c.currencyPrice, 0.001);
    EXPECT_NEAR(rs.toDouble(r, "oran1"), c.o1, 0.001);
    EXPECT_NEAR(rs.toDouble(r, "oran2"), c.o2, 0.001);
    EXPECT_NEAR(rs.toDouble(r, "oran3"), c.o3, 0.001);
    EXPECT_NEAR(rs.toDouble(r, "oran4"), c.o4, 0.001);
    EXPECT_NEAR(rs.toDouble(r, "ORAN5"), c.o5, 0.001);
    EXPECT_NEAR(rs.toDouble(r, "netmaliyet"), c.net, 0.001);
    EXPECT_NEAR(rs.toDouble(r, "KDVNETMALIYET"), c.withVat, 0.001);
    EXPECT_NEAR(rs.toDouble(r, "sizin_fiat"), c.yours, 0.001);
    EXPECT_NEAR(rs.toDouble(r, "ISKFIAT"), c.discounted, 0.001);
    EXPECT_NEAR(rs.toDouble(r, "STOKPUANDEGER"), c.pointsWorth, 0.001);
}

// sizin_fiat is the VAT price times 1203's multiplier: for B, 173 × 1.2 = 207.60 and × 1.25 =
// 259.50. The campaign rate lands in ORAN5, so only B has a non-zero o5. C keeps its 40 + 10 rates
// although the campaign's net price replaces the discounted one.
INSTANTIATE_TEST_SUITE_P(
    Table, ListePrices,
    ::testing::Values(
        // 1000 × 0.60 × 0.90 = 540; with 20 % VAT 648; × 1.25 = 810; 5 points of 1 % = 27
        PriceCase{"general discounts", &A, 1000, 40, 10, 0, 0, 0, 540, 648, 810, 540, 27, "TL", 1000},
        // 10 EUR × 36.4207 = 364.21; × 0.50 × 0.95 = 173.00; campaign 10 % from 5 pieces: 155.70
        PriceCase{"brand discounts on a euro price", &B, 364.21, 50, 0, 5, 0, 10, 173, 207.6, 259.5, 155.7, 0, "EUR", 10},
        // 500 × 0.60 × 0.90 = 270, but the campaign's net price is 100
        PriceCase{"net-price campaign below the discounted price", &C, 500, 40, 10, 0, 0, 0, 100, 120, 150, 100, 0, "TL",
                  500}));

TEST_F(ListeColumns, WithoutACustomerPricesAreListPrices)
{
    // With an empty customer, no discount or multiplier applies. A's net cost stays 1000, and
    // sizin_fiat is just that plus 20 % VAT.
    const db::ResultSet rs = search(QString());
    const int r = rowOf(rs, A);
    EXPECT_DOUBLE_EQ(rs.toDouble(r, "oran1"), 0);
    EXPECT_NEAR(rs.toDouble(r, "netmaliyet"), 1000, 0.001);
    EXPECT_NEAR(rs.toDouble(r, "sizin_fiat"), 1200, 0.001);
    EXPECT_EQ(rs.str(r, "STOKICON"), QString());
}

TEST_F(ListeColumns, ASalesRepSeesTheCustomersPrices)
{
    const db::ResultSet dealer = search("1203");
    // B is the case checked, with a euro price and a brand discount row. The sales rep asking for
    // 1203 must get the same net cost as the dealer.
    const db::ResultSet rep = search("1203", "ap_Liste", true);
    EXPECT_DOUBLE_EQ(rep.toDouble(rowOf(rep, B), "netmaliyet"), dealer.toDouble(rowOf(dealer, B), "netmaliyet"));
}

TEST_F(ListeColumns, GiveTheStockOfEachWarehouseInItsOrder)
{
    const db::ResultSet rs = search("1203");
    const int a = rowOf(rs, A);
    EXPECT_EQ(rs.str(a, "stok_durum"), "1VAR");
    EXPECT_EQ(rs.str(a, "stok_durum1"), "5YOK");
    EXPECT_EQ(rs.str(a, "stok_durum2"), "2KRT");
    EXPECT_DOUBLE_EQ(rs.toDouble(a, "stok_bakiye"), 25);
    EXPECT_DOUBLE_EQ(rs.toDouble(a, "stok_bakiye1"), 0);
    EXPECT_DOUBLE_EQ(rs.toDouble(a, "stok_bakiye2"), 2);
    EXPECT_TRUE(rs.isNull(a, "stok_bakiye3")) << "the demo company has three warehouses";
    // A product without stock rows is out of stock everywhere.
    const int b = rowOf(rs, B);
    // B has no stock rows, yet its warehouse columns report 5YOK and a zero balance rather than
    // nothing.
    EXPECT_EQ(rs.str(b, "stok_durum"), "5YOK");
    EXPECT_EQ(rs.str(b, "stok_durum2"), "5YOK");
    EXPECT_DOUBLE_EQ(rs.toDouble(b, "stok_bakiye"), 0);
}

TEST_F(ListeColumns, FollowTheWarehouseOrderOfTheCompany)
{
    // 4 - SIRA turns the orders 1, 2, 3 into 3, 2, 1. Warehouse 3's 2KRT moves to the first column
    // and warehouse 1's 1VAR to the third.
    fx.db().exec("UPDATE tb_depo SET SIRA = 4 - SIRA"); // the third warehouse comes first
    const db::ResultSet rs = search("1203");
    const int a = rowOf(rs, A);
    EXPECT_EQ(rs.str(a, "stok_durum"), "2KRT");
    EXPECT_EQ(rs.str(a, "stok_durum2"), "1VAR");
}

// muadil_kod is compared as text: D shows its group code although it has no equivalent, and C,
// with group 0, shows an empty one.
struct FlagCase {
    const QString *code;
    int muadil;
    const char *muadilKod;
    int tamamlayici;
    int kmpAciklama;
    int renk1, renk2, stokNot;
};

void PrintTo(const FlagCase &c, std::ostream *os) { *os << c.code->toStdString(); }

class ListeFlags : public ListeColumns, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(ListeFlags, MarkEquivalentsComplementsCampaignsAndColours)
{
    const FlagCase &c = GetParam();
    const db::ResultSet rs = search("1203");
    const int r = rowOf(rs, *c.code);
    EXPECT_EQ(rs.toInt(r, "muadil"), c.muadil);
    EXPECT_EQ(rs.str(r, "muadil_kod"), QString::fromUtf8(c.muadilKod));
    EXPECT_EQ(rs.toInt(r, "tamamlayici"), c.tamamlayici);
    EXPECT_EQ(rs.toInt(r, "KMP_ACIKLAMA"), c.kmpAciklama);
    EXPECT_EQ(rs.toInt(r, "RENK1"), c.renk1);
    EXPECT_EQ(rs.toInt(r, "RENK2"), c.renk2);
    EXPECT_EQ(rs.toInt(r, "STOKNOT"), c.stokNot);
}

// KMP_ACIKLAMA is 1 for B and C, the two products with a campaign. Only A, whose SetUp sets YENI,
// STOK_NOTU and a price date in the current month, has 1 in RENK1, RENK2 and STOKNOT.
INSTANTIATE_TEST_SUITE_P(
    Table, ListeFlags,
    ::testing::Values(
        // A's only equivalent (B) has no stock: 2; B's equivalent A has: 1
        FlagCase{&A, 2, "987700", 0, 0, 1, 1, 1},
        FlagCase{&B, 1, "987700", 0, 1, 0, 0, 0},
        FlagCase{&C, 0, "", 1, 1, 0, 0, 0},
        // alone in its group: no equivalent to show
        FlagCase{&D, 0, "987701", 0, 0, 0, 0, 0}));

TEST_F(ListeColumns, IconTellsWhatTheCustomerBoughtAndHasInTheBasket)
{
    // The icon joins digits: 1 for a 1203 outgoing line this calendar year, 2 for one last year, 3
    // for a basket row. A gives 13, B's November line gives 2, and C gives 12. C's line from
    // January of last year, more than twelve months back, still gives the 2, so years are calendar
    // years.
    orderLine(A, "C", "1203", "2026-03-01", 4, 4, "K");
    orderLine(B, "C", "1203", "2025-11-20", 2, 2, "K");
    orderLine(B, "C", "1203", "2024-05-01", 2, 2, "K"); // two years ago: not shown
    orderLine(C, "C", "1203", "2026-01-02", 1, 1, "K");
    orderLine(C, "C", "1203", "2025-01-02", 1, 1, "K");
    orderLine(D, "C", "1204", "2026-02-01", 1, 1, "K"); // another customer
    orderLine(D, "G", "1203", "2026-02-01", 1, 1, "K"); // an incoming line is no purchase
    // The basket table is created here if the schema lacks it. 1204's basket row for D must not
    // reach 1203's list.
    fx.db().exec("CREATE TABLE IF NOT EXISTS tb_sepet (inckeyno INTEGER PRIMARY KEY, cari_kodu TEXT, stok_kodu TEXT)");
    fx.db().exec("INSERT INTO tb_sepet (cari_kodu, stok_kodu) VALUES ('1203', :A), ('1204', :D)", {{"A", A}, {"D", D}});

    const db::ResultSet rs = search("1203");
    EXPECT_EQ(rs.str(rowOf(rs, A), "STOKICON"), "13");
    EXPECT_EQ(rs.str(rowOf(rs, B), "STOKICON"), "2");
    EXPECT_EQ(rs.str(rowOf(rs, C), "STOKICON"), "12");
    EXPECT_EQ(rs.str(rowOf(rs, D), "STOKICON"), "");
}

TEST_F(ListeColumns, PendingQuantitiesCountOnlyOpenLinesOfTheMainBranch)
{
    orderLine(A, "G", "BOSCH", "2026-06-01", 40, 10);             // 30 on the way
    orderLine(A, "G", "BOSCH", "2026-05-01", 100, 100, "K");      // closed
    orderLine(A, "G", "BOSCH", "2026-05-01", 7, 0, "H", 1);       // another branch
    orderLine(A, "C", "1203", "2026-06-10", 5, 0);                // 5 ordered by customers
    orderLine(A, "C", "1204", "2026-06-10", 3, 1);                // and 2 more
    orderLine(A, "C", "1204", "2026-06-10", 9, 0, "H", 0, "P");   // withdrawn
    // GIRISMIK is ordered minus delivered over open incoming lines of branch 0: 40 - 10 = 30.
    // CIKISMIK does the same for outgoing lines without the P mark: (5 - 0) + (3 - 1) = 7.
    const db::ResultSet rs = search("1203");
    const int a = rowOf(rs, A);
    EXPECT_DOUBLE_EQ(rs.toDouble(a, "GIRISMIK"), 30);
    EXPECT_DOUBLE_EQ(rs.toDouble(a, "CIKISMIK"), 7);
    EXPECT_DOUBLE_EQ(rs.toDouble(rowOf(rs, B), "GIRISMIK"), 0);
}

TEST_F(ListeColumns, CatalogueViewCarriesTheFirstJpegPicture)
{
    // The jpeg bytes end in a NUL, so the comparison also checks that the blob comes back whole.
    // The expected blob is on.JPG's, the second of A's three documents. So the extension is
    // matched without regard to case, and INCKEYNO order wins over file-name order.
    const QByteArray jpeg = QByteArray::fromHex("ffd8ffe000104a464946") + QByteArray("resim", 5) + QByteArray(1, '\0');
    fx.db().exec("INSERT INTO TBLEVRAK (INCKEYNO, KOD, DOSYAADI, BILGI) VALUES (900001, :K, 'kroki.png', :P)",
                 {{"K", A}, {"P", QByteArray::fromHex("89504e47")}});
    fx.db().exec("INSERT INTO TBLEVRAK (INCKEYNO, KOD, DOSYAADI, BILGI) VALUES (900002, :K, 'on.JPG', :J)",
                 {{"K", A}, {"J", jpeg}});
    fx.db().exec("INSERT INTO TBLEVRAK (INCKEYNO, KOD, DOSYAADI, BILGI) VALUES (900003, :K, 'arka.jpeg', :J)",
                 {{"K", A}, {"J", QByteArray("ikinci")}});
    const db::ResultSet rs = search("1203", "ap_ListeNew");
    EXPECT_EQ(rs.value(rowOf(rs, A), "STOK_IMG").toByteArray(), jpeg);
    EXPECT_TRUE(rs.isNull(rowOf(rs, B), "STOK_IMG"));
}

TEST_F(ListeColumns, CarryTheProductsOwnFields)
{
    // These columns come straight from the product row, including the extra fields SetUp writes
    // through product()'s set SQL.
    const db::ResultSet rs = search("1203");
    const int a = rowOf(rs, A);
    EXPECT_EQ(rs.str(a, "stok_adi"), "ZQXW PARÇA " + A);
    EXPECT_EQ(rs.str(a, "Marka"), "MANN FILTER");
    EXPECT_EQ(rs.str(a, "raf_kodu"), "A-01-01");
    EXPECT_EQ(rs.toInt(a, "br1_payda"), 2);
    EXPECT_EQ(rs.toInt(a, "br2_payda"), 10);
    EXPECT_EQ(rs.toInt(a, "TSTOKDURUM"), 1);
    EXPECT_EQ(rs.toInt(a, "IMG"), 1);
    EXPECT_DOUBLE_EQ(rs.toDouble(a, "STOKPUAN"), 5);
    const int b = rowOf(rs, B);
    EXPECT_EQ(rs.toInt(b, "KAMPANYA"), 2);
    EXPECT_EQ(rs.toInt(b, "Kampanya_Adet"), 5);
    EXPECT_DOUBLE_EQ(rs.toDouble(b, "Kampanya_Oran"), 10);
}

} // namespace
