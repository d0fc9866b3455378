#include "Writers.h"

namespace companydb::demo {

// The ERP side of the demo dealers' orders: an order header and its extra descriptions for every
// customer order whose lines the product details wrote, and for every order with delivered
// quantities one dispatch note whose stock movements name the order lines they delivered. Open,
// partly delivered and closed orders follow from the lines' own quantities and state.
void writeErpDocuments(const Context &ctx)
{
    ctx.db.exec(QStringLiteral(
        "INSERT INTO erp.TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, SUBE_KODU, TARIH, SIPARIS_TEST, TIPI, ACIKLAMA,"
        " PLA_KODU, BRUTTUTAR, KDV, GENELTOPLAM, KAYITTARIHI)"
        " SELECT t.FISNO, '6', t.STHAR_ACIKLAMA, MIN(t.SUBE_KODU), MIN(t.STHAR_TARIH), MIN(t.STHAR_TESTAR), 2,"
        "  'B2B-' || t.FISNO, IFNULL(MIN(c.PLASIYER_KODU), ''), ROUND(SUM(t.STHAR_GCMIK * t.STHAR_BF), 2),"
        "  ROUND(SUM(t.STHAR_GCMIK * t.STHAR_NF * t.STHAR_KDV / 100), 2),"
        "  ROUND(SUM(t.STHAR_GCMIK * t.STHAR_NF * (1 + t.STHAR_KDV / 100)), 2), MIN(t.STHAR_TARIH)"
        " FROM erp.TBLSIPATRA t LEFT JOIN erp.TBLCASABIT c ON c.CARI_KOD = t.STHAR_ACIKLAMA"
        " WHERE t.STHAR_FTIRSIP = '6' AND t.STHAR_GCKOD = 'C'"
        " GROUP BY t.FISNO, t.STHAR_ACIKLAMA"));
    ctx.db.exec(QStringLiteral(
        "INSERT INTO erp.TBLFATUEK (FATIRSNO, FKOD, CKOD, ACIK3, ACIK4, ACIK8, ACIK11)"
        " SELECT FATIRS_NO, '6', CARI_KODU, CASE WHEN rowid % 3 = 0 THEN 'Ambar' ELSE 'Kargo' END,"
        "  CASE WHEN rowid % 3 = 0 THEN 'Anadolu Ambarı' ELSE 'Yurtiçi Kargo' END,"
        "  CASE WHEN rowid % 4 = 0 THEN 'Acil gönderilsin' ELSE '' END, 'B2B'"
        " FROM erp.TBLSIPAMAS WHERE FTIRSIP = '6'"));
    // One dispatch note per order with deliveries, numbered like the order with an "I" in front.
    ctx.db.exec(QStringLiteral(
        "INSERT INTO erp.TBLFATUIRS (FATIRS_NO, FTIRSIP, CARI_KODU, SUBE_KODU, TARIH, ACIKLAMA, PLA_KODU, BRUTTUTAR,"
        " KDV, GENELTOPLAM, KAYITTARIHI)"
        " SELECT 'I' || t.FISNO, '3', t.STHAR_ACIKLAMA, MIN(t.SUBE_KODU), MIN(t.STHAR_TESTAR), '', MIN(m.PLA_KODU),"
        "  ROUND(SUM(t.FIRMA_DOVTUT * t.STHAR_BF), 2), ROUND(SUM(t.FIRMA_DOVTUT * t.STHAR_NF * t.STHAR_KDV / 100), 2),"
        "  ROUND(SUM(t.FIRMA_DOVTUT * t.STHAR_NF * (1 + t.STHAR_KDV / 100)), 2), MIN(t.STHAR_TESTAR)"
        " FROM erp.TBLSIPATRA t JOIN erp.TBLSIPAMAS m ON m.FTIRSIP = '6' AND m.FATIRS_NO = t.FISNO"
        "  AND m.CARI_KODU = t.STHAR_ACIKLAMA"
        " WHERE t.STHAR_FTIRSIP = '6' AND t.STHAR_GCKOD = 'C' AND t.FIRMA_DOVTUT > 0"
        " GROUP BY t.FISNO, t.STHAR_ACIKLAMA"));
    ctx.db.exec(QStringLiteral(
        "INSERT INTO erp.TBLFATUEK (FATIRSNO, FKOD, CKOD, ACIK4)"
        " SELECT i.FATIRS_NO, '3', i.CARI_KODU, e.ACIK4 FROM erp.TBLFATUIRS i"
        " JOIN erp.TBLFATUEK e ON e.FKOD = '6' AND e.FATIRSNO = substr(i.FATIRS_NO, 2) AND e.CKOD = i.CARI_KODU"
        " WHERE i.FTIRSIP = '3'"));
    ctx.db.exec(QStringLiteral(
        "INSERT INTO erp.TBLSTHAR (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_SATISK,"
        " STHAR_KDV, DEPO_KODU, STHAR_TARIH, STHAR_CARIKOD, STHAR_HTUR, STHAR_GCKOD, STHAR_SIPNUM, STRA_SIPKONT,"
        " SUBE_KODU)"
        " SELECT 'I' || FISNO, '3', STOK_KODU, FIRMA_DOVTUT, STHAR_BF, STHAR_NF, STHAR_SATISK, STHAR_KDV, DEPO_KODU,"
        "  STHAR_TESTAR, STHAR_ACIKLAMA, 'H', 'C', FISNO, STRA_SIPKONT, SUBE_KODU"
        " FROM erp.TBLSIPATRA WHERE STHAR_FTIRSIP = '6' AND STHAR_GCKOD = 'C' AND FIRMA_DOVTUT > 0"
        " ORDER BY FISNO, STRA_SIPKONT"));
}

} // namespace companydb::demo
