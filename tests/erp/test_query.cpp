// The query facility: the names the order screens send, the forms it refuses, and values that
// travel bound.

#include "ErpFixture.h"

using namespace erp_test;

namespace {

// Each test gets one link, opened when the fixture is built. The base ErpFixture is constructed
// first, so `erp` and `login` are ready for the initialiser.
class ErpQueryTest : public ErpFixture {
protected:
    ErpQueryTest()
        : link(erp.kernelFactory(), login, sink())
    {
    }
    // Open for the whole test; its company and kernel close when the fixture is destroyed.
    erp::ErpLink link;
};

TEST_F(ErpQueryTest, SubeninKosulluFiyatAnahtariOkunur)
{
    // A branch code and the flag value the demo data holds for it.
    struct Case {
        int branch;
        QString expected;
    };
    // Only branch 1 expects E. The value streamed after each check names the failing branch.
    for (const Case &c : {Case{0, "H"}, Case{1, "E"}, Case{3, "H"}}) {
        // A new facility for each case, so no earlier result set carries over.
        auto q = link.queryFacility();
        // Each :NAME in the statement is bound from the map; the key in the map has no colon.
        q->open(QStringLiteral("SELECT ISNULL(C_YEDEK16,'H') as C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU = :SUBE_KODU"),
                {{QStringLiteral("SUBE_KODU"), c.branch}});
        ASSERT_FALSE(q->atEnd()) << c.branch;
        EXPECT_EQ(q->field(QStringLiteral("C_YEDEK16")), c.expected) << c.branch;
    }
}

TEST_F(ErpQueryTest, SiparisKapatmaSIPATRAVeSTHARAdlariylaCalisir)
{
    // saveOrder returns the stored document number. Its second line, sequence 2, carries
    // productCodes.at(1).
    const QString order = saveOrder(link, QStringLiteral("B2B-K"));
    auto q = link.queryFacility();
    // Written with the SIPATRA and STHAR names the order screens send, not the TBL table names.
    // execute returns the count of rows changed.
    const int closed = q->execute(
        QStringLiteral("UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = GETDATE() WHERE FISNO = :FISNO AND STOK_KODU = :STOK_KODU"
                       " AND STRA_SIPKONT = :STRA_SIPKONT AND STHAR_ACIKLAMA = :STHAR_ACIKLAMA AND STHAR_GCKOD = 'C'"),
        {{QStringLiteral("FISNO"), order},
         {QStringLiteral("STOK_KODU"), productCodes.at(1)},
         {QStringLiteral("STRA_SIPKONT"), 2},
         {QStringLiteral("STHAR_ACIKLAMA"), dealer}});
    // Exactly one line matched all four bound conditions.
    EXPECT_EQ(closed, 1);
    q->open(QStringLiteral("SELECT STHAR_HTUR FROM SIPATRA WHERE FISNO = :FISNO ORDER BY STRA_SIPKONT"),
            {{QStringLiteral("FISNO"), order}});
    EXPECT_EQ(q->field(QStringLiteral("STHAR_HTUR")), QStringLiteral("H"));
    q->next();
    EXPECT_EQ(q->field(QStringLiteral("STHAR_HTUR")), QStringLiteral("K"));
    q->next();
    EXPECT_TRUE(q->atEnd());

    // The same shape against the delivery movements. No matching row gives 0, not an error.
    EXPECT_EQ(q->execute(QStringLiteral("UPDATE STHAR SET STHAR_SIP_TURU = 'K' WHERE STHAR_SIPNUM = :SIPNUM AND STOK_KODU = :STOK"
                                        " AND STRA_SIPKONT = :KONT AND STHAR_GCKOD = 'C'"),
                         {{QStringLiteral("SIPNUM"), order}, {QStringLiteral("STOK"), productCodes.at(1)}, {QStringLiteral("KONT"), 2}}),
              0); // nothing delivered from that line yet
}

TEST_F(ErpQueryTest, DegerBagliGiderMetinCumleyeKarismaz)
{
    saveOrder(link, QStringLiteral("B2B-Q"));
    // Counted through the fixture's own query, outside the facility under test.
    const QString closed = QStringLiteral("SELECT COUNT(*) FROM TBLSIPATRA WHERE STHAR_HTUR='K'");
    const qlonglong before = count(closed);
    auto q = link.queryFacility();
    // The quoted text is bound as a value. It is compared as a plain document number and matches
    // no row.
    EXPECT_EQ(q->execute(QStringLiteral("UPDATE SIPATRA SET STHAR_HTUR = 'K' WHERE FISNO = :FISNO"),
                         {{QStringLiteral("FISNO"), QStringLiteral("x' OR '1'='1")}}),
              0);
    // Had the text been spliced into the statement, the OR would have closed every line and raised
    // the count.
    EXPECT_EQ(count(closed), before);
}

TEST_F(ErpQueryTest, IzinVerilmeyenCumlelerErpMetniyleReddedilir)
{
    // The statement, whether it goes through execute (true) or open (false), and the exact refusal
    // text.
    struct Case {
        const char *statement;
        bool execute;
        QString message;
    };
    // Cases cover a table outside the allowed names, also as the second table of a list or in
    // lower case. They also cover two statements in one call, DELETE through execute, UPDATE
    // through open, and a SELECT with no table.
    const Case cases[] = {
        {"SELECT * FROM TB_KULLANICI", false, "Tanımsız tablo: TB_KULLANICI"},
        {"SELECT * FROM TBLSIPATRA, tb_carisabit", false, "Tanımsız tablo: tb_carisabit"},
        {"UPDATE tb_siparis SET onaylanmis='E'", true, "Tanımsız tablo: tb_siparis"},
        {"UPDATE SIPATRA SET STHAR_HTUR='K'; DELETE FROM TBLSTHAR", true, "Tek bir SQL cümlesi gönderilebilir"},
        {"DELETE FROM TBLSIPATRA", true, "Yalnızca UPDATE cümlesi çalıştırılabilir"},
        {"UPDATE SIPATRA SET STHAR_HTUR='K'", false, "Yalnızca SELECT cümlesi açılabilir"},
        {"SELECT 1", false, "Cümlede tablo yok"},
    };
    auto q = link.queryFacility();
    for (const Case &c : cases) {
        try {
            if (c.execute)
                q->execute(QString::fromUtf8(c.statement));
            else
                q->open(QString::fromUtf8(c.statement));
            // Reached only when the call did not throw. ADD_FAILURE lets the loop go on with the
            // remaining cases.
            ADD_FAILURE() << c.statement;
        } catch (const erp::ErpError &e) {
            EXPECT_EQ(e.message(), c.message) << c.statement;
        }
    }
}

TEST_F(ErpQueryTest, VeritabaniHatasiErpMetniOlarakGelir)
{
    auto q = link.queryFacility();
    try {
        // An unknown column makes the database fail; the failure arrives as ErpError whose text
        // names the column.
        q->open(QStringLiteral("SELECT YOK_ALAN FROM TBLSIPAMAS"));
        FAIL();
    } catch (const erp::ErpError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("YOK_ALAN"))) << e.message().toStdString();
        // what() returns the same text as message(), encoded as UTF-8.
        EXPECT_STREQ(e.what(), e.message().toUtf8().constData());
    }
    // The facility still works after the failed open.
    q->open(QStringLiteral("SELECT SUBE_KODU FROM TBLSFATUPRM WHERE SUBE_KODU = 1"));
    try {
        // A column missing from the result set throws an error naming it, rather than returning an
        // empty value.
        q->field(QStringLiteral("C_YEDEK16"));
        FAIL();
    } catch (const erp::ErpError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Alan bulunamadı: C_YEDEK16"));
    }
}

} // namespace
