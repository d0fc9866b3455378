#include "ListeTrigrams.h"

#include "ListeStatement.h"

#include "db/DbError.h"

#include <algorithm>
#include <sqlite3.h>
#include <vector>

namespace companydb::procedures::liste {

namespace {

// A trigram held by at most this many products is cheap to read from the index. Other words of
// the search narrow the rows to check; of a word itself, its rarest trigram is taken, and its
// other trigrams only when they are cheap: in part numbers they are, and each narrows the rows
// further; in the few words of product names none is, and they narrow hardly anything together.
constexpr qlonglong kCheapTrigram = 5000;

void exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db));
        sqlite3_free(error);
        throw db::DbError(QStringLiteral("Arama dizini sayıları alınamadı: %1").arg(message));
    }
}

// Counts from the index itself, inside a savepoint so that a failure leaves nothing behind.
void fillTrigramCounts(sqlite3 *db)
{
    exec(db, "SAVEPOINT liste_uclu");
    try {
        exec(db, "DELETE FROM tb_stokarama_uclu;"
                 "CREATE VIRTUAL TABLE IF NOT EXISTS temp.tb_stokarama_sozluk USING fts5vocab(main, tb_stokarama, 'row');"
                 "INSERT INTO tb_stokarama_uclu (UCLU, ADET) SELECT term, doc FROM temp.tb_stokarama_sozluk;"
                 "DROP TABLE temp.tb_stokarama_sozluk;"
                 "RELEASE liste_uclu");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK TO liste_uclu; RELEASE liste_uclu", nullptr, nullptr, nullptr);
        throw;
    }
}

bool countsAvailable(sqlite3 *db)
{
    try {
        {
            Statement any(db, QStringLiteral("SELECT 1 FROM tb_stokarama_uclu LIMIT 1"));
            if (any.step())
                return true;
        }
        Statement products(db, QStringLiteral("SELECT 1 FROM TB_STOKSABIT LIMIT 1"));
        if (!products.step())
            return false;
        fillTrigramCounts(db);
        return true;
    } catch (const db::DbError &) {
        return false; // busy, read-only or without the table: this search asks whole words
    }
}

QString quoted(QString phrase)
{
    return QLatin1Char('"') + phrase.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

} // namespace

IndexQuery planIndexQuery(const QStringList &words, const TrigramCount &count)
{
    IndexQuery query;
    QStringList phrases;
    // A word alone is always asked whole: its rarest trigram gives at least as many rows as the
    // word (many more for a rare word of common trigrams), and reading each of them costs more
    // than the index saves; the phrase lets the index check the trigrams' places itself.
    const bool alone = words.size() == 1;
    for (const QString &word : words) {
        const QList<uint> points = word.toUcs4();
        struct Trigram {
            QString text;
            qlonglong products;
        };
        std::vector<Trigram> trigrams;
        bool known = bool(count) && !alone;
        for (qsizetype i = 0; i + 3 <= points.size(); ++i) {
            const QString text = QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData() + i), 3);
            if (std::any_of(trigrams.begin(), trigrams.end(), [&](const Trigram &t) { return t.text == text; }))
                continue;
            const qlonglong products = known ? count(text.toLower()) : -1;
            known = known && products >= 0;
            trigrams.push_back({text, products});
        }
        if (!known || trigrams.size() <= 1) {
            phrases << quoted(word);
            continue;
        }
        std::stable_sort(trigrams.begin(), trigrams.end(),
                         [](const Trigram &a, const Trigram &b) { return a.products < b.products; });
        size_t taken = 1;
        while (taken < trigrams.size() && trigrams[taken].products <= kCheapTrigram)
            ++taken;
        if (taken == trigrams.size()) {
            phrases << quoted(word);
            continue;
        }
        for (size_t i = 0; i < taken; ++i)
            phrases << quoted(trigrams[i].text);
        query.verify << word;
    }
    query.match = phrases.join(QLatin1String(" AND "));
    return query;
}

IndexQuery planIndexQuery(sqlite3 *db, const QStringList &words)
{
    if (words.size() <= 1 || !countsAvailable(db))
        return planIndexQuery(words, TrigramCount());
    Statement lookup(db, QStringLiteral("SELECT ADET FROM tb_stokarama_uclu WHERE UCLU = ?1"));
    return planIndexQuery(words, [&lookup](const QString &trigram) -> qlonglong {
        const QByteArray key = trigram.toUtf8();
        lookup.reset();
        lookup.bindText(1, key.constData(), int(key.size()));
        // A trigram the index did not hold when counted is rare by all likelihood.
        return lookup.step() ? sqlite3_column_int64(lookup.handle(), 0) : 0;
    });
}

void refreshTrigramCounts(sqlite3 *db)
{
    fillTrigramCounts(db);
}

} // namespace companydb::procedures::liste
