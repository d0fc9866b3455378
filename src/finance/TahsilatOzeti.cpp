#include "finance/TahsilatOzeti.h"

#include "core/Para.h"
#include "db/ResultSet.h"
#include "finance/frmVade.h"

TahsilatOzeti TahsilatOzeti::Hesapla(const QList<Satir> &satirlar, const QDate &bugun)
{
    // The due-date calculator's rule: whole days cut towards zero, days × kuruş summed exactly,
    // the quotient rounded to the nearest day with halves to even.
    const QDateTime baz(bugun, QTime(0, 0));
    TahsilatOzeti o;
    std::int64_t gunTutar = 0;
    for (const Satir &s : satirlar) {
        ++o.adet;
        o.toplamKurus += s.kurus;
        gunTutar += vade::GunFarki(baz, QDateTime(s.vade, QTime(0, 0))) * s.kurus;
    }
    if (o.toplamKurus > 0)
        o.ortalamaVade = bugun.addDays(vade::CiftYuvarla(gunTutar, o.toplamKurus));
    return o;
}

TahsilatOzeti TahsilatOzeti::Hesapla(const db::ResultSet &tahsilatlar, const QDate &bugun)
{
    QList<Satir> satirlar;
    satirlar.reserve(tahsilatlar.rowCount());
    const int vadeAlani = tahsilatlar.requireColumn(QStringLiteral("TL_VADE"));
    const int miktarAlani = tahsilatlar.requireColumn(QStringLiteral("TL_MIKTAR"));
    for (int r = 0; r < tahsilatlar.rowCount(); ++r) {
        // A row without a due date falls due on the day it counts from.
        const QDate vade = tahsilatlar.toDate(r, vadeAlani);
        satirlar.append({vade.isValid() ? vade : bugun, para::kurus(tahsilatlar.toDouble(r, miktarAlani))});
    }
    return Hesapla(satirlar, bugun);
}
