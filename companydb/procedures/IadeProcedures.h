#pragma once

#include "db/ProcedureRegistry.h"

namespace companydb::procedures {

// ap_IadeIstekKaydet: the return requests. Registered by addAll.
void addIadeProcedures(db::ProcedureRegistry &registry);

} // namespace companydb::procedures
