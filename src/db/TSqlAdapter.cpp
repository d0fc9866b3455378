/*
 * Rewrites T-SQL statement text into SQLite SQL by tokenising it and walking the tokens, copying
 * most through as written and replacing constructs SQLite lacks. TOP becomes a trailing LIMIT,
 * lock hints and dbo. prefixes are dropped, bracketed names become double-quoted, N prefixes on
 * literals go, and ISNULL, CAST, CONVERT, LEFT, RIGHT, SCOPE_IDENTITY, @@IDENTITY and the DATEADD
 * family are rewritten. Every parenthesised group and argument list is translated by a recursive
 * call into range(), so each rewrite applies at any nesting depth. translateCached memoises whole
 * texts under a mutex.
 */
#include "TSqlAdapter.h"

#include "SqlTokenizer.h"

#include <optional>

namespace db {

using namespace sqltok;

namespace {

// Pairs a T-SQL date-part spelling with the full name that is written, quoted as a text literal,
// into the DATEADD-family calls left in the output.
struct DatePart {
    const char *word;
    const char *canonical;
};

// Single letters follow T-SQL usage: y is dayofyear and w is weekday, not year or week.
constexpr DatePart kDateParts[] = {
    {"year", "year"},       {"yy", "year"},           {"yyyy", "year"},       {"quarter", "quarter"},
    {"qq", "quarter"},      {"q", "quarter"},         {"month", "month"},     {"mm", "month"},
    {"m", "month"},         {"dayofyear", "dayofyear"}, {"dy", "dayofyear"},  {"y", "dayofyear"},
    {"day", "day"},         {"dd", "day"},            {"d", "day"},           {"week", "week"},
    {"wk", "week"},         {"ww", "week"},           {"weekday", "weekday"}, {"dw", "weekday"},
    {"w", "weekday"},       {"hour", "hour"},         {"hh", "hour"},         {"minute", "minute"},
    {"mi", "minute"},       {"n", "minute"},          {"second", "second"},   {"ss", "second"},
    {"s", "second"},        {"millisecond", "millisecond"}, {"ms", "millisecond"},
};

// Linear case-insensitive search; a word that is no date part, such as a column name, gives null
// and datePartCall then leaves it alone.
const char *canonicalDatePart(QStringView word)
{
    for (const DatePart &p : kDateParts) {
        if (word.compare(QLatin1String(p.word), Qt::CaseInsensitive) == 0)
            return p.canonical;
    }
    return nullptr;
}

const char *const kLockHints[] = {"NOLOCK", "READUNCOMMITTED", "ROWLOCK", "UPDLOCK", "HOLDLOCK",
                                  "READPAST", "NOWAIT", "PAGLOCK", "TABLOCK", "READCOMMITTED"};

// Case-insensitive membership in the list above; onlyLockHints uses it to decide whether a
// parenthesised group can be dropped.
bool isLockHint(QStringView word)
{
    for (const char *hint : kLockHints) {
        if (word.compare(QLatin1String(hint), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// strftime formats for the CONVERT styles the screens use on dates.
const char *dateStyleFormat(int style)
{
    // A style not listed gives null, and convert then keeps the plain text cast; styles 21 and 121
    // use %f, which writes seconds with their fractional part.
    switch (style) {
    case 3: return "%d/%m/%y";
    case 4: return "%d.%m.%y";
    case 8:
    case 108: return "%H:%M:%S";
    case 20:
    case 120: return "%Y-%m-%d %H:%M:%S";
    case 21:
    case 121: return "%Y-%m-%d %H:%M:%f";
    case 23: return "%Y-%m-%d";
    case 101: return "%m/%d/%Y";
    case 102: return "%Y.%m.%d";
    case 103: return "%d/%m/%Y";
    case 104: return "%d.%m.%Y";
    case 105: return "%d-%m-%Y";
    case 112: return "%Y%m%d";
    default: return nullptr;
    }
}

// A T-SQL type as written in CAST/CONVERT: its name and the numbers in parentheses.
struct SqlType {
    QString name;
    std::vector<int> sizes; // (n) or (p, s); -1 for MAX
};

// Holds one statement and its tokens; every helper addresses tokens by index into m_tokens, and
// range() is the only method that emits output, called recursively for each parenthesised group.
class Translator {
public:
    // m_text is a reference, so a Translator must not outlive the text it was built from;
    // translate() only ever makes a temporary one.
    explicit Translator(const QString &text) : m_text(text), m_tokens(tokenize(text)) {}

    QString run() { return range(0, m_tokens.size(), true); }

private:
    QStringView tokenAt(size_t i) const { return tokenText(m_text, m_tokens[i]); }
    // word() and symbol() are false for an index at or past the token count, so callers can pass
    // the result of next() without checking it first.
    bool word(size_t i, const char *w) const { return i < m_tokens.size() && isWord(m_text, m_tokens[i], w); }
    bool symbol(size_t i, char16_t c) const { return i < m_tokens.size() && isSymbol(m_text, m_tokens[i], c); }

    size_t next(size_t i, size_t end) const
    {
        // Skips blanks and comments and returns end when nothing significant remains before it.
        while (i < end && (m_tokens[i].kind == Kind::Space || m_tokens[i].kind == Kind::Comment))
            ++i;
        return i;
    }

    // Index of the ')' matching the '(' at open, or end when unbalanced.
    size_t matching(size_t open, size_t end) const
    {
        // Counting starts on the '(' itself, so for ( a ( b ) ) the outer ')' is returned when the
        // depth falls back to zero.
        int depth = 0;
        for (size_t i = open; i < end; ++i) {
            if (symbol(i, u'('))
                ++depth;
            else if (symbol(i, u')') && --depth == 0)
                return i;
        }
        return end;
    }

    // Top-level comma positions inside (begin, end).
    std::vector<size_t> commas(size_t begin, size_t end) const
    {
        std::vector<size_t> out;
        int depth = 0;
        // Counting starts inside the parentheses, so only commas at depth zero separate arguments:
        // in CONVERT(VARCHAR(10), x, 104) the comma inside (10) is not listed.
        for (size_t i = begin; i < end; ++i) {
            if (symbol(i, u'('))
                ++depth;
            else if (symbol(i, u')'))
                --depth;
            else if (depth == 0 && symbol(i, u','))
                out.push_back(i);
        }
        return out;
    }

    bool onlyLockHints(size_t begin, size_t end) const
    {
        // Needs at least one hint and allows only hint words and commas between them, so (NOLOCK,
        // ROWLOCK) qualifies but () or (x) does not.
        bool any = false;
        for (size_t i = next(begin, end); i < end; i = next(i + 1, end)) {
            if (m_tokens[i].kind == Kind::Word && isLockHint(tokenAt(i)))
                any = true;
            else if (!symbol(i, u','))
                return false;
        }
        return any;
    }

    std::optional<SqlType> parseType(size_t begin, size_t end) const
    {
        // Accepts one type word, an optional list of numbers or MAX, and nothing after it:
        // NVARCHAR(MAX) gives sizes {-1}, DECIMAL(18, 2) gives {18, 2}, and any other token makes
        // the type unknown. The name is uppercased so convert's lists match in any case.
        size_t i = next(begin, end);
        if (i >= end || m_tokens[i].kind != Kind::Word)
            return std::nullopt;
        SqlType type{tokenAt(i).toString().toUpper(), {}};
        i = next(i + 1, end);
        if (i < end && symbol(i, u'(')) {
            const size_t close = matching(i, end);
            for (size_t k = next(i + 1, close); k < close; k = next(k + 1, close)) {
                if (m_tokens[k].kind == Kind::Number)
                    type.sizes.push_back(tokenAt(k).toInt());
                else if (word(k, "MAX"))
                    type.sizes.push_back(-1);
                else if (!symbol(k, u','))
                    return std::nullopt;
            }
            i = next(close + 1, end);
        }
        if (i != end)
            return std::nullopt;
        return type;
    }

    // The SQLite expression converting `expr` to `type`, or nothing when the type is not known.
    static std::optional<QString> convert(const QString &expr, const SqlType &type, std::optional<int> style)
    {
        static const QStringList texts = {QStringLiteral("CHAR"), QStringLiteral("VARCHAR"), QStringLiteral("NCHAR"),
                                          QStringLiteral("NVARCHAR"), QStringLiteral("TEXT"), QStringLiteral("NTEXT")};
        static const QStringList integers = {QStringLiteral("INT"), QStringLiteral("INTEGER"), QStringLiteral("BIGINT"),
                                             QStringLiteral("SMALLINT"), QStringLiteral("TINYINT"), QStringLiteral("BIT")};
        static const QStringList reals = {QStringLiteral("FLOAT"), QStringLiteral("REAL"), QStringLiteral("MONEY"),
                                          QStringLiteral("SMALLMONEY")};
        static const QStringList datetimes = {QStringLiteral("DATETIME"), QStringLiteral("SMALLDATETIME"),
                                              QStringLiteral("DATETIME2")};
        // With a style, a known date format replaces the cast and an unknown style keeps it; a
        // positive first size then truncates, so CONVERT(VARCHAR(10), x, 120) gives
        // substr(strftime('%Y-%m-%d %H:%M:%S', x), 1, 10), the date part only. MAX and a missing
        // size skip the truncation.
        if (texts.contains(type.name)) {
            QString value = QStringLiteral("CAST(%1 AS TEXT)").arg(expr);
            if (style) {
                if (const char *format = dateStyleFormat(*style))
                    value = QStringLiteral("strftime('%1', %2)").arg(QLatin1String(format), expr);
            }
            // SQL Server cuts the text to the declared length without complaint.
            if (!type.sizes.empty() && type.sizes.front() > 0)
                value = QStringLiteral("substr(%1, 1, %2)").arg(value).arg(type.sizes.front());
            return value;
        }
        if (integers.contains(type.name))
            return QStringLiteral("CAST(%1 AS INTEGER)").arg(expr);
        if (reals.contains(type.name))
            return QStringLiteral("CAST(%1 AS REAL)").arg(expr);
        if (type.name == QLatin1String("DECIMAL") || type.name == QLatin1String("NUMERIC")) {
            // The scale defaults to 0 when absent: DECIMAL(18, 2) gives ROUND(CAST(x AS REAL), 2),
            // while plain DECIMAL rounds to a whole number.
            const int scale = type.sizes.size() > 1 ? type.sizes[1] : 0;
            return QStringLiteral("ROUND(CAST(%1 AS REAL), %2)").arg(expr).arg(scale);
        }
        if (type.name == QLatin1String("DATE"))
            return QStringLiteral("date(%1)").arg(expr);
        // Date-time conversions keep the value as it is; the parentheses keep the expression's
        // precedence where the call stood.
        if (datetimes.contains(type.name))
            return QStringLiteral("(%1)").arg(expr);
        // On nothing, range() writes the CAST or CONVERT word as written and translates its
        // parentheses like any other group.
        return std::nullopt;
    }

    QString original(size_t begin, size_t end) const
    {
        // Copies the source text spanning tokens [begin, end) exactly, blanks and comments
        // included, without translating it.
        if (begin >= end)
            return QString();
        const qsizetype from = m_tokens[begin].begin;
        const qsizetype to = m_tokens[end - 1].begin + m_tokens[end - 1].length;
        return m_text.mid(from, to - from);
    }

    // CAST(expr AS type): the last top-level AS splits the two.
    std::optional<QString> castCall(size_t open, size_t close)
    {
        // Only an AS at depth zero counts, so in CAST(CAST(x AS INT) AS VARCHAR(5)) the inner AS
        // is skipped; the part before the chosen AS is translated recursively and the rest must
        // parse as a type.
        int depth = 0;
        std::optional<size_t> as;
        for (size_t i = open + 1; i < close; ++i) {
            if (symbol(i, u'('))
                ++depth;
            else if (symbol(i, u')'))
                --depth;
            else if (depth == 0 && word(i, "AS"))
                as = i;
        }
        if (!as)
            return std::nullopt;
        const std::optional<SqlType> type = parseType(*as + 1, close);
        if (!type)
            return std::nullopt;
        return convert(range(open + 1, *as, false).trimmed(), *type, std::nullopt);
    }

    // CONVERT(type, expr [, style]).
    std::optional<QString> convertCall(size_t open, size_t close)
    {
        // Needs one or two top-level commas, CONVERT(type, expr) or with a style; the style must
        // be a single Number token, so a computed style leaves the call to be copied through.
        const std::vector<size_t> separators = commas(open + 1, close);
        if (separators.empty() || separators.size() > 2)
            return std::nullopt;
        const std::optional<SqlType> type = parseType(open + 1, separators[0]);
        if (!type)
            return std::nullopt;
        const size_t exprEnd = separators.size() == 2 ? separators[1] : close;
        std::optional<int> style;
        if (separators.size() == 2) {
            const size_t s = next(separators[1] + 1, close);
            if (s >= close || m_tokens[s].kind != Kind::Number || next(s + 1, close) != close)
                return std::nullopt;
            style = tokenAt(s).toInt();
        }
        return convert(range(separators[0] + 1, exprEnd, false).trimmed(), *type, style);
    }

    // DATEADD(day, ...) and friends: the date part becomes a text literal for our functions.
    QString datePartCall(const QString &name, size_t open, size_t close)
    {
        // Only a first argument that is a known date part followed by a comma or the ')' is
        // quoted; anything else, such as a variable holding the part, is translated as an ordinary
        // expression. DATEADD(dd, 1, x) becomes DATEADD('day', 1, x), keeping the blanks before
        // the part and the function name as written.
        QString out = name + QLatin1Char('(');
        size_t i = open + 1;
        const size_t first = next(i, close);
        if (first < close && m_tokens[first].kind == Kind::Word) {
            const size_t after = next(first + 1, close);
            const char *canonical = canonicalDatePart(tokenAt(first));
            if (canonical && (after == close || symbol(after, u','))) {
                out += original(i, first) + QLatin1Char('\'') + QLatin1String(canonical) + QLatin1Char('\'');
                i = first + 1;
            }
        }
        out += range(i, close, false);
        return out + QLatin1Char(')');
    }

    QString range(size_t begin, size_t end, bool topLevel)
    {
        QString out;
        qsizetype significantEnd = 0; // where a LIMIT goes: after the last non-blank output
        std::optional<QString> pendingLimit;
        std::optional<size_t> previous; // last significant token
        // Inserts at significantEnd rather than at the end of out, so trailing blanks and comments
        // stay after the LIMIT: SELECT TOP 5 a FROM t -- note gives SELECT a FROM t LIMIT 5 --
        // note, instead of the line comment swallowing it. The 7 is the length of " LIMIT ".
        const auto placeLimit = [&]() {
            if (pendingLimit) {
                out.insert(significantEnd, QStringLiteral(" LIMIT ") + *pendingLimit);
                significantEnd += 7 + pendingLimit->size();
                pendingLimit.reset();
            }
        };

        for (size_t i = begin; i < end; ++i) {
            const Token &t = m_tokens[i];
            const QStringView text = tokenAt(i);
            bool significant = true;
            switch (t.kind) {
            case Kind::Space:
            case Kind::Comment:
                // Blanks and comments are copied but are not significant, so they never move
                // significantEnd or previous.
                out += text;
                significant = false;
                break;
            case Kind::NString:
                // Dropping the N leaves an ordinary quoted literal with its quoting intact.
                out += text.mid(1);
                break;
            case Kind::QuotedName:
                if (text.startsWith(u'[')) {
                    // dbo.x written as [dbo].[x]
                    const size_t dot = next(i + 1, end);
                    if (nameValue(text).compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0 && symbol(dot, u'.')) {
                        i = dot;
                        significant = false;
                        break;
                    }
                    QString name = nameValue(text);
                    // Embedded double quotes are doubled so the name survives the switch to
                    // double-quote quoting: [a"b] becomes "a""b", and [a]]b] becomes "a]b".
                    name.replace(QLatin1String("\""), QLatin1String("\"\""));
                    out += QLatin1Char('"') + name + QLatin1Char('"');
                } else {
                    out += text;
                }
                break;
            case Kind::Variable:
                if (text.compare(QLatin1String("@@IDENTITY"), Qt::CaseInsensitive) == 0)
                    out += QLatin1String("last_insert_rowid()");
                else
                    out += text;
                break;
            case Kind::Symbol:
                if (text == u"(") {
                    // The group's inside is translated by a recursive range() call, so rewrites
                    // apply inside subqueries and arguments; when no matching ')' exists, close
                    // equals end and no ')' is appended.
                    const size_t close = matching(i, end);
                    if (onlyLockHints(i + 1, close)) { // "(NOLOCK)" without WITH
                        i = close;
                        significant = false;
                        break;
                    }
                    out += QLatin1Char('(') + range(i + 1, close, false);
                    if (close < end)
                        out += QLatin1Char(')');
                    i = close;
                } else if (text == u";" && topLevel) {
                    placeLimit();
                    out += text;
                } else {
                    out += text;
                }
                break;
            case Kind::Word: {
                const size_t after = next(i + 1, end);
                // dbo and its dot are skipped, but any blanks after the dot are still copied.
                if (text.compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0 && symbol(after, u'.')) {
                    i = after;
                    significant = false;
                    break;
                }
                // WITH ( ... ) is dropped only when the group holds nothing but lock hints; other
                // WITH groups, and WITH not followed by '(', pass through.
                if (word(i, "WITH") && symbol(after, u'(')) {
                    const size_t close = matching(after, end);
                    if (close < end && onlyLockHints(after + 1, close)) {
                        i = close;
                        significant = false;
                        break;
                    }
                }
                // TOP is rewritten only straight after SELECT, DISTINCT or ALL, with a count that
                // is a number, a placeholder or a parenthesised expression, so SELECT TOP :N *
                // FROM t gives SELECT * FROM t LIMIT :N. TOP ... PERCENT, TOP ... WITH, a second
                // TOP while one is pending, or any other count form stay as written.
                if (word(i, "TOP") && previous
                    && (word(*previous, "SELECT") || word(*previous, "DISTINCT") || word(*previous, "ALL"))) {
                    size_t countEnd = after;
                    QString count;
                    if (after < end && (m_tokens[after].kind == Kind::Number || m_tokens[after].kind == Kind::Placeholder)) {
                        count = tokenAt(after).toString();
                        countEnd = after + 1;
                    } else if (symbol(after, u'(')) {
                        const size_t close = matching(after, end);
                        count = QLatin1Char('(') + range(after + 1, close, false) + QLatin1Char(')');
                        countEnd = close + 1;
                    }
                    const size_t following = next(countEnd, end);
                    if (!count.isEmpty() && !pendingLimit && !word(following, "PERCENT") && !word(following, "WITH")) {
                        pendingLimit = count;
                        i = following - 1; // drop "TOP n" and the blank after it
                        significant = false;
                        break;
                    }
                }
                // A call is a word followed, after any blanks, by a '(' with a matching ')'; the
                // arguments of every rewrite below are translated recursively.
                if (symbol(after, u'(')) {
                    const size_t close = matching(after, end);
                    if (close < end) {
                        std::optional<QString> replaced;
                        if (word(i, "ISNULL"))
                            replaced = QStringLiteral("IFNULL(") + range(after + 1, close, false) + QLatin1Char(')');
                        else if (word(i, "CAST"))
                            replaced = castCall(after, close);
                        else if (word(i, "CONVERT"))
                            replaced = convertCall(after, close);
                        else if (word(i, "LEFT") || word(i, "RIGHT")) // keywords in SQLite (LEFT JOIN)
                            replaced = QStringLiteral("TSQL_") + text.toString().toUpper() + QLatin1Char('(')
                                + range(after + 1, close, false) + QLatin1Char(')');
                        else if (word(i, "SCOPE_IDENTITY") && next(after + 1, close) == close)
                            replaced = QStringLiteral("last_insert_rowid()");
                        else if (word(i, "DATEADD") || word(i, "DATEDIFF") || word(i, "DATEPART") || word(i, "DATENAME"))
                            replaced = datePartCall(text.toString(), after, close);
                        // When no rewrite applies, the word is emitted as written and the loop
                        // reaches its '(' next, which is translated as an ordinary group.
                        if (replaced) {
                            out += *replaced;
                            i = close;
                            break;
                        }
                    }
                }
                out += text;
                break;
            }
            default:
                out += text;
                break;
            }
            // previous lets the TOP check see the word before it across blanks and comments;
            // skipped constructs such as dbo. leave significant false, so they are invisible to
            // that check and to LIMIT placement.
            if (significant) {
                significantEnd = out.size();
                previous = i;
            }
        }
        // A range without a top-level ';', including each nested group, places its LIMIT here at
        // its own significant end, so SELECT * FROM (SELECT TOP 1 x FROM t) q gives (SELECT x FROM
        // t LIMIT 1) q.
        placeLimit();
        return out;
    }

    const QString &m_text;
    std::vector<Token> m_tokens;
};

} // namespace

// A fresh Translator per call, so translate keeps no state between texts.
QString TSqlAdapter::translate(const QString &text) { return Translator(text).run(); }

QString TSqlAdapter::translateCached(const QString &text)
{
    // The lock covers the lookup, the translation and the insert, so concurrent callers can share
    // one adapter and a text is never half-inserted.
    std::lock_guard lock(m_mutex);
    const auto it = m_cache.constFind(text);
    if (it != m_cache.constEnd())
        return *it;
    const QString translated = translate(text);
    // Texts assembled with values are each new; start over rather than grow without end.
    if (m_cache.size() >= 4096)
        m_cache.clear();
    m_cache.insert(text, translated);
    return translated;
}

} // namespace db
