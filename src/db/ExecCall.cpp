/*
 * Reads a single T-SQL EXEC statement into an ExecCall, working on the sqltok token list and
 * skipping blanks and comments between tokens. A dotted procedure name keeps only its last part.
 * The comma-separated arguments may each carry an "@P =" prefix and a trailing OUTPUT or OUT, and
 * that trailing keyword is not recorded. Text that does not start with EXEC or EXECUTE gives null.
 * Any other unreadable shape, including a second statement after a semicolon, throws through
 * unsupportedExec.
 */
#include "ExecCall.h"

#include "DbError.h"
#include "SqlTokenizer.h"

namespace db::detail {

using namespace sqltok;

namespace {

// Skips blanks and comments.
size_t nextToken(const std::vector<Token> &tokens, size_t i)
{
    while (i < tokens.size() && (tokens[i].kind == Kind::Space || tokens[i].kind == Kind::Comment))
        ++i;
    return i;
}

[[noreturn]] void unsupportedExec(const QString &text)
{
    // simplified() collapses runs of whitespace, so the 200-character limit counts readable text.
    QString excerpt = text.simplified();
    if (excerpt.size() > 200)
        excerpt = excerpt.left(200) + QStringLiteral("…");
    throw DbError(QStringLiteral("EXEC biçimi desteklenmiyor: %1").arg(excerpt));
}

} // namespace

std::unique_ptr<ExecCall> parseExec(const QString &text)
{
    const std::vector<Token> tokens = tokenize(text);
    size_t i = nextToken(tokens, 0);
    if (i >= tokens.size() || !(isWord(text, tokens[i], "EXEC") || isWord(text, tokens[i], "EXECUTE")))
        return nullptr;
    auto call = std::make_unique<ExecCall>();

    // The procedure name, possibly qualified: the last part counts.
    i = nextToken(tokens, i + 1);
    // For "EXEC dbo.ap_X 1", "dbo" is stored, the dot continues the loop, and "ap_X" overwrites
    // it, leaving i on "1".
    while (i < tokens.size()) {
        if (tokens[i].kind != Kind::Word && tokens[i].kind != Kind::QuotedName)
            unsupportedExec(text);
        call->procedure = nameValue(tokenText(text, tokens[i]));
        const size_t dot = nextToken(tokens, i + 1);
        if (dot < tokens.size() && isSymbol(text, tokens[dot], u'.')) {
            i = nextToken(tokens, dot + 1);
            continue;
        }
        i = dot;
        break;
    }
    // Empty when nothing follows EXEC.
    if (call->procedure.isEmpty())
        unsupportedExec(text);

    // A semicolon ends the call. Only blanks or comments may follow it.
    while (i < tokens.size()) {
        if (isSymbol(text, tokens[i], u';')) {
            i = nextToken(tokens, i + 1);
            if (i < tokens.size())
                unsupportedExec(text); // a second statement after an EXEC
            break;
        }
        ExecCall::Arg arg;
        if (tokens[i].kind == Kind::Variable) {
            const size_t eq = nextToken(tokens, i + 1);
            if (eq >= tokens.size() || !isSymbol(text, tokens[eq], u'='))
                unsupportedExec(text);
            arg.name = tokenText(text, tokens[i]).toString();
            i = nextToken(tokens, eq + 1);
        }
        if (i >= tokens.size())
            unsupportedExec(text);
        const Token &t = tokens[i];
        const QStringView value = tokenText(text, t);
        int sign = 1;
        switch (t.kind) {
        case Kind::Placeholder:
            // The placeholder token includes its colon, which mid(1) drops.
            arg.placeholder = value.mid(1).toString();
            break;
        case Kind::String:
        case Kind::NString:
            arg.literal = stringValue(value);
            break;
        // A unary sign: for "-5", sign becomes -1 and i moves to the number before falling
        // through. From there the code reads tokens[i], not t or value, which still denote the
        // sign.
        case Kind::Symbol:
            if (value != u"-" && value != u"+")
                unsupportedExec(text);
            sign = value == u"-" ? -1 : 1;
            i = nextToken(tokens, i + 1);
            if (i >= tokens.size() || tokens[i].kind != Kind::Number)
                unsupportedExec(text);
            [[fallthrough]];
        case Kind::Number: {
            const QString number = tokenText(text, tokens[i]).toString();
            bool ok = false;
            // Only digit-only text is tried as an integer: "42" gives qlonglong 42. "1.5", "1e3",
            // or an integer too large for toLongLong become doubles.
            if (!number.contains(u'.') && !number.contains(u'e', Qt::CaseInsensitive)) {
                const qlonglong n = number.toLongLong(&ok);
                if (ok)
                    arg.literal = QVariant(sign * n);
            }
            if (!ok)
                arg.literal = QVariant(sign * number.toDouble());
            break;
        }
        case Kind::Word:
            if (isWord(text, t, "NULL"))
                arg.literal = QVariant();
            else if (isWord(text, t, "DEFAULT"))
                arg.isDefault = true;
            else
                arg.literal = value.toString(); // SQL Server reads a bare word as a string
            break;
        default:
            unsupportedExec(text);
        }
        i = nextToken(tokens, i + 1);
        if (i < tokens.size() && (isWord(text, tokens[i], "OUTPUT") || isWord(text, tokens[i], "OUT")))
            i = nextToken(tokens, i + 1);
        call->args.push_back(std::move(arg));
        // After a value only a comma or a semicolon may follow. The semicolon is handled at the
        // top of the loop.
        if (i < tokens.size() && isSymbol(text, tokens[i], u','))
            i = nextToken(tokens, i + 1);
        else if (i < tokens.size() && !isSymbol(text, tokens[i], u';'))
            unsupportedExec(text);
    }
    return call;
}

} // namespace db::detail
