#pragma once

// A payment card number as this program may show, print or keep it: the first six and the last
// four digits (the issuer and the card's tail, which a receipt needs), every digit between them
// as "*", the blanks and other characters as they were. The embedded company database links no
// core library, so the rule lives in this header alone.

#include <QString>

namespace kartno {

inline constexpr int kBastaGorunen = 6;
inline constexpr int kSondaGorunen = 4;

// The masked form. A number already masked, or one too short to be a card number, comes back as
// it is: only the digits between the first six and the last four are ever hidden.
inline QString maskele(const QString &kartNo)
{
    int rakam = 0;
    for (const QChar c : kartNo)
        if (c.isDigit())
            ++rakam;
    QString sonuc = kartNo;
    int sira = 0;
    for (QChar &c : sonuc) {
        if (!c.isDigit())
            continue;
        if (sira >= kBastaGorunen && sira < rakam - kSondaGorunen)
            c = QLatin1Char('*');
        ++sira;
    }
    return sonuc;
}

// True when the text shows no more digits than the masked form does.
inline bool maskeli(const QString &kartNo)
{
    return maskele(kartNo) == kartNo;
}

} // namespace kartno
