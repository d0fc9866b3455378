#include "Functions.h"

#include "SearchText.h"
#include "db/EmbeddedFunctions.h"

#include <mutex>

namespace companydb {

namespace {

// NULL in, NULL out, as SQL functions over text behave.
QVariant textFunction(const QVariantList &args, QString (*fn)(const QString &))
{
    if (args.isEmpty() || args.first().isNull())
        return {};
    return fn(args.first().toString());
}

} // namespace

void registerFunctions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        db::registerScalarFunction(QStringLiteral("af_AramaMetni"), 1, [](const QVariantList &args) {
            return textFunction(args, &normaliseSearchText);
        });
        // The second argument is part of the production signature and changes nothing here.
        db::registerScalarFunction(QStringLiteral("af_EngChange"), -1, [](const QVariantList &args) {
            return textFunction(args, &englishLetters);
        });
        // Overdue part of a balance (cari, bakiye, vade günü, pencere): without dated movements every positive balance counts.
        db::registerScalarFunction(QStringLiteral("af_YaslandirmaToplami"), 4, [](const QVariantList &a) { return QVariant(qMax(0.0, a.value(1).toDouble())); });
    });
}

} // namespace companydb
