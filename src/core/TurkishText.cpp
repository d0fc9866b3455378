/*
 * Two pieces of Turkish text handling. HarfDuzelt swaps six Turkish letters for Latin-1
 * look-alikes. RakamYaziya writes an amount in capital Turkish words. It first fixes the amount as
 * a decimal text with shortestDecimal, pads the integer part to 18 digits and names it in six
 * three-digit groups through groupWords and the word tables. It then names the first two fraction
 * digits as kuruş.
 */
#include "core/Utilities.h"

#include <QStringList>

#include <array>
#include <cmath>

QString HarfDuzelt(const QString &text)
{
    QString out = text;
    // Replaces characters in place, so the length never changes, and every other character stays
    // as it is.
    for (QChar &c : out) {
        switch (c.unicode()) {
        case u'Ş': c = u'þ'; break;
        case u'ş': c = u'Þ'; break;
        case u'İ': c = u'Ý'; break;
        case u'ı': c = u'ý'; break;
        case u'Ğ': c = u'Ð'; break;
        case u'ğ': c = u'ð'; break;
        default: break;
        }
    }
    return out;
}

namespace {

const std::array<QString, 10> kUnits = {
    QString(),          QStringLiteral("BİR"),   QStringLiteral("İKİ"),   QStringLiteral("ÜÇ"),
    QStringLiteral("DÖRT"), QStringLiteral("BEŞ"), QStringLiteral("ALTI"), QStringLiteral("YEDİ"),
    QStringLiteral("SEKİZ"), QStringLiteral("DOKUZ"),
};
const std::array<QString, 10> kTens = {
    QString(),            QStringLiteral("ON"),     QStringLiteral("YİRMİ"), QStringLiteral("OTUZ"),
    QStringLiteral("KIRK"), QStringLiteral("ELLİ"), QStringLiteral("ALTMIŞ"), QStringLiteral("YETMİŞ"),
    QStringLiteral("SEKSEN"), QStringLiteral("DOKSAN"),
};
const std::array<QString, 6> kGroupWords = {
    QStringLiteral("KATRİLYON"), QStringLiteral("TRİLYON"), QStringLiteral("MİLYAR"),
    QStringLiteral("MİLYON"),    QStringLiteral("BİN"),     QString(),
};

// Callers pass only texts built from digits, so the value is 0 to 9 and indexes the word tables
// directly.
int digitAt(const QString &digits, int index)
{
    return digits.at(index).digitValue();
}

QString groupWords(const QString &digits, int start)
{
    const int hundreds = digitAt(digits, start);
    QString words;
    // One hundred is "YÜZ" alone, without the unit word before it.
    if (hundreds == 1)
        words += QStringLiteral("YÜZ");
    else if (hundreds > 1)
        words += kUnits[hundreds] + QStringLiteral("YÜZ");
    // A zero digit picks the empty entry, so zeros add no words, and an all-zero group gives empty
    // text.
    words += kTens[digitAt(digits, start + 1)];
    words += kUnits[digitAt(digits, start + 2)];
    return words;
}

// The amount written with at most 15 significant digits, without exponent and without trailing
// zeros: the shortest decimal form, rounded where binary fractions would show up (1250.4999999999998
// reads 1250.5, 0.1 + 0.2 reads 0.3).
QString shortestDecimal(double amount)
{
    // An amount under 1 still counts one integer digit ("0"). That leaves 14 decimals.
    const int integerDigits = int(QString::number(std::floor(amount), 'f', 0).size());
    QString text = QString::number(amount, 'f', std::max(0, 15 - integerDigits));
    // Zeros are trimmed only after a decimal point, so "1200" keeps its zeros.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

} // namespace

QString RakamYaziya(int mode, double amount)
{
    // Words name the magnitude; a sign has no word of its own on the documents.
    QString text = shortestDecimal(std::isfinite(amount) ? std::abs(amount) : 0.0);
    // NaN and infinity were read as 0 above. A whole amount gets ".00" so the point and fraction
    // always exist.
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".00");
    const int separator = int(text.indexOf(QLatin1Char('.')));
    // Eighteen digits is the largest amount the groups can name; larger amounts keep their last 18.
    const QString integerPart = text.left(separator).right(18).rightJustified(18, QLatin1Char('0'));
    // Digits past the second are cut off, not rounded: 0.129 gives "12", read as ONİKİ.
    const QString fraction = text.mid(separator + 1, 2).leftJustified(2, QLatin1Char('0'));

    QString lira;
    // Group 4 of 1250 is "001", which gives BİRBİN and becomes BİN. Group 5, "250", gives
    // İKİYÜZELLİ, so lira is BİNİKİYÜZELLİ.
    for (int group = 0; group < 6; ++group) {
        QString words = groupWords(integerPart, group * 3);
        if (words.isEmpty())
            continue;
        words += kGroupWords[group];
        // "one thousand" is said without the "one".
        if (group == 4 && words == QStringLiteral("BİRBİN"))
            words = QStringLiteral("BİN");
        lira += words;
    }
    const QString kurus = kTens[digitAt(fraction, 0)] + kUnits[digitAt(fraction, 1)];

    // An amount of 0 has no words at all, so mode 0 gives ".TL / .KR ".
    switch (mode) {
    case 0: return lira + QStringLiteral(".TL / ") + kurus + QStringLiteral(".KR ");
    case 1: return lira + QStringLiteral(".TL ");
    case 2: return kurus + QStringLiteral(".KR ");
    default: return QString();
    }
}
