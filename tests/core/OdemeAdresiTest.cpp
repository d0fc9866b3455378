// The card-payment page opens only over TLS, plain http only where the deployment allows it.
#include "TestSupport.h"

#include "core/Messages.h"
#include "core/OdemeAdresi.h"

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

} // namespace
