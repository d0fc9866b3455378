/*
 * Turns the n-th serial of a brand into a part number that fits the brand's pattern. The serial is
 * reduced modulo the pattern's capacity, scrambled by a Feistel permutation keyed by the brand,
 * and written digit by digit and letter by letter into the pattern. The permutation is one-to-one
 * on the capacity range, so distinct serials below the capacity give distinct codes.
 */
#include "CodeFormat.h"

namespace companydb::demo {

namespace {

constexpr quint64 kMaxCapacity = quint64(1) << 42;

quint64 mix(quint64 z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// A keyed permutation of [0, 2^(2*half)): four Feistel rounds.
quint64 feistel(quint64 x, int half, quint64 key)
{
    const quint64 mask = (quint64(1) << half) - 1;
    quint64 left = x >> half, right = x & mask;
    for (quint64 round = 1; round <= 4; ++round) {
        const quint64 next = left ^ (mix(right ^ (key * round)) & mask);
        left = right;
        right = next;
    }
    return (left << half) | right;
}

// A keyed permutation of [0, capacity): the Feistel permutation of the next even power of two,
// applied again until the value falls inside the range ("cycle walking").
quint64 permute(quint64 x, quint64 capacity, quint64 key)
{
    int bits = 1;
    while ((quint64(1) << bits) < capacity)
        ++bits;
    // Halves are rounded up so the Feistel domain covers the capacity. Capacity 1000 needs 10
    // bits, so half is 5 and the domain is [0, 1024); results from 1000 to 1023 are permuted again
    // until one lands inside.
    const int half = (bits + 1) / 2;
    do
        x = feistel(x, half, key);
    while (x >= capacity);
    return x;
}

} // namespace

quint64 patternCapacity(const QString &pattern)
{
    quint64 capacity = 1;
    for (QChar c : pattern) {
        const quint64 radix = c == QLatin1Char('#') ? 10 : c == QLatin1Char('@') ? 26 : 1;
        // Checked before multiplying, so capacity never passes the 2^42 cap.
        if (capacity > kMaxCapacity / radix)
            return kMaxCapacity;
        capacity *= radix;
    }
    return capacity;
}

QString spellPattern(const QString &pattern, quint64 value)
{
    QString out = pattern;
    for (qsizetype i = out.size() - 1; i >= 0; --i) {
        if (out[i] == QLatin1Char('#')) {
            // Positions fill from the right and unused ones become '0'. Pattern "W ####/##" with
            // value 123 spells "W 0001/23".
            out[i] = QLatin1Char(char('0' + value % 10));
            value /= 10;
        } else if (out[i] == QLatin1Char('@')) {
            out[i] = QLatin1Char(char('A' + value % 26));
            value /= 26;
        }
    }
    return out;
}

QString uniqueCode(const QString &pattern, quint64 serial, quint64 brandKey)
{
    const quint64 capacity = patternCapacity(pattern);
    QString code = spellPattern(pattern, permute(serial % capacity, capacity, brandKey));
    // Serial 1000 under capacity 1000 spells the same text as serial 0; the suffix "-1" tells them
    // apart.
    if (serial >= capacity)
        code += QStringLiteral("-%1").arg(serial / capacity);
    return code;
}

} // namespace companydb::demo
