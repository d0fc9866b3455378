/*
 * Lays a Report out into pages of positioned items measured in millimetres. layOut runs a
 * Composer, which keeps a y cursor on the current page. newPage puts the placed form and the page
 * header on each page. Rows, group headings and subtotals, then blocks, are added in that order,
 * and each starts a new page when it would cross bodyBottom. Page footers come last, once every
 * page exists, because they print the page count. The Composer holds the report by reference, so
 * the report must outlive run.
 */
#include "report/ReportLayout.h"

#include <algorithm>

namespace report {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kCellPaddingMm = 1.0;
constexpr double kThinLineMm = 0.15;
constexpr double kRuleMm = 0.3;

TextStyle bolded(TextStyle style)
{
    style.bold = true;
    return style;
}

class Composer {
public:
    explicit Composer(const Report &report)
        : r(report)
    {
        const QSizeF paper = r.pageSize.size(QPageSize::Millimeter);
        // Landscape swaps the paper's sides, and the usable width never drops below 10 mm. For A4
        // portrait with 10 mm margins the width is 210 − 20 = 190. An 8 pt footer line is 4.23 mm
        // high, so footerTop = 297 − 10 − 4.23 = 282.77 and bodyBottom sits 2 mm above it at
        // 280.77.
        pageMm = r.orientation == QPageLayout::Landscape ? paper.transposed() : paper;
        left = r.marginsMm.left();
        width = std::max(10.0, pageMm.width() - r.marginsMm.left() - r.marginsMm.right());
        footerTop = pageMm.height() - r.marginsMm.bottom() - lineHeightMm(r.footerStyle);
        bodyBottom = footerTop - 2.0;
        lineH = lineHeightMm(r.lineStyle);
        placeColumns();
    }

    Layout run()
    {
        Layout out;
        out.pageMm = pageMm;
        // Opening the first page here means a report with no rows or blocks still gets one page
        // with its form, header and footer.
        newPage();
        const Grouping &g = r.grouping;
        QList<QVariantMap> group;
        for (const QVariantMap &row : r.rows) {
            // A group starts whenever the value differs from the current group's first row, so
            // rows that are not sorted make the same group appear more than once.
            if (!g.field.isEmpty() && (group.isEmpty() || row.value(g.field) != group.first().value(g.field))) {
                closeGroup(group);
                // A heading never stands alone at the foot of a page.
                if (y + 2 * lineH > bodyBottom && y > bodyTop + 0.01)
                    newPage();
                addGroupHeading(row);
            }
            // The test y > bodyTop + 0.01 lets a row that does not fit go onto a page that is
            // still empty, instead of opening empty pages without end.
            if (y + lineH > bodyBottom && y > bodyTop + 0.01)
                newPage();
            addRow(row);
            // Rows are collected only when grouping is on, for closeGroup's subtotals.
            if (!g.field.isEmpty())
                group.push_back(row);
        }
        // Closes the last group, which the loop leaves open.
        closeGroup(group);
        for (const Block &block : r.blocks) {
            const double h = blockHeight(block);
            // A block moves whole to a new page when it would cross bodyBottom, so blockHeight
            // must match what addBlock adds.
            if (y + h > bodyBottom && y > bodyTop + 0.01)
                newPage();
            addBlock(block);
        }
        const int total = int(pages.size());
        for (int i = 0; i < total; ++i) {
            // With an empty pageFooter, no page gets a footer rule or footer text, not even
            // pageFooterLeft.
            if (r.pageFooter.isEmpty())
                continue;
            Page &p = pages[i];
            p.items.push_back(line(QRectF(left, footerTop - 0.8, width, 0), kThinLineMm));
            // For example, the default "Sayfa %1 / %2" on the second of five pages becomes "Sayfa
            // 2 / 5". pageFooterLeft uses the same box but is aligned left.
            p.items.push_back(text(QRectF(left, footerTop, width, lineHeightMm(r.footerStyle)),
                                   r.pageFooter.arg(i + 1).arg(total), r.footerStyle, Align::Right));
            if (!r.pageFooterLeft.isEmpty())
                p.items.push_back(text(QRectF(left, footerTop, width, lineHeightMm(r.footerStyle)), r.pageFooterLeft,
                                       r.footerStyle, Align::Left));
        }
        out.pages = pages;
        return out;
    }

private:
    static Item text(const QRectF &rect, const QString &s, const TextStyle &style, Align align)
    {
        Item it;
        it.kind = Item::Kind::Text;
        it.rectMm = rect;
        it.text = s;
        it.style = style;
        it.align = align;
        return it;
    }
    static Item line(const QRectF &rect, double widthMm)
    {
        Item it;
        it.kind = Item::Kind::Line;
        it.rectMm = rect;
        it.lineWidthMm = widthMm;
        return it;
    }

