#pragma once

#include "common/grid/GridColumn.h"
#include "common/grid/GridModel.h"

#include <QTableView>

class GridFilterRow;
class GridFooter;
class GridHeader;

// The program's grid: a read-only table over a GridModel that applies the model's layout (captions,
// widths, hidden columns, header height, fixed row height, selection colours) and shows a footer
// row with each column's summary under its column. The footer sits in the bottom viewport margin,
// between the rows and the horizontal scroll bar, and follows column resizing and scrolling.
class GridView : public QTableView {
    Q_OBJECT
public:
    // Owns a GridModel of its own until another is given.
    explicit GridView(QWidget *parent = nullptr);

    GridModel *gridModel() const { return m_model; }
    void setGridModel(GridModel *model); // not owned

    // Shortcuts to the model, followed by applyLayout().
    void setGridLayout(const GridLayout &layout);
    void setResultSet(db::ResultSet resultSet);
    void setColors(const GridColors &colors);

    // Applies the model's layout to the view; called after the layout changes.
    void applyLayout();
    void setColumnVisible(const QString &field, bool visible);

    // Columns the user sees, in the order they stand on screen (model column numbers).
    QList<int> visibleColumnsInViewOrder() const;

    // The filter row under the column captions, with the prompt it shows while nothing is filtered.
    void setFilterRowVisible(bool visible, const QString &prompt = {});
    bool isFilterRowVisible() const;
    GridFilterRow *filterRow() const;
    GridHeader *gridHeader() const { return m_header; }

    // The read-only box of a memo cell (GridColumn::memo), as a double-click opens it.
    QWidget *showMemo(const QModelIndex &index);

    GridFooter *footer() const { return m_footer; }
    bool hasFooter() const;
    // Where the footer draws a column's summary, in the footer's coordinates; empty when the
    // column is hidden or has no summary.
    QRect footerCellRect(int column) const;

signals:
    void gridModelChanged(); // another model (and selection model) took over

protected:
    void updateGeometries() override;

private:
    void connectModel();
    void placeFooter();
    void keepLastColumnInView();
    void applyPalette();

    GridModel *m_model = nullptr;
    GridModel *m_ownModel = nullptr;
    GridFooter *m_footer = nullptr;
    GridHeader *m_header = nullptr;
    QList<QMetaObject::Connection> m_modelConnections;
    QByteArray m_headerState; // column sizes and order kept across a reload of the rows
};

// The footer row: one summary box per column that has a summary.
class GridFooter : public QWidget {
    Q_OBJECT
public:
    explicit GridFooter(GridView *view);

    QString text(int column) const; // what the footer shows under a column
    QRect cellRect(int column) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GridView *m_view;
};
