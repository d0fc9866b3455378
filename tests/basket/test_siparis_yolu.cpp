// From a product to a recorded order on the company database's own procedures: the quantity
// dialog writes the line, the basket page shows the procedure's lines and totals, "Sipariş
// Gönder" records the ticked lines and leaves the others; a failing recording changes nothing.

#include "basket/SepetIslemleri.h"
#include "basket/SepetSayfasi.h"
#include "basket/frmSiparisEkle.h"
#include "SirketTestOrtami.h"
#include "companydb/TestFixture.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "login/MusteriYukle.h"
#include "login/SevkiyatYerleri.h"
#include "stock/StokBilgi.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

class SiparisYoluTest : public SirketTestOrtami {
protected:
    std::unique_ptr<TStokBilgi> stok;
    std::unique_ptr<TSepetSayfasi> sayfa;

    void SetUp() override
    {
        bayiGirisi();
        user.SiparisGecebilme = true;
        ASSERT_TRUE(::MusteriYukle(db(), user, companydb::kDemoDealerCode));
        stok = std::make_unique<TStokBilgi>(db(), user);
        sayfa = std::make_unique<TSepetSayfasi>(db(), user, properties, *stok);
        sayfa->SevkiyatYerleriniGoster(SevkiyatYerleriYukle(db(), false));
        sayfa->gonderici.siparisBilgi = []() -> std::optional<SiparisBilgiSonucu> {
            return SiparisBilgiSonucu{QStringLiteral("ARAS KARGO"), QStringLiteral("BVAR")};
        };
        sayfa->gonderici.siparisSorgu = [](const db::ResultSet &) { return EksikSecimi::BakiyeyeAl; };
        sayfa->gonderici.vadeKontrol = [] {};
        // The demo data may give the dealer a basket already; these tests start from an empty one.
        db().exec(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = '1203'"));
    }

    // Products the dealer can order in single pieces from stock, so the dialog asks nothing.
    QStringList siparisEdilebilir(int adet)
    {
        QStringList out;
        const db::ResultSet kodlar = db().query(QStringLiteral("SELECT STOK_KODU FROM TBLSTSABIT ORDER BY STOK_KODU"));
        for (int i = 0; i < kodlar.rowCount() && out.size() < adet; ++i) {
            stok->StokKodu = kodlar.str(i, 0);
            stok->GonderimYeri = QStringLiteral("liste");
            if (stok->BilgiGetir() && stok->ListeFiat > 0 && stok->MinSiparis <= 1 && stok->KoliAdedi <= 1
                && stok->StokMiktar >= 5 && stok->Uyari.isEmpty())
                out << stok->StokKodu;
        }
        return out;
    }

    // The quantity dialog as the user fills it: a quantity, then "Sepete Ekle".
    bool miktarGir(const QString &stokKodu, const QString &miktar)
    {
        SiparisEkleOrtami ortam{db(), user, properties, *stok, {}, nullptr, [&](TfrmSiparisEkle &d) {
                                    d.FormShow();
                                    d.numMiktar->setText(miktar);
                                    d.btnSepeteEkle->click();
                                    return d.result();
                                }};
        return SiparisEkle(ortam, stokKodu, QStringLiteral("liste"));
    }

    int say(const QString &sql) const { return db().scalar(sql).toInt(); }

    QStringList mesajlar() const
    {
        QStringList out;
        for (const auto &m : seam.shown)
            out << m.text;
        return out;
    }

    // Unticks every line of the basket but the given product's.
    void yalnizcaIsaretle(const QString &stokKodu)
    {
        db().exec(QStringLiteral("UPDATE tb_sepet SET sp_onay = CASE WHEN stok_kodu = :S THEN 1 ELSE 0 END WHERE cari_kodu = '1203'"),
                  {{QStringLiteral("S"), stokKodu}});
        sayfa->actSepetOpenExecute();
    }
};

TEST_F(SiparisYoluTest, QuantityDialogToBasketToRecordedOrder)
{
    const QStringList urunler = siparisEdilebilir(2);
    ASSERT_EQ(urunler.size(), 2) << "the demo data needs two orderable products";
    ASSERT_TRUE(miktarGir(urunler[0], QStringLiteral("3"))) << mesajlar().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(miktarGir(urunler[1], QStringLiteral("2"))) << mesajlar().join(QLatin1Char('|')).toStdString();

    sayfa->actSepetOpenExecute();
    const db::ResultSet &satirlar = sayfa->sepetSatirlari();
    ASSERT_EQ(satirlar.rowCount(), 2);
    // The page's totals are the procedure's outputs, combined as the footer shows them.
    EXPECT_GT(sayfa->toplamlar().brutTutar, 0);

    yalnizcaIsaretle(urunler[0]);
    const int siparisOnce = say(QStringLiteral("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu = '1203'"));
    const int detayOnce = say(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay"));

    seam.answers = {true, true, true}; // every confirmation of the submission
    sayfa->actHemenSiparisExecute();

    EXPECT_TRUE(mesajlar().join(QLatin1Char('|')).contains(QStringLiteral("Sipariş Başarıyla Kaydedildi ."))) << mesajlar().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu = '1203'")), siparisOnce + 1);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay")), detayOnce + 1);
    const db::ResultSet detay = db().query(QStringLiteral(
        "SELECT stok_kodu, miktar FROM tb_siparisdetay WHERE siparis_no = (SELECT MAX(siparis_no) FROM tb_siparis)"));
    ASSERT_EQ(detay.rowCount(), 1);
    EXPECT_EQ(detay.str(0, 0), urunler[0]);
    EXPECT_DOUBLE_EQ(detay.toDouble(0, 1), 3);
    // The unticked line stays in the basket, and the page shows it after the reload.
    ASSERT_EQ(sayfa->sepetSatirlari().rowCount(), 1);
    EXPECT_EQ(sayfa->sepetSatirlari().str(0, QStringLiteral("stok_kodu")), urunler[1]);
}

