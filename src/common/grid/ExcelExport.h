#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class GridModel;
class GridView;
class QWidget;

// Export of grids to Excel workbooks (.xlsx). Every "Excel'e Aktar" entry calls SaveToExcel with
// its grid; the sales rep order analysis calls ExportViewToExcel with a file name of its own.
//
// Values are written as what they are: numbers as numbers with the column's format translated to
// Excel's, dates as dates, texts as texts; rows in the grid's current order. The workbook is written
// in constant-memory mode (each row goes to a temporary file as soon as it is complete) into a
// temporary name beside the target, which replaces the target only when the workbook is complete,
// so a failed export never leaves a damaged file where the old one was.

// The save dialog: returns the chosen path, empty when the user cancels. Tests install one that
// answers with a path; an empty function puts back the standard file dialog.
using ExcelFileDialog = std::function<QString(QWidget *parent, const QString &caption, const QString &filter)>;
void installExcelFileDialog(ExcelFileDialog dialog);

// The last step of a write: the complete temporary file takes the target's name in one rename
// that replaces an existing file, so a failure leaves the old file or the new one, never
// neither. Tests install one that fails; an empty function puts back the real rename.
using ExcelCommit = std::function<bool(const QString &temporary, const QString &target)>;
void installExcelCommit(ExcelCommit commit);

struct ExcelExportOptions {
    bool allFields = false;     // every field of the result set, also those the grid does not show
    bool costAllowed = false;   // the user may see cost columns even where the grid hides them
    bool constantMemory = true; // off only to compare memory use
    // A picture (PNG) written on a second sheet of that name, e.g. the chart beside an analysis
    // grid; nothing when empty.
    QByteArray picturePng;
    QString pictureSheet;
};

// One column of the sheet.
struct ExcelField {
    int sourceColumn = -1; // result-set column; -1 writes an empty column
    QString caption;
    QString format;        // the grid column's format; empty writes values as they are
    bool raw = false;      // icon columns: their codes, not a format
    int widthPixels = 0;
};

// The columns an export writes: the grid's visible columns in screen order, or with allFields every
// field of the result set (captions and formats from the grid where it has a column for the field).
// A cost column the grid hides is left out unless costAllowed.
QList<ExcelField> excelFields(const GridView &grid, const ExcelExportOptions &options);

// Writes the model's rows in its current order. Returns an empty text on success, otherwise what
// went wrong, in Turkish, for the user.
QString writeXlsx(const GridModel &model, const QList<ExcelField> &fields, const QString &path,
                  const ExcelExportOptions &options = {});

// The name actually written: the chosen name with its extension replaced by ".xlsx".
QString excelFileName(const QString &chosen);

// Asks for a file name and writes the grid's visible columns. Asks before replacing an existing
// file; shows "Hata : ..." when writing fails. True when a file was written.
bool SaveToExcel(GridView *grid, QWidget *parent = nullptr);
// The same with options (a picture sheet); the columns are always the ones the grid shows.
bool SaveToExcel(GridView *grid, QWidget *parent, const ExcelExportOptions &options);

// Writes every field of the grid's result set to fileName (extension replaced by ".xlsx").
bool ExportViewToExcel(GridView *grid, const QString &fileName, bool costAllowed = false);
