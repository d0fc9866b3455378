/*
 * Adds up to three unapproved orders dated today to customers of the rep with the lowest code in
 * TB_PLSKAYIT. It first reads that rep's customers that are neither locked (state B or C) nor
 * already ordering, the products with STOK_ID up to 500 priced in TL, the highest order number,
 * and the first branch and depot. It writes nothing if there is no rep or no product. Each order
 * then gets two to four lines, and a header whose totals are sums of the line values, all drawn
 * from random stream 31.
 */
#include "Writers.h"

#include <QStringList>

#include <cmath>
#include <iterator>

namespace companydb::demo {

namespace {

// Rounds to two decimals, with halves going away from zero as std::round does.
double yuvarla(double tl) { return std::round(tl * 100.0) / 100.0; }

// fiyat is LISTE_FIAT times its currency rate, rounded to two decimals; kdv is the VAT rate in
// percent.
struct Urun {
    QString kod;
    double fiyat; // list price in TL
    double kdv;
};

// This morning's orders: who sent it (a customer, or the rep for him), when and with which note.
struct SabahSiparisi {
    // The time of day of the basket, formatted into sepet_zamani and kayit_tarihi.
    int saat, dakika;
    // True when the rep sent the order for the customer: then the rep's code is the sender,
    // plasiyermi is E and terminal_no is 1.
    bool plasiyerden;
    // A UTF-8 customer note, or null for none; a null note is stored as an empty string.
    const char *not_;
};

// Entry i goes to the i-th listed customer; the second entry has no note.
const SabahSiparisi kSabah[] = {
    {8, 5, false, "Yarın sabah teslim alabilir miyiz? Araç serviste bekliyor."},
    {8, 40, true, nullptr},
    {9, 10, false, "Kampanya iskontosu bu siparişe de uygulansın lütfen."},
};

} // namespace

// The first rep's day: before the demo's clock three of his customers' orders came in and wait
// for approval, two with a note for him to answer, so that his order analysis opens on rows.
// They go to customers that have no order yet, so the orders written before stay what the other
// pages show, and draw from their own random stream.
void writeRepDayOrders(const Context &ctx)
{
    QString plasiyer;
    QStringList musteriler;
    {
        sqlite::Statement ilk(ctx.db, QStringLiteral("SELECT MIN(KOD) FROM main.TB_PLSKAYIT"));
        if (ilk.step())
            plasiyer = ilk.columnText(0);
        // Customers of that rep ordered by code, excluding locked states B and C (a NULL state
        // counts as empty) and any customer that already has a row in tb_siparis.
        sqlite::Statement liste(ctx.db, QStringLiteral(
            "SELECT c.cari_kod FROM main.tb_carisabit c WHERE c.PLASIYER_KODU = ?1"
            " AND IFNULL(c.cari_durumu, '') NOT IN ('B', 'C')"
            " AND NOT EXISTS (SELECT 1 FROM main.tb_siparis s WHERE s.cari_kodu = c.cari_kod) ORDER BY c.cari_kod"));
        liste.bind(1, plasiyer);
        while (liste.step())
            musteriler << liste.columnText(0);
    }
    std::vector<Urun> urunler;
    {
        // The LEFT JOIN keeps products without a currency row at rate 1; prices are converted to
        // TL and rounded in SQL.
        sqlite::Statement liste(ctx.db, QStringLiteral(
            "SELECT s.STOK_KODU, ROUND(s.LISTE_FIAT * IFNULL(d.DOVIZ_DEGER, 1), 2), s.KDV_ORANI"
            " FROM main.TB_STOKSABIT s LEFT JOIN main.TB_DOVIZ d ON d.DOVIZ_ID = s.DOVIZ_TIPI"
            " WHERE s.STOK_ID <= 500 ORDER BY s.STOK_ID"));
        while (liste.step())
            urunler.push_back({liste.columnText(0), liste.columnText(1).toDouble(), liste.columnText(2).toDouble()});
    }
    qlonglong no = 0;
    qlonglong sube = 0, depo = 0;
    {
        // New order numbers continue after the highest existing one; on an empty table IFNULL
        // gives 0, so the first new order is 1.
        sqlite::Statement son(ctx.db, QStringLiteral("SELECT IFNULL(MAX(siparis_no), 0) FROM main.tb_siparis"));
        if (son.step())
            no = son.columnInt(0);
        // The lowest branch and, within it, the lowest depot go on every line and header; both
        // stay 0 if TB_SUBELER is empty.
        sqlite::Statement ilk(ctx.db, QStringLiteral("SELECT SUBE_KODU, DEPO_KODU FROM main.TB_SUBELER"
                                                     " ORDER BY SUBE_KODU, DEPO_KODU LIMIT 1"));
        if (ilk.step()) {
            sube = ilk.columnInt(0);
            depo = ilk.columnInt(1);
        }
    }
    // Nothing is written without a rep or a product, though all reading has already happened.
    if (plasiyer.isEmpty() || urunler.empty())
        return;

    Random rng = streamFor(ctx.options, 31);
    const QString gun = ctx.today.toString(Qt::ISODate);
    // Stops at the shorter of the three entries and the customer list, so a rep with one eligible
    // customer gets one order.
    for (int i = 0; i < int(std::size(kSabah)) && i < musteriler.size(); ++i) {
        const SabahSiparisi &s = kSabah[i];
        const QString cari = musteriler[i];
        const QString gonderen = s.plasiyerden ? plasiyer : cari;
        // Hour 8 and minute 5 give today's ISO date followed by 08:05:00.
        const QString zaman = QStringLiteral("%1 %2:%3:00").arg(gun).arg(s.saat, 2, 10, QLatin1Char('0'))
                                  .arg(s.dakika, 2, 10, QLatin1Char('0'));
        ++no;
        double brut = 0, net = 0, kdvli = 0;
        const int kalem = rng.between(2, 4);
        for (int k = 1; k <= kalem; ++k) {
            const Urun &u = urunler[size_t(rng.below(int(urunler.size())))];
            const double miktar = rng.between(1, 10);
            const double isk2 = rng.chance(0.5) ? 20 : 10;
            // isk1 is a fixed 25% and isk2 is 10 or 20%. Price 100 with isk2 20 gives 100 × 0.75 ×
            // 0.8 = 60; with miktar 3 the line net is 180, or 216 at 20% VAT.
            const double netFiyat = yuvarla(u.fiyat * 0.75 * (1 - isk2 / 100));
            const double satirNet = yuvarla(netFiyat * miktar);
            const double satirKdvli = yuvarla(satirNet * (100 + u.kdv) / 100);
            // brut sums rounded list-price line totals (300 in the example). The header's iskonto
            // is brut minus net (120), and its kdv is kdvli minus net (36).
            brut += yuvarla(u.fiyat * miktar);
            net += satirNet;
            kdvli += satirKdvli;
            insertRow(ctx.db, QStringLiteral("tb_siparisdetay"),
                      {{QStringLiteral("siparis_no"), no}, {QStringLiteral("cari_kodu"), cari},
                       {QStringLiteral("SIRA"), k}, {QStringLiteral("stok_kodu"), u.kod},
                       {QStringLiteral("miktar"), miktar}, {QStringLiteral("brutfiyat"), u.fiyat},
                       {QStringLiteral("liste_fiat"), u.fiyat}, {QStringLiteral("isk1"), 25.0},
                       {QStringLiteral("isk2"), isk2}, {QStringLiteral("netfiyat"), netFiyat},
                       {QStringLiteral("nettoplam"), satirNet}, {QStringLiteral("KDV_ORANI"), u.kdv},
                       {QStringLiteral("kdvli_toplam"), satirKdvli}, {QStringLiteral("DEPO_KODU"), depo},
                       {QStringLiteral("kayit_id"), gonderen}, {QStringLiteral("sepet_zamani"), zaman}});
        }
        // The header is written after its lines and is left unapproved in both approval columns;
        // the carrier alternates with the entry index.
        insertRow(ctx.db, QStringLiteral("tb_siparis"),
                  {{QStringLiteral("siparis_no"), no}, {QStringLiteral("cari_kodu"), cari},
                   {QStringLiteral("kayit_carikodu"), cari}, {QStringLiteral("tarih"), gun},
                   {QStringLiteral("kayit_tarihi"), zaman},
                   {QStringLiteral("plasiyermi"), s.plasiyerden ? QStringLiteral("E") : QStringLiteral("H")},
                   {QStringLiteral("plasiyer_kodu"), s.plasiyerden ? plasiyer : QString()},
                   {QStringLiteral("terminal_no"), s.plasiyerden ? 1 : 0}, {QStringLiteral("GONDERENID"), gonderen},
                   {QStringLiteral("siparis_not"), s.not_ ? QString::fromUtf8(s.not_) : QString()},
                   {QStringLiteral("SEVKTIPI"), QStringLiteral("BVAR")},
                   {QStringLiteral("SEVKFIRMA"), i % 2 == 0 ? QStringLiteral("ARAS KARGO") : QStringLiteral("SERVİS ARACI")},
                   {QStringLiteral("SUBE_KODU"), sube}, {QStringLiteral("DEPO_KODU"), depo},
                   {QStringLiteral("onaylanmis"), QStringLiteral("H")}, {QStringLiteral("muhasebe_onay"), QStringLiteral("H")},
                   {QStringLiteral("brut_toplam"), yuvarla(brut)}, {QStringLiteral("iskonto"), yuvarla(brut - net)},
                   {QStringLiteral("aratoplam"), yuvarla(net)}, {QStringLiteral("kdv"), yuvarla(kdvli - net)},
                   {QStringLiteral("genel_toplam"), yuvarla(kdvli)}});
    }
}

} // namespace companydb::demo
