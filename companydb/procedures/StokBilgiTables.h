#pragma once

namespace companydb::sqlite {
class Connection;
}
namespace db {
class Database;
}

namespace companydb::procedures {

// Creates, when missing, the ERP tables the product details and the product list read besides
// the ERP file's first schema: the order lines TBLSIPATRA (pending purchase and customer orders,
// the customer's purchase history) and the document store TBLEVRAK (product pictures), with
// their indexes. The ERP file must be attached as "erp". Safe to run again.
void ensureProductDetailTables(const sqlite::Connection &db);
// The same on an open embedded connection, only when they are missing (a company database made
// before they existed); the procedures that read them call it first. No-op for other back ends.
void ensureProductDetailTables(const db::Database &db);

// The condition over TBLSIPATRA aliased "p" that keeps the open customer order lines: outgoing,
// not closed, not withdrawn from delivery, with a quantity (or free goods) still to deliver.
extern const char *const kOpenCustomerOrderLines;

} // namespace companydb::procedures
