/*
 * Formats numbers with Turkish separators by an Excel-like pattern. A pattern has up to three
 * ';'-separated sections (positive, negative, zero), '0' and '#' as digit placeholders, '.' as the
 * point and ',' to switch on grouping. Quoted and other characters are literal text. A value is
 * first written in fixed form by std::to_chars, then rounded half away from zero to the section's
 * decimals and rendered with the locale's group, decimal and minus signs. excelFormat turns the
 * same parsed sections back into an Excel number format. The file also classifies a format as
 * number or date, translates Qt date formats to Excel ones, and writes simple date formats digit
 * by digit, handing other date formats to QLocale.
 */
#include "common/grid/TurkishNumberFormat.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Separators of the Turkish locale, read once.
struct TurkishSigns {
    // Only the first character of each locale string is kept; an empty string falls back to '.',
    // ',' or '-'.
    QChar group;
    QChar decimal;
    QChar minus;
    TurkishSigns()
    {
        const QLocale tr(QLocale::Turkish);
        const QString g = tr.groupSeparator();
        const QString d = tr.decimalPoint();
        const QString m = tr.negativeSign();
        group = g.isEmpty() ? QChar(u'.') : g.front();
        decimal = d.isEmpty() ? QChar(u',') : d.front();
        minus = m.isEmpty() ? QChar(u'-') : m.front();
    }
};

const TurkishSigns &signs()
{
    // A function-local static, built on first use only.
    static const TurkishSigns s;
    return s;
}

// The shortest fixed form of a double reaches about 330 digits on either side of the point.
constexpr int kMaxDecimals = 340;
// Room for the carry digit, the up to 309 integer digits of a finite double and kMaxDecimals
// fraction digits.
constexpr int kDigitBuffer = 720;

// Splits on ';' outside quoted literals.
QStringList splitSections(const QString &format)
{
    // Quotes stay in each part so parseSection can still tell literals from placeholders:
    // "0;'a;b'" gives "0" and "'a;b'". A trailing ';' yields an empty last part.
    QStringList out;
    QString current;
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            out << current;
            current.clear();
            continue;
        }
        current += c;
    }
    out << current;
    return out;
}

bool excelSafeLiteral(QChar c)
{
    return c == u' ' || c == u'-' || c == u'+' || c == u'(' || c == u')' || c == u'$' || c == u':';
}

// Literal text for an Excel number format: plain where Excel shows the character as it is,
// quoted otherwise (a bare '%' would scale the value by 100).
QString excelLiteral(const QString &text)
{
    // Runs of other characters are quoted together, and '"' and '\\' get a backslash. For example,
    // " kg%" becomes a plain space followed by "kg%" in double quotes.
    QString out;
    QString run;
    auto flush = [&] {
        if (!run.isEmpty())
            out += u'"' + run + u'"';
        run.clear();
    };
    for (const QChar c : text) {
        if (excelSafeLiteral(c)) {
            flush();
            out += c;
        } else if (c == u'"' || c == u'\\') {
            flush();
            out += u'\\';
            out += c;
        } else {
            run += c;
        }
    }
    flush();
    return out;
}

} // namespace

// Literals before the first placeholder or point go to the prefix, later ones to the suffix. After
// the point, each placeholder raises maxDec, and a '0' sets minDec to its position, so "#,##0.0#"
// gives minInt 1, grouping, minDec 1 and maxDec 2. A second '.' is a literal.
TurkishNumberFormat::Section TurkishNumberFormat::parseSection(const QString &text)
{
    Section s;
    s.empty = text.isEmpty();
    bool seenPoint = false;
    int decimals = 0;
    int lastZero = 0;
    auto literal = [&](const QString &t) {
        if (s.hasDigits || seenPoint)
            s.suffix += t;
        else
            s.prefix += t;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"' || c == u'\'') {
            // An unclosed quote runs to the end of the section.
            const qsizetype end = text.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? text.size() : end;
            literal(text.mid(i + 1, stop - i - 1));
            i = stop;
        } else if (c == u'0' || c == u'#') {
            s.hasDigits = true;
            if (!seenPoint) {
                if (c == u'0')
                    ++s.minInt;
            } else if (decimals < kMaxDecimals) {
                ++decimals;
                if (c == u'0')
                    lastZero = decimals;
            }
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else if (c == u',') {
            s.grouping = true;
        } else {
            literal(QString(c));
        }
    }
    // A lone '.' still makes a digit section.
    s.hasDigits = s.hasDigits || seenPoint;
    s.maxDec = decimals;
    s.minDec = lastZero;
    return s;
}

