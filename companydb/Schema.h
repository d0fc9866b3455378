#pragma once

#include <QString>

namespace companydb {

// The schema is a numbered series of scripts per file: schema/sirket_vN.sql for the company
// file and schema/netsis_vN.sql for the ERP file, N = 1, 2, ... An upgrade runs every script
// above the file's recorded version, each in its own transaction, so an existing database keeps
// its rows. The company file records its version in tb_sema_surum (one row per applied script);
// the ERP file, which belongs to the ERP, only in its user_version header field.
int latestSchemaVersion();
int latestErpSchemaVersion();

// Creates or upgrades both files. Cheap when both are already at the latest version.
void ensureSchema(const QString &companyFile, const QString &erpFile);

} // namespace companydb
