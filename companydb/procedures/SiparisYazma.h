#pragma once

#include "db/Database.h"

// Shared by the procedures that change the basket on the way to an order.
namespace companydb::procedures {

// Makes the caller's transaction a write transaction before anything is read, waiting for any
// other writer (up to the connection's busy timeout). A procedure runs inside a savepoint, which
// SQLite opens as a deferred transaction; without this, two clients could both read the same
// ticked lines before either writes. Call it right after opening a db::Transaction.
void yazmaKilidiAl(const db::Database &db);

} // namespace companydb::procedures
