/*
 * Fills one procedure registry with every family of ap_ procedures by calling each family's add
 * function in turn, passing the same registry to each.
 */
#include "Procedures.h"

#include "IadeProcedures.h"

namespace companydb::procedures {

// A family whose add function is not called here is left out of the registry this fills.
void addAll(db::ProcedureRegistry &registry)
{
    addLoginProcedures(registry);
    addPermissionProcedures(registry);
    addListeProcedures(registry);
    addFiltreListeleriProcedures(registry);
    addStokBilgiProcedures(registry);
    addSepetProcedures(registry);
    addSiparisProcedures(registry);
    addSiparisTakipProcedures(registry);
    addSiparisBakiyeProcedures(registry);
    addSepetAktarProcedures(registry);
    addSiparisDetayProcedures(registry);
    addSiparisBakiyeIslemProcedures(registry);
    addCariHareketProcedures(registry);
    addFaturaDetayProcedures(registry);
    addYaslandirmaProcedures(registry);
    addFinansSayfaProcedures(registry);
    addPosMakbuzProcedures(registry);
    addPlasiyerAnalizProcedures(registry);
    addPlasiyerSiparisAnalizProcedures(registry);
    addPlasiyerListeProcedures(registry);
    addPlasiyerIzlemeProcedures(registry);
    addPlasiyerBelgeProcedures(registry);
    // Declared in IadeProcedures.h rather than Procedures.h, which is why that header is included
    // above.
    addIadeProcedures(registry);
}

} // namespace companydb::procedures
