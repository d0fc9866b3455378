#pragma once

#include "db/Database.h"

// The lines of a customer's orders in one approval state, as ap_SiparisDetay answers them: newest
// order first, inside an order by product name (byte order, as SQLite compares texts without a
// collation), then by line number; the product's name and maker code are empty for a code the
// catalogue does not hold.
//
// A dealer may have tens of thousands of lines over products spread across a catalogue of a
// million. Joining the product row per line and sorting the wide rows cost more than the page may
// take, so the lines come in index order (order number, line number), the products are asked once
// each, in code order, from an index that holds their names, and only the lines of one order at
// a time are sorted by name here.
namespace companydb::procedures {

db::ResultSet siparisDetayListesi(const db::Database &db, const QString &customer, const QString &approval);

} // namespace companydb::procedures
