// The T-SQL scalar functions that the screens' statement texts use, as SQLite user functions.
#include "EmbeddedFunctions.h"

#include "DbError.h"
#include "SqlValues.h"

#include <QUuid>
#include <cmath>
#include <cstring>
#include <sqlite3.h>
#include <string>
#include <string_view>

namespace db {

namespace {

// Milliseconds in one day: 24 × 60 × 60 × 1000.
constexpr qint64 kMsPerDay = 86400000;

// A point in time as milliseconds since Julian day 0, free of time zones: SQL Server's datetime
// has none either.
struct Moment {
    // Counts from the start of Julian day 0, so the day is ms divided by kMsPerDay and the time of
    // day is the remainder.
    qint64 ms = 0;
    // Decides, together with the actual time, whether a result is written as a plain date or with
    // a time.
    bool hasTime = false;
    // Keeps the ".zzz" fraction in the output even when it is zero, as when the input text had
    // one.
    bool hasMilliseconds = false;

    // Division rounding down, so negative values still map to the day they fall in: ms = -1 gives
    // day -1, not 0.
    qint64 julianDay() const { return ms >= 0 ? ms / kMsPerDay : (ms - kMsPerDay + 1) / kMsPerDay; }
    QDate date() const { return QDate::fromJulianDay(julianDay()); }
    // Always between 0 and kMsPerDay - 1, since julianDay() rounds down.
    int msOfDay() const { return int(ms - julianDay() * kMsPerDay); }
};

// Combines the day number and the milliseconds since midnight; any time zone of dt is ignored.
Moment momentOf(const QDateTime &dt, bool hasTime, bool hasMs)
{
    return Moment{dt.date().toJulianDay() * kMsPerDay + dt.time().msecsSinceStartOfDay(), hasTime, hasMs};
}

// Accepts text parsed by sqlvalues::parseDateTimeText, an integer read as a Julian day number, or
// a real converted by sqlvalues::dateTimeFromJulianDay; NULL, blobs and unparsable text give
// false.
bool readMoment(sqlite3_value *v, Moment &out)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_TEXT: {
        const std::string_view text(reinterpret_cast<const char *>(sqlite3_value_text(v)), size_t(sqlite3_value_bytes(v)));
        sqlvalues::ParsedDateTime parsed;
        // Each caller turns false into a "tarih okunamadı" error rather than a NULL.
        if (!sqlvalues::parseDateTimeText(text, parsed))
            return false;
        out = momentOf(parsed.value, parsed.hasTime, parsed.hasMilliseconds);
        return true;
    }
    case SQLITE_INTEGER:
        // An integer has no time part, so it is midnight of that day and later prints as a plain
        // date.
        out = Moment{sqlite3_value_int64(v) * kMsPerDay, false, false};
        return true;
    case SQLITE_FLOAT: {
        // A real may carry a fractional day, so it always counts as having a time.
        const QDateTime dt = sqlvalues::dateTimeFromJulianDay(sqlite3_value_double(v));
        out = momentOf(dt, true, dt.time().msec() != 0);
        return true;
    }
    default:
        return false;
    }
}

// SQLITE_TRANSIENT makes SQLite copy the bytes before the local buffer goes away.
void resultText(sqlite3_context *ctx, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text64(ctx, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Writes "yyyy-MM-dd" for a value with no time at midnight, otherwise a full date-time:
// DATEADD(day, 1, '2024-01-31') gives "2024-02-01", while DATEADD(hour, 24, '2024-01-31') gives a
// date with "00:00:00".
void resultMoment(sqlite3_context *ctx, const Moment &m)
{
    const QDate date = m.date();
    const QTime time = QTime::fromMSecsSinceStartOfDay(m.msOfDay());
    // A date-only input that ends up off midnight still prints its time.
    if (!m.hasTime && time == QTime(0, 0)) {
        resultText(ctx, date.toString(QStringLiteral("yyyy-MM-dd")));
        return;
    }
    resultText(ctx, sqlvalues::formatDateTime(QDateTime(date, time), m.hasMilliseconds || time.msec() != 0));
}

// Asking for text makes SQLite convert a number to its text form; a null pointer, as for NULL,
// becomes an empty view.
std::string_view textArg(sqlite3_value *v)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(v));
    // The size comes from sqlite3_value_bytes after the text call, so it matches the converted
    // text.
    return text ? std::string_view(text, size_t(sqlite3_value_bytes(v))) : std::string_view();
}

