/*
 * Maps the stored codes and numbers of a product row to the Turkish hint texts of its grid cells.
 * Each function is a plain lookup that falls back to an empty string, while listeFiyatiIpucu
 * builds the longer discount hint from an IskontoOzeti.
 */
#include "AramaIpuclari.h"

#include "common/grid/TurkishNumberFormat.h"
#include "stock/StokBilgi.h"

QString stokDurumMetni(const QString &kod, const QString &arayinizMetni)
{
    // Surrounding spaces are dropped before matching, so a padded code still finds its text; any
    // other code yields no hint.
    const QString k = kod.trimmed();
    if (k == QLatin1String("1VAR"))
        return QStringLiteral("Stok Var");
    if (k == QLatin1String("5YOK"))
        return QStringLiteral("Stok Yok");
    if (k == QLatin1String("2KRT"))
        return QStringLiteral("Stok Kritik Miktarda");
    if (k == QLatin1String("3YOL"))
        return QStringLiteral("Stok Tedarik Sürecinde");
    if (k == QLatin1String("4SU"))
        return QStringLiteral("Sipariş Üzerine Getirtilir.");
    if (k == QLatin1String("3ARA"))
        return arayinizMetni;
    if (k == QLatin1String("3MAL"))
        return QStringLiteral("Mal Kabul Aşamasında.");
    return QString();
}

// Codes list their digits in ascending order; a combination not listed here, such as "21", gives
// no hint.
QString alimSepetIpucu(const QString &kod)
{
    const QString k = kod.trimmed();
    if (k == QLatin1String("1"))
        return QStringLiteral("Bu sene almış");
    if (k == QLatin1String("2"))
        return QStringLiteral("Geçen sene almış");
    if (k == QLatin1String("3"))
        return QStringLiteral("Sepette var");
    if (k == QLatin1String("12"))
        return QStringLiteral("Bu Sene ve geçen sene almış");
    if (k == QLatin1String("13"))
        return QStringLiteral("Bu Sene almış ve sepette var");
    if (k == QLatin1String("23"))
        return QStringLiteral("Geçen Sene almış ve sepette var");
    if (k == QLatin1String("123"))
        return QStringLiteral("Bu Sene, geçen sene almış ve sepette var");
    return QString();
}

// Values other than 1 and 2 give no hint.
QString muadilIpucu(int deger, bool stokAyrimi)
{
    if (deger == 1)
        return stokAyrimi ? QStringLiteral("Muadili var, stokta mevcut") : QStringLiteral("Muadili var");
    if (deger == 2)
        return stokAyrimi ? QStringLiteral("Muadili var, stokta mevcut değil") : QStringLiteral("Muadili var");
    return QString();
}

QString kampanyaIpucu(int deger)
{
    if (deger == 1)
        return QStringLiteral("Net Fiyat Kampanyası");
    if (deger == 2)
        return QStringLiteral("Yüzde Kampanyası");
    return QString();
}

// Any positive value counts as having a complementary product.
QString tamamlayiciIpucu(double deger)
{
    return deger > 0 ? QStringLiteral("Tamamlayıcısı var") : QString();
}

QString ipucuTutari(double deger)
{
    return TurkishNumberFormat::format(QStringLiteral("###,##0.00"), deger);
}

QString listeFiyatiIpucu(const IskontoOzeti &ozet)
{
    // Example: rates 10, 5, 0, 3, 2, 0, 0 chain as 10+5+3+2 in SayiMetni's form. The first loop
    // gives 10+ and 5+, the fourth slot gives 3 and the fifth gives +2.
    QString ipucu = QStringLiteral("İskonto : %");
    // The first three discounts chain with a trailing plus, the fourth stands alone, and the
    // campaign and extra discounts follow with a leading plus.
    for (int i = 0; i < 3; ++i)
        if (ozet.oran[i] > 0)
            ipucu += SayiMetni(ozet.oran[i]) + QLatin1Char('+');
    if (ozet.oran[3] > 0)
        ipucu += SayiMetni(ozet.oran[3]);
    for (int i = 4; i < 7; ++i)
        if (ozet.oran[i] > 0)
            ipucu += QLatin1Char('+') + SayiMetni(ozet.oran[i]);
    // Two carriage returns leave an empty line between the discounts and the prices.
    ipucu += QStringLiteral("\r\rNet Fiyat : ") + ipucuTutari(ozet.netMaliyet) + QStringLiteral(" TL\rKDV'li Net Fiyat : ")
        + ipucuTutari(ozet.kdvNetMaliyet) + QStringLiteral(" TL");
    return ipucu;
}
