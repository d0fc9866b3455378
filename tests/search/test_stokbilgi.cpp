// The product record of the order entry and the product texts of the hints.

#include "companydb/DemoData.h"
#include "companydb/TestFixture.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "stock/StokBilgi.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary company database and a TStokBilgi built on it and on user.
// Members are constructed in declaration order, so companyDb exists before bilgi is given
// companyDb.db(), and messages exists before scope is given its address.
class StokBilgiTest : public ::testing::Test {
protected:
    StokBilgiTest()
    {
        // Both codes are set to the demo dealer, so the rows the tests insert under user.CariKodu
        // are the ones the basket and pending-order lookups match.
        user.KullaniciKodu = user.CariKodu = companydb::kDemoDealerCode;
        // the basket belongs to the order entry; its table is made here with the columns read
        db().exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tb_sepet (inckeyno INTEGER PRIMARY KEY, cari_kodu TEXT,"
                                 " stok_kodu TEXT, miktar REAL, cep_isk REAL, kayit_id TEXT, sp_not TEXT, OZELFIYAT REAL)"));
    }

    const db::Database &db() const { return companyDb.db(); }

    // Returns the code of the n-th active product (PASIF = 0) in code order. Different n within
    // one database give different codes, which lets tests pick unrelated products.
    QString urun(int n) const
    {
        return db().scalar(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE PASIF = 0 ORDER BY STOK_KODU LIMIT 1 OFFSET :N"),
                           {{QStringLiteral("N"), n}}).toString();
    }

    companydb::TemporaryCompanyDatabase companyDb;
    TProgramUser user;
    TStokBilgi bilgi{companyDb.db(), user};
    // The message recorder, which scope is given. The tests read what SepetKotrol showed from
    // messages.shown.
    RecordingMessageSeam messages;
    ScopedMessageSeam scope{&messages};
};

// Calls ap_StokBilgiGetir directly with the same product and customer code and compares each field
// with its column. The mapping is not by name: MinSiparis comes from BR1_PAYDA, KoliAdedi from
// BR2_PAYDA, FabrikaDurum from TSTOKDURUM and IskontoKisit from KISIT.
TEST_F(StokBilgiTest, BilgiGetirTakesEveryFieldOfTheProductRecord)
{
    bilgi.StokKodu = urun(3);
    const db::ResultSet beklenen = db().query(QStringLiteral("EXEC ap_StokBilgiGetir :S,:C"),
                                              {{QStringLiteral("S"), bilgi.StokKodu}, {QStringLiteral("C"), user.CariKodu}});
    // Exactly one row is required, so every comparison below reads row 0 of a real result.
    ASSERT_EQ(beklenen.rowCount(), 1);
    ASSERT_TRUE(bilgi.BilgiGetir());

    EXPECT_EQ(bilgi.StokAdi, beklenen.str(0, QStringLiteral("STOK_ADI")));
    EXPECT_FALSE(bilgi.StokAdi.isEmpty());
    EXPECT_GT(bilgi.ListeFiat, 0);
    EXPECT_DOUBLE_EQ(bilgi.ListeFiat, beklenen.toDouble(0, QStringLiteral("LISTE_FIAT")));
    EXPECT_DOUBLE_EQ(bilgi.NetFiat, beklenen.toDouble(0, QStringLiteral("NETMALIYET")));
    EXPECT_DOUBLE_EQ(bilgi.KdvliNetFiyat, beklenen.toDouble(0, QStringLiteral("KDVNETMALIYET")));
    // With a nonzero net price in the demo data, the VAT-included price has to come out higher.
    EXPECT_GT(bilgi.KdvliNetFiyat, bilgi.NetFiat);
    EXPECT_EQ(bilgi.StokDurum, beklenen.str(0, QStringLiteral("STOK_DURUM")));
    EXPECT_EQ(bilgi.StokDurum1, beklenen.str(0, QStringLiteral("STOK_DURUM1")));
    EXPECT_EQ(bilgi.StokDurum2, beklenen.str(0, QStringLiteral("STOK_DURUM2")));
    EXPECT_EQ(bilgi.FabrikaDurum, beklenen.toInt(0, QStringLiteral("TSTOKDURUM")));
    EXPECT_EQ(bilgi.MinSiparis, beklenen.toInt(0, QStringLiteral("BR1_PAYDA")));
    EXPECT_EQ(bilgi.KoliAdedi, beklenen.toInt(0, QStringLiteral("BR2_PAYDA")));
    EXPECT_EQ(bilgi.IskontoKisit, beklenen.toInt(0, QStringLiteral("KISIT")));
    EXPECT_EQ(bilgi.Birim, beklenen.str(0, QStringLiteral("OLCU_BR1")));
    EXPECT_EQ(bilgi.Image, beklenen.toInt(0, QStringLiteral("IMG")));
    EXPECT_EQ(bilgi.Uyari, beklenen.str(0, QStringLiteral("UYARI")));
    EXPECT_DOUBLE_EQ(bilgi.StokMiktar, beklenen.toDouble(0, QStringLiteral("STOKMIKTAR")));
}

