/*
 * Tests how an open order-balance line gets into the basket. SiparisBakiyesiniSepeteYaz either
 * writes a new basket line or adds the quantity to the customer's existing line of the product,
 * and it also records an open "IPTAL" entry in tb_siparisbakiyeislem. SiparisBakiyesiniSepeteEkle
 * asks the user first and then reports the result through the message seam. A second send of a
 * line whose cancellation is still open is refused, and the database rejects such a duplicate too.
 * SepetSatiriEkle and SepetSatiriGuncelle report whether they reached a line. Every test runs on a
 * temporary company database with a fixed clock, so stored dates are predictable.
 */
#include "basket/SepetIslemleri.h"
#include "basket/SiparisBakiyeSepete.h"

#include "companydb/TestFixture.h"
#include "core/Clock.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "db/DbError.h"

#include <gtest/gtest.h>

namespace {

// seam is declared before scopedSeam, which holds its address, so seam is built first and
// destroyed last.
class SiparisBakiyeSepeteTest : public ::testing::Test {
protected:
    companydb::TemporaryCompanyDatabase temp;
    const db::Database &db = temp.db();
    TProgramUser user;
    // The fixed clock's time of day is 16:45, but only its date reaches islem_tarih.
    core::FixedClock saat{QDateTime(QDate(2026, 3, 9), QTime(16, 45))};
    RecordingMessageSeam seam;
    ScopedMessageSeam scopedSeam{&seam};
    QString stok;

    void SetUp() override
    {
        // The first product code in the temporary database. Every line in these tests uses it.
        stok = db.scalar(QStringLiteral("SELECT MIN(STOK_KODU) FROM TB_STOKSABIT")).toString();
        bayi();
    }

    // Resetting user to {} first means no field set by plasiyer carries over into a dealer case.
    void bayi()
    {
        user = {};
        user.CariKodu = QStringLiteral("1203");
        user.Plasiyermi = QStringLiteral("H");
        user.TerninalNo = 2;
    }
    void plasiyer()
    {
        user = {};
        user.CariKodu = QStringLiteral("1203");
        user.Plasiyermi = QStringLiteral("E");
        user.PlasiyerKodu = QStringLiteral("P01");
        user.KullaniciTipi = 1;
        user.TerninalNo = 1;
    }

    // Every balance line has the same order number, so two calls with satir() describe the same
    // order line.
    sepet::SiparisBakiyeSatiri satir(double miktar) const { return {stok, QStringLiteral("A00000000000007"), miktar}; }

