// The quantity dialog: the checks of "Sepete Ekle" in their order, the carton rounding, the
// insert of a new line and the update of an existing one.

#include "SepetFixture.h"

#include "basket/MiktarKontrol.h"
#include "basket/SepetIslemleri.h"
#include "basket/frmSiparisEkle.h"
#include "YaziBirimleri.h"
#include "stock/StokBilgi.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>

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
        // Returns -1 when the customer has no line of the product, matching the cases' "no line"
        // value.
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
    // The quantity the basket holds after FormCloseQuery, or -1 for none.
    double yazilan;         // -1: no line
    // Only the last message is compared, since a case may ask more than one question.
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
        // Each case starts with an empty basket and an empty seam, and with only its own answers
        // queued.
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
        // Every queued answer must have been used, so a case can't pass while skipping a question
        // it expects.
        EXPECT_TRUE(seam.answers.isEmpty()) << "unasked answers left";
        // The add button is enabled again after each run, whether the run was refused or not.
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
    // The label shows the product's discount limit in brackets.
    EXPECT_EQ(dlg.lblStokKodu->text(), QStringLiteral("Stok Kodu  : (5)"));
    dlg.numMiktar->setText(QStringLiteral("3"));
    dlg.edtCepIsk->setText(QStringLiteral("10"));
    // A discount of 10 is above the limit of 5, so the dialog stays open and writes no line.
    EXPECT_FALSE(dlg.FormCloseQuery());
    EXPECT_EQ(seam.shown.last().text, QStringLiteral("En Fazla Yapabileceğiniz iskonto 5 dır."));
    EXPECT_DOUBLE_EQ(yazilanMiktar(), -1);

    dlg.edtCepIsk->setText(QStringLiteral("4,5"));
    EXPECT_TRUE(dlg.FormCloseQuery());
    // 4,5 is read as 4.5, and the line is written under the rep's code.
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
    // From "liste" the existing line is announced with its writer and quantity. From "sepet" the
    // dialog opens silently. In both cases it switches to update mode with the current quantity
    // filled in.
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
        // The update changes the same key, so the basket still holds one line.
        EXPECT_EQ(satirSayisi(), 1);
        EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT miktar FROM tb_sepet WHERE inckeyno=:K"), {{QStringLiteral("K"), key}}).toDouble(), 9);
        // whoever changed the line last is its writer
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT kayit_id FROM tb_sepet WHERE inckeyno=:K"), {{QStringLiteral("K"), key}}).toString(),
                  QStringLiteral("P01"));
        // Puts the line back to quantity 4 and writer 1203, so the next case starts from the same
        // state.
        db.exec(QStringLiteral("UPDATE tb_sepet SET miktar=4, kayit_id='1203'"));
    }
}

