// The order submission: the order of its checks, the order and payment paths, the missing-items
// choices, failures and a second press while a submission runs.

#include "SepetFixture.h"

#include "basket/SiparisGonder.h"
#include "core/ProgramDurumu.h"

#include <algorithm>
#include <functional>

namespace {

class SiparisGonderTest : public SepetFixture {
protected:
    // Holds the order submitter under test; SetUp builds it fresh for each test from the fixture's
    // database, user and properties.
    std::unique_ptr<TSiparisGonderici> g;
    // Counters bumped by the callbacks installed in SetUp, so a test can tell whether the
    // information dialog ran and how many times the basket was reloaded.
    int bilgiSayisi = 0, yenilemeSayisi = 0;
    QString acilanAdres;
    // The answer the missing-items callback returns; while it is unset the callback answers
    // Vazgec, as if the dialog had been closed.
    std::optional<EksikSecimi> eksikSecimi;
    SiparisGirdisi girdi;

    void SetUp() override
    {
        SepetFixture::SetUp();
        g = std::make_unique<TSiparisGonderici>(db, user, properties);
        // Stands in for the order information dialog: it counts each call and confirms with a
        // shipping firm and type, which come back as @SEVKFIRMA and @SEVKTIPI in the recording
        // call.
        g->siparisBilgi = [this]() -> std::optional<SiparisBilgiSonucu> {
            ++bilgiSayisi;
            return SiparisBilgiSonucu{QStringLiteral("KARGO"), QStringLiteral("BVAR")};
        };
        // Returning Vazgec when no choice is set means a test that meets missing items without
        // choosing gets the cancelled-dialog path rather than a silent save.
        g->siparisSorgu = [this](const db::ResultSet &) { return eksikSecimi.value_or(EksikSecimi::Vazgec); };
        g->sepetiYenile = [this] { ++yenilemeSayisi; };
        // Records the address instead of opening anything, so the payment tests can check the
        // exact address that was built and that none was opened on failure.
        g->odemeSayfasiAc = [this](const QString &adres, bool) { acilanAdres = adres; };
        girdi.genelToplam = 500;
        girdi.sepetDolu = true;
        girdi.tumu = true;
        girdi.siparisNot = QStringLiteral("acele");
        // Delivery place "125" with warehouse 5: the SubeKodu test shows this gives branch "12",
        // which is why the order tests expect @SUBEKODU "12" and @DEPOKODU "5".
        girdi.sevkiyatYeri = SevkiyatYeri{QStringLiteral("Merkez"), QStringLiteral("125"), 5};
        // One basket line, so a successful order that empties the basket brings satirSayisi() from
        // 1 to 0.
        satirEkle(urunler.value(0), 3, QStringLiteral("H"), QString(), 2, true);
        // the totals the database reads just before sending are those the screen showed
        sabitToplamlar = true;
        // Making the database total equal the shown total keeps the changed-totals question out of
        // every test that does not set brut itself.
        brut = girdi.genelToplam;
    }