TurkishNumberFormat::TurkishNumberFormat(const QString &format)
    : m_source(format)
{
    // Nothing is parsed; render uses its plain form while m_count is 0.
    if (format.isEmpty())
        return;
    const QStringList parts = splitSections(format);
    // Sections after the third are ignored.
    m_count = int(std::min<qsizetype>(3, parts.size()));
    for (int i = 0; i < m_count; ++i)
        m_sections[i] = parseSection(parts[i]);
    if (m_sections[0].empty) {
        // ";-0.00": no positive section to fall back on; take the plain form for it
        m_sections[0] = Section();
        m_sections[0].minInt = 1;
        m_sections[0].maxDec = kMaxDecimals;
        m_sections[0].hasDigits = true;
        m_sections[0].empty = false;
    }
}

namespace {

// Digits of a magnitude rounded to a section's decimals, half away from zero.
struct Rounded {
    char d[kDigitBuffer];
    int intStart = 0;
    int intLen = 0;
    int fracStart = 0;
    int fracLen = 0;
    bool zero = true;
};

// Keeps maxDec fraction digits. When the first dropped digit is '5' or more, it adds one from the
// last kept digit leftward, turning 9s into 0s, with the leading '0' slot taking a final carry. It
// then pads with zeros up to minDec and trims trailing zeros down to it. For example, 9.96 with
// maxDec 1 and minDec 0 becomes "099", rounds to "100" and trims to integer "10" with no fraction.
void roundDigits(const char *intDigits, int intLen, const char *frac, int fracLen, int minDec,
                 int maxDec, Rounded &r)
{
    r.d[0] = '0'; // room for a carry
    std::memcpy(r.d + 1, intDigits, size_t(intLen));
    const int n = 1 + intLen;
    const int keep = std::min(fracLen, maxDec);
    std::memcpy(r.d + n, frac, size_t(keep));
    if (fracLen > maxDec && frac[maxDec] >= '5') {
        for (int i = n + keep - 1; i >= 0; --i) {
            if (r.d[i] == '9') {
                r.d[i] = '0';
            } else {
                ++r.d[i];
                break;
            }
        }
    }
    int fl = keep;
    while (fl < minDec)
        r.d[n + fl++] = '0';
    while (fl > minDec && r.d[n + fl - 1] == '0')
        --fl;
    int start = 0;
    // Strips leading zeros, the carry slot included, so a magnitude below one has intLen 0.
    while (start < n && r.d[start] == '0')
        ++start;
    r.intStart = start;
    r.intLen = n - start;
    r.fracStart = n;
    r.fracLen = fl;
    r.zero = r.intLen == 0;
    for (int i = 0; r.zero && i < fl; ++i)
        r.zero = r.d[n + i] == '0';
}

} // namespace

QString TurkishNumberFormat::render(bool negative, const char *intDigits, int intLen,
                                    const char *fracDigits, int fracLen) const
{
    // Used with no format: at least one integer digit, all the decimals to_chars gave, and no
    // grouping.
    static const Section plain = [] {
        Section s;
        s.minInt = 1;
        s.maxDec = kMaxDecimals;
        s.hasDigits = true;
        s.empty = false;
        return s;
    }();
    const Section *sec = m_count == 0 ? &plain : &m_sections[0];
    bool minus = false;
    // A negative section has no minus of its own, since its literals show the sign; without one,
    // the first section gets the locale's minus in front.
    if (negative) {
        if (m_count >= 2 && !m_sections[1].empty)
            sec = &m_sections[1];
        else
            minus = true;
    }
    Rounded r;
    roundDigits(intDigits, intLen, fracDigits, fracLen, sec->minDec, sec->maxDec, r);
    // For example, -0.004 with "0.00;(0.00)" rounds to zero in the negative section and is redone
    // with the first section: "0", the decimal sign and "00", with no minus or brackets.
    if (r.zero) {
        // what rounds to nothing is zero: no minus, and the zero section when there is one
        minus = false;
        const Section *zeroSec = sec;
        if (m_count >= 3 && !m_sections[2].empty)
            zeroSec = &m_sections[2];
        else if (sec == &m_sections[1])
            zeroSec = &m_sections[0];
        if (zeroSec != sec) {
            sec = zeroSec;
            roundDigits(intDigits, intLen, fracDigits, fracLen, sec->minDec, sec->maxDec, r);
        }
    }

    const TurkishSigns &sg = signs();
    // minInt pads zeros on the left; src below 0 marks those padding zeros.
    const int intShown = std::max(r.intLen, sec->minInt);
    QString out;
    out.reserve(sec->prefix.size() + sec->suffix.size() + 2 + intShown + intShown / 3 + r.fracLen);
    if (minus)
        out += sg.minus;
    out += sec->prefix;
    if (sec->hasDigits) {
        for (int i = 0; i < intShown; ++i) {
            const int left = intShown - i; // digits still to write, this one included
            const int src = i - (intShown - r.intLen);
            out += QChar(char16_t(src < 0 ? u'0' : char16_t(r.d[r.intStart + src])));
            // The group sign follows a digit when the digits still to its right are a positive
            // multiple of three: for 1234567 it follows the 1 (6 remain) and the 4 (3 remain).
            if (sec->grouping && left > 1 && (left - 1) % 3 == 0)
                out += sg.group;
        }
        if (r.fracLen > 0) {
            out += sg.decimal;
            for (int i = 0; i < r.fracLen; ++i)
                out += QChar(char16_t(r.d[r.fracStart + i]));
        }
    }
    out += sec->suffix;
    return out;
}