TEST_F(SiparisYoluTest, AFailedRecordingLeavesTheBasketAsItWasAndNoOrder)
{
    const QStringList urunler = siparisEdilebilir(2);
    ASSERT_EQ(urunler.size(), 2);
    ASSERT_TRUE(miktarGir(urunler[0], QStringLiteral("1")));
    ASSERT_TRUE(miktarGir(urunler[1], QStringLiteral("4")));
    db().exec(QStringLiteral("UPDATE tb_sepet SET sp_onay = 1"));
    const int siparisOnce = say(QStringLiteral("SELECT COUNT(*) FROM tb_siparis"));
    const int detayOnce = say(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay"));
    // The second order line cannot be written: the procedure must undo the first and the header.
    db().exec(QStringLiteral("CREATE TRIGGER tr_test_hata BEFORE INSERT ON tb_siparisdetay "
                             "WHEN NEW.stok_kodu = '%1' BEGIN SELECT RAISE(ABORT, 'disk dolu'); END")
                  .arg(urunler[1]));
    sayfa->actSepetOpenExecute();
    const QString once = db().query(QStringLiteral("SELECT group_concat(stok_kodu || ':' || miktar || ':' || sp_onay, ',') "
                                                   "FROM (SELECT * FROM tb_sepet ORDER BY inckeyno)")).str(0, 0);

    seam.answers = {true, true, true};
    sayfa->actHemenSiparisExecute();

    EXPECT_TRUE(mesajlar().join(QLatin1Char('|')).contains(QStringLiteral("Sipariş Kaydedilemedi"))) << mesajlar().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(mesajlar().join(QLatin1Char('|')).contains(QStringLiteral("Başarıyla")));
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM tb_siparis")), siparisOnce);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay")), detayOnce);
    const QString sonra = db().query(QStringLiteral("SELECT group_concat(stok_kodu || ':' || miktar || ':' || sp_onay, ',') "
                                                    "FROM (SELECT * FROM tb_sepet ORDER BY inckeyno)")).str(0, 0);
    EXPECT_EQ(sonra, once);
    EXPECT_EQ(sayfa->sepetSatirlari().rowCount(), 2);
}