// A failed lookup must clear the output fields to zero or empty instead of keeping the previous
// product's values. The inputs StokKodu and GonderimYeri are left as the caller set them.
TEST_F(StokBilgiTest, AnUnknownCodeLeavesNothingOfThePreviousProduct)
{
    bilgi.StokKodu = urun(0);
    ASSERT_TRUE(bilgi.BilgiGetir());
    // This proves the first lookup filled a price, so the zero checked later shows a reset and not
    // a value that was never set.
    ASSERT_NE(bilgi.ListeFiat, 0);
    bilgi.GonderimYeri = QStringLiteral("liste");

    bilgi.StokKodu = QStringLiteral("YOK-BOYLE-URUN");
    EXPECT_FALSE(bilgi.BilgiGetir());
    EXPECT_EQ(bilgi.ListeFiat, 0);
    EXPECT_EQ(bilgi.NetFiat, 0);
    EXPECT_EQ(bilgi.KdvliNetFiyat, 0);
    EXPECT_TRUE(bilgi.StokAdi.isEmpty());
    EXPECT_TRUE(bilgi.StokDurum.isEmpty());
    EXPECT_TRUE(bilgi.Birim.isEmpty());
    EXPECT_EQ(bilgi.MinSiparis, 0);
    EXPECT_EQ(bilgi.Image, 0);
    EXPECT_EQ(bilgi.StokMiktar, 0);
    EXPECT_EQ(bilgi.StokKodu, QStringLiteral("YOK-BOYLE-URUN")) << "the caller's inputs stay";
    EXPECT_EQ(bilgi.GonderimYeri, QStringLiteral("liste"));
}

// Inserts one basket line with a fixed discount of 2.5, record id P01, note "acil" and special
// price 99.9. Only the customer, product, quantity and key vary. inckeyno is the primary key, so a
// second line in one test needs a key other than the default 77.
void sepeteKoy(const db::Database &db, const QString &cari, const QString &stok, double miktar, int anahtar = 77)
{
    db.exec(QStringLiteral("INSERT INTO tb_sepet (inckeyno, cari_kodu, stok_kodu, miktar, cep_isk, kayit_id, sp_not, OZELFIYAT)"
                           " VALUES (:K, :C, :S, :M, 2.5, 'P01', 'acil', 99.9)"),
            {{QStringLiteral("K"), anahtar}, {QStringLiteral("C"), cari}, {QStringLiteral("S"), stok}, {QStringLiteral("M"), miktar}});
}

// Pairs a GonderimYeri value with whether SepetKotrol is expected to show a message for it.
struct SepetDurumu {
    const char *gonderimYeri;
    bool mesaj;
};

// Lets gtest name each parameter by its place string in test output.
void PrintTo(const SepetDurumu &d, std::ostream *os) { *os << d.gonderimYeri; }

class SepetKotrolTest : public StokBilgiTest, public ::testing::WithParamInterface<SepetDurumu> {};