// Part names are compared trimmed and in lower case, so "MONTH" and " mm " are both accepted.
QString datePart(sqlite3_value *v)
{
    return QString::fromUtf8(textArg(v).data(), qsizetype(textArg(v).size())).trimmed().toLower();
}

// The date-part words SQL Server accepts, reduced to one name each.
QString canonicalPart(const QString &part)
{
    // A name not in the table is returned unchanged, so full names such as "month" pass through
    // and unknown ones fail later in each function's chain.
    static const QHash<QString, QString> names = {
        {"yy", "year"},        {"yyyy", "year"},   {"qq", "quarter"},  {"q", "quarter"},  {"mm", "month"},
        {"m", "month"},        {"dy", "dayofyear"}, {"y", "dayofyear"}, {"dd", "day"},    {"d", "day"},
        {"wk", "week"},        {"ww", "week"},     {"dw", "weekday"},  {"w", "weekday"},  {"hh", "hour"},
        {"mi", "minute"},      {"n", "minute"},    {"ss", "second"},   {"s", "second"},   {"ms", "millisecond"},
    };
    return names.value(part, part);
}

// Like SQL Server, these functions give NULL when any argument is NULL.
bool anyNull(int argc, sqlite3_value **argv)
{
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    }
    return false;
}

// sqlite3_result_error makes the calling statement fail with this message, which the backend turns
// into a DbError.
void badPart(sqlite3_context *ctx, const char *function, const QString &part)
{
    const QByteArray message = QStringLiteral("%1: geçersiz tarih bölümü '%2'").arg(QLatin1String(function), part).toUtf8();
    sqlite3_result_error(ctx, message.constData(), int(message.size()));
}

void badDate(sqlite3_context *ctx, const char *function)
{
    const QByteArray message = QStringLiteral("%1: tarih okunamadı").arg(QLatin1String(function)).toUtf8();
    sqlite3_result_error(ctx, message.constData(), int(message.size()));
}