TEST_F(SiparisEkleTest, NewLineIsInsertedWithTheUsersValues)
{
    urun(1, 0, 100);
    // KalemNot is turned on before the dialog is built, so the note box is shown and its text is
    // saved as sp_not.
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
    // The show callback counts its calls and returns Rejected, so no real dialog runs.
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
    // Which outcome is expected depends on the first product's data: a zero price gives the
    // refusal message, while a product with no warning opens the dialog once.
    if (stok->ListeFiat == 0)
        EXPECT_EQ(seam.shown.last().text,
                  QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız."));
    else if (stok->Uyari.isEmpty())
        EXPECT_EQ(gosterildi, 1);
}

// A money box's text: what is stored, or the message that refuses it (the dialog stays open and
// nothing is written). The price box stands for the discount it gives on the net price of 80.
TEST_F(SiparisEkleTest, MoneyBoxesReadTheTurkishFormOrRefuse)
{
    enum Kutu { Ozel, Iskonto, Fiyat };
    struct Case {
        Kutu kutu;
        const char *metin;
        double saklanan;     // OZELFIYAT for the special price, cep_isk otherwise; -1: refused
        const char *mesajda; // a part of the refusal message
    };
    // Special price: dots group thousands in threes and at most two decimals are allowed.
    // Discount: 0 to 100 with up to six decimals. Price: 40,00 out of 80 is a 50% discount, at the
    // limit; 39,99 is 50.0125%, above it; 72,00 is 10%.
    const Case cases[] = {
        {Ozel, "1.250", 1250, nullptr},         {Ozel, "1.234,50", 1234.5, nullptr},
        {Ozel, "1250", 1250, nullptr},          {Ozel, "1250,5", 1250.5, nullptr},
        {Ozel, "0,07", 0.07, nullptr},          {Ozel, "", 0, nullptr},
        {Ozel, "nan", -1, "nan"},               {Ozel, "inf", -1, "inf"},
        {Ozel, "12a", -1, "12a"},               {Ozel, "1,2,3", -1, "tek virgül"},
        {Ozel, "1.25", -1, "üçer basamak"},     {Ozel, "12,345", -1, "en fazla 2"},
        {Ozel, "-5", -1, "eksi"},               {Ozel, "1.000.000.000.000", -1, "çok büyük"},
        {Iskonto, "4,5", 4.5, nullptr},         {Iskonto, "4,123456", 4.123456, nullptr},
        {Iskonto, "nan", -1, "nan"},            {Iskonto, "1,2,3", -1, "tek virgül"},
        {Iskonto, "100,01", -1, "0 ile 100 arasında"}, {Iskonto, "-1", -1, "0 ile 100 arasında"},
        {Iskonto, "4,1234567", -1, "en fazla 6"},
        // the limit of 50 compared in millionths of a percent
        {Iskonto, "50", 50, nullptr},           {Iskonto, "49,999999", 49.999999, nullptr},
        {Iskonto, "50,000001", -1, "En Fazla Yapabileceğiniz iskonto 50 dır."},
        {Fiyat, "40,00", 50, nullptr},          {Fiyat, "39,99", -1, "En Fazla Yapabileceğiniz iskonto 50 dır."},
        {Fiyat, "72,00", 10, nullptr},          {Fiyat, "abc", -1, "abc"},
        {Fiyat, "inf", -1, "inf"},              {Fiyat, "1,234", -1, "en fazla 2"}};
    plasiyerOl();
    user.CepIsk = true;
    user.CepIskKisit = true;
    user.IsOzelFiyat = true;
    urun(1, 0, 100);
    // A limit of 50 puts the price-box cases exactly on the edge.
    stok->IskontoKisit = 50;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.metin);
        db.exec(QStringLiteral("DELETE FROM tb_sepet"));
        seam.clear();
        TfrmSiparisEkle dlg(db, user, properties, *stok);
        dlg.FormShow();
        dlg.numMiktar->setText(QStringLiteral("2"));
        QLineEdit *kutu = c.kutu == Ozel ? dlg.numOzelFiyat : c.kutu == Iskonto ? dlg.edtCepIsk : dlg.numFiyat;
        ASSERT_TRUE(kutu->isVisibleTo(&dlg));
        kutu->setText(QString::fromUtf8(c.metin));
        // Only the text and the modified flag are set, and editingFinished is not emitted, so
        // FormCloseQuery must read the box's text itself.
        kutu->setModified(true); // typed, not yet left
        const bool kapandi = dlg.FormCloseQuery();
        if (c.saklanan < 0) {
            EXPECT_FALSE(kapandi);
            EXPECT_EQ(satirSayisi(), 0);
            // A refusal shows one message and writes no line.
            ASSERT_EQ(seam.shown.size(), 1);
            EXPECT_TRUE(seam.shown[0].text.contains(QString::fromUtf8(c.mesajda))) << seam.shown[0].text.toStdString();
        } else {
            EXPECT_TRUE(kapandi) << (seam.shown.isEmpty() ? std::string() : seam.shown[0].text.toStdString());
            EXPECT_TRUE(seam.shown.isEmpty());
            const QString sutun = c.kutu == Ozel ? QStringLiteral("OZELFIYAT") : QStringLiteral("cep_isk");
            EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT %1 FROM tb_sepet").arg(sutun)).toDouble(), c.saklanan);
        }
    }
}

