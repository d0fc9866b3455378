#pragma once

#include "common/grid/GridModel.h"

#include <QColor>

// The looks that every grid of products shares with the product grid: stock balances green when
// there is some, red otherwise, and the row highlights of campaign and the two colour marks.
namespace urunstili {

inline const QColor kBakiyeVar{0x79, 0xFF, 0x79};
inline const QColor kBakiyeYok{0xFF, 0x5B, 0x5B};
inline const QColor kVarsayilanRenk1{0xCF, 0xE6, 0xFF}; // new products
inline const QColor kVarsayilanRenk2{0xFF, 0xDC, 0xB0}; // recent price changes

// A balance cell: above 0 green with black text, otherwise (also empty) red with white text.
GridModel::CellStyle BakiyeStili(const db::ResultSet &rs, int satir, int kaynakKolon);

// The highlight colours of the company settings; an invalid colour takes the default.
struct SatirRenkleri {
    QColor kampanya;
    QColor renk1;
    QColor renk2;
};

// The result columns the highlights read, found once per result; -1 for a missing one.
struct StilKolonlari {
    int kampanya = -1, renk1 = -1, renk2 = -1;
    static StilKolonlari bul(const db::ResultSet &rs);
};

// The row's highlight, a later mark overriding an earlier one: KAMPANYA, RENK1, RENK2 above 0.
// False when the row has none.
bool SatirStili(const db::ResultSet &rs, int satir, const StilKolonlari &kolonlar, const SatirRenkleri &renkler,
                QColor &zemin);

} // namespace urunstili
