// The quantity dialog: the checks of "Sepete Ekle" in their order, the carton rounding, the
// insert of a new line and the update of an existing one.

#include "SepetFixture.h"

#include "basket/MiktarKontrol.h"
#include "basket/frmSiparisEkle.h"
#include "stock/StokBilgi.h"

#include <QLineEdit>
#include <QPushButton>
#include <QLabel>

namespace {

class SiparisEkleTest : public SepetFixture {
protected:
    std::unique_ptr<TStokBilgi> stok;

    void SetUp() override
    {
        SepetFixture::SetUp();
        stok = std::make_unique<TStokBilgi>(db, user);
    }

    // A product record as the loader leaves it; tests change what they need.
    void urun(int minSiparis, int koli, double stokMiktar)
    {
        stok->StokKodu = urunler.value(1);
        stok->GonderimYeri = QStringLiteral("liste");
        stok->StokAdi = QStringLiteral("Yağ Filtresi");
        stok->ListeFiat = 100;
        stok->NetFiat = 80;
        stok->KdvliNetFiyat = 96;
        stok->StokDurum = QStringLiteral("1VAR");
        stok->MinSiparis = minSiparis;
        stok->KoliAdedi = koli;
        stok->Birim = QStringLiteral("ADET");
        stok->StokMiktar = stokMiktar;
        stok->IskontoKisit = 0;
    }

