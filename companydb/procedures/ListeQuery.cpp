#include "ListeQuery.h"

#include "ListeExpressions.h"
#include "StokBilgiTables.h"

#include "db/DbError.h"
#include "db/EmbeddedFunctions.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace companydb::procedures {

namespace {

using namespace liste;

// The statement under construction: joins, conditions and their bound values.
class Builder {
public:
    Builder(const SearchCriteria &criteria, const ListeContext &context, ListeColumns columns, TextMatching matching)
        : m_c(criteria), m_ctx(context), m_columns(columns), m_matching(matching)
    {
    }

    ListeStatement build()
    {
        addTextCriterion();
        addFilters();
        QStringList outer;
        for (const Column &col : outputColumns(m_columns))
            outer << col.expr + QStringLiteral(" AS ") + col.name;
        bind(QStringLiteral("CARPAN"), m_ctx.priceFactor);
        bind(QStringLiteral("CARIKOD"), m_c.customer);

        // Three levels, each kept from being merged into the next (OFFSET 0), so that every value
        // is worked out once per row: the base row b (product, prices, stock, relations), the
        // middle u (net price, order lines), and the answer's columns.
        QString base = QStringLiteral("SELECT ") + baseColumns().join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
            + m_source;
        if (m_ctx.brandDiscounts)
            base += QStringLiteral(" LEFT JOIN tb_cariiskonto im ON im.cari_kod = :CARIKOD AND im.MARKA = s.MARKA");
        base += warehouseJoins();
        if (!m_where.isEmpty())
            base += QStringLiteral(" WHERE ") + m_where.join(QStringLiteral(" AND "));
        const QString middle = QStringLiteral("SELECT b.*, ") + middleColumns().join(QStringLiteral(", "))
            + QStringLiteral(" FROM (") + base + QStringLiteral(" LIMIT -1 OFFSET 0) b LIMIT -1 OFFSET 0");
        const QString sql = QStringLiteral("SELECT ") + outer.join(QStringLiteral(", ")) + QStringLiteral(" FROM (")
            + middle + QStringLiteral(") u ORDER BY u.kod");
        return {sql, m_params};
    }

private:
    void bind(const QString &name, const QVariant &value) { m_params.push_back({name, value}); }

    void addTextCriterion()
    {
        const SearchTerms &terms = m_c.terms;
        m_source = QStringLiteral("TB_STOKSABIT s");
        if (!terms.indexed.isEmpty() && m_matching == TextMatching::TrigramIndex) {
            // The index answers first; the product rows are then read by rowid.
            m_source = QStringLiteral("tb_stokarama CROSS JOIN TB_STOKSABIT s ON s.STOK_ID = tb_stokarama.rowid");
            m_where << QStringLiteral("tb_stokarama MATCH :ARAMA");
            bind(QStringLiteral("ARAMA"), trigramQuery(terms.indexed));
        } else if (!terms.indexed.isEmpty()) {
            for (int i = 0; i < terms.indexed.size(); ++i) {
                const QString name = QStringLiteral("UZUN%1").arg(i);
                m_where << QStringLiteral("s.ARAMA_METNI LIKE :%1 ESCAPE '\\'").arg(name);
                QString escaped = terms.indexed.at(i);
                escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                    .replace(QLatin1Char('%'), QLatin1String("\\%"))
                    .replace(QLatin1Char('_'), QLatin1String("\\_"));
                bind(name, QLatin1Char('%') + escaped + QLatin1Char('%'));
            }
        }

        if (terms.tooShort.isEmpty())
            return;
        if (terms.indexed.isEmpty() && onlyText()) {
            // Nothing else to narrow by and too short for the index: codes that begin with it.
            const QString prefix = terms.tooShort.join(QString());
            m_where << QStringLiteral("(s.STOK_KODU >= :KOD_ALT AND s.STOK_KODU < :KOD_UST"
                                      " OR s.URETICI_KODU >= :KOD_ALT AND s.URETICI_KODU < :KOD_UST)");
            bind(QStringLiteral("KOD_ALT"), prefix);
            bind(QStringLiteral("KOD_UST"), prefix + kAfterEverything);
            return;
        }
        for (int i = 0; i < terms.tooShort.size(); ++i) {
            const QString name = QStringLiteral("KISA%1").arg(i);
            m_where << QStringLiteral("instr(s.ARAMA_METNI, :%1) > 0").arg(name);
            bind(name, terms.tooShort.at(i));
        }
    }

    bool onlyText() const
    {
        SearchCriteria rest = m_c;
        rest.terms = {};
        return rest.isEmpty();
    }

