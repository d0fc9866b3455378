#pragma once

#include "report/Report.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

// The report laid out on pages, in millimetres from the paper's top-left corner. Heights come
// from the point sizes alone, not from a device's font metrics, so the preview, the printer and
// the PDF break the pages at the same lines and "Sayfa N / M" is right on each.
namespace report {

struct Item {
    enum class Kind { Text, Line, Frame, Picture };
    Kind kind = Kind::Text;
    QRectF rectMm;         // a text's, frame's or picture's box, or a line from the box's
                           // top-left to its top-right
    QString text;
    TextStyle style;
    Align align = Align::Left;
    double lineWidthMm = 0.2;
    bool wrap = false;     // a text broken into lines inside its box
    QImage picture;
};

struct Page {
    QList<Item> items;
    // The text of every item in reading order (tests and the search of a preview).
    QStringList texts() const;
};

struct Layout {
    QSizeF pageMm;
    QList<Page> pages;
};

// The height of one printed line of the style.
double lineHeightMm(const TextStyle &style);

Layout layOut(const Report &report);

} // namespace report