TEST_F(SiparisEkleTest, TypedNetPriceIsKeptAsTheBasketsNetPrice)
{
    // Products without campaigns at prices that are not round; the rep types a net price below
    // the customer's, the dialog turns it into a discount, the basket shows the typed price.
    struct Case {
        double liste;
        const char *yazilan; // empty: the given share of the customer's net price
        double pay;
    };
    const Case cases[] = {{2734.57, "1.000,00", 0}, {2.01, "", 0.77},    {99.99, "", 0.873}, {12345.67, "", 0.81},
                          {1.03, "", 0.5},          {7.77, "", 0.919},  {345.68, "", 0.333}};
    plasiyerOl();
    user.CepIsk = true;
    const QString kod = urunler.value(2);
    ASSERT_FALSE(kod.isEmpty());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.liste);
        db.exec(QStringLiteral("DELETE FROM tb_sepet"));
        // Sets a list price that isn't round and clears the campaign for the product, so
        // BilgiGetir works out the net price from that list price alone.
        db.exec(QStringLiteral("UPDATE TB_STOKSABIT SET LISTE_FIAT=:F, DOVIZ_TIPI=0, KAMPANYA=0 WHERE STOK_KODU=:K"),
                {{QStringLiteral("F"), c.liste}, {QStringLiteral("K"), kod}});
        stok->StokKodu = kod;
        stok->GonderimYeri = QStringLiteral("liste");
        ASSERT_TRUE(stok->BilgiGetir());
        stok->IskontoKisit = 50;
        stok->MinSiparis = 1;
        stok->KoliAdedi = 0;
        stok->StokMiktar = 100;
        // The price is either the given text or a share of the net price in kuruş, cut to whole
        // kuruş. For example 0.77 × the net price of the 2.01 list.
        const QString yazilan = *c.yazilan ? QString::fromUtf8(c.yazilan)
                                           : para::tutarYaz(std::int64_t(double(para::kurus(stok->NetFiat)) * c.pay));
        SCOPED_TRACE(yazilan.toStdString());
        // Every typed price must be below the customer's net price, so it turns into a positive
        // discount.
        ASSERT_LT(*para::tutarOku(yazilan).birim, para::kurus(stok->NetFiat));
        TfrmSiparisEkle dlg(db, user, properties, *stok);
        dlg.FormShow();
        dlg.numMiktar->setText(QStringLiteral("3"));
        dlg.numFiyat->setText(yazilan);
        Q_EMIT dlg.numFiyat->editingFinished();
        EXPECT_EQ(dlg.numFiyat->text(), yazilan);
        // leaving the discount box gives the same price back
        Q_EMIT dlg.edtCepIsk->editingFinished();
        // Turning the price into a discount and the discount back into a price must give exactly
        // the typed text.
        EXPECT_EQ(dlg.numFiyat->text(), yazilan) << dlg.edtCepIsk->text().toStdString();
        ASSERT_TRUE(dlg.FormCloseQuery()) << (seam.shown.isEmpty() ? std::string() : seam.shown.last().text.toStdString());
        const sepet::SepetSonucu sepet = sepet::SepetAc(db, user, false);
        ASSERT_EQ(sepet.satirlar.rowCount(), 1);
        const std::int64_t fiyat = *para::tutarOku(yazilan).birim;
        // NETMALIYET is the typed price in kuruş, and NETTOPLAM is three times that for a quantity
        // of 3.
        EXPECT_EQ(para::kurus(sepet.satirlar.toDouble(0, QStringLiteral("NETMALIYET"))), fiyat);
        EXPECT_EQ(para::kurus(sepet.satirlar.toDouble(0, QStringLiteral("NETTOPLAM"))), 3 * fiyat);
    }
}

