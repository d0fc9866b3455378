#include "Functions.h"

#include "SearchText.h"
#include "core/Para.h"
#include "db/EmbeddedFunctions.h"

#include <algorithm>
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

// SQLite's round() works on the binary value (round(1.005, 2) is 1.0); money in the statements
// must round as the procedures' C++ and the client do, half away from zero on the decimal value.
QVariant round(const QVariantList &args)
{
    if (args.isEmpty() || args.first().isNull())
        return {};
    const double value = args.first().toDouble();
    const int digits = args.size() > 1 && !args.at(1).isNull() ? std::max(0, args.at(1).toInt()) : 0;
    // More decimals than money uses leave nothing a double would show differently.
    return digits > 8 ? value : para::yuvarla(value, digits);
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
        db::registerScalarFunction(QStringLiteral("round"), 1, &round);
        db::registerScalarFunction(QStringLiteral("round"), 2, &round);
        // Overdue part of a balance (cari, bakiye, vade günü, pencere): without dated movements every positive balance counts.
        db::registerScalarFunction(QStringLiteral("af_YaslandirmaToplami"), 4, [](const QVariantList &a) { return QVariant(qMax(0.0, a.value(1).toDouble())); });
    });
}

} // namespace companydb
