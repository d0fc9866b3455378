#include "ListeCriteria.h"
#include "ListeQuery.h"
#include "Procedures.h"

namespace companydb::procedures {

namespace {

// The product search of the search page: one row per product that meets every given criterion,
// with the customer's prices. No criterion, no rows: the whole catalogue is never listed.
db::ResultSet liste(db::ProcedureCall &call)
{
    return runListe(call.db(), SearchCriteria::fromCall(call), ListeColumns::List);
}

// The catalogue view: the same rows with the product's picture.
db::ResultSet listeNew(db::ProcedureCall &call)
{
    return runListe(call.db(), SearchCriteria::fromCall(call), ListeColumns::Catalogue);
}

// Maintenance: the per-product summary and the trigram counts of the search, made again.
db::ResultSet stokOzetYenile(db::ProcedureCall &call)
{
    rebuildListeSummaries(call.db());
    return {};
}

} // namespace

void addListeProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_Liste"), searchParameterNames(), &liste);
    registry.add(QStringLiteral("ap_ListeNew"), searchParameterNames(), &listeNew);
    registry.add(QStringLiteral("ap_StokOzetYenile"), {}, &stokOzetYenile);
}

} // namespace companydb::procedures
