#pragma once

#include "db/ProcedureRegistry.h"

// Each file of this folder adds one family of ap_ procedures; addAll() lists the families.
namespace companydb::procedures {

void addLoginProcedures(db::ProcedureRegistry &registry);      // ap_LoginKontrolNew
void addPermissionProcedures(db::ProcedureRegistry &registry); // ap_CariYetkiGetir

void addAll(db::ProcedureRegistry &registry);

} // namespace companydb::procedures
