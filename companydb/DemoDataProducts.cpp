#include "DemoDataProducts.h"

#include "procedures/StokBilgiTables.h"

#include <QStringList>
#include <algorithm>
#include <memory>

namespace companydb::demo {

namespace {

// Pictures take about 1.3 KiB each; beyond this many products the catalogue keeps no pictures
// (and says so in IMG), so that a benchmark catalogue of a million parts stays small.
constexpr int kPictureProducts = 20000;

QString day(const QDate &date) { return date.toString(Qt::ISODate); }

// One open purchase order line for every product whose first warehouse waits for supply ("3YOL"),
// from the product's supplier, ordered in the last six weeks. Values follow from the product id,
// so a seed still gives the same rows.
void writePurchaseOrders(const Context &ctx)
{
    const qlonglong firstWarehouse = ctx.db.scalarInt(QStringLiteral("SELECT DEPO_KODU FROM tb_depo ORDER BY SIRA LIMIT 1"));
    sqlite::Statement insert(ctx.db, QStringLiteral(
        "INSERT INTO erp.TBLSIPATRA (FISNO, STHAR_FTIRSIP, STRA_SIPKONT, STOK_KODU, STHAR_TARIH, STHAR_TESTAR,"
        " STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_NF, STHAR_BF, STHAR_DOVTIP,"
        " STHAR_ACIKLAMA, STHAR_CARIKOD, SUBE_KODU, DEPO_KODU)"
        " SELECT printf('SA%02d%04d', IFNULL(m.rowid, 0), s.STOK_ID % 6), '7', 1 + s.STOK_ID % 40, s.STOK_KODU,"
        "  date(?1, '-' || (1 + s.STOK_ID % 42) || ' days'), date(?1, '+' || (3 + s.STOK_ID % 20) || ' days'),"
        "  'G', 'H', 10 * (1 + s.STOK_ID % 10), 10 * (1 + s.STOK_ID % 10),"
        "  CASE WHEN s.STOK_ID % 5 = 0 THEN 5 * (1 + s.STOK_ID % 10) ELSE 0 END,"
        "  s.ALIS_FIAT1, s.ALIS_FIAT1, 0, s.MARKA, s.MARKA, 0, d.DEPO_KODU"
        " FROM tb_stokdepo d JOIN TB_STOKSABIT s ON s.STOK_KODU = d.STOK_KODU"
        " LEFT JOIN tb_marka m ON m.MARKA = s.MARKA"
        " WHERE d.DEPO_KODU = ?2 AND d.STOK_DURUM = '3YOL'"
        " ORDER BY s.STOK_ID"));
    insert.bind(1, day(ctx.today)).bind(2, firstWarehouse).run();
}

// Each dealer's orders over the last two years: older lines delivered and closed, recent ones
// still open, a few withdrawn from delivery ('P'). The demo dealer always has lines this year,
// last year and an open one, so every purchase icon and pending-order hint shows.
void writeCustomerOrders(const Context &ctx, qlonglong products)
{
    if (products <= 0)
        return;
    Random rng = streamFor(ctx.options, 7);
    std::vector<QString> dealers;
    {
        sqlite::Statement list(ctx.db, QStringLiteral("SELECT cari_kod FROM tb_carisabit ORDER BY cari_kod"));
        while (list.step())
            dealers.push_back(list.columnText(0));
    }
    sqlite::Statement insert(ctx.db, QStringLiteral(
        "INSERT INTO erp.TBLSIPATRA (FISNO, STHAR_FTIRSIP, STRA_SIPKONT, STOK_KODU, STHAR_TARIH, STHAR_TESTAR,"
        " STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_NF, STHAR_BF, STHAR_SATISK,"
        " STHAR_DOVTIP, STHAR_ACIKLAMA, STHAR_CARIKOD, SUBE_KODU, DEPO_KODU, C_YEDEK6)"
        " SELECT ?1, '6', ?2, s.STOK_KODU, ?3, ?4, 'C', ?5, ?6 * s.BR1_PAYDA, ?6 * s.BR1_PAYDA, ?7 * s.BR1_PAYDA,"
        "  ROUND(s.LISTE_FIAT * IFNULL(v.DOVIZ_DEGER, 1) * 0.62, 2), ROUND(s.LISTE_FIAT * IFNULL(v.DOVIZ_DEGER, 1), 2),"
        "  38, 0, ?8, ?8, ?9, ?10, ?11"
        " FROM TB_STOKSABIT s LEFT JOIN TB_DOVIZ v ON v.DOVIZ_ID = s.DOVIZ_TIPI WHERE s.STOK_ID = ?12"));

    int orderNumber = 0;
    for (const QString &dealer : dealers) {
        const bool demoDealer = dealer == kDemoDealerCode;
        const int orders = demoDealer ? 10 : rng.between(3, 9);
        for (int o = 0; o < orders; ++o) {
            int age = rng.between(0, 700);
            if (demoDealer && o < 3)
                age = std::min(age % 20, ctx.today.dayOfYear() - 1); // this year, recent, open
            else if (demoDealer && o < 5)
                age = ctx.today.dayOfYear() + rng.between(10, 300); // last year
            const QDate date = ctx.today.addDays(-age);
            const bool open = age <= 20;
            const QString fisno = QStringLiteral("S%1").arg(++orderNumber, 7, 10, QLatin1Char('0'));
            const int branch = rng.chance(0.9) ? 0 : 1;
            const int lines = rng.between(1, 6);
            for (int l = 1; l <= lines; ++l) {
                const int quantity = rng.between(1, 10);
                const int delivered = open ? rng.between(0, quantity - 1) : quantity;
                const bool withdrawn = open && rng.chance(0.05);
                insert.bind(1, fisno).bind(2, l).bind(3, day(date)).bind(4, day(date.addDays(3)))
                    .bind(5, open ? QStringLiteral("H") : QStringLiteral("K")).bind(6, quantity).bind(7, delivered)
                    .bind(8, dealer).bind(9, branch).bind(10, branch + 1)
                    .bind(11, withdrawn ? QStringLiteral("P") : QString())
                    .bind(12, qlonglong(1 + rng.below(int(std::min<qlonglong>(products, 1 << 30)))));
                insert.run();
            }
        }
    }
}

// Pictures in the ERP document store, filed under the product code: one for most products that
// show the picture icon, a second for some.
void writePictures(const Context &ctx)
{
    const QList<QByteArray> pictures = demoPictures();
    sqlite::Statement products(ctx.db, QStringLiteral(
        "SELECT STOK_ID, STOK_KODU, GRUP_KODU FROM TB_STOKSABIT WHERE IMG = 1 AND STOK_ID <= ?1 ORDER BY STOK_ID"));
    products.bind(1, kPictureProducts);
    // The pictures are constants of the program, written into the statements as blob literals.
    std::vector<std::unique_ptr<sqlite::Statement>> inserts;
    for (const QByteArray &jpeg : pictures) {
        inserts.push_back(std::make_unique<sqlite::Statement>(ctx.db, QStringLiteral(
            "INSERT INTO erp.TBLEVRAK (KOD, DOSYAADI, BILGI, ACIKLAMA, KAYIT_TARIHI) VALUES (?1, ?2, X'%1', ?3, ?4)")
            .arg(QString::fromLatin1(jpeg.toHex()))));
    }
    auto pictureFor = [&pictures](const QString &mainGroup, qlonglong id) -> int {
        if (mainGroup == QLatin1String("02") || mainGroup == QLatin1String("06"))
            return id % 2 == 0 ? 0 : 1; // discs and pads
        if (mainGroup == QLatin1String("04") || mainGroup == QLatin1String("07"))
            return 2; // filters and cartridges
        return int(id % pictures.size());
    };
    std::vector<std::pair<qlonglong, QString>> rows;
    std::vector<QString> groups;
    while (products.step()) {
        rows.emplace_back(products.columnInt(0), products.columnText(1));
        groups.push_back(products.columnText(2));
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto &[id, code] = rows[i];
        const int count = id % 5 == 0 ? 2 : 1;
        for (int n = 1; n <= count; ++n) {
            sqlite::Statement &insert = *inserts[size_t(pictureFor(groups[i], id + n - 1))];
            insert.bind(1, code).bind(2, QStringLiteral("%1_%2.jpg").arg(id).arg(n))
                .bind(3, QStringLiteral("Ürün resmi %1").arg(n)).bind(4, day(ctx.today));
            insert.run();
        }
    }
    ctx.db.exec(QStringLiteral("UPDATE TB_STOKSABIT SET IMG = 0 WHERE IMG = 1 AND STOK_ID > %1").arg(kPictureProducts));
}

} // namespace

void writeProductDetails(const Context &ctx)
{
    procedures::ensureProductDetailTables(ctx.db);
    const qlonglong products = ctx.db.scalarInt(QStringLiteral("SELECT IFNULL(MAX(STOK_ID), 0) FROM TB_STOKSABIT"));
    writePurchaseOrders(ctx);
    writeCustomerOrders(ctx, products);
    writePictures(ctx);
}

} // namespace companydb::demo
