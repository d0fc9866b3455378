#include "Writers.h"

#include "companydb/procedures/StokBilgiTables.h"

namespace companydb::demo {

namespace {

// Sets the ERP stock on hand of the products in `targets` (a query of STOK_KODU, HEDEF) by a
// correction on the first warehouse, so the listing shows exactly that figure.
void setStock(const Context &ctx, const QString &targets)
{
    ctx.db.exec(QStringLiteral(
        "INSERT INTO erp.TBLSTOKPH (STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK, TOP_CIKIS_MIK)"
        " SELECT h.STOK_KODU, 0, 0, v.STOK_BAKIYE - h.HEDEF FROM (")
        + targets
        + QStringLiteral(") h JOIN erp.QIV_VW_STOKSABIT v ON v.STOK_KODU = h.STOK_KODU WHERE true"
                         " ON CONFLICT (STOK_KODU, DEPO_KODU) DO UPDATE"
                         " SET TOP_CIKIS_MIK = TOP_CIKIS_MIK + excluded.TOP_CIKIS_MIK"));
}

} // namespace

// The ERP's stock on hand: the company's stock of every warehouse, plus what the demo dispatch
// notes shipped (the ERP's view takes those off again). Then the cases a dispatch note must meet:
// every third open line of the demo dealer has less stock than it still awaits, and a product
// that one customer awaits on several orders has enough for its largest line but not for all.
void writeErpStock(const Context &ctx)
{
    ctx.db.exec(QStringLiteral(
        "INSERT INTO erp.TBLSTOKPH (STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK)"
        " SELECT STOK_KODU, DEPO_KODU, SUM(BAKIYE) FROM main.tb_stokdepo GROUP BY STOK_KODU, DEPO_KODU"));
    ctx.db.exec(QStringLiteral(
        "INSERT INTO erp.TBLSTOKPH (STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK)"
        " SELECT STOK_KODU, DEPO_KODU, SUM(STHAR_GCMIK) FROM erp.TBLSTHAR"
        " WHERE STHAR_GCKOD = 'C' AND STHAR_FTIRSIP = '3' GROUP BY STOK_KODU, DEPO_KODU"
        " ON CONFLICT (STOK_KODU, DEPO_KODU) DO UPDATE SET TOP_GIRIS_MIK = TOP_GIRIS_MIK + excluded.TOP_GIRIS_MIK"));

    const QString open = QLatin1String(procedures::kOpenCustomerOrderLines);
    setStock(ctx, QStringLiteral("SELECT x.STOK_KODU, MAX(x.KALAN - 2, 0) AS HEDEF FROM ("
                                 " SELECT p.STOK_KODU, p.STHAR_GCMIK - p.FIRMA_DOVTUT AS KALAN,"
                                 "  ROW_NUMBER() OVER (ORDER BY p.INCKEYNO) AS SIRA"
                                 " FROM erp.TBLSIPATRA p WHERE p.STHAR_FTIRSIP = '6' AND p.STHAR_CARIKOD = '")
                      + kDemoDealerCode + QStringLiteral("' AND ") + open
                      + QStringLiteral(") x WHERE x.SIRA % 3 = 1 GROUP BY x.STOK_KODU"));
    setStock(ctx, QStringLiteral("SELECT y.STOK_KODU, MIN(y.HEDEF) AS HEDEF FROM ("
                                 " SELECT p.STOK_KODU, MAX(p.STHAR_GCMIK - p.FIRMA_DOVTUT) + 1 AS HEDEF"
                                 " FROM erp.TBLSIPATRA p WHERE p.STHAR_FTIRSIP = '6' AND ")
                      + open
                      + QStringLiteral(" GROUP BY p.STHAR_CARIKOD, p.STOK_KODU HAVING COUNT(DISTINCT p.FISNO) > 1"
                                       ") y GROUP BY y.STOK_KODU"));
}

} // namespace companydb::demo
