// The basket page: ticks written back, "Tümünü Seç" and the deletes for the user's and the whole
// basket, totals from the procedure's outputs, the order button while a submission runs, and the
// quick customer panel's statement.

#include "SepetFixture.h"

#include "basket/SepetKolonlari.h"
#include "basket/SepetSayfasi.h"
#include "basket/frmSiparisEkle.h"
#include "common/grid/GridView.h"
#include "stock/StokBilgi.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// stok is declared before sayfa, so it is destroyed after it. The page takes *stok by reference,
// so this order must be kept.
class SepetSayfasiTest : public SepetFixture {
protected:
    std::unique_ptr<TStokBilgi> stok;
    std::unique_ptr<TSepetSayfasi> sayfa;

    void SetUp() override
    {
        SepetFixture::SetUp();
        stok = std::make_unique<TStokBilgi>(db, user);
    }

    // Builds a new page on every call, and a case may call it again. The radio button is set
    // before actSepetOpenExecute so that the first load already uses the chosen basket.
    // miktarDegistir is replaced with a no-op so that a double-click does nothing unless a test
    // installs its own callback.
    void sayfaKur(bool tumu)
    {
        sayfa = std::make_unique<TSepetSayfasi>(db, user, properties, *stok);
        sayfa->miktarDegistir = [](const QString &) {};
        (tumu ? sayfa->rdoTumSepet : sayfa->rdoKullaniciSepeti)->setChecked(true);
        sayfa->actSepetOpenExecute();
    }

    // Lines of this dealer on terminal 2, of the same dealer on terminal 3 and of a sales rep.
    void karisikSepet()
    {
        satirEkle(urunler.value(0), 2, QStringLiteral("H"), QString(), 2);
        satirEkle(urunler.value(1), 3, QStringLiteral("H"), QString(), 3);
        satirEkle(urunler.value(2), 4, QStringLiteral("E"), QStringLiteral("P01"), 7);
        // All ticks are cleared, so each count taken afterwards reflects only what the test itself
        // ticked.
        db.exec(QStringLiteral("UPDATE tb_sepet SET sp_onay=0"));
    }

