#include "ListeCandidates.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace companydb::procedures::liste {

namespace {

const char *const kColumns =
    "s.STOK_ID, s.STOK_KODU, s.STOK_ADI, s.IMG, s.OLCU_BR1, s.BR1_PAYDA, s.BR2_PAYDA, s.TSTOKDURUM, s.KISIT,"
    " s.UYARI, s.KDV_ORANI, s.KAMPANYA, s.KAMPANYA_FIAT, s.LISTE_FIAT, s.DOVIZ_TIPI, s.MARKA, s.STOK_NOTU,"
    " s.URETICI_KODU, s.ACIKLAMA, s.ACIKLAMA1, s.ACIKLAMA2, s.ARAC_MARKA, s.MUADILID, s.KAMPANYA_ADET,"
    " s.KAMPANYA_ORAN, s.STOKPUAN, s.RAF_KODU, s.YENI, s.FIYAT_TARIHI,"
    " z.STOKTA, z.TAMAMLAYICI, z.DEPOLAR, z.GRUP_ADET, z.GRUP_STOKTA";

// Greater than any text that begins with a given prefix: [prefix, prefix + this) is the range of
// texts that begin with it.
const QString kAfterEverything = QString::fromUcs4(U"\U0010FFFF", 1);

class Builder {
public:
    Builder(const SearchCriteria &criteria, const IndexQuery &index, TextMatching matching)
        : m_c(criteria), m_index(index), m_matching(matching)
    {
    }

    CandidateQuery build()
    {
        addText();
        addFilters();
        QString sql = QStringLiteral("SELECT ") + QLatin1String(kColumns)
            + (m_verify.isEmpty() ? QString() : QStringLiteral(", s.ARAMA_METNI")) + QStringLiteral(" FROM ") + m_source
            + QStringLiteral(" LEFT JOIN tb_stokozet z ON z.STOK_ID = s.STOK_ID");
        if (!m_where.isEmpty())
            sql += QStringLiteral(" WHERE ") + m_where.join(QStringLiteral(" AND "));
        return {sql, std::move(m_values), m_verify};
    }

private:
    QString bind(const BoundValue &value)
    {
        m_values.push_back(value);
        return QStringLiteral("?%1").arg(m_values.size());
    }
    QString bind(const QString &text) { return bind(BoundValue::of(text)); }

    void addText()
    {
        const SearchTerms &terms = m_c.terms;
        m_source = QStringLiteral("TB_STOKSABIT s");
        if (!terms.indexed.isEmpty() && m_matching == TextMatching::TrigramIndex) {
            // The index answers first (CROSS JOIN keeps it the outer loop); its rows are then read
            // by rowid. The words it was asked by part only are checked in C++, where finding a
            // word in the text costs a tenth of what SQL's instr() does.
            m_source = QStringLiteral("tb_stokarama CROSS JOIN TB_STOKSABIT s ON s.STOK_ID = tb_stokarama.rowid");
            m_where << QStringLiteral("tb_stokarama MATCH ") + bind(m_index.match);
            for (const QString &word : m_index.verify)
                m_verify << word.toUtf8();
        } else if (!terms.indexed.isEmpty()) {
            for (QString escaped : terms.indexed) {
                escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                    .replace(QLatin1Char('%'), QLatin1String("\\%"))
                    .replace(QLatin1Char('_'), QLatin1String("\\_"));
                m_where << QStringLiteral("s.ARAMA_METNI LIKE %1 ESCAPE '\\'")
                               .arg(bind(QLatin1Char('%') + escaped + QLatin1Char('%')));
            }
        }

        if (terms.tooShort.isEmpty())
            return;
        if (terms.indexed.isEmpty() && onlyText()) {
            // Nothing else to narrow by and too short for the index: codes that begin with it.
            const QString prefix = terms.tooShort.join(QString());
            const QString low = bind(prefix);
            const QString high = bind(prefix + kAfterEverything);
            m_where << QStringLiteral("(s.STOK_KODU >= %1 AND s.STOK_KODU < %2 OR s.URETICI_KODU >= %1 AND s.URETICI_KODU < %2)")
                           .arg(low, high);
            return;
        }
        for (const QString &term : terms.tooShort)
            m_where << QStringLiteral("instr(s.ARAMA_METNI, %1) > 0").arg(bind(term));
    }

    bool onlyText() const
    {
        SearchCriteria rest = m_c;
        rest.terms = {};
        return rest.isEmpty();
    }

    void addPattern(const CodePattern &pattern, const char *column)
    {
        const QString col = QLatin1String(column);
        switch (pattern.kind) {
        case CodePattern::Kind::None:
            return;
        case CodePattern::Kind::Exact:
            m_where << QStringLiteral("%1 = %2").arg(col, bind(pattern.value));
            return;
        case CodePattern::Kind::Prefix: {
            // A range, so that the category index serves it.
            const QString low = bind(pattern.value);
            const QString high = bind(pattern.value + kAfterEverything);
            m_where << QStringLiteral("%1 >= %2 AND %1 < %3").arg(col, low, high);
            return;
        }
        case CodePattern::Kind::Like:
            m_where << QStringLiteral("%1 LIKE %2").arg(col, bind(pattern.value));
            return;
        }
    }

    void addFilters()
    {
        if (!m_c.exactCode.isEmpty())
            m_where << QStringLiteral("s.STOK_KODU = ") + bind(m_c.exactCode);
        if (!m_c.brand.isEmpty())
            m_where << QStringLiteral("s.MARKA = ") + bind(m_c.brand);
        addPattern(m_c.mainGroup, "s.GRUP_KODU");
        addPattern(m_c.subGroup1, "s.KOD_1");
        addPattern(m_c.subGroup2, "s.KOD_2");
        if (!m_c.vehicleBrand.isEmpty())
            m_where << QStringLiteral("s.ARAC_MARKA = ") + bind(m_c.vehicleBrand);
        if (!m_c.vehicleModel.isEmpty())
            m_where << QStringLiteral("s.ARAC_MODEL = ") + bind(m_c.vehicleModel);
        if (m_c.equivalentsGiven)
            m_where << QStringLiteral("s.MUADILID = ") + bind(BoundValue::of(m_c.equivalenceGroup));
        if (m_c.complementsGiven) {
            const QString codes = QString::fromUtf8(
                QJsonDocument(QJsonArray::fromStringList(m_c.complementCodes)).toJson(QJsonDocument::Compact));
            m_where << QStringLiteral("s.STOK_KODU IN (SELECT value FROM json_each(%1))").arg(bind(codes));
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

    const SearchCriteria &m_c;
    const IndexQuery &m_index;
    TextMatching m_matching;
    QString m_source;
    QStringList m_where;
    std::vector<BoundValue> m_values;
    QList<QByteArray> m_verify;
};

} // namespace

CandidateQuery buildCandidateQuery(const SearchCriteria &criteria, const IndexQuery &index, TextMatching matching)
{
    return Builder(criteria, index, matching).build();
}

} // namespace companydb::procedures::liste
