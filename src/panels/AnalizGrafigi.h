#pragma once

#include <QByteArray>
#include <QChartView>
#include <QSize>
#include <QStringList>

class GridView;
class QBarSet;

// A horizontal bar chart beside an analysis grid that draws what the grid shows: one bar per row
// the grid keeps (after its filters), in the grid's order, captioned with the row's shown text of
// one column and as long as the raw value of another. It redraws whenever the grid's rows change.
class TAnalizGrafigi : public QChartView {
    Q_OBJECT
public:
    TAnalizGrafigi(GridView *grid, const QString &etiketAlani, const QString &degerAlani, const QString &baslik,
                   QWidget *parent = nullptr);

    // The bars' captions in the grid's order (top to bottom).
    QStringList kategoriler() const { return m_etiketler; }
    // The drawn bars, from the bottom up: the last grid row first.
    QBarSet *cubuklar() const { return m_cubuklar; }
    // The chart drawn on its own at the given size, as a PNG, for the export beside the grid.
    QByteArray pngResmi(const QSize &boyut = QSize(960, 600)) const;

    void yenile();

private:
    GridView *m_grid;
    QString m_etiketAlani, m_degerAlani, m_baslik;
    QStringList m_etiketler;
    QList<qreal> m_degerler;
    QBarSet *m_cubuklar = nullptr;
};
