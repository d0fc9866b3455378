// Sales orders and dispatch notes saved through the embedded ERP, read back with the statements
// the order screens run on the ERP's tables.

#include "ErpFixture.h"

using namespace erp_test;

namespace {

// Each test gets a link over the fixture's ERP, and all documents are made through it.
class ErpDocumentTest : public ErpFixture {
protected:
    ErpDocumentTest()
        : link(erp.kernelFactory(), login, sink())
    {
    }

    // Delivers quantities of the order's lines (by key) on a new dispatch note.
    QString deliver(const QString &order, const QList<QPair<int, double>> &keys)
    {
        auto note = link.newDocument(erp::DocumentType::DispatchNote);
        note->prepare(0);
        note->header().number = note->nextNumber(QStringLiteral("I"));
        note->header().customerCode = dealer;
        for (const auto &[key, quantity] : keys) {
            // Order line keys start at 1, so key k uses productCodes[k-1], the same product
            // saveOrder put on line k.
            erp::DocumentLine &l = note->newLine(productCodes.at(key - 1));
            l.quantity = quantity;
            l.netPrice = 90;
            l.orderNumber = order;
            l.orderLineKey = key;
        }
        // save throws ErpError when a quantity exceeds what is still open on its order line, as
        // the failure test shows.
        note->save();
        return note->header().number;
    }

    double delivered(const QString &order, int key) const
    {
        // Reads FIRMA_DOVTUT, the quantity delivered so far on the order line with key K.
        return fx.db()
            .scalar(QStringLiteral("SELECT FIRMA_DOVTUT FROM TBLSIPATRA WHERE FISNO=:F AND STRA_SIPKONT=:K"),
                    {{QStringLiteral("F"), order}, {QStringLiteral("K"), key}})
            .toDouble();
    }

    erp::ErpLink link;
};

TEST_F(ErpDocumentTest, SatisSiparisiBaslikSatirVeEkAciklamalarlaOkunur)
{
    const QString order = saveOrder(link, QStringLiteral("B2B-000123"));
    // A number from nextNumber is 15 characters long: the series letter followed by the digits.
    EXPECT_EQ(order.size(), 15);

    // The order number entry of the dispatch and closing dialogs.
    const db::ResultSet head = fx.db().query(
        QStringLiteral("SELECT CARI_KODU, ACIKLAMA, SUBE_KODU FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :BELGENO AND FTIRSIP='6'"),
        {{QStringLiteral("BELGENO"), order}});
    ASSERT_EQ(head.rowCount(), 1);
    EXPECT_EQ(head.str(0, "CARI_KODU"), dealer);
    EXPECT_EQ(head.str(0, "ACIKLAMA"), QStringLiteral("B2B-000123"));

    // The open-lines statement of the dispatch dialog. It joins header and lines on number, type
    // and customer and keeps only H/C lines with quantity still open.
    const db::ResultSet lines = fx.db().query(
        QStringLiteral("SELECT STRA_SIPKONT, STOK_KODU, STHAR_GCMIK, FIRMA_DOVTUT, STHAR_NF, STHAR_HTUR, STHAR_GCKOD,"
                       " STHAR_ACIKLAMA, STHAR_CARIKOD, (STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK"
                       " FROM TBLSIPAMAS, TBLSIPATRA WHERE TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO"
                       " AND TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP AND TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU"
                       " AND STHAR_HTUR = 'H' AND STHAR_GCKOD = 'C' AND (STHAR_GCMIK > FIRMA_DOVTUT)"
                       " AND TBLSIPATRA.FISNO=:FISNO ORDER BY STRA_SIPKONT"),
        {{QStringLiteral("FISNO"), order}});
    ASSERT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(lines.toInt(0, "STRA_SIPKONT"), 1);
    EXPECT_EQ(lines.toInt(1, "STRA_SIPKONT"), 2);
    EXPECT_EQ(lines.str(0, "STOK_KODU"), productCodes.at(0));
    // Nothing has been delivered yet, so all 5 ordered remain open.
    EXPECT_EQ(lines.toDouble(0, "KALANMIK"), 5);
    EXPECT_EQ(lines.toDouble(1, "FIRMA_DOVTUT"), 0);
    EXPECT_EQ(lines.str(1, "STHAR_CARIKOD"), dealer);

    // Header extra[2] and extra[7] come out as ACIK3 and ACIK8, so extra index n lands in
    // ACIK(n+1).
    const db::ResultSet extra = fx.db().query(
        QStringLiteral("SELECT ACIK1,ACIK2,ACIK3,ACIK4,ACIK5,ACIK6,ACIK7,ACIK8,ACIK9,ACIK10,ACIK11,ACIK12,ACIK13,ACIK14"
                       " FROM TBLFATUEK WHERE FATIRSNO=:FATIRSNO AND CKOD=:CKOD AND FKOD = '6'"),
        {{QStringLiteral("FATIRSNO"), order}, {QStringLiteral("CKOD"), dealer}});
    ASSERT_EQ(extra.rowCount(), 1);
    EXPECT_EQ(extra.str(0, "ACIK3"), QStringLiteral("Kargo"));
    EXPECT_EQ(extra.str(0, "ACIK8"), QStringLiteral("Sipariş notu"));
}

TEST_F(ErpDocumentTest, KayittanSonraKalemlerErpninAnahtariylaOkunur)
{
    // prepare() is not called here, and the document still saves.
    auto doc = link.newDocument(erp::DocumentType::SalesOrder);
    doc->header().number = doc->nextNumber(QStringLiteral("S"));
    doc->header().customerCode = dealer;
    doc->newLine(productCodes.at(0)).quantity = 1;
    doc->newLine(productCodes.at(1)).quantity = 3;
    doc->save();
    ASSERT_EQ(doc->lineCount(), 2);
    // save assigns order line keys 1 and 2 in line order, and they can be read back through
    // line().
    EXPECT_EQ(doc->line(0).orderLineKey, 1);
    EXPECT_EQ(doc->line(1).orderLineKey, 2);
    EXPECT_EQ(doc->line(1).productCode, productCodes.at(1));
    try {
        // Asking for a line past the end throws ErpError with the index in the message.
        doc->line(2);
        FAIL();
    } catch (const erp::ErpError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Kalem bulunamadı: 2"));
    }
    EXPECT_THROW(doc->save(), erp::ErpError); // a document is stored once
}

TEST_F(ErpDocumentTest, IrsaliyeTeslimMiktariniArtirirVeKontrolFisininSatirlariniYazar)
{
    const QString order = saveOrder(link, QStringLiteral("B2B-7"));
    // Deliveries add up per line. Key 1 gets 2 and then 3, which makes 5, the full ordered
    // quantity; key 2 gets 2 of its 2.
    const QString note = deliver(order, {{1, 2}});
    EXPECT_EQ(delivered(order, 1), 2);
    EXPECT_EQ(delivered(order, 2), 0);
    deliver(order, {{1, 3}, {2, 2}});
    EXPECT_EQ(delivered(order, 1), 5);
    EXPECT_EQ(delivered(order, 2), 2);

    // The first note has one header row for the dealer.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TBLFATUIRS WHERE FTIRSIP='3' AND FATIRS_NO=:NO AND CARI_KODU=:CARI"),
                    {{QStringLiteral("NO"), note}, {QStringLiteral("CARI"), dealer}}),
              1);
    const db::ResultSet orders = fx.db().query(
        QStringLiteral("SELECT STHAR_SIPNUM FROM TBLSTHAR WITH(NOLOCK) WHERE STHAR_FTIRSIP='3'  AND  FISNO=:FISNO AND "
                       "STHAR_CARIKOD=:STHAR_CARIKOD GROUP BY STHAR_SIPNUM ORDER BY STHAR_SIPNUM"),
        {{QStringLiteral("FISNO"), note}, {QStringLiteral("STHAR_CARIKOD"), dealer}});
    ASSERT_EQ(orders.rowCount(), 1);
    EXPECT_EQ(orders.str(0, 0), order);
    // The first note's movement line for key 1 records the 2 it delivered.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TBLSTHAR WHERE FISNO=:NO AND STHAR_HTUR='H' AND STHAR_GCKOD='C'"
                                   " AND STHAR_GCMIK=2 AND STRA_SIPKONT=1"),
                    {{QStringLiteral("NO"), note}}),
              1);
}

