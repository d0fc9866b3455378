// The card-payment pages of "Sanal Pos", the order's card payment and the returns page, in the
// assembled window: what the embedded browser asks a loopback web server for, the requests the
// company database records, and what the user sees when no request number comes back.
#include "AnaPencereFixture.h"
#include "EkranResmi.h"
#include "YerelWebSunucusu.h"

#include "basket/SepetSayfasi.h"
#include "common/WebSayfasi.h"
#include "companydb/DemoWebPages.h"
#include "core/OdemeAdresi.h"
#include "finance/IadeSayfasi.h"
#include "finance/SanalPos2Sayfasi.h"
#include "finance/SanalPosIslemSayfasi.h"
#include "mainwindow/SayfaKontrol.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kBekleyiniz = QStringLiteral("Ödeme işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz..");

// The text of an element of an embedded page once the page's script has filled it in; empty when
// it never is.
QString sayfaMetni(WebSayfasi *sayfa, const QString &id)
{
    struct Durum {
        bool bekliyor = false;
        QString metin;
    };
    auto durum = std::make_shared<Durum>();
    const QString betik = QStringLiteral("(function(){var e=document.getElementById('%1');return e?e.textContent:'';})()").arg(id);
    (void)QTest::qWaitFor([&] {
        if (durum->metin.isEmpty() && !durum->bekliyor && sayfa->tarayici()) {
            durum->bekliyor = true;
            sayfa->tarayici()->page()->runJavaScript(betik, [durum](const QVariant &v) {
                durum->bekliyor = false;
                durum->metin = v.toString();
            });
        }
        return !durum->metin.isEmpty();
    }, 60000);
    return durum->metin;
}