    void placeColumns()
    {
        // Negative widths count as 0. Columns totalling 250 mm on a 190 mm width are scaled by
        // 0.76, so a 50 mm column gets 38 mm.
        double total = 0;
        for (const Column &c : r.columns)
            total += std::max(0.0, c.widthMm);
        // Columns wider than the paper are narrowed in proportion rather than cut off.
        const double scale = total > width ? width / total : 1.0;
        double x = left;
        for (const Column &c : r.columns) {
            const double w = std::max(0.0, c.widthMm) * scale;
            columnX.push_back({x, w});
            x += w;
        }
        // tableWidth is the scaled sum, which can be narrower than width; rules, headings and
        // subtotals span it.
        tableWidth = x - left;
    }

    void newPage()
    {
        pages.push_back(Page{});
        // page is re-pointed after each push_back because growing the list can move its elements.
        page = &pages.back();
        y = r.marginsMm.top();
        addPlaced();
        addPageHeader();
        // bodyTop marks where body content starts, so the page-break tests can tell when a page is
        // still empty.
        bodyTop = y;
    }

    void addPlaced()
    {
        for (const Placed &p : r.placed) {
            Item it;
            // This rectangle is what frames and pictures keep; the text case replaces the whole
            // item.
            it.rectMm = p.rectMm;
            switch (p.kind) {
            case Placed::Kind::Text:
                it = text(p.rectMm, placedText(r, p), p.style, p.align);
                it.wrap = p.wrap;
                break;
            case Placed::Kind::Frame:
                it.kind = Item::Kind::Frame;
                it.lineWidthMm = p.lineWidthMm;
                break;
            case Placed::Kind::Picture:
                it.kind = Item::Kind::Picture;
                it.picture = p.picture;
                break;
            }
            page->items.push_back(it);
        }
    }

    void addPageHeader()
    {
        if (!r.title.isEmpty()) {
            const double h = lineHeightMm(r.titleStyle);
            page->items.push_back(text(QRectF(left, y, width, h), r.title, r.titleStyle, r.titleAlign));
            y += h + 1.5;
        }
        // Only column 1 goes to the right half; any other value goes to the left half.
        QList<const Field *> halves[2];
        for (const Field &f : r.header)
            halves[f.column == 1 ? 1 : 0].push_back(&f);
        const double h = lineHeightMm(r.headerStyle);
        const double half = width / 2.0;
        const qsizetype rows = std::max(halves[0].size(), halves[1].size());
        for (int side = 0; side < 2; ++side) {
            for (qsizetype i = 0; i < halves[side].size(); ++i) {
                const Field &f = *halves[side].at(i);
                const double x = left + side * half;
                const double top = y + double(i) * h;
                TextStyle valueStyle = r.headerStyle;
                valueStyle.bold = f.bold;
                double labelW = 0;
                if (!f.label.isEmpty()) {
                    // A label takes at most half of its half: with width 190, half is 95, so the
                    // label is min(28, 47.5) = 28 mm.
                    labelW = std::min(r.headerLabelWidthMm, half / 2);
                    page->items.push_back(text(QRectF(x, top, labelW, h), f.label, bolded(r.headerStyle), Align::Left));
                }
                // A left value with nothing beside it may use the whole width (a long customer name).
                const bool alone = side == 0 && i >= halves[1].size();
                // The value is then 95 − 28 − 1 = 66 mm wide, or 190 − 28 − 1 = 161 mm for a left
                // value with nothing on its right.
                const double w = (alone ? width : half) - labelW - kCellPaddingMm;
                page->items.push_back(text(QRectF(x + labelW, top, w, h), fieldText(r, f), valueStyle, Align::Left));
            }
        }
        // The header's height follows whichever half has more rows.
        y += double(rows) * h;
        if (rows > 0)
            y += 2.0;
        // Column captions sit between two rules and repeat on every page, since newPage calls this
        // method.
        if (!r.columns.isEmpty()) {
            const TextStyle caption = bolded(r.lineStyle);
            const double ch = lineHeightMm(caption);
            page->items.push_back(line(QRectF(left, y, tableWidth, 0), kRuleMm));
            for (qsizetype c = 0; c < r.columns.size(); ++c)
                page->items.push_back(text(cell(c, y, ch), r.columns.at(c).caption, caption, r.columns.at(c).align));
            y += ch;
            page->items.push_back(line(QRectF(left, y, tableWidth, 0), kRuleMm));
            y += 0.5;
        }
    }

    QRectF cell(qsizetype column, double top, double h) const
    {
        const auto [x, w] = columnX.at(column);
        // There is 1 mm of padding on each side; a column narrower than 2 mm gets a cell of zero
        // width.
        return QRectF(x + kCellPaddingMm, top, std::max(0.0, w - 2 * kCellPaddingMm), h);
    }

    void addRow(const QVariantMap &row)
    {
        for (qsizetype c = 0; c < r.columns.size(); ++c) {
            const Column &col = r.columns.at(c);
            // A field missing from the row prints as nothing.
            page->items.push_back(text(cell(c, y, lineH), formatValue(row.value(col.field), col.format), r.lineStyle, col.align));
        }
        y += lineH;
        if (r.underlineLines)
            page->items.push_back(line(QRectF(left, y, tableWidth, 0), kThinLineMm));
    }