    void addPattern(const CodePattern &pattern, const char *column, const QString &name)
    {
        const QString col = QLatin1String(column);
        switch (pattern.kind) {
        case CodePattern::Kind::None:
            return;
        case CodePattern::Kind::Exact:
            m_where << QStringLiteral("%1 = :%2").arg(col, name);
            bind(name, pattern.value);
            return;
        case CodePattern::Kind::Prefix:
            // A range, so that the category index serves it.
            m_where << QStringLiteral("%1 >= :%2_ALT AND %1 < :%2_UST").arg(col, name);
            bind(name + QStringLiteral("_ALT"), pattern.value);
            bind(name + QStringLiteral("_UST"), pattern.value + kAfterEverything);
            return;
        case CodePattern::Kind::Like:
            m_where << QStringLiteral("%1 LIKE :%2").arg(col, name);
            bind(name, pattern.value);
            return;
        }
    }

    void addFilters()
    {
        if (!m_c.exactCode.isEmpty()) {
            m_where << QStringLiteral("s.STOK_KODU = :STOK_KODU");
            bind(QStringLiteral("STOK_KODU"), m_c.exactCode);
        }
        if (!m_c.brand.isEmpty()) {
            m_where << QStringLiteral("s.MARKA = :MARKA");
            bind(QStringLiteral("MARKA"), m_c.brand);
        }
        addPattern(m_c.mainGroup, "s.GRUP_KODU", QStringLiteral("ANAGRUP"));
        addPattern(m_c.subGroup1, "s.KOD_1", QStringLiteral("ALTGRUP1"));
        addPattern(m_c.subGroup2, "s.KOD_2", QStringLiteral("ALTGRUP2"));
        if (!m_c.vehicleBrand.isEmpty()) {
            m_where << QStringLiteral("s.ARAC_MARKA = :ARACMARKA");
            bind(QStringLiteral("ARACMARKA"), m_c.vehicleBrand);
        }
        if (!m_c.vehicleModel.isEmpty()) {
            m_where << QStringLiteral("s.ARAC_MODEL = :ARACMODEL");
            bind(QStringLiteral("ARACMODEL"), m_c.vehicleModel);
        }
        if (m_c.equivalentsGiven) {
            m_where << QStringLiteral("s.MUADILID = :MUADILID");
            bind(QStringLiteral("MUADILID"), m_c.equivalenceGroup);
        }
        if (m_c.complementsGiven) {
            m_where << QStringLiteral("s.STOK_KODU IN (SELECT value FROM json_each(:KODLAR))");
            bind(QStringLiteral("KODLAR"), jsonArray(m_c.complementCodes));
        }
        if (!m_c.stockState.isEmpty()) {
            m_where << (m_ctx.warehouses.isEmpty() ? QStringLiteral("'5YOK' = :STOKDURUM")
                                                   : QStringLiteral("IFNULL(w0.STOK_DURUM, '5YOK') = :STOKDURUM"));
            bind(QStringLiteral("STOKDURUM"), m_c.stockState);
        }
        if (m_c.campaign)
            m_where << QStringLiteral("s.KAMPANYA > 0");
        if (m_c.isNew)
            m_where << QStringLiteral("s.YENI <> 0");
        // Passive products are kept from dealers; sales reps still find them, and a product
        // record is always answered for the code it is asked for.
        if (!m_c.salesRep && m_c.exactCode.isEmpty())
            m_where << QStringLiteral("s.PASIF = 0");
    }

    QString warehouseJoins()
    {
        QString joins;
        for (int i = 0; i < m_ctx.warehouses.size() && i < 4; ++i) {
            joins += QStringLiteral(" LEFT JOIN tb_stokdepo w%1 ON w%1.STOK_KODU = s.STOK_KODU AND w%1.DEPO_KODU = :DEPO%1").arg(i);
            bind(QStringLiteral("DEPO%1").arg(i), m_ctx.warehouses.at(i));
        }
        return joins;
    }

    QStringList middleColumns()
    {
        QStringList cols = {kNet + QStringLiteral(" AS net")};
        if (m_columns == ListeColumns::ProductRecord)
            return cols;
        cols << purchaseAndBasketIcon(m_c, m_ctx) + QStringLiteral(" AS ikon")
             << pendingQuantity("G") + QStringLiteral(" AS giris") << pendingQuantity("C") + QStringLiteral(" AS cikis");
        return cols;
    }

