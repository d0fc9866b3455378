/*
 * Checks GridModel, the item model behind the product grid, against the shared rows and layout
 * from GridTestData.h. It covers how each role of a cell is formatted, coloured, aligned and
 * hinted. It checks that sorting and filtering reorder or hide rows through an index while the
 * result set stays as loaded. It checks that footer summaries follow the rows left on screen. Each
 * fixture test starts from a model given productLayout and then productRows, with a Qt model
 * tester watching every change, and the last test drives a GridView's filter row with simulated
 * clicks and typing.
 */
#include "GridTestData.h"

#include "common/grid/GridFilterRow.h"
#include "common/grid/GridModel.h"
#include "common/grid/GridView.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>
#include <QIcon>
#include <QSignalSpy>
#include <QTest>

namespace {

// Fixture shared by the model tests. The icon files are written before the layout that names them
// is set, and the layout is set before the rows so the result fields are bound against it.
class GridModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed temporary directory stops the test here, since the icon tests read pixels back
        // from files written into it.
        ASSERT_TRUE(icons.isValid());
        writeIcons(icons);
        model.setGridLayout(productLayout(icons));
        model.setResultSet(productRows());
    }

    // Reads a cell by shown row and layout column, so after a sort or filter row 0 is the first
    // row on screen, not the first row of the result set.
    QVariant at(int row, int column, int role = Qt::DisplayRole) const
    {
        return model.index(row, column).data(role);
    }

    QTemporaryDir icons;
    GridModel model;
    // Declared after model, so it is built on a ready model and destroyed before it. Fatal mode
    // ends the test on the first broken model rule during any change the tests cause.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// Columns come from the layout, eight of them including the hidden field-less one, not from the
// eight result fields. sourceColumn maps a layout column to the index of its result field, and
// gives -1 when the column has no field.
TEST_F(GridModelTest, OneColumnPerLayoutColumn)
{
    EXPECT_EQ(model.columnCount(), 8);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.sourceColumn(ColCode), 0);
    EXPECT_EQ(model.sourceColumn(ColCost), 5);
    EXPECT_EQ(model.sourceColumn(ColNone), -1);
    EXPECT_EQ(model.headerData(ColPrice, Qt::Horizontal).toString(), QStringLiteral("LİSTE FİYATI"));
    EXPECT_EQ(model.headerData(ColPrice, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

TEST_F(GridModelTest, DisplayTextsAreFormatted)
{
    struct Case {
        int row;
        int column;
        QVariant expected;
    };
    // Each case gives the expected DisplayRole value, and an invalid QVariant means the cell shows
    // nothing. Price 0.005 shows as "0,01" after rounding to two places. The cost column appends "
    // TL" from its format. Dates arrive as ISO text, with or without a time, and both show as
    // dd.MM.yyyy.
    const Case cases[] = {
        {0, ColCode, QStringLiteral("FLT-100")},
        {1, ColName, QStringLiteral("Şanzıman İç Takım")},
        {2, ColName, QVariant()},             // NULL shows nothing
        {0, ColPrice, QStringLiteral("15.250,75")}, // never QVariant's "15250.8"
        {1, ColPrice, QStringLiteral("-42,50")},
        {2, ColPrice, QStringLiteral("0,01")},
        {0, ColBalance, QStringLiteral("12")},
        {2, ColBalance, QStringLiteral("-3")},
        {0, ColCost, QStringLiteral("18.300,90 TL")},
        {2, ColCost, QVariant()},
        {0, ColDate, QStringLiteral("05.03.2024")},
        {1, ColDate, QStringLiteral("31.12.2023")},
        {0, ColState, QVariant()}, // icon columns show the picture only
        {0, ColNone, QVariant()},  // no field, no value
    };
    // The streamed row and column name the failing case, since one loop runs them all.
    for (const Case &c : cases)
        EXPECT_EQ(at(c.row, c.column), c.expected) << "row " << c.row << " column " << c.column;
}

TEST_F(GridModelTest, EditRoleKeepsTheRawValue)
{
    // EditRole gives the stored value untouched: a double, a qlonglong, and the state code with
    // its trailing blanks kept.
    EXPECT_EQ(at(0, ColPrice, Qt::EditRole), QVariant(15250.75));
    EXPECT_EQ(at(0, ColBalance, Qt::EditRole), QVariant(qlonglong(12)));
    EXPECT_EQ(at(1, ColState, Qt::EditRole), QVariant(QStringLiteral("5YOK  ")));
}

TEST_F(GridModelTest, IconsFromTheCodeMapAndCachedPerCode)
{
    const QVariant var = at(0, ColState, Qt::DecorationRole);
    ASSERT_TRUE(var.canConvert<QIcon>());
    const QIcon green = var.value<QIcon>();
    ASSERT_FALSE(green.isNull());
    // The icon files are solid 8x8 fills, so the centre pixel tells which file was loaded.
    EXPECT_EQ(green.pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::green));
    // a code padded with blanks by a fixed-width column still finds its picture
    const QIcon red = at(1, ColState, Qt::DecorationRole).value<QIcon>();
    EXPECT_EQ(red.pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::red));
    // an unknown code shows nothing
    EXPECT_FALSE(at(2, ColState, Qt::DecorationRole).isValid());
    // no picture in other columns
    EXPECT_FALSE(at(0, ColPrice, Qt::DecorationRole).isValid());
    // the same icon object each time, not a new load
    EXPECT_EQ(at(0, ColState, Qt::DecorationRole).value<QIcon>().cacheKey(), green.cacheKey());
}

