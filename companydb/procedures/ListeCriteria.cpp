/*
 * Turns the fourteen parameters of the product search procedures into a SearchCriteria without
 * touching the database. fromCall reads each parameter by name and hands it to a helper: the
 * quick-search words are split and normalised, category codes are classed as exact, prefix or
 * LIKE, the stock-state item becomes a state code, and the complement list is read from its quoted
 * literals. isEmpty and matchesNothing then let the caller answer with no rows before any query
 * runs.
 */
#include "ListeCriteria.h"

#include "companydb/SearchText.h"
#include "db/ProcedureRegistry.h"

#include <QRegularExpression>

namespace companydb::procedures {

SearchTerms splitSearchTerms(const QString &typed)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    SearchTerms terms;
    for (const QString &word : typed.split(blanks, Qt::SkipEmptyParts)) {
        const QString normal = normaliseSearchText(word);
        if (normal.isEmpty())
            continue;
        // Length is counted after normalisation, and repeats are dropped. For example, "ab filtre
        // ab" gives indexed ["filtre"] and tooShort ["ab"].
        QStringList &list = normal.size() >= 3 ? terms.indexed : terms.tooShort;
        if (!list.contains(normal))
            list << normal;
    }
    return terms;
}

QString trigramQuery(const QStringList &terms)
{
    QStringList phrases;
    // The term is taken by value so that doubling its quotes leaves the caller's list unchanged.
    // For example, ab"c becomes "ab""c".
    for (QString term : terms)
        phrases << QLatin1Char('"') + term.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    return phrases.join(QLatin1String(" AND "));
}

CodePattern parseCodePattern(const QString &sent)
{
    const QString text = sent.trimmed();
    CodePattern pattern;
    if (text.isEmpty())
        return pattern;
    const qsizetype percent = text.indexOf(QLatin1Char('%'));
    const bool underscore = text.contains(QLatin1Char('_'));
    // Traces: "0401" is Exact. "04%" has its only % last (2 == 3 - 1), so it is Prefix "04". "%"
    // has percent 0, so it is None. "%%" is all percent signs, so it stays None. "%04", "04%%" and
    // "0_01" are Like.
    if (percent < 0 && !underscore) {
        pattern.kind = CodePattern::Kind::Exact;
        pattern.value = text;
    } else if (!underscore && percent == text.size() - 1) {
        pattern.kind = percent == 0 ? CodePattern::Kind::None : CodePattern::Kind::Prefix;
        pattern.value = text.left(percent);
    } else if (text.count(QLatin1Char('%')) == text.size()) {
        // "%%": every code
    } else {
        pattern.kind = CodePattern::Kind::Like;
        pattern.value = text;
    }
    return pattern;
}

QString stockStateCode(const QString &sent)
{
    static const QStringList items = {QStringLiteral("1VAR"), QStringLiteral("2KRT"), QStringLiteral("3YOL"),
                                      QStringLiteral("4SU"),  QStringLiteral("5YOK"), QStringLiteral("3ARA"),
                                      QStringLiteral("3MAL")};
    const QString text = sent.trimmed().toUpper();
    // The text is upper-cased first, so "s3" gives "3YOL". "S0", "S8" and longer items give empty.
    // A blank " " trims to "" and also gives empty.
    if (text.size() == 2 && text.startsWith(QLatin1Char('S'))) {
        const int index = text.at(1).digitValue();
        if (index >= 1 && index <= int(items.size()))
            return items.at(index - 1);
        return {};
    }
    // Other text passes only when it is exactly one of the listed state codes.
    return items.contains(text) ? text : QString();
}

QString restoreTurkishLetters(const QString &erpText)
{
    // The inverse of the conversion the client applies before comparing with ERP texts.
    QString out = erpText;
    // Iterates by reference so each letter is replaced in place.
    for (QChar &c : out) {
        switch (c.unicode()) {
        case u'þ': c = u'Ş'; break;
        case u'Þ': c = u'ş'; break;
        case u'Ý': c = u'İ'; break;
        case u'ý': c = u'ı'; break;
        case u'Ð': c = u'Ğ'; break;
        case u'ð': c = u'ğ'; break;
        default: break;
        }
    }
    return out;
}

