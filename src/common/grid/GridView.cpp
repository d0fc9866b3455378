/*
 * Builds the program's grid on top of a GridModel. The constructor installs a GridHeader and a
 * GridFooter, then attaches its own model through setGridModel, which also applies the model's
 * layout. Model signals keep the footer repainted. When only the rows are reloaded, the user's
 * column sizes come back from a saved header state; when the layout changes, applyLayout starts
 * again from the design. updateGeometries reserves the bottom viewport margin for the footer and
 * places it under the rows. GridFooter draws each summary at the header's section positions, so
 * column resizing and horizontal scrolling only need a repaint.
 */
#include "common/grid/GridView.h"

#include "common/grid/GridFilterRow.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFrame>

#include <utility>

namespace {

// One text line plus 10 pixels; updateGeometries and placeFooter both use this, so the reserved
// margin and the footer's height always agree.
int footerHeightFor(const QWidget *w)
{
    return w->fontMetrics().height() + 10;
}

} // namespace

GridView::GridView(QWidget *parent)
    : QTableView(parent)
{
    setObjectName(QStringLiteral("GridView"));
    // The own model is what setGridModel(nullptr) falls back to. It, the footer and the header are
    // created before setGridModel below, because applyLayout uses all three.
    m_ownModel = new GridModel(this);
    m_footer = new GridFooter(this);
    m_footer->setObjectName(QStringLiteral("GridFooter"));
    m_header = new GridHeader(this);
    setHorizontalHeader(m_header);

    // Read-only grid, whole-row selection, no user editing or column moving.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setAlternatingRowColors(false); // the model paints the two row colours
    verticalHeader()->hide();
    // Fixed row heights: the view never measures rows, which keeps large results fast.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Column -1 shows no sort arrow until applyLayout sets the model's sort column.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    QFont headerFont = horizontalHeader()->font();
    headerFont.setBold(true);
    horizontalHeader()->setFont(headerFont);

    // Without a layout row height, applyLayout derives the rows' height from this font's metrics.
    QFont content(QStringLiteral("Tahoma"));
    content.setPixelSize(12);
    setFont(content);

    // The footer reads the header's section positions while painting, so a resize, move or
    // horizontal scroll only needs a repaint of it.
    connect(horizontalHeader(), &QHeaderView::sectionResized, m_footer, qOverload<>(&QWidget::update));
    connect(horizontalHeader(), &QHeaderView::sectionMoved, m_footer, qOverload<>(&QWidget::update));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));

    // m_model is still null at this point, so this first call counts as a model change and emits
    // gridModelChanged.
    setGridModel(m_ownModel);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) { showMemo(index); });
}

QWidget *GridView::showMemo(const QModelIndex &index)
{
    // An invalid index, a column past the layout or a column not marked memo gives nullptr and
    // opens nothing.
    if (!index.isValid() || index.column() >= m_model->gridLayout().columns.size()
        || !m_model->gridLayout().columns[index.column()].memo)
        return nullptr;
    auto *box = new QPlainTextEdit(this);
    box->setObjectName(QStringLiteral("MemoPopup"));
    // As a popup it closes on the first click outside, and WA_DeleteOnClose then deletes it, so
    // the returned pointer is only good while the box is open.
    box->setWindowFlags(Qt::Popup);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setReadOnly(true);
    box->setPlainText(index.data(Qt::EditRole).toString());
    const QRect cell = visualRect(index);
    // At least 320 pixels wide (wider when the cell is) and 140 high, hung below the cell with its
    // left edge on the cell's, in screen coordinates.
    box->resize(std::max(cell.width(), 320), 140);
    box->move(viewport()->mapToGlobal(cell.bottomLeft()));
    box->show();
    return box;
}

void GridView::setGridModel(GridModel *model)
{
    // The previous model's connections go first, so its signals no longer reach this view.
    for (const auto &c : m_modelConnections)
        disconnect(c);
    m_modelConnections.clear();
    GridModel *previous = m_model;
    // A null argument falls back to the own model, so m_model is never null after this.
    m_model = model ? model : m_ownModel;
    setModel(m_model);
    // The connections are made before applyLayout, so a reset that follows already finds the
    // handlers in place.
    connectModel();
    applyLayout();
    if (m_model != previous)
        emit gridModelChanged();
}