    void addGroupHeading(const QVariantMap &row)
    {
        const TextStyle bold = bolded(r.lineStyle);
        const QString value = formatValue(row.value(r.grouping.field), r.grouping.format);
        // Without a label, the heading is the formatted value alone.
        const QString heading = r.grouping.label.isEmpty() ? value : r.grouping.label + QLatin1Char(' ') + value;
        page->items.push_back(text(QRectF(left + kCellPaddingMm, y, tableWidth - 2 * kCellPaddingMm, lineH), heading, bold,
                                   Align::Left));
        y += lineH;
    }

    void closeGroup(QList<QVariantMap> &group)
    {
        // The group is cleared on every path, so the next group starts empty.
        if (group.isEmpty() || r.grouping.sums.isEmpty()) {
            group.clear();
            return;
        }
        // The subtotal may start a new page, which repeats the page header but not the group's
        // heading.
        if (y + lineH > bodyBottom && y > bodyTop + 0.01)
            newPage();
        const TextStyle bold = bolded(r.lineStyle);
        page->items.push_back(line(QRectF(left, y, tableWidth, 0), kThinLineMm));
        bool labelled = false;
        for (qsizetype c = 0; c < r.columns.size(); ++c) {
            const Column &col = r.columns.at(c);
            if (r.grouping.sums.contains(col.field))
                page->items.push_back(text(cell(c, y, lineH), sumText(group, col.field, col.format), bold, col.align));
            else if (!labelled) {
                // The label goes only in the first column without a sum; if every column is
                // summed, no label prints.
                page->items.push_back(text(cell(c, y, lineH), r.grouping.sumLabel, bold, Align::Left));
                labelled = true;
            }
        }
        // The extra 1 mm separates the subtotal from the next group's heading.
        y += lineH + 1.0;
        group.clear();
    }

    double blockHeight(const Block &b) const
    {
        // A 3 mm gap, one line per field and a bold title line: the same amounts addBlock adds.
        // Bold does not change lineHeightMm.
        double h = 3.0 + double(b.fields.size()) * lineH;
        if (!b.title.isEmpty())
            h += lineHeightMm(bolded(r.lineStyle));
        return h;
    }

    void addBlock(const Block &b)
    {
        y += 3.0;
        // A right-aligned box has a fixed 38 mm value column. With labelWidthMm 35 the box is 73
        // mm wide, and with left 10 and width 190 it starts at x = 127.
        const double valueW = b.rightAligned ? 38.0 : width - b.labelWidthMm;
        const double boxW = b.rightAligned ? std::min(width, b.labelWidthMm + valueW) : width;
        const double x = b.rightAligned ? left + width - boxW : left;
        if (b.rightAligned)
            page->items.push_back(line(QRectF(x, y - 1.0, boxW, 0), kRuleMm));
        if (!b.title.isEmpty()) {
            const TextStyle t = bolded(r.lineStyle);
            const double h = lineHeightMm(t);
            page->items.push_back(text(QRectF(x, y, boxW, h), b.title, t, Align::Left));
            y += h;
        }
        for (const Field &f : b.fields) {
            TextStyle style = r.lineStyle;
            style.bold = f.bold;
            const double labelW = f.label.isEmpty() ? 0 : b.labelWidthMm;
            if (labelW > 0)
                page->items.push_back(text(QRectF(x, y, labelW, lineH), f.label, bolded(r.lineStyle), Align::Left));
            // Values align right in a totals box and left otherwise.
            page->items.push_back(text(QRectF(x + labelW, y, boxW - labelW - kCellPaddingMm, lineH), fieldText(r, f),
                                       style, b.rightAligned ? Align::Right : Align::Left));
            y += lineH;
        }
    }

    const Report &r;
    QSizeF pageMm;
    double left = 0;
    double width = 0;
    double tableWidth = 0;
    double footerTop = 0;
    double bodyBottom = 0;
    double bodyTop = 0;
    double lineH = 0;
    double y = 0;
    QList<std::pair<double, double>> columnX;
    QList<Page> pages;
    Page *page = nullptr;
};

} // namespace

QStringList Page::texts() const
{
    // Collects only text items, in page order; lines, frames and pictures are skipped.
    QStringList out;
    for (const Item &it : items)
        if (it.kind == Item::Kind::Text)
            out << it.text;
    return out;
}

double lineHeightMm(const TextStyle &style)
{
    // A line is 1.5 times the font size in millimetres: a 9 pt style gives 9 × 25.4 / 72 × 1.5 ≈
    // 4.76 mm.
    return style.pointSize * kMmPerPoint * 1.5;
}

Layout layOut(const Report &report)
{
    // A new Composer for each call, so no two layouts share state.
    return Composer(report).run();
}

} // namespace report
