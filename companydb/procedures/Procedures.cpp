#include "Procedures.h"

namespace companydb::procedures {

void addAll(db::ProcedureRegistry &registry)
{
    addLoginProcedures(registry);
    addPermissionProcedures(registry);
}

} // namespace companydb::procedures
