// The basket and the order on a catalogue of a million products: ap_Sepet (lines priced for the
// customer, totals as outputs) over a basket of N lines, and ap_SiparisKaydetDepo turning N
// ticked lines into an order (header, lines, basket emptied, one transaction). Both are called
// as the client calls them, through db::StoredProc on the embedded database.
//
// The basket's products are spread over the whole catalogue. Each call is run once to warm up,
// then timed in several rounds; the basket is refilled, untimed, before every order. Orders made
// here are deleted at the end, so the database can be reused.
//
// Usage: bench_basket [--data DIR] [--lines N] [--rounds N]
// DIR (default /tmp/lurda-basket-1m) holds a demo company database of a million products
// (lurda-demodata --products 1000000); its schema is upgraded on open.

#include "companydb/CompanyDatabase.h"
#include "db/DbError.h"

#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString kCustomer = QStringLiteral("1203");

struct Options {
    QString dataDir = QStringLiteral("/tmp/lurda-basket-1m");
    int lines = 200;
    int rounds = 30;
};

Options parse(int argc, char **argv)
{
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString key = QString::fromLocal8Bit(argv[i]);
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (key == QLatin1String("--data"))
            o.dataDir = value;
        else if (key == QLatin1String("--lines"))
            o.lines = value.toInt();
        else if (key == QLatin1String("--rounds"))
            o.rounds = value.toInt();
    }
    return o;
}

QStringList spreadProducts(const db::Database &db, int count)
{
    const qlonglong maxId = db.scalar(QStringLiteral("SELECT MAX(STOK_ID) FROM TB_STOKSABIT")).toLongLong();
    const qlonglong step = std::max<qlonglong>(1, maxId / count);
    const db::ResultSet rs = db.query(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE STOK_ID % :STEP = 1"
                                                     " ORDER BY STOK_ID LIMIT :N"),
                                      {{QStringLiteral("STEP"), step}, {QStringLiteral("N"), count}});
    QStringList codes;
    for (int r = 0; r < rs.rowCount(); ++r)
        codes << rs.str(r, 0);
    return codes;
}

void fillBasket(const db::Database &db, const QStringList &codes)
{
    db::Transaction tx(db);
    db.exec(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = :C"), {{QStringLiteral("C"), kCustomer}});
    for (int i = 0; i < codes.size(); ++i) {
        db.exec(QStringLiteral("insert into tb_sepet (cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,"
                               "cep_isk,kayit_id,sp_not,OZELFIYAT) values (:C,:S,:M,'H','',2,0,:C,'',0)"),
                {{QStringLiteral("C"), kCustomer}, {QStringLiteral("S"), codes.at(i)}, {QStringLiteral("M"), 1 + i % 7}});
    }
    tx.commit();
}

db::StoredProc &scope(db::StoredProc &sp)
{
    return sp.in(QStringLiteral("@CARIKOD"), kCustomer)
        .in(QStringLiteral("@PLASIYERMI"), QStringLiteral("H"))
        .in(QStringLiteral("@PLASIYERKODU"), QString())
        .in(QStringLiteral("@TERMINALNO"), 2, db::DbType::Integer)
        .in(QStringLiteral("@TUMU"), true, db::DbType::Boolean);
}

double basketCall(const db::Database &db, int *rows)
{
    QElapsedTimer t;
    t.start();
    db::StoredProc sp(db, QStringLiteral("ap_Sepet"));
    scope(sp)
        .out(QStringLiteral("@BRUTTUTAR"), db::DbType::Float)
        .out(QStringLiteral("@SATIRISK"), db::DbType::Float)
        .out(QStringLiteral("@TOPLAMISK"), db::DbType::Float)
        .out(QStringLiteral("@KDV"), db::DbType::Float);
    *rows = sp.open().rowCount();
    return t.nsecsElapsed() / 1e6;
}

double orderCall(const db::Database &db)
{
    QElapsedTimer t;
    t.start();
    db::StoredProc sp(db, QStringLiteral("ap_SiparisKaydetDepo"));
    scope(sp)
        .in(QStringLiteral("@SIPARISNOT"), QStringLiteral("bench"))
        .in(QStringLiteral("@SEVKTIPI"), QStringLiteral("BVAR"))
        .in(QStringLiteral("@SEVKFIRMA"), QStringLiteral("ARAS KARGO"))
        .in(QStringLiteral("@NAKLIYE"), false, db::DbType::Boolean)
        .in(QStringLiteral("@SUBEKODU"), QStringLiteral("0"))
        .in(QStringLiteral("@DEPOKODU"), QString()) // the shipping warehouse
        .in(QStringLiteral("@GONDERENID"), kCustomer)
        .out(QStringLiteral("@MESAJ"), db::DbType::String);
    sp.execute();
    return t.nsecsElapsed() / 1e6;
}

void report(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
    const double p95 = ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.95))];
    std::printf("%-28s runs %3zu  median %7.2f ms  p95 %7.2f ms  min %7.2f ms  max %7.2f ms\n", what, ms.size(), median,
                p95, ms.front(), ms.back());
}

} // namespace

int main(int argc, char **argv)
{
    const Options o = parse(argc, argv);
    try {
        const db::Database db = companydb::openFolder(o.dataDir);
        std::printf("products: %lld, basket lines: %d, rounds: %d\n",
                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT")).toLongLong(), o.lines, o.rounds);
        const QStringList codes = spreadProducts(db, o.lines);
        const qlonglong firstOrder = db.scalar(QStringLiteral("SELECT IFNULL(MAX(siparis_no), 0) FROM tb_siparis")).toLongLong();

        fillBasket(db, codes);
        int rows = 0;
        basketCall(db, &rows);
        std::vector<double> basket;
        for (int i = 0; i < o.rounds; ++i)
            basket.push_back(basketCall(db, &rows));
        std::printf("ap_Sepet rows: %d\n", rows);
        report("ap_Sepet", basket);

        fillBasket(db, codes);
        orderCall(db);
        std::vector<double> orders;
        for (int i = 0; i < o.rounds; ++i) {
            fillBasket(db, codes);
            orders.push_back(orderCall(db));
        }
        report("ap_SiparisKaydetDepo", orders);

        db::Transaction tx(db);
        db.exec(QStringLiteral("DELETE FROM tb_siparisdetay WHERE siparis_no > :N"), {{QStringLiteral("N"), firstOrder}});
        db.exec(QStringLiteral("DELETE FROM tb_siparis WHERE siparis_no > :N"), {{QStringLiteral("N"), firstOrder}});
        db.exec(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = :C"), {{QStringLiteral("C"), kCustomer}});
        tx.commit();
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