    QStringList baseColumns()
    {
        QStringList cols = {
            QStringLiteral("s.STOK_KODU AS kod"), QStringLiteral("s.STOK_ADI AS ad"), QStringLiteral("s.IMG AS img"),
            QStringLiteral("s.OLCU_BR1 AS birim"), QStringLiteral("s.BR1_PAYDA AS min_siparis"),
            QStringLiteral("s.BR2_PAYDA AS koli"), QStringLiteral("s.TSTOKDURUM AS fabrika"),
            QStringLiteral("s.KISIT AS kisit"), QStringLiteral("s.UYARI AS uyari"), QStringLiteral("s.KDV_ORANI AS kdv"),
            QStringLiteral("s.KAMPANYA AS kampanya"), QStringLiteral("s.KAMPANYA_FIAT AS kmp_fiat"),
            QStringLiteral("ROUND(s.LISTE_FIAT * %1, 2) AS liste").arg(currency(QStringLiteral("DEGER"), QStringLiteral("1"))),
        };
        for (int n = 1; n <= 4; ++n)
            cols << discount(n) + QStringLiteral(" AS o%1").arg(n);
        cols << QStringLiteral("CASE WHEN s.KAMPANYA = 2 THEN s.KAMPANYA_ORAN ELSE 0 END AS o5");
        for (int i = 0; i < 4; ++i) {
            if (i < m_ctx.warehouses.size()) {
                cols << QStringLiteral("IFNULL(w%1.STOK_DURUM, '5YOK') AS durum%1").arg(i)
                     << QStringLiteral("IFNULL(w%1.BAKIYE, 0) AS bakiye%1").arg(i);
            } else {
                // A warehouse the company does not have: no state, no balance.
                cols << QStringLiteral("'' AS durum%1").arg(i) << QStringLiteral("NULL AS bakiye%1").arg(i);
            }
        }
        if (m_columns == ListeColumns::ProductRecord)
            return cols;

        cols << QStringLiteral("CASE WHEN s.STOK_NOTU <> '' THEN 1 ELSE 0 END AS notu")
             << QStringLiteral("s.URETICI_KODU AS uretici") << QStringLiteral("s.MARKA AS marka")
             << QStringLiteral("s.ACIKLAMA AS aciklama") << QStringLiteral("s.ACIKLAMA1 AS aciklama1")
             << QStringLiteral("s.ACIKLAMA2 AS aciklama2") << QStringLiteral("s.ARAC_MARKA AS arac")
             << QStringLiteral("s.MUADILID AS muadil_id") << QStringLiteral("s.KAMPANYA_ADET AS kmp_adet")
             << QStringLiteral("s.KAMPANYA_ORAN AS kmp_oran") << QStringLiteral("s.LISTE_FIAT AS dov_fiat")
             << currency(QStringLiteral("KOD"), QStringLiteral("'TL'")) + QStringLiteral(" AS doviz")
             << QStringLiteral("s.STOKPUAN AS puan")
             << QStringLiteral("s.RAF_KODU AS raf")
             // Row colours: a new product; a price changed in the last thirty days.
             << QStringLiteral("CASE WHEN s.YENI <> 0 THEN 1 ELSE 0 END AS renk1")
             << QStringLiteral("CASE WHEN s.FIYAT_TARIHI >= :FIYAT_YENI THEN 1 ELSE 0 END AS renk2")
             << kHasOrderLines + QStringLiteral(" AS satirli")
             << kEquivalents + QStringLiteral(" AS muadil") << kComplements + QStringLiteral(" AS tamamlayici");
        if (m_columns == ListeColumns::Catalogue)
            cols << kFirstPicture + QStringLiteral(" AS resim");

        const QDate today = m_ctx.today.isValid() ? m_ctx.today : QDate::currentDate();
        bind(QStringLiteral("FIYAT_YENI"), today.addDays(-30).toString(Qt::ISODate));
        bind(QStringLiteral("BU_YIL"), QDate(today.year(), 1, 1).toString(Qt::ISODate));
        bind(QStringLiteral("GECEN_YIL"), QDate(today.year() - 1, 1, 1).toString(Qt::ISODate));
        if (!m_ctx.basketCodes.isEmpty())
            bind(QStringLiteral("SEPET"), jsonArray(m_ctx.basketCodes));
        return cols;
    }

    // The few currencies and the customer's general discount rates are read once and bound, so
    // that no row needs a lookup for them; only rates of particular brands are joined.
    QString currency(const QString &field, const QString &otherwise)
    {
        if (m_ctx.currencies.isEmpty())
            return otherwise;
        QString expr = QStringLiteral("CASE s.DOVIZ_TIPI");
        for (int i = 0; i < m_ctx.currencies.size(); ++i) {
            const ListeContext::Currency &c = m_ctx.currencies.at(i);
            expr += QStringLiteral(" WHEN :DOVIZ%1 THEN :DOVIZ%1_%2").arg(i).arg(field);
            bind(QStringLiteral("DOVIZ%1").arg(i), c.id);
            bind(QStringLiteral("DOVIZ%1_%2").arg(i).arg(field), field == QLatin1String("KOD") ? QVariant(c.code) : QVariant(c.rate));
        }
        return expr + QStringLiteral(" ELSE %1 END").arg(otherwise);
    }

