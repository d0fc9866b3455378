#pragma once

#include "ListeCriteria.h"
#include "db/Database.h"

#include <QStringList>

// The product list (ap_Liste, ap_ListeNew) and the product record (ap_StokBilgiGetir): the
// products the criteria select, with the customer's prices, the stock of each warehouse and the
// relation flags, ordered by product code. User text only ever reaches SQLite as bound values.
//
// How it is answered: one statement finds the products (through the trigram index for the
// quick-search words, ListeTrigrams) and reads each product's row with its row of tb_stokozet,
// which holds its stock rows, its equivalence group's counts and its complement flag; one more
// statement asks the ERP's order lines of all products found; prices, flags and the order by code
// are worked out in C++ (ListeRows, ListeAnswer) and the answer is written straight into the
// ResultSet. Every value is the one the company database's SQL would give. Embedded company
// database only.
namespace companydb::procedures {

// Which columns the answer has.
enum class ListeColumns {
    List,          // every column the product grid binds
    Catalogue,     // the same plus STOK_IMG, the product's first JPEG picture
    ProductRecord, // the fields of the product record (prices, states, units, warning)
};

// How the quick-search text is matched. The trigram index is what the procedures use; the plain
// LIKE scan answers the same rows and exists so that the benchmark can compare the two.
enum class TextMatching { TrigramIndex, LikeScan };

// The column names of the answer, in order (also for an answer without rows).
QStringList listeColumnNames(ListeColumns columns);

// Runs the search: no rows for empty criteria or criteria that match nothing. Throws db::DbError.
db::ResultSet runListe(const db::Database &db, const SearchCriteria &criteria, ListeColumns columns,
                       TextMatching matching = TextMatching::TrigramIndex);

// Rebuilds tb_stokozet from the stock, complement and product tables and takes the trigram counts
// of the search index again: after bulk changes made with the triggers off, or to check the kept
// rows against a fresh count (ap_StokOzetYenile).
void rebuildListeSummaries(const db::Database &db);

} // namespace companydb::procedures
