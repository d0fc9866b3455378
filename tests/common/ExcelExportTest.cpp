/*
 * Tests the export of a GridView to an .xlsx workbook through SaveToExcel and ExportViewToExcel,
 * reading the written file back with readXlsx to check captions, cell types, number formats,
 * column and row order, and which columns are left out. Each test gets a fresh temporary folder
 * and a grid filled from the shared product layout and rows. The save dialog is replaced by a
 * lambda that records its caption and returns chosen, and messages go to a recording seam whose
 * answers stand for the user's replies. The name rule of excelFileName is checked on its own.
 */
#include "GridTestData.h"
#include "XlsxReader.h"

#include "common/grid/ExcelExport.h"
#include "common/grid/GridView.h"
#include "core/Messages.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QProcess>

#include <clocale>
#include <string>

namespace {

class ExcelExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The icons and every file the tests write live in dir, so SetUp stops if it could not be
        // created.
        ASSERT_TRUE(dir.isValid());
        writeIcons(dir);
        view.setGridLayout(productLayout(dir));
        view.setResultSet(productRows());
        // An empty chosen makes the dialog look cancelled, which CancellingTheDialogWritesNothing
        // relies on.
        installExcelFileDialog([this](QWidget *, const QString &caption, const QString &) {
            dialogCaptions << caption;
            return chosen;
        });
    }
    // The lambda captures this, so the hook is cleared before the fixture is destroyed.
    void TearDown() override { installExcelFileDialog({}); }

    QString path(const QString &name) const { return dir.filePath(name); }

    // An ASSERT in a void helper only returns from the helper; the calling test carries on.
    static void writeFile(const QString &file, const QByteArray &content)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // A missing or unreadable file gives an empty array, so the comparisons fail instead of
    // reading nothing silently.
    static QByteArray readFile(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    GridView view;
    QString chosen;
    QStringList dialogCaptions;
    RecordingMessageSeam messages;
    // Declared after messages, so the scope is built after the seam and destroyed before it.
    ScopedMessageSeam messageScope{&messages};
};

TEST_F(ExcelExportTest, WritesTheVisibleColumnsWithTheirCaptionsAndFormats)
{
    chosen = path(QStringLiteral("stok.xls"));
    ASSERT_TRUE(SaveToExcel(&view, nullptr));
    EXPECT_EQ(dialogCaptions, QStringList{QStringLiteral("Excel'e Aktar")});
    EXPECT_TRUE(messages.shown.isEmpty());
    // the chosen extension is replaced
    EXPECT_FALSE(QFileInfo::exists(chosen));
    // The chosen .xls is written as .xlsx, so the sheet is read from the replaced name.
    const XlsxSheet sheet = readXlsx(path(QStringLiteral("stok.xlsx")));
    ASSERT_TRUE(sheet.ok);

    // Eight cells of row 1 are read; the eighth is empty because the hidden column is not written.
    EXPECT_EQ(sheet.row(1, 8), (QStringList{"STOK KODU", "ÜRÜN ADI", "Stok", "LİSTE FİYATI", "BAKIYE",
                                            "KDV DAHİL NET MALİYET", "TARİH", ""}));
    EXPECT_FALSE(sheet.has(QStringLiteral("H1"))); // the hidden column is not written

    struct Case {
        const char *ref;
        const char *type;
        const char *value;
        const char *format;
    };
    // An empty type is a numeric cell; G2 and G3 are date serial numbers, and the .4375 of G3 is
    // 10:30 in the day (0.4375 × 24 = 10.5).
    const Case cases[] = {
        {"A2", "inlineStr", "FLT-100", ""},
        {"B3", "inlineStr", "Şanzıman İç Takım", ""},
        {"C2", "inlineStr", "1VAR", ""}, // icon columns: their codes
        {"D2", "", "15250.75", "#,##0.00;-#,##0.00"},
        {"D3", "", "-42.5", "#,##0.00;-#,##0.00"},
        {"D4", "", "0.005", "#,##0.00;-#,##0.00"}, // the full value; Excel rounds for showing
        {"E2", "", "12", "#,##0;-#,##0"},
        {"F2", "", "18300.9", "#,##0.00 \"TL\";-#,##0.00 \"TL\""},
        {"G2", "", "45356", "dd.mm.yyyy"},      // a date, not a text
        {"G3", "", "45291.4375", "dd.mm.yyyy"}, // with its time of day
    };
    for (const Case &c : cases) {
        const QString ref = QString::fromLatin1(c.ref);
        // The test stops at the first missing cell, since the checks after it would read an absent
        // entry.
        ASSERT_TRUE(sheet.has(ref)) << c.ref;
        EXPECT_EQ(sheet.cells[ref].type, QString::fromLatin1(c.type)) << c.ref;
        EXPECT_EQ(sheet.text(ref), QString::fromUtf8(c.value)) << c.ref;
        EXPECT_EQ(sheet.format(ref), QString::fromUtf8(c.format)) << c.ref;
    }
    // NULL cells stay empty
    EXPECT_FALSE(sheet.has(QStringLiteral("B4")));
    EXPECT_FALSE(sheet.has(QStringLiteral("F4")));
    EXPECT_FALSE(sheet.has(QStringLiteral("A5")));
}

