#include "Writers.h"

#include <vector>

namespace companydb::demo {

// The premium rates and how every collection of the accounts was paid: the reps' premium list
// and their collection and return analysis read them over the account movements. Its own random
// stream, so the movements and everything written before stay as they were.
void writeRepAnalysisData(const Context &ctx)
{
    const std::pair<const char *, double> rates[] = {
        {"Satis Prim", 1.5}, {"Tahsilat Prim", 0.75}, {"Iade Prim", -1.5}};
    for (const auto &[kind, rate] : rates)
        insertRow(ctx.db, QStringLiteral("tb_prim_oran"),
                  {{QStringLiteral("tipi"), QString::fromLatin1(kind)}, {QStringLiteral("oran"), rate}});

    std::vector<std::pair<qlonglong, bool>> collections; // movement, is a cheque
    {
        sqlite::Statement list(ctx.db, QStringLiteral(
            "SELECT inckeyno, hareket_turu = 'CEK' FROM main.tblcahar WHERE hareket_turu IN ('TAHSILAT', 'CEK')"
            " ORDER BY inckeyno"));
        while (list.step())
            collections.emplace_back(list.columnInt(0), list.columnInt(1) != 0);
    }
    sqlite::Statement insert(ctx.db, QStringLiteral(
        "INSERT INTO main.tb_tahsilat_sekli (inckeyno, odeme_sekli) VALUES (?1, ?2)"));
    Random rng = streamFor(ctx.options, 23);
    for (const auto &[key, cheque] : collections) {
        QString way;
        if (cheque)
            way = rng.chance(0.7) ? QStringLiteral("CEK") : QStringLiteral("SENET");
        else {
            const int pick = rng.between(1, 10);
            way = pick <= 5 ? QStringLiteral("NAKIT") : pick <= 8 ? QStringLiteral("HAVALE") : QStringLiteral("KKARTI");
        }
        insert.bind(1, key).bind(2, way).run();
    }
}

} // namespace companydb::demo
