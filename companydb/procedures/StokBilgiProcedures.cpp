#include "ListeCriteria.h"
#include "ListeQuery.h"
#include "Procedures.h"
#include "StokBilgiTables.h"

namespace companydb::procedures {

namespace {

// The product record of the order entry: the same prices and stock states as the product list
// shows the customer, for one product. No row for an unknown code.
db::ResultSet stokBilgiGetir(db::ProcedureCall &call)
{
    SearchCriteria criteria;
    criteria.exactCode = call.str(QStringLiteral("@STOK_KODU")).trimmed();
    criteria.customer = call.str(QStringLiteral("@CARIKOD")).trimmed();
    return runListe(call.db(), criteria, ListeColumns::ProductRecord);
}

// The customer's ordered quantity of the product that the ERP has not delivered yet (open
// customer order lines of every branch). No row when nothing is pending.
db::ResultSet bekleyenSiparisMiktar(db::ProcedureCall &call)
{
    ensureProductDetailTables(call.db());
    return call.db().query(QStringLiteral(
        "SELECT SUM(p.STHAR_GCMIK - p.FIRMA_DOVTUT) AS MIKTAR FROM TBLSIPATRA p"
        " WHERE p.STOK_KODU = :STOKKODU AND p.STHAR_CARIKOD = :CARIKODU AND ")
        + QLatin1String(kOpenCustomerOrderLines) + QStringLiteral(" GROUP BY p.STOK_KODU"),
        {{QStringLiteral("STOKKODU"), call.str(QStringLiteral("@STOKKODU")).trimmed()},
         {QStringLiteral("CARIKODU"), call.str(QStringLiteral("@CARIKODU")).trimmed()}});
}

// The factory (supplier) stock text of a product whose factory stock is available. Sales reps
// also learn which supplier it is, on a line of its own. No row when there is nothing to say.
db::ResultSet tedarikciStokAciklama(db::ProcedureCall &call)
{
    const bool salesRep = call.toBool(QStringLiteral("@PLASIYERMI"));
    return call.db().query(QStringLiteral(
        "SELECT s.TEDARIKCI_ACIKLAMA || CASE WHEN :PLASIYER <> 0 THEN char(13) || 'Tedarikçi : ' || s.MARKA"
        "   || CASE WHEN IFNULL(m.ULKE, '') <> '' THEN ' (' || m.ULKE || ')' ELSE '' END ELSE '' END AS ACIKLAMA"
        " FROM TB_STOKSABIT s LEFT JOIN tb_marka m ON m.MARKA = s.MARKA"
        " WHERE s.STOK_KODU = :STOKKODU AND s.TSTOKDURUM = 1 AND s.TEDARIKCI_ACIKLAMA <> ''"),
        {{QStringLiteral("STOKKODU"), call.str(QStringLiteral("@STOKKODU")).trimmed()},
         {QStringLiteral("PLASIYER"), salesRep ? 1 : 0}});
}

// The product's note. No row for a product without one.
db::ResultSet getStokBilgi(db::ProcedureCall &call)
{
    return call.db().query(QStringLiteral("SELECT STOK_NOTU FROM TB_STOKSABIT WHERE STOK_KODU = :STOKKODU AND STOK_NOTU <> ''"),
                           {{QStringLiteral("STOKKODU"), call.str(QStringLiteral("@STOKKODU")).trimmed()}});
}

} // namespace

void addStokBilgiProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_StokBilgiGetir"), {QStringLiteral("@STOK_KODU"), QStringLiteral("@CARIKOD")},
                 &stokBilgiGetir);
    registry.add(QStringLiteral("ap_BekleyenSiparisMiktar"), {QStringLiteral("@STOKKODU"), QStringLiteral("@CARIKODU")},
                 &bekleyenSiparisMiktar);
    registry.add(QStringLiteral("ap_TedarikciStokAciklama"), {QStringLiteral("@STOKKODU"), QStringLiteral("@PLASIYERMI")},
                 &tedarikciStokAciklama);
    registry.add(QStringLiteral("ap_GetStokBilgi"), {QStringLiteral("@STOKKODU")}, &getStokBilgi);
}

} // namespace companydb::procedures