// The line the quantity dialog opened on is ordered from another terminal before "Sepete Ekle":
// the save reaches no line, says so and the dialog stays open; saved again, it writes the product
// as a new line, once.
TEST_F(SiparisYoluTest, ALineOrderedWhileTheDialogIsOpenGivesAMessageAndTheDialogStaysOpen)
{
    const QStringList urunler = siparisEdilebilir(1);
    ASSERT_EQ(urunler.size(), 1);
    ASSERT_TRUE(miktarGir(urunler[0], QStringLiteral("2")));
    seam.clear();

    int ilkSonuc = -1;
    QString ikinciMesaj;
    SiparisEkleOrtami ortam{db(), user, properties, *stok, {}, nullptr, [&](TfrmSiparisEkle &d) {
                                d.FormShow();
                                // another terminal orders the line meanwhile
                                db().exec(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = '1203'"));
                                d.numMiktar->setText(QStringLiteral("4"));
                                d.btnSepeteEkle->click();
                                ilkSonuc = d.result();
                                ikinciMesaj = mesajlar().join(QLatin1Char('|'));
                                d.btnSepeteEkle->click();
                                return d.result();
                            }};
    EXPECT_TRUE(SiparisEkle(ortam, urunler[0], QStringLiteral("sepet")));

    EXPECT_EQ(ilkSonuc, 0);
    EXPECT_TRUE(ikinciMesaj.contains(sepet::SatirDegistiMesaji())) << ikinciMesaj.toStdString();
    const db::ResultSet satirlar = db().query(QStringLiteral("SELECT miktar FROM tb_sepet WHERE cari_kodu = '1203'"));
    ASSERT_EQ(satirlar.rowCount(), 1);
    EXPECT_DOUBLE_EQ(satirlar.toDouble(0, 0), 4);
}

// A failure of the recording after the missing quantities were cancelled, on the company
// database's own procedures: the basket keeps the quantities it had, and the page shows it.
TEST_F(SiparisYoluTest, CancellingTheMissingAndAFailedRecordingLeaveTheBasketAsItWas)
{
    const QStringList urunler = siparisEdilebilir(1);
    ASSERT_EQ(urunler.size(), 1);
    ASSERT_TRUE(miktarGir(urunler[0], QStringLiteral("2")));
    // more than the stock, so the missing-items question comes
    db().exec(QStringLiteral("UPDATE tb_sepet SET miktar = 100000, sp_onay = 1 WHERE cari_kodu = '1203'"));
    db().exec(QStringLiteral("CREATE TRIGGER tr_test_hata BEFORE INSERT ON tb_siparisdetay BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    int soruldu = 0;
    sayfa->gonderici.siparisSorgu = [&](const db::ResultSet &) {
        ++soruldu;
        return EksikSecimi::IptalEt;
    };
    sayfa->actSepetOpenExecute();
    const int eksikOnce = say(QStringLiteral("SELECT COUNT(*) FROM tb_siparis_eksik"));

    seam.answers = {true, true, true};
    sayfa->actHemenSiparisExecute();

    EXPECT_EQ(soruldu, 1);
    EXPECT_TRUE(mesajlar().contains(QStringLiteral("Sipariş Kaydedilemedi"))) << mesajlar().join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT miktar FROM tb_sepet WHERE cari_kodu = '1203'")).toDouble(), 100000);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM tb_siparis_eksik")), eksikOnce);
    ASSERT_EQ(sayfa->sepetSatirlari().rowCount(), 1);
    EXPECT_DOUBLE_EQ(sayfa->sepetSatirlari().toDouble(0, QStringLiteral("miktar")), 100000);
}

} // namespace
