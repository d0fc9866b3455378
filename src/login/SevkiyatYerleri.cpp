/*
 * Builds shipping-place items from TB_SUBELER or TB_AYARLAR, chosen by cokluSube, with one item
 * per row.
 */
#include "SevkiyatYerleri.h"

#include "db/Database.h"

QList<SevkiyatYeri> SevkiyatYerleriYukle(const db::Database &db, bool cokluSube)
{
    const db::ResultSet rs = db.query(cokluSube ? QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER")
                                                : QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR"));
    QList<SevkiyatYeri> yerler;
    yerler.reserve(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r) {
        // For example, SUBE_KODU "01" and DEPO_KODU "3" give Deger "013" and tag 3.
        yerler.append({rs.str(r, QStringLiteral("SUBE_ADI")),
                       rs.str(r, QStringLiteral("SUBE_KODU")) + rs.str(r, QStringLiteral("DEPO_KODU")),
                       int(rs.toInt(r, QStringLiteral("DEPO_KODU")))});
    }
    return yerler;
}