void GridView::connectModel()
{
    auto refresh = [this] {
        m_footer->update();
        updateGeometries();
    };
    // New rows keep what the user did to the columns; a new layout starts from its design.
    m_modelConnections << connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // A reset that only reloads rows saves the header (widths, order). A layout change saves
        // nothing, so the new design is applied as it was drawn.
        m_headerState = m_model->isChangingLayout() ? QByteArray() : horizontalHeader()->saveState();
    });
    m_modelConnections << connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // std::exchange empties the member, so a later reset without a fresh save never restores a
        // stale state. When restoreState rejects the data, the layout's design is applied instead.
        const QByteArray state = std::exchange(m_headerState, QByteArray());
        if (state.isEmpty() || !horizontalHeader()->restoreState(state))
            applyLayout();
        else
            updateGeometries();
    });
    m_modelConnections << connect(m_model, &QAbstractItemModel::layoutChanged, m_footer, qOverload<>(&QWidget::update));
    m_modelConnections << connect(m_model, &QAbstractItemModel::dataChanged, m_footer, qOverload<>(&QWidget::update));
    // A caption change can change the header's size, so the geometry is recomputed as well as the
    // footer repainted.
    m_modelConnections << connect(m_model, &QAbstractItemModel::headerDataChanged, m_footer, refresh);
    m_modelConnections << connect(m_model, &GridModel::columnVisibilityChanged, this,
                                  [this, refresh](int column, bool visible) {
                                      // The hidden column also leaves the footer, so the footer is
                                      // repainted and the margins rechecked.
                                      setColumnHidden(column, !visible);
                                      refresh();
                                  });
}

void GridView::setGridLayout(const GridLayout &layout)
{
    // No applyLayout here: the model resets, and the modelReset handler applies the new layout
    // because nothing was saved for it.
    m_model->setGridLayout(layout); // the reset applies it
}

void GridView::setResultSet(db::ResultSet resultSet)
{
    m_model->setResultSet(std::move(resultSet));
}

void GridView::setColors(const GridColors &colors)
{
    m_model->setColors(colors);
    // Colours need no reset; only the palettes are updated.
    applyPalette();
}

void GridView::applyPalette()
{
    const GridColors &colors = m_model->colors();
    const GridLayout &layout = m_model->gridLayout();
    QPalette pal = palette();
    // the view style takes the grid-line colour from the Mid role
    pal.setColor(QPalette::Mid, layout.gridLineColor);
    // Active and Inactive get the same selection colours, so the current row keeps its colour when
    // the grid loses focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Highlight, colors.active);
        pal.setColor(group, QPalette::HighlightedText, colors.activeText);
    }
    setPalette(pal);
    QPalette headerPal = horizontalHeader()->palette();
    headerPal.setColor(QPalette::ButtonText, colors.headerText);
    headerPal.setColor(QPalette::WindowText, colors.headerText);
    horizontalHeader()->setPalette(headerPal);
}