// The installation's Dagitim.ini, read when the window is built.
void dagitimYaz(AnaPencereFixture &x, const QString &icerik)
{
    QFile ini(QDir(x.program.path()).filePath(QStringLiteral("Dagitim.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(icerik.toUtf8());
}

class SanalPos : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sunucu.dinliyor());
        setOdemeSayfasiAcici([this](const QUrl &url) {
            disTarayici << url.toString(QUrl::FullyEncoded);
            return true;
        });
    }
    void TearDown() override { setOdemeSayfasiAcici({}); }

    // Dagitim.ini of the installation: http allowed for the loopback server, plus extra lines.
    void dagitim(const QString &ekler = QString(), bool http = true)
    {
        dagitimYaz(fx, QStringLiteral("[Ayarlar]\nPosHttp=%1\n%2").arg(http ? 1 : 0).arg(ekler));
    }

    // The virtual POS and the returns switched on, their pages on the loopback server.
    void ayarla(bool harici = false)
    {
        fx.sql(QStringLiteral("UPDATE tb_ayarlar SET SANALPOS_ISACTIVE=1, SANALPOS_WEB_ADRESYENI=:POS, SANALPOS_EXTERNAL=:DIS,"
                              " IADE_AKTIF=1, IADEURL=:IADE"),
               {{QStringLiteral("POS"), sunucu.taban() + QStringLiteral("pos/")},
                {QStringLiteral("DIS"), harici ? 1 : 0},
                {QStringLiteral("IADE"), sunucu.taban() + QStringLiteral("iade/giris")}});
    }

    TfrmListeMain &baslat()
    {
        EXPECT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        fx.frm->resize(1300, 800);
        fx.frm->show();
        fx.messages.clear();
        return *fx.frm;
    }

    TfrmListeMain &bayi(bool harici = false)
    {
        dagitim();
        ayarla(harici);
        fx.kurBayi();
        return baslat();
    }

    // Opens "Sanal Pos İşlem" as the user does: the tool button, then the page's tab.
    void posSayfasiniAc(TfrmListeMain &frm)
    {
        frm.btnSanalPos->click();
        frm.pgcSanalPos->setCurrentWidget(frm.tabPos);
    }

    qlonglong sonOdemeNo() { return fx.companyDb.db().scalar(QStringLiteral("SELECT IFNULL(MAX(odeme_no),0) FROM tb_odemeistek")).toLongLong(); }
    int odemeIstegi() { return fx.companyDb.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_odemeistek")).toInt(); }

    AnaPencereFixture fx;
    YerelWebSunucusu sunucu;
    QStringList disTarayici;
};

// Each showing of the page and each "Sayfayı Yenile" registers a direct card payment of the
// dealer and loads the payment application's page for its number.
TEST_F(SanalPos, PaymentPageRegistersADirectPaymentAndLoadsItsPage)
{
    TfrmListeMain &frm = bayi();
    ASSERT_FALSE(frm.btnSanalPos->isHidden());
    posSayfasiniAc(frm);

    const qlonglong no = sonOdemeNo();
    ASSERT_GT(no, 0);
    const db::ResultSet istek = fx.companyDb.db().query(QStringLiteral("SELECT * FROM tb_odemeistek WHERE odeme_no=:N"),
                                                        {{QStringLiteral("N"), no}});
    EXPECT_EQ(istek.str(0, "siparis_not"), QStringLiteral("DIREK POS"));
    EXPECT_EQ(istek.str(0, "cari_kodu"), companydb::kDemoDealerCode);
    EXPECT_EQ(istek.str(0, "GONDERENID"), companydb::kDemoDealerCode);
    EXPECT_EQ(istek.toInt(0, "terminal_no"), companydb::kDemoDealerTerminal);
    EXPECT_EQ(istek.toDouble(0, "tutar"), 0.0);

    ASSERT_TRUE(sunucu.bekle(1));
    EXPECT_EQ(sunucu.istekler[0], QStringLiteral("/pos/Home/IndexNewLite?SiparisOnNo=%1").arg(no));
    TSanalPosIslemSayfasi *pos = frm.sanalPosSayfasi();
    EXPECT_FALSE(pos->WebBrowserPos->isHidden());
    EXPECT_FALSE(pos->btnPos->isHidden());
    EXPECT_EQ(pos->lblPosBekleyiniz->text(), kBekleyiniz);
    EXPECT_EQ(pos->btnPos->text(), QStringLiteral("Sayfayı Yenile"));

    pos->btnPos->click();
    EXPECT_EQ(sonOdemeNo(), no + 1);
    ASSERT_TRUE(sunucu.bekle(2));
    EXPECT_EQ(sunucu.istekler[1], QStringLiteral("/pos/Home/IndexNewLite?SiparisOnNo=%1").arg(no + 1));
    EXPECT_TRUE(disTarayici.isEmpty());
    EXPECT_TRUE(fx.messages.shown.isEmpty()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
}

// With PosExternal the page opens in the desktop's browser and the area shows only the text.
TEST_F(SanalPos, ExternalPaymentOpensTheDesktopBrowserAndHidesTheEmbeddedOne)
{
    TfrmListeMain &frm = bayi(true);
    posSayfasiniAc(frm);
    TSanalPosIslemSayfasi *pos = frm.sanalPosSayfasi();
    ASSERT_EQ(disTarayici.size(), 1);
    EXPECT_EQ(disTarayici[0], sunucu.taban() + QStringLiteral("pos/Home/IndexNewLite?SiparisOnNo=%1").arg(sonOdemeNo()));
    EXPECT_TRUE(pos->WebBrowserPos->isHidden());
    EXPECT_TRUE(pos->btnPos->isHidden());
    EXPECT_TRUE(pos->lblPosBekleyiniz->isVisible());
    EXPECT_EQ(pos->lblPosBekleyiniz->text(), kBekleyiniz);
    EXPECT_TRUE(pos->WebBrowserPos->istenenAdres().isEmpty());
    EXPECT_EQ(pos->WebBrowserPos->tarayici(), nullptr);
}

// A request that gets no number (here: the customer is unknown to the database) opens nothing:
// the user is told, the waiting text is replaced, an earlier page does not stay.
TEST_F(SanalPos, NoRequestNumberOpensNoPageAndSaysSo)
{
    TfrmListeMain &frm = bayi();
    posSayfasiniAc(frm);
    TSanalPosIslemSayfasi *pos = frm.sanalPosSayfasi();
    ASSERT_TRUE(sunucu.bekle(1));
    ASSERT_FALSE(pos->WebBrowserPos->istenenAdres().isEmpty());

    fx.sql(QStringLiteral("DELETE FROM tb_carisabit WHERE cari_kod=:C"), {{QStringLiteral("C"), companydb::kDemoDealerCode}});
    const int onceki = odemeIstegi();
    pos->btnPos->click();
    EXPECT_EQ(odemeIstegi(), onceki);
    EXPECT_EQ(fx.gosterilenMesajlar(), QStringList{OdemeIstegiKaydedilemediMesaji()});
    EXPECT_EQ(fx.messages.shown[0].kind, Dikkat);
    EXPECT_EQ(pos->lblPosBekleyiniz->text(), QStringLiteral("Ödeme isteği kaydedilemediği için sanal pos sayfası açılmadı."));
    EXPECT_TRUE(pos->WebBrowserPos->istenenAdres().isEmpty());
    EXPECT_EQ(sunucu.istekler.size(), 1);
    EXPECT_TRUE(disTarayici.isEmpty());

    // The returns page the same way.
    fx.messages.clear();
    frm.btnIadeClick();
    EXPECT_EQ(fx.gosterilenMesajlar(),
              QStringList{QStringLiteral("İade isteği kaydedilemedi. İade sayfası açılmadı; lütfen tekrar deneyiniz.")});
    EXPECT_EQ(frm.iadeSayfasi()->pnlIade->text(), QStringLiteral("İade isteği kaydedilemediği için iade sayfası açılmadı."));
    EXPECT_TRUE(frm.iadeSayfasi()->WebBrowserIade->istenenAdres().isEmpty());
}

// An address from the database opens only as https (or http where the deployment allows it).
TEST_F(SanalPos, AnUnsafeAddressFromTheDatabaseIsNotOpened)
{
    dagitim(QString(), false);
    ayarla();
    fx.kurBayi();
    TfrmListeMain &frm = baslat();
    posSayfasiniAc(frm);
    EXPECT_EQ(fx.gosterilenMesajlar(), QStringList{GuvensizAdresMesaji(QStringLiteral("Sanal pos"))});
    EXPECT_EQ(frm.sanalPosSayfasi()->WebBrowserPos->tarayici(), nullptr);

    fx.messages.clear();
    fx.sql(QStringLiteral("UPDATE tb_ayarlar SET IADEURL='javascript:alert(1)//'"));
    frm.properties().IadeUrl = QStringLiteral("javascript:alert(1)//");
    frm.btnIadeClick();
    EXPECT_EQ(fx.gosterilenMesajlar(), QStringList{GuvensizAdresMesaji(QStringLiteral("İade"))});
    EXPECT_EQ(frm.iadeSayfasi()->WebBrowserIade->tarayici(), nullptr);
    EXPECT_TRUE(sunucu.istekler.isEmpty());
}

// The order's card payment: the submission registers the order's request, shows "Sanal Pos
// İşlem" with the button pressed and loads the page of that request; the page's own request
// ("DIREK POS") is not made. A later visit of the page registers as usual.
TEST_F(SanalPos, OrderCardPaymentLoadsItsRequestWithoutASecondOne)
{
    for (const bool harici : {false, true}) {
        SCOPED_TRACE(harici ? "external browser" : "embedded browser");
        AnaPencereFixture x;
        x.sql(QStringLiteral("UPDATE tb_carisabit SET PESIN_ODEME=1 WHERE cari_kod=:C"),
              {{QStringLiteral("C"), companydb::kDemoDealerCode}});
        const QString stok = x.companyDb.db().scalar(QStringLiteral("SELECT MIN(STOK_KODU) FROM TB_STOKSABIT WHERE PASIF=0")).toString();
        x.sql(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,"
                             " kayit_id) values (:C, :S, 40, 'H', '', :T, :C)"),
              {{QStringLiteral("C"), companydb::kDemoDealerCode}, {QStringLiteral("S"), stok},
               {QStringLiteral("T"), companydb::kDemoDealerTerminal}});
        dagitimYaz(x, QStringLiteral("[Ayarlar]\nPosHttp=1\n"));
        x.sql(QStringLiteral("UPDATE tb_ayarlar SET SANALPOS_ISACTIVE=1, SANALPOS_WEB_ADRESYENI=:POS, SANALPOS_EXTERNAL=:DIS,"
                             " IS_SIPARISLIMIT=0"),
              {{QStringLiteral("POS"), sunucu.taban() + QStringLiteral("pos/")}, {QStringLiteral("DIS"), harici ? 1 : 0}});
        x.kurBayi();
        ASSERT_TRUE(x.baslat());
        TfrmListeMain &frm = *x.frm;
        frm.resize(1300, 800);
        frm.show();
        frm.actSepetExecute();
        TSepetSayfasi *sepet = frm.sepetSayfasi();
        ASSERT_EQ(sepet->sepetSatirlari().rowCount(), 1);
        x.messages.clear();
        x.messages.answers = {true, true, true, true};
        const int oncekiIstek = sunucu.istekler.size();
        disTarayici.clear();

        sepet->edtNot->setPlainText(QStringLiteral("not"));
        sepet->btnHemenGonder->click();

        const db::ResultSet istekler = x.companyDb.db().query(QStringLiteral("SELECT odeme_no, siparis_not FROM tb_odemeistek"));
        ASSERT_EQ(istekler.rowCount(), 1) << x.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(istekler.str(0, "siparis_not"), QStringLiteral("not"));
        const QString sayfa = QStringLiteral("pos/Home/IndexNewLite?SiparisOnNo=%1").arg(istekler.toInt(0, "odeme_no"));
        EXPECT_TRUE(x.gosterilenMesajlar().contains(QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz.")))
            << x.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(frm.aktifSayfa(), frm.tabSanalPOS);
        EXPECT_EQ(frm.pgcSanalPos->currentWidget(), frm.tabPos);
        EXPECT_TRUE(frm.btnSanalPos->isChecked());
        EXPECT_EQ(frm.tabPos->property("tag").toInt(), 0);
        if (harici) {
            EXPECT_EQ(disTarayici, QStringList{sunucu.taban() + sayfa});
        } else {
            ASSERT_TRUE(sunucu.bekle(oncekiIstek + 1));
            EXPECT_EQ(sunucu.istekler.mid(oncekiIstek), QStringList{QLatin1Char('/') + sayfa});
            EXPECT_TRUE(disTarayici.isEmpty());
        }

        // The next visit of the page is the user's own: it registers a direct payment.
        frm.pgcSanalPos->setCurrentWidget(frm.tabPosMakbuz);
        frm.pgcSanalPos->setCurrentWidget(frm.tabPos);
        EXPECT_EQ(x.companyDb.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_odemeistek WHERE siparis_not='DIREK POS'")).toInt(), 1);
    }
}

// The return request: a dealer sends his terminal number and name, a sales rep his code and an
// empty name; every visit registers a request and loads the returns page for its number.
TEST_F(SanalPos, ReturnRequestOfADealerAndOfASalesRep)
{
    struct Vaka {
        const char *ad;
        bool plasiyer;
    };
    for (const Vaka &v : {Vaka{"dealer", false}, Vaka{"sales rep", true}}) {
        SCOPED_TRACE(v.ad);
        AnaPencereFixture x;
        YerelWebSunucusu web;
        dagitimYaz(x, QStringLiteral("[Ayarlar]\nPosHttp=1\n"));
        x.sql(QStringLiteral("UPDATE tb_ayarlar SET IADE_AKTIF=1, IADEURL=:U"), {{QStringLiteral("U"), web.taban() + QStringLiteral("iade/giris")}});
        const QString cari = v.plasiyer ? QStringLiteral("1201") : companydb::kDemoDealerCode;
        if (v.plasiyer)
            x.kurPlasiyer(cari);
        else
            x.kurBayi();
        ASSERT_TRUE(x.baslat());
        TfrmListeMain &frm = *x.frm;
        frm.show();
        ASSERT_FALSE(frm.btnIade->isHidden());
        frm.btnIade->click();
        EXPECT_EQ(frm.aktifSayfa(), frm.TabIade);

        const db::ResultSet r = x.companyDb.db().query(QStringLiteral("SELECT * FROM tb_iadeistek"));
        ASSERT_EQ(r.rowCount(), 1);
        const TProgramUser &u = frm.user();
        EXPECT_EQ(r.str(0, "cari_kodu"), cari);
        EXPECT_EQ(r.str(0, "rol"), u.IadeYetki);
        EXPECT_EQ(r.str(0, "kull_id"), v.plasiyer ? u.PlasiyerKodu : QString::number(companydb::kDemoDealerTerminal));
        EXPECT_EQ(r.str(0, "kull_isim"), v.plasiyer ? QString() : u.Cariisim);
        EXPECT_FALSE(v.plasiyer ? u.PlasiyerKodu.isEmpty() : u.Cariisim.isEmpty());
        EXPECT_EQ(r.toInt(0, "plasiyermi"), v.plasiyer ? 1 : 0);

        ASSERT_TRUE(web.bekle(1));
        EXPECT_EQ(web.istekler[0], QStringLiteral("/iade/giris?iadegirisid=%1").arg(r.toInt(0, "iade_no")));
        EXPECT_EQ(frm.iadeSayfasi()->pnlIade->text(),
                  QStringLiteral("İade işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."));

        // Leaving and coming back is a new visit: a new request.
        frm.btnArama->click();
        frm.btnIade->click();
        EXPECT_EQ(x.companyDb.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_iadeistek")).toInt(), 2);
        ASSERT_TRUE(web.bekle(2));
    }
}

// "Sanal Pos 2" shows only with an active PERNAKOLU system, and loads that system's page with the
// user's and the customer's codes, percent-encoded.
TEST_F(SanalPos, SecondPaymentSystemAndItsAddress)
{
    struct Vaka {
        const char *ad;
        const char *sistem;
        int aktif;
        bool gorunur;
    };
    for (const Vaka &v : {Vaka{"active", "PERNAKOLU", 1, true}, Vaka{"inactive", "PERNAKOLU", 0, false},
                          Vaka{"another system", "BASKA", 1, false}}) {
        SCOPED_TRACE(v.ad);
        AnaPencereFixture x;
        YerelWebSunucusu web;
        dagitimYaz(x, QStringLiteral("[Ayarlar]\nPosHttp=1\n"));
        x.sql(QStringLiteral("UPDATE tb_ayarlar SET SANALPOS_ISACTIVE=1"));
        x.sql(QStringLiteral("INSERT INTO tb_snlps_DigerOdemeSistemleri (SISTEM_ADI, URL, ISAKTIF) VALUES (:S, :U, :A)"),
              {{QStringLiteral("S"), QString::fromLatin1(v.sistem)}, {QStringLiteral("U"), web.taban() + QStringLiteral("p2/")},
               {QStringLiteral("A"), v.aktif}});
        x.kurBayi();
        ASSERT_TRUE(x.baslat());
        TfrmListeMain &frm = *x.frm;
        EXPECT_EQ(frm.pgcSanalPos->sayfaGorunur(frm.tabPos2), v.gorunur);
        if (!v.gorunur)
            continue;
        frm.show();
        frm.btnSanalPos->click();
        frm.pgcSanalPos->setCurrentWidget(frm.tabPos2);
        ASSERT_TRUE(web.bekle(1));
        EXPECT_EQ(web.istekler[0], QStringLiteral("/p2/sanalpos3?Tutar=0&SabitTutar=false&KullId=1203&CariKod=1203&SiparisNo=0"));
        EXPECT_EQ(frm.sanalPos2Sayfasi()->btnPos2->text(), QStringLiteral("Sayfayı Yenile"));
    }
    // A code that would change the query's shape reaches the page as one value.
    TProgramUser temsilci;
    temsilci.Plasiyermi = QStringLiteral("E");
    temsilci.PlasiyerKodu = QStringLiteral("P 1&Tutar=9");
    temsilci.CariKodu = QStringLiteral("Ş#1+2");
    EXPECT_EQ(TSanalPos2Sayfasi::SanalPos2Adresi(QStringLiteral("https://p2.lurda.example/"), temsilci),
              QStringLiteral("https://p2.lurda.example/sanalpos3?Tutar=0&SabitTutar=false&KullId=P%201%26Tutar%3D9"
                             "&CariKod=%C5%9E%231%2B2&SiparisNo=0"));
}

// The demo's own pages: the demo data folder holds them, the demo database points at them, and
// with the demo's switch the embedded browser shows them (pictures of the pages under a display).
TEST_F(SanalPos, DemoPagesOpenFromTheDemoFolderOnlyWithTheDemoSwitch)
{
    const QString klasor = companydb::writeDemoWebPages(fx.companyDb.dir());
    dagitim(QStringLiteral("[Demo]\nSayfaKlasoru=%1\n").arg(klasor), false);
    fx.sql(QStringLiteral("INSERT INTO tb_snlps_DigerOdemeSistemleri (SISTEM_ADI, URL, ISAKTIF) VALUES ('ESKI', 'https://x/', 0)"));
    fx.kurBayi();
    TfrmListeMain &frm = baslat();
    frm.resize(1300, 860);
    EXPECT_FALSE(frm.btnSanalPos->isHidden());
    EXPECT_FALSE(frm.btnIade->isHidden());
    EXPECT_TRUE(frm.pgcSanalPos->sayfaGorunur(frm.tabPos2));
    ASSERT_NE(frm.imgPOS->pixmap().width(), 0);

    frm.btnSanalPos->click();
    frm.pgcSanalPos->setCurrentWidget(frm.tabPosDuyuru);
    ekranResmiKaydet(frm, QStringLiteral("sanalpos_duyuru"));

    frm.pgcSanalPos->setCurrentWidget(frm.tabPos);
    TSanalPosIslemSayfasi *pos = frm.sanalPosSayfasi();
    EXPECT_EQ(fx.gosterilenMesajlar(), QStringList{});
    ASSERT_TRUE(pos->WebBrowserPos->istenenAdres().isLocalFile()) << pos->WebBrowserPos->istenenAdres().toString().toStdString();
    EXPECT_EQ(sayfaMetni(pos->WebBrowserPos, QStringLiteral("no")),
              fx.companyDb.db().scalar(QStringLiteral("SELECT MAX(odeme_no) FROM tb_odemeistek")).toString());
    QTest::qWait(300); // let the page paint before its picture
    ekranResmiKaydet(frm, QStringLiteral("sanalpos_islem"));

    frm.pgcSanalPos->setCurrentWidget(frm.tabPos2);
    EXPECT_EQ(sayfaMetni(frm.sanalPos2Sayfasi()->WebBrowserPos2, QStringLiteral("cari")), companydb::kDemoDealerCode);
    QTest::qWait(300);
    ekranResmiKaydet(frm, QStringLiteral("sanalpos_2"));

    frm.btnIade->click();
    EXPECT_EQ(sayfaMetni(frm.iadeSayfasi()->WebBrowserIade, QStringLiteral("no")),
              fx.companyDb.db().scalar(QStringLiteral("SELECT MAX(iade_no) FROM tb_iadeistek")).toString());
    QTest::qWait(300);
    ekranResmiKaydet(frm, QStringLiteral("iade"));
}

// Without the demo's switch the same file addresses are refused.
TEST_F(SanalPos, DemoFileAddressesNeedTheDemoSwitch)
{
    companydb::writeDemoWebPages(fx.companyDb.dir());
    dagitim(QString(), false);
    fx.kurBayi();
    TfrmListeMain &frm = baslat();
    posSayfasiniAc(frm);
    EXPECT_EQ(fx.gosterilenMesajlar(), QStringList{GuvensizAdresMesaji(QStringLiteral("Sanal pos"))});
    EXPECT_EQ(frm.sanalPosSayfasi()->WebBrowserPos->tarayici(), nullptr);
}

} // namespace
