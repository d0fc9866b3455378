#pragma once

#include "Random.h"
#include "companydb/DemoData.h"
#include "companydb/SqliteApi.h"

#include <QDate>
#include <QVariant>
#include <utility>
#include <vector>

// The demo generator's parts. Each writes one area through the bulk connection (company file
// with the ERP file attached as "erp"), inside the generator's single transaction.
namespace companydb::demo {

struct Context {
    const sqlite::Connection &db;
    const DemoOptions &options;
    QDate today; // the demo's fixed "today": dates are placed relative to it
};

// Each area draws from its own random stream, so that more products do not change the dealers.
Random streamFor(const DemoOptions &options, quint64 area);

using Row = std::vector<std::pair<QString, QVariant>>;
// One INSERT of a small table; values bound by type (null, integer, float, text).
void insertRow(const sqlite::Connection &db, const QString &table, const Row &row);
void bindVariant(sqlite::Statement &st, int index, const QVariant &value);

// Settings row, currencies, branches, warehouses, brands, categories, vehicles.
void writeReferenceData(const Context &ctx);
// Sales reps, sales support, dealers with terminals, permissions and discounts, ERP customers.
QList<DemoLogin> writePeople(const Context &ctx);
// Products with stock, OEM numbers, equivalents, complement groups and their ERP cards.
void writeProducts(const Context &ctx);
// Orders of the first dealers in every approval state, with their lines.
void writeOrders(const Context &ctx);
// ERP order headers, extra descriptions and dispatch notes for the customer order lines; the ERP
// orders of the company orders shown as transferred; the series counters past the demo numbers.
void writeErpDocuments(const Context &ctx);
// The ERP's stock on hand, with products whose open lines exceed it.
void writeErpStock(const Context &ctx);
// Open and closed decisions on the dealers' open order balances.
void writeBalanceOperations(const Context &ctx);
// Every customer's account movements over two years: invoices, payments, cheques, returns.
void writeAccountMovements(const Context &ctx);
// The ERP invoice (header, lines, extra descriptions) of every invoice and return of the accounts.
void writeInvoices(const Context &ctx);
// The cheque and bill portfolio, the distributor's bank accounts and the customers' points.
void writeFinancePages(const Context &ctx);
// Every customer's card payments of the last year, as the payment application records them.
void writePosReceipts(const Context &ctx);
// The first sales rep's visits to his customers over the last days, with their collections.
void writeVisits(const Context &ctx);
// The reps' premium rates and the way each collection of the accounts was paid.
void writeRepAnalysisData(const Context &ctx);
// Every customer's region and the accounting's notes shown with its ageing.
void writeAgeingNotes(const Context &ctx);
// This morning's orders of the first rep's customers, waiting for approval, with notes to answer.
void writeRepDayOrders(const Context &ctx);
// The notices to the sales reps and the product searches of the customers' installations.
void writeRepWatchData(const Context &ctx);
// The reps' customers' card payments of today with every receipt's 3D Secure state, and which
// dispatch notes are invoiced and which still wait.
void writeRepDocuments(const Context &ctx);

} // namespace companydb::demo
