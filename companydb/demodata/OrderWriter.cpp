/*
 * Writes demo orders for up to six dealers, with the demo dealer first when it exists. It loads up
 * to 500 products with list prices converted by currency rate, plus the first branch and
 * warehouse. Each dealer gets a list of order states: all seven for the demo dealer, 1 to 3 random
 * ones for the others. writeOrder then writes each order's lines, followed by a header whose
 * totals are the sums of those lines. Order numbers run from 1 across all dealers, and all draws
 * come from one stream, so dealer and state order fix the data.
 */
#include "Writers.h"

#include <QStringList>
#include <cmath>

namespace companydb::demo {

namespace {

// Rounds to two decimals, with halves away from zero.
double kurus(double value) { return std::round(value * 100.0) / 100.0; }

// approval goes into onaylanmis and picks the branch taken in writeOrder. locked adds the lock
// columns.
struct OrderState {
    const char *approval; // onaylanmis
    bool locked;
};

// The demo dealer's orders show every state of the order pages and the approval queue: waiting,
// waiting and locked, transferred with an ERP number, withdrawn, and failed with an error text.
const OrderState kDemoDealerStates[] = {{"H", false}, {"H", false}, {"H", true}, {"E", false}, {"E", false},
                                        {"S", false}, {"X", false}};

struct Product {
    QString code;
    double price; // list price in TL
    // VAT rate as a percent, applied as (100 + vat) / 100.
    double vat;
};

struct Order {
    qlonglong number;
    QString customer;
    QDate date;
    OrderState state;
    QString salesRep; // empty: sent by the dealer himself
};

void writeOrder(const Context &ctx, Random &rng, const std::vector<Product> &products, const Order &o,
                const std::pair<qlonglong, qlonglong> &branch)
{
    const QString day = o.date.toString(Qt::ISODate);
    // The sender is the rep when the order came through one, otherwise the dealer. It goes into
    // kayit_id on every line and into GONDERENID.
    const QString sender = o.salesRep.isEmpty() ? o.customer : o.salesRep;
    const int lines = rng.between(1, 5);
    double gross = 0, net = 0, withVat = 0;
    for (int l = 1; l <= lines; ++l) {
        const Product &p = rng.pick(products);
        const double quantity = rng.between(1, 12);
        // The first discount is always 25. The second is 20 or 10 with even odds.
        const double discount1 = 25, discount2 = rng.chance(0.5) ? 20 : 10;
        // Each stage is rounded to the kuruş. A price of 100 with discounts 25 and 20 gives 60,
        // then 180 for quantity 3, then 216 at 20 % VAT.
        const double netPrice = kurus(p.price * (1 - discount1 / 100) * (1 - discount2 / 100));
        const double lineNet = kurus(netPrice * quantity);
        const double lineWithVat = kurus(lineNet * (100 + p.vat) / 100);
        // Gross is rounded per line before summing. The header's iskonto is gross - net.
        gross += kurus(p.price * quantity);
        net += lineNet;
        withVat += lineWithVat;
        // The line's warehouse is the second value of the branch pair.
        insertRow(ctx.db, QStringLiteral("tb_siparisdetay"),
                  {{QStringLiteral("siparis_no"), o.number}, {QStringLiteral("cari_kodu"), o.customer},
                   {QStringLiteral("SIRA"), l}, {QStringLiteral("stok_kodu"), p.code},
                   {QStringLiteral("miktar"), quantity}, {QStringLiteral("brutfiyat"), p.price},
                   {QStringLiteral("liste_fiat"), p.price}, {QStringLiteral("isk1"), discount1},
                   {QStringLiteral("isk2"), discount2}, {QStringLiteral("netfiyat"), netPrice},
                   {QStringLiteral("nettoplam"), lineNet}, {QStringLiteral("KDV_ORANI"), p.vat},
                   {QStringLiteral("kdvli_toplam"), lineWithVat}, {QStringLiteral("DEPO_KODU"), branch.second},
                   {QStringLiteral("kayit_id"), sender}, {QStringLiteral("sepet_zamani"), day + QStringLiteral(" 09:00:00")}});
    }

    const QString approval = QString::fromLatin1(o.state.approval);
    // Any state other than 'H' counts as handled and gets accounting approval and the approver
    // columns.
    const bool handled = approval != QLatin1String("H");
    Row head = {{QStringLiteral("siparis_no"), o.number}, {QStringLiteral("cari_kodu"), o.customer},
                {QStringLiteral("kayit_carikodu"), o.customer}, {QStringLiteral("tarih"), day},
                {QStringLiteral("kayit_tarihi"), day + QStringLiteral(" 10:%1:00").arg(o.number % 60, 2, 10, QLatin1Char('0'))},
                {QStringLiteral("plasiyermi"), o.salesRep.isEmpty() ? QStringLiteral("H") : QStringLiteral("E")},
                {QStringLiteral("plasiyer_kodu"), o.salesRep}, {QStringLiteral("terminal_no"), o.salesRep.isEmpty() ? 0 : 1},
                {QStringLiteral("GONDERENID"), sender},
                {QStringLiteral("siparis_not"), rng.chance(0.5) ? QStringLiteral("Acil gönderim rica ederiz.") : QString()},
                {QStringLiteral("SEVKTIPI"), rng.chance(0.5) ? QStringLiteral("BVAR") : QStringLiteral("BYOK")},
                {QStringLiteral("SEVKFIRMA"), rng.chance(0.5) ? QStringLiteral("ARAS KARGO") : QStringLiteral("SERVİS ARACI")},
                {QStringLiteral("SUBE_KODU"), branch.first}, {QStringLiteral("DEPO_KODU"), branch.second},
                {QStringLiteral("onaylanmis"), approval},
                {QStringLiteral("muhasebe_onay"), handled ? QStringLiteral("E") : QStringLiteral("H")},
                {QStringLiteral("brut_toplam"), kurus(gross)}, {QStringLiteral("iskonto"), kurus(gross - net)},
                {QStringLiteral("aratoplam"), kurus(net)}, {QStringLiteral("kdv"), kurus(withVat - net)},
                {QStringLiteral("genel_toplam"), kurus(withVat)}};
    if (handled) {
        head.push_back({QStringLiteral("onaylayan"), QStringLiteral("D01")});
        // Approved on the day after the order at 11:30. Since handled orders are dated at least 4
        // days back, this still falls before today.
        head.push_back({QStringLiteral("ONAY_TARIH"), o.date.addDays(1).toString(Qt::ISODate) + QStringLiteral(" 11:30:00")});
    }
    if (approval == QLatin1String("E")) {
        head.push_back({QStringLiteral("aktaran"), QStringLiteral("D01")});
        head.push_back({QStringLiteral("entegre"), QStringLiteral("E")});
        // The ERP number is W followed by the order number zero-padded to 14 digits, for example
        // W00000000000007 for order 7.
        head.push_back({QStringLiteral("entegre_no"), QStringLiteral("W%1").arg(o.number, 14, 10, QLatin1Char('0'))});
        head.push_back({QStringLiteral("siparis_yanit"), QStringLiteral("Siparişiniz yarın sevk edilecektir.")});
    } else if (approval == QLatin1String("X")) {
        head.push_back({QStringLiteral("HATAACK"),
                        QStringLiteral("Netsis Uyari Mesajı: Cari hesap kilitli, belge kaydedilemedi.")});
    }
    // The lock password, reason and user are added only for locked states.
    if (o.state.locked) {
        head.push_back({QStringLiteral("kilitli"), QStringLiteral("E")});
        head.push_back({QStringLiteral("kilit_sifre"), QStringLiteral("kilit%1").arg(o.number)});
        head.push_back({QStringLiteral("kilit_aciklama"), QStringLiteral("Fiyat teyidi bekleniyor.")});
        head.push_back({QStringLiteral("kilit_kullanici"), QStringLiteral("D01")});
    }
    insertRow(ctx.db, QStringLiteral("tb_siparis"), head);
}

} // namespace

void writeOrders(const Context &ctx)
{
    std::vector<Product> products;
    {
        sqlite::Statement list(ctx.db, QStringLiteral(
            "SELECT s.STOK_KODU, ROUND(s.LISTE_FIAT * IFNULL(d.DOVIZ_DEGER, 1), 2), s.KDV_ORANI"
            " FROM TB_STOKSABIT s LEFT JOIN TB_DOVIZ d ON d.DOVIZ_ID = s.DOVIZ_TIPI"
            " WHERE s.STOK_ID <= 500 ORDER BY s.STOK_ID"));
        while (list.step())
            products.push_back({list.columnText(0), list.columnText(1).toDouble(), list.columnText(2).toDouble()});
    }
    // With no products no orders are written, since rng.pick needs a non-empty list.
    if (products.empty())
        return;
    // Stays {0, 0} when TB_SUBELER has no rows.
    std::pair<qlonglong, qlonglong> branch{0, 0};
    {
        sqlite::Statement first(ctx.db, QStringLiteral("SELECT SUBE_KODU, DEPO_KODU FROM TB_SUBELER ORDER BY SUBE_KODU, DEPO_KODU LIMIT 1"));
        if (first.step())
            branch = {first.columnInt(0), first.columnInt(1)};
    }
    std::vector<std::pair<QString, QString>> dealers; // code, own sales rep
    {
        sqlite::Statement list(ctx.db, QStringLiteral(
            "SELECT cari_kod, IFNULL(PLASIYER_KODU, '') FROM tb_carisabit ORDER BY cari_kod = ?1 DESC, cari_kod LIMIT 6"));
        list.bind(1, kDemoDealerCode);
        while (list.step())
            dealers.emplace_back(list.columnText(0), list.columnText(1));
    }

    Random rng = streamFor(ctx.options, 11);
    qlonglong number = 0;
    for (const auto &[dealer, rep] : dealers) {
        std::vector<OrderState> states;
        // The demo dealer gets all seven states, in table order.
        if (dealer == kDemoDealerCode) {
            states.assign(std::begin(kDemoDealerStates), std::end(kDemoDealerStates));
        } else {
            const int count = rng.between(1, 3);
            for (int i = 0; i < count; ++i)
                states.push_back(kDemoDealerStates[rng.below(int(std::size(kDemoDealerStates)))]);
        }
        for (const OrderState &state : states) {
            // Waiting orders are 0 to 3 days old. All others are 4 to 60 days old.
            const QDate date = ctx.today.addDays(-(state.approval[0] == 'H' ? rng.between(0, 3) : rng.between(4, 60)));
            // Some orders of a dealer with his own rep were sent by the rep.
            const QString salesRep = !rep.isEmpty() && rng.chance(0.3) ? rep : QString();
            // Numbers are pre-incremented, so the first order is 1 and numbering continues across
            // dealers.
            writeOrder(ctx, rng, products, {++number, dealer, date, state, salesRep}, branch);
        }
    }
}

} // namespace companydb::demo
