#pragma once

#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QStringList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace db {
class ResultSet;
}

// A printed report as data plus layout. The layout names fields and variables; the values come
// with the rows and the variables map and are printed as they are, never evaluated, so a
// customer name with an apostrophe or a "[" prints unchanged.
namespace report {

// How a value is written: Money "15.250,75", Quantity "1.250" or "2,5", Date "dd.mm.yyyy",
// DateTime "dd.mm.yyyy hh:mm:ss", Time "hh:mm:ss"; Text as given.
enum class Format { Text, Money, Quantity, Date, DateTime, Time };
enum class Align { Left, Center, Right };

struct TextStyle {
    QString family = QStringLiteral("Arial");
    double pointSize = 9;
    bool bold = false;
    bool underline = false;
};

struct Column {
    QString caption;
    QString field; // key of the row maps
    double widthMm = 20;
    Align align = Align::Left;
    Format format = Format::Text;
};

// A label and a value in the page header or a block. The value is the variable of that name or,
// with sumOf, the sum of that field over all rows (money summed in whole kuruş).
struct Field {
    QString label;
    QString variable;
    QString sumOf;
    Format format = Format::Text;
    int column = 0; // page header only: 0 left half, 1 right half
    bool bold = false;
};

// A block printed once after the lines (totals, notes); kept on one page.
// Rows grouped by a field (rows come sorted by it): a bold heading "label value" before each
// group and, for the fields in sums, a subtotal line under their columns after it.
struct Grouping {
    QString field; // empty: no groups
    QString label;
    Format format = Format::Text;
    QStringList sums;
    QString sumLabel = QStringLiteral("Ara Toplam");
};

struct Block {
    QString title;                  // e.g. "NOTLAR:"; empty for none
    QList<Field> fields;
    bool rightAligned = false;      // a totals box at the right edge
    double labelWidthMm = 35;
};

// A piece of a form at a fixed place on every page (a receipt): a text, a frame or a picture, in
// millimetres from the paper's top-left corner. A text prints text, then the variable's value in
// its format when a variable is named, then suffix; the value is printed as it is.
struct Placed {
    enum class Kind { Text, Frame, Picture };
    Kind kind = Kind::Text;
    QRectF rectMm;
    QString text;
    QString variable;
    Format format = Format::Text;
    QString suffix;
    TextStyle style;
    Align align = Align::Left;
    bool wrap = false;        // a text broken into lines inside its box instead of cut
    double lineWidthMm = 0.3; // a frame's line
    QImage picture;           // scaled into the box, keeping its proportions

    static Placed textAt(const QRectF &rectMm, const QString &text, const TextStyle &style = {},
                         Align align = Align::Left);
    static Placed valueAt(const QRectF &rectMm, const QString &variable, Format format = Format::Text,
                          const TextStyle &style = {}, Align align = Align::Left);
    static Placed frameAt(const QRectF &rectMm, double lineWidthMm = 0.3);
    static Placed pictureAt(const QRectF &rectMm, const QImage &picture);
};

struct Report {
    QString name; // the document's name (PDF title, print job)

    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm = QMarginsF(10, 10, 10, 10);

    // Page header, repeated on every page: the title, then the label-value pairs in two halves.
    QString title;
    TextStyle titleStyle = TextStyle{QStringLiteral("Arial"), 16, true, true};
    Align titleAlign = Align::Center;
    QList<Field> header;
    TextStyle headerStyle = TextStyle{QStringLiteral("Arial"), 9};
    double headerLabelWidthMm = 28;

    // The lines: column captions repeated on every page, then one line per row.
    QList<Column> columns;
    QList<QVariantMap> rows;
    TextStyle lineStyle = TextStyle{QStringLiteral("Arial"), 9};
    bool underlineLines = false;
    Grouping grouping;

    QList<Block> blocks;

    // The form printed on every page beside the header and the lines.
    QList<Placed> placed;

    // "%1" the page number, "%2" the page count.
    QString pageFooter = QStringLiteral("Sayfa %1 / %2");
    QString pageFooterLeft; // a form code at the left of every page footer
    TextStyle footerStyle = TextStyle{QStringLiteral("Arial"), 8};

    QVariantMap variables;
};

// The value as the report prints it; an empty or null value prints as nothing.
QString formatValue(const QVariant &value, Format format);

// The text a placed text prints: its text, the variable's value, its suffix.
QString placedText(const Report &report, const Placed &placed);

// The text of a field: its variable, or the sum over the rows.
QString fieldText(const Report &report, const Field &field);

// The sum of a field over rows as the format prints it (money in whole kuruş).
QString sumText(const QList<QVariantMap> &rows, const QString &field, Format format);

// Rows of a result set keyed by column name, as the report's columns name them.
QList<QVariantMap> rowsOf(const db::ResultSet &rows);

} // namespace report
