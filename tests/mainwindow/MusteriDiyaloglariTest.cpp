// The customer dialogs of the finance side on the assembled window: "Müşteri Bilgileri" from the
// tool bar of a sales rep, and "Kargom Nerede" from the invoice detail, which opens the carrier's
// tracking page inside the window (served here by a loopback HTTP server).

#include "WebMotoru.h"
#include "YerelWebSunucusu.h"

#include "EkranResmi.h"
#include "FaturaOrtami.h"

#include "finance/CariHareketSayfasi.h"
#include "finance/frmFaturaDetay.h"
#include "finance/frmKargoNerede.h"
#include "finance/frmMusteriBilgi.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

// Collects the title of every group box under w, in the order findChildren returns them. The test
// compares the whole list, so a box that is added, dropped or reordered fails it.
QStringList gruplar(QWidget &w)
{
    QStringList out;
    for (QGroupBox *g : w.findChildren<QGroupBox *>())
        out << g->title();
    return out;
}

// The customer fields are set on the user after the window has started. The dialog can only show
// them if it reads them from the user when it opens, not when the window was built.
TEST(MusteriBilgileri, ARepSeesTheCurrentCustomerAsPlainCentredText)
{
    AnaPencereFixture fx;
    fx.kurPlasiyer(companydb::kDemoDealerCode);
    // The messages the fixture recorded are joined into the failure text, so a start that fails
    // says why.
    ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    TfrmListeMain &frm = *fx.frm;
    // The window is shown first because isVisible on a child is true only when every ancestor is
    // visible too.
    frm.show();
    ASSERT_TRUE(frm.btnMusteriBilgi->isVisible());
    ASSERT_TRUE(frm.actMusteriBilgileri->isEnabled());
    // A name on file that looks like markup is shown as written.
    TProgramUser &u = frm.user();
    // The name is compared through toPlainText against the raw string. That holds only if the tags
    // and the ampersand go into the box as plain text and are not read as rich text.
    u.Cariisim = QStringLiteral("<b>Öztürk</b> & Oğulları Oto <i>Yedek</i>");
    u.CariAdres = QStringLiteral("Küçük Sanayi Sitesi 4. Blok No:12");
    u.CariIl = QStringLiteral("DENİZLİ");
    u.CariIlce = QStringLiteral("PAMUKKALE");
    u.CariTel = QStringLiteral("0258 555 12 34");

    // The first lambda opens the dialog and the second inspects it while it is modal. The returned
    // flag tells whether a TfrmMusteriBilgi appeared at all.
    bool acildi = modalPencereIle<TfrmMusteriBilgi>([&] { frm.btnMusteriBilgi->click(); }, [&](TfrmMusteriBilgi &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Müşteri Bilgileri"));
        EXPECT_EQ(gruplar(d), (QStringList{"Müşteri Ünvanı", "Müşteri Adresi", "İl / İlçe", "Telefon"}));
        EXPECT_EQ(d.mmUnvan->toPlainText(), u.Cariisim);
        EXPECT_EQ(d.mmAdres->toPlainText(), u.CariAdres);
        // The city and the district share one box, joined as "İl / İlçe", for example "DENİZLİ /
        // PAMUKKALE".
        EXPECT_EQ(d.mmIlIlce->toPlainText(), QStringLiteral("DENİZLİ / PAMUKKALE"));
        EXPECT_EQ(d.mmTelefon->toPlainText(), u.CariTel);
        for (QPlainTextEdit *m : {d.mmUnvan, d.mmAdres, d.mmIlIlce, d.mmTelefon}) {
            EXPECT_TRUE(m->isReadOnly());
            // All four boxes must be read-only and centred horizontally through the default text
            // option of their document.
            EXPECT_EQ(m->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
        }
        EXPECT_EQ(d.btnTamam->text(), QStringLiteral("Tamam"));
        ekranResmiKaydet(d, QStringLiteral("musteri_bilgileri"));
        // Tamam must close the dialog itself; this is checked right after the click, still inside
        // the callback.
        d.btnTamam->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(acildi);

    // Ctrl+X reaches the same dialog with the customer chosen since.
    u.Cariisim = QStringLiteral("İKİNCİ MÜŞTERİ");
    // The action is triggered directly instead of through the button. The new name shows that each
    // opening reads the user's current fields.
    acildi = modalPencereIle<TfrmMusteriBilgi>([&] { frm.actMusteriBilgileri->trigger(); },
                                              [&](TfrmMusteriBilgi &d) { EXPECT_EQ(d.mmUnvan->toPlainText(), u.Cariisim); });
    EXPECT_TRUE(acildi);
}

// For a dealer the button is hidden and triggering the action opens no dialog, so modalPencereIle
// returns false and the empty inspector never runs.
TEST(MusteriBilgileri, ADealerHasNoCustomerInformationAction)
{
    AnaPencereFixture fx;
    fx.kurBayi();
    ASSERT_TRUE(fx.baslat());
    fx.frm->show();
    EXPECT_FALSE(fx.frm->btnMusteriBilgi->isVisible());
    EXPECT_FALSE(modalPencereIle<TfrmMusteriBilgi>([&] { fx.frm->actMusteriBilgileri->trigger(); },
                                                   [](TfrmMusteriBilgi &) {}));
}

// TakipAdresi joins the base address, the path /iactive/mngkargo_gonderitakip.asp and the two
// values as query items. A trailing slash on the base is not doubled, and spaces around the base
// are trimmed. Characters such as &, =, space and # in the shipment number are percent-encoded, so
// "A&B=1" becomes "A%26B%3D1". Any scheme other than http or https, a base that already has a
// query, or an empty base gives an empty string.
TEST(KargomNerede, TheTrackingAddressKeepsToTheWebAndEncodesItsValues)
{
    struct Durum {
        const char *taban, *kargo, *musteri, *beklenen;
    };
    const Durum durumlar[] = {
        {"https://kargo.example", "000123", "123456789",
         "https://kargo.example/iactive/mngkargo_gonderitakip.asp?txtSiparisNo=000123&musterino=123456789"},
        {"http://kargo.example:8080/takip/", "A&B=1", "123456789",
         "http://kargo.example:8080/takip/iactive/mngkargo_gonderitakip.asp?txtSiparisNo=A%26B%3D1&musterino=123456789"},
        {" https://kargo.example ", "12 3#", "123456789",
         "https://kargo.example/iactive/mngkargo_gonderitakip.asp?txtSiparisNo=12%203%23&musterino=123456789"},
        {"ftp://kargo.example", "000123", "123456789", ""},
        {"javascript:alert(1)", "000123", "123456789", ""},
        {"file:///etc/passwd", "000123", "123456789", ""},
        {"https://kargo.example/?x=1", "000123", "123456789", ""},
        {"", "000123", "123456789", ""},
    };
    // The base and the shipment number are printed on failure, so the failing case can be told
    // apart.
    for (const Durum &d : durumlar)
        EXPECT_EQ(TfrmKargoNerede::TakipAdresi(QString::fromUtf8(d.taban), QString::fromUtf8(d.kargo),
                                               QString::fromUtf8(d.musteri)),
                  QString::fromUtf8(d.beklenen))
            << d.taban << " " << d.kargo;
    // A customer number is valid when it is exactly nine digits after trimming. Eight or ten
    // digits fail, as does one with a letter or the empty string.
    for (const auto &[no, gecerli] : std::vector<std::pair<QString, bool>>{
             {"123456789", true}, {" 123456789 ", true}, {"12345678", false}, {"1234567890", false},
             {"12345678a", false}, {"", false}})
        EXPECT_EQ(TfrmKargoNerede::MusteriNoGecerli(no), gecerli) << no.toStdString();
}

// The demo dealer on the statement page of a deployment whose [Kargo] section is given.
struct KargoOrtami : FaturaOrtami {
    // The given lines are placed under a [Kargo] header and passed to FaturaOrtami as bytes, so
    // each test writes only its keys.
    explicit KargoOrtami(const QString &kargoBolumu)
        : FaturaOrtami("[Kargo]\n" + kargoBolumu.toUtf8())
    {
    }
    // Double-clicks the first invoice's row; the invoice detail goes to adim.
    bool faturaAc(const std::function<void(TFrmFaturaDetay &)> &adim) { return ac(fatura, adim); }
    // This member is initialised after the base class, from ilkFatura; faturaAc reads it when it
    // opens the invoice.
    const QString fatura = ilkFatura();
};

TEST(KargomNerede, TheInvoiceDetailOpensTheCarriersPageForTheShipmentInsideTheWindow)
{
    // The server answers every request with this fixed page, and its address becomes TakipAdresi
    // below.
    YerelWebSunucusu sunucu(QByteArrayLiteral("<html><head><title>MNG Kargo</title></head>"
                                              "<body><h1>Gönderi Takip</h1><p>Kargonuz yolda.</p></body></html>"));
    // Dagitim=Lurda switches the button on; the next test shows that this comparison is exact.
    KargoOrtami fx(QStringLiteral("Dagitim=Lurda\nTakipAdresi=%1\nMusteriNo=123456789\n").arg(sunucu.adres()));
    // The invoice number has 15 characters. Its last six are the shipment number passed to the
    // tracking dialog.
    ASSERT_EQ(fx.fatura.size(), 15);
    QString sayfaMetni;
    bool kargoAcildi = false;
    EXPECT_TRUE(fx.faturaAc([&](TFrmFaturaDetay &d) {
        ASSERT_TRUE(d.btnKargoNerede->isVisible());
        EXPECT_EQ(d.btnKargoNerede->text(), QStringLiteral("Kargom Nerede"));
        kargoAcildi = modalPencereIle<TfrmKargoNerede>([&] { d.btnKargoNerede->click(); }, [&](TfrmKargoNerede &k) {
            EXPECT_EQ(k.windowTitle(), QStringLiteral("Kargom Nerede"));
            // fKargoNo holds the last six characters of the invoice number.
            EXPECT_EQ(k.fKargoNo, fx.fatura.right(6));
            const QString yol = QStringLiteral("/iactive/mngkargo_gonderitakip.asp?txtSiparisNo=%1&musterino=123456789")
                                    .arg(fx.fatura.right(6));
            // The URL is compared fully encoded, so the query reads exactly as the server will
            // receive it.
            EXPECT_EQ(k.webKargoNerede->url().toString(QUrl::FullyEncoded), sunucu.adres() + yol);
            // The page's own loading: the engine did not always reach the loopback server on this
            // machine within minutes, so it runs where LURDA_WEB_TESTI is set.
            if (!qEnvironmentVariableIsSet("LURDA_WEB_TESTI"))
                return;
            // The test waits up to 180000 ms, that is three minutes, for the server to log a
            // request. The first path logged must be the tracking path with its query.
            ASSERT_TRUE(YerelWebSunucusu::bekle([&] { return !sunucu.istekler.isEmpty(); }, 180000));
            EXPECT_EQ(sunucu.istekler.first(), yol);
            // What the user reads is the carrier's page.
            ASSERT_TRUE(YerelWebSunucusu::bekle([&] {
                // toPlainText answers through a callback, not as a return value. So each poll asks
                // again and keeps the latest answer in sayfaMetni until it holds the page's
                // sentence.
                k.webKargoNerede->page()->toPlainText([&](const QString &metin) { sayfaMetni = metin; });
                return sayfaMetni.contains(QStringLiteral("Kargonuz yolda."));
            }, 180000));
            EXPECT_TRUE(sayfaMetni.contains(QStringLiteral("Gönderi Takip")));
            ekranResmiKaydet(k, QStringLiteral("kargom_nerede"));
        });
    }));
    // This is set only if the tracking dialog appeared inside the invoice-detail callback.
    EXPECT_TRUE(kargoAcildi);
    // A tracking page that opens successfully shows no message box on the way.
    EXPECT_TRUE(fx.gosterilenMesajlar().isEmpty()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
}

TEST(KargomNerede, OtherDeploymentsHideTheButtonAndABadSettingIsSaid)
{
    {
        // Another deployment name hides the button, even when the address and the customer number
        // are valid.
        KargoOrtami fx(QStringLiteral("Dagitim=Baska\nTakipAdresi=https://kargo.example\nMusteriNo=123456789\n"));
        EXPECT_TRUE(fx.faturaAc([](TFrmFaturaDetay &d) { EXPECT_FALSE(d.btnKargoNerede->isVisible()); }));
    }
    {
        // "lurda" is not the deployment's name: the comparison is exact.
        KargoOrtami fx(QStringLiteral("Dagitim=lurda\nTakipAdresi=https://kargo.example\nMusteriNo=123456789\n"));
        // The lowercase spelling hides the button as well.
        EXPECT_TRUE(fx.faturaAc([](TFrmFaturaDetay &d) { EXPECT_FALSE(d.btnKargoNerede->isVisible()); }));
    }
    // There are two bad settings under Lurda: a javascript base address and a five-digit customer
    // number. In both the button stays visible, but clicking it opens no dialog.
    for (const QString &ayar : {QStringLiteral("TakipAdresi=javascript:alert(1)\nMusteriNo=123456789\n"),
                                QStringLiteral("TakipAdresi=https://kargo.example\nMusteriNo=12345\n")}) {
        SCOPED_TRACE(ayar.toStdString());
        KargoOrtami fx(QStringLiteral("Dagitim=Lurda\n") + ayar);
        bool kargoAcildi = false;
        EXPECT_TRUE(fx.faturaAc([&](TFrmFaturaDetay &d) {
            ASSERT_TRUE(d.btnKargoNerede->isVisible());
            kargoAcildi = modalPencereIle<TfrmKargoNerede>([&] { d.btnKargoNerede->click(); }, [](TfrmKargoNerede &) {});
        }));
        EXPECT_FALSE(kargoAcildi);
        // Each bad setting must show exactly one message, a Dikkat that begins with "Kargo takip
        // bilgileri eksik".
        ASSERT_EQ(fx.messages.shown.size(), 1);
        EXPECT_TRUE(fx.messages.shown.at(0).text.startsWith(QStringLiteral("Kargo takip bilgileri eksik")));
        EXPECT_EQ(fx.messages.shown.at(0).kind, Dikkat);
    }
}

} // namespace