// Always writes milliseconds; it is registered as non-deterministic so every call reads the clock
// again.
void fnGetDate(sqlite3_context *ctx, int, sqlite3_value **)
{
    resultText(ctx, embeddedNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
}

// DATEADD(part, n, date): months, quarters and years move the calendar date and keep the time of
// day; the other parts add a fixed number of milliseconds.
void fnDateAdd(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    // The part is read before the date, but an unknown part is only reported once the date has
    // parsed.
    const QString part = canonicalPart(datePart(argv[0]));
    // SQL Server truncates a fractional number to an integer here.
    const qint64 n = qint64(std::trunc(sqlite3_value_double(argv[1])));
    // A date that fails to read is reported before the part is checked.
    Moment m;
    if (!readMoment(argv[2], m))
        return badDate(ctx, "DATEADD");
    // QDate::addMonths clamps the day to the target month's length: 31 January plus one month in
    // 2024 gives 29 February.
    const auto addMonths = [&](qint64 months) {
        const QDate shifted = m.date().addMonths(int(months));
        m.ms = shifted.toJulianDay() * kMsPerDay + m.msOfDay();
    };
    // dayofyear and weekday move by whole days, as day does.
    if (part == QLatin1String("year"))
        addMonths(n * 12);
    else if (part == QLatin1String("quarter"))
        addMonths(n * 3);
    else if (part == QLatin1String("month"))
        addMonths(n);
    else if (part == QLatin1String("day") || part == QLatin1String("dayofyear") || part == QLatin1String("weekday"))
        m.ms += n * kMsPerDay;
    else if (part == QLatin1String("week"))
        m.ms += n * 7 * kMsPerDay;
    else if (part == QLatin1String("hour"))
        m.ms += n * 3600000;
    else if (part == QLatin1String("minute"))
        m.ms += n * 60000;
    else if (part == QLatin1String("second"))
        m.ms += n * 1000;
    else if (part == QLatin1String("millisecond")) {
        // Forces the fraction into the output, so adding 0 ms still writes ".000".
        m.ms += n;
        m.hasMilliseconds = true;
    } else {
        return badPart(ctx, "DATEADD", part);
    }
    // Time parts make the result print a time even when it lands on midnight.
    if (part == QLatin1String("hour") || part == QLatin1String("minute") || part == QLatin1String("second")
        || part == QLatin1String("millisecond"))
        m.hasTime = true;
    resultMoment(ctx, m);
}

// Division rounding toward negative infinity, for b > 0: floorDiv(-1, 7) is -1 where plain
// division gives 0.
qint64 floorDiv(qint64 a, qint64 b) { return a >= 0 ? a / b : (a - b + 1) / b; }

// Like SQL Server: the number of part boundaries crossed between a and b.
void fnDateDiff(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // DATEDIFF(part, a, b) counts part boundaries crossed from a to b, not whole elapsed parts:
    // 10:59 to 11:01 is one hour.
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const QString part = canonicalPart(datePart(argv[0]));
    Moment a, b;
    if (!readMoment(argv[1], a) || !readMoment(argv[2], b))
        return badDate(ctx, "DATEDIFF");
    // Calendar parts compare dates only and ignore the time of day.
    const QDate da = a.date(), db = b.date();
    qint64 result = 0;
    // Example: 2023-12-31 to 2024-01-01 gives 1 for year, quarter, month and day alike.
    if (part == QLatin1String("year"))
        result = db.year() - da.year();
    else if (part == QLatin1String("quarter"))
        result = (db.year() * 4 + (db.month() - 1) / 3) - (da.year() * 4 + (da.month() - 1) / 3);
    else if (part == QLatin1String("month"))
        result = (db.year() * 12 + db.month()) - (da.year() * 12 + da.month());
    else if (part == QLatin1String("day") || part == QLatin1String("dayofyear") || part == QLatin1String("weekday"))
        result = b.julianDay() - a.julianDay();
    else if (part == QLatin1String("week")) // weeks turn on Sunday; Julian day 0 was a Monday
        result = floorDiv(b.julianDay() + 1, 7) - floorDiv(a.julianDay() + 1, 7);
    else if (part == QLatin1String("hour"))
        result = floorDiv(b.ms, 3600000) - floorDiv(a.ms, 3600000);
    else if (part == QLatin1String("minute"))
        result = floorDiv(b.ms, 60000) - floorDiv(a.ms, 60000);
    else if (part == QLatin1String("second"))
        result = floorDiv(b.ms, 1000) - floorDiv(a.ms, 1000);
    else if (part == QLatin1String("millisecond"))
        result = b.ms - a.ms;
    else
        return badPart(ctx, "DATEDIFF", part);
    // The result is negative when b is before a.
    sqlite3_result_int64(ctx, result);
}

// Weekdays count from Monday (1), as on a server whose language is Turkish.
int weekdayOf(const QDate &d) { return d.dayOfWeek(); }

// Returns false for an unknown part so each caller can report it with its own function name.
bool datePartValue(const QString &part, const Moment &m, qint64 &out)
{
    // The time of day comes from the Moment itself, so a date-only value gives 0 for every time
    // part.
    const QDate d = m.date();
    const QTime t = QTime::fromMSecsSinceStartOfDay(m.msOfDay());
    if (part == QLatin1String("year"))
        out = d.year();
    else if (part == QLatin1String("quarter"))
        out = (d.month() - 1) / 3 + 1;
    else if (part == QLatin1String("month"))
        out = d.month();
    else if (part == QLatin1String("dayofyear"))
        out = d.dayOfYear();
    else if (part == QLatin1String("day"))
        out = d.day();
    else if (part == QLatin1String("week")) {
        // Week 1 holds 1 January; a new week starts each Monday.
        const QDate first(d.year(), 1, 1);
        // Shifts the day of the year by the weekday of 1 January: with 1 January a Wednesday (3),
        // 1 January gives (0 + 2) / 7 + 1 = 1 and Monday 6 January gives (5 + 2) / 7 + 1 = 2.
        out = (d.dayOfYear() - 1 + weekdayOf(first) - 1) / 7 + 1;
    } else if (part == QLatin1String("weekday"))
        out = weekdayOf(d);
    else if (part == QLatin1String("hour"))
        out = t.hour();
    else if (part == QLatin1String("minute"))
        out = t.minute();
    else if (part == QLatin1String("second"))
        out = t.second();
    else if (part == QLatin1String("millisecond"))
        out = t.msec();
    else
        return false;
    return true;
}

// DATEPART(part, date) returns the part as an integer, with the same part names as DATEADD.
void fnDatePart(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const QString part = canonicalPart(datePart(argv[0]));
    Moment m;
    if (!readMoment(argv[1], m))
        return badDate(ctx, "DATEPART");
    qint64 value = 0;
    if (!datePartValue(part, m, value))
        return badPart(ctx, "DATEPART", part);
    sqlite3_result_int64(ctx, value);
}

// DATENAME(part, date): month and weekday give Turkish names, every other part gives DATEPART's
// number as text.
void fnDateName(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // Indexed by month - 1, so QDate's 1-based month reads January at index 0.
    static const char *const months[] = {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
                                         "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};
    // Starts on Monday, matching QDate::dayOfWeek, which returns 1 for Monday and 7 for Sunday.
    static const char *const days[] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const QString part = canonicalPart(datePart(argv[0]));
    Moment m;
    if (!readMoment(argv[1], m))
        return badDate(ctx, "DATENAME");
    if (part == QLatin1String("month"))
        return resultText(ctx, QString::fromUtf8(months[m.date().month() - 1]));
    if (part == QLatin1String("weekday"))
        return resultText(ctx, QString::fromUtf8(days[m.date().dayOfWeek() - 1]));
    qint64 value = 0;
    if (!datePartValue(part, m, value))
        return badPart(ctx, "DATENAME", part);
    resultText(ctx, QString::number(value));
}

// One body serves YEAR, MONTH and DAY; the template character picks both the field and the name
// used in error messages.
template <char Part>
void fnDateField(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    Moment m;
    if (!readMoment(argv[0], m))
        return badDate(ctx, Part == 'y' ? "YEAR" : Part == 'm' ? "MONTH" : "DAY");
    const QDate d = m.date();
    sqlite3_result_int(ctx, Part == 'y' ? d.year() : Part == 'm' ? d.month() : d.day());
}

// Byte offset of the code point `count` from the start of UTF-8 text (or its size).
size_t utf8Advance(std::string_view s, qint64 count)
{
    // Moves one code point at a time: one byte forward, then over any continuation bytes. For
    // "çay" (c3 a7 61 79), count 1 gives offset 2.
    size_t i = 0;
    while (i < s.size() && count > 0) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
        --count;
    }
    // A count past the end gives the full size, so LEFT with a length beyond the text returns all
    // of it.
    return i;
}

// Counts code points as the bytes that are not continuation bytes (10xxxxxx).
qint64 utf8Length(std::string_view s)
{
    qint64 n = 0;
    for (const char c : s) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    }
    return n;
}

