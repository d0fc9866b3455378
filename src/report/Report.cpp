/*
 * Turns raw values into the text a report prints and builds the pieces the layout uses.
 * formatValue is the common formatter, used for the layout's rows and group headings, for
 * placedText and for fieldText. Sums go instead through sumText, which adds in whole units. rowsOf
 * turns a result set into the keyed rows a Report holds.
 */
#include "report/Report.h"

#include "core/Para.h"
#include "db/ResultSet.h"

#include <QDateTime>

namespace report {

namespace {

// Quantities carry up to four decimals in the ERP's tables.
constexpr int kQuantityDecimals = 4;

QDateTime asDateTime(const QVariant &value)
{
    // A stored date-time or date is taken directly. Anything else is read as text: first as ISO,
    // then as date and time separated by a space, then its first ten characters as an ISO date at
    // midnight. An unreadable value gives an invalid QDateTime.
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.metaType().id() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    const QString text = value.toString().trimmed();
    QDateTime dt = QDateTime::fromString(text, Qt::ISODate);
    if (!dt.isValid())
        dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(text.left(10), Qt::ISODate);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

bool isBlank(const QVariant &value)
{
    // A number zero is not blank, because its text is "0".
    return !value.isValid() || value.isNull() || value.toString().isEmpty();
}

} // namespace

QString formatValue(const QVariant &value, Format format)
{
    if (isBlank(value))
        return {};
    switch (format) {
    case Format::Text:
        return value.toString();
    case Format::Money:
        return para::tutarYaz(para::kurus(value.toDouble()));
    case Format::Quantity: {
        const auto units = para::birimOlarak(value.toDouble(), kQuantityDecimals);
        // When birimOlarak gives no value, the raw text is printed instead of a wrong number.
        return units ? para::sayiYaz(*units, kQuantityDecimals, 0) : value.toString();
    }
    case Format::Date:
    case Format::DateTime:
    case Format::Time: {
        const QDateTime dt = asDateTime(value);
        // A date that cannot be read prints as its raw text rather than as nothing.
        if (!dt.isValid())
            return value.toString();
        if (format == Format::Date)
            return dt.toString(QStringLiteral("dd.MM.yyyy"));
        if (format == Format::Time)
            return dt.toString(QStringLiteral("HH:mm:ss"));
        return dt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    }
    }
    // Reached only if format holds a value outside the enum, since every case above returns.
    return value.toString();
}

QString sumText(const QList<QVariantMap> &rows, const QString &field, Format format)
{
    // Summed in whole units of the printed precision, so the total is the sum of what the lines show.
    const int decimals = format == Format::Money ? 2 : kQuantityDecimals;
    // Money is summed at 2 decimals and everything else at 4. Lines of 0.10 and 0.20 add as 10 +
    // 20 = 30 units and print as 0,30, with no floating-point remainder. A value birimOlarak
    // cannot convert adds 0.
    std::int64_t sum = 0;
    for (const QVariantMap &row : rows)
        sum += para::birimOlarak(row.value(field).toDouble(), decimals).value_or(0);
    if (format == Format::Money)
        return para::tutarYaz(sum);
    return para::sayiYaz(sum, decimals, 0);
}

QString placedText(const Report &report, const Placed &placed)
{
    if (placed.variable.isEmpty())
        return placed.text + placed.suffix;
    // A variable missing from the map gives an invalid value, which formatValue prints as nothing,
    // so only text and suffix remain.
    return placed.text + formatValue(report.variables.value(placed.variable), placed.format) + placed.suffix;
}

Placed Placed::textAt(const QRectF &rectMm, const QString &text, const TextStyle &style, Align align)
{
    Placed p;
    p.rectMm = rectMm;
    p.text = text;
    p.style = style;
    p.align = align;
    return p;
}

Placed Placed::valueAt(const QRectF &rectMm, const QString &variable, Format format, const TextStyle &style, Align align)
{
    // Starts as a text with no fixed text, so only the variable's formatted value and the suffix
    // print.
    Placed p = textAt(rectMm, {}, style, align);
    p.variable = variable;
    p.format = format;
    return p;
}

Placed Placed::frameAt(const QRectF &rectMm, double lineWidthMm)
{
    Placed p;
    p.kind = Placed::Kind::Frame;
    p.rectMm = rectMm;
    p.lineWidthMm = lineWidthMm;
    return p;
}

Placed Placed::pictureAt(const QRectF &rectMm, const QImage &picture)
{
    Placed p;
    p.kind = Placed::Kind::Picture;
    p.rectMm = rectMm;
    p.picture = picture;
    return p;
}

QString fieldText(const Report &report, const Field &field)
{
    if (field.sumOf.isEmpty())
        return formatValue(report.variables.value(field.variable), field.format);
    // With sumOf set, the variable is ignored.
    return sumText(report.rows, field.sumOf, field.format);
}

QList<QVariantMap> rowsOf(const db::ResultSet &rows)
{
    QList<QVariantMap> out;
    out.reserve(rows.rowCount());
    const QStringList names = rows.columnNames();
    for (int r = 0; r < rows.rowCount(); ++r) {
        QVariantMap row;
        // Inserting into the map means a repeated column name keeps the value of its last column.
        for (int c = 0; c < names.size(); ++c)
            row.insert(names.at(c), rows.value(r, c));
        out.push_back(row);
    }
    return out;
}

} // namespace report
