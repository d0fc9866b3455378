#pragma once

#include <QString>
#include <QtGlobal>

namespace companydb::demo {

// How many distinct texts a part-number pattern can spell ('#' digit, '@' capital letter),
// capped at 2^42 (no pattern of the catalogue comes near).
quint64 patternCapacity(const QString &pattern);

// The pattern spelled out for value (value < patternCapacity), last position least significant.
QString spellPattern(const QString &pattern, quint64 value);

// The serial-th part number of a brand: a one-to-one image of the serial under a permutation
// keyed by the brand, so that codes look arbitrary and never repeat within the brand. Serials
// beyond the pattern's capacity get a "-n" suffix.
QString uniqueCode(const QString &pattern, quint64 serial, quint64 brandKey);

} // namespace companydb::demo
