#pragma once

#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>

class GridFilterRow;
class GridView;

// The grid's column header with an optional filter row under the captions. The header keeps the
// captions in its viewport and gives the row the strip below it, so the table places rows,
// scrolling and column sizes exactly as without the row.
class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GridHeader(GridView *view);

    void setFilterRowVisible(bool visible);
    bool isFilterRowVisible() const { return m_filterRowVisible; }
    GridFilterRow *filterRow() const { return m_filterRow; }
    int filterRowHeight() const;

    QSize sizeHint() const override;

protected:
    void updateGeometries() override;

private:
    bool m_filterRowVisible = false;
    GridFilterRow *m_filterRow = nullptr;
};

// The filter row: while no column is filtered it shows its prompt across the grid; a click opens
// an edit box on the clicked column's cell, and what is typed filters the rows at once. Escape
// empties the column's filter, Enter or leaving the box closes it.
class GridFilterRow : public QWidget {
    Q_OBJECT
public:
    GridFilterRow(GridView *view, GridHeader *header);

    void setPrompt(const QString &prompt);
    QString prompt() const { return m_prompt; }
    // Opens the edit box on a column's cell, as a click there does.
    QLineEdit *editColumn(int column);
    QLineEdit *editor() const { return m_editor; }
    int editedColumn() const { return m_column; }
    QRect cellRect(int column) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void closeEditor();
    void placeEditor();

    GridView *m_view;
    GridHeader *m_header;
    QString m_prompt;
    QPointer<QLineEdit> m_editor;
    int m_column = -1;
};