    db::ResultSet islemler() const
    {
        // Ordered by key, so row 0 is the earliest record.
        return db.query(QStringLiteral("SELECT * FROM tb_siparisbakiyeislem WHERE cari_kod = '1203' ORDER BY inc_key_no"));
    }
    db::ResultSet sepet() const
    {
        return db.query(QStringLiteral("SELECT * FROM tb_sepet WHERE cari_kodu = '1203' ORDER BY inckeyno"));
    }
};

TEST_F(SiparisBakiyeSepeteTest, NewLineAndCancellationRecordCarryTheWriter)
{
    struct Vaka {
        const char *ad;
        bool plasiyerMi;
        QString gonderen;
        int terminal;
    };
    const Vaka vakalar[] = {{"dealer", false, QStringLiteral("1203"), 2}, {"sales rep", true, QStringLiteral("P01"), 1}};
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        db.exec(QStringLiteral("DELETE FROM tb_siparisbakiyeislem"));
        db.exec(QStringLiteral("DELETE FROM tb_sepet"));
        // Between the two cases, KAYITID and kayit_id switch from the customer code 1203 to the
        // rep code P01, and the terminal switches from 2 to 1.
        v.plasiyerMi ? plasiyer() : bayi();

        // With an empty basket, the result is YeniSatir.
        EXPECT_EQ(sepet::SiparisBakiyesiniSepeteYaz(db, user, satir(4), saat), sepet::BakiyeSepetSonucu::YeniSatir);

        const db::ResultSet i = islemler();
        ASSERT_EQ(i.rowCount(), 1);
        EXPECT_EQ(i.str(0, QStringLiteral("cari_kod")), QStringLiteral("1203"));
        // The day of the decision, without the time of day.
        EXPECT_EQ(i.str(0, QStringLiteral("islem_tarih")), QStringLiteral("2026-03-09"));
        EXPECT_EQ(i.str(0, QStringLiteral("stok_kodu")), stok);
        EXPECT_EQ(i.str(0, QStringLiteral("siparis_no")), QStringLiteral("A00000000000007"));
        EXPECT_DOUBLE_EQ(i.toDouble(0, QStringLiteral("kalan_miktar")), 4);
        EXPECT_EQ(i.str(0, QStringLiteral("islem")), QStringLiteral("IPTAL"));
        EXPECT_EQ(i.str(0, QStringLiteral("durum")), QStringLiteral("A"));
        EXPECT_EQ(i.str(0, QStringLiteral("ACIKLAMA")), QStringLiteral("Sepete eklendi."));
        EXPECT_EQ(i.str(0, QStringLiteral("KAYITID")), v.gonderen);
        EXPECT_EQ(i.toInt(0, QStringLiteral("TERMINALNO")), v.terminal);

        const db::ResultSet s = sepet();
        ASSERT_EQ(s.rowCount(), 1);
        EXPECT_EQ(s.str(0, QStringLiteral("stok_kodu")), stok);
        EXPECT_DOUBLE_EQ(s.toDouble(0, QStringLiteral("miktar")), 4);
        EXPECT_EQ(s.str(0, QStringLiteral("plasiyermi")), v.plasiyerMi ? QStringLiteral("E") : QStringLiteral("H"));
        EXPECT_EQ(s.str(0, QStringLiteral("plasiyer_kodu")), v.plasiyerMi ? QStringLiteral("P01") : QString());
        EXPECT_EQ(s.toInt(0, QStringLiteral("terminal_no")), v.terminal);
        // A line that comes from a balance starts with no extra discount and no special price,
        // whoever wrote it.
        EXPECT_DOUBLE_EQ(s.toDouble(0, QStringLiteral("cep_isk")), 0);
        EXPECT_EQ(s.str(0, QStringLiteral("kayit_id")), v.gonderen);
        EXPECT_EQ(s.str(0, QStringLiteral("sp_not")), QStringLiteral("Sipariş Bakiyeden"));
        EXPECT_DOUBLE_EQ(s.toDouble(0, QStringLiteral("OZELFIYAT")), 0);
    }
}

TEST_F(SiparisBakiyeSepeteTest, ProductAlreadyInTheBasketGetsTheQuantityAddedToItsLine)
{
    // The customer already has a line of this product with quantity 6, an extra discount of 5, a
    // note and a special price.
    db.exec(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,"
                           " cep_isk, kayit_id, sp_not, OZELFIYAT) values ('1203', :s, 6, 'H', '', 2, 5, '1203', 'acil', 12.5)"),
            {{QStringLiteral("s"), stok}});
    plasiyer();

    // 6 + 2.5 = 8.5 is added to the existing line and no second line is made. The cancellation
    // record is written all the same (one row below).
    EXPECT_EQ(sepet::SiparisBakiyesiniSepeteYaz(db, user, satir(2.5), saat), sepet::BakiyeSepetSonucu::MevcutSatir);

    const db::ResultSet s = sepet();
    ASSERT_EQ(s.rowCount(), 1);
    EXPECT_DOUBLE_EQ(s.toDouble(0, QStringLiteral("miktar")), 8.5);
    // The line keeps what the quantity dialog would keep; the writer is the one who changed it last.
    EXPECT_DOUBLE_EQ(s.toDouble(0, QStringLiteral("cep_isk")), 5);
    EXPECT_EQ(s.str(0, QStringLiteral("sp_not")), QStringLiteral("acil"));
    EXPECT_DOUBLE_EQ(s.toDouble(0, QStringLiteral("OZELFIYAT")), 12.5);
    EXPECT_EQ(s.str(0, QStringLiteral("plasiyermi")), QStringLiteral("E"));
    EXPECT_EQ(s.str(0, QStringLiteral("kayit_id")), QStringLiteral("P01"));
    EXPECT_EQ(islemler().rowCount(), 1);
}