// A negative length fails the statement with SQL Server's message; zero is allowed and gives an
// empty result.
bool lengthArg(sqlite3_context *ctx, sqlite3_value *v, const char *function, qint64 &out)
{
    // A real length is converted to an integer by SQLite here.
    out = sqlite3_value_int64(v);
    if (out < 0) {
        const std::string message = std::string("Invalid length parameter passed to the ") + function + " function.";
        sqlite3_result_error(ctx, message.c_str(), -1);
        return false;
    }
    return true;
}

// LEFT(text, n) returns the first n code points, not bytes, so a multi-byte letter is never split.
void fnLeft(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    qint64 n = 0;
    if (!lengthArg(ctx, argv[1], "LEFT", n))
        return;
    const std::string_view s = textArg(argv[0]);
    // The result is a prefix of the argument's bytes, copied by SQLite before the argument can
    // change.
    sqlite3_result_text64(ctx, s.data(), utf8Advance(s, n), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// RIGHT(text, n) returns the last n code points.
void fnRight(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    qint64 n = 0;
    if (!lengthArg(ctx, argv[1], "RIGHT", n))
        return;
    const std::string_view s = textArg(argv[0]);
    const qint64 length = utf8Length(s);
    // Skips length - n code points from the start: "abcde" with n = 2 skips 3 and returns "de"; n
    // at or above the length returns the whole text.
    const size_t from = n >= length ? 0 : utf8Advance(s, length - n);
    sqlite3_result_text64(ctx, s.data() + from, s.size() - from, SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Trailing blanks do not count, as in SQL Server.
void fnLen(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    std::string_view s = textArg(argv[0]);
    // Only the space character is removed: "ab  " counts 2, while a trailing tab still counts.
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    // The count is in code points, so "çay" gives 3 although it is 4 bytes.
    sqlite3_result_int64(ctx, utf8Length(s));
}

QString qtext(sqlite3_value *v)
{
    const std::string_view s = textArg(v);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// CHARINDEX(needle, haystack [, start]): 1-based, 0 when absent; case ignored as under the
// server's default collation.
void fnCharIndex(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const QString needle = qtext(argv[0]);
    const QString haystack = qtext(argv[1]);
    // A start below 1 searches from the beginning; a start past the end finds nothing.
    qint64 start = argc > 2 ? sqlite3_value_int64(argv[2]) : 1;
    if (start < 1)
        start = 1;
    // An empty needle gives 0 rather than a match at the start.
    if (needle.isEmpty() || start > haystack.size())
        return sqlite3_result_int(ctx, 0);
    // Positions count QString units, so the result is 1-based over the text as Qt holds it.
    const qsizetype at = haystack.indexOf(needle, qsizetype(start - 1), Qt::CaseInsensitive);
    sqlite3_result_int64(ctx, at < 0 ? 0 : at + 1);
}

// REPLICATE(text, n) repeats the text n times; a negative n gives NULL and zero gives an empty
// text.
void fnReplicate(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const qint64 n = sqlite3_value_int64(argv[1]);
    if (n < 0)
        return sqlite3_result_null(ctx);
    const std::string_view s = textArg(argv[0]);
    // Results over about 100 million bytes fail with SQLite's "too big" error instead of being
    // built.
    if (s.size() * size_t(n) > 100'000'000)
        return sqlite3_result_error_toobig(ctx);
    std::string out;
    out.reserve(s.size() * size_t(n));
    for (qint64 i = 0; i < n; ++i)
        out.append(s);
    sqlite3_result_text64(ctx, out.data(), out.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// SPACE(n) gives n spaces, at most 8000, and NULL for a negative n.
void fnSpace(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const qint64 n = sqlite3_value_int64(argv[0]);
    if (n < 0)
        return sqlite3_result_null(ctx);
    const std::string out(size_t(std::min<qint64>(n, 8000)), ' ');
    sqlite3_result_text64(ctx, out.data(), out.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Numbers are always numeric; text is numeric only when sqlvalues::parseDouble reads it and the
// value is finite; NULL and blobs give 0.
void fnIsNumeric(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_result_int(ctx, 1);
    case SQLITE_TEXT: {
        double d = 0;
        return sqlite3_result_int(ctx, sqlvalues::parseDouble(textArg(argv[0]), d) && std::isfinite(d) ? 1 : 0);
    }
    default:
        return sqlite3_result_int(ctx, 0);
    }
}

// A random upper-case GUID without braces, registered as non-deterministic so each row gets a new
// one.
void fnNewId(sqlite3_context *ctx, int, sqlite3_value **)
{
    resultText(ctx, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
}

// CONCAT treats NULL as an empty text.
void fnConcat(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // Numbers are appended in SQLite's text form, since textArg asks for text.
    std::string out;
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) != SQLITE_NULL)
            out.append(textArg(argv[i]));
    }
    sqlite3_result_text64(ctx, out.data(), out.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

using Callback = void (*)(sqlite3_context *, int, sqlite3_value **);

// Deterministic functions may be used by SQLite in indexes and evaluated once for constant
// arguments; the clock and GUID functions are registered without the flag for that reason.
void add(sqlite3 *db, const char *name, int argc, Callback fn, bool deterministic = true)
{
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    // A failed registration throws, so opening the connection fails rather than leaving statements
    // that name a missing function.
    if (sqlite3_create_function_v2(db, name, argc, flags, nullptr, fn, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DbError(QStringLiteral("SQL fonksiyonu eklenemedi: %1 (%2)")
                          .arg(QString::fromLatin1(name), QString::fromUtf8(sqlite3_errmsg(db))));
}

} // namespace

// SQLite looks functions up by name and argument count; registering a name again with the same
// count replaces the earlier function.
void installBuiltinFunctions(sqlite3 *db)
{
    add(db, "GETDATE", 0, fnGetDate, false);
    add(db, "DATEADD", 3, fnDateAdd);
    add(db, "DATEDIFF", 3, fnDateDiff);
    add(db, "DATEPART", 2, fnDatePart);
    add(db, "DATENAME", 2, fnDateName);
    add(db, "YEAR", 1, fnDateField<'y'>);
    add(db, "MONTH", 1, fnDateField<'m'>);
    add(db, "DAY", 1, fnDateField<'d'>);
    // LEFT and RIGHT are keywords to SQLite's parser; the adapter calls these names instead.
    add(db, "TSQL_LEFT", 2, fnLeft);
    add(db, "TSQL_RIGHT", 2, fnRight);
    add(db, "LEN", 1, fnLen);
    // CHARINDEX is registered once for each argument count it accepts, both with the same
    // callback.
    add(db, "CHARINDEX", 2, fnCharIndex);
    add(db, "CHARINDEX", 3, fnCharIndex);
    add(db, "REPLICATE", 2, fnReplicate);
    add(db, "SPACE", 1, fnSpace);
    add(db, "ISNUMERIC", 1, fnIsNumeric);
    add(db, "NEWID", 0, fnNewId, false);
    // An argument count of -1 accepts any number of arguments, including none.
    add(db, "CONCAT", -1, fnConcat);
}

} // namespace db
