#include "CompanyDatabase.h"

#include "Functions.h"
#include "Schema.h"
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

} // namespace companydb