TEST_F(SiparisBakiyeSepeteTest, FailingBasketWriteLeavesNoCancellationRecord)
{
    // The trigger makes every basket insert fail.
    db.exec(QStringLiteral("CREATE TRIGGER tr_sepet_kapali BEFORE INSERT ON tb_sepet"
                           " BEGIN SELECT RAISE(ABORT, 'sepet yazılamadı'); END"));

    EXPECT_THROW(sepet::SiparisBakiyesiniSepeteYaz(db, user, satir(1), saat), db::DbError);

    // The insert failure propagates as DbError, and no cancellation record remains without its
    // basket line.
    EXPECT_EQ(islemler().rowCount(), 0);
    EXPECT_EQ(sepet().rowCount(), 0);
}

TEST_F(SiparisBakiyeSepeteTest, QuestionAndMessage)
{
    struct Vaka {
        const char *ad;
        double miktar;
        bool cevap;
        QString mesaj; // empty: nothing written
    };
    const Vaka vakalar[] = {
        {"whole quantity", 5, true, QStringLiteral(" Kodlu stok 5 adet olarak eklendi")},
        {"fraction in Turkish form", 2.5, true, QStringLiteral(" Kodlu stok 2,5 adet olarak eklendi")},
        {"answered no", 5, false, QString()},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        db.exec(QStringLiteral("DELETE FROM tb_siparisbakiyeislem"));
        db.exec(QStringLiteral("DELETE FROM tb_sepet"));
        seam.clear();
        // One answer per case is consumed by the single question.
        seam.answers = {v.cevap};

        // Returns true only when the user agreed and the line was written.
        EXPECT_EQ(sepet::SiparisBakiyesiniSepeteEkle(db, user, satir(v.miktar), saat), !v.mesaj.isEmpty());

        ASSERT_FALSE(seam.shown.isEmpty());
        EXPECT_TRUE(seam.shown[0].question);
        EXPECT_EQ(seam.shown[0].text, QStringLiteral("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz"));
        if (v.mesaj.isEmpty()) {
            // A no shows only the question and writes nothing to either table.
            EXPECT_EQ(seam.shown.size(), 1);
            EXPECT_EQ(islemler().rowCount(), 0);
            EXPECT_EQ(sepet().rowCount(), 0);
            continue;
        }
        ASSERT_EQ(seam.shown.size(), 2);
        // The quantity is shown in Turkish form, so 2.5 appears as "2,5" and 5 as "5".
        EXPECT_EQ(seam.shown[1].text, QStringLiteral("Sipariş Bakiyesi ") + stok + v.mesaj);
        EXPECT_EQ(seam.shown[1].kind, int(Olumlu));
    }
}

TEST_F(SiparisBakiyeSepeteTest, TheSameBalanceLineSentTwiceIsRefusedTheSecondTime)
{
    seam.answers = {true, true};
    ASSERT_TRUE(sepet::SiparisBakiyesiniSepeteEkle(db, user, satir(3), saat));
    seam.clear();
    seam.answers = {true};

    // The same order line while its cancellation is still open (durum 'A'): the second call
    // returns false.
    EXPECT_FALSE(sepet::SiparisBakiyesiniSepeteEkle(db, user, satir(3), saat));

    // The basket holds the open quantity once, and one cancellation stands for it.
    const db::ResultSet s = sepet();
    ASSERT_EQ(s.rowCount(), 1);
    // The basket keeps 3, not 6, and there is still only one cancellation.
    EXPECT_DOUBLE_EQ(s.toDouble(0, QStringLiteral("miktar")), 3);
    EXPECT_EQ(islemler().rowCount(), 1);
    ASSERT_EQ(seam.shown.size(), 2);
    EXPECT_EQ(seam.shown[1].text, sepet::BakiyeZatenEklendiMesaji(satir(3)));
    EXPECT_EQ(seam.shown[1].kind, int(Dikkat));
    // The warning names the order number.
    EXPECT_TRUE(seam.shown[1].text.contains(QStringLiteral("A00000000000007")));

    // Another line of the same order, and the same line once sales support closed its
    // cancellation, are new operations.
    sepet::SiparisBakiyeSatiri baska = satir(1);
    baska.fisNo = QStringLiteral("A00000000000008");
    // A different order number counts as a new operation. The basket already holds the product, so
    // its line is extended.
    EXPECT_EQ(sepet::SiparisBakiyesiniSepeteYaz(db, user, baska, saat), sepet::BakiyeSepetSonucu::MevcutSatir);
    // Once every cancellation is closed (durum 'K'), the first order line can be sent again.
    db.exec(QStringLiteral("UPDATE tb_siparisbakiyeislem SET durum = 'K'"));
    EXPECT_EQ(sepet::SiparisBakiyesiniSepeteYaz(db, user, satir(3), saat), sepet::BakiyeSepetSonucu::MevcutSatir);
}

