// ap_CariYetkiGetir: the dealer's permission row, terminal-specific before the general one.

#include "companydb/TestFixture.h"

#include <gtest/gtest.h>

using companydb::TemporaryCompanyDatabase;

namespace {

// Runs the procedure with the dealer code and terminal bound as named parameters, so every test
// here calls it the same way; a dealer with no usable row comes back as an empty result, not an
// error.
db::ResultSet permissions(const db::Database &db, const QString &code, int terminal)
{
    return db.query(QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"),
                    {{"CARIKOD", code}, {"TERMINALNO", terminal}});
}

// The full column list in its exact order; the test compares whole lists, so adding, renaming or
// reordering a column in the procedure fails it.
const QStringList kColumns = {"SIPARIS_GECME", "ARAMA_YAPSIN", "HAREKET_GORME", "YASLANDIRMA_GORME",
                              "POS_KULLANIM", "BEKLEMEVRAK_GORME", "ENCOKSATAN_GORME", "REPXPERT_GORME",
                              "RESIM_GOSTER", "MUADIL_GOSTER", "MIKTAR_GOSTERME"};

TEST(CariYetkiGetir, AnswersWithEveryPermissionColumn)
{
    TemporaryCompanyDatabase fx;
    const db::ResultSet row = permissions(fx.db(), QStringLiteral("1203"), 1);
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.columnNames(), kColumns);
}

// One table row: optional SQL run after the POS column is made to differ, the dealer and terminal
// asked for, the row count expected (0 or 1) and, for 1, the POS_KULLANIM that tells which of the
// two rows was returned.
struct Case {
    const char *name;
    const char *setup; // may be null
    const char *code;
    int terminal;
    int expectedRows;
    int expectedPos; // POS_KULLANIM of the row, when there is one
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class CariYetkiGetirCases : public ::testing::TestWithParam<Case> {};

TEST_P(CariYetkiGetirCases, PicksTheRowOfTheTerminalElseTheGeneralOne)
{
    const Case &c = GetParam();
    TemporaryCompanyDatabase fx;
    // Make the two rows of 1203 tell apart: only the terminal's own row allows the virtual POS.
    fx.db().exec(QStringLiteral("UPDATE tb_cariyetki SET POS_KULLANIM = CASE terminal_no WHEN 0 THEN 0 ELSE 1 END"
                                " WHERE cari_kod='1203'"));
    // Runs after the UPDATE, so a setup that deletes rows works on rows already marked.
    if (c.setup)
        fx.db().exec(QString::fromUtf8(c.setup));
    const db::ResultSet row = permissions(fx.db(), QString::fromUtf8(c.code), c.terminal);
    ASSERT_EQ(row.rowCount(), c.expectedRows);
    // expectedPos is only read when a row comes back; in the 0-row cases its value does not
    // matter.
    if (c.expectedRows == 1) {
        EXPECT_EQ(row.toInt(0, "POS_KULLANIM"), c.expectedPos);
    }
}

// Worked cases: terminal 2 has its own row and gets POS 1; terminal 1 has none and falls back to
// terminal_no 0 with POS 0. With that general row deleted, terminal 1 gets nothing, so another
// terminal's row is never taken. Test names come from the index, because gtest accepts only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Rows, CariYetkiGetirCases,
    ::testing::Values(
        Case{"terminal with its own row", nullptr, "1203", 2, 1, 1},
        Case{"terminal without its own row takes the general row", nullptr, "1203", 1, 1, 0},
        Case{"dealer without permissions", nullptr, "1201", 1, 0, 0},
        Case{"unknown customer", nullptr, "9999", 1, 0, 0},
        Case{"only a terminal row, asked for another terminal",
             "DELETE FROM tb_cariyetki WHERE cari_kod='1203' AND terminal_no=0", "1203", 1, 0, 0}),
    [](const ::testing::TestParamInfo<Case> &info) { return "case" + std::to_string(info.index); });

// Dealer 1205's row refuses orders but still allows searching, so the two flags are separate
// columns read independently.
TEST(CariYetkiGetir, LockedDealerMayNotOrder)
{
    TemporaryCompanyDatabase fx;
    const db::ResultSet row = permissions(fx.db(), QStringLiteral("1205"), 1);
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_FALSE(row.toBool(0, "SIPARIS_GECME"));
    EXPECT_TRUE(row.toBool(0, "ARAMA_YAPSIN"));
}

} // namespace