    double yazilanMiktar() const
    {
        const QVariant v = db.scalar(QStringLiteral("SELECT miktar FROM tb_sepet WHERE cari_kodu=:C AND stok_kodu=:S"),
                                     {{QStringLiteral("C"), user.CariKodu}, {QStringLiteral("S"), stok->StokKodu}});
        return v.isNull() ? -1 : v.toDouble();
    }
};

struct MiktarCase {
    const char *ad;
    int minSiparis, koli;
    double stokMiktar;
    QString girilen;
    QList<bool> cevaplar;
    bool kapanir;
    double yazilan;         // -1: no line
    QString sonMesaj;       // the last text shown or asked; empty: nothing
};

TEST_F(SiparisEkleTest, QuantityChecksInOrder)
{
    const QString koliSorusu = QStringLiteral("Ürünün Kolisi 6 ADET Koliye tamamlamak istermisiniz..");
    const QString stokSorusu = QStringLiteral("Elimizde sipariş adedi kadar bulunmamaktadır. Sipariş Eklensin mi?");
    const QString katlari = QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda");
    const MiktarCase cases[] = {
        {"letters", 1, 0, 100, QStringLiteral("on"), {}, false, -1, QStringLiteral("Sipariş miktarı yalnızca rakamlardan oluşmalıdır.")},
        {"negative", 1, 0, 100, QStringLiteral("-4"), {}, false, -1, QStringLiteral("Sipariş miktarı sıfırdan büyük olmalıdır.")},
        {"zero", 1, 0, 100, QStringLiteral("0"), {}, false, -1, QStringLiteral("Sipariş miktarı sıfırdan büyük olmalıdır.")},
        {"empty", 1, 0, 100, QStringLiteral(" "), {}, false, -1, QStringLiteral("Lütfen sipariş miktarını giriniz.")},
        {"huge", 1, 0, 1e9, QStringLiteral("99999999999"), {}, false, -1, QStringLiteral("Sipariş miktarı en fazla 1.000.000 olabilir.")},
        {"decimal comma", 1, 0, 100, QStringLiteral("2,5"), {}, false, -1,
         QStringLiteral("Sipariş miktarı tam sayı olmalıdır; küsuratlı miktar girilemez.")},
        {"plain", 1, 0, 100, QStringLiteral("5"), {}, true, 5, QString()},
        {"minimum 0 takes any quantity", 0, 0, 100, QStringLiteral("5"), {}, true, 5, QString()},
        {"not a multiple of the minimum", 4, 0, 100, QStringLiteral("6"), {}, false, -1, katlari},
        {"multiple of the minimum", 4, 0, 100, QStringLiteral("8"), {}, true, 8, QString()},
        {"above stock refused", 1, 0, 3, QStringLiteral("5"), {false}, false, -1, stokSorusu},
        {"above stock accepted", 1, 0, 3, QStringLiteral("5"), {true}, true, 5, stokSorusu},
        {"carton 7 of 6 rounded", 1, 6, 100, QStringLiteral("7"), {true}, true, 12, koliSorusu},
        {"carton 7 of 6 kept", 1, 6, 100, QStringLiteral("7"), {false}, true, 7, koliSorusu},
        {"carton 2 of 6 not proposed", 1, 6, 100, QStringLiteral("2"), {}, true, 2, QString()},
        {"carton 6 of 6 not proposed", 1, 6, 100, QStringLiteral("6"), {}, true, 6, QString()},
        {"carton that breaks the minimum not proposed", 5, 6, 100, QStringLiteral("5"), {}, true, 5, QString()},
        {"carton past the stock asks again", 1, 6, 8, QStringLiteral("7"), {true, false}, false, -1, stokSorusu},
    };
    for (const MiktarCase &c : cases) {
        SCOPED_TRACE(c.ad);
        db.exec(QStringLiteral("DELETE FROM tb_sepet"));
        seam.clear();
        seam.answers = c.cevaplar;
        urun(c.minSiparis, c.koli, c.stokMiktar);
        TfrmSiparisEkle dlg(db, user, properties, *stok);
        dlg.FormShow();
        dlg.numMiktar->setText(c.girilen);
        EXPECT_EQ(dlg.FormCloseQuery(), c.kapanir);
        EXPECT_DOUBLE_EQ(yazilanMiktar(), c.yazilan);
        if (c.sonMesaj.isEmpty())
            EXPECT_TRUE(seam.shown.isEmpty()) << seam.shown.value(0).text.toStdString();
        else {
            ASSERT_FALSE(seam.shown.isEmpty());
            EXPECT_EQ(seam.shown.last().text, c.sonMesaj);
        }
        EXPECT_TRUE(seam.answers.isEmpty()) << "unasked answers left";
        EXPECT_TRUE(dlg.btnSepeteEkle->isEnabled());
    }
}

TEST_F(SiparisEkleTest, DiscountAboveTheLimitIsRefused)
{
    plasiyerOl();
    user.CepIsk = true;
    user.CepIskKisit = true;
    urun(1, 0, 100);
    stok->IskontoKisit = 5;
    TfrmSiparisEkle dlg(db, user, properties, *stok);
    dlg.FormShow();
    EXPECT_EQ(dlg.lblStokKodu->text(), QStringLiteral("Stok Kodu  : (5)"));
    dlg.numMiktar->setText(QStringLiteral("3"));
    dlg.edtCepIsk->setText(QStringLiteral("10"));
    EXPECT_FALSE(dlg.FormCloseQuery());
    EXPECT_EQ(seam.shown.last().text, QStringLiteral("En Fazla Yapabileceğiniz iskonto 5 dır."));
    EXPECT_DOUBLE_EQ(yazilanMiktar(), -1);

    dlg.edtCepIsk->setText(QStringLiteral("4,5"));
    EXPECT_TRUE(dlg.FormCloseQuery());
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT cep_isk FROM tb_sepet")).toDouble(), 4.5);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT kayit_id FROM tb_sepet")).toString(), QStringLiteral("P01"));
}