QStringList parseQuotedCodes(const QString &sent)
{
    QStringList codes;
    auto add = [&codes](const QString &raw) {
        const QString code = restoreTurkishLetters(raw.trimmed());
        if (!code.isEmpty() && !codes.contains(code))
            codes << code;
    };
    // Without any quote, parentheses are dropped and the text is split at commas. For example,
    // "(A, B,A)" gives ["A","B"].
    if (!sent.contains(QLatin1Char('\''))) {
        QString plain = sent;
        plain.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        for (const QString &part : plain.split(QLatin1Char(',')))
            add(part);
        return codes;
    }
    // Only the quoted literals count; whatever stands between them is ignored.
    qsizetype i = 0;
    const qsizetype n = sent.size();
    // Outside a literal every character is skipped. Inside one, a doubled quote stands for one
    // quote. For example, " ('A''B','C')" gives "A'B" and "C". A literal with no closing quote
    // runs to the end of the text and is still added.
    while (i < n) {
        if (sent.at(i) != QLatin1Char('\'')) {
            ++i;
            continue;
        }
        QString literal;
        ++i;
        while (i < n) {
            if (sent.at(i) == QLatin1Char('\'')) {
                if (i + 1 < n && sent.at(i + 1) == QLatin1Char('\'')) {
                    literal += QLatin1Char('\'');
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            literal += sent.at(i++);
        }
        add(literal);
    }
    return codes;
}

bool SearchCriteria::isEmpty() const
{
    // The customer and salesRep are left out: a call that sends only a customer counts as empty
    // and answers no rows.
    return terms.isEmpty() && brand.isEmpty() && mainGroup.kind == CodePattern::Kind::None
        && subGroup1.kind == CodePattern::Kind::None && subGroup2.kind == CodePattern::Kind::None
        && vehicleBrand.isEmpty() && vehicleModel.isEmpty() && !equivalentsGiven && !complementsGiven
        && stockState.isEmpty() && !campaign && !isNew && exactCode.isEmpty();
}

bool SearchCriteria::matchesNothing() const
{
    // A group number of zero or less covers both non-numeric text (toLongLong fails and gives 0)
    // and negative numbers.
    return (equivalentsGiven && equivalenceGroup <= 0) || (complementsGiven && complementCodes.isEmpty());
}

SearchCriteria SearchCriteria::fromCall(const db::ProcedureCall &call)
{
    SearchCriteria c;
    c.terms = splitSearchTerms(call.str(QStringLiteral("@METIN")));
    c.brand = call.str(QStringLiteral("@MARKA")).trimmed();
    c.customer = call.str(QStringLiteral("@CARIKOD")).trimmed();
    c.mainGroup = parseCodePattern(call.str(QStringLiteral("@ANAGRUP")));
    c.subGroup1 = parseCodePattern(call.str(QStringLiteral("@ALTGRUP1")));
    c.subGroup2 = parseCodePattern(call.str(QStringLiteral("@ALTGRUP2")));
    c.vehicleBrand = call.str(QStringLiteral("@ARACMARKA")).trimmed();
    c.vehicleModel = call.str(QStringLiteral("@ARACMODEL")).trimmed();

    const QString group = call.str(QStringLiteral("@MUADIL")).trimmed();
    if (!group.isEmpty()) {
        c.equivalentsGiven = true;
        bool ok = false;
        const qlonglong number = group.toLongLong(&ok);
        // "@MUADIL" set to "abc" still marks equivalents as given, with group 0, so matchesNothing
        // is true.
        c.equivalenceGroup = ok ? number : 0;
    }
    const QString complements = call.str(QStringLiteral("@TAMAMLAYICI"));
    // Emptiness is judged on the trimmed text, but the untrimmed text is parsed. A text like
    // "('')" is therefore given but yields no codes, which matches nothing.
    if (!complements.trimmed().isEmpty()) {
        c.complementsGiven = true;
        c.complementCodes = parseQuotedCodes(complements);
    }
    c.stockState = stockStateCode(call.str(QStringLiteral("@STOKDURUM")));
    c.campaign = call.toBool(QStringLiteral("@KMP"));
    c.isNew = call.toBool(QStringLiteral("@YENI"));
    c.salesRep = call.toBool(QStringLiteral("@ISPLASIYER"));
    return c;
}

QStringList searchParameterNames()
{
    return {QStringLiteral("@METIN"),     QStringLiteral("@MARKA"),       QStringLiteral("@CARIKOD"),
            QStringLiteral("@ANAGRUP"),   QStringLiteral("@ALTGRUP1"),    QStringLiteral("@ALTGRUP2"),
            QStringLiteral("@ARACMARKA"), QStringLiteral("@ARACMODEL"),   QStringLiteral("@MUADIL"),
            QStringLiteral("@TAMAMLAYICI"), QStringLiteral("@STOKDURUM"), QStringLiteral("@KMP"),
            QStringLiteral("@YENI"),      QStringLiteral("@ISPLASIYER")};
}

} // namespace companydb::procedures
