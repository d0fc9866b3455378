/*
 * Draws each model row of a grid as a card in a wrapping icon-mode list. The view shares the
 * GridView's model, font and palette. Its delegate asks the view for the card width and for each
 * card's text lines. cardLines builds those lines from the grid's visible columns in view order.
 * Uniform item sizes let the list size every card from a single size hint.
 */
#include "common/grid/GridCardView.h"

#include "common/grid/GridView.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class CardDelegate : public QStyledItemDelegate {
public:
    explicit CardDelegate(GridCardView *view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }

    // The height is one font line per shown column (at least one) plus 12 pixels of margin, e.g. 5
    // columns at a 16-pixel font give 92 pixels.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        const int lines = std::max<qsizetype>(1, m_view->shownColumns().size());
        return QSize(m_view->cardWidth(), lines * option.fontMetrics.height() + 12);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        // The 3-pixel inset leaves a gap between neighbouring cards.
        const QRect card = option.rect.adjusted(3, 3, -3, -3);
        const bool selected = option.state & QStyle::State_Selected;
        const QBrush fill = selected ? option.palette.highlight()
                                     : index.data(Qt::BackgroundRole).value<QBrush>();
        // Rows that have no background brush use the palette's base colour.
        painter->fillRect(card, fill.style() == Qt::NoBrush ? option.palette.base() : fill);
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawRect(card.adjusted(0, 0, -1, -1));
        painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                                 : option.palette.color(QPalette::Text));
        const int lineHeight = option.fontMetrics.height();
        // Lines are inset 6 pixels on each side and 3 pixels from the top, then elided to the
        // card's width.
        QRect line(card.left() + 6, card.top() + 3, card.width() - 12, lineHeight);
        for (const QString &text : m_view->cardLines(index.row())) {
            painter->drawText(line, int(Qt::AlignLeft | Qt::AlignVCenter),
                              option.fontMetrics.elidedText(text, Qt::ElideRight, line.width()));
            line.translate(0, lineHeight);
        }
        painter->restore();
    }

private:
    GridCardView *m_view;
};

} // namespace

// Static movement and no edit triggers keep cards fixed and read-only; the Adjust resize mode lays
// the cards out again when the view is resized.
GridCardView::GridCardView(GridView *grid, QWidget *parent)
    : QListView(parent)
    , m_grid(grid)
{
    setObjectName(QStringLiteral("GridCardView"));
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setSpacing(2);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new CardDelegate(this));
    setModel(grid->gridModel());
    setFont(grid->font());
    setPalette(grid->palette());
}

void GridCardView::setCardWidth(int width)
{
    m_cardWidth = width;
    // The delegate's size hint depends on this width, so the item layout is redone.
    scheduleDelayedItemsLayout();
}

QList<int> GridCardView::shownColumns() const
{
    return m_grid->visibleColumnsInViewOrder();
}

QStringList GridCardView::cardLines(int row) const
{
    QStringList lines;
    const QAbstractItemModel *m = model();
    for (const int column : shownColumns()) {
        const QString caption = m->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        const QModelIndex index = m->index(row, column);
        QString value = index.data(Qt::DisplayRole).toString();
        if (value.isEmpty())
            value = index.data(Qt::EditRole).toString(); // icon columns: their code
        // A column without a caption shows its value alone.
        lines << (caption.isEmpty() ? value : caption + QStringLiteral(": ") + value);
    }
    return lines;
}
