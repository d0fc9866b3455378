#pragma once

#include "db/DbError.h"
#include "erp/EmbeddedErp.h"
#include "erp/ErpError.h"

namespace erp {

struct EmbeddedErp::State {
    db::Database database;
    QString companyName;
    int kernelsCreated = 0;
    int kernelsOpen = 0;
    int companiesOpen = 0;
    QString printFolder; // empty: "Belgeler" beside the ERP file
};

// Runs a database call and turns its failure into the ERP's error with the same text.
template <typename F>
auto erpCall(F &&f) -> decltype(f())
{
    try {
        return f();
    } catch (const db::DbError &e) {
        throw ErpError(e.message());
    }
}

std::unique_ptr<Document> makeEmbeddedDocument(std::shared_ptr<EmbeddedErp::State> state, int branch,
                                               DocumentType type);
std::unique_ptr<QueryFacility> makeEmbeddedQuery(std::shared_ptr<EmbeddedErp::State> state);
std::unique_ptr<PrintFacility> makeEmbeddedPrint(std::shared_ptr<EmbeddedErp::State> state, int branch);

} // namespace erp