// Two terminals that both passed the check at once: the database itself refuses the second
// cancellation, and the basket line of the refused one is not written either.
TEST_F(SiparisBakiyeSepeteTest, TheDatabaseRefusesASecondOpenCancellationOfTheSameLine)
{
    ASSERT_EQ(sepet::SiparisBakiyesiniSepeteYaz(db, user, satir(3), saat), sepet::BakiyeSepetSonucu::YeniSatir);
    // A second open IPTAL record for the same customer, product and order number is rejected by
    // the database itself, not only by the function's check.
    EXPECT_THROW(db.exec(QStringLiteral("INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no,"
                                        " kalan_miktar, islem, durum) VALUES ('1203', '2026-03-09', :s, 'A00000000000007', 3,"
                                        " 'IPTAL', 'A')"),
                         {{QStringLiteral("s"), stok}}),
                 db::DbError);
    EXPECT_EQ(islemler().rowCount(), 1);
}

// The basket line the quantity dialog found may be ordered or deleted before it is saved; the
// change then reaches no line and says so, and a line another terminal wrote is not doubled.
TEST_F(SiparisBakiyeSepeteTest, BasketLineWritesReportWhetherTheyReachedALine)
{
    const sepet::SepetSatiri yeni{stok, 4, 0, QString(), 0};
    ASSERT_TRUE(sepet::SepetSatiriEkle(db, user, yeni));
    // The second insert finds the customer's line of this product and returns false instead of
    // doubling it.
    EXPECT_FALSE(sepet::SepetSatiriEkle(db, user, yeni)); // the customer's line of the product exists
    ASSERT_EQ(sepet().rowCount(), 1);
    const qlonglong anahtar = sepet().toInt(0, QStringLiteral("inckeyno"));

    // The update reaches the line when the key, the customer and the product all match.
    EXPECT_TRUE(sepet::SepetSatiriGuncelle(db, user, anahtar, {stok, 6, 0, QString(), 0}));
    EXPECT_DOUBLE_EQ(sepet().toDouble(0, QStringLiteral("miktar")), 6);

    // Another customer's key, or another product's, changes nothing.
    TProgramUser baskaCari = user;
    baskaCari.CariKodu = QStringLiteral("1204");
    // Each of the three fields is checked: a different customer, or a different stock code under
    // the same key, updates no line.
    EXPECT_FALSE(sepet::SepetSatiriGuncelle(db, baskaCari, anahtar, {stok, 9, 0, QString(), 0}));
    EXPECT_FALSE(sepet::SepetSatiriGuncelle(db, user, anahtar, {stok + QStringLiteral("X"), 9, 0, QString(), 0}));

    db.exec(QStringLiteral("DELETE FROM tb_sepet WHERE inckeyno = :k"), {{QStringLiteral("k"), anahtar}}); // ordered
    // After the line is deleted, the update returns false and inserts nothing in its place.
    EXPECT_FALSE(sepet::SepetSatiriGuncelle(db, user, anahtar, {stok, 7, 0, QString(), 0}));
    EXPECT_EQ(sepet().rowCount(), 0);
}

} // namespace