QString TurkishNumberFormat::toString(double value) const
{
    if (!std::isfinite(value))
        return QString();
    char buf[400];
    // Fixed form without a precision gives the shortest digits that read back to the same double,
    // so 0.1 gives "0.1". The sign is handled apart from the magnitude.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    if (res.ec != std::errc())
        return QString();
    const int len = int(res.ptr - buf);
    const char *point = static_cast<const char *>(std::memchr(buf, '.', size_t(len)));
    const int intLen = point ? int(point - buf) : len;
    const char *frac = point ? point + 1 : buf + len;
    const int fracLen = point ? len - intLen - 1 : 0;
    // to_chars writes "0" for magnitudes below one; the leading zero is stripped by rounding
    return render(std::signbit(value) && value != 0.0, buf, intLen, frac, fracLen);
}

QString TurkishNumberFormat::toString(qlonglong value) const
{
    char buf[24];
    // Unsigned subtraction gives the magnitude even of the smallest qlonglong, which negating it
    // as signed could not.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
    // An integer has no fraction, so the fraction length is 0.
    return render(value < 0, buf, int(res.ptr - buf), buf, 0);
}

QString TurkishNumberFormat::format(const QString &format, double value)
{
    return TurkishNumberFormat(format).toString(value);
}

QString TurkishNumberFormat::format(const QString &format, qlonglong value)
{
    return TurkishNumberFormat(format).toString(value);
}

QString TurkishNumberFormat::excelFormat() const
{
    if (m_count == 0)
        return QString();
    // With grouping, at least four placeholders are written, the last minInt of them '0', and a
    // ',' three from the right: minInt 1 gives "#,##0" and minInt 5 gives "#00,000". Decimals
    // follow as minDec '0's and then '#'s up to maxDec.
    auto pattern = [](const Section &s, bool withMinus) {
        QString p = withMinus ? QStringLiteral("-") : QString();
        p += excelLiteral(s.prefix);
        if (s.hasDigits) {
            if (s.grouping) {
                const int k = s.minInt;
                const int total = std::max(k, 3) + 1;
                QString digits = QString(total - k, u'#') + QString(k, u'0');
                digits.insert(total - 3, u',');
                p += digits;
            } else {
                p += s.minInt == 0 ? QStringLiteral("#") : QString(s.minInt, u'0');
            }
            if (s.maxDec > 0)
                p += u'.' + QString(s.minDec, u'0') + QString(s.maxDec - s.minDec, u'#');
        }
        p += excelLiteral(s.suffix);
        return p;
    };
    QStringList parts{pattern(m_sections[0], false)};
    if (m_count >= 2)
        parts << (m_sections[1].empty ? pattern(m_sections[0], true) : pattern(m_sections[1], false));
    if (m_count >= 3)
        parts << pattern(m_sections[2].empty ? m_sections[0] : m_sections[2], false);
    return parts.join(u';');
}

GridFormatKind gridFormatKind(const QString &format)
{
    // A '0' or '#' outside quotes decides Number at once. Otherwise any of dMyhHmsz makes it
    // DateTime, and a format of literals only counts as Number.
    if (format.isEmpty())
        return GridFormatKind::Plain;
    bool dateLetters = false;
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'')
            quote = c;
        else if (c == u'0' || c == u'#')
            return GridFormatKind::Number;
        else if (QStringView(u"dMyhHmsz").contains(c))
            dateLetters = true;
    }
    return dateLetters ? GridFormatKind::DateTime : GridFormatKind::Number;
}

