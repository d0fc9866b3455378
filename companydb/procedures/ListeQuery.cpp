/*
 * Answers the product list and product record from the embedded SQLite handle. runListe rejects
 * empty or impossible criteria, loads the customer's context, and plans a trigram lookup if
 * needed. It then runs one candidate statement whose rows ProductRows reads, adds order lines and
 * pictures as the column set requires, and returns the assembled answer. rebuildListeSummaries
 * recomputes tb_stokozet and the trigram counts as a single savepoint. Both throw db::DbError when
 * the database is not embedded or its connection is closed.
 */
#include "ListeQuery.h"

#include "ListeCandidates.h"
#include "ListeContext.h"
#include "ListeRows.h"
#include "ListeStatement.h"
#include "ListeTrigrams.h"
#include "StokBilgiTables.h"

#include "db/DbError.h"
#include "db/EmbeddedBackend.h"

#include <sqlite3.h>

namespace companydb::procedures {

namespace {

sqlite3 *embeddedHandle(const db::Database &db)
{
    db::EmbeddedBackend *embedded = db::EmbeddedBackend::of(db);
    if (!embedded)
        throw db::DbError(QStringLiteral("Ürün listesi yalnız gömülü şirket veritabanında sorgulanabilir"));
    if (!embedded->handle())
        throw db::DbError(QStringLiteral("Veritabanı bağlantısı kapalı"), QStringLiteral("08003"));
    return embedded->handle();
}

void execute(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message from sqlite3_exec is preferred, with the connection's message as the
        // fallback. sqlite3_free accepts a null pointer.
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db));
        sqlite3_free(error);
        throw db::DbError(QStringLiteral("Stok özeti yenilenemedi: %1").arg(message));
    }
}

} // namespace

QStringList listeColumnNames(ListeColumns columns)
{
    return liste::ProductRows::columnNames(columns);
}

db::ResultSet runListe(const db::Database &db, const SearchCriteria &criteria, ListeColumns columns, TextMatching matching)
{
    if (criteria.isEmpty() || criteria.matchesNothing()) {
        // Even an answer with no rows carries its column names, so callers can still bind columns.
        db::ResultSet none;
        none.setColumns(listeColumnNames(columns));
        return none;
    }
    sqlite3 *handle = embeddedHandle(db);
    // The product record skips both the detail tables and the order-line lookup.
    if (columns != ListeColumns::ProductRecord)
        ensureProductDetailTables(db);
    const liste::ListeContext context = liste::ListeContext::load(db, criteria.customer);

    liste::IndexQuery index;
    // The index is planned only when trigram matching is chosen and at least one word has three or
    // more characters.
    if (matching == TextMatching::TrigramIndex && !criteria.terms.indexed.isEmpty())
        index = liste::planIndexQuery(handle, criteria.terms.indexed);
    const liste::CandidateQuery query = liste::buildCandidateQuery(criteria, index, matching);

    liste::ProductRows rows(context, criteria, columns);
    {
        liste::Statement candidates(handle, query.sql);
        candidates.bindAll(query.values);
        rows.read(candidates, query.verify);
    }
    if (columns != ListeColumns::ProductRecord)
        rows.addOrderLines(handle);
    if (columns == ListeColumns::Catalogue)
        rows.addPictures(handle);
    return rows.answer();
}

void rebuildListeSummaries(const db::Database &db)
{
    sqlite3 *handle = embeddedHandle(db);
    // The savepoint makes the delete, insert, group update and trigram refresh one unit, whether
    // or not a transaction is already open.
    execute(handle, "SAVEPOINT liste_ozet");
    try {
        // The same rows the triggers keep: vw_stokozet_hesap per product, then the group counts.
        execute(handle,
                "DELETE FROM tb_stokozet;"
                "INSERT INTO tb_stokozet (STOK_ID, MUADILID, STOKTA, TAMAMLAYICI, DEPOLAR)"
                " SELECT STOK_ID, MUADILID, STOKTA, TAMAMLAYICI, DEPOLAR FROM vw_stokozet_hesap;"
                "UPDATE tb_stokozet SET GRUP_ADET = g.ADET, GRUP_STOKTA = g.STOKTA"
                " FROM (SELECT MUADILID, COUNT(*) AS ADET, SUM(STOKTA) AS STOKTA FROM tb_stokozet"
                " WHERE MUADILID > 0 GROUP BY MUADILID) AS g"
                " WHERE tb_stokozet.MUADILID = g.MUADILID;");
        liste::refreshTrigramCounts(handle);
        execute(handle, "RELEASE liste_ozet");
    } catch (...) {
        // The result of the rollback is ignored, so the exception that caused it is the one
        // rethrown.
        sqlite3_exec(handle, "ROLLBACK TO liste_ozet; RELEASE liste_ozet", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace companydb::procedures
