#pragma once

#include <QList>
#include <QString>

namespace db { class Database; }

// One item of the shipping-place choice rdoSevkiyatYeri.
struct SevkiyatYeri {
    QString Baslik;    // SUBE_ADI, the caption
    QString Deger;     // SUBE_KODU and DEPO_KODU written one after the other, no separator
    int DepoKodu = 0;  // the item's tag
};

// The places an order can be shipped from: the branches of TB_SUBELER for a multi-branch
// distributor, else the single place kept in the company settings row. The window selects the
// first item; an empty list adds nothing. Throws db::DbError.
QList<SevkiyatYeri> SevkiyatYerleriYukle(const db::Database &db, bool cokluSube);
