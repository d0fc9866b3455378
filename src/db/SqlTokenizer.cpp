/*
 * Splits statement text into a gap-free sequence of tokens, each a kind plus a start offset and
 * length into the original string, so the exact text can be rebuilt by joining the token spans in
 * order. tokenize never fails: unterminated comments, strings and quoted names run to the end of
 * the text, and any unrecognised character becomes a one-character Symbol. The helpers read token
 * text back out of the same string and unquote literals and names.
 */
#include "SqlTokenizer.h"

namespace db::sqltok {

namespace {

// '#' may start a word so names such as #tmp stay one Word; '$' may follow but not lead.
bool isWordStart(QChar c) { return c.isLetter() || c == u'_' || c == u'#'; }
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'#' || c == u'$'; }

} // namespace

std::vector<Token> tokenize(const QString &text)
{
    std::vector<Token> tokens;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Returns a null QChar past the end, so the one- and two-character lookaheads below need no
    // bounds checks of their own.
    const auto at = [&](qsizetype k) { return k < n ? text.at(k) : QChar(); };
    while (i < n) {
        const qsizetype start = i;
        const QChar c = text.at(i);
        Kind kind = Kind::Symbol;
        if (c.isSpace()) {
            while (i < n && text.at(i).isSpace())
                ++i;
            kind = Kind::Space;
        } else if (c == u'-' && at(i + 1) == u'-') {
            // The line comment stops before the newline, which then becomes part of the following
            // Space token.
            while (i < n && text.at(i) != u'\n')
                ++i;
            kind = Kind::Comment;
        } else if (c == u'/' && at(i + 1) == u'*') {
            i += 2;
            while (i < n && !(text.at(i) == u'*' && at(i + 1) == u'/'))
                ++i;
            i = std::min(n, i + 2);
            kind = Kind::Comment;
        } else if (c == u'\'' || ((c == u'N' || c == u'n') && at(i + 1) == u'\'')) {
            kind = c == u'\'' ? Kind::String : Kind::NString;
            i += c == u'\'' ? 1 : 2;
            while (i < n) {
                if (text.at(i) == u'\'') {
                    // A doubled quote is an escaped quote inside the literal, so 'it''s' stays one
                    // String token of 7 characters.
                    if (at(i + 1) == u'\'') {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
        } else if (c == u'[') {
            ++i;
            while (i < n) {
                if (text.at(i) == u']') {
                    if (at(i + 1) == u']') {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            kind = Kind::QuotedName;
        } else if (c == u'"') {
            ++i;
            while (i < n) {
                if (text.at(i) == u'"') {
                    if (at(i + 1) == u'"') {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            kind = Kind::QuotedName;
        } else if (c.isDigit() || (c == u'.' && at(i + 1).isDigit())) {
            // Digits and dots are taken together, so 1.2.3 is one Number; an exponent is taken
            // only when a digit follows the e or its sign, so 2e5 is one token while in 2e the e
            // starts a Word.
            while (i < n && (text.at(i).isDigit() || text.at(i) == u'.'))
                ++i;
            if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')
                && (at(i + 1).isDigit() || ((at(i + 1) == u'+' || at(i + 1) == u'-') && at(i + 2).isDigit()))) {
                // Skips the e plus either its sign or its first digit; the loop below takes the
                // remaining digits.
                i += 2;
                while (i < n && text.at(i).isDigit())
                    ++i;
            }
            kind = Kind::Number;
        } else if (c == u':' && isWordStart(at(i + 1))) {
            ++i;
            while (i < n && isWordChar(text.at(i)))
                ++i;
            kind = Kind::Placeholder;
        } else if (c == u'@') {
            ++i;
            // A second @ is kept, so @@IDENTITY is a single Variable; a lone @ becomes a Variable
            // of length 1.
            if (at(i) == u'@')
                ++i;
            while (i < n && isWordChar(text.at(i)))
                ++i;
            kind = Kind::Variable;
        } else if (isWordStart(c)) {
            while (i < n && isWordChar(text.at(i)))
                ++i;
            kind = Kind::Word;
        } else {
            ++i;
        }
        tokens.push_back(Token{kind, start, i - start});
    }
    return tokens;
}

QString stringValue(QStringView token)
{
    // Strips the N prefix and the quotes only where present, so an unterminated literal yields the
    // text it has so far.
    if (token.startsWith(u'N') || token.startsWith(u'n'))
        token = token.mid(1);
    if (token.startsWith(u'\''))
        token = token.mid(1);
    if (token.endsWith(u'\''))
        token.chop(1);
    QString value = token.toString();
    // Undoes the quote doubling: 'it''s' gives it's.
    value.replace(QLatin1String("''"), QLatin1String("'"));
    return value;
}

QString nameValue(QStringView token)
{
    // ]] inside brackets and "" inside double quotes stand for one closing character; anything
    // else, such as a bare word, is returned unchanged.
    if (token.size() >= 2 && token.startsWith(u'[') && token.endsWith(u']'))
        return token.mid(1, token.size() - 2).toString().replace(QLatin1String("]]"), QLatin1String("]"));
    if (token.size() >= 2 && token.startsWith(u'"') && token.endsWith(u'"'))
        return token.mid(1, token.size() - 2).toString().replace(QLatin1String("\"\""), QLatin1String("\""));
    return token.toString();
}

bool isWord(const QString &text, const Token &t, const char *word)
{
    return t.kind == Kind::Word && tokenText(text, t).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isSymbol(const QString &text, const Token &t, char16_t c)
{
    // Symbol tokens are one character long, so comparing the first character is enough.
    return t.kind == Kind::Symbol && text.at(t.begin) == QChar(c);
}

} // namespace db::sqltok
