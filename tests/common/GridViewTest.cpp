/*
 * Checks GridView, the table widget over GridModel. It applies a layout's widths, hidden columns,
 * header height and palette, and keeps columns hidden in step with the model. It lays out a footer
 * strip of summaries under the matching columns and works with GridNavigator and GridCardView. The
 * fixture loads productLayout and productRows into a shown 900x300 view and waits until the window
 * is exposed, since the geometry checks need real layout. Column filters on the model and the
 * navigator's text box narrow the same rows, and footers and record counts follow them.
 */
#include "GridTestData.h"

#include "common/grid/GridCardView.h"
#include "common/grid/GridNavigator.h"
#include "common/grid/GridView.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Each test gets a shown, exposed view, so header, viewport and footer geometry are already
// computed.
class GridViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(icons.isValid());
        writeIcons(icons);
        view.resize(900, 300);
        view.setGridLayout(productLayout(icons));
        view.setResultSet(productRows());
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QTemporaryDir icons;
    GridView view;
};

TEST_F(GridViewTest, AppliesTheLayout)
{
    const QHeaderView *header = view.horizontalHeader();
    // The layout sets a 35-pixel header and column widths, hides ColNone, fixes row heights,
    // selects whole rows, allows no editing and takes highlight colours from GridColors.
    EXPECT_EQ(header->height(), 35);
    EXPECT_EQ(view.columnWidth(ColCode), 110);
    EXPECT_EQ(view.columnWidth(ColName), 280);
    EXPECT_TRUE(view.isColumnHidden(ColNone));
    EXPECT_FALSE(view.isColumnHidden(ColCost));
    EXPECT_EQ(view.model()->headerData(ColName, Qt::Horizontal).toString(), QStringLiteral("ÜRÜN ADI"));
    EXPECT_TRUE(view.verticalHeader()->isHidden());
    EXPECT_EQ(view.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(view.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(view.palette().color(QPalette::Active, QPalette::Highlight), GridColors().active);
    EXPECT_EQ(view.palette().color(QPalette::Inactive, QPalette::HighlightedText), GridColors().activeText);
    EXPECT_EQ(view.palette().color(QPalette::Mid), QColor(0xEB, 0xEB, 0xEB));
}

TEST_F(GridViewTest, ColoursFromTheAppearanceSettings)
{
    GridColors colors;
    colors.active = QColor(10, 20, 30);
    colors.activeText = QColor(200, 210, 220);
    view.setColors(colors);
    EXPECT_EQ(view.palette().color(QPalette::Active, QPalette::Highlight), colors.active);
    EXPECT_EQ(view.palette().color(QPalette::Active, QPalette::HighlightedText), colors.activeText);
}

TEST_F(GridViewTest, RuntimeVisibilityFollowsTheModel)
{
    // setColumnVisible takes a field name in any case and writes through to the model's layout,
    // which the view then follows.
    view.setColumnVisible(QStringLiteral("kdvnetmaliyet"), false);
    EXPECT_TRUE(view.isColumnHidden(ColCost));
    EXPECT_FALSE(view.gridModel()->gridLayout().columns[ColCost].visible);
    view.setColumnVisible(QStringLiteral("KDVNETMALIYET"), true);
    EXPECT_FALSE(view.isColumnHidden(ColCost));
}

TEST_F(GridViewTest, VisibleColumnsInScreenOrder)
{
    // Lists logical columns in on-screen order and leaves out hidden ones, so ColNone never
    // appears. Moving the date column to visual position 1 and hiding state gives code, date,
    // name, price, balance, cost.
    EXPECT_EQ(view.visibleColumnsInViewOrder(),
              (QList<int>{ColCode, ColName, ColState, ColPrice, ColBalance, ColCost, ColDate}));
    // a deployment profile moves a column: the order on screen is what counts
    view.horizontalHeader()->moveSection(ColDate, 1);
    view.setColumnHidden(ColState, true);
    EXPECT_EQ(view.visibleColumnsInViewOrder(),
              (QList<int>{ColCode, ColDate, ColName, ColPrice, ColBalance, ColCost}));
}

TEST_F(GridViewTest, FooterShowsSummariesUnderTheirColumns)
{
    ASSERT_TRUE(view.hasFooter());
    GridFooter *footer = view.footer();
    ASSERT_TRUE(footer->isVisible());
    // between the rows and the scroll bar, as wide as the rows
    const QRect viewport = view.viewport()->geometry();
    EXPECT_EQ(footer->geometry().top(), viewport.bottom() + 1);
    EXPECT_EQ(footer->geometry().left(), viewport.left());
    EXPECT_EQ(footer->width(), viewport.width());

    EXPECT_EQ(footer->text(ColCode), QStringLiteral("Kayıt: 3"));
    EXPECT_EQ(footer->text(ColPrice), QStringLiteral("15.208,26"));
    EXPECT_EQ(footer->text(ColBalance), QStringLiteral("Toplam 9,00 adet"));

    // Each footer cell lines up with its header section within a few pixels.
    for (const int column : {ColCode, ColPrice, ColBalance}) {
        const QRect cell = view.footerCellRect(column);
        const QHeaderView *header = view.horizontalHeader();
        EXPECT_NEAR(cell.left(), header->sectionViewportPosition(column), 2) << column;
        EXPECT_NEAR(cell.width(), header->sectionSize(column), 3) << column;
    }
    EXPECT_TRUE(view.footerCellRect(ColName).isEmpty()); // no summary
    EXPECT_TRUE(view.footerCellRect(ColNone).isEmpty()); // hidden

    // the footer follows a resized column and horizontal scrolling
    view.setColumnWidth(ColCode, 200);
    EXPECT_NEAR(view.footerCellRect(ColPrice).left(), view.horizontalHeader()->sectionViewportPosition(ColPrice), 2);
    view.resize(300, 300);
    QCoreApplication::processEvents();
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    EXPECT_NEAR(view.footerCellRect(ColPrice).left(), view.horizontalHeader()->sectionViewportPosition(ColPrice), 2);
    EXPECT_LT(view.footerCellRect(ColCode).left(), 0);
}

// The filter row's column filters and the navigator's box work on the same rows: both together
// narrow them, the navigator moves and counts over what is left and the footer sums it. Typed
// without Turkish letters, "kil" finds KILAVUZ, Kılavuz and İKİLİ.
TEST_F(GridViewTest, ColumnFilterAndNavigatorTextNarrowTheSameRows)
{
    db::ResultSet rs = productRows();
    // Each call appends a row with cost 1.0, no date and the given gizli value, which no layout
    // column shows.
    auto satir = [&rs](const char *kod, const char *ad, const char *durum, double fiyat, int bakiye, const char *gizli) {
        rs.appendRow({QString::fromUtf8(kod), QString::fromUtf8(ad), QString::fromUtf8(durum), fiyat, qlonglong(bakiye),
                      1.0, QVariant(), QString::fromUtf8(gizli)});
    };
    satir("P-1", "Kılavuz Pimi", "1VAR", 10, 2, "");
    satir("P-2", "KILAVUZ SOMUNU", "5YOK", 20, 3, "1var"); // in a hidden column only
    satir("P-3", "İKİLİ Conta", "1VAR", 30, 4, "");
    satir("P-4", "Kilit Yayı", "1VAR", 40, 5, "");
    view.setResultSet(rs);
    GridNavigator nav(&view);
    auto kodlar = [this] {
        QStringList k;
        for (int r = 0; r < view.model()->rowCount(); ++r)
            k << view.model()->index(r, ColCode).data().toString();
        return k;
    };

    // The name filter "kil" keeps all four P rows and none of the first three.
    view.gridModel()->setColumnFilter(ColName, QStringLiteral("kil"));
    EXPECT_EQ(kodlar(), (QStringList{"P-1", "P-2", "P-3", "P-4"}));
    nav.btnFiltre->click();
    // "1var" matches the shown state code of P-1, P-3 and P-4. P-2 has "1var" only in gizli, so it
    // drops out. The label reads 1 / 3, the footer counts 3 and sums balance 2 + 4 + 5 = 11.
    nav.edtFiltre->setText(QStringLiteral("1var"));
    EXPECT_EQ(kodlar(), (QStringList{"P-1", "P-3", "P-4"}));
    EXPECT_EQ(nav.lblKayit->text(), QStringLiteral("1 / 3"));
    EXPECT_EQ(view.footer()->text(ColCode), QStringLiteral("Kayıt: 3"));
    EXPECT_EQ(view.footer()->text(ColBalance), QStringLiteral("Toplam 11,00 adet"));
    nav.btnSon->click();
    EXPECT_EQ(nav.lblKayit->text(), QStringLiteral("3 / 3"));
    nav.btnOnceki->click();
    EXPECT_EQ(view.model()->index(nav.currentRow(), ColCode).data().toString(), QStringLiteral("P-3"));
    // From P-3, btnSonrakiSayfa lands on the last row, 3 / 3, and goes no further.
    nav.btnSonrakiSayfa->click();
    EXPECT_EQ(nav.lblKayit->text(), QStringLiteral("3 / 3"));

    // Emptying the box keeps the record current; the column filter stays.
    nav.btnFiltre->click();
    EXPECT_EQ(kodlar(), (QStringList{"P-1", "P-2", "P-3", "P-4"}));
    EXPECT_EQ(nav.lblKayit->text(), QStringLiteral("4 / 4"));
    nav.btnOnceki->click();
    EXPECT_EQ(nav.lblKayit->text(), QStringLiteral("3 / 4"));

    // Upper-case I typed for the dotless ı, the navigator alone.
    view.gridModel()->clearFilters();
    nav.btnFiltre->click();
    nav.edtFiltre->setText(QStringLiteral("KIL"));
    EXPECT_EQ(kodlar(), (QStringList{"P-1", "P-2", "P-3", "P-4"}));
    EXPECT_EQ(view.footer()->text(ColCode), QStringLiteral("Kayıt: 4"));
    nav.btnIlk->click();
    nav.btnYerIsareti->click();
    nav.edtFiltre->setText(QStringLiteral("yayi"));
    EXPECT_EQ(kodlar(), (QStringList{"P-4"}));
    EXPECT_FALSE(nav.yerIsaretineGit()); // P-1 is filtered out
    EXPECT_EQ(nav.lblKayit->text(), QStringLiteral("1 / 1"));
}

TEST_F(GridViewTest, NoFooterWithoutSummaries)
{
    // Taken while the footer is shown. Without summaries the viewport grows by exactly the
    // footer's height.
    const int rowsHeightWithFooter = view.viewport()->height();
    GridLayout layout = productLayout(icons);
    for (GridColumn &c : layout.columns)
        c.summary = GridColumn::None;
    view.setGridLayout(layout);
    EXPECT_FALSE(view.hasFooter());
    EXPECT_FALSE(view.footer()->isVisible());
    // the rows take the footer's room back
    EXPECT_EQ(view.viewport()->height(), rowsHeightWithFooter + view.footer()->height());
}

TEST_F(GridViewTest, ReloadKeepsTheUsersColumnWidthsANewLayoutDoesNot)
{
    // setResultSet keeps the user's width and the hidden columns, while setGridLayout puts back
    // the layout's 280.
    view.setColumnWidth(ColName, 123);
    view.setResultSet(productRows());
    EXPECT_EQ(view.columnWidth(ColName), 123);
    EXPECT_TRUE(view.isColumnHidden(ColNone));
    view.setGridLayout(productLayout(icons));
    EXPECT_EQ(view.columnWidth(ColName), 280);
}

TEST_F(GridViewTest, HeaderClickSortsThroughTheModel)
{
    // -1 means no sort, so rows keep the result set's order until a header sorts them.
    EXPECT_EQ(view.gridModel()->sortColumn(), -1); // the answer's own order at first
    EXPECT_EQ(view.model()->index(0, ColCode).data().toString(), QStringLiteral("FLT-100"));
    view.sortByColumn(ColPrice, Qt::AscendingOrder);
    EXPECT_EQ(view.model()->index(0, ColCode).data().toString(), QStringLiteral("AMR-7"));
}

TEST_F(GridViewTest, CardViewListsCaptionValuePairs)
{
    // The cards share the view's model. Each line pairs caption and display text for columns
    // visible in the view, so hidden ColDate and ColNone drop out. The state column gives its code
    // as text. Each card is cardWidth wide.
    GridCardView cards(&view);
    view.setColumnHidden(ColDate, true);
    const QStringList lines = cards.cardLines(0);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("STOK KODU: FLT-100"), QStringLiteral("ÜRÜN ADI: Yağ Filtresi"),
                                  QStringLiteral("Stok: 1VAR"), QStringLiteral("LİSTE FİYATI: 15.250,75"),
                                  QStringLiteral("BAKIYE: 12"), QStringLiteral("KDV DAHİL NET MALİYET: 18.300,90 TL")}));
    EXPECT_EQ(cards.model(), view.model());
    cards.resize(600, 400);
    cards.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cards));
    EXPECT_EQ(cards.visualRect(cards.model()->index(0, 0)).width(), cards.cardWidth());
}

} // namespace
