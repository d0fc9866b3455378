#include "Procedures.h"
#include "StokBilgiTables.h"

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

// The open order lines of the rep's customers with what is still to ship and its value; a null or
// empty rep code lists every rep's customers, a null or zero branch every branch.
db::ResultSet plsSiparisBakiye(db::ProcedureCall &call)
{
    const db::Database &db = call.db();
    ensureProductDetailTables(db);
    return db.query(
        QStringLiteral(
            "SELECT IFNULL(c.PLASIYER_KODU, '') AS PLASIYER_KODU, IFNULL(c.cari_isim, '') AS cari_isim,"
            " IFNULL(c.il, '') AS IL, IFNULL(c.ilce, '') AS ILCE, p.FISNO AS fisno, p.STHAR_TARIH AS tarih,"
            " p.STOK_KODU AS STOK_KODU, IFNULL(s.STOK_ADI, '') AS stok_adi,"
            " IFNULL(s.URETICI_KODU, '') AS URETICI_KODU, IFNULL(s.MARKA, '') AS MARKA,"
            " IFNULL((SELECT SUM(d.BAKIYE) FROM tb_stokdepo d WHERE d.STOK_KODU = p.STOK_KODU), 0) AS STOK_BAKIYE,"
            " p.STHAR_GCMIK AS miktar, p.FIRMA_DOVTUT AS TESLIMMIK, p.STHAR_GCMIK - p.FIRMA_DOVTUT AS KALANMIK,"
            " ROUND((p.STHAR_GCMIK - p.FIRMA_DOVTUT) * p.STHAR_NF, 2) AS kalantutar"
            " FROM TBLSIPATRA p"
            " JOIN tb_carisabit c ON c.cari_kod = p.STHAR_CARIKOD"
            " LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = p.STOK_KODU"
            " WHERE (:PLS = '' OR c.PLASIYER_KODU = :PLS) AND (:SUBE = 0 OR p.SUBE_KODU = :SUBE) AND ")
            + QLatin1String(kOpenCustomerOrderLines)
            + QStringLiteral(" ORDER BY c.cari_isim, p.STHAR_TARIH, p.FISNO, p.INCKEYNO"),
        {{QStringLiteral("PLS"), call.str(QStringLiteral("@PLASIYERKODU")).trimmed()},
         {QStringLiteral("SUBE"), call.toInt(QStringLiteral("@SUBEKODU"))}});
}

} // namespace

void addPlasiyerListeProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_ZiyaretListesi"),
                 {QStringLiteral("@PLSKODU"), QStringLiteral("@BAS"), QStringLiteral("@BIT")}, &ziyaretListesi);
    registry.add(QStringLiteral("ap_PlsSiparisBakiye"), {QStringLiteral("@PLASIYERKODU"), QStringLiteral("@SUBEKODU")},
                 &plsSiparisBakiye);
}

} // namespace companydb::procedures
