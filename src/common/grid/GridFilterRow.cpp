/*
 * Adds a filter strip under a grid's horizontal header. GridHeader reserves room for the strip
 * with a bottom viewport margin and places a GridFilterRow child there. The row paints each
 * column's filter text lined up with the header sections, and a click opens one QLineEdit over the
 * clicked column. Typing sets that column's filter in the GridModel at once and Escape clears it.
 * Finishing the edit closes the editor through a queued call. Resizing or moving sections and
 * scrolling horizontally re-place the editor and repaint the row.
 */
#include "common/grid/GridFilterRow.h"

#include "common/grid/GridView.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

GridHeader::GridHeader(GridView *view)
    : QHeaderView(Qt::Horizontal, view)
{
    // as the table's own header
    setSectionsClickable(true);
    setHighlightSections(true);
    m_filterRow = new GridFilterRow(view, this);
    m_filterRow->setObjectName(QStringLiteral("GridFilterRow"));
    m_filterRow->hide();
}

// Zero while hidden; otherwise one font line plus 10 pixels, e.g. 16 gives 26.
int GridHeader::filterRowHeight() const
{
    return m_filterRowVisible ? fontMetrics().height() + 10 : 0;
}

void GridHeader::setFilterRowVisible(bool visible)
{
    // Returns early on no change, so repeated calls do not redo the layout.
    if (m_filterRowVisible == visible)
        return;
    m_filterRowVisible = visible;
    m_filterRow->setVisible(visible);
    updateGeometries();
}

QSize GridHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    // The header's size hint includes the strip, so the table places its viewport below the strip.
    size.rheight() += filterRowHeight();
    return size;
}

void GridHeader::updateGeometries()
{
    const int strip = filterRowHeight();
    if (viewportMargins().bottom() != strip)
        setViewportMargins(0, 0, 0, strip);
    QHeaderView::updateGeometries();
    if (m_filterRowVisible) {
        const QRect vg = viewport()->geometry();
        // The strip sits directly under the header's own viewport, inside the reserved bottom
        // margin.
        m_filterRow->setGeometry(vg.left(), vg.bottom() + 1, vg.width(), strip);
        m_filterRow->update();
    }
}

GridFilterRow::GridFilterRow(GridView *view, GridHeader *header)
    : QWidget(header)
    , m_view(view)
    , m_header(header)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    connect(header, &QHeaderView::sectionResized, this, [this] { placeEditor(); update(); });
    connect(header, &QHeaderView::sectionMoved, this, [this] { placeEditor(); update(); });
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeEditor(); update(); });
}

void GridFilterRow::setPrompt(const QString &prompt)
{
    m_prompt = prompt;
    update();
}

QRect GridFilterRow::cellRect(int column) const
{
    // An empty rect for an out-of-range or hidden column makes painting skip the cell and makes
    // editColumn refuse it.
    if (column < 0 || column >= m_header->count() || m_header->isSectionHidden(column))
        return QRect();
    // The x position comes from sectionViewportPosition, so cells follow scrolling and moved
    // sections.
    return QRect(m_header->sectionViewportPosition(column), 0, m_header->sectionSize(column), height());
}

void GridFilterRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const GridModel *model = m_view->gridModel();
    painter.setPen(m_view->palette().color(QPalette::Mid));
    painter.drawLine(0, height() - 1, width(), height() - 1);
    // The prompt is shown only while no column has a filter and no editor is open.
    if (!model->hasFilter() && !m_editor) {
        // the prompt stands across the row, in the grey of a hint
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        painter.drawText(rect().adjusted(6, 0, -6, 0), int(Qt::AlignLeft | Qt::AlignVCenter), m_prompt);
        return;
    }
    for (int column = 0; column < m_header->count(); ++column) {
        const QRect r = cellRect(column);
        // Skips cells that have scrolled completely out of the strip.
        if (r.isEmpty() || r.right() < 0 || r.left() > width())
            continue;
        painter.setPen(m_view->palette().color(QPalette::Mid));
        painter.drawLine(r.right(), 0, r.right(), height());
        // The cell under the open editor gets its divider but no text.
        if (column == m_column && m_editor)
            continue;
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(r.adjusted(4, 0, -4, 0), int(Qt::AlignLeft | Qt::AlignVCenter), model->columnFilter(column));
    }
}

void GridFilterRow::mousePressEvent(QMouseEvent *event)
{
    // Maps the click's x position to a logical column; clicks past the last section give -1 and
    // are ignored.
    const int column = m_header->logicalIndexAt(event->position().toPoint().x());
    if (column >= 0)
        editColumn(column);
}

QLineEdit *GridFilterRow::editColumn(int column)
{
    // A hidden or invalid column returns null and leaves any open editor as it is.
    if (cellRect(column).isEmpty())
        return nullptr;
    // Only one editor exists at a time.
    closeEditor();
    m_column = column;
    m_editor = new QLineEdit(this);
    m_editor->setObjectName(QStringLiteral("edtFiltre"));
    m_editor->setFrame(false);
    m_editor->setText(m_view->gridModel()->columnFilter(column));
    m_editor->installEventFilter(this);
    // textEdited fires only for user input, so the setText above does not re-apply the filter;
    // every keystroke filters at once.
    connect(m_editor, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_view->gridModel()->setColumnFilter(m_column, text);
    });
    connect(m_editor, &QLineEdit::editingFinished, this, [this] {
        // closing inside the editor's own signal would delete it under its feet
        QMetaObject::invokeMethod(this, &GridFilterRow::closeEditor, Qt::QueuedConnection);
    });
    placeEditor();
    m_editor->show();
    m_editor->setFocus(Qt::MouseFocusReason);
    update();
    return m_editor;
}

void GridFilterRow::placeEditor()
{
    if (m_editor)
        m_editor->setGeometry(cellRect(m_column).adjusted(1, 1, -2, -2));
}

// Also resets m_column and repaints; when no editor is open it only does that.
void GridFilterRow::closeEditor()
{
    if (m_editor) {
        m_editor->removeEventFilter(this);
        // Deletion is deferred so events still being delivered to the editor do not reach a
        // deleted object.
        m_editor->deleteLater();
        m_editor = nullptr;
    }
    m_column = -1;
    update();
}

bool GridFilterRow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Escape clears the column's filter, closes the editor and gives focus back to the grid;
        // the key is consumed.
        m_view->gridModel()->setColumnFilter(m_column, QString());
        closeEditor();
        m_view->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
