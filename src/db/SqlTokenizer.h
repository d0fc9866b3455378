#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// A small lexer for statement texts: enough to tell literals, quoted names and comments apart
// from the words that the T-SQL adapter and the EXEC parser look at.
namespace db::sqltok {

enum class Kind {
    Space,
    Comment,     // -- to end of line, or /* ... */
    Word,        // names and keywords
    QuotedName,  // [name] or "name"
    String,      // '...' with '' inside
    NString,     // N'...'
    Number,
    Placeholder, // :NAME
    Variable,    // @NAME, @@NAME
    Symbol,      // any other single character
};

struct Token {
    Kind kind;
    qsizetype begin;
    qsizetype length;
};

std::vector<Token> tokenize(const QString &text);

inline QStringView tokenText(const QString &text, const Token &t) { return QStringView(text).mid(t.begin, t.length); }
// The value of a String or NString token.
QString stringValue(QStringView token);
// The name inside [..] or "..", or the word itself.
QString nameValue(QStringView token);
bool isWord(const QString &text, const Token &t, const char *word); // case-insensitive
bool isSymbol(const QString &text, const Token &t, char16_t c);

} // namespace db::sqltok
