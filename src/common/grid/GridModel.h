#pragma once

#include "common/grid/GridColumn.h"
#include "common/grid/TurkishNumberFormat.h"
#include "db/ResultSetModel.h"

#include <QBrush>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QLocale>

#include <functional>
#include <optional>
#include <vector>

// A result set shown through a grid layout: one model column per layout column, each reading its
// field from the result set. Display texts are formatted, icons come from the column's icon map,
// rows alternate between the two grid colours and cost columns carry the cost colour; EditRole
// keeps the raw value for code that needs it. Everything a cell needs that does not depend on the
// row (source column, parsed format, alignment, brushes, icons) is prepared when the layout or the
// result set is set, so data() only reads the cell and builds the value asked for.
//
// Sorting reorders an index vector, never the rows; sourceRow() maps a model row back to the
// result set.
class GridModel : public db::ResultSetModel {
    Q_OBJECT
public:
    explicit GridModel(QObject *parent = nullptr);

    void setGridLayout(const GridLayout &layout);
    const GridLayout &gridLayout() const { return m_layout; }
    void setColors(const GridColors &colors);
    const GridColors &colors() const { return m_colors; }

    // Runtime changes of one column (visibility profile, captions from the settings).
    void setColumnVisible(int column, bool visible);
    void setColumnCaption(int column, const QString &caption);

    // Per-cell hints and colours that depend on other fields of the row. A hint provider answering
    // an empty text falls back to the column's hint; a style provider returning false leaves the
    // cell to the grid colours.
    struct CellStyle {
        QColor background;
        QColor foreground;
    };
    using HintProvider = std::function<QString(const db::ResultSet &rs, int sourceRow, int column)>;
    using StyleProvider =
        std::function<bool(const db::ResultSet &rs, int sourceRow, int column, CellStyle &style)>;
    void setHintProvider(HintProvider provider) { m_hintProvider = std::move(provider); }
    void setStyleProvider(StyleProvider provider) { m_styleProvider = std::move(provider); }

    int sourceRow(int row) const { return m_order.empty() ? row : m_order[size_t(row)]; }
    int sourceColumn(int column) const; // result-set column of a grid column, -1 when none
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    // The filter row: a column's filter text keeps the rows whose shown text (an icon column: its
    // code) contains it, compared folded (foldForFilter). Filters of several columns must all
    // match. They stay across a new result set (a reload keeps what the user filtered) and go
    // with a new layout.
    void setColumnFilter(int column, const QString &text);
    QString columnFilter(int column) const { return m_filters.value(column); }
    bool hasFilter() const { return !m_filters.isEmpty(); } // column filters only
    void clearFilters();
    // The record navigator's box: keeps the rows of which any visible column contains the text,
    // on top of the column filters. It stays across a new result set and a new layout, as the box
    // still shows it.
    void setTextFilter(const QString &text);
    QString textFilter() const { return m_textFilter; }
    // Turkish lower case with the four I letters as one: users type "i" for I, İ, ı and i alike,
    // many without a Turkish keyboard.
    static QString foldForFilter(const QString &text);

    // Footer summary of a column over the rows shown: the count or sum, and its text.
    std::optional<double> summaryValue(int column) const;
    QString summaryText(int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // column < 0 puts back the order of the result set.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // True while setGridLayout() resets the model: a view then applies the new layout instead of
    // keeping the user's column sizes across a reset.
    bool isChangingLayout() const { return m_changingLayout; }

signals:
    void columnVisibilityChanged(int column, bool visible);

private:
    enum class Kind { Plain, Number, DateTime, Icon };
    static constexpr int16_t kIconUnknown = -2;
    struct Bound {
        int source = -1;
        Kind kind = Kind::Plain;
        TurkishNumberFormat number;
        GridDateFormat date;
        QVariant alignment;
        QVariant hint;
        bool cost = false;
        bool memo = false;
        // icons: one per distinct code, and per source row the code's icon (-1 none,
        // kIconUnknown not looked at yet), each row mapped when first asked for, so that a hidden
        // icon column or the rows never drawn cost nothing
        std::vector<QVariant> icons;
        QHash<QString, int> iconOfCode;
        mutable std::vector<int16_t> rowIcon;
        mutable bool rowIconReady = false;
    };

    void rebind();
    void bindColumn(int column);
    void computeOrder();
    void applyFilters();
    bool filtering() const { return !m_filters.isEmpty() || !m_textFilter.isEmpty(); }
    bool matchesTextFilter(int sourceRow) const;
    QString filterText(int column, int sourceRow) const;
    QVariant displayValue(const Bound &b, int sourceRow) const;
    QVariant iconValue(const Bound &b, int sourceRow) const;
    QVariant iconText(int column, int sourceRow) const;
    QVariant background(int row, int column, int sourceRow) const;
    QIcon loadIcon(const QString &name);

    GridLayout m_layout;
    bool m_changingLayout = false;
    GridColors m_colors;
    std::vector<Bound> m_bound;
    std::vector<int> m_order;   // shown rows in shown order; empty: all rows as they came
    QMap<int, QString> m_filters; // column -> filter text, folded
    QString m_textFilter;         // folded
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QVariant m_firstBrush, m_nextBrush, m_costBrush, m_costFont;
    QVariant m_headerAlignment;
    QVariant m_wrappedHeaderAlignment;
    QHash<QString, QIcon> m_iconCache;
    HintProvider m_hintProvider;
    StyleProvider m_styleProvider;
    mutable std::vector<double> m_sums; // per column, filled on the first footer request
    mutable std::vector<bool> m_sumReady;
};