// Maps Qt letters to Excel's: M to m, H to h, z to 0 for second fractions, and AP or ap to AM/PM;
// t is dropped. Quoted text gets double quotes, and '' becomes an escaped quote. For example,
// "dd.MM.yyyy HH:mm" becomes "dd.mm.yyyy hh:mm".
QString excelDateFormat(const QString &qtFormat)
{
    QString out;
    for (qsizetype i = 0; i < qtFormat.size(); ++i) {
        const QChar c = qtFormat[i];
        if (c == u'\'') {
            const qsizetype end = qtFormat.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? qtFormat.size() : end;
            const QString text = qtFormat.mid(i + 1, stop - i - 1);
            out += text.isEmpty() ? QStringLiteral("\\'") : u'"' + text + u'"';
            i = stop;
        } else if (c == u'M') {
            out += u'm';
        } else if (c == u'H') {
            out += u'h';
        } else if (c == u'z') {
            out += u'0';
        } else if ((c == u'a' || c == u'A') && i + 1 < qtFormat.size()
                   && (qtFormat[i + 1] == u'p' || qtFormat[i + 1] == u'P')) {
            out += QStringLiteral("AM/PM");
            ++i;
        } else if (c == u't') {
            // Excel has no time-zone field
        } else {
            out += c;
        }
    }
    return out;
}

// Reads runs of one letter as numeric fields. Only widths 1 and 2 (a year 2 or 4) plus the listed
// separators keep the format simple; anything else empties the tokens and leaves the format to
// QLocale. 'h' is stored as 'H' because, with AP excluded, it is the 24-hour field.
GridDateFormat::GridDateFormat(const QString &format)
    : m_source(format)
{
    m_simple = !format.isEmpty();
    for (qsizetype i = 0; i < format.size() && m_simple;) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        Token t;
        switch (c.unicode()) {
        case u'd':
        case u'M':
        case u'H':
        case u'h':
        case u'm':
        case u's':
            if (run > 2)
                m_simple = false; // day and month names
            t.field = c.unicode() == u'h' ? u'H' : c.unicode();
            t.width = int(run);
            break;
        case u'y':
            if (run != 2 && run != 4)
                m_simple = false;
            t.field = u'y';
            t.width = int(run);
            break;
        case u'.':
        case u'/':
        case u'-':
        case u':':
        case u' ':
        case u',':
            // Each separator character becomes a token of its own.
            for (qsizetype k = 0; k < run; ++k) {
                Token lit;
                lit.literal = c.unicode();
                m_tokens << lit;
            }
            i += run;
            continue;
        default:
            m_simple = false; // AP (and with it a 12-hour h), z, t, quotes: the locale knows them
            break;
        }
        m_tokens << t;
        i += run;
    }
    if (!m_simple)
        m_tokens.clear();
}

// Simple formats are written straight into a fixed buffer, each field zero-padded to its token
// width: day 5, month 3, hour 9 and minute 7 with "d.MM H:mm" give "5.03 9:07".
QString GridDateFormat::toString(const QDateTime &value) const
{
    if (!value.isValid())
        return QString();
    if (!m_simple)
        return QLocale(QLocale::Turkish).toString(value, m_source);
    const QDate date = value.date();
    const QTime time = value.time();
    char16_t buf[64];
    int n = 0;
    auto put = [&](int number, int width) {
        char digits[12];
        // The magnitude is written and a minus put in front, so a negative year still pads to the
        // token width.
        const auto res = std::to_chars(digits, digits + sizeof digits, number < 0 ? -number : number);
        const int len = int(res.ptr - digits);
        if (number < 0 && n < 63)
            buf[n++] = u'-';
        for (int pad = len; pad < width && n < 63; ++pad)
            buf[n++] = u'0';
        for (int k = 0; k < len && n < 63; ++k)
            buf[n++] = char16_t(digits[k]);
    };
    for (const Token &t : m_tokens) {
        switch (t.field) {
        case 0:
            if (n < 63)
                buf[n++] = t.literal;
            break;
        case u'd':
            put(date.day(), t.width);
            break;
        case u'M':
            put(date.month(), t.width);
            break;
        case u'y':
            // Width 2 keeps the last two digits of the year, so a year ending in 7 shows as "07".
            put(t.width == 2 ? date.year() % 100 : date.year(), t.width);
            break;
        case u'H':
            put(time.hour(), t.width);
            break;
        case u'm':
            put(time.minute(), t.width);
            break;
        case u's':
            put(time.second(), t.width);
            break;
        }
    }
    return QString(reinterpret_cast<const QChar *>(buf), n);
}
