#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace db::detail {

// "EXEC name args" parsed once per text.
struct ExecCall {
    struct Arg {
        QString name;        // "@NAME" when given by name, else empty
        QString placeholder; // ":NAME" argument without the colon, else empty
        QVariant literal;    // otherwise: a literal value (null for NULL)
        bool isDefault = false; // DEFAULT: the procedure's own default applies
    };
    QString procedure;
    std::vector<Arg> args;
};

// Parses "EXEC[UTE] [schema.]name arg, arg..." where an argument is ":NAME", a literal, NULL,
// DEFAULT, or "@P = <one of those>", optionally followed by OUTPUT. Returns null when the text
// is not an EXEC; throws DbError for an EXEC it cannot read.
std::unique_ptr<ExecCall> parseExec(const QString &text);

} // namespace db::detail