TEST_F(ExcelExportTest, RowsAndColumnsInTheOrderOnScreen)
{
    view.sortByColumn(ColPrice, Qt::AscendingOrder);
    // Price is sorted ascending and moved to the first visual position, so it becomes column A and
    // the rows come as -42.5, 0.005, 15250.75.
    view.horizontalHeader()->moveSection(ColPrice, 0);
    // A name with no extension gets .xlsx appended.
    chosen = path(QStringLiteral("sirali"));
    ASSERT_TRUE(SaveToExcel(&view));
    const XlsxSheet sheet = readXlsx(path(QStringLiteral("sirali.xlsx")));
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.text(QStringLiteral("A1")), QStringLiteral("LİSTE FİYATI"));
    EXPECT_EQ(sheet.text(QStringLiteral("B1")), QStringLiteral("STOK KODU"));
    EXPECT_EQ(sheet.row(2, 2), (QStringList{"-42.5", "AMR-7"}));
    EXPECT_EQ(sheet.row(3, 2), (QStringList{"0.005", "BJ-3"}));
    EXPECT_EQ(sheet.row(4, 2), (QStringList{"15250.75", "FLT-100"}));
}

TEST_F(ExcelExportTest, CancellingTheDialogWritesNothing)
{
    chosen.clear();
    EXPECT_FALSE(SaveToExcel(&view));
    EXPECT_TRUE(messages.shown.isEmpty());
    // The pattern catches both .xls and .xlsx, so neither name was written.
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.xls*")}).isEmpty());
}

TEST_F(ExcelExportTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes)
{
    const QString target = path(QStringLiteral("var.xlsx"));
    writeFile(target, "eski içerik");
    chosen = path(QStringLiteral("var.xls"));

    // The single answer refuses the overwrite question; the old content must stay byte for byte.
    messages.answers = {false};
    EXPECT_FALSE(SaveToExcel(&view));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].question);
    // The question names the .xlsx target, not the .xls the dialog returned.
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("var.xlsx")));
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("Üzerine yazılsın mı?")));
    EXPECT_EQ(readFile(target), QByteArray("eski içerik"));
    // no temporary files left behind either
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp")).size(), 0);

    // Clearing drops the first round's messages so the second round's checks see only its own.
    messages.clear();
    messages.answers = {true};
    EXPECT_TRUE(SaveToExcel(&view));
    const XlsxSheet sheet = readXlsx(target);
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.text(QStringLiteral("A2")), QStringLiteral("FLT-100"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp")).size(), 0);
}

