#include "SearchText.h"

namespace companydb {

namespace {

bool isSeparator(char16_t c)
{
    return c == u' ' || c == u'-' || c == u'.' || c == u'/' || c == u'\t' || c == u'\n'
        || c == u'\r' || c == 0x00A0 /* no-break space */;
}

} // namespace

QString normaliseSearchText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        // For ASCII, a..z move up by 32 to A..Z with no locale rules, so "filtre" already reads
        // "FILTRE" here.
        if (c < 0x80) {
            if (isSeparator(c))
                continue;
            out.append(QChar(c >= u'a' && c <= u'z' ? char16_t(c - 32) : c));
            continue;
        }
        switch (c) {
        case u'ı':
        case u'İ':
            out.append(QLatin1Char('I'));
            continue;
        case 0x0307: // combining dot above: what "İ" leaves after a non-Turkish lower-casing
            continue;
        default:
            break;
        }
        // isSpace also catches Unicode spaces that the separator list does not name.
        if (isSeparator(c) || qc.isSpace())
            continue;
        out.append(qc.toUpper());
    }
    return out;
}

QString productSearchText(const QStringList &fields)
{
    QString out;
    for (const QString &field : fields) {
        const QString normal = normaliseSearchText(field);
        // A field that normalises to nothing adds no "|", so "a", "-", "b" gives "A|B" and not
        // "A||B".
        if (normal.isEmpty())
            continue;
        if (!out.isEmpty())
            out.append(QLatin1Char('|'));
        out.append(normal);
    }
    return out;
}

QString englishLetters(const QString &text)
{
    QString out = text;
    for (QChar &qc : out) {
        switch (qc.unicode()) {
        case u'Ç': qc = QLatin1Char('C'); break;
        case u'ç': qc = QLatin1Char('c'); break;
        case u'Ğ': case u'Ð': qc = QLatin1Char('G'); break;
        case u'ğ': case u'ð': qc = QLatin1Char('g'); break;
        case u'İ': case u'Ý': qc = QLatin1Char('I'); break;
        case u'ı': case u'ý': qc = QLatin1Char('i'); break;
        case u'Ö': qc = QLatin1Char('O'); break;
        case u'ö': qc = QLatin1Char('o'); break;
        case u'Ş': case u'Þ': qc = QLatin1Char('S'); break;
        case u'ş': case u'þ': qc = QLatin1Char('s'); break;
        case u'Ü': qc = QLatin1Char('U'); break;
        case u'ü': qc = QLatin1Char('u'); break;
        default: break;
        }
    }
    return out;
}

} // namespace companydb