// The basket line is found for this customer and product. Yeni becomes false, and KayitNumarasi
// takes inckeyno (77). With quantity 2.5 the message reads "2,5", the same comma form SayiMetni
// gives, and it names the line's kayit_id P01.
TEST_P(SepetKotrolTest, ALineInTheBasketIsLoadedAndAnnouncedFromAList)
{
    bilgi.StokKodu = urun(1);
    sepeteKoy(db(), user.CariKodu, bilgi.StokKodu, 2.5);
    bilgi.GonderimYeri = QLatin1String(GetParam().gonderimYeri);

    EXPECT_TRUE(bilgi.SepetKotrol());
    EXPECT_FALSE(bilgi.Yeni);
    EXPECT_DOUBLE_EQ(bilgi.SiparisMiktar, 2.5);
    EXPECT_DOUBLE_EQ(bilgi.CepIsk, 2.5);
    EXPECT_EQ(bilgi.KayitNumarasi, 77);
    EXPECT_EQ(bilgi.SatirNot, QStringLiteral("acil"));
    EXPECT_DOUBLE_EQ(bilgi.OzelFiyat, 99.9);
    // Only "liste" expects a warning, of kind Dikkat. From "sepet" the line loads silently.
    if (GetParam().mesaj) {
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown.front().text,
                  QStringLiteral("Bu ürün P01 kullanıcı tarafından 2,5 adet eklenmiş değiştirmek üzeresiniz.."));
        EXPECT_EQ(messages.shown.front().kind, Dikkat);
    } else {
        EXPECT_TRUE(messages.shown.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Yerler, SepetKotrolTest,
                         ::testing::Values(SepetDurumu{"liste", true}, SepetDurumu{"sepet", false}));

// A miss clears every line value the earlier hit had filled and sets Yeni back to true.
TEST_F(StokBilgiTest, AProductNotInTheBasketResetsTheLineValues)
{
    bilgi.StokKodu = urun(1);
    sepeteKoy(db(), user.CariKodu, bilgi.StokKodu, 4);
    bilgi.GonderimYeri = QStringLiteral("sepet");
    ASSERT_TRUE(bilgi.SepetKotrol());

    bilgi.StokKodu = urun(2);
    EXPECT_FALSE(bilgi.SepetKotrol());
    EXPECT_TRUE(bilgi.Yeni);
    EXPECT_EQ(bilgi.SiparisMiktar, 0);
    EXPECT_EQ(bilgi.OzelFiyat, 0);
    EXPECT_EQ(bilgi.CepIsk, 0);
    EXPECT_TRUE(bilgi.SatirNot.isEmpty());
    EXPECT_EQ(bilgi.KayitNumarasi, 0);

    // another customer's line of the product is not this customer's
    sepeteKoy(db(), QStringLiteral("BASKA"), bilgi.StokKodu, 1, 78);
    // The line added under customer BASKA, with key 78 because 77 is taken, does not count: the
    // lookup is keyed by the customer as well as the product.
    EXPECT_FALSE(bilgi.SepetKotrol());
}

// Deleting the product's pending rows first makes the zero independent of the demo data. A single
// row of quantity 6 then yields 6.
TEST_F(StokBilgiTest, SiparisKontrolIsZeroWithoutPendingOrders)
{
    bilgi.StokKodu = urun(0);
    db().exec(QStringLiteral("DELETE FROM TBLSIPATRA WHERE STOK_KODU = :S"), {{QStringLiteral("S"), bilgi.StokKodu}});
    EXPECT_EQ(bilgi.SiparisKontrol(user.CariKodu), 0.0);

    db().exec(QStringLiteral("INSERT INTO TBLSIPATRA (STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_GCMIK, STHAR_CARIKOD)"
                             " VALUES (:S, '2026-11-01', 'C', 6, :C)"),
              {{QStringLiteral("S"), bilgi.StokKodu}, {QStringLiteral("C"), user.CariKodu}});
    EXPECT_EQ(bilgi.SiparisKontrol(user.CariKodu), 6.0);
}

// The text stays empty until user.Plasiyermi is "E". Only its prefix and its " Adet" suffix are
// checked, not the number between them.
TEST_F(StokBilgiTest, PendingCustomerOrdersAreOnlyForSalesReps)
{
    const QString kod = urun(0);
    db().exec(QStringLiteral("INSERT INTO TBLSIPATRA (STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_GCMIK, STHAR_CARIKOD)"
                             " VALUES (:S, '2026-11-01', 'C', 6, :C)"),
              {{QStringLiteral("S"), kod}, {QStringLiteral("C"), user.CariKodu}});
    EXPECT_EQ(BekleyenMusteriSiparisGetir(db(), user, kod), QString());
    user.Plasiyermi = QStringLiteral("E");
    EXPECT_TRUE(BekleyenMusteriSiparisGetir(db(), user, kod).startsWith(QStringLiteral("Müşteri Siparişi :")));
    EXPECT_TRUE(BekleyenMusteriSiparisGetir(db(), user, kod).endsWith(QStringLiteral(" Adet")));
}

// Emptying TBLSIPATRA leaves no pending purchase. The unknown product code gives no note and no
// supplier text, and each comes back as an empty string.
TEST_F(StokBilgiTest, TextLookupsAreEmptyWhenThereIsNothingToSay)
{
    db().exec(QStringLiteral("DELETE FROM TBLSIPATRA"));
    EXPECT_EQ(BekleyenAlimGetir(db(), urun(0)), QString());
    EXPECT_EQ(StokNotGetir(db(), QStringLiteral("YOK-BOYLE-URUN")), QString());
    EXPECT_EQ(TedarikciStokAciklamaGetir(db(), user, QStringLiteral("YOK-BOYLE-URUN")), QString());
}

// SayiMetni uses a comma decimal separator, no thousands grouping (1250) and no fraction for whole
// numbers. TarihMetni pads to two-digit day.month and, in these two cases, appends the time only
// when it is not midnight.
TEST(SayiMetni, PlainTurkishConversion)
{
    EXPECT_EQ(SayiMetni(5), QStringLiteral("5"));
    EXPECT_EQ(SayiMetni(2.5), QStringLiteral("2,5"));
    EXPECT_EQ(SayiMetni(1250), QStringLiteral("1250"));
    EXPECT_EQ(SayiMetni(-0.75), QStringLiteral("-0,75"));
    EXPECT_EQ(TarihMetni(QDateTime(QDate(2026, 3, 4), QTime(0, 0))), QStringLiteral("04.03.2026"));
    EXPECT_EQ(TarihMetni(QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7))), QStringLiteral("04.03.2026 09:05:07"));
}

} // namespace
