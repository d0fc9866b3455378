#pragma once

#include "ListeCriteria.h"
#include "ListeQuery.h"
#include "ListeStatement.h"
#include "ListeTrigrams.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

// The statement that finds the products of a search: every criterion the database can check, the
// product's own fields and its row of tb_stokozet. Everything else a row of the answer needs is
// worked out in C++ (ListeRows).
namespace companydb::procedures::liste {

// The statement's columns, in order.
enum Field : int {
    fId, fCode, fName, fImg, fUnit, fMinOrder, fCarton, fFactory, fRestriction, fWarning, fVat,
    fCampaign, fCampaignPrice, fListPrice, fCurrency, fBrand, fNote, fMaker, fDescription,
    fDescription1, fDescription2, fVehicle, fGroup, fCampaignQuantity, fCampaignRate, fPoints,
    fShelf, fIsNew, fPriceDate, fInStock, fComplement, fWarehouses, fGroupSize, fGroupInStock,
    kFieldCount
};

struct CandidateQuery {
    QString sql;
    std::vector<BoundValue> values; // ?1 … ?N
    // Words the index was asked for by part: the statement then answers the search text as one
    // more column (after the fields), and only rows holding every word belong to the answer.
    QList<QByteArray> verify;
};

// index: how the indexed words are asked of the trigram index (TextMatching::TrigramIndex);
// ignored for a LIKE scan. The stock state is not among the conditions: it is read from the
// product's stock text, which only C++ takes apart.
CandidateQuery buildCandidateQuery(const SearchCriteria &criteria, const IndexQuery &index, TextMatching matching);

} // namespace companydb::procedures::liste
