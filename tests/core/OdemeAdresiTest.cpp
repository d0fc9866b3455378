// The card-payment page opens only over TLS, plain http only where the deployment allows it.
#include "TestSupport.h"

#include "core/Messages.h"
#include "core/OdemeAdresi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct AdresVakasi {
    const char *adres;
    bool httpIzinli;
    bool acilir;
};

class OdemeSayfasiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setOdemeSayfasiAcici([this](const QUrl &url) {
            acilan << url.toString();
            return true;
        });
    }
    void TearDown() override { setOdemeSayfasiAcici({}); }

    QStringList acilan;
    RecordingMessageSeam messages;
    ScopedMessageSeam installed{&messages};
};

TEST_F(OdemeSayfasiTest, OpensOnlyHttpsOrHttpWhereTheDeploymentSaysSo)
{
    const AdresVakasi vakalar[] = {
        {"https://pos.lurda.com.tr/Home/IndexNewLite?SiparisOnNo=12", false, true},
        {"HTTPS://pos.lurda.com.tr/Home/IndexNewLite?SiparisOnNo=12", false, true},
        {"http://pos.lurda.com.tr/Home/IndexNewLite?SiparisOnNo=12", false, false},
        {"http://pos.lurda.com.tr/Home/IndexNewLite?SiparisOnNo=12", true, true},
        {"file:///etc/passwd", true, false},
        {"javascript:alert(1)", true, false},
        {"ftp://pos.lurda.com.tr/x", true, false},
        {"pos.lurda.com.tr/Home/IndexNewLite?SiparisOnNo=12", true, false},
        {"Home/IndexNewLite?SiparisOnNo=12", false, false},
        {"https://kullanici:sifre@pos.lurda.com.tr/", false, false},
        {"https:///yol", false, false},
    };
    for (const AdresVakasi &v : vakalar) {
        SCOPED_TRACE(v.adres);
        acilan.clear();
        messages.clear();
        const QString adres = QString::fromUtf8(v.adres);
        EXPECT_EQ(OdemeSayfasiniAc(adres, v.httpIzinli), v.acilir);
        if (v.acilir) {
            ASSERT_EQ(acilan.size(), 1);
            EXPECT_EQ(QUrl(acilan[0]), QUrl(adres));
            EXPECT_TRUE(messages.shown.isEmpty());
        } else {
            EXPECT_TRUE(acilan.isEmpty());
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_EQ(messages.shown[0].text,
                      QStringLiteral("Sanal pos sayfasının adresi güvenli (https) bir adres değil; sayfa açılmadı. "
                                     "Lütfen firmanızla görüşünüz."));
            EXPECT_EQ(messages.shown[0].kind, Dikkat);
        }
    }
}

// Files open only inside the demo's page folder, and only when the deployment names it.
TEST(OdemeAdresi, FilesOnlyInsideTheDemoFolder)
{
    QTemporaryDir kok;
    ASSERT_TRUE(kok.isValid());
    const QDir d(kok.path());
    ASSERT_TRUE(d.mkpath(QStringLiteral("web/pos/Home")));
    ASSERT_TRUE(d.mkpath(QStringLiteral("web2")));
    for (const char *yol : {"web/pos/Home/IndexNewLite", "web2/sayfa.html", "gizli.txt"}) {
        QFile f(d.filePath(QString::fromLatin1(yol)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("gizli.txt")), d.filePath(QStringLiteral("web/bag.txt"))));
    const QString web = d.filePath(QStringLiteral("web"));
    auto adres = [&](const QString &yol) { return QUrl::fromLocalFile(d.filePath(yol)).toString(QUrl::FullyEncoded); };
    struct Vaka {
        QString adres;
        QString klasor;
        bool acilir;
    };
    const Vaka vakalar[] = {
        {adres(QStringLiteral("web/pos/Home/IndexNewLite")) + QStringLiteral("?SiparisOnNo=5"), web, true},
        {adres(QStringLiteral("web/pos/Home/IndexNewLite")), QString(), false},
        {adres(QStringLiteral("gizli.txt")), web, false},
        {adres(QStringLiteral("web2/sayfa.html")), web, false},       // a folder whose name starts the same
        {adres(QStringLiteral("web/bag.txt")), web, false},           // a link leading out
        {QStringLiteral("file://") + web + QStringLiteral("/../gizli.txt"), web, false},
        {adres(QStringLiteral("web/yok.html")), web, false},           // no such file
        {QStringLiteral("file://sunucu") + web + QStringLiteral("/pos/Home/IndexNewLite"), web, false},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.adres.toStdString() + " / " + v.klasor.toStdString());
        EXPECT_EQ(!OdemeAdresi(v.adres, AdresKurali{true, v.klasor}).isEmpty(), v.acilir);
    }
}

// Query values are percent-encoded: none adds a key or cuts the address.
TEST(OdemeAdresi, QueryValuesAreEncoded)
{
    EXPECT_EQ(OdemeSayfasiAdresi(QStringLiteral("https://pos.lurda.com.tr/"), 42),
              QStringLiteral("https://pos.lurda.com.tr/Home/IndexNewLite?SiparisOnNo=42"));
    EXPECT_EQ(SorguluAdres(QStringLiteral("https://iade.lurda.com.tr/giris"), {{QStringLiteral("iadegirisid"), QStringLiteral("7")}}),
              QStringLiteral("https://iade.lurda.com.tr/giris?iadegirisid=7"));
    // A base that has a query already gets the values after it.
    EXPECT_EQ(SorguluAdres(QStringLiteral("https://iade.lurda.com.tr/giris?dil=tr"), {{QStringLiteral("iadegirisid"), QStringLiteral("7")}}),
              QStringLiteral("https://iade.lurda.com.tr/giris?dil=tr&iadegirisid=7"));
    const QString adres = SorguluAdres(QStringLiteral("https://p.lurda.com.tr/s"),
                                       {{QStringLiteral("KullId"), QStringLiteral("a&b=c d+e#f/ğ")}, {QStringLiteral("X"), QString()}});
    EXPECT_EQ(adres, QStringLiteral("https://p.lurda.com.tr/s?KullId=a%26b%3Dc%20d%2Be%23f%2F%C4%9F&X="));
    const QUrl url = OdemeAdresi(adres, false);
    ASSERT_FALSE(url.isEmpty());
    EXPECT_EQ(url.fragment(), QString());
}

} // namespace
