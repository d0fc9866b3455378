#include "MiktarKontrol.h"

namespace sepet {

int MiktarCoz(const QString &metin, QString *hata)
{
    auto hataVer = [&](const QString &m) {
        if (hata)
            *hata = m;
        return 0;
    };
    const QString t = metin.trimmed();
    if (t.isEmpty())
        return hataVer(QStringLiteral("Lütfen sipariş miktarını giriniz."));
    if (t.startsWith(QLatin1Char('-')))
        return hataVer(QStringLiteral("Sipariş miktarı sıfırdan büyük olmalıdır."));
    if (t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('.')))
        return hataVer(QStringLiteral("Sipariş miktarı tam sayı olmalıdır; küsuratlı miktar girilemez."));
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return hataVer(QStringLiteral("Sipariş miktarı yalnızca rakamlardan oluşmalıdır."));
    }
    if (t.size() > 7 || t.toInt() > kEnBuyukMiktar)
        return hataVer(QStringLiteral("Sipariş miktarı en fazla 1.000.000 olabilir."));
    const int miktar = t.toInt();
    if (miktar <= 0)
        return hataVer(QStringLiteral("Sipariş miktarı sıfırdan büyük olmalıdır."));
    if (hata)
        hata->clear();
    return miktar;
}

int MinimumKat(int minSiparis)
{
    return minSiparis > 0 ? minSiparis : 1;
}

bool MinimumKatiMi(int miktar, int minSiparis)
{
    return miktar % MinimumKat(minSiparis) == 0;
}

int KoliYuvarlama(int miktar, int koliAdedi, int minSiparis)
{
    if (koliAdedi < 2 || miktar == koliAdedi || miktar % koliAdedi == 0)
        return 0;
    if (2 * miktar < koliAdedi) // quantity / carton below one half
        return 0;
    const long long yuvarlanmis = (static_cast<long long>(miktar) + koliAdedi - 1) / koliAdedi * koliAdedi;
    if (yuvarlanmis > kEnBuyukMiktar || !MinimumKatiMi(int(yuvarlanmis), minSiparis))
        return 0;
    return int(yuvarlanmis);
}

} // namespace sepet
