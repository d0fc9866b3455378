#include "core/OdemeAdresi.h"

#include "core/Messages.h"

#include <QDesktopServices>

namespace {

std::function<bool(const QUrl &)> &acici()
{
    static std::function<bool(const QUrl &)> fn;
    return fn;
}

} // namespace

QUrl OdemeAdresi(const QString &adres, bool httpIzinli)
{
    const QUrl url(adres.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return QUrl();
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || (httpIzinli && scheme == QLatin1String("http")))
        return url;
    return QUrl();
}

bool OdemeSayfasiniAc(const QString &adres, bool httpIzinli)
{
    const QUrl url = OdemeAdresi(adres, httpIzinli);
    if (url.isEmpty()) {
        UyariGoster(QStringLiteral("Sanal pos sayfasının adresi güvenli (https) bir adres değil; sayfa açılmadı. "
                                   "Lütfen firmanızla görüşünüz."),
                    Dikkat);
        return false;
    }
    return acici() ? acici()(url) : QDesktopServices::openUrl(url);
}

void setOdemeSayfasiAcici(std::function<bool(const QUrl &)> fn)
{
    acici() = std::move(fn);
}
