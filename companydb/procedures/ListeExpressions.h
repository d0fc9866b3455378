#pragma once

#include "ListeCriteria.h"
#include "ListeQuery.h"

#include <QList>
#include <QString>

// The SQL pieces of the product list statement (ListeQuery.cpp builds it from them). Three levels:
// the base row "b" (product, prices, stock, relations), the middle "u" (net price, order lines)
// and the answer's columns over "u".
namespace companydb::procedures::liste {

struct Column {
    QString name; // as the callers read it
    QString expr; // over the middle select "u"
};

// The answer's columns for a column set.
QList<Column> outputColumns(ListeColumns columns);

// Base-row expressions (over the product row "s").
extern const QString kHasOrderLines;
extern const QString kEquivalents;
extern const QString kComplements;
extern const QString kFirstPicture;

// Middle-row expressions (over the base row "b").
extern const QString kNet;
QString pendingQuantity(const char *direction);
QString purchaseAndBasketIcon(const SearchCriteria &criteria, const ListeContext &context);

} // namespace companydb::procedures::liste