TEST_F(SiparisEkleTest, ExistingLineIsUpdatedAndAnnouncedOnlyFromAList)
{
    plasiyerOl();
    urun(1, 0, 100);
    const qlonglong key = satirEkle(stok->StokKodu, 4, QStringLiteral("H"), QString(), 2);
    struct Case {
        const char *yer;
        bool duyurulur;
    };
    for (const Case &c : {Case{"liste", true}, Case{"sepet", false}}) {
        SCOPED_TRACE(c.yer);
        seam.clear();
        stok->GonderimYeri = QLatin1String(c.yer);
        TfrmSiparisEkle dlg(db, user, properties, *stok);
        dlg.FormShow();
        EXPECT_EQ(!seam.shown.isEmpty(), c.duyurulur);
        if (c.duyurulur)
            EXPECT_TRUE(seam.shown[0].text.startsWith(QStringLiteral("Bu ürün 1203 kullanıcı tarafından 4")));
        EXPECT_EQ(dlg.lblSepet->text(), QStringLiteral("Siparişi Güncelle"));
        EXPECT_EQ(dlg.btnSepeteEkle->text(), QStringLiteral("Sepeti Güncelle"));
        EXPECT_EQ(dlg.numMiktar->text(), QStringLiteral("4"));
        dlg.numMiktar->setText(QStringLiteral("9"));
        seam.clear();
        EXPECT_TRUE(dlg.FormCloseQuery());
        EXPECT_EQ(satirSayisi(), 1);
        EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT miktar FROM tb_sepet WHERE inckeyno=:K"), {{QStringLiteral("K"), key}}).toDouble(), 9);
        // whoever changed the line last is its writer
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT kayit_id FROM tb_sepet WHERE inckeyno=:K"), {{QStringLiteral("K"), key}}).toString(),
                  QStringLiteral("P01"));
        db.exec(QStringLiteral("UPDATE tb_sepet SET miktar=4, kayit_id='1203'"));
    }
}

TEST_F(SiparisEkleTest, NewLineIsInsertedWithTheUsersValues)
{
    urun(1, 0, 100);
    properties.KalemNot = true;
    TfrmSiparisEkle dlg(db, user, properties, *stok);
    dlg.FormShow();
    EXPECT_EQ(dlg.lblSepet->text(), QStringLiteral("Sepete Ürün Ekleme"));
    dlg.numMiktar->setText(QStringLiteral("3"));
    dlg.edtNot->setText(QStringLiteral("rafa"));
    ASSERT_TRUE(dlg.FormCloseQuery());
    const db::ResultSet rs = db.query(QStringLiteral("SELECT * FROM tb_sepet"));
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.str(0, QStringLiteral("cari_kodu")), QStringLiteral("1203"));
    EXPECT_EQ(rs.str(0, QStringLiteral("plasiyermi")), QStringLiteral("H"));
    EXPECT_EQ(rs.toInt(0, QStringLiteral("terminal_no")), 2);
    EXPECT_EQ(rs.str(0, QStringLiteral("kayit_id")), QStringLiteral("1203"));
    EXPECT_EQ(rs.str(0, QStringLiteral("sp_not")), QStringLiteral("rafa"));
}

TEST_F(SiparisEkleTest, OpeningRefusesZeroPriceAndHonoursTheWarning)
{
    ASSERT_FALSE(urunler.isEmpty());
    int gosterildi = 0;
    SiparisEkleOrtami ortam{db, user, properties, *stok, {}, nullptr, [&](TfrmSiparisEkle &) {
                                ++gosterildi;
                                return int(QDialog::Rejected);
                            }};
    // an unknown code shows nothing of a previous product
    EXPECT_FALSE(SiparisEkle(ortam, QStringLiteral("YOK-BOYLE-BIR-KOD"), QStringLiteral("liste")));
    EXPECT_EQ(gosterildi, 0);
    EXPECT_EQ(seam.shown.size(), 1);

    seam.clear();
    SiparisEkle(ortam, urunler.value(0), QStringLiteral("liste"));
    if (stok->ListeFiat == 0)
        EXPECT_EQ(seam.shown.last().text,
                  QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız."));
    else if (stok->Uyari.isEmpty())
        EXPECT_EQ(gosterildi, 1);
}

TEST(KoliYuvarlama, Table)
{
    struct Case {
        int miktar, koli, min, beklenen;
    };
    const Case cases[] = {{7, 6, 1, 12}, {2, 6, 1, 0}, {3, 6, 1, 6}, {6, 6, 1, 0}, {12, 6, 1, 0}, {13, 6, 1, 18},
                          {7, 1, 1, 0},  {7, 0, 1, 0}, {7, 6, 0, 12}, {5, 6, 5, 0}, {999999, 1000, 1, 1000000}};
    for (const Case &c : cases)
        EXPECT_EQ(sepet::KoliYuvarlama(c.miktar, c.koli, c.min), c.beklenen) << c.miktar << "/" << c.koli << "/" << c.min;
}

} // namespace
