#include "Procedures.h"

#include <QDate>

namespace companydb::procedures {

namespace {

// The visits to the rep's customers between two days (both included), each with the sum of the
// collections taken on that visit day; a null or empty rep code lists every rep's visits. An end
// before the start finds nothing.
db::ResultSet ziyaretListesi(db::ProcedureCall &call)
{
    const QDate bas = call.toDate(QStringLiteral("@BAS"));
    const QDate bit = call.toDate(QStringLiteral("@BIT"));
    const QString pls = call.arg(QStringLiteral("@PLSKODU")).toString().trimmed();
    return call.db().query(
        QStringLiteral(
            "SELECT IFNULL(c.PLASIYER_KODU, '') AS PLASIYER_KODU, z.tarih AS TARIH, z.cari_kod AS CARI_KOD,"
            " IFNULL(c.cari_isim, '') AS CARI_ISIM, IFNULL(c.il, '') AS IL, IFNULL(c.ilce, '') AS ILCE,"
            " IFNULL((SELECT SUM(t.TL_MIKTAR) FROM TB_TAHSILATLISTESI t"
            "         WHERE t.TL_CARIKOD = z.cari_kod AND t.TL_TARIH = z.tarih), 0) AS TAHSILAT"
            " FROM (SELECT DISTINCT cari_kod, tarih FROM TB_ZIYARET WHERE tarih >= :BAS AND tarih <= :BIT) z"
            " LEFT JOIN tb_carisabit c ON c.cari_kod = z.cari_kod"
            " WHERE (:PLS = '' OR c.PLASIYER_KODU = :PLS)"
            " ORDER BY z.tarih DESC, z.cari_kod"),
        {{QStringLiteral("BAS"), bas.isValid() ? bas.toString(Qt::ISODate) : QString()},
         {QStringLiteral("BIT"), bit.isValid() ? bit.toString(Qt::ISODate) : QString()},
         {QStringLiteral("PLS"), pls}});
}

} // namespace

void addPlasiyerListeProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_ZiyaretListesi"),
                 {QStringLiteral("@PLSKODU"), QStringLiteral("@BAS"), QStringLiteral("@BIT")}, &ziyaretListesi);
}

} // namespace companydb::procedures