// Replacing is one rename over the old file: when it fails, the old file is still there, whole.
TEST_F(ExcelExportTest, AFailedReplaceKeepsTheOldFile)
{
    const QString target = path(QStringLiteral("var.xlsx"));
    writeFile(target, "eski içerik");
    chosen = path(QStringLiteral("var.xls"));
    QString committedOver;
    // The hook gets the written file and the target; returning false stands for the rename
    // failing.
    installExcelCommit([&](const QString &, const QString &to) {
        committedOver = to;
        return false;
    });
    messages.answers = {true};
    const bool saved = SaveToExcel(&view);
    // Reset right after the call, so a failing check below cannot leave the hook installed for
    // later tests.
    installExcelCommit({});

    EXPECT_FALSE(saved);
    EXPECT_EQ(committedOver, target);
    EXPECT_EQ(readFile(target), QByteArray("eski içerik"));
    // The overwrite question comes first, then the failure message naming the target in native
    // separators.
    ASSERT_EQ(messages.shown.size(), 2); // the question, then the failure
    EXPECT_EQ(messages.shown[1].text,
              QStringLiteral("Hata : %1 dosyasının üzerine yazılamadı; dosya başka bir programda açık olabilir.")
                  .arg(QDir::toNativeSeparators(target)));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp")).size(), 0);
}

TEST_F(ExcelExportTest, AHiddenCostColumnIsNotExported)
{
    view.setColumnVisible(QStringLiteral("KDVNETMALIYET"), false);
    chosen = path(QStringLiteral("maliyetsiz.xlsx"));
    ASSERT_TRUE(SaveToExcel(&view));
    XlsxSheet sheet = readXlsx(chosen);
    ASSERT_TRUE(sheet.ok);
    // With the cost column hidden, seven captions remain and the seventh cell is empty.
    EXPECT_EQ(sheet.row(1, 7), (QStringList{"STOK KODU", "ÜRÜN ADI", "Stok", "LİSTE FİYATI", "BAKIYE", "TARİH", ""}));
    // The cost value must not appear in any cell at all.
    for (auto it = sheet.cells.cbegin(); it != sheet.cells.cend(); ++it)
        EXPECT_NE(it->value, QStringLiteral("18300.9")) << it.key().toStdString();

    // all fields: also those without a grid column, still not the hidden cost column
    const QString all = path(QStringLiteral("tum.xls"));
    // All fields adds "gizli", which has no grid column, yet still leaves out the hidden cost
    // column.
    ASSERT_TRUE(ExportViewToExcel(&view, all));
    sheet = readXlsx(path(QStringLiteral("tum.xlsx")));
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.row(1, 8), (QStringList{"STOK KODU", "ÜRÜN ADI", "Stok", "LİSTE FİYATI", "BAKIYE", "TARİH",
                                            "gizli", ""}));
    EXPECT_EQ(sheet.text(QStringLiteral("G4")), QStringLiteral("c"));

    // a user who may see costs gets them even though the grid hides the column
    ASSERT_TRUE(ExportViewToExcel(&view, path(QStringLiteral("yetkili.xlsx")), true));
    sheet = readXlsx(path(QStringLiteral("yetkili.xlsx")));
    EXPECT_EQ(sheet.text(QStringLiteral("F1")), QStringLiteral("KDV DAHİL NET MALİYET"));
    EXPECT_EQ(sheet.text(QStringLiteral("F2")), QStringLiteral("18300.9"));
    EXPECT_EQ(sheet.format(QStringLiteral("F2")), QStringLiteral("#,##0.00 \"TL\";-#,##0.00 \"TL\""));
}

TEST_F(ExcelExportTest, AllFieldsIncludeAVisibleCostColumn)
{
    ASSERT_TRUE(ExportViewToExcel(&view, path(QStringLiteral("hepsi.xlsx"))));
    const XlsxSheet sheet = readXlsx(path(QStringLiteral("hepsi.xlsx")));
    ASSERT_TRUE(sheet.ok);
    // Eight captions with "gizli" last: the visible cost column stays in the all-fields export.
    EXPECT_EQ(sheet.row(1, 8), (QStringList{"STOK KODU", "ÜRÜN ADI", "Stok", "LİSTE FİYATI", "BAKIYE",
                                            "KDV DAHİL NET MALİYET", "TARİH", "gizli"}));
}