void GridView::applyLayout()
{
    const GridLayout &layout = m_model->gridLayout();
    applyPalette();

    // Only columns the layout knows are touched; a width of 0 or less keeps the current width.
    for (int i = 0; i < layout.columns.size(); ++i) {
        const GridColumn &c = layout.columns[i];
        setColumnHidden(i, !c.visible);
        if (c.width > 0)
            setColumnWidth(i, c.width);
    }
    // The layout's header height covers the captions only; the filter row's height is added so the
    // filter row fits below them.
    if (layout.headerHeight > 0)
        horizontalHeader()->setFixedHeight(layout.headerHeight + m_header->filterRowHeight());
    // The fallback is the font height plus 6. The minimum section size is lowered when needed, so
    // a smaller layout row height is not held at the header's minimum.
    const int rowHeight = layout.rowHeight > 0 ? layout.rowHeight : fontMetrics().height() + 6;
    verticalHeader()->setMinimumSectionSize(std::min(rowHeight, verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(rowHeight);

    horizontalHeader()->setSortIndicator(m_model->sortColumn(), m_model->sortOrder());
    // Switched only on a change, because turning sorting on makes the view sort at once by the
    // indicator's column.
    if (layout.sortable != isSortingEnabled())
        setSortingEnabled(layout.sortable);
    m_footer->setVisible(hasFooter());
    updateGeometries();
    m_footer->update();
}

void GridView::setColumnVisible(const QString &field, bool visible)
{
    // A field the layout does not have is ignored.
    const int column = m_model->gridLayout().indexOf(field);
    if (column >= 0)
        m_model->setColumnVisible(column, visible); // the view follows the signal
}

QList<int> GridView::visibleColumnsInViewOrder() const
{
    QList<int> out;
    const QHeaderView *header = horizontalHeader();
    // Visual positions are walked so the list follows the screen order; logicalIndex maps each one
    // to its model column.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical >= 0 && !isColumnHidden(logical))
            out << logical;
    }
    return out;
}

void GridView::setFilterRowVisible(bool visible, const QString &prompt)
{
    // applyLayout follows because the header's fixed height includes the filter row.
    m_header->filterRow()->setPrompt(prompt);
    m_header->setFilterRowVisible(visible);
    applyLayout();
}

bool GridView::isFilterRowVisible() const
{
    return m_header->isFilterRowVisible();
}

GridFilterRow *GridView::filterRow() const
{
    return m_header->filterRow();
}

bool GridView::hasFooter() const
{
    // Also false while the constructor runs and m_model is still null.
    if (!m_model)
        return false;
    for (const GridColumn &c : m_model->gridLayout().columns)
        if (c.summary != GridColumn::None)
            return true;
    return false;
}

QRect GridView::footerCellRect(int column) const
{
    return m_footer->cellRect(column);
}

void GridView::updateGeometries()
{
    // The base class resets the viewport margins to the headers' sizes; the footer then claims the
    // bottom margin. Setting the same margins again causes no further resize, so this settles.
    QTableView::updateGeometries();
    if (!m_footer)
        return; // still under construction
    const int footerHeight = hasFooter() ? footerHeightFor(this) : 0;
    const QMargins m = viewportMargins();
    // Set only when the height differs, since setting margins calls back into this method.
    if (m.bottom() != footerHeight)
        setViewportMargins(m.left(), m.top(), m.right(), footerHeight);
    placeFooter();
    keepLastColumnInView();
}

void GridView::keepLastColumnInView()
{
    // Scrolled to the end column by column, the header puts the last column flush with its right
    // edge, measured when the bar got there. New rows can bring the vertical scroll bar in later
    // without moving the horizontal bar, so the edge is measured again or the last column would
    // stay under the vertical bar with no way left to scroll.
    const QScrollBar *bar = horizontalScrollBar();
    // Acts only when scrolling by column, when the bar has a range, and when it stands at its end.
    if (horizontalScrollMode() != ScrollPerItem || bar->maximum() <= bar->minimum() || bar->value() != bar->maximum())
        return;
    QHeaderView *header = horizontalHeader();
    const int offset = header->offset();
    // Re-measured from the current viewport width. Only a moved offset repaints the viewport, the
    // footer and the filter row, because all three draw from that offset.
    header->setOffsetToLastSection();
    if (header->offset() != offset) {
        viewport()->update();
        m_footer->update();
        if (m_header->isFilterRowVisible())
            m_header->filterRow()->update();
    }
}

void GridView::placeFooter()
{
    if (!m_footer)
        return;
    if (!hasFooter()) {
        m_footer->hide();
        return;
    }
    const QRect vg = viewport()->geometry();
    // Just below the viewport (QRect::bottom is inclusive, hence +1), in the margin that
    // updateGeometries reserved, and as wide as the viewport.
    m_footer->setGeometry(vg.left(), vg.bottom() + 1, vg.width(), footerHeightFor(this));
    m_footer->show();
}

GridFooter::GridFooter(GridView *view)
    : QWidget(view)
    , m_view(view)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

QString GridFooter::text(int column) const
{
    return m_view->gridModel()->summaryText(column);
}

QRect GridFooter::cellRect(int column) const
{
    const GridModel *model = m_view->gridModel();
    // Empty for columns out of range, hidden or without a summary; paintEvent skips those.
    if (column < 0 || column >= model->columnCount() || m_view->isColumnHidden(column)
        || model->gridLayout().columns[column].summary == GridColumn::None)
        return QRect();
    const QHeaderView *header = m_view->horizontalHeader();
    const int x = header->sectionViewportPosition(column);
    // sectionViewportPosition already takes the scroll offset into account, so boxes move with
    // their columns. Each box is inset 1 pixel at the sides and 2 at top and bottom: a 100-pixel
    // column at x 40 gives a box from x 41, 98 wide.
    return QRect(x + 1, 2, header->sectionSize(column) - 2, height() - 4);
}

void GridFooter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const GridModel *model = m_view->gridModel();
    for (int column = 0; column < model->columnCount(); ++column) {
        const QRect r = cellRect(column);
        // Also skips boxes scrolled wholly outside the footer.
        if (r.isEmpty() || r.right() < 0 || r.left() > width())
            continue;
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.rect = r;
        frame.lineWidth = 1;
        frame.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
        // summaries are numbers: right-aligned unless the column asks otherwise
        Qt::Alignment a = model->gridLayout().columns[column].alignment & Qt::AlignHorizontal_Mask;
        if (!a)
            a = Qt::AlignRight;
        // 3 pixels of padding inside the frame, with the text centred vertically.
        painter.drawText(r.adjusted(3, 0, -3, 0), int(a | Qt::AlignVCenter), text(column));
    }
}
