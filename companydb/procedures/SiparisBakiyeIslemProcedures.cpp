#include "Procedures.h"
#include "StokBilgiTables.h"

#include "db/Database.h"

namespace companydb::procedures {

namespace {

// The open balance operations of every customer, oldest first, as sales support carries them out.
db::ResultSet siparisBakiyeIslemleri(db::ProcedureCall &call)
{
    return call.db().query(QStringLiteral(
        "SELECT b.inc_key_no AS inc_key_no, b.cari_kod AS cari_kod, IFNULL(c.cari_isim, '') AS cari_isim,"
        " b.islem_tarih AS islem_tarih, b.stok_kodu AS stok_kodu, IFNULL(s.STOK_ADI, '') AS stok_adi,"
        " b.siparis_no AS siparis_no, b.kalan_miktar AS kalan_miktar, b.islem AS islem, b.ACIKLAMA AS ACIKLAMA"
        " FROM tb_siparisbakiyeislem b"
        " LEFT JOIN tb_carisabit c ON c.cari_kod = b.cari_kod"
        " LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = b.stok_kodu"
        " WHERE b.durum = 'A'"
        " ORDER BY b.islem_tarih, b.inc_key_no"));
}

// The open customer order lines with what the warehouses hold of their product. A line is ready to
// ship when the stock covers its whole open quantity; the others wait for goods. The two lists
// split the open lines between them, so no line is missing from both or shown in both.
// The region is the customer's city; the stock state is the best state of any warehouse.
db::ResultSet acikSatirlar(const db::Database &db, bool sevkeHazir)
{
    ensureProductDetailTables(db);
    return db.query(
        QStringLiteral(
            "SELECT IFNULL(c.il, '') AS kod1, IFNULL(c.PLASIYER_KODU, '') AS PLASIYER_KODU,"
            " p.STHAR_CARIKOD AS CARI_KOD, IFNULL(c.cari_isim, '') AS cari_isim, p.FISNO AS fisno,"
            " p.STHAR_TARIH AS tarih, p.STOK_KODU AS stok_kodu, IFNULL(s.STOK_ADI, '') AS stok_adi,"
            " IFNULL(s.URETICI_KODU, '') AS URETICI_KODU, IFNULL(s.MARKA, '') AS MARKA,"
            " IFNULL(s.GRUP_KODU, '') AS GRUP_KODU, IFNULL(s.KOD_1, '') AS KOD_1, IFNULL(s.KOD_2, '') AS KOD_2,"
            " '' AS KOD_3, IFNULL(d.DURUM, '5YOK') AS durumu, IFNULL(d.BAKIYE, 0) AS BAKIYE,"
            " p.STHAR_GCMIK AS miktar, p.FIRMA_DOVTUT AS TESLIMMIK, p.STHAR_GCMIK - p.FIRMA_DOVTUT AS KALANMIK,")
        // only the lines waiting for goods show what the suppliers still owe
        + (sevkeHazir ? QStringLiteral(" 0 AS stok_satsipmik,")
                      : QStringLiteral(
                            " IFNULL((SELECT SUM(g.STHAR_GCMIK - g.FIRMA_DOVTUT) FROM TBLSIPATRA g"
                            "   WHERE g.STOK_KODU = p.STOK_KODU AND g.STHAR_GCKOD = 'G' AND g.STHAR_HTUR = 'H'"
                            "     AND g.STHAR_GCMIK > g.FIRMA_DOVTUT), 0) AS stok_satsipmik,"))
        + QStringLiteral(
            " ROUND((p.STHAR_GCMIK - p.FIRMA_DOVTUT) * p.STHAR_NF, 2) AS kalantutar"
            " FROM TBLSIPATRA p"
            " LEFT JOIN tb_carisabit c ON c.cari_kod = p.STHAR_CARIKOD"
            " LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = p.STOK_KODU"
            " LEFT JOIN (SELECT STOK_KODU, SUM(BAKIYE) AS BAKIYE, MIN(STOK_DURUM) AS DURUM FROM tb_stokdepo"
            "            GROUP BY STOK_KODU) d ON d.STOK_KODU = p.STOK_KODU"
            " WHERE ")
            + QLatin1String(kOpenCustomerOrderLines)
            + (sevkeHazir ? QStringLiteral(" AND IFNULL(d.BAKIYE, 0) >= p.STHAR_GCMIK - p.FIRMA_DOVTUT")
                          : QStringLiteral(" AND IFNULL(d.BAKIYE, 0) < p.STHAR_GCMIK - p.FIRMA_DOVTUT"))
            + QStringLiteral(" ORDER BY p.STHAR_CARIKOD, p.STHAR_TARIH, p.INCKEYNO"));
}

db::ResultSet sevkeHazirStok(db::ProcedureCall &call)
{
    return acikSatirlar(call.db(), true);
}

db::ResultSet sevkEdilemeyenStok(db::ProcedureCall &call)
{
    return acikSatirlar(call.db(), false);
}

} // namespace

void addSiparisBakiyeIslemProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_SiparisBakiyeIslemleri"), {}, &siparisBakiyeIslemleri);
    registry.add(QStringLiteral("ap_SevkeHazirStok"), {}, &sevkeHazirStok);
    registry.add(QStringLiteral("ap_SevkEdilemeyenStok"), {}, &sevkEdilemeyenStok);
}

} // namespace companydb::procedures
