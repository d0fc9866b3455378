#include "ListePricing.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace companydb::procedures::liste {

double roundLikeSqlite(double value, int digits)
{
    if (std::isnan(value))
        return value;
    if (digits < 0)
        digits = 0;
    if (digits > 9)
        digits = 9; // prices use 2; more is not needed here
    // round(x, 0) takes a shorter way in SQLite: add a half and cut to an integer.
    if (digits == 0 && std::fabs(value) < 9.2e18)
        return value >= 0 ? double(int64_t(value + 0.5)) : -double(int64_t(-value + 0.5));

    const bool negative = value < 0.0;
    long double v = negative ? -static_cast<long double>(value) : static_cast<long double>(value);

    // Half a unit of the last digit kept, plus about 1.35 units in the last place of the value
    // itself when the value is small enough for the digits asked, so that 2.675 goes up.
    static const double halves[] = {5.0e-01, 5.0e-02, 5.0e-03, 5.0e-04, 5.0e-05,
                                    5.0e-06, 5.0e-07, 5.0e-08, 5.0e-09, 5.0e-10};
    long double half = halves[digits];
    {
        const double asDouble = static_cast<double>(v);
        uint64_t bits = 0;
        std::memcpy(&bits, &asDouble, sizeof bits);
        const int binaryExponent = int((bits >> 52) & 0x7ff) - 1023;
        if (digits + binaryExponent / 3 < 15)
            half += v * 3e-16;
    }
    v += half;

    // Scale to one digit before the point, then take the digits one by one (sixteen significant
    // digits at most; later ones read as zero).
    int exponent = 0;
    if (v > 0.0L) {
        long double scale = 1.0L;
        while (v >= 1e100 * scale && exponent <= 350) {
            scale *= 1e100;
            exponent += 100;
        }
        while (v >= 1e10 * scale && exponent <= 350) {
            scale *= 1e10;
            exponent += 10;
        }
        while (v >= 10.0 * scale && exponent <= 350) {
            scale *= 10.0;
            ++exponent;
        }
        v /= scale;
        while (v < 1e-8) {
            v *= 1e8;
            exponent -= 8;
        }
        while (v < 1.0) {
            v *= 10.0;
            --exponent;
        }
    }
    if (exponent > 350)
        return value; // infinite: nothing to round
    int significant = 16;
    auto nextDigit = [&]() -> uint64_t {
        if (significant <= 0)
            return 0;
        --significant;
        const int d = static_cast<int>(v);
        v = (v - d) * 10.0;
        return uint64_t(d);
    };
    uint64_t mantissa = 0;
    int position = exponent;
    for (; position >= 0; --position)
        mantissa = mantissa * 10 + nextDigit();
    int fraction = digits;
    for (++position; position < 0 && fraction > 0; ++position, --fraction)
        mantissa *= 10; // zeros between the point and the first significant digit
    while (fraction-- > 0)
        mantissa = mantissa * 10 + nextDigit();

    // Read the digits back: trailing zeros dropped, then one division in long double.
    int decimals = digits;
    while (decimals > 0 && mantissa != 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        --decimals;
    }
    double result = 0;
    if (mantissa != 0) {
        if (decimals == 0) {
            result = static_cast<double>(mantissa);
        } else {
            long double scale = 1.0L;
            for (int i = 0; i < decimals; ++i)
                scale *= 1.0e+1;
            result = static_cast<double>(static_cast<long double>(mantissa) / scale);
        }
    }
    return negative ? -result : result;
}

Prices computePrices(const PriceInputs &in)
{
    // Each step as the SQL wrote it, left to right, so that every intermediate double is the same.
    Prices p;
    p.list = roundLikeSqlite(in.listPrice * in.rate, 2);
    double discounted = p.list * (100 - in.discounts[0]);
    discounted = discounted * (100 - in.discounts[1]);
    discounted = discounted * (100 - in.discounts[2]);
    discounted = discounted * (100 - in.discounts[3]);
    discounted = roundLikeSqlite(discounted / 100000000.0, 2);
    p.net = discounted;
    if (in.campaign == 1 && in.campaignPrice > 0 && in.campaignPrice <= discounted)
        p.net = in.campaignPrice;
    p.netWithVat = roundLikeSqlite(p.net * (100 + in.vatRate) / 100.0, 2);
    p.yours = roundLikeSqlite(p.netWithVat * in.priceFactor, 2);
    const double campaignRate = in.campaign == 2 ? in.campaignRate : 0.0;
    p.discounted = roundLikeSqlite(p.net * (100 - campaignRate) / 100.0, 2);
    p.pointsWorth = roundLikeSqlite(in.points * p.net / 100.0, 2);
    return p;
}

} // namespace companydb::procedures::liste
