#pragma once

#include "db/ProcedureRegistry.h"

namespace companydb::procedures {

// ap_OdemeyeYonlendir, ap_OdemeIstekKaydet: the card-payment path of an order. Registered by
// addSiparisProcedures.
void addSiparisOdemeProcedures(db::ProcedureRegistry &registry);

} // namespace companydb::procedures
