#pragma once

// Money as the screens and the procedures must treat it: rounded half away from zero on the
// decimal value a person reads (1.005 → 1.01, not the 1.00 that the binary 1.00499… would give),
// compared in whole kuruş, and typed in the Turkish form the screens show ("1.234,50").
//
// The rounding part is header-only on purpose: the embedded company database links no core
// library and must round exactly as the client does.

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace para {

// The largest amount a box accepts and a kuruş value can carry safely (999.999.999.999,99).
inline constexpr std::int64_t kAzamiKurus = 99999999999999;

namespace detail {
inline constexpr std::int64_t onUssu(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}
} // namespace detail

// The value in units of 10^-basamak, rounded half away from zero on its decimal form of 15
// significant digits (what a double can carry without noise). Nothing for NaN, infinities and
// values whose units do not fit in 64 bits.
inline std::optional<std::int64_t> birimOlarak(double deger, int basamak)
{
    if (!std::isfinite(deger) || basamak < 0 || basamak > 8)
        return std::nullopt;
    if (deger == 0)
        return 0;
    char metin[40];
    std::snprintf(metin, sizeof metin, "%.14e", std::fabs(deger)); // d.dddddddddddddde±XX
    std::int64_t rakamlar = 0; // the 15 significant digits as one integer
    const char *p = metin;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            rakamlar = rakamlar * 10 + (*p - '0');
    const int us = std::atoi(p + 1) - 14 + basamak; // value = rakamlar × 10^us units
    std::int64_t sonuc;
    if (us >= 0) {
        if (us > 3)
            return std::nullopt; // 15 digits × 10^4 and more overflow 64 bits
        sonuc = rakamlar * detail::onUssu(us);
    } else if (us < -15) {
        sonuc = 0; // far below half a unit
    } else {
        const std::int64_t bolen = detail::onUssu(-us);
        sonuc = rakamlar / bolen;
        if ((rakamlar % bolen) * 2 >= bolen)
            ++sonuc;
    }
    return deger < 0 ? -sonuc : sonuc;
}

// Rounds to the given number of decimals, half away from zero on the decimal value. A value that
// cannot be rounded (NaN, infinite, beyond 64-bit units) is returned unchanged.
inline double yuvarla(double deger, int basamak = 2)
{
    const auto birim = birimOlarak(deger, basamak);
    if (!birim)
        return deger;
    return double(*birim) / double(detail::onUssu(basamak));
}

// Whole kuruş of an amount in lira, rounded as above; 0 for a value that has none.
inline std::int64_t kurus(double tl)
{
    return birimOlarak(tl, 2).value_or(0);
}

inline double tl(std::int64_t kurus) { return double(kurus) / 100.0; }

// The result of reading a typed number: the value in units of 10^-basamak, or the message that
// tells the user what is wrong with the text.
struct OkunanSayi {
    std::optional<std::int64_t> birim;
    QString hata;
    bool bos = false; // nothing was typed (the caller decides whether that means zero)
    explicit operator bool() const { return birim.has_value(); }
    double deger(int basamak = 2) const { return birim ? double(*birim) / double(detail::onUssu(basamak)) : 0.0; }
};

// Reads a number in the Turkish form the screens show: "." groups thousands (only in groups of
// three), "," starts the decimals ("1.250" is 1250, "1.234,50" is 1234.5, "1250,5" 1250.5). At most
// `basamak` decimals; a leading minus only when `negatifOlabilir`. Refuses letters, "nan", "inf",
// several commas, misplaced group points and values above the limit, each with a Turkish message.
OkunanSayi sayiOku(const QString &metin, int basamak = 2, bool negatifOlabilir = false,
                   std::int64_t azamiBirim = kAzamiKurus);

// Money in lira with kuruş.
inline OkunanSayi tutarOku(const QString &metin) { return sayiOku(metin, 2); }

// Shows kuruş in the screens' form ("1.234,50", "-12,00").
QString tutarYaz(std::int64_t kurus);

// Shows units of 10^-basamak in the same form with at least `enAzBasamak` decimals and no trailing
// zeros beyond them: (123456, 4, 2) is "12,3456", (125000, 4, 2) is "12,50".
QString sayiYaz(std::int64_t birim, int basamak, int enAzBasamak = 2);

} // namespace para
