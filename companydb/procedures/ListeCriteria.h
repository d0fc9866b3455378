#pragma once

#include <QString>
#include <QStringList>

namespace db {
class ProcedureCall;
}

// What the product search procedures (ap_Liste, ap_ListeNew) understand of their fourteen
// parameters. Kept apart from the SQL so that the parsing rules can be tested on their own.
namespace companydb::procedures {

// The quick-search text as words in the search-text form (normaliseSearchText), split at white
// space. Words of three letters or more can use the trigram index; shorter ones can only filter
// the rows the others found.
struct SearchTerms {
    QStringList indexed;  // three characters or more
    QStringList tooShort; // one or two characters
    bool isEmpty() const { return indexed.isEmpty() && tooShort.isEmpty(); }
};
SearchTerms splitSearchTerms(const QString &typed);

// The FTS5 query that asks for every term as a substring: each term a quoted phrase (quotes
// inside doubled), joined by AND. The result is bound as a parameter, never pasted into SQL.
QString trigramQuery(const QStringList &terms);

// A category parameter: a code ("0401"), a prefix the way the client sends it ("04%"), or, for
// anything else with wildcards, a LIKE pattern. A pattern that matches everything ("%") counts
// as no criterion.
struct CodePattern {
    enum class Kind { None, Exact, Prefix, Like };
    Kind kind = Kind::None;
    QString value; // the code, the prefix without "%", or the LIKE pattern
};
CodePattern parseCodePattern(const QString &sent);

// The stock-state item the client sends ("S1" … "S7"; " " or empty for none) as the state code
// the stock rows carry ("1VAR" …). A state code itself is accepted as well. Empty when none.
QString stockStateCode(const QString &sent);

// The product codes of a complement group as the client sends them: " ('A','B')", each code a
// quoted SQL literal with its quotes doubled and its Turkish letters in the ERP's single-byte
// forms. Returns each code as stored (letters restored), without duplicates. The text is read,
// never executed. Plain comma-separated codes are accepted too.
QStringList parseQuotedCodes(const QString &sent);

// The ERP's single-byte forms of Turkish letters (þ Þ Ý ý Ð ð) back to the letters.
QString restoreTurkishLetters(const QString &erpText);

struct SearchCriteria {
    SearchTerms terms;
    QString brand;          // MARKA (supplier's brand), exact
    CodePattern mainGroup;  // ANAGRUP against the main category
    CodePattern subGroup1;  // ALTGRUP1 against the sub-category
    CodePattern subGroup2;  // ALTGRUP2 against the second sub-category
    QString vehicleBrand;   // ARACMARKA
    QString vehicleModel;   // ARACMODEL
    bool equivalentsGiven = false; // MUADIL was sent
    qlonglong equivalenceGroup = 0; // its group number; 0 matches nothing
    bool complementsGiven = false;  // TAMAMLAYICI was sent
    QStringList complementCodes;    // its codes; empty matches nothing
    QString stockState;     // STOKDURUM as a state code of the first warehouse
    bool campaign = false;  // KMP
    bool isNew = false;     // YENI
    QString customer;       // CARIKOD: whose prices, history and basket
    bool salesRep = false;  // ISPLASIYER: sales reps also see passive products
    QString exactCode;      // not a search parameter: one product by its code (product record)

    // True when nothing narrows the catalogue: the procedures then answer no rows.
    bool isEmpty() const;
    // True when a criterion was given that no product can meet (an unknown group number, an
    // empty code list): the answer has no rows without asking the database.
    bool matchesNothing() const;

    static SearchCriteria fromCall(const db::ProcedureCall &call);
};

// The procedures' parameter names in call order.
QStringList searchParameterNames();

} // namespace companydb::procedures
