#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <Qt>

class TProperties;

// How one grid column shows one field of a result set. Screens describe their grids with a list of
// these instead of subclassing the model, so every grid formats, colours and exports alike.
struct GridColumn {
    enum Summary { None, Count, Sum, Max };

    QString field;           // result-set column, matched without regard to case; empty: no data
    QString caption;
    int width = -1;          // pixels; -1 keeps the view's default
    bool visible = true;
    QString format;          // number (",0.00;-,0.00", ",0", "0.00 %") or date ("dd.MM.yyyy")
    Qt::Alignment alignment = {}; // empty: numbers right, icons centred, the rest left
    QMap<QString, QString> iconMap; // code value -> icon (resource path, file or theme name)
    QMap<QString, QString> iconTexts; // code value -> text beside the icon; empty: icon only
    QString hint;            // tool tip of every cell; a model hint provider may refine it
    Summary summary = None;  // footer summary over all rows (Max: the largest, nothing without rows)
    QString summaryFormat;   // empty: the column's format for sums, plain digits for counts
    QString summaryText;     // put before the value, or around it when it holds "%1"
    QString summaryField;    // the field a sum adds up; empty: the column's own field
    bool cost = false;       // a cost column: own colour and weight, kept out of exports when hidden
    bool memo = false;       // a long text: one line in the cell, whole in the hint and, on a
                             // double-click, in a read-only box under the cell

    // The usual column: a field under a caption, with its width, design visibility and format.
    static GridColumn of(const QString &field, const QString &caption, int width = -1, bool visible = true,
                         const QString &format = {})
    {
        GridColumn c;
        c.field = field;
        c.caption = caption;
        c.width = width;
        c.visible = visible;
        c.format = format;
        return c;
    }
};

// The columns of one grid, in their initial order, plus the view-wide settings.
struct GridLayout {
    QList<GridColumn> columns;
    int headerHeight = 35;
    int rowHeight = 0;       // 0: from the font
    bool sortable = true;    // header clicks sort
    bool wrapCaptions = false; // a caption wider than its column goes on two lines (needs the height)
    QColor gridLineColor = QColor(0xEB, 0xEB, 0xEB);

    int indexOf(const QString &field) const; // -1 when no column shows the field
    GridColumn *column(const QString &field);
    const GridColumn *column(const QString &field) const;
};

// The grid colours of the appearance settings; the defaults are the built-in ones.
struct GridColors {
    QColor first = QColor(0xEB, 0xEB, 0xEB);  // even rows
    QColor next = QColor(0xFF, 0xFF, 0x9B);   // odd rows
    QColor cost = QColor(0x91, 0x98, 0xAC);
    QColor active = QColor(0x00, 0x1F, 0x96); // selected row
    QColor activeText = QColor(Qt::white);
    QColor headerText = QColor(Qt::black);

    static GridColors fromProperties(const TProperties &properties);
};
