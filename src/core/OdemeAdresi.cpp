/*
 * Decides which payment page addresses may be opened, and opens them. WebAdresKurali builds the
 * rule from the properties and from a demo folder read from the INI file beside the settings file.
 * OdemeAdresi applies the rule and returns an empty URL for anything refused. OdemeSayfasiniAc
 * shows a warning for a refused address, or hands an accepted one to the installed opener or the
 * desktop.
 */
#include "core/OdemeAdresi.h"

#include "core/DeploymentValues.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/Properties.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace {

std::function<bool(const QUrl &)> &acici()
{
    // An empty function means the desktop opens the page; setOdemeSayfasiAcici installs a
    // replacement, and an empty replacement puts the desktop back.
    static std::function<bool(const QUrl &)> fn;
    return fn;
}

// A file of the demo's page folder (links resolved, so "..", symbolic links and the folder's
// name as a prefix of another folder's do not lead out of it).
bool demoDosyasi(const QUrl &url, const QString &demoKlasoru)
{
    if (demoKlasoru.trimmed().isEmpty() || !url.isLocalFile() || !url.host().isEmpty())
        return false;
    const QString klasor = QFileInfo(demoKlasoru.trimmed()).canonicalFilePath();
    const QString dosya = QFileInfo(url.toLocalFile()).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so a missing folder or file is
    // refused; the trailing '/' keeps /demo from matching /demo2/x.
    return !klasor.isEmpty() && !dosya.isEmpty() && dosya.startsWith(klasor + QLatin1Char('/'));
}

} // namespace

AdresKurali WebAdresKurali(const TProperties &properties)
{
    // The demo's switch is read where it is used: no deployment's Dagitim.ini has it.
    IniFile dagitim(QFileInfo(properties.AyarlarDosyasi()).dir().filePath(DeploymentValues::fileName()));
    QString demoKlasoru;
    if (dagitim.load())
        demoKlasoru = dagitim.value(QStringLiteral("Demo"), QStringLiteral("SayfaKlasoru")).value_or(QString()).trimmed();
    return {properties.PosHttpIzinli(), demoKlasoru};
}

QUrl OdemeAdresi(const QString &adres, const AdresKurali &kural)
{
    const QUrl url(adres.trimmed(), QUrl::StrictMode);
    // An invalid address, or one carrying a user name or password, is refused.
    if (!url.isValid() || !url.userInfo().isEmpty())
        return QUrl();
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file"))
        return demoDosyasi(url, kural.demoKlasoru) ? url : QUrl();
    // Any address that is not a file URL must name a host.
    if (url.host().isEmpty())
        return QUrl();
    // https always passes, and http passes only when the rule allows it; every other scheme is
    // refused.
    if (scheme == QLatin1String("https") || (kural.httpIzinli && scheme == QLatin1String("http")))
        return url;
    return QUrl();
}

QUrl OdemeAdresi(const QString &adres, bool httpIzinli)
{
    return OdemeAdresi(adres, AdresKurali{httpIzinli, {}});
}

QString SorguluAdres(const QString &tabanVeYol, const QList<QPair<QString, QString>> &degerler)
{
    QString adres = tabanVeYol;
    // Values are percent-encoded and keys are appended as given; for example, base x?a=1 with the
    // pair b and "c d" gives x?a=1&b=c%20d.
    QChar ayirac = adres.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    for (const auto &[anahtar, deger] : degerler) {
        adres += ayirac + anahtar + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(deger));
        ayirac = QLatin1Char('&');
    }
    return adres;
}

QString OdemeSayfasiAdresi(const QString &sanalPosUrl, qlonglong odemeNo)
{
    return SorguluAdres(sanalPosUrl + QStringLiteral("Home/IndexNewLite"),
                        {{QStringLiteral("SiparisOnNo"), QString::number(odemeNo)}});
}

QString OdemeIstegiKaydedilemediMesaji()
{
    return QStringLiteral("Ödeme isteği kaydedilemedi. Sanal pos sayfası açılmadı; lütfen tekrar deneyiniz.");
}

QString GuvensizAdresMesaji(const QString &sayfa)
{
    return sayfa + QStringLiteral(" sayfasının adresi güvenli (https) bir adres değil; sayfa açılmadı. "
                                  "Lütfen firmanızla görüşünüz.");
}

bool OdemeSayfasiniAc(const QString &adres, const AdresKurali &kural)
{
    const QUrl url = OdemeAdresi(adres, kural);
    if (url.isEmpty()) {
        UyariGoster(GuvensizAdresMesaji(QStringLiteral("Sanal pos")), Dikkat);
        return false;
    }
    return acici() ? acici()(url) : QDesktopServices::openUrl(url);
}

bool OdemeSayfasiniAc(const QString &adres, bool httpIzinli)
{
    return OdemeSayfasiniAc(adres, AdresKurali{httpIzinli, {}});
}

void setOdemeSayfasiAcici(std::function<bool(const QUrl &)> fn)
{
    acici() = std::move(fn);
}
