#pragma once

#include "companydb/Passwords.h"
#include "db/Database.h"
#include "db/ProcedureRegistry.h"

#include <QString>
#include <memory>

namespace companydb {

// The two files of an embedded company database, side by side in one folder.
QString companyFileName(); // "sirket.db"
QString erpFileName();     // "netsis.db", attached to the company connection as "erp"

// Every ap_ procedure of the embedded company database, built once.
std::shared_ptr<const db::ProcedureRegistry> procedureRegistry();

// Opens (creating or upgrading the schema first) the company file with the ERP file attached,
// with the procedures and af_ functions installed. Throws db::DbError.
db::Database openCompanyDatabase(const QString &companyFile, const QString &erpFile);

// The same for the two files in dir.
db::Database openFolder(const QString &dir);

// The program's open of the two files in dir: they must exist and be databases (only the demo
// tool and tests create them). An older schema is still upgraded. Throws db::DbError naming the
// path and the reason.
db::Database openExisting(const QString &dir);

// The connection settings openCompanyDatabase uses, for callers that open further connections
// (background loaders open their own, one per thread). Does not touch the files.
db::ConnectionSettings connectionSettings(const QString &companyFile, const QString &erpFile);

} // namespace companydb