TEST_F(GridModelTest, AlternatingAndCostColours)
{
    const GridColors colors;
    // Row colours alternate by row: rows 0 and 2 take first and row 1 takes next. A column flagged
    // cost takes colors.cost instead and is bold, while other columns leave FontRole unset.
    EXPECT_EQ(at(0, ColCode, Qt::BackgroundRole).value<QBrush>().color(), colors.first);
    EXPECT_EQ(at(1, ColCode, Qt::BackgroundRole).value<QBrush>().color(), colors.next);
    EXPECT_EQ(at(2, ColPrice, Qt::BackgroundRole).value<QBrush>().color(), colors.first);
    EXPECT_EQ(at(1, ColCost, Qt::BackgroundRole).value<QBrush>().color(), colors.cost);
    EXPECT_TRUE(at(0, ColCost, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(at(0, ColCode, Qt::FontRole).isValid());

    GridColors custom;
    custom.first = QColor(1, 2, 3);
    custom.next = QColor(4, 5, 6);
    // The spy is attached before setColors, which must emit dataChanged exactly once so attached
    // views repaint with the new colours.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setColors(custom);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(at(0, ColCode, Qt::BackgroundRole).value<QBrush>().color(), custom.first);
    EXPECT_EQ(at(1, ColCode, Qt::BackgroundRole).value<QBrush>().color(), custom.next);
}

TEST_F(GridModelTest, Alignment)
{
    // Numeric columns default to right and text columns to left, while icon columns are centred. A
    // column's own horizontal alignment replaces the default and keeps vertical centring.
    const int right = int(Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(at(0, ColPrice, Qt::TextAlignmentRole).toInt(), right);
    EXPECT_EQ(at(0, ColCode, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(at(0, ColState, Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    // the column's own alignment wins
    EXPECT_EQ(at(0, ColBalance, Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter | Qt::AlignVCenter));
}

TEST_F(GridModelTest, HintsFromColumnAndProvider)
{
    EXPECT_EQ(at(0, ColState, Qt::ToolTipRole).toString(), QStringLiteral("Stok durumu"));
    EXPECT_FALSE(at(0, ColCode, Qt::ToolTipRole).isValid());

    // The provider receives the result set, row and column. Returning an empty QString leaves the
    // column's own hint in force. For price it formats the cost field 18300.9 of row 0 into "Net
    // Fiyat : 18.300,90 TL".
    model.setHintProvider([](const db::ResultSet &rs, int row, int column) {
        if (column != ColPrice)
            return QString();
        return QStringLiteral("Net Fiyat : ") + TurkishNumberFormat::format(QStringLiteral("###,##0.00"),
                                                                            rs.toDouble(row, "KDVNETMALIYET"))
               + QStringLiteral(" TL");
    });
    EXPECT_EQ(at(0, ColPrice, Qt::ToolTipRole).toString(), QStringLiteral("Net Fiyat : 18.300,90 TL"));
    // an empty answer falls back to the column's hint
    EXPECT_EQ(at(0, ColState, Qt::ToolTipRole).toString(), QStringLiteral("Stok durumu"));
}

TEST_F(GridModelTest, StyleProviderOverridesTheRowColours)
{
    // the balance colouring of the product grid: red with white text at zero or less
    model.setStyleProvider([](const db::ResultSet &rs, int row, int column, GridModel::CellStyle &style) {
        // Returning false leaves the cell to the normal row colours, and returning true applies
        // what was written into style. Row 0's balance 12 is above 0, giving green with black
        // text. Row 1's balance 0 is not, giving red with white text. The code column keeps colour
        // next and no ForegroundRole.
        if (column != ColBalance)
            return false;
        const bool positive = rs.toDouble(row, "stok_bakiye") > 0;
        style.background = positive ? QColor(0x79, 0xFF, 0x79) : QColor(0xFF, 0x5B, 0x5B);
        style.foreground = positive ? QColor(Qt::black) : QColor(Qt::white);
        return true;
    });
    EXPECT_EQ(at(0, ColBalance, Qt::BackgroundRole).value<QBrush>().color(), QColor(0x79, 0xFF, 0x79));
    EXPECT_EQ(at(1, ColBalance, Qt::BackgroundRole).value<QBrush>().color(), QColor(0xFF, 0x5B, 0x5B));
    EXPECT_EQ(at(1, ColBalance, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white));
    EXPECT_EQ(at(1, ColCode, Qt::BackgroundRole).value<QBrush>().color(), GridColors().next);
    EXPECT_FALSE(at(1, ColCode, Qt::ForegroundRole).isValid());
}

TEST_F(GridModelTest, SortingReordersAnIndexNotTheRows)
{
    struct Case {
        int column;
        Qt::SortOrder order;
        QStringList codes;
    };
    // Price ascending gives -42.5 (AMR-7), 0.005 (BJ-3), 15250.75 (FLT-100). Dates ascending give
    // NULL, 2023-12-31, 2024-03-05. Column -1 drops the sort and brings back the result set's own
    // order.
    const Case cases[] = {
        {ColPrice, Qt::AscendingOrder, {"AMR-7", "BJ-3", "FLT-100"}},
        {ColPrice, Qt::DescendingOrder, {"FLT-100", "BJ-3", "AMR-7"}},
        // Turkish collation: Ş after S, Y after U; the NULL name first
        {ColName, Qt::AscendingOrder, {"BJ-3", "AMR-7", "FLT-100"}},
        {ColDate, Qt::AscendingOrder, {"BJ-3", "AMR-7", "FLT-100"}},
        {ColCode, Qt::AscendingOrder, {"AMR-7", "BJ-3", "FLT-100"}},
        {-1, Qt::AscendingOrder, {"FLT-100", "AMR-7", "BJ-3"}},
    };
    for (const Case &c : cases) {
        model.sort(c.column, c.order);
        QStringList codes;
        for (int r = 0; r < model.rowCount(); ++r)
            codes << at(r, ColCode).toString();
        EXPECT_EQ(codes, c.codes) << "column " << c.column;
    }
    // colours follow the rows as shown
    model.sort(ColPrice, Qt::AscendingOrder);
    EXPECT_EQ(at(0, ColCode, Qt::BackgroundRole).value<QBrush>().color(), GridColors().first);
    EXPECT_EQ(model.resultSet().str(0, "stok_kodu"), QStringLiteral("FLT-100")); // rows untouched
    EXPECT_EQ(model.sourceRow(0), 1);
}

TEST_F(GridModelTest, SortKeepsSelectionsOnTheirRows)
{
    // The persistent index follows FLT-100 from shown row 0 to row 2, so sort must move persistent
    // indexes along with the rows.
    const QPersistentModelIndex flt(model.index(0, ColPrice));
    model.sort(ColPrice, Qt::AscendingOrder);
    EXPECT_EQ(flt.row(), 2);
    EXPECT_EQ(flt.data().toString(), QStringLiteral("15.250,75"));
}

TEST_F(GridModelTest, ANewResultSetKeepsTheSortAndRebindsColumns)
{
    model.sort(ColPrice, Qt::DescendingOrder);
    db::ResultSet rs;
    // other column order and case: the grid finds its fields by name
    rs.setColumns({"liste_fiat", "STOK_KODU"});
    rs.appendRow({1.0, QStringLiteral("X")});
    rs.appendRow({2.0, QStringLiteral("Y")});
    // The descending price sort survives the new set, so Y (2.0) comes before X (1.0). Price binds
    // to field 0 by name, while name finds no field, binds to -1 and shows nothing.
    model.setResultSet(std::move(rs));
    EXPECT_EQ(model.sourceColumn(ColPrice), 0);
    EXPECT_EQ(model.sourceColumn(ColName), -1);
    EXPECT_EQ(at(0, ColCode).toString(), QStringLiteral("Y"));
    EXPECT_EQ(at(0, ColPrice).toString(), QStringLiteral("2,00"));
    EXPECT_FALSE(at(0, ColName).isValid());
}

TEST_F(GridModelTest, FooterSummaries)
{
    struct Case {
        int column;
        std::optional<double> value;
        QString text;
    };
    // The count column prefixes its summaryText: "Kayıt: 3". Price sums to 15250.75 - 42.5 + 0.005
    // = 15208.255 and is shown with the column's own format as "15.208,26". Balance sums 12 + 0 -
    // 3 = 9, formatted by summaryFormat ",0.00" into the %1 of its text. Name has no summary, so
    // it gives no value and empty text.
    const Case cases[] = {
        {ColCode, 3.0, QStringLiteral("Kayıt: 3")},
        {ColPrice, 15250.75 - 42.5 + 0.005, QStringLiteral("15.208,26")},
        {ColBalance, 9.0, QStringLiteral("Toplam 9,00 adet")},
        {ColName, std::nullopt, QString()},
    };
    for (const Case &c : cases) {
        const std::optional<double> v = model.summaryValue(c.column);
        ASSERT_EQ(v.has_value(), c.value.has_value()) << c.column;
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *c.value);
        }
        EXPECT_EQ(model.summaryText(c.column), c.text) << c.column;
    }
    // sums follow a new answer
    db::ResultSet rs = productRows();
    // The added row raises the price sum by 1000, so 15208.255 + 1000 shows "16.208,26", and
    // raises the count to 4.
    rs.appendRow({QStringLiteral("N"), QVariant(), QVariant(), 1000.0, qlonglong(1), 1.0, QVariant(), QVariant()});
    model.setResultSet(std::move(rs));
    EXPECT_EQ(model.summaryText(ColPrice), QStringLiteral("16.208,26"));
    EXPECT_EQ(model.summaryText(ColCode), QStringLiteral("Kayıt: 4"));
}

// A footer box may add up a field the grid does not show, under a column of the screen's choice,
// and follows the rows the filter leaves.
TEST_F(GridModelTest, AFooterSumOfAnotherField)
{
    // summaryField lets the name column's footer sum the cost field while its cells still show
    // stok_adi. The sum is 18300.9 + 51.0, with BJ-3's NULL adding nothing, giving "KDV
    // 18.351,90". After the "AMR" filter only AMR-7's 51 is summed.
    GridLayout layout = productLayout(icons);
    GridColumn &altinda = layout.columns[ColName];
    altinda.summary = GridColumn::Sum;
    altinda.summaryField = QStringLiteral("kdvnetmaliyet"); // matched without regard to case
    altinda.summaryFormat = QStringLiteral("#,##0.00");
    altinda.summaryText = QStringLiteral("KDV %1");
    model.setGridLayout(layout);
    EXPECT_EQ(model.summaryText(ColName), QStringLiteral("KDV 18.351,90"));
    EXPECT_EQ(at(0, ColName).toString(), QStringLiteral("Yağ Filtresi")); // the cells keep their field
    model.setTextFilter(QStringLiteral("AMR"));
    EXPECT_EQ(model.summaryText(ColName), QStringLiteral("KDV 51,00"));
}

// The largest value of a field (the longest delay of an ageing list), over the rows shown; nothing
// without rows, and negative values are not lifted to 0.
TEST_F(GridModelTest, AFooterMaximumOfAnotherField)
{
    GridLayout layout;
    GridColumn gun = GridColumn::of(QStringLiteral("gun"), QStringLiteral("Gün"));
    gun.summary = GridColumn::Max;
    gun.summaryField = QStringLiteral("telafi");
    gun.summaryText = QStringLiteral("Gün ");
    gun.summaryFormat = QStringLiteral("#,###.##");
    layout.columns << gun << GridColumn::of(QStringLiteral("fisno"), QStringLiteral("Fiş No"));
    model.setGridLayout(layout);
    db::ResultSet rs;
    rs.setColumns({"gun", "telafi", "fisno"});
    // The maximum of telafi over -3, 1250 and a NULL is 1250, and "#,###.##" prints it as "1.250"
    // with no decimals. Filter "A" leaves only row A, so the maximum is -3 and not 0. An empty
    // result set gives no value at all.
    rs.appendRow({-3.0, -3.0, QStringLiteral("A")});
    rs.appendRow({1250.0, 1250.0, QStringLiteral("B")});
    rs.appendRow({7.0, QVariant(), QStringLiteral("C")});
    model.setResultSet(rs);
    EXPECT_EQ(model.summaryText(0), QStringLiteral("Gün 1.250"));
    model.setTextFilter(QStringLiteral("A"));
    EXPECT_EQ(model.summaryText(0), QStringLiteral("Gün -3"));
    model.setResultSet(db::ResultSet());
    EXPECT_FALSE(model.summaryValue(0).has_value());
}

TEST_F(GridModelTest, NumbersArrivingAsTextAreFormatted)
{
    db::ResultSet rs;
    rs.setColumns({"LISTE_FIAT"});
    // Text that parses as a number is formatted like one. Text that does not, such as "yok", is
    // shown as it stands.
    rs.appendRow({QStringLiteral("15250.75")});
    rs.appendRow({QStringLiteral("yok")});
    model.setResultSet(std::move(rs));
    EXPECT_EQ(at(0, ColPrice).toString(), QStringLiteral("15.250,75"));
    EXPECT_EQ(at(1, ColPrice).toString(), QStringLiteral("yok"));
}

TEST_F(GridModelTest, RuntimeVisibilityAndCaptionChanges)
{
    // Hiding an already hidden column emits nothing, so the count stays at 1. A caption change
    // emits headerDataChanged, and the new caption replaces the layout's.
    QSignalSpy visibility(&model, &GridModel::columnVisibilityChanged);
    QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
    model.setColumnVisible(ColCost, false);
    model.setColumnVisible(ColCost, false); // no change, no signal
    model.setColumnCaption(ColPrice, QStringLiteral("SATIŞ FİYATINIZ"));
    EXPECT_EQ(visibility.count(), 1);
    EXPECT_FALSE(model.gridLayout().columns[ColCost].visible);
    EXPECT_EQ(header.count(), 1);
    EXPECT_EQ(model.headerData(ColPrice, Qt::Horizontal).toString(), QStringLiteral("SATIŞ FİYATINIZ"));
}

TEST(GridLayoutTest, LookupByFieldIgnoresCase)
{
    QTemporaryDir icons;
    const GridLayout layout = productLayout(icons);
    // indexOf and column look up a field name ignoring case. An empty name finds nothing, even
    // though ColNone's field is empty.
    EXPECT_EQ(layout.indexOf(QStringLiteral("stok_kodu")), ColCode);
    EXPECT_EQ(layout.indexOf(QStringLiteral("kdvnetmaliyet")), ColCost);
    EXPECT_EQ(layout.indexOf(QStringLiteral("yok")), -1);
    EXPECT_EQ(layout.indexOf(QString()), -1); // the field-less column is not found by an empty name
    ASSERT_NE(layout.column(QStringLiteral("liste_fiat")), nullptr);
    EXPECT_EQ(layout.column(QStringLiteral("liste_fiat"))->caption, QStringLiteral("LİSTE FİYATI"));
}

} // namespace

namespace {

// Codes in shown order, read from layout column 0 (stok_kodu) through the model's row mapping.
QStringList shownCodes(const GridModel &model)
{
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.index(r, 0).data().toString();
    return out;
}

} // namespace

// A filter keeps the rows whose shown text holds it, with Turkish letters folded the Turkish way.
TEST_F(GridModelTest, KeepsRowsWhoseShownTextHoldsTheFilter)
{
    struct Vaka {
        int column;
        const char *text;
        QStringList rows;
    };
    // Column numbers are layout columns: 0 code, 1 name, 2 state, 3 price. The filter is matched
    // against displayed text, so price matches "15.250" as formatted. The state column, which
    // shows only an icon, matches by its code.
    const Vaka vakalar[] = {
        {1, "filtre", {"FLT-100"}},
        {1, "FİLTRE", {"FLT-100"}},        // İ folds to i
        {1, "ŞANZIMAN", {"AMR-7"}},       // I folds to ı
        {3, "15.250", {"FLT-100"}},       // the formatted amount as shown
        {2, "5yok", {"AMR-7"}},           // an icon column by its code
        {0, "-", {"FLT-100", "AMR-7", "BJ-3"}},
        {0, "zzz", {}},
        {0, "  ", {"FLT-100", "AMR-7", "BJ-3"}}, // blank: no filter
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.text);
        // Clearing first keeps each case apart from the filter the previous case set.
        model.clearFilters();
        model.setColumnFilter(v.column, QString::fromUtf8(v.text));
        EXPECT_EQ(shownCodes(model), v.rows);
    }
}

TEST_F(GridModelTest, FiltersCombineAndFootersFollowTheShownRows)
{
    // Filters on different columns must all match. "-" keeps every code, and "0" on balance keeps
    // only AMR-7, since the shown balances are "12", "0" and "-3". Footers then count 1 and sum
    // -42.5, and setting an empty filter drops that filter.
    model.setColumnFilter(0, QStringLiteral("-"));
    model.setColumnFilter(4, QStringLiteral("0"));
    EXPECT_EQ(shownCodes(model), (QStringList{"AMR-7"}));
    EXPECT_EQ(model.summaryText(0), QStringLiteral("Kayıt: 1"));
    EXPECT_EQ(model.summaryValue(3), -42.5);
    model.setColumnFilter(4, QString());
    EXPECT_EQ(model.summaryText(0), QStringLiteral("Kayıt: 3"));
}

TEST_F(GridModelTest, SortFilterAndReloadWorkTogether)
{
    // A code sort followed by filter "r" keeps only AMR-7. Widening the filter to "-" brings rows
    // back in sorted order, and a new sort reorders the filtered rows. setResultSet keeps the
    // filter "flt", while setGridLayout clears every filter.
    model.sort(0, Qt::AscendingOrder);
    model.setColumnFilter(0, QStringLiteral("r"));
    EXPECT_EQ(shownCodes(model), (QStringList{"AMR-7"}));
    model.setColumnFilter(0, QStringLiteral("-"));
    EXPECT_EQ(shownCodes(model), (QStringList{"AMR-7", "BJ-3", "FLT-100"}));
    model.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(shownCodes(model), (QStringList{"FLT-100", "BJ-3", "AMR-7"}));
    model.setColumnFilter(0, QStringLiteral("flt"));
    model.setResultSet(productRows()); // a reload keeps what the user filtered
    EXPECT_EQ(shownCodes(model), (QStringList{"FLT-100"}));
    model.setGridLayout(productLayout(icons)); // a new layout starts without
    EXPECT_FALSE(model.hasFilter());
    EXPECT_EQ(model.rowCount(), 3);
}

TEST_F(GridModelTest, MemoColumnShowsOneLineAndTheWholeTextAsHint)
{
    GridLayout layout;
    GridColumn memo = GridColumn::of(QStringLiteral("not"), QStringLiteral("Mesaj"));
    memo.memo = true;
    layout.columns << memo;
    model.setGridLayout(layout);
    db::ResultSet rs;
    rs.setColumns({"not"});
    // The display folds the line break and the run of two blanks into single spaces, while the
    // tooltip gives the text as stored.
    rs.appendRow({QStringLiteral("Acil\ngönderim  rica ederiz.")});
    model.setResultSet(rs);
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("Acil gönderim rica ederiz."));
    EXPECT_EQ(model.index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Acil\ngönderim  rica ederiz."));
}

// The view's filter row: off by default (the grid's header stays as it was), its prompt while
// nothing is filtered, typing in a cell filters at once.
TEST_F(GridModelTest, ViewFilterRow)
{
    GridView view;
    view.setGridModel(&model);
    view.resize(700, 300);
    view.show();
    // Header height is taken before the filter row shows. Showing the row makes the header taller,
    // and hiding it restores exactly this height. A click in cell 1, which is as wide as view
    // column 1, opens an editor, and typing "filt" filters at once down to FLT-100.
    const int header = view.horizontalHeader()->height();
    EXPECT_FALSE(view.isFilterRowVisible());
    view.setFilterRowVisible(true, QStringLiteral("Veriyi Filtrelemek İçin Tıklayınız"));
    EXPECT_GT(view.horizontalHeader()->height(), header);
    GridFilterRow *row = view.filterRow();
    EXPECT_TRUE(row->isVisible());
    EXPECT_EQ(row->prompt(), QStringLiteral("Veriyi Filtrelemek İçin Tıklayınız"));
    EXPECT_EQ(row->cellRect(1).width(), view.columnWidth(1));
    QTest::mouseClick(row, Qt::LeftButton, {}, row->cellRect(1).center());
    ASSERT_NE(row->editor(), nullptr);
    QTest::keyClicks(row->editor(), QStringLiteral("filt"));
    EXPECT_EQ(shownCodes(model), (QStringList{"FLT-100"}));
    view.setFilterRowVisible(false);
    EXPECT_EQ(view.horizontalHeader()->height(), header);
}
