/*
 * Reads and writes fixed-point numbers in the screens' Turkish form, held as 64-bit integers in
 * units of 10^-basamak. sayiOku checks and reads the text: the sign, then the decimals after the
 * comma, then the thousand groups, then the digit count and the limit, and stops at the first
 * failure. sayiYaz goes the other way: it splits the magnitude by 10^basamak, groups the whole
 * part, pads the decimals and trims them. tutarYaz is sayiYaz fixed at two decimals.
 */
#include "Para.h"

#include <QStringList>

#include <algorithm>

namespace para {

namespace {

// The result has no birim, so operator bool is false, and its message quotes the text the user
// typed.
OkunanSayi hatali(const QString &metin, const QString &neden)
{
    OkunanSayi s;
    s.hata = QStringLiteral("\"%1\" geçerli bir sayı değil: %2.").arg(metin, neden);
    return s;
}

// An empty part counts as a failure, so ",5", "5," and "1..250" are all refused.
bool rakamlarMi(QStringView parca)
{
    if (parca.isEmpty())
        return false;
    for (QChar c : parca)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

OkunanSayi sayiOku(const QString &metin, int basamak, bool negatifOlabilir, std::int64_t azamiBirim)
{
    QString t = metin.trimmed();
    t.remove(QLatin1Char(' '));
    // An empty text gives bos with birim 0, so the result still tests true and deger() gives 0.
    if (t.isEmpty()) {
        OkunanSayi s;
        s.bos = true;
        s.birim = 0;
        return s;
    }
    bool negatif = false;
    // Only a leading minus is taken; a minus anywhere else fails the digit check later, and "+" is
    // never accepted.
    if (t.startsWith(QLatin1Char('-'))) {
        if (!negatifOlabilir)
            return hatali(metin, QStringLiteral("eksi değer girilemez"));
        negatif = true;
        t.remove(0, 1);
    }
    const QStringList kisimlar = t.split(QLatin1Char(','));
    if (kisimlar.size() > 2)
        return hatali(metin, QStringLiteral("ondalık ayırıcı olarak tek virgül kullanınız"));
    const QString tamKisim = kisimlar.at(0);
    const QString ondalik = kisimlar.size() == 2 ? kisimlar.at(1) : QString();
    if (kisimlar.size() == 2 && !rakamlarMi(ondalik))
        return hatali(metin, QStringLiteral("virgülden sonra rakam bekleniyor"));
    // Extra decimals are refused, not rounded: with basamak 2, "1,234" is an error.
    if (ondalik.size() > basamak)
        return hatali(metin, basamak == 0 ? QStringLiteral("ondalık girilemez")
                                          : QStringLiteral("en fazla %1 ondalık basamak girilebilir").arg(basamak));

    // Thousands are grouped by points in threes: "1.250" and "12.345.678", never "1.25".
    const QStringList gruplar = tamKisim.split(QLatin1Char('.'));
    // For "1.234,50" the groups are "1" and "234": the first may have 1 to 3 digits, each later
    // one exactly 3. "1.25" and "1234.567" fail, while a single group such as "1234" may be any
    // length.
    for (int i = 0; i < gruplar.size(); ++i) {
        const QString &g = gruplar.at(i);
        if (!rakamlarMi(g))
            return hatali(metin, QStringLiteral("yalnız rakam, binler için nokta ve ondalık için virgül kullanınız"));
        if (i > 0 && g.size() != 3)
            return hatali(metin, QStringLiteral("binler noktayla üçer basamak ayrılır (örnek: 1.234,50)"));
        if (i == 0 && gruplar.size() > 1 && g.size() > 3)
            return hatali(metin, QStringLiteral("binler noktayla üçer basamak ayrılır (örnek: 1.234,50)"));
    }
    const QString rakamlar = gruplar.join(QString());
    // Leading zeros carry nothing; what is left must fit before the limit is compared.
    QString anlamli = rakamlar;
    // At least one digit is kept, so "000" becomes "0".
    while (anlamli.size() > 1 && anlamli.startsWith(QLatin1Char('0')))
        anlamli.remove(0, 1);
    // At most 18 digits keep the value below 10^18, inside int64, so the loops below cannot
    // overflow. With basamak 2 this allows 16 whole digits.
    if (anlamli.size() + basamak > 18)
        return hatali(metin, QStringLiteral("değer çok büyük"));

    std::int64_t birim = 0;
    for (QChar c : anlamli)
        birim = birim * 10 + (c.unicode() - '0');
    // Missing decimals are filled with zeros. "1250,5" with basamak 2 gives 1250, then 12505, then
    // 125050.
    for (int i = 0; i < basamak; ++i)
        birim = birim * 10 + (i < ondalik.size() ? ondalik.at(i).unicode() - '0' : 0);
    // The limit is compared before the sign is applied, so it bounds negative values too.
    if (birim > azamiBirim)
        return hatali(metin, QStringLiteral("değer çok büyük"));
    OkunanSayi s;
    s.birim = negatif ? -birim : birim;
    return s;
}

QString sayiYaz(std::int64_t birim, int basamak, int enAzBasamak)
{
    // The clamp keeps onUssu inside int64 and keeps enAzBasamak from exceeding basamak.
    basamak = std::clamp(basamak, 0, 8);
    enAzBasamak = std::clamp(enAzBasamak, 0, basamak);
    const bool negatif = birim < 0;
    // -(birim+1) always fits in int64, so the minimum value is negated without signed overflow.
    const std::uint64_t mutlak = negatif ? std::uint64_t(-(birim + 1)) + 1 : std::uint64_t(birim);
    const std::uint64_t bolen = std::uint64_t(detail::onUssu(basamak));
    QString tam = QString::number(mutlak / bolen);
    // Points go in from the right: "1234567" takes one at 4 and one at 1, giving "1.234.567".
    for (int i = tam.size() - 3; i > 0; i -= 3)
        tam.insert(i, QLatin1Char('.'));
    // The decimals are zero-padded to basamak: 5 units with basamak 2 give "05". With basamak 0
    // the text is "0", which the trim below removes, so no comma is written.
    QString ondalik = QStringLiteral("%1").arg(mutlak % bolen, basamak, 10, QLatin1Char('0'));
    // (125000, 4, 2): 125000 % 10000 = 5000, which gives "5000" and is trimmed to "50", so the
    // result is "12,50".
    while (ondalik.size() > enAzBasamak && ondalik.endsWith(QLatin1Char('0')))
        ondalik.chop(1);
    return (negatif ? QStringLiteral("-") : QString()) + tam
        + (ondalik.isEmpty() ? QString() : QLatin1Char(',') + ondalik);
}

QString tutarYaz(std::int64_t kurus)
{
    return sayiYaz(kurus, 2, 2);
}

} // namespace para
