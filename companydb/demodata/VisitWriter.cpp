/*
 * Fills the visit and collection tables for the customers of rep P01 with seeded random data.
 * Customer codes are read first, in code order. Then two prepared INSERT statements are rebound
 * and run for each visit and for each collection of that visit. Every draw comes from stream 29,
 * so the same seed and today give the same rows.
 */
#include "Writers.h"

#include <QStringList>

namespace companydb::demo {

namespace {

// The payment kinds of the visit form, as the rep picks them.
const std::vector<QString> kKinds = {QStringLiteral("Nakit"), QStringLiteral("Çek"), QStringLiteral("Senet"),
                                     QStringLiteral("Havale"), QStringLiteral("K.Kartı"),
                                     QStringLiteral("Taksitli K.Kartı"), QStringLiteral("Virman")};

const std::vector<QString> kVisitNotes = {
    QStringLiteral("Sipariş görüşüldü, yeni kampanya anlatıldı."),
    QStringLiteral("Stok sayımı yapıldı, eksikler not edildi."),
    QStringLiteral("Vadesi geçen faturalar hatırlatıldı."),
    QStringLiteral("Yeni ürün kataloğu bırakıldı."),
    QStringLiteral("Yetkili yoktu, tekrar uğranacak."),
};

const std::vector<QString> kCollectionNotes = {
    QString(), QString(), QStringLiteral("Kasa fişi verildi"), QStringLiteral("Ay sonu ödemesi"),
    QStringLiteral("Eski bakiye için"),
};

// Formats a day plus a count of minutes after midnight. For example, 545 gives 09:05:00 on that
// day, and minutes past 1440 roll into the next day through addSecs.
QString dateTime(const QDate &day, int minutes)
{
    return QDateTime(day, QTime(0, 0)).addSecs(qint64(minutes) * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

// The first sales rep's customers were visited on a few of the last ten days, today among them
// for every other customer, with up to three collections per visit; cheques and bills fall due
// weeks later, the other kinds on the visit day.
void writeVisits(const Context &ctx)
{
    Random rng = streamFor(ctx.options, 29);
    QStringList customers;
    {
        // The braces end the read statement's life before the insert statements are prepared.
        sqlite::Statement list(ctx.db, QStringLiteral("SELECT cari_kod FROM main.tb_carisabit WHERE PLASIYER_KODU = 'P01'"
                                                      " ORDER BY cari_kod"));
        while (list.step())
            customers << list.columnText(0);
    }
    sqlite::Statement visit(ctx.db, QStringLiteral("INSERT INTO main.TB_ZIYARET (cari_kod, tarih, giristarih, cikistarih, notlar)"
                                                   " VALUES (?1, ?2, ?3, ?4, ?5)"));
    sqlite::Statement collection(ctx.db, QStringLiteral(
        "INSERT INTO main.TB_TAHSILATLISTESI (TL_CARIKOD, TL_TARIH, TL_TAHSILATSEKLI, TL_VADE, TL_MIKTAR, TL_NOT,"
        " TL_KAYDEDEN) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 'P01')"));
    for (int c = 0; c < customers.size(); ++c) {
        // Each customer gets three visits on distinct days. Even-indexed customers (0, 2, ...)
        // always get one today and odd ones get one 1 to 3 days back; the other two fall 4 to 6
        // and 7 to 10 days back.
        std::vector<int> daysBack = {c % 2 == 0 ? 0 : rng.between(1, 3), rng.between(4, 6), rng.between(7, 10)};
        for (int back : daysBack) {
            const QDate day = ctx.today.addDays(-back);
            // Today's visits were in the early morning, before the demo's clock.
            const int arrival = back == 0 ? rng.between(8 * 60, 9 * 60) : rng.between(9 * 60, 16 * 60);
            // The departure time is the arrival plus 10 to 25 minutes today, or plus 20 to 90
            // minutes on earlier days.
            visit.bind(1, customers[c])
                .bind(2, day.toString(Qt::ISODate))
                .bind(3, dateTime(day, arrival))
                .bind(4, dateTime(day, arrival + (back == 0 ? rng.between(10, 25) : rng.between(20, 90))))
                .bind(5, rng.pick(kVisitNotes))
                .run();
            // A visit today always records exactly three collections, taking the first three kinds
            // in turn through i % 3, so it has one of each; earlier visits record 0 to 3
            // collections of any kind.
            const int count = back == 0 ? 3 : rng.between(0, 3);
            for (int i = 0; i < count; ++i) {
                const QString kind = back == 0 ? kKinds[size_t(i % 3)] : rng.pick(kKinds);
                const bool later = kind == QStringLiteral("Çek") || kind == QStringLiteral("Senet");
                // Cheques and bills fall due 15 to 90 days after the visit, in steps of 5.
                const QDate due = later ? day.addDays(rng.between(3, 18) * 5) : day;
                const QString note = rng.pick(kCollectionNotes);
                // The amount is a multiple of 250 from 500 to 20000, with a 30% chance of an extra
                // 0.5 to 49.5; for example, draws of 12 and 7 give 3000 + 3.5 = 3003.5.
                collection.bind(1, customers[c])
                    .bind(2, day.toString(Qt::ISODate))
                    .bind(3, kind)
                    .bind(4, due.toString(Qt::ISODate))
                    .bind(5, double(rng.between(2, 80)) * 250.0 + (rng.chance(0.3) ? 0.5 * rng.between(1, 99) : 0.0));
                // The empty entries of kCollectionNotes are stored as NULL rather than as empty
                // text.
                if (note.isEmpty())
                    collection.bindNull(6);
                else
                    collection.bind(6, note);
                collection.run();
            }
        }
    }
}

} // namespace companydb::demo
