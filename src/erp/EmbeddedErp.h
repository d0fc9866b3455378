#pragma once

#include "db/Database.h"
#include "erp/ErpLink.h"

namespace erp {

// The ERP that ships with the embedded back end: its tables live in the ERP file the company
// connection attaches. Counts its live links so that tests can see none outlives its command.
class EmbeddedErp {
public:
    // companyName: the only company this ERP opens (AktarimSirketi).
    EmbeddedErp(db::Database database, QString companyName);

    KernelFactory kernelFactory() const;

    // Where the print facility writes the printed documents (PDF files); by default the folder
    // "Belgeler" beside the ERP database file. The preview opens through the report seam.
    void setPrintFolder(const QString &folder);

    int kernelsCreated() const;
    int kernelsOpen() const;
    int companiesOpen() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};

// Document kind letters of the ERP's tables: '6' sales order, '3' sales dispatch note.
QString documentKind(DocumentType type);

// The next number of a series of a document kind: the series letter and 14 digits, counted in
// the ERP's series table inside a write transaction of its own, so two processes never get the
// same number.
QString takeSeriesNumber(const db::Database &database, DocumentType type, const QString &series);

// Tests only: called inside that transaction after the last number was read, so a test can hold
// one process there while the other asks. Empty by default.
void setSeriesReadHook(std::function<void()> hook);

} // namespace erp
