#include "Procedures.h"

namespace companydb::procedures {

namespace {

// A dealer's permission row: the row of this terminal, else the customer's row for every
// terminal (terminal_no 0); no row when neither exists, and the client keeps its defaults.
db::ResultSet cariYetkiGetir(db::ProcedureCall &call)
{
    return call.db().query(QStringLiteral(
        "SELECT SIPARIS_GECME, ARAMA_YAPSIN, HAREKET_GORME, YASLANDIRMA_GORME, POS_KULLANIM,"
        " BEKLEMEVRAK_GORME, ENCOKSATAN_GORME, REPXPERT_GORME, RESIM_GOSTER, MUADIL_GOSTER,"
        " MIKTAR_GOSTERME"
        " FROM tb_cariyetki"
        " WHERE cari_kod = :CARIKOD AND terminal_no IN (:TERMINALNO, 0)"
        " ORDER BY terminal_no DESC LIMIT 1"),
        {{QStringLiteral("CARIKOD"), call.str(QStringLiteral("@CARIKOD"))},
         {QStringLiteral("TERMINALNO"), call.toInt(QStringLiteral("@TERMINALNO"))}});
}

} // namespace

void addPermissionProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_CariYetkiGetir"),
                 {QStringLiteral("@CARIKOD"), QStringLiteral("@TERMINALNO")}, &cariYetkiGetir);
}

} // namespace companydb::procedures