TEST_F(SiparisEkleTest, ExistingDiscountAndSpecialPriceAreShownInTheScreensForm)
{
    plasiyerOl();
    user.CepIsk = true;
    user.IsOzelFiyat = true;
    urun(1, 0, 100);
    stok->IskontoKisit = 50;
    satirEkle(stok->StokKodu, 2, QStringLiteral("E"), QStringLiteral("P01"), 7);
    // Values with more digits than a round trip through the display would keep.
    db.exec(QStringLiteral("UPDATE tb_sepet SET cep_isk=12.345678, OZELFIYAT=1234.5"));
    TfrmSiparisEkle dlg(db, user, properties, *stok);
    dlg.FormShow();
    // The discount keeps its six decimals. The special price and the net price use thousands dots
    // and two decimals.
    EXPECT_EQ(dlg.edtCepIsk->text(), QStringLiteral("12,345678"));
    EXPECT_EQ(dlg.numOzelFiyat->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(dlg.numNetFiat->text(), QStringLiteral("80,00 TL"));
    // saved unchanged, the values stay what they were
    ASSERT_TRUE(dlg.FormCloseQuery());
    // Saving without edits keeps the stored values exactly, not values rounded by their display
    // text.
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT cep_isk FROM tb_sepet")).toDouble(), 12.345678);
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT OZELFIYAT FROM tb_sepet")).toDouble(), 1234.5);
}

TEST_F(SiparisEkleTest, DialogMirrorsTheGridsColumns)
{
    urun(1, 0, 100);
    const QStringList gizliler = {QStringLiteral("grdAramaViewNetMaliyet"), QStringLiteral("grdAramaViewBakiye2"),
                                  QStringLiteral("grdAramaViewStokDurumu2")};
    TfrmSiparisEkle dlg(db, user, properties, *stok);
    // The first function decides which grid columns are visible and the second gives column
    // captions. Hiding NetMaliyet hides the net price and its label, and hiding StokDurumu2 hides
    // cmbDurum2.
    dlg.gorunum = SiparisEkleGorunumu([&](const QString &k) { return !gizliler.contains(k); },
                                      [](const QString &k) { return k == QLatin1String("grdAramaViewStokDurumu1") ? QStringLiteral("İzmir") : QStringLiteral("x"); });
    dlg.FormShow();
    EXPECT_FALSE(dlg.numNetFiat->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.lblNetFiat->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.numListeFiat->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.numKDVliNetFiyat->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.cmbDurum2->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.cmbDurum1->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.pnlDepo1->text(), QStringLiteral("İzmir"));
}

TEST_F(SiparisEkleTest, TitleIsLargerThanTheTextWhateverTheFontsUnit)
{
    urun(1, 0, 100);
    // The check runs once for each font unit, so a title size given in points or in pixels must
    // still come out larger.
    herYaziBirimiyle([&](const QFont &) {
        TfrmSiparisEkle dlg(db, user, properties, *stok);
        dlg.FormShow();
        const QFontInfo baslik(dlg.lblSepet->font());
        const QFontInfo metin(dlg.lblStokAdi->font());
        EXPECT_GE(baslik.pointSizeF(), metin.pointSizeF() + 3.5);
        EXPECT_GT(baslik.pixelSize(), metin.pixelSize());
        EXPECT_TRUE(baslik.bold());
    });
}

TEST(ParaKontrolleri, ZeroPricesLimitsAndDiscountsInWholeUnits)
{
    struct Sifir {
        double fiyat;
        bool sifir;
    };
    // Below half a kuruş counts as zero: 0.004 and 0.1 + 0.2 − 0.3 do, 0.005 doesn't.
    for (const Sifir &c : {Sifir{0, true}, Sifir{0.004, true}, Sifir{-0.004, true}, Sifir{0.005, false},
                           Sifir{999.9999999999999, false}, Sifir{1e-12, true}, Sifir{0.1 + 0.2 - 0.3, true}})
        EXPECT_EQ(sepet::FiyatSifirMi(c.fiyat), c.sifir) << c.fiyat;

    struct Sinir {
        double iskonto;
        int sinir;
        bool asar;
    };
    // The discount is first turned into whole units of kIskontoBasamak. 10.0000000000001 lands on
    // 10 and does not exceed, 10.000001 exceeds, and 0.1 + 0.2 exceeds a limit of 0. A failed
    // conversion gives -1.
    for (const Sinir &c : {Sinir{10, 10, false}, Sinir{9.9999999999999, 10, false}, Sinir{10.0000000000001, 10, false},
                           Sinir{10.000001, 10, true}, Sinir{0.1 + 0.2, 0, true}, Sinir{33.333333, 33, true},
                           Sinir{0, 0, false}})
        EXPECT_EQ(sepet::IskontoSiniriAsar(para::birimOlarak(c.iskonto, sepet::kIskontoBasamak).value_or(-1), c.sinir),
                  c.asar)
            << c.iskonto << " / " << c.sinir;
}

TEST(FiyattanIskonto, TheTypedPriceComesBackToTheKurus)
{
    struct Case {
        double net;
        std::int64_t fiyat;
        const char *iskonto; // as the box shows it
    };
    // Net 100 at a price of 8000 kuruş gives 20%, and net 80 at 7200 gives 10%. For net 0.03 and a
    // price of 1 kuruş the discount is 66,67, which gives that 1 kuruş back.
    const Case cases[] = {{100, 8000, "20,00"},     {80, 7200, "10,00"},           {1234.56, 100000, "18,9995"},
                          {1000, 99999, "0,001"},   {0.03, 1, "66,67"},             {1234.56, 123456, "0,00"},
                          {999.99, 33333, "66,667"}};
    for (const Case &c : cases) {
        const auto iskonto = sepet::FiyattanIskonto(c.net, c.fiyat);
        ASSERT_TRUE(iskonto.has_value());
        EXPECT_EQ(sepet::IskontoluFiyat(c.net, *iskonto), c.fiyat) << c.net << " " << c.fiyat;
        EXPECT_EQ(sepet::IskontoYaz(*iskonto), QString::fromUtf8(c.iskonto)) << c.net << " " << c.fiyat;
    }
    // A net below half a kuruş gives no discount at all.
    EXPECT_FALSE(sepet::FiyattanIskonto(0.004, 100).has_value());
    // Every price from 1 kuruş to the net price of awkward nets.
    for (double net : {1734.57 * 0.6, 9999.99, 12.35, 5000.01}) {
        const std::int64_t netKurus = para::kurus(net);
        // The step is 1 + netKurus/5000, so about 5000 prices per net are tried. Each must come
        // back to the kuruş and survive writing and reading the discount text.
        for (std::int64_t fiyat = 1; fiyat <= netKurus; fiyat += 1 + netKurus / 5000) {
            const auto iskonto = sepet::FiyattanIskonto(net, fiyat);
            ASSERT_TRUE(iskonto.has_value());
            ASSERT_EQ(sepet::IskontoluFiyat(net, *iskonto), fiyat) << net << " " << fiyat;
            ASSERT_EQ(sepet::IskontoOku(sepet::IskontoYaz(*iskonto)).birim.value_or(-1), *iskonto);
        }
    }
}

TEST(KoliYuvarlama, Table)
{
    struct Case {
        int miktar, koli, min, beklenen;
    };
    // 0 means no rounding is offered. Carton 6 offers 12 for 7 and 18 for 13, but nothing for 2, 6
    // or 12. Cartons of 1 or 0 offer nothing. A minimum of 0 acts like 1. 999999 with carton 1000
    // gives 1000000.
    const Case cases[] = {{7, 6, 1, 12}, {2, 6, 1, 0}, {3, 6, 1, 6}, {6, 6, 1, 0}, {12, 6, 1, 0}, {13, 6, 1, 18},
                          {7, 1, 1, 0},  {7, 0, 1, 0}, {7, 6, 0, 12}, {5, 6, 5, 0}, {999999, 1000, 1, 1000000}};
    for (const Case &c : cases)
        EXPECT_EQ(sepet::KoliYuvarlama(c.miktar, c.koli, c.min), c.beklenen) << c.miktar << "/" << c.koli << "/" << c.min;
}

} // namespace
