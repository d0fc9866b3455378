// Scrolling a wide grid: the last column comes whole into view beside the vertical scroll bar
// whatever came first, the rows or the scrolling, with its footer and filter cell under it; and the
// navigator counts the row that has the focus.

#include "common/grid/GridFilterRow.h"
#include "common/grid/GridNavigator.h"
#include "common/grid/GridView.h"
#include "mainwindow/EkranResmi.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr int kKolon = 18;
constexpr int kSon = kKolon - 1;

GridLayout genisDuzen()
{
    GridLayout l;
    for (int c = 0; c < kKolon; ++c) {
        GridColumn k = GridColumn::of(QStringLiteral("K%1").arg(c), QStringLiteral("Kolon %1").arg(c + 1),
                                      90 + (c % 4) * 10, true, QStringLiteral(",0.00;-,0.00"));
        k.summary = GridColumn::Sum;
        l.columns << k;
    }
    l.columns.last().caption = QStringLiteral("Kalan Tutar");
    return l;
}

// K0 counts the rows from 1; the other columns hold amounts.
db::ResultSet genisSatirlar(int satir)
{
    db::ResultSet rs;
    QStringList adlar;
    for (int c = 0; c < kKolon; ++c)
        adlar << QStringLiteral("K%1").arg(c);
    rs.setColumns(adlar);
    for (int r = 0; r < satir; ++r) {
        QVariantList v{double(r + 1)};
        for (int c = 1; c < kKolon; ++c)
            v << double((r + 1) * 1000 + c) + 0.25;
        rs.appendRow(v);
    }
    return rs;
}

// A grid with its navigator under it, as the pages place them.
struct GenisGrid {
    QWidget pencere;
    GridView *view = new GridView(&pencere);
    GridNavigator *nav = nullptr;

    explicit GenisGrid(int satir)
    {
        view->setGridLayout(genisDuzen());
        view->setResultSet(genisSatirlar(satir));
        nav = new GridNavigator(view, {}, &pencere);
        auto *l = new QVBoxLayout(&pencere);
        l->addWidget(view, 1);
        l->addWidget(nav);
        pencere.resize(900, 420);
        pencere.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&pencere));
    }

    QScrollBar *yatay() const { return view->horizontalScrollBar(); }
    void sonaKaydir() const
    {
        yatay()->setValue(yatay()->maximum());
        QCoreApplication::processEvents();
    }
    QRect sonKolon() const { return view->visualRect(view->model()->index(0, kSon)); }
};

// What the user sees at the right end: the last column ends at the viewport's right edge, not under
// the vertical scroll bar and not short of it, its footer sum and filter cell stand under it.
void sonKolonTamGorunur(const GenisGrid &g, const char *durum)
{
    SCOPED_TRACE(durum);
    ASSERT_GT(g.yatay()->maximum(), 0);
    EXPECT_EQ(g.yatay()->value(), g.yatay()->maximum());
    const QHeaderView *baslik = g.view->horizontalHeader();
    const QRect son(baslik->sectionViewportPosition(kSon), 0, baslik->sectionSize(kSon), 1);
    const int genislik = g.view->viewport()->width();
    EXPECT_EQ(son.right(), genislik - 1) << "son kolon " << son.left() << ".." << son.right() << ", görünen " << genislik;
    EXPECT_TRUE(g.view->viewport()->rect().contains(g.sonKolon()));
    // the viewport stops where the vertical scroll bar starts
    if (g.view->verticalScrollBar()->isVisible())
        EXPECT_LE(g.view->viewport()->mapTo(g.view, QPoint(genislik, 0)).x(),
                  g.view->verticalScrollBar()->mapTo(g.view, QPoint(0, 0)).x());
    const QRect altlik = g.view->footerCellRect(kSon);
    EXPECT_NEAR(altlik.left(), son.left(), 2);
    EXPECT_LE(altlik.right(), g.view->footer()->width() - 1);
    EXPECT_EQ(g.view->footer()->width(), genislik);
    if (g.view->isFilterRowVisible()) {
        const QRect filtre = g.view->filterRow()->cellRect(kSon);
        EXPECT_EQ(filtre.left(), son.left());
        EXPECT_EQ(filtre.right(), son.right());
    }
}