    // Counts ticked lines over the whole table, not only the loaded basket, so a tick written
    // outside the chosen basket would raise the count.
    int isaretli() const { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE sp_onay=1")).toInt(); }
};

TEST_F(SepetSayfasiTest, TickAllCoversTheChosenBasket)
{
    struct Case {
        const char *ad;
        bool tumu;
        int isaretli;
    };
    // karisikSepet writes three lines. Ticking all in the user basket marks one of them, while the
    // whole basket marks all three. Unticking clears every one, and the box caption switches
    // between the two texts.
    for (const Case &c : {Case{"user basket", false, 1}, Case{"whole basket", true, 3}}) {
        SCOPED_TRACE(c.ad);
        // The table is emptied first, so lines from the previous case don't add to this case's
        // counts.
        db.exec(QStringLiteral("DELETE FROM tb_sepet"));
        karisikSepet();
        sayfaKur(c.tumu);
        sayfa->chkSepetOnay->setChecked(true);
        // The click handler is called directly after the box is set, because the handler is what
        // writes the ticks to tb_sepet.
        sayfa->chkSepetOnayClick();
        EXPECT_EQ(isaretli(), c.isaretli);
        EXPECT_EQ(sayfa->chkSepetOnay->text(), QStringLiteral("Tümünü Boşalt"));
        sayfa->chkSepetOnay->setChecked(false);
        sayfa->chkSepetOnayClick();
        EXPECT_EQ(isaretli(), 0);
        EXPECT_EQ(sayfa->chkSepetOnay->text(), QStringLiteral("Tümünü Seç"));
    }
}

TEST_F(SepetSayfasiTest, DeleteWholeBasketPassesTheChoiceAndAsksFirst)
{
    struct Case {
        const char *ad;
        bool tumu;
        bool cevap;
        int kalan;
    };
    // A yes in the user basket leaves the two lines outside it, a yes in the whole basket leaves
    // none, and a no leaves all three and calls no delete procedure.
    const Case cases[] = {{"user basket, yes", false, true, 2}, {"whole basket, yes", true, true, 0},
                          {"whole basket, no", true, false, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ad);
        db.exec(QStringLiteral("DELETE FROM tb_sepet"));
        karisikSepet();
        sayfaKur(c.tumu);
        // The call log and the seam are cleared after sayfaKur, so the page's first open doesn't
        // count as the reopen checked below.
        cagrilar.clear();
        seam.clear();
        seam.answers = {c.cevap};
        sayfa->actSepetSilExecute();
        EXPECT_EQ(seam.shown.value(0).text, QStringLiteral("Sepet silinecektir,Eminmisiniz?"));
        const auto sil = cagrilarinAdi(QStringLiteral("ap_SepetDelete"));
        // ASSERT stops the case before sil[0] is read when no delete call was made.
        ASSERT_EQ(sil.size(), c.cevap ? 1u : 0u);
        if (c.cevap)
            EXPECT_EQ(sil[0].girdiler.at(QStringLiteral("@TUMU")).toBool(), c.tumu);
        EXPECT_EQ(satirSayisi(), c.kalan);
        EXPECT_TRUE(cagrildi(QStringLiteral("ap_Sepet"))); // reopened in any case
    }
}

TEST_F(SepetSayfasiTest, DeleteOnEmptyBasketAsksNothing)
{
    // With no lines, neither the basket delete nor the line delete shows a question.
    sayfaKur(true);
    sayfa->actSepetSilExecute();
    sayfa->SattrSil1Click();
    EXPECT_TRUE(seam.shown.isEmpty());
}

TEST_F(SepetSayfasiTest, DeleteLineRemovesTheFocusedLine)
{
    karisikSepet();
    sayfaKur(true);
    GridView *g = sayfa->grdSepetView;
    // Focuses row 1. The key is then read through odakSatiri, so it names whatever line the page
    // treats as focused.
    g->setCurrentIndex(g->gridModel()->index(1, 2));
    const qlonglong key = sayfa->sepetSatirlari().toInt(sayfa->odakSatiri(), QStringLiteral("INCKEYNO"));
    seam.answers = {true};
    sayfa->SattrSil1Click();
    EXPECT_EQ(seam.shown.value(0).text, QStringLiteral("Satır silinecek eminmisiniz..."));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE inckeyno=:K"), {{QStringLiteral("K"), key}}).toInt(), 0);
    // The page reloads after the delete, so two of the three rows remain.
    EXPECT_EQ(sayfa->sepetSatirlari().rowCount(), 2);
}

TEST_F(SepetSayfasiTest, TickClickIsWrittenAndTheBasketReopened)
{
    karisikSepet();
    sayfaKur(true);
    const qlonglong key = sayfa->sepetSatirlari().toInt(0, QStringLiteral("INCKEYNO"));
    cagrilar.clear();
    // The line starts unticked (karisikSepet cleared every tick). The click writes sp_onay=1 to
    // that key, reopens with ap_Sepet, and the reloaded row 0 shows the tick.
    sayfa->OnayDegistir(0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT sp_onay FROM tb_sepet WHERE inckeyno=:K"), {{QStringLiteral("K"), key}}).toInt(), 1);
    EXPECT_TRUE(cagrildi(QStringLiteral("ap_Sepet")));
    EXPECT_TRUE(sayfa->sepetSatirlari().toBool(0, QStringLiteral("sp_onay")));
}

TEST_F(SepetSayfasiTest, TotalsComeFromTheOutputParameters)
{
    karisikSepet();
    // The totals below are set before the page opens, so the first load shows them.
    sabitToplamlar = true;
    brut = 15250.75;
    satirIsk = 111.11;
    toplamIsk = 1250.5;
    kdv = 2800.05;
    sayfaKur(true);
    EXPECT_EQ(sayfa->numBrutTutar->text(), QStringLiteral("15.250,75"));
    EXPECT_EQ(sayfa->numIskonto->text(), QStringLiteral("1.250,50"));
    EXPECT_EQ(sayfa->numSatirIskTutar->text(), QStringLiteral("111,11"));
    // Ara toplam is the gross amount less the total discount: 15250.75 − 1250.50 = 14000.25. The
    // line discount of 111.11 is displayed but not subtracted again.
    EXPECT_EQ(sayfa->numAraToplam->text(), QStringLiteral("14.000,25"));
    EXPECT_EQ(sayfa->numKDV->text(), QStringLiteral("2.800,05"));
    // The grand total is 14000.25 + 2800.05 = 16800.30. Every figure uses a dot for thousands and
    // a comma for decimals.
    EXPECT_EQ(sayfa->numGenelToplam->text(), QStringLiteral("16.800,30"));

    // an empty basket shows zeros, whatever the procedure's outputs say
    db.exec(QStringLiteral("DELETE FROM tb_sepet"));
    sayfa->actSepetOpenExecute();
    EXPECT_EQ(sayfa->numGenelToplam->text(), QStringLiteral("0,00"));
    EXPECT_EQ(sayfa->numBrutTutar->text(), QStringLiteral("0,00"));
}

TEST_F(SepetSayfasiTest, OrderButtonIsOffUntilTheBasketIsReloaded)
{
    satirEkle(urunler.value(0), 2, QStringLiteral("H"), QString(), 2, true);
    sabitToplamlar = true;
    brut = 100;
    sayfaKur(true);
    bool kapaliBilgide = false, kapaliYenilemede = false;
    int bilgi = 0;
    // This callback runs while the first press is still in progress. It records whether the button
    // is disabled, then presses the button and triggers the action again. bilgi staying at 1 shows
    // that both repeats were ignored.
    sayfa->gonderici.siparisBilgi = [&]() -> std::optional<SiparisBilgiSonucu> {
        ++bilgi;
        kapaliBilgide = !sayfa->btnHemenGonder->isEnabled();
        sayfa->btnHemenGonder->click(); // a second press while the first runs
        sayfa->actHemenSiparis->trigger();
        return SiparisBilgiSonucu{QStringLiteral("KARGO"), QString()};
    };
    // Runs after the save. The action is still disabled here, and calling actHemenSiparisExecute
    // from inside it must not start a second order, since only one ap_SiparisKaydetDepo call is
    // expected.
    sayfa->gonderici.sepetiYenile = [&] {
        kapaliYenilemede = !sayfa->actHemenSiparis->isEnabled();
        sayfa->actHemenSiparisExecute();
        sayfa->actSepetOpenExecute();
    };
    sayfa->edtNot->setPlainText(QStringLiteral("kapıya bırakın"));
    sayfa->btnHemenGonder->click();
    EXPECT_EQ(bilgi, 1);
    EXPECT_TRUE(kapaliBilgide);
    EXPECT_TRUE(kapaliYenilemede);
    EXPECT_EQ(cagrilarinAdi(QStringLiteral("ap_SiparisKaydetDepo")).size(), 1u);
    EXPECT_EQ(cagrilarinAdi(QStringLiteral("ap_SiparisKaydetDepo"))[0].girdiler.at(QStringLiteral("@SIPARISNOT")).toString(),
              QStringLiteral("kapıya bırakın"));
    // Once the run ends, the button is enabled again and the note box is empty.
    EXPECT_TRUE(sayfa->btnHemenGonder->isEnabled());
    EXPECT_TRUE(sayfa->edtNot->toPlainText().isEmpty());
}

TEST_F(SepetSayfasiTest, QuickCustomerSearchBindsTheText)
{
    const sepet::HizliCariSorgusu s = sepet::HizliCariSorgusuOlustur(
        sepet::HizliCariModu::Ara, QStringLiteral("O'Neil"), {QStringLiteral("AND PLASIYER_KODU='P01'")}, 30, QStringLiteral("SIRKET"));
    // The text containing a quote is never placed in the SQL. It is bound as ARA, wrapped in % for
    // LIKE, and the extra condition is appended as given, just before ORDER BY CARI_KOD.
    EXPECT_FALSE(s.metin.contains(QStringLiteral("O'Neil")));
    EXPECT_TRUE(s.metin.contains(QStringLiteral("LIKE :ARA")));
    EXPECT_TRUE(s.metin.endsWith(QStringLiteral("AND PLASIYER_KODU='P01'\nORDER BY CARI_KOD")));
    bool bulundu = false;
    for (const db::Param &p : s.parametreler)
        if (p.name == QLatin1String("ARA")) {
            bulundu = true;
            EXPECT_EQ(p.value.toString(), QStringLiteral("%O'Neil%"));
        }
    EXPECT_TRUE(bulundu);

    plasiyerOl();
    properties.SepetRehber_HizliCari = true;
    sayfaKur(true);
    sayfa->btnSepetCariClick();
    // btnSepetCariClick switches the panel to Sepet mode. A search with an empty box leaves that
    // mode unchanged.
    EXPECT_EQ(sayfa->hizliCariModu(), sepet::HizliCariModu::Sepet);
    sayfa->edtSepetCari->clear();
    sayfa->btnAraCariClick(); // an empty box does nothing
    EXPECT_EQ(sayfa->hizliCariModu(), sepet::HizliCariModu::Sepet);
}

TEST_F(SepetSayfasiTest, DoubleClickOpensTheQuantityDialogForTheLine)
{
    karisikSepet();
    sayfaKur(true);
    QStringList acilan;
    sayfa->miktarDegistir = [&](const QString &kod) { acilan << kod; };
    // A double-click on the quantity column passes that row's stock code to miktarDegistir. A
    // double-click on the tick column calls nothing, so acilan keeps one entry.
    sayfa->grdSepetViewCellDblClick(1, sepet::SepetKolonu(QStringLiteral("Grdv_Spt_Miktar")));
    EXPECT_EQ(acilan, QStringList{sayfa->sepetSatirlari().str(1, QStringLiteral("stok_kodu"))});
    sayfa->grdSepetViewCellDblClick(0, sepet::SepetKolonu(QStringLiteral("grdv_spt_onay")));
    EXPECT_EQ(acilan.size(), 1);
}

// Screens for a look by eye: set BASKET_SCREENSHOT_DIR to write them.
TEST_F(SepetSayfasiTest, Screenshots)
{
    const QString klasor = qEnvironmentVariable("BASKET_SCREENSHOT_DIR");
    if (klasor.isEmpty())
        GTEST_SKIP() << "BASKET_SCREENSHOT_DIR not set";
    for (int i = 0; i < 5; ++i)
        satirEkle(urunler.value(i), i + 1, QStringLiteral("H"), QString(), 2, i % 2 == 0);
    sayfaKur(true);
    sayfa->resize(1250, 620);
    sayfa->show();
    sayfa->grab().save(QDir(klasor).filePath(QStringLiteral("sepet.png")));

    // Both titles ("Siparişi Güncelle" for a product in the basket, "Sepete Ürün Ekleme" for a new
    // one), with the font given in points and in pixels.
    const QFont onceki = QApplication::font();
    QFont piksel = onceki;
    piksel.setPixelSize(13);
    const struct {
        QString kod;
        QFont yazi;
        const char *dosya;
    } ekranlar[] = {{urunler.value(0), onceki, "siparis_guncelle.png"},
                    {urunler.value(4) + QStringLiteral("-YOK"), onceki, "siparis_ekle.png"},
                    {urunler.value(0), piksel, "siparis_guncelle_piksel.png"}};
    for (const auto &e : ekranlar) {
        QApplication::setFont(e.yazi);
        stok->StokKodu = urunler.value(0);
        stok->GonderimYeri = QStringLiteral("sepet");
        // BilgiGetir loads the first product in full. Only the code is changed afterwards, so the
        // dialog keeps that product's data.
        stok->BilgiGetir();
        stok->StokKodu = e.kod; // a code not in the basket opens the dialog for a new line
        TfrmSiparisEkle dlg(db, user, properties, *stok);
        dlg.show();
        dlg.grab().save(QDir(klasor).filePath(QLatin1String(e.dosya)));
    }
    QApplication::setFont(onceki);

    // A sales rep's boxes: extra discount, the price it gives, the special price.
    plasiyerOl();
    user.CepIsk = true;
    user.IsOzelFiyat = true;
    stok->IskontoKisit = 20;
    TfrmSiparisEkle dlg(db, user, properties, *stok);
    dlg.show();
    dlg.numFiyat->setText(QStringLiteral("100"));
    // setText doesn't emit editingFinished, so the signal is emitted by hand to make the dialog
    // turn the price into a discount.
    Q_EMIT dlg.numFiyat->editingFinished();
    dlg.numOzelFiyat->setText(QStringLiteral("1.250"));
    dlg.grab().save(QDir(klasor).filePath(QStringLiteral("siparis_ekle_plasiyer.png")));
}

} // namespace