// A save that fails after some rows were written leaves none of them.
TEST_F(ErpDocumentTest, BasarisizKayitErpdeSatirBirakmaz)
{
    const QString order = saveOrder(link, QStringLiteral("B2B-8"));
    // Adds up the rows of all five ERP tables a save can write to, so any row a failed save leaves
    // behind changes the total.
    const auto rows = [&] {
        return count(QStringLiteral("SELECT (SELECT COUNT(*) FROM TBLFATUIRS) + (SELECT COUNT(*) FROM TBLSTHAR)"
                                    " + (SELECT COUNT(*) FROM TBLFATUEK) + (SELECT COUNT(*) FROM TBLSIPAMAS)"
                                    " + (SELECT COUNT(*) FROM TBLSIPATRA)"));
    };
    const qlonglong before = rows();
    try {
        deliver(order, {{1, 2}, {2, 3}}); // the second line asks for more than is open
        FAIL() << "fazla teslim kaydedildi";
    } catch (const erp::ErpError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Sipariş kalemi bulunamadı veya bakiyesi yetersiz")))
            << e.message().toStdString();
    }
    EXPECT_EQ(rows(), before);
    // Key 2 was ordered 2 but asks for 3. The 2 on key 1, from the same failed save, is not kept
    // either.
    EXPECT_EQ(delivered(order, 1), 0);

    auto doc = link.newDocument(erp::DocumentType::SalesOrder);
    doc->header().number = doc->nextNumber(QStringLiteral("S"));
    doc->header().customerCode = dealer;
    doc->newLine(productCodes.at(0)).quantity = 1;
    // The first line is valid; the second has a product code with no stock card, so the save fails
    // partway through.
    doc->newLine(QStringLiteral("YOK-STOK")).quantity = 1;
    try {
        doc->save();
        FAIL();
    } catch (const erp::ErpError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Stok kartı bulunamadı: YOK-STOK"));
    }
    // Neither failed save changed the row total.
    EXPECT_EQ(rows(), before);
}

TEST_F(ErpDocumentTest, BaskiIstegiErpninBaskiKaydinaYazilir)
{
    const QString order = saveOrder(link, QStringLiteral("B2B-9"));
    const QString note = deliver(order, {{1, 1}});
    // Printing the note writes one log row with type 2, the note number and the dealer.
    link.printFacility()->print(erp::DocumentType::DispatchNote, note, dealer);
    const db::ResultSet log = fx.db().query(QStringLiteral("SELECT BELGE_TIPI, BELGE_NO, CARI_KODU FROM TBLBASIMLOG"));
    ASSERT_EQ(log.rowCount(), 1);
    EXPECT_EQ(log.toInt(0, 0), 2);
    EXPECT_EQ(log.str(0, 1), note);
    EXPECT_EQ(log.str(0, 2), dealer);
    try {
        // For an unknown number the message names both the number and the customer.
        link.printFacility()->print(erp::DocumentType::DispatchNote, QStringLiteral("YOK"), dealer);
        FAIL();
    } catch (const erp::ErpError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Basılacak belge bulunamadı: YOK / %1").arg(dealer));
    }
}

} // namespace
