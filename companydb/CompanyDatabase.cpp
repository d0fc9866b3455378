#include "CompanyDatabase.h"

#include "Functions.h"
#include "Schema.h"
#include "db/EmbeddedBackend.h"
#include "procedures/Procedures.h"

#include <QDir>

namespace companydb {

QString companyFileName()
{
    return QStringLiteral("sirket.db");
}

QString erpFileName()
{
    return QStringLiteral("netsis.db");
}

std::shared_ptr<const db::ProcedureRegistry> procedureRegistry()
{
    static const std::shared_ptr<const db::ProcedureRegistry> registry = [] {
        auto r = std::make_shared<db::ProcedureRegistry>();
        procedures::addAll(*r);
        return std::shared_ptr<const db::ProcedureRegistry>(std::move(r));
    }();
    return registry;
}

db::ConnectionSettings connectionSettings(const QString &companyFile, const QString &erpFile)
{
    registerFunctions();
    db::ConnectionSettings settings;
    settings.kind = db::ConnectionSettings::Kind::Embedded;
    settings.companyFile = companyFile;
    settings.erpFile = erpFile;
    settings.procedures = procedureRegistry();
    settings.createMissingFiles = false; // the schema step has made them, or they must be there
    return settings;
}

db::Database openCompanyDatabase(const QString &companyFile, const QString &erpFile)
{
    ensureSchema(companyFile, erpFile);
    return db::Database::open(connectionSettings(companyFile, erpFile));
}

db::Database openFolder(const QString &dir)
{
    const QDir folder(dir);
    return openCompanyDatabase(folder.filePath(companyFileName()), folder.filePath(erpFileName()));
}

db::Database openExisting(const QString &dir)
{
    const QDir folder(dir);
    const db::ConnectionSettings settings =
        connectionSettings(folder.filePath(companyFileName()), folder.filePath(erpFileName()));
    // Opening first tells a missing folder, a missing file or a file that is no database apart,
    // with its path, before the schema step could touch anything.
    db::Database(std::make_shared<db::EmbeddedBackend>(settings)).close();
    ensureSchema(settings.companyFile, settings.erpFile);
    return db::Database::open(settings);
}

} // namespace companydb