TEST_F(ExcelExportTest, FailuresAreShownInTurkish)
{
    // The folder does not exist, so creating the file fails and the message ends with the .xlsx
    // name.
    chosen = path(QStringLiteral("yok/klasor/rapor.xls"));
    EXPECT_FALSE(SaveToExcel(&view));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].kind, int(Dikkat));
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Hata : Excel dosyası oluşturulamadı: ")))
        << messages.shown[0].text.toStdString();
    EXPECT_TRUE(messages.shown[0].text.endsWith(QStringLiteral("rapor.xlsx")));
}

// A locale whose decimal separator is a comma: an installed one, or one compiled into a temporary
// folder when the machine has the locale sources (minimal systems install only C).
const char *commaLocale(QTemporaryDir &folder)
{
    // Names are tried in order; a success leaves LC_NUMERIC set to it, so the caller must put C
    // back.
    static const char *const names[] = {"tr_TR.UTF-8", "tr_TR.utf8", "de_DE.UTF-8", "de_DE.utf8"};
    for (const char *l : names)
        if (std::setlocale(LC_NUMERIC, l))
            return l;
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("tr_TR"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                     folder.filePath(QStringLiteral("tr_TR.UTF-8"))});
    // waitForFinished is false on a timeout or when localedef cannot start; a finished run that
    // failed falls through to setlocale, which then fails.
    if (!localedef.waitForFinished(60000))
        return nullptr;
    // LOCPATH points the C library at the compiled locale in the temporary folder.
    qputenv("LOCPATH", QFile::encodeName(folder.path()));
    if (std::setlocale(LC_NUMERIC, "tr_TR.UTF-8"))
        return "tr_TR.UTF-8";
    // Unset on failure so later tests do not look in a folder that will be removed.
    qunsetenv("LOCPATH");
    return nullptr;
}

TEST_F(ExcelExportTest, NumbersAreWrittenWithAPointWhateverTheLocale)
{
    QTemporaryDir locales;
    const char *found = commaLocale(locales);
    if (!found) {
        // GTEST_SKIP returns from the test, so the locale is reset before it.
        std::setlocale(LC_NUMERIC, "C");
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    }
    chosen = path(QStringLiteral("virgul.xlsx"));
    const bool written = SaveToExcel(&view);
    // Copied into a std::string, since the next setlocale call may overwrite the buffer the
    // returned pointer refers to.
    const std::string after = std::setlocale(LC_NUMERIC, nullptr);
    // The locale and LOCPATH are restored before the assertions, so a failure cannot leave the
    // comma locale for other tests.
    std::setlocale(LC_NUMERIC, "C");
    qunsetenv("LOCPATH");
    ASSERT_TRUE(written);
    EXPECT_EQ(after, std::string(found)); // the caller's locale is put back
    const XlsxSheet sheet = readXlsx(chosen);
    EXPECT_EQ(sheet.text(QStringLiteral("D2")), QStringLiteral("15250.75"));
    EXPECT_EQ(sheet.text(QStringLiteral("G3")), QStringLiteral("45291.4375"));
}

TEST(ExcelFileName, ExtensionReplacedByXlsx)
{
    // Only the last extension is replaced, in any case; a dot in a folder name is not taken as
    // one, so rapor.tar.gz becomes rapor.tar.xlsx.
    const std::pair<const char *, const char *> cases[] = {
        {"/tmp/rapor.xls", "/tmp/rapor.xlsx"},
        {"rapor", "rapor.xlsx"},
        {"rapor.XLSX", "rapor.xlsx"},
        {"/tmp/v1.2/rapor", "/tmp/v1.2/rapor.xlsx"},
        {"/tmp/rapor.tar.gz", "/tmp/rapor.tar.xlsx"},
        {"C:/Belgeler/Stok Listesi.xls", "C:/Belgeler/Stok Listesi.xlsx"},
    };
    for (const auto &[chosen, written] : cases)
        EXPECT_EQ(excelFileName(QString::fromUtf8(chosen)), QString::fromUtf8(written)) << chosen;
}

} // namespace
