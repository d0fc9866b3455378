#include "Writers.h"

#include "companydb/procedures/StokBilgiTables.h"

namespace companydb::demo {

// For every dealer but the first demo dealer (whose balances the basket walk-through uses), the
// two oldest open order lines get an open decision: the first to ship, the second to cancel, each
// with the dealer's note; and the third one a decision that sales support already closed.
void writeBalanceOperations(const Context &ctx)
{
    sqlite::Statement insert(ctx.db, QStringLiteral(
        "INSERT INTO main.tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem,"
        " durum, ACIKLAMA, KAYITID, TERMINALNO, kapatan_kullanici, kapatma_tarihi)"
        " SELECT x.cari, date(?1, '-' || (x.sira + 1) || ' days'), x.stok, x.fisno, x.kalan,"
        "  CASE x.sira WHEN 2 THEN 'IPTAL' ELSE 'SEVK' END, CASE x.sira WHEN 3 THEN 'K' ELSE 'A' END,"
        "  CASE x.sira WHEN 1 THEN 'Acil sevk rica ederiz.' WHEN 2 THEN 'Müşteri vazgeçti.' ELSE 'Sevk edildi.' END,"
        "  x.cari, 1, CASE x.sira WHEN 3 THEN 'DESTEK' ELSE '' END,"
        "  CASE x.sira WHEN 3 THEN date(?1) || ' 10:00:00' END"
        " FROM (SELECT p.STHAR_CARIKOD AS cari, p.STOK_KODU AS stok, p.FISNO AS fisno,"
        "        p.STHAR_GCMIK - p.FIRMA_DOVTUT AS kalan,"
        "        ROW_NUMBER() OVER (PARTITION BY p.STHAR_CARIKOD ORDER BY p.STHAR_TARIH, p.INCKEYNO) AS sira"
        "       FROM erp.TBLSIPATRA p"
        "       WHERE p.STHAR_CARIKOD <> '1203' AND p.STHAR_FTIRSIP = '6' AND ")
        + QLatin1String(procedures::kOpenCustomerOrderLines)
        + QStringLiteral(") x WHERE x.sira <= 3 ORDER BY x.cari, x.sira"));
    insert.bind(1, ctx.today.toString(Qt::ISODate)).run();
}

} // namespace companydb::demo
