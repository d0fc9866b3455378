#pragma once

#include "ListeCriteria.h"
#include "db/Database.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// The one statement behind the product list (ap_Liste, ap_ListeNew) and the product record
// (ap_StokBilgiGetir): the products the criteria select, with the customer's prices, the stock of
// each warehouse and the relation flags, in one pass. User text only ever reaches SQLite as bound
// values.
namespace companydb::procedures {

// Which columns the statement answers with.
enum class ListeColumns {
    List,          // every column the product grid binds
    Catalogue,     // the same plus STOK_IMG, the product's first JPEG picture
    ProductRecord, // the fields of the product record (prices, states, units, warning)
};

// How the quick-search text is matched. The trigram index is what the procedures use; the plain
// LIKE scan answers the same rows and exists so that the benchmark can compare the two.
enum class TextMatching { TrigramIndex, LikeScan };

// What the statement needs besides the criteria, read once per call.
struct ListeContext {
    struct Currency {
        qlonglong id = 0;
        QString code;
        double rate = 1.0; // TL per unit
    };
    QList<qlonglong> warehouses;  // DEPO_KODU by SIRA, at most four: stok_durum … stok_bakiye3
    QList<Currency> currencies;
    double generalDiscounts[4] = {0, 0, 0, 0}; // the customer's rates for every brand
    bool brandDiscounts = false;  // the customer also has rates of particular brands
    QStringList basketCodes;      // products in the customer's basket
    double priceFactor = 1.0;     // the customer's kl_carpan: your price = net price with VAT × factor
    QDate today;

    static ListeContext load(const db::Database &db, const QString &customer);
};

struct ListeStatement {
    QString sql;
    db::Params params;
};

// The column names of the answer, in order (for an answer without rows).
QStringList listeColumnNames(ListeColumns columns);

// Throws db::DbError when the criteria are empty: an unfiltered catalogue is never asked for.
ListeStatement buildListeStatement(const SearchCriteria &criteria, const ListeContext &context,
                                   ListeColumns columns, TextMatching matching = TextMatching::TrigramIndex);

// Runs the search: no rows for empty criteria or criteria that match nothing, else the statement.
db::ResultSet runListe(const db::Database &db, const SearchCriteria &criteria, ListeColumns columns,
                       TextMatching matching = TextMatching::TrigramIndex);

} // namespace companydb::procedures