    QString discount(int n)
    {
        bind(QStringLiteral("ISK%1").arg(n), m_ctx.generalDiscounts[n - 1]);
        if (!m_ctx.brandDiscounts)
            return QStringLiteral(":ISK%1").arg(n);
        return QStringLiteral("CASE WHEN im.cari_kod IS NULL THEN :ISK%1 ELSE im.ORAN%1 END").arg(n);
    }

    static QString jsonArray(const QStringList &values)
    {
        return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(values)).toJson(QJsonDocument::Compact));
    }

    // Greater than any text that begins with a given prefix: [prefix, prefix + this) is the range
    // of texts that begin with it.
    static inline const QString kAfterEverything = QString::fromUcs4(U"\U0010FFFF", 1);

    const SearchCriteria &m_c;
    const ListeContext &m_ctx;
    ListeColumns m_columns;
    TextMatching m_matching;
    QString m_source;
    QStringList m_where;
    db::Params m_params;
};

} // namespace

ListeContext ListeContext::load(const db::Database &db, const QString &customer)
{
    ListeContext context;
    context.today = db::embeddedNow().date();
    const db::ResultSet warehouses =
        db.query(QStringLiteral("SELECT DEPO_KODU FROM tb_depo ORDER BY SIRA, DEPO_KODU LIMIT 4"));
    for (int r = 0; r < warehouses.rowCount(); ++r)
        context.warehouses << warehouses.toInt(r, 0);
    const db::ResultSet currencies = db.query(QStringLiteral("SELECT DOVIZ_ID, DOVIZ_KODU, DOVIZ_DEGER FROM TB_DOVIZ ORDER BY DOVIZ_ID"));
    for (int r = 0; r < currencies.rowCount(); ++r)
        context.currencies.append({currencies.toInt(r, 0), currencies.str(r, 1), currencies.toDouble(r, 2)});
    if (customer.isEmpty())
        return context;

    const db::ResultSet discounts = db.query(
        QStringLiteral("SELECT MARKA, ORAN1, ORAN2, ORAN3, ORAN4 FROM tb_cariiskonto WHERE cari_kod = :C"),
        {{QStringLiteral("C"), customer}});
    for (int r = 0; r < discounts.rowCount(); ++r) {
        if (!discounts.str(r, 0).isEmpty()) {
            context.brandDiscounts = true;
            continue;
        }
        for (int n = 0; n < 4; ++n)
            context.generalDiscounts[n] = discounts.toDouble(r, n + 1);
    }
    const double factor = db.scalar(QStringLiteral("SELECT kl_carpan FROM tb_carisabit WHERE cari_kod = :C"),
                                    {{QStringLiteral("C"), customer}}).toDouble();
    if (factor > 0)
        context.priceFactor = factor;
    // The basket table belongs to the order entry; a database without it has empty baskets.
    const bool basketTable = db.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"
                                                      " WHERE type = 'table' AND name = 'tb_sepet' COLLATE NOCASE")).toInt() > 0;
    if (basketTable) {
        const db::ResultSet basket = db.query(QStringLiteral("SELECT DISTINCT stok_kodu FROM tb_sepet WHERE cari_kodu = :C"),
                                              {{QStringLiteral("C"), customer}});
        for (int r = 0; r < basket.rowCount(); ++r)
            context.basketCodes << basket.str(r, 0);
    }
    return context;
}

QStringList listeColumnNames(ListeColumns columns)
{
    QStringList names;
    for (const Column &col : outputColumns(columns))
        names << col.name;
    return names;
}

ListeStatement buildListeStatement(const SearchCriteria &criteria, const ListeContext &context, ListeColumns columns,
                                   TextMatching matching)
{
    if (criteria.isEmpty())
        throw db::DbError(QStringLiteral("Ürün listesi ölçütsüz istenemez"));
    return Builder(criteria, context, columns, matching).build();
}

db::ResultSet runListe(const db::Database &db, const SearchCriteria &criteria, ListeColumns columns, TextMatching matching)
{
    if (criteria.isEmpty() || criteria.matchesNothing()) {
        db::ResultSet none;
        none.setColumns(listeColumnNames(columns));
        return none;
    }
    if (columns != ListeColumns::ProductRecord)
        ensureProductDetailTables(db);
    const ListeContext context = ListeContext::load(db, criteria.customer);
    const ListeStatement statement = buildListeStatement(criteria, context, columns, matching);
    return db.query(statement.sql, statement.params);
}

} // namespace companydb::procedures
