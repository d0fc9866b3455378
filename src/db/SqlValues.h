#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <string_view>

// Conversions shared by the result set, the procedure arguments and the embedded SQL functions.
// Texts are read with the C rules (a '.' decimal point), whatever the user's locale.
namespace db::sqlvalues {

struct ParsedDateTime {
    QDateTime value;
    bool hasTime = false;
    bool hasMilliseconds = false;
};

// "yyyy-MM-dd", "yyyy-MM-dd HH:mm[:ss[.zzz]]" or with a 'T' separator; surrounding blanks allowed.
bool parseDateTimeText(std::string_view text, ParsedDateTime &out);
// A Julian day number as SQLite's julianday() gives it (midnight is .5).
QDateTime dateTimeFromJulianDay(double julianDay);

bool parseDouble(std::string_view text, double &out);
bool parseInteger(std::string_view text, qlonglong &out);
// "1"/"0", "True"/"False", "E"/"H", "T"/"F" (any case); other numbers are true when not zero.
bool parseBoolText(std::string_view text, bool &out);

bool variantToBool(const QVariant &v);
// The text form the embedded database stores dates in.
QString formatDateTime(const QDateTime &dt, bool withMilliseconds);

std::string_view trimmed(std::string_view text);

} // namespace db::sqlvalues
