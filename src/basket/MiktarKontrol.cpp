/*
 * Checks typed order quantities and extra discounts, and works out carton rounding and the
 * discount behind a typed price. Quantities are plain ints from 1 to kEnBuyukMiktar. Discounts are
 * int64 percentages scaled by one million, read and written through the para helpers.
 * IskontoluFiyat and FiyattanIskonto work as a pair: the second tries candidate discounts through
 * the first until one gives the typed price back to the kuruş.
 */
#include "MiktarKontrol.h"


namespace sepet {

// The checks run in a fixed order, so "-5" gets the greater-than-zero message rather than the
// digits-only one, and "2,5" gets the whole-number message. Every refusal returns 0; success
// clears hata.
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
    // Lengths over seven digits are refused before toInt, which gives 0 on int overflow and would
    // otherwise slip past the limit. "1000001" has seven digits and is caught by the value test
    // instead.
    if (t.size() > 7 || t.toInt() > kEnBuyukMiktar)
        return hataVer(QStringLiteral("Sipariş miktarı en fazla 1.000.000 olabilir."));
    const int miktar = t.toInt();
    // Text of zeros such as "000" passes every earlier check and is caught only here.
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
    // MinimumKat never returns 0, so the modulo cannot divide by zero. With minSiparis 0 the
    // divisor is 1 and every quantity passes.
    return miktar % MinimumKat(minSiparis) == 0;
}

int KoliYuvarlama(int miktar, int koliAdedi, int minSiparis)
{
    // There is no proposal for a carton size under 2 or for a quantity that is already a whole
    // number of cartons.
    if (koliAdedi < 2 || miktar == koliAdedi || miktar % koliAdedi == 0)
        return 0;
    // With a carton of 12, a quantity of 5 gives 10 < 12, so there is no proposal. A quantity of 7
    // gives 14 ≥ 12, so rounding goes on.
    if (2 * miktar < koliAdedi) // quantity / carton below one half
        return 0;
    // Rounds up to the next carton multiple in 64 bits: 7 with a carton of 12 gives (7+11)/12*12 =
    // 12.
    const long long yuvarlanmis = (static_cast<long long>(miktar) + koliAdedi - 1) / koliAdedi * koliAdedi;
    if (yuvarlanmis > kEnBuyukMiktar || !MinimumKatiMi(int(yuvarlanmis), minSiparis))
        return 0;
    return int(yuvarlanmis);
}

namespace {

// One percent is 1,000,000 units, so 100% (kYuzde) is 100,000,000.
constexpr std::int64_t kIskontoBirimi = 1000000; // 10^kIskontoBasamak
constexpr std::int64_t kYuzde = 100 * kIskontoBirimi;

} // namespace

para::OkunanSayi IskontoOku(const QString &metin)
{
    para::OkunanSayi okunan = para::sayiOku(metin, kIskontoBasamak, true);
    // A value that reads well but falls outside 0..100% becomes a refused reading: its unit is
    // dropped and the message is set.
    if (okunan && (*okunan.birim < 0 || *okunan.birim > kYuzde)) {
        okunan.birim.reset();
        okunan.hata = QStringLiteral("İskonto oranı 0 ile 100 arasında bir sayı olmalıdır.");
    }
    return okunan;
}

double IskontoYuzde(std::int64_t iskonto)
{
    return double(iskonto) / double(kIskontoBirimi);
}

QString IskontoYaz(std::int64_t iskonto)
{
    return para::sayiYaz(iskonto, kIskontoBasamak, 2);
}

bool IskontoSiniriAsar(std::int64_t iskonto, int sinirYuzde)
{
    // A limit of 15 becomes 15,000,000 units, so 15,000001% exceeds it and 15% does not.
    return iskonto > std::int64_t(sinirYuzde) * kIskontoBirimi;
}

std::int64_t IskontoluFiyat(double netFiyat, std::int64_t iskonto)
{
    // The basket starts from the net price in kuruş.
    const double net = para::tl(para::kurus(netFiyat));
    // A net price of 100,00 TL with 20% (20,000,000 units) gives 100 × 0.8 = 80 TL, which is 8000
    // kuruş.
    return para::kurus(net * ((100.0 - IskontoYuzde(iskonto)) / 100.0));
}

std::optional<std::int64_t> FiyattanIskonto(double netFiyat, std::int64_t fiyatKurus)
{
    const std::int64_t net = para::kurus(netFiyat);
    // No discount can turn a zero net price into any other price.
    if (net == 0)
        return std::nullopt;
    // 100 × (net − price) / net exactly, in millionths of a percent, rounded half away from zero.
    const __int128 pay = __int128(net - fiyatKurus) * kYuzde;
    // Example: net 10000 kuruş and price 8000 give pay = 2000 × 100,000,000, and tam = 20,000,000,
    // which is 20%.
    __int128 tam = pay / net;
    const __int128 kalan = pay % net;
    // Integer division truncates toward zero. A remainder at least half the net moves the quotient
    // one step away from zero, in the direction set by the signs of pay and net.
    if ((kalan < 0 ? -kalan : kalan) * 2 >= (net < 0 ? -net : net))
        tam += (pay < 0) != (net < 0) ? -1 : 1;
    const std::int64_t kesin = std::int64_t(tam);
    // Fewer decimals when they give the same price: 20,00 rather than 19,999999.
    for (std::int64_t adim = kIskontoBirimi / 100; adim > 1; adim /= 10) {
        // Rounds half away from zero to the step. For example, 19,999,999 with step 10000 gives
        // (19,999,999 + 5000)/10000 × 10000 = 20,000,000, which is 20,00%.
        const std::int64_t kisa = (kesin >= 0 ? kesin + adim / 2 : kesin - adim / 2) / adim * adim;
        if (IskontoluFiyat(netFiyat, kisa) == fiyatKurus)
            return kisa;
    }
    // No shorter form gave the price back, so the exact six-decimal value is returned.
    return kesin;
}

} // namespace sepet