    // Returns one named input of the most recent ap_SiparisKaydetDepo call, or a null QVariant
    // when that procedure was never called, so the checks can read what was actually sent.
    QVariant kayitGirdisi(const QString &ad) const
    {
        const auto v = cagrilarinAdi(QStringLiteral("ap_SiparisKaydetDepo"));
        return v.empty() ? QVariant() : v.back().girdiler.at(ad);
    }
};

// One refusal case: the setup that triggers it, the queued answers to any questions, and the text
// expected last.
struct RetCase {
    const char *ad;
    std::function<void(TProgramUser &, TProperties &, SiparisGirdisi &)> hazirla;
    QList<bool> cevaplar;
    QString beklenen; // the last message or question shown
};

TEST_F(SiparisGonderTest, EachCheckStopsWithItsMessageInOrder)
{
    // The cases follow the order in which the checks run; the last case sets both the order limit
    // and the all-operations lock, and expecting "Limit" shows the limit is checked first.
    const QList<RetCase> cases = {
        {"no right to order", [](TProgramUser &u, TProperties &, SiparisGirdisi &) { u.SiparisGecebilme = false; }, {},
         QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır..")},
        {"dealer under the order limit",
         [](TProgramUser &, TProperties &p, SiparisGirdisi &) {
             p.SiparisLimitAktif = true;
             p.SiparisLimitTutar = 1000;
             p.SiparisLimitMesaj = QStringLiteral("En az 1000 TL");
         }, {}, QStringLiteral("En az 1000 TL")},
        {"freight question refused",
         [](TProgramUser &u, TProperties &p, SiparisGirdisi &) {
             u.KargoLimitAktif = true;
             p.KargoLimitTutar = 750;
             p.KargoLimitMesaj = QStringLiteral("Kargo ücreti eklenecek, devam?");
         }, {false}, QStringLiteral("Kargo ücreti eklenecek, devam?")},
        {"branch question refused", [](TProgramUser &, TProperties &p, SiparisGirdisi &) { p.IsCokluSube = true; }, {false},
         QStringLiteral("Sipariş Merkez geçilecek eminmisiniz?")},
        {"invoice lock",
         [](TProgramUser &u, TProperties &p, SiparisGirdisi &) {
             p.FaturaKilit = true;
             p.FaturaMesaj = QStringLiteral("Fatura kilidi");
             u.Durumu = QStringLiteral("B");
         }, {}, QStringLiteral("Fatura kilidi")},
        {"all-operations lock",
         [](TProgramUser &u, TProperties &p, SiparisGirdisi &) {
             p.TumKilit = true;
             p.TumMesaj = QStringLiteral("Tüm işlemler kilitli");
             u.Durumu = QStringLiteral("C");
         }, {}, QStringLiteral("Tüm işlemler kilitli")},
        {"nothing ticked", [](TProgramUser &, TProperties &, SiparisGirdisi &g) { g.genelToplam = 0; }, {},
         QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz...")},
        {"order limit checked before the locks",
         [](TProgramUser &u, TProperties &p, SiparisGirdisi &) {
             p.SiparisLimitAktif = true;
             p.SiparisLimitTutar = 1000;
             p.SiparisLimitMesaj = QStringLiteral("Limit");
             p.TumKilit = true;
             p.TumMesaj = QStringLiteral("Kilit");
             u.Durumu = QStringLiteral("C");
         }, {}, QStringLiteral("Limit")},
    };
    for (const RetCase &c : cases) {
        SCOPED_TRACE(c.ad);
        bayiOl();
        // The property flags and limits are cleared before each case so a lock or limit left by an
        // earlier case cannot stop a later one with the wrong message.
        properties.SiparisLimitAktif = properties.IsCokluSube = properties.FaturaKilit = properties.TumKilit = false;
        properties.SiparisLimitTutar = properties.KargoLimitTutar = 0;
        // Each case edits its own copy of the input, so the nothing-ticked case's zero total does
        // not carry into the cases after it.
        SiparisGirdisi gir = girdi;
        c.hazirla(user, properties, gir);
        seam.clear();
        // Queued answers for the questions; the freight and branch cases answer no, and the others
        // queue nothing because they stop on a plain message.
        seam.answers = c.cevaplar;
        cagrilar.clear();
        EXPECT_EQ(g->actHemenSiparisExecute(gir), SiparisSonucu::Durdu);
        // ASSERT rather than EXPECT, because last() on an empty list would be undefined.
        ASSERT_FALSE(seam.shown.isEmpty());
        EXPECT_EQ(seam.shown.last().text, c.beklenen);
        EXPECT_FALSE(cagrildi(QStringLiteral("ap_OdemeyeYonlendir")));
        // A refusal leaves the single basket line in place and never reaches the payment redirect
        // procedure.
        EXPECT_EQ(satirSayisi(), 1);
    }
}

TEST_F(SiparisGonderTest, SalesRepIsNotHeldBackByTheOrderLimit)
{
    plasiyerOl();
    properties.SiparisLimitAktif = true;
    properties.SiparisLimitTutar = 1000;
    properties.SiparisLimitMesaj = QStringLiteral("Limit");
    // With an order limit of 1000 and a total of 500 a dealer would be stopped, but here the order
    // is saved and the limit message never appears.
    EXPECT_EQ(g->actHemenSiparisExecute(girdi), SiparisSonucu::Kaydedildi);
    EXPECT_FALSE(mesajlar().contains(QStringLiteral("Limit")));
    // The sender is recorded as "P01" instead of the "1203" the dealer tests expect.
    EXPECT_EQ(kayitGirdisi(QStringLiteral("@GONDERENID")).toString(), QStringLiteral("P01"));
}

TEST_F(SiparisGonderTest, OrderPathSendsTheBasketChoicesAndReloads)
{
    properties.IsCokluSube = true;
    user.KargoLimitAktif = true;
    properties.KargoLimitTutar = 750;
    properties.KargoLimitMesaj = QStringLiteral("Kargo?");
    // Two yes answers: one for the freight question, set off by the 750 limit against a 500 total,
    // and one for the branch confirmation.
    seam.answers = {true, true};
    // Sending only the ticked lines must arrive as @TUMU false.
    girdi.tumu = false;
    int notTemizlendi = 0;
    g->siparisNotunuTemizle = [&] { ++notTemizlendi; };

    EXPECT_EQ(g->actHemenSiparisExecute(girdi), SiparisSonucu::Kaydedildi);
    EXPECT_EQ(seam.shown.last().text, QStringLiteral("Sipariş Başarıyla Kaydedildi . No: 42"));
    EXPECT_EQ(seam.shown.last().kind, int(Olumlu));
    EXPECT_EQ(kayitGirdisi(QStringLiteral("@SUBEKODU")).toString(), QStringLiteral("12")); // the whole branch code
    EXPECT_EQ(kayitGirdisi(QStringLiteral("@DEPOKODU")).toString(), QStringLiteral("5"));
    // Accepting the freight question turns into @NAKLIYE true, both in the recording and in the
    // payment redirect call.
    EXPECT_TRUE(kayitGirdisi(QStringLiteral("@NAKLIYE")).toBool());
    EXPECT_FALSE(kayitGirdisi(QStringLiteral("@TUMU")).toBool());
    EXPECT_EQ(kayitGirdisi(QStringLiteral("@SEVKFIRMA")).toString(), QStringLiteral("KARGO"));
    EXPECT_EQ(kayitGirdisi(QStringLiteral("@SEVKTIPI")).toString(), QStringLiteral("BVAR"));
    EXPECT_EQ(kayitGirdisi(QStringLiteral("@SIPARISNOT")).toString(), QStringLiteral("acele"));
    EXPECT_EQ(kayitGirdisi(QStringLiteral("@GONDERENID")).toString(), QStringLiteral("1203"));
    const auto yon = cagrilarinAdi(QStringLiteral("ap_OdemeyeYonlendir"));
    ASSERT_EQ(yon.size(), 1u);
    EXPECT_TRUE(yon[0].girdiler.at(QStringLiteral("@NAKLIYE")).toBool());
    // The redirect receives the total from the input, 500.
    EXPECT_DOUBLE_EQ(yon[0].girdiler.at(QStringLiteral("@TUTAR")).toDouble(), 500);
    EXPECT_EQ(yenilemeSayisi, 1);
    EXPECT_EQ(notTemizlendi, 1);
    // A saved order reloads the basket once, clears the order note once and leaves no basket
    // lines.
    EXPECT_EQ(satirSayisi(), 0);
}

TEST_F(SiparisGonderTest, EmptyBasketOrUnconfirmedInformationDoesNothing)
{
    SiparisGirdisi bos = girdi;
    bos.sepetDolu = false;
    EXPECT_EQ(g->actHemenSiparisExecute(bos), SiparisSonucu::Durdu);
    // The empty-basket check runs before the information dialog, since the dialog was never
    // called.
    EXPECT_EQ(bilgiSayisi, 0);

    // A dialog that returns no result cancels the submission silently: nothing is recorded and no
    // message is shown.
    g->siparisBilgi = [] { return std::optional<SiparisBilgiSonucu>(); };
    EXPECT_EQ(g->actHemenSiparisExecute(girdi), SiparisSonucu::Durdu);
    EXPECT_FALSE(cagrildi(QStringLiteral("ap_SiparisKaydetDepo")));
    EXPECT_TRUE(seam.shown.isEmpty());
}

TEST_F(SiparisGonderTest, MissingItemsChoices)
{
    struct Case {
        const char *ad;
        EksikSecimi secim;
        bool silHata;
        SiparisSonucu sonuc;
        bool silindi, kaydedildi;
    };
    // Per choice: the result, whether the missing-quantity cancelling procedure ran, and whether
    // the order was recorded; a failed cancelling stops the order as well.
    const Case cases[] = {
        {"keep on balance", EksikSecimi::BakiyeyeAl, false, SiparisSonucu::Kaydedildi, false, true},
        {"cancel the missing", EksikSecimi::IptalEt, false, SiparisSonucu::Kaydedildi, true, true},
        {"dialog closed", EksikSecimi::Vazgec, false, SiparisSonucu::Kaydedilemedi, false, false},
        {"cancelling fails", EksikSecimi::IptalEt, true, SiparisSonucu::Kaydedilemedi, true, false},
    };
    // One missing line (quantity 2) for the first product, so every run reaches the missing-items
    // choice.
    eksikSatirlar = {{urunler.value(0), QStringLiteral("Filtre"), QStringLiteral("MARKA"), 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ad);
        cagrilar.clear();
        seam.clear();
        eksikSecimi = c.secim;
        eksikSilHata = c.silHata;
        yenilemeSayisi = 0;
        EXPECT_EQ(g->actHemenSiparisExecute(girdi), c.sonuc);
        EXPECT_EQ(cagrildi(QStringLiteral("ap_SiparisEksikSilGuncelle")), c.silindi);
        EXPECT_EQ(cagrildi(QStringLiteral("ap_SiparisKaydetDepo")), c.kaydedildi);
        if (!c.kaydedildi) {
            EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Sipariş Kaydedilemedi")});
            // a failure shows the basket as it is; a cancelled dialog changed nothing
            EXPECT_EQ(yenilemeSayisi, c.silindi ? 1 : 0);
        }
        // the missing items, their cancelling and the order: one warehouse, the chosen one
        for (const auto &cagri : cagrilar)
            if (cagri.ad != QLatin1String("ap_OdemeyeYonlendir") && cagri.ad != QLatin1String("ap_Sepet"))
                EXPECT_EQ(cagri.girdiler.at(QStringLiteral("@DEPOKODU")).toString(), QStringLiteral("5")) << cagri.ad.toStdString();
        // A successful case empties the basket, so the line is added back before the next case
        // runs.
        if (satirSayisi() == 0)
            satirEkle(urunler.value(0), 3, QStringLiteral("H"), QString(), 2, true);
    }
}

TEST_F(SiparisGonderTest, FailureKeepsTheBasketAndSaysSo)
{
    // Makes the fixture's recording call fail.
    kaydetHata = true;
    const int once = satirSayisi();
    EXPECT_EQ(g->actHemenSiparisExecute(girdi), SiparisSonucu::Kaydedilemedi);
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Sipariş Kaydedilemedi")});
    // The failure is shown as a warning, the basket is reloaded once and the line count is
    // unchanged.
    EXPECT_EQ(seam.shown.last().kind, int(Dikkat));
    EXPECT_EQ(yenilemeSayisi, 1); // the page shows what the database holds after the failure
    EXPECT_EQ(satirSayisi(), once);
}

TEST_F(SiparisGonderTest, PaymentPathRecordsTheRequestAndOpensThePage)
{
    // Sends the submission down the payment path with amount 123.45 and payment number 77.
    odemeyeYonlendir = true;
    odemeTutari = 123.45;
    odemeNo = 77;
    properties.SanalPosUrl = QStringLiteral("https://pos.example/");
    EXPECT_EQ(g->actHemenSiparisExecute(girdi), SiparisSonucu::OdemeyeYonlendi);
    // The payment path skips the information dialog and records no order.
    EXPECT_EQ(bilgiSayisi, 0);
    EXPECT_FALSE(cagrildi(QStringLiteral("ap_SiparisKaydetDepo")));
    const auto istek = cagrilarinAdi(QStringLiteral("ap_OdemeIstekKaydet"));
    ASSERT_EQ(istek.size(), 1u);
    EXPECT_DOUBLE_EQ(istek[0].girdiler.at(QStringLiteral("@TUTAR")).toDouble(), 123.45);
    // No dialog ran, so the shipping type is sent empty; branch and sender are the same as on the
    // order path.
    EXPECT_EQ(istek[0].girdiler.at(QStringLiteral("@SEVKTIPI")).toString(), QString());
    EXPECT_EQ(istek[0].girdiler.at(QStringLiteral("@SUBEKODU")).toString(), QStringLiteral("12"));
    EXPECT_EQ(istek[0].girdiler.at(QStringLiteral("@GONDERENID")).toString(), QStringLiteral("1203"));
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz.")});
    // The page address is the configured base, the fixed path and the payment number 77 as
    // SiparisOnNo.
    EXPECT_EQ(acilanAdres, QStringLiteral("https://pos.example/Home/IndexNewLite?SiparisOnNo=77"));
    EXPECT_EQ(satirSayisi(), 1);
    // Going to payment keeps the basket line and does not reload it.
    EXPECT_EQ(yenilemeSayisi, 0);
}

TEST_F(SiparisGonderTest, PaymentNumberZeroIsAFailureAndOpensNothing)
{
    odemeyeYonlendir = true;
    odemeTutari = 50;
    // A payment number of 0 means the request was not recorded: exactly one warning, no redirect
    // message and no page opened.
    odemeNo = 0;
    EXPECT_EQ(g->actHemenSiparisExecute(girdi), SiparisSonucu::OdemeKaydedilemedi);
    EXPECT_TRUE(acilanAdres.isEmpty());
    ASSERT_EQ(seam.shown.size(), 1);
    EXPECT_EQ(seam.shown[0].kind, int(Dikkat));
    EXPECT_FALSE(mesajlar().contains(QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz.")));
}

TEST_F(SiparisGonderTest, SecondPressWhileRunningIsRefused)
{
    std::optional<SiparisSonucu> icerde;
    // Calls the submitter again from inside the information dialog, while the first submission is
    // still running.
    g->siparisBilgi = [&]() -> std::optional<SiparisBilgiSonucu> {
        icerde = g->actHemenSiparisExecute(girdi);
        return SiparisBilgiSonucu{QStringLiteral("KARGO"), QString()};
    };
    std::optional<SiparisSonucu> yenilemede;
    // A second press from inside the reload must be refused too, so the guard is still held while
    // the reload runs.
    g->sepetiYenile = [&] { yenilemede = g->actHemenSiparisExecute(girdi); };
    EXPECT_EQ(g->actHemenSiparisExecute(girdi), SiparisSonucu::Kaydedildi);
    EXPECT_EQ(icerde, SiparisSonucu::ZatenSuruyor);
    EXPECT_EQ(yenilemede, SiparisSonucu::ZatenSuruyor);
    // The nested presses record nothing, and once the outer call returns suruyor() is false again.
    EXPECT_EQ(cagrilarinAdi(QStringLiteral("ap_SiparisKaydetDepo")).size(), 1u);
    EXPECT_FALSE(g->suruyor());
}

// Limits and the zero check in whole kuruş: a total that shows as the limit meets it.
TEST_F(SiparisGonderTest, LimitsAndTheZeroCheckCompareWholeKurus)
{
    struct Case {
        const char *ad;
        double toplam;
        double siparisLimiti, kargoLimiti;
        SiparisSonucu sonuc;
        QString mesaj; // the refusal shown, empty when none
        bool kargoSoruldu;
    };
    // Both sides are compared in whole kuruş: 999.9999999999999 rounds to 100000 kuruş and meets a
    // limit of 100000, while 999.99 is 99999 and stops; 0.004 is 0.4 kuruş, rounds to 0 and fails
    // the zero check.
    const Case cases[] = {
        {"shown as 1.000,00 meets a 1000 limit", 999.9999999999999, 1000, 0, SiparisSonucu::Kaydedildi, {}, false},
        {"one kuruş below the limit", 999.99, 1000, 0, SiparisSonucu::Durdu, QStringLiteral("Limit"), false},
        {"odd limit met exactly", 1234.5649999999998, 1234.565, 0, SiparisSonucu::Kaydedildi, {}, false},
        {"freight limit met when shown equal", 749.9999999999999, 0, 750, SiparisSonucu::Kaydedildi, {}, false},
        {"freight limit one kuruş short", 749.99, 0, 750, SiparisSonucu::Kaydedildi, {}, true},
        {"less than half a kuruş is nothing", 0.004, 0, 0, SiparisSonucu::Durdu,
         QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ad);
        // A limit of 0 in a case means that limit is switched off.
        properties.SiparisLimitAktif = c.siparisLimiti > 0;
        properties.SiparisLimitTutar = c.siparisLimiti;
        properties.SiparisLimitMesaj = QStringLiteral("Limit");
        user.KargoLimitAktif = c.kargoLimiti > 0;
        properties.KargoLimitTutar = c.kargoLimiti;
        properties.KargoLimitMesaj = QStringLiteral("Kargo?");
        seam.clear();
        // One yes is queued for every case, so a freight question never stops an order; these
        // cases differ only in which messages appear.
        seam.answers = {true};
        cagrilar.clear();
        if (satirSayisi() == 0)
            satirEkle(urunler.value(0), 3, QStringLiteral("H"), QString(), 2, true);
        SiparisGirdisi gir = girdi;
        // brut is set too so the database total matches the shown one and no changed-totals
        // question gets in.
        gir.genelToplam = brut = c.toplam;

        EXPECT_EQ(g->actHemenSiparisExecute(gir), c.sonuc);
        const QStringList m = mesajlar();
        EXPECT_EQ(m.contains(QStringLiteral("Kargo?")), c.kargoSoruldu);
        if (!c.mesaj.isEmpty())
            EXPECT_EQ(m.last(), c.mesaj);
        else
            EXPECT_FALSE(m.contains(QStringLiteral("Limit")));
    }
}

// Another terminal changed the basket after the screen showed it: the new totals are shown and
// the question asked again before anything is sent.
TEST_F(SiparisGonderTest, ChangedTotalsAreShownAndAskedAgain)
{
    struct Case {
        const char *ad;
        bool odeme;
        QList<bool> cevaplar;
        SiparisSonucu sonuc;
    };
    const Case cases[] = {
        {"order path, refused", false, {false}, SiparisSonucu::Durdu},
        {"order path, accepted", false, {true}, SiparisSonucu::Kaydedildi},
        {"payment path, refused", true, {false}, SiparisSonucu::Durdu},
        {"payment path, accepted", true, {true}, SiparisSonucu::OdemeyeYonlendi},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ad);
        if (satirSayisi() == 0)
            satirEkle(urunler.value(0), 3, QStringLiteral("H"), QString(), 2, true);
        // The database reports 612.4 while the input still carries 500.
        odemeyeYonlendir = c.odeme;
        odemeTutari = 612.4;
        odemeNo = 9;
        seam.clear();
        seam.answers = c.cevaplar;
        cagrilar.clear();
        yenilemeSayisi = 0;
        bilgiSayisi = 0;
        brut = 612.4; // the screen still shows 500

        EXPECT_EQ(g->actHemenSiparisExecute(girdi), c.sonuc);

        const QString soru = TSiparisGonderici::ToplamDegistiMesaji(612.4);
        // The question shows the new amount written with a comma, as 612,40.
        EXPECT_TRUE(soru.contains(QStringLiteral("612,40")));
        ASSERT_GE(seam.shown.size(), 1);
        // The changed-totals question is asked once, whatever the answer.
        EXPECT_EQ(std::count_if(seam.shown.begin(), seam.shown.end(), [&](const auto &m) { return m.text == soru && m.question; }), 1);
        EXPECT_GE(yenilemeSayisi, 1); // the page shows the new totals before the question
        const bool gonderildi = c.cevaplar.value(0);
        EXPECT_EQ(cagrildi(QStringLiteral("ap_SiparisKaydetDepo")), gonderildi && !c.odeme);
        EXPECT_EQ(cagrildi(QStringLiteral("ap_OdemeIstekKaydet")), gonderildi && c.odeme);
        if (gonderildi) {
            // asked again from the start, with the new amount
            const auto yon = cagrilarinAdi(QStringLiteral("ap_OdemeyeYonlendir"));
            // After a yes the whole submission runs again from the start, so the redirect is
            // called twice and the second call carries 612.4.
            ASSERT_EQ(yon.size(), 2u);
            EXPECT_DOUBLE_EQ(yon[1].girdiler.at(QStringLiteral("@TUTAR")).toDouble(), 612.4);
        } else {
            // A no leaves the basket line unsent.
            EXPECT_EQ(satirSayisi(), 1);
        }
        brut = girdi.genelToplam;
    }
}

TEST_F(SiparisGonderTest, ABasketEmptiedMeanwhileIsNotSent)
{
    // The screen shows 500 but the stored basket is now empty; the zero check uses the stored
    // total and stops before recording.
    brut = 0;
    EXPECT_EQ(g->actHemenSiparisExecute(girdi), SiparisSonucu::Durdu);
    EXPECT_EQ(mesajlar().last(), QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."));
    EXPECT_FALSE(cagrildi(QStringLiteral("ap_SiparisKaydetDepo")));
}

// Cancelling the missing quantities and recording the order are one transaction: a recording
// that fails leaves the lines the cancelling cut as they were.
TEST_F(SiparisGonderTest, AFailedRecordingUndoesTheCancelling)
{
    eksikSatirlar = {{urunler.value(0), QStringLiteral("Filtre"), QStringLiteral("MARKA"), 2}};
    eksikSecimi = EksikSecimi::IptalEt;
    // The cancelling sets every line to quantity 1 and not ticked, so a rollback can be seen when
    // the recording then fails.
    eksikSilEtki = [](const db::Database &d) { d.exec(QStringLiteral("UPDATE tb_sepet SET miktar = 1, sp_onay = 0")); };
    kaydetHata = true;
    // Snapshot of every line's "quantity:ticked" before the submission, compared afterwards to
    // show the cancelling was undone.
    const QString once = db.query(QStringLiteral("SELECT group_concat(miktar || ':' || sp_onay) FROM tb_sepet")).str(0, 0);

    EXPECT_EQ(g->actHemenSiparisExecute(girdi), SiparisSonucu::Kaydedilemedi);

    EXPECT_TRUE(cagrildi(QStringLiteral("ap_SiparisEksikSilGuncelle")));
    EXPECT_EQ(db.query(QStringLiteral("SELECT group_concat(miktar || ':' || sp_onay) FROM tb_sepet")).str(0, 0), once);
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Sipariş Kaydedilemedi")});
}

// A dropped connection may have cut only the answer of a recording that reached the server: the
// client looks for the order before it says anything.
TEST_F(SiparisGonderTest, AfterALostConnectionTheOrderIsLookedForFirst)
{
    struct Case {
        const char *ad;
        bool geriGeldi;
        bool sunucudaKaydedildi;
        SiparisSonucu sonuc;
        QString mesaj;
    };
    const Case cases[] = {
        {"recorded before the link dropped", true, true, SiparisSonucu::Kaydedildi,
         QStringLiteral("Sipariş Başarıyla Kaydedildi . Sipariş No : 9001")},
        {"not recorded", true, false, SiparisSonucu::Kaydedilemedi, QStringLiteral("Sipariş Kaydedilemedi")},
        {"connection not back", false, true, SiparisSonucu::Belirsiz, {}},
    };
    kaydetHata = true;
    // The same failure state is later given to the missing-items list, where nothing has been sent
    // yet.
    kaydetHataDurumu = QStringLiteral("08S01");
    // Orders are sent only while logged in; a connection check that gives up clears the flag.
    ProgramDurumu::GirisYapildi = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ad);
        // Removes the order left by the previous case, so only this case's server commit can be
        // found.
        db.exec(QStringLiteral("DELETE FROM tb_siparis WHERE siparis_no = 9001"));
        seam.clear();
        yenilemeSayisi = 0;
        int kontrol = 0;
        // Stands in for the connection check: it counts calls, may commit the order the server
        // kept as terminal 2, and reports whether the link came back.
        g->baglantiKontrol = [&] {
            ++kontrol;
            // what the server committed before its answer was lost
            if (c.sunucudaKaydedildi)
                db.exec(QStringLiteral("INSERT INTO tb_siparis (siparis_no, cari_kodu, tarih, kayit_tarihi, terminal_no, GONDERENID)"
                                       " VALUES (9001, '1203', '2026-12-13', '2026-12-13 05:00:00', 2, '1203')"));
            return c.geriGeldi;
        };

        EXPECT_EQ(g->actHemenSiparisExecute(girdi), c.sonuc);

        // The connection is checked exactly once and exactly one message is shown in each case.
        EXPECT_EQ(kontrol, 1);
        ASSERT_EQ(seam.shown.size(), 1);
        if (c.mesaj.isEmpty()) {
            EXPECT_NE(seam.shown[0].text, QStringLiteral("Sipariş Kaydedilemedi"));
            // When the link does not come back the outcome is uncertain: the message is not the
            // plain failure and contains "anlaşılamadı".
            EXPECT_TRUE(seam.shown[0].text.contains(QStringLiteral("anlaşılamadı")));
        } else {
            EXPECT_EQ(seam.shown[0].text, c.mesaj);
        }
        // The basket is reloaded only when the connection returned.
        EXPECT_EQ(yenilemeSayisi, c.geriGeldi ? 1 : 0);
    }
    // An order of the same customer from another terminal is not taken for this one.
    db.exec(QStringLiteral("DELETE FROM tb_siparis WHERE siparis_no = 9001"));
    // Same customer and sender but terminal 3: it is not taken for this order, so the result is a
    // failure.
    g->baglantiKontrol = [&] {
        db.exec(QStringLiteral("INSERT INTO tb_siparis (siparis_no, cari_kodu, tarih, kayit_tarihi, terminal_no, GONDERENID)"
                               " VALUES (9001, '1203', '2026-12-13', '2026-12-13 05:00:00', 3, '1203')"));
        return true;
    };
    seam.clear();
    EXPECT_EQ(g->actHemenSiparisExecute(girdi), SiparisSonucu::Kaydedilemedi);

    // Lost before anything was sent: an older order of this terminal is not taken for this one,
    // and without the connection the answer is still certain.
    kaydetHata = false;
    // Now the failure comes from reading the missing items, before any recording, so the order row
    // moved to terminal 2 must not count as this order.
    eksikListeHataDurumu = QStringLiteral("08S01");
    db.exec(QStringLiteral("UPDATE tb_siparis SET terminal_no = 2 WHERE siparis_no = 9001"));
    for (const bool geriGeldi : {true, false}) {
        SCOPED_TRACE(geriGeldi);
        g->baglantiKontrol = [&] { return geriGeldi; };
        seam.clear();
        cagrilar.clear();
        // Whether the link returns or not, the answer is a plain failure, because nothing was
        // sent.
        EXPECT_EQ(g->actHemenSiparisExecute(girdi), SiparisSonucu::Kaydedilemedi);
        EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Sipariş Kaydedilemedi")});
        EXPECT_FALSE(cagrildi(QStringLiteral("ap_SiparisKaydetDepo")));
    }

    // A connection check that gave up has ended the program with its own message: nothing more.
    ProgramDurumu::GirisYapildi = false;
    g->baglantiKontrol = [] { return false; };
    seam.clear();
    EXPECT_EQ(g->actHemenSiparisExecute(girdi), SiparisSonucu::Kaydedilemedi);
    EXPECT_TRUE(mesajlar().isEmpty()) << mesajlar().join(QLatin1Char('|')).toStdString();
}

TEST_F(SiparisGonderTest, ARefusedPaymentRequestIsReportedAndTheBasketReloaded)
{
    odemeyeYonlendir = true;
    odemeTutari = 500;
    std::vector<QString> bildirilen;
    // Collects the exception text passed to the error reporter instead of showing it.
    g->hataBildir = [&](const std::exception &e) { bildirilen.push_back(QString::fromUtf8(e.what())); };
    odemeHata = true;
    // A refused payment request is reported once, reloads the basket once and opens no page.
    EXPECT_EQ(g->actHemenSiparisExecute(girdi), SiparisSonucu::OdemeKaydedilemedi);
    ASSERT_EQ(bildirilen.size(), 1u);
    EXPECT_TRUE(bildirilen[0].contains(QStringLiteral("ödeme isteği kaydedilmedi")));
    EXPECT_EQ(yenilemeSayisi, 1);
    EXPECT_TRUE(acilanAdres.isEmpty());
}

TEST(SubeKodu, WholeBranchCodeWithoutTheWarehouse)
{
    struct Case {
        QString deger;
        int depo;
        QString sube;
    };
    // Each expected branch code is the delivery value with the warehouse digits taken off the end:
    // "125" with 5 gives "12", "1010" with 10 gives "10"; "0" with warehouse 0 stays "0".
    const Case cases[] = {{QStringLiteral("12"), 2, QStringLiteral("1")},
                          {QStringLiteral("125"), 5, QStringLiteral("12")},
                          {QStringLiteral("1010"), 10, QStringLiteral("10")},
                          {QStringLiteral("0"), 0, QStringLiteral("0")}};
    for (const Case &c : cases)
        EXPECT_EQ(TSiparisGonderici::SubeKodu(SevkiyatYeri{QStringLiteral("x"), c.deger, c.depo}), c.sube) << c.deger.toStdString();
}

} // namespace
