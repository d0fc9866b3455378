/*
 * Reads the distinct non-empty sales rep codes of TB_CARISABIT into drop-down items.
 */
#include "PlasiyerListeleri.h"

#include "db/Database.h"

QList<PlasiyerOgesi> PlasiyerListeleriYukle(const db::Database &db)
{
    const db::ResultSet rs = db.query(QStringLiteral(
        "SELECT PLASIYER_KODU,PLASIYER_KODU AS PLS1 FROM TB_CARISABIT WHERE ISNULL(PLASIYER_KODU,'') <> ''"
        " GROUP BY (PLASIYER_KODU) ORDER BY (PLASIYER_KODU)"));
    QList<PlasiyerOgesi> liste;
    liste.reserve(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r)
        liste.append({rs.str(r, 0), rs.str(r, 1)});
    return liste;
}
