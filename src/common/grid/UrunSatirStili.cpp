/*
 * Decides the colours of product grid cells: a balance cell's green or red look, and a row's
 * highlight picked from its campaign and two colour-mark columns, whose positions
 * StilKolonlari::bul finds once per result so that SatirStili can run per row.
 */
#include "common/grid/UrunSatirStili.h"

namespace urunstili {

GridModel::CellStyle BakiyeStili(const db::ResultSet &rs, int satir, int kaynakKolon)
{
    // A missing source column (-1), NULL and any value at or below 0 all take the red look; only a
    // positive balance is green.
    const bool var = kaynakKolon >= 0 && !rs.isNull(satir, kaynakKolon) && rs.toDouble(satir, kaynakKolon) > 0;
    return {var ? kBakiyeVar : kBakiyeYok, var ? QColor(Qt::black) : QColor(Qt::white)};
}

StilKolonlari StilKolonlari::bul(const db::ResultSet &rs)
{
    return {rs.columnIndex(QStringLiteral("KAMPANYA")), rs.columnIndex(QStringLiteral("RENK1")),
            rs.columnIndex(QStringLiteral("RENK2"))};
}

bool SatirStili(const db::ResultSet &rs, int satir, const StilKolonlari &kolonlar, const SatirRenkleri &renkler,
                QColor &zemin)
{
    // A column counts as marked only when it was found (index 0 or more) and its value is above 0.
    auto isaretli = [&](int kolon) { return kolon >= 0 && rs.toDouble(satir, kolon) > 0; };
    QColor secilen;
    // The checks run in a fixed order and each hit overwrites the last, so with KAMPANYA 1 and
    // RENK2 3 the row takes the RENK2 colour.
    if (isaretli(kolonlar.kampanya))
        secilen = renkler.kampanya;
    if (isaretli(kolonlar.renk1))
        secilen = renkler.renk1.isValid() ? renkler.renk1 : kVarsayilanRenk1;
    if (isaretli(kolonlar.renk2))
        secilen = renkler.renk2.isValid() ? renkler.renk2 : kVarsayilanRenk2;
    // An invalid colour means no mark hit (or only the campaign with no colour), so zemin is left
    // untouched.
    if (!secilen.isValid())
        return false;
    zemin = secilen;
    return true;
}

} // namespace urunstili
