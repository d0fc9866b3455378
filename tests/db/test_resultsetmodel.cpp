/*
 * Checks that ResultSetModel shows a ResultSet as a flat Qt table. Row and column counts come from
 * the result set. data() returns the stored values without formatting, and the float and integer
 * columns are right-aligned. Headers default to the column names and can be overridden per
 * section, and setResultSet resets the whole model. A QAbstractItemModelTester watches the model
 * for the whole test, so any answer that breaks the item-model contract fails at once.
 */
#include "db/ResultSetModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace db;

namespace {

// STOK_KODU text, FIYAT float, MIKTAR integer, ACIKLAMA text; two rows with a null each.
ResultSet parts()
{
    ResultSet rs;
    rs.setColumns({"STOK_KODU", "FIYAT", "MIKTAR", "ACIKLAMA"});
    rs.appendRow({QStringLiteral("A-1"), 15250.75, 3, QVariant()});
    rs.appendRow({QStringLiteral("B-2"), 0.5, QVariant(), QStringLiteral("Şanzıman İç Takım")});
    return rs;
}

class ResultSetModelTest : public ::testing::Test {
protected:
    // SetUp runs after the members are built, so the tester is already attached when the first
    // result set arrives and checks that reset too.
    void SetUp() override { model.setResultSet(parts()); }

    // Declared before the tester, which takes the model's address when it is constructed; members
    // are built in declaration order.
    ResultSetModel model;
    // checks the model's answers against the item-model rules on every change
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ResultSetModelTest, CountsFollowTheResultSet)
{
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 4);
    // a table has no children
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    EXPECT_EQ(model.columnCount(model.index(0, 0)), 0);
    // Lookup by column name ignores case here: the lowercase name finds STOK_KODU.
    EXPECT_EQ(model.resultSet().str(1, "stok_kodu"), QStringLiteral("B-2"));
}

TEST_F(ResultSetModelTest, DataByRole)
{
    struct Case {
        int row;
        int column;
        int role;
        QVariant expected;
    };
    // The alignment flags are combined into a plain int, because the loop compares typeIds as well
    // as values and data() must return exactly this type.
    const QVariant right(int(Qt::AlignRight | Qt::AlignVCenter));
    // The integer 3 is expected as qlonglong, so a model that hands back int fails the typeId
    // check. Nulls, and roles the model does not handle, must give an invalid QVariant.
    const Case cases[] = {
        {0, 0, Qt::DisplayRole, QStringLiteral("A-1")},
        // raw values, no formatting: the grid's column descriptions format them
        {0, 1, Qt::DisplayRole, 15250.75},
        {0, 2, Qt::DisplayRole, qlonglong(3)},
        {0, 3, Qt::DisplayRole, QVariant()},
        {1, 3, Qt::DisplayRole, QStringLiteral("Şanzıman İç Takım")},
        {0, 1, Qt::EditRole, 15250.75},
        {1, 0, Qt::EditRole, QStringLiteral("B-2")},
        {0, 1, Qt::TextAlignmentRole, right},
        {0, 2, Qt::TextAlignmentRole, right},
        {0, 0, Qt::TextAlignmentRole, QVariant()},
        {0, 1, Qt::ToolTipRole, QVariant()},
        {0, 1, Qt::DecorationRole, QVariant()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " column " << c.column << " role " << c.role);
        const QVariant v = model.data(model.index(c.row, c.column), c.role);
        // An invalid expected value only requires an invalid result. Type and value are compared
        // only when a value is expected.
        EXPECT_EQ(v.isValid(), c.expected.isValid());
        if (c.expected.isValid()) {
            EXPECT_EQ(v.typeId(), c.expected.typeId());
            EXPECT_EQ(v, c.expected);
        }
    }
    // The invalid index, which views use for the root, yields no data.
    EXPECT_FALSE(model.data(QModelIndex()).isValid());
}

TEST_F(ResultSetModelTest, HeadersAreColumnNamesUnlessOverridden)
{
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("STOK_KODU"));
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("ACIKLAMA"));

    // headerDataChanged carries orientation, first section and last section. Arguments 1 and 2
    // must both be 1, so only the renamed section is announced.
    QSignalSpy changed(&model, &QAbstractItemModel::headerDataChanged);
    model.setHeaderCaption(1, QStringLiteral("Fiyat (TL)"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(1).toInt(), 1);
    EXPECT_EQ(changed.at(0).at(2).toInt(), 1);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Fiyat (TL)"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("STOK_KODU"));

    // the caption stays when the same statement's answer replaces the rows
    model.setResultSet(parts());
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Fiyat (TL)"));
}

TEST_F(ResultSetModelTest, ReplacingTheResultSetResetsTheModel)
{
    // Each setResultSet must emit exactly one about-to-reset and one reset signal, even though the
    // row and column counts both change.
    QSignalSpy aboutToReset(&model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    ResultSet other;
    other.setColumns({"CARI_KOD"});
    for (int i = 0; i < 5; ++i)
        other.appendRow({QStringLiteral("C%1").arg(i)});
    model.setResultSet(other);

    EXPECT_EQ(aboutToReset.count(), 1);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("CARI_KOD"));
    EXPECT_EQ(model.data(model.index(4, 0)).toString(), QStringLiteral("C4"));

    // An empty ResultSet leaves no rows and no columns behind, not the previous column layout.
    model.setResultSet(ResultSet());
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
}

} // namespace
