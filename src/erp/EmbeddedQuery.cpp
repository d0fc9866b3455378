/*
 * Runs the screens' SQL against the embedded ERP. Each statement first passes through translate,
 * which allows one SELECT or UPDATE, refuses separators and comment markers, and rewrites every
 * table named after FROM, UPDATE or JOIN to the ERP's own table name. open keeps the whole result
 * with a cursor on its first row, and atEnd, next and field walk that cursor. execute runs an
 * update and returns what the database's exec returns. Naming a table outside the known set fails
 * the whole statement.
 */
#include "erp/EmbeddedErpState.h"

#include "db/ResultSet.h"

#include <QRegularExpression>
#include <QSet>

namespace erp {

namespace {

// The ERP's short table names the screens send, and its own names that need no translation.
QString tableName(const QString &name)
{
    // Matching ignores case. The two short names map to their TBL tables, and the listed TBL names
    // pass upper-cased. Anything else returns empty text, which translate refuses.
    const QString upper = name.toUpper();
    if (upper == QLatin1String("SIPATRA"))
        return QStringLiteral("TBLSIPATRA");
    if (upper == QLatin1String("STHAR"))
        return QStringLiteral("TBLSTHAR");
    static const QSet<QString> own{QStringLiteral("TBLSFATUPRM"), QStringLiteral("TBLSIPATRA"),
                                   QStringLiteral("TBLSTHAR"),    QStringLiteral("TBLSIPAMAS"),
                                   QStringLiteral("TBLFATUEK"),   QStringLiteral("TBLFATUIRS")};
    return own.contains(upper) ? upper : QString();
}

// Only single SELECT and UPDATE statements on the document tables pass; values come as bound
// parameters, so the text itself carries no outside input.
QString translate(const QString &statement, bool update)
{
    const QString text = statement.trimmed();
    // ';' and the comment markers are refused anywhere, even inside quoted text, so nothing can
    // follow or hide after the single statement.
    if (text.contains(QLatin1Char(';')) || text.contains(QLatin1String("--")) || text.contains(QLatin1String("/*")))
        throw ErpError(QStringLiteral("Tek bir SQL cümlesi gönderilebilir"));
    static const QRegularExpression head(QStringLiteral("^(SELECT|UPDATE)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = head.match(text);
    // The leading keyword must match the caller: open passes false and accepts only SELECT, while
    // execute passes true and accepts only UPDATE.
    if (!m.hasMatch() || (m.captured(1).compare(QLatin1String("UPDATE"), Qt::CaseInsensitive) == 0) != update)
        throw ErpError(update ? QStringLiteral("Yalnızca UPDATE cümlesi çalıştırılabilir")
                              : QStringLiteral("Yalnızca SELECT cümlesi açılabilir"));
    // Captures the keyword, the first table and any comma list after it, each with an optional
    // dbo. prefix. The search runs over the whole text, so a subquery's FROM is checked too.
    static const QRegularExpression tableRef(
        QStringLiteral("\\b(FROM|UPDATE|JOIN)\\s+(?:dbo\\.)?([A-Za-z_][A-Za-z0-9_]*)((?:\\s*,\\s*(?:dbo\\.)?[A-Za-z_][A-Za-z0-9_]*)*)"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype last = 0;
    bool any = false;
    for (auto it = tableRef.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch r = it.next();
        QStringList names{r.captured(2)};
        for (const QString &more : r.captured(3).split(QLatin1Char(','), Qt::SkipEmptyParts))
            names << more.trimmed().remove(QRegularExpression(QStringLiteral("^dbo\\."), QRegularExpression::CaseInsensitiveOption));
        QStringList mapped;
        for (const QString &n : names) {
            const QString t = tableName(n);
            if (t.isEmpty())
                throw ErpError(QStringLiteral("Tanımsız tablo: %1").arg(n));
            mapped << t;
        }
        // Example: "select * from dbo.sthar s join SIPATRA" becomes "select * from TBLSTHAR s join
        // TBLSIPATRA". The keyword keeps its case, dbo. is dropped, and the text between matches
        // is copied unchanged.
        out += text.mid(last, r.capturedStart(0) - last) + r.captured(1) + QLatin1Char(' ') + mapped.join(QLatin1Char(','));
        last = r.capturedEnd(0);
        any = true;
    }
    // A statement that names no table after FROM, UPDATE or JOIN is refused.
    if (!any)
        throw ErpError(QStringLiteral("Cümlede tablo yok"));
    return out + text.mid(last);
}

class EmbeddedQuery : public QueryFacility {
public:
    explicit EmbeddedQuery(std::shared_ptr<EmbeddedErp::State> state)
        : m_state(std::move(state))
    {
    }

    void open(const QString &statement, const db::Params &params) override
    {
        // Translation runs before the query, so a refused statement keeps the previous result and
        // cursor.
        const QString text = translate(statement, false);
        m_rows = erpCall([&] { return m_state->database.query(text, params); });
        m_row = 0;
    }
    // An empty result is at its end at once. Past the last row, next does nothing and field
    // throws.
    bool atEnd() const override { return m_row >= m_rows.rowCount(); }
    void next() override
    {
        if (!atEnd())
            ++m_row;
    }
    QString field(const QString &name) const override
    {
        if (atEnd())
            throw ErpError(QStringLiteral("Sorguda okunacak kayıt yok"));
        // An unknown field name fails with its name instead of returning empty text.
        if (!m_rows.hasColumn(name))
            throw ErpError(QStringLiteral("Alan bulunamadı: %1").arg(name));
        return m_rows.str(m_row, name);
    }
    int execute(const QString &statement, const db::Params &params) override
    {
        const QString text = translate(statement, true);
        return erpCall([&] { return m_state->database.exec(text, params); });
    }

private:
    std::shared_ptr<EmbeddedErp::State> m_state;
    db::ResultSet m_rows;
    int m_row = 0;
};

} // namespace

std::unique_ptr<QueryFacility> makeEmbeddedQuery(std::shared_ptr<EmbeddedErp::State> state)
{
    return std::make_unique<EmbeddedQuery>(std::move(state));
}

} // namespace erp
