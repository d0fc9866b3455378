/*
 * Parses and formats the plain-text forms of dates, numbers and booleans with fixed C rules,
 * working on byte views so UTF-8 text can be read without building a QString. Every parser trims
 * surrounding blanks first and returns false on malformed input or any characters left over.
 * variantToBool routes text values through the same boolean parser, and formatDateTime writes the
 * layout parseDateTimeText reads back.
 */
#include "SqlValues.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace db::sqlvalues {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Reads exactly count digits at pos and fails rather than reading past the end or accepting a
// sign, so each date and time field needs its zero padding: a one-digit month is rejected.
bool readDigits(std::string_view s, size_t pos, size_t count, int &out)
{
    if (pos + count > s.size())
        return false;
    int v = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        const char c = s[i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

// b must already be lowercase: only a is folded, and only ASCII A to Z.
bool equalsNoCase(std::string_view a, const char *b)
{
    const size_t n = std::strlen(b);
    if (a.size() != n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != b[i])
            return false;
    }
    return true;
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool parseDateTimeText(std::string_view text, ParsedDateTime &out)
{
    const std::string_view s = trimmed(text);
    int year = 0, month = 0, day = 0;
    // The date must be the first ten characters in yyyy-MM-dd form; shorter texts fail before any
    // digit is read.
    if (s.size() < 10 || !readDigits(s, 0, 4, year) || s[4] != '-' || !readDigits(s, 5, 2, month)
        || s[7] != '-' || !readDigits(s, 8, 2, day))
        return false;
    // QDate rejects impossible days such as day 31 of month 4.
    const QDate date(year, month, day);
    if (!date.isValid())
        return false;
    // out is reset only after the date part proved valid; a failure in the time part below still
    // returns false with this reset value.
    out = ParsedDateTime();
    if (s.size() == 10) {
        out.value = QDateTime(date, QTime(0, 0));
        return true;
    }
    int hour = 0, minute = 0, second = 0, ms = 0;
    // Anything after the date must start with a space or T and contain at least HH:mm; readDigits
    // checks its own bounds, and the size test guards the access to the colon.
    if ((s[10] != ' ' && s[10] != 'T') || !readDigits(s, 11, 2, hour) || s.size() < 16 || s[13] != ':'
        || !readDigits(s, 14, 2, minute))
        return false;
    size_t pos = 16;
    if (pos < s.size() && s[pos] == ':') {
        if (!readDigits(s, pos + 1, 2, second))
            return false;
        pos += 3;
        if (pos < s.size() && s[pos] == '.') {
            ++pos;
            int digits = 0;
            // Only the first three fraction digits count; later ones are consumed and dropped, so
            // .1234567 gives 123 ms.
            while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                if (digits < 3)
                    ms = ms * 10 + (s[pos] - '0');
                ++digits;
                ++pos;
            }
            if (digits == 0)
                return false;
            // Short fractions are scaled up to milliseconds: .5 gives 500 and .05 gives 50.
            for (int d = digits; d < 3; ++d)
                ms *= 10;
            out.hasMilliseconds = true;
        }
    }
    // Anything left over, such as a zone suffix, makes the whole text invalid.
    if (pos != s.size())
        return false;
    const QTime time(hour, minute, second, ms);
    // QTime rejects values such as 24:00 or a minute of 61.
    if (!time.isValid())
        return false;
    out.value = QDateTime(date, time);
    out.hasTime = true;
    return true;
}

QDateTime dateTimeFromJulianDay(double julianDay)
{
    // Qt counts Julian days from noon; SQLite's day starts at .5.
    const double shifted = julianDay + 0.5;
    // Example: 2460000.75 shifts to 2460001.25, so the day is Qt's Julian day 2460001 and the
    // quarter-day fraction gives 21600000 ms, 06:00.
    const double days = std::floor(shifted);
    qint64 ms = qint64(std::llround((shifted - days) * 86400000.0));
    qint64 day = qint64(days);
    // Rounding a fraction just under one, such as 0.9999999999, gives a full 86400000 ms; that
    // becomes midnight of the next day instead of an invalid time.
    if (ms >= 86400000) {
        ms -= 86400000;
        ++day;
    }
    return QDateTime(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

bool parseDouble(std::string_view text, double &out)
{
    std::string_view s = trimmed(text);
    // A leading '+' is removed here because std::from_chars does not accept one.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole trimmed text must be consumed, so 1.5x fails; out-of-range values fail through the
    // error code.
    return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

bool parseInteger(std::string_view text, qlonglong &out)
{
    std::string_view s = trimmed(text);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    long long v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ec == std::errc() && res.ptr == s.data() + s.size()) {
        out = v;
        return true;
    }
    double d = 0;
    // Falls back to a decimal text rounded half away from zero, so 2.5 gives 3 and 1e3 gives 1000;
    // the finiteness test rejects inf and nan, and the 9.2e18 bound keeps llround within long
    // long.
    if (parseDouble(s, d) && std::isfinite(d) && std::fabs(d) < 9.2e18) {
        out = std::llround(d);
        return true;
    }
    return false;
}

bool parseBoolText(std::string_view text, bool &out)
{
    const std::string_view s = trimmed(text);
    // Word matches are whole and case-insensitive after trimming; e/h and t/f are single-letter
    // forms of true and false.
    if (equalsNoCase(s, "1") || equalsNoCase(s, "true") || equalsNoCase(s, "e") || equalsNoCase(s, "t")) {
        out = true;
        return true;
    }
    if (equalsNoCase(s, "0") || equalsNoCase(s, "false") || equalsNoCase(s, "h") || equalsNoCase(s, "f")) {
        out = false;
        return true;
    }
    // Any other number counts by whether it is zero, so 2 is true and 0.0 false; other text
    // returns false and leaves out untouched.
    double d = 0;
    if (parseDouble(s, d)) {
        out = d != 0;
        return true;
    }
    return false;
}

bool variantToBool(const QVariant &v)
{
    // NULL counts as false.
    if (v.isNull())
        return false;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::QString: {
        const QByteArray utf8 = v.toString().toUtf8();
        bool b = false;
        // Text that is neither a boolean word nor a number gives false rather than an error.
        return parseBoolText(std::string_view(utf8.constData(), size_t(utf8.size())), b) && b;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        bool b = false;
        return parseBoolText(std::string_view(bytes.constData(), size_t(bytes.size())), b) && b;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble() != 0;
    default:
        // Integers and all other types go through toLongLong, so a value QVariant cannot convert
        // gives 0 and thus false.
        return v.toLongLong() != 0;
    }
}

QString formatDateTime(const QDateTime &dt, bool withMilliseconds)
{
    // Milliseconds are always written as three digits, the form parseDateTimeText reads back with
    // hasMilliseconds set.
    return dt.toString(withMilliseconds ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                        : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace db::sqlvalues
