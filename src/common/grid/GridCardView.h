#pragma once

#include <QListView>

class GridModel;
class GridView;

// The card form of a grid: one card per row listing "caption: value" for every column the grid
// shows, in the grid's column order. It reads the grid's model, so sorting and reloading follow.
class GridCardView : public QListView {
    Q_OBJECT
public:
    explicit GridCardView(GridView *grid, QWidget *parent = nullptr);

    // The lines of one card (model row), as drawn.
    QStringList cardLines(int row) const;
    QList<int> shownColumns() const;

    int cardWidth() const { return m_cardWidth; }
    void setCardWidth(int width);

private:
    GridView *m_grid;
    int m_cardWidth = 260;
};
