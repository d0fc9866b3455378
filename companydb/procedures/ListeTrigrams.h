#pragma once

#include <QString>
#include <QStringList>
#include <functional>

struct sqlite3;

// How the words of a quick search are asked of the trigram index. Asking for a whole word makes
// the index read the product lists of all its trigrams, and common ones ("ASI" of "POMPASI", in
// a fifth of the catalogue) cost more than everything else a search does. So each word is asked
// for by its rarest trigrams only, and the rows found are checked for the whole word.
namespace companydb::procedures::liste {

struct IndexQuery {
    QString match;      // the FTS5 query: quoted phrases joined by AND, bound as a value
    QStringList verify; // words that the rows found must still contain (asked by part only)
};

// How many products hold a trigram (in the index's folded form); negative when not known.
using TrigramCount = std::function<qlonglong(const QString &trigram)>;

// words: the indexed words of a search (normalised, three characters or more). A word is asked
// whole when it is the only one, when its trigram counts are unknown or when all its trigrams are
// rare; else by its rarest trigram and its other rare ones, and the other words narrow the rows to
// check.
IndexQuery planIndexQuery(const QStringList &words, const TrigramCount &count);

// The same with the counts of tb_stokarama_uclu; fills that table first when it is empty (a
// database generated or loaded since the counts were taken). Without counts every word is asked
// whole, which is slower, never wrong.
IndexQuery planIndexQuery(sqlite3 *db, const QStringList &words);

// Takes the counts again from the index (after large changes to the catalogue).
void refreshTrigramCounts(sqlite3 *db);

} // namespace companydb::procedures::liste
