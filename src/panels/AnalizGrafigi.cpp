/*
 * Draws a horizontal bar chart of one grid's rows and keeps it in step with the grid. The
 * constructor builds the chart once through grafikKur and connects the grid model's reset, layout
 * and row signals to yenile. yenile finds the label and value columns by field name, reads every
 * model row into m_etiketler and m_degerler, and hands them to doldur. pngResmi builds a separate
 * chart from those cached lists, so the picture shows the last refresh.
 */
#include "panels/AnalizGrafigi.h"

#include "common/grid/GridView.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>

namespace {

// One bar set on a category axis and a value axis; made once per chart, refilled by doldur().
QBarSet *grafikKur(QChart *chart, const QString &baslik)
{
    chart->setTitle(baslik);
    chart->setAnimationOptions(QChart::NoAnimation);
    // The value axis reads like the grid beside it: "10.000", not "10000".
    chart->setLocale(QLocale(QLocale::Turkish));
    chart->setLocalizeNumbers(true);
    auto *set = new QBarSet(baslik);
    set->setColor(QColor(0x2F, 0x6E, 0xBA));
    auto *seri = new QHorizontalBarSeries(chart);
    seri->append(set);
    seri->setBarWidth(0.7);
    chart->addSeries(seri);
    chart->legend()->setVisible(false); // one series: its name is the title

    auto *kategori = new QBarCategoryAxis(chart);
    chart->addAxis(kategori, Qt::AlignLeft);
    seri->attachAxis(kategori);
    auto *deger = new QValueAxis(chart);
    // Axis labels carry no decimals.
    deger->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(deger, Qt::AlignBottom);
    seri->attachAxis(deger);
    return set;
}

// The bars stand from the bottom up: they go in reversed, so the first grid row is on top.
void doldur(QChart *chart, QBarSet *set, QStringList etiketler, QList<qreal> degerler)
{
    // For example, rows A, B, C go in as C, B, A. The series places the first category at the
    // bottom, so A ends up on top.
    std::reverse(etiketler.begin(), etiketler.end());
    std::reverse(degerler.begin(), degerler.end());
    // Clearing first keeps a refill from adding to the old bars.
    set->remove(0, set->count());
    set->append(degerler);
    for (QAbstractAxis *eksen : chart->axes(Qt::Vertical))
        if (auto *kategori = qobject_cast<QBarCategoryAxis *>(eksen)) {
            kategori->clear();
            kategori->append(etiketler);
        }
    // Starting both bounds at 0 keeps zero on the axis. For values 40 and 100 the range is 0 to
    // 105. For -20 and -5 it is -20 to 0. For no rows, or all zeros, it is 0 to 1, so the range is
    // never empty.
    qreal enCok = 0, enAz = 0;
    for (const qreal d : degerler) {
        enCok = std::max(enCok, d);
        enAz = std::min(enAz, d);
    }
    for (QAbstractAxis *eksen : chart->axes(Qt::Horizontal))
        if (auto *deger = qobject_cast<QValueAxis *>(eksen)) {
            deger->setRange(enAz, enCok > enAz ? enCok * 1.05 : enAz + 1);
            // Rounds the ends outward to tidy tick values, for example 105 to about 120.
            deger->applyNiceNumbers();
        }
}

} // namespace

TAnalizGrafigi::TAnalizGrafigi(GridView *grid, const QString &etiketAlani, const QString &degerAlani,
                               const QString &baslik, QWidget *parent)
    : QChartView(parent)
    , m_grid(grid)
    , m_etiketAlani(etiketAlani)
    , m_degerAlani(degerAlani)
    , m_baslik(baslik)
{
    setRenderHint(QPainter::Antialiasing);
    setMinimumWidth(320);
    m_cubuklar = grafikKur(chart(), m_baslik);
    GridModel *model = grid->gridModel();
    const auto tekrar = [this] { yenile(); };
    connect(model, &QAbstractItemModel::modelReset, this, tekrar);
    connect(model, &QAbstractItemModel::layoutChanged, this, tekrar);
    connect(model, &QAbstractItemModel::rowsInserted, this, tekrar);
    connect(model, &QAbstractItemModel::rowsRemoved, this, tekrar);
    yenile();
}

void TAnalizGrafigi::yenile()
{
    const GridModel *model = m_grid->gridModel();
    // indexOf gives -1 for a field missing from the layout. The lists then stay empty and doldur
    // clears the bars.
    const int etiket = model->gridLayout().indexOf(m_etiketAlani);
    const int deger = model->gridLayout().indexOf(m_degerAlani);
    m_etiketler.clear();
    m_degerler.clear();
    if (etiket >= 0 && deger >= 0) {
        for (int r = 0; r < model->rowCount(); ++r) {
            // The label takes the shown text, for example a formatted date. The value takes the
            // raw EditRole number, so the bar length does not depend on display formatting.
            m_etiketler << model->data(model->index(r, etiket), Qt::DisplayRole).toString();
            m_degerler << model->data(model->index(r, deger), Qt::EditRole).toDouble();
        }
    }
    doldur(chart(), m_cubuklar, m_etiketler, m_degerler);
}

QByteArray TAnalizGrafigi::pngResmi(const QSize &boyut) const
{
    // A chart of its own at the picture's size: the one on screen keeps its size and state.
    QChartView cizim;
    cizim.setRenderHint(QPainter::Antialiasing);
    doldur(cizim.chart(), grafikKur(cizim.chart(), m_baslik), m_etiketler, m_degerler);
    cizim.resize(boyut);
    // Both the view and the chart are sized because the view is never shown or laid out. Without
    // the chart resize, the drawing would not fill the grabbed picture.
    cizim.chart()->resize(boyut);
    const QImage resim = cizim.grab().toImage();
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return png;
}