TEST(GridKaydirma, TheLastColumnComesWholeIntoViewWhateverCameFirst)
{
    struct Durum {
        const char *ad;
        int ilkSatir;
        std::function<void(GenisGrid &)> once, sonra;
    };
    const auto yukle = [](int n) { return [n](GenisGrid &g) { g.view->setResultSet(genisSatirlar(n)); }; };
    const QList<Durum> durumlar = {
        {"satırlar önce, sonra kaydırma", 200, {}, {}},
        {"kaydırma önce, sonra dikey çubuğu getiren satırlar", 2, {}, yukle(200)},
        {"kaydırma önce, sonra dikey çubuğu götüren az satır", 200, {}, yukle(2)},
        {"filtre satırıyla, satırlar sonra", 0,
         [](GenisGrid &g) { g.view->setFilterRowVisible(true, QStringLiteral("Filtrelemek için tıklayınız")); }, yukle(120)},
        {"daralan pencerede yeniden sona", 200, {},
         [](GenisGrid &g) {
             g.pencere.resize(700, 420);
             QCoreApplication::processEvents();
             g.sonaKaydir();
         }},
        {"kaydırdıktan sonra kolon filtresi", 200, {},
         [](GenisGrid &g) { g.view->gridModel()->setColumnFilter(0, QStringLiteral("1")); }},
    };
    for (const Durum &d : durumlar) {
        GenisGrid g(d.ilkSatir);
        if (d.once)
            d.once(g);
        g.sonaKaydir();
        if (d.sonra) {
            d.sonra(g);
            QCoreApplication::processEvents();
        }
        if (g.view->model()->rowCount() == 0)
            g.view->setResultSet(genisSatirlar(50));
        sonKolonTamGorunur(g, d.ad);
    }
}

// Pictures of the right end after the rows came in, for a look at the columns beside the bar.
TEST(GridKaydirma, PicturesOfBothEnds)
{
    GenisGrid g(2);
    g.view->setFilterRowVisible(true, QStringLiteral("Filtrelemek için tıklayınız"));
    ekranResmiKaydet(g.pencere, QStringLiteral("genis_grid_sol"));
    g.sonaKaydir();
    g.view->setResultSet(genisSatirlar(200));
    ekranResmiKaydet(g.pencere, QStringLiteral("genis_grid_sag"));
    sonKolonTamGorunur(g, "resim");
}

TEST(GridNavigatorSayac, CountsTheRowThatHasTheFocus)
{
    GenisGrid g(0);
    QLabel *sayac = g.nav->lblKayit;
    EXPECT_EQ(sayac->text(), QStringLiteral("0 / 0"));
    const auto odak = [&g] { return g.view->model()->index(g.view->currentIndex().row(), 0).data(Qt::EditRole).toInt(); };

    // Rows arrive: the first one has the focus, drawn selected, and the counter says so.
    g.view->setResultSet(genisSatirlar(40));
    EXPECT_EQ(sayac->text(), QStringLiteral("1 / 40"));
    EXPECT_EQ(g.view->currentIndex().row(), 0);
    EXPECT_TRUE(g.view->selectionModel()->isRowSelected(0, {}));

    // Keys and clicks move the focus; the counter follows.
    g.view->setFocus();
    QTest::keyClick(g.view, Qt::Key_Down);
    QTest::keyClick(g.view, Qt::Key_Down);
    EXPECT_EQ(sayac->text(), QStringLiteral("3 / 40"));
    const int satirBoyu = g.view->rowHeight(0);
    QTest::mouseClick(g.view->viewport(), Qt::LeftButton, {}, QPoint(20, satirBoyu * 5 + satirBoyu / 2));
    EXPECT_EQ(sayac->text(), QStringLiteral("6 / 40"));
    EXPECT_EQ(odak(), 6);

    // Sorted the other way round, the same record keeps the focus under its new number.
    g.view->sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(odak(), 6);
    EXPECT_EQ(sayac->text(), QStringLiteral("35 / 40"));

    // Reloaded while scrolled right: the first row again, and the columns stay where they were.
    g.view->sortByColumn(0, Qt::AscendingOrder);
    g.sonaKaydir();
    const int kaydirma = g.yatay()->value();
    g.view->setResultSet(genisSatirlar(25));
    EXPECT_EQ(sayac->text(), QStringLiteral("1 / 25"));
    EXPECT_EQ(g.yatay()->value(), kaydirma);

    // A column filter keeps some rows: the focus is on the first of them.
    g.view->gridModel()->setColumnFilter(0, QStringLiteral("2"));
    EXPECT_EQ(sayac->text(), QStringLiteral("1 / %1").arg(g.view->model()->rowCount()));
    EXPECT_EQ(odak(), 2);

    // Nothing left: no row, no number.
    g.view->gridModel()->setColumnFilter(0, QStringLiteral("yok"));
    EXPECT_EQ(sayac->text(), QStringLiteral("0 / 0"));
    g.view->setResultSet(genisSatirlar(0));
    EXPECT_EQ(sayac->text(), QStringLiteral("0 / 0"));

    // Another model for the same grid: the navigator counts and moves that one.
    GridModel baska;
    baska.setGridLayout(genisDuzen());
    baska.setResultSet(genisSatirlar(7));
    g.view->setGridModel(&baska);
    EXPECT_EQ(sayac->text(), QStringLiteral("1 / 7"));
    g.nav->btnSon->click();
    EXPECT_EQ(sayac->text(), QStringLiteral("7 / 7"));
    baska.setResultSet(genisSatirlar(3));
    EXPECT_EQ(sayac->text(), QStringLiteral("1 / 3"));
}

} // namespace
