/*
 * Exports a grid's rows to an .xlsx workbook through libxlsxwriter. The public entry points take
 * or ask for a file name and turn it into an .xlsx name with excelFileName. exportGrid then
 * confirms any overwrite and calls writeXlsx with the columns chosen by excelFields. writeXlsx
 * writes a bold header row and one sheet row per model row, and closes the workbook into a
 * randomly named temporary file beside the target. Only after workbook_close succeeds does the
 * commit step (the installed hook or renameOver) give the temporary file the target's name. On any
 * failure the temporary file is removed and a Turkish message is returned. The file dialog and the
 * commit step are held in function-local statics that tests replace through the install functions.
 */
#include "common/grid/ExcelExport.h"

#include "common/grid/GridModel.h"
#include "common/grid/GridView.h"
#include "core/Messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRandomGenerator>

#include <xlsxwriter.h>

#include <clocale>
#include <filesystem>
#include <string>

namespace {

// installExcelFileDialog and askFileName share this one holder; while it is empty the standard Qt
// save dialog is used.
ExcelFileDialog &fileDialog()
{
    static ExcelFileDialog dialog;
    return dialog;
}

// installExcelCommit and writeXlsx share this holder; while it is empty the commit goes through
// renameOver.
ExcelCommit &commitHook()
{
    static ExcelCommit commit;
    return commit;
}

// rename(2) on POSIX and MoveFileEx with MOVEFILE_REPLACE_EXISTING on Windows: the target is
// replaced in one step, there is no moment without a file of that name.
bool renameOver(const QString &temporary, const QString &target)
{
    // The error_code overload turns a failed rename into a false result instead of an exception;
    // both paths are built from UTF-16 text rather than the local 8-bit encoding.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(temporary.toStdU16String()),
                            std::filesystem::path(target.toStdU16String()), error);
    return !error;
}

QString askFileName(QWidget *parent)
{
    const QString caption = QStringLiteral("Excel'e Aktar");
    const QString filter = QStringLiteral("Excel  (*.xlsx *.xls)");
    // An installed dialog replaces the Qt dialog completely, including its overwrite behaviour.
    if (fileDialog())
        return fileDialog()(parent, caption, filter);
    // The name is changed to .xlsx after the dialog, so the question about replacing a file is
    // asked afterwards about the name really written.
    return QFileDialog::getSaveFileName(parent, caption, QString(), filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

// libxlsxwriter prints numbers through the C library; a decimal comma would corrupt the sheet.
class CNumericLocale {
public:
    // The current LC_NUMERIC name is copied into a std::string because the pointer setlocale
    // returns may be overwritten by the next setlocale call; a null answer falls back to "C".
    CNumericLocale()
    {
        const char *current = std::setlocale(LC_NUMERIC, nullptr);
        m_saved = current ? current : "C";
        std::setlocale(LC_NUMERIC, "C");
    }
    // Restores the saved locale when the guard leaves scope, so every early return in writeXlsx
    // also restores it.
    ~CNumericLocale() { std::setlocale(LC_NUMERIC, m_saved.c_str()); }
    CNumericLocale(const CNumericLocale &) = delete;
    CNumericLocale &operator=(const CNumericLocale &) = delete;

private:
    std::string m_saved;
};

// Format limits of an .xlsx sheet: rows including the header row, columns, and characters per
// cell.
constexpr int kMaxSheetRows = 1048576;
constexpr int kMaxSheetColumns = 16384;
constexpr qsizetype kMaxCellText = 32767;

// Chooses how writeCell converts a stored value: Plain writes it as stored, Number parses text
// into numbers, DateTime turns values into Excel dates.
enum class FieldKind { Plain, Number, DateTime };

// A source of -1 writes an empty column; a null format means the default cell style. Formats are
// created by and belong to the workbook.
struct SheetColumn {
    int source = -1;
    FieldKind kind = FieldKind::Plain;
    lxw_format *format = nullptr;
};

// The temporary-file case names the temp directory, because writeXlsx hands QDir::tempPath() to
// libxlsxwriter as its work directory.
QString closeError(lxw_error error, const QString &target)
{
    const QString name = QDir::toNativeSeparators(target);
    switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
        return QStringLiteral("Excel dosyası oluşturulamadı: %1").arg(name);
    case LXW_ERROR_CREATING_TMPFILE:
        return QStringLiteral("Excel dosyası için geçici dosya oluşturulamadı (%1).")
            .arg(QDir::toNativeSeparators(QDir::tempPath()));
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QStringLiteral("Excel dosyası için bellek yetmedi: %1").arg(name);
    default:
        return QStringLiteral("Excel dosyası yazılamadı: %1 (%2)").arg(name, QString::fromUtf8(lxw_strerror(error)));
    }
}

// Milliseconds go into the fractional seconds, e.g. 12:30:15.250 gives sec = 15.25.
lxw_datetime toLxw(const QDateTime &dt)
{
    lxw_datetime out{};
    out.year = dt.date().year();
    out.month = dt.date().month();
    out.day = dt.date().day();
    out.hour = dt.time().hour();
    out.min = dt.time().minute();
    out.sec = dt.time().second() + dt.time().msec() / 1000.0;
    return out;
}

// Text longer than the cell limit is cut to its first kMaxCellText UTF-16 units before the UTF-8
// conversion.
void writeText(lxw_worksheet *ws, lxw_row_t row, lxw_col_t col, const QString &text)
{
    const QByteArray utf8 = (text.size() > kMaxCellText ? text.left(kMaxCellText) : text).toUtf8();
    worksheet_write_string(ws, row, col, utf8.constData(), nullptr);
}

// Writes one cell; nothing for NULL and for binary values.
lxw_error writeCell(lxw_worksheet *ws, lxw_row_t row, lxw_col_t col, const SheetColumn &c,
                    const db::ResultSet &rs, int sourceRow)
{
    // A field with no result-set column leaves the cell empty.
    if (c.source < 0)
        return LXW_NO_ERROR;
    switch (rs.cellType(sourceRow, c.source)) {
    case db::ResultSet::CellType::Null:
    case db::ResultSet::CellType::Blob:
        return LXW_NO_ERROR;
    case db::ResultSet::CellType::Integer:
    case db::ResultSet::CellType::Float:
        // A number in a date column leaves the switch and goes through the date conversion below.
        if (c.kind == FieldKind::DateTime)
            break;
        return worksheet_write_number(ws, row, col, rs.toDouble(sourceRow, c.source), c.format);
    case db::ResultSet::CellType::Text:
        if (c.kind == FieldKind::Number) {
            bool ok = false;
            const QString text = rs.str(sourceRow, c.source);
            const double v = text.trimmed().toDouble(&ok);
            if (ok)
                return worksheet_write_number(ws, row, col, v, c.format);
            writeText(ws, row, col, text);
            return LXW_NO_ERROR;
        }
        if (c.kind == FieldKind::DateTime)
            break;
        writeText(ws, row, col, rs.str(sourceRow, c.source));
        return LXW_NO_ERROR;
    }
    // Only DateTime columns get here. A value that is not a valid date, or whose year lies outside
    // 1900..9999 (the range of Excel dates), is written as its text.
    const QDateTime dt = rs.toDateTime(sourceRow, c.source);
    if (!dt.isValid() || dt.date().year() < 1900 || dt.date().year() > 9999) {
        writeText(ws, row, col, rs.str(sourceRow, c.source));
        return LXW_NO_ERROR;
    }
    lxw_datetime value = toLxw(dt);
    return worksheet_write_datetime(ws, row, col, &value, c.format);
}

// The temporary file lies in the target's own folder, so the final rename stays on one file
// system. A target "rapor.xlsx" gives ".~rapor.xlsx.<8 hex digits>.tmp"; the hex is a random
// 32-bit number padded with zeros.
QString temporaryNameBeside(const QString &target)
{
    const QFileInfo fi(target);
    return fi.absolutePath() + QStringLiteral("/.~%1.%2.tmp")
                                   .arg(fi.fileName())
                                   .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

} // namespace

// Moving in an empty function puts back the standard dialog.
void installExcelFileDialog(ExcelFileDialog dialog)
{
    fileDialog() = std::move(dialog);
}

// Moving in an empty function puts back renameOver.
void installExcelCommit(ExcelCommit commit)
{
    commitHook() = std::move(commit);
}

// Only the file-name part loses its last extension, so a dot in a folder name is kept.
// "C:/a.b/rapor.xls" gives "C:/a.b/rapor.xlsx", "notlar" gives "notlar.xlsx", and "arsiv.tar.gz"
// gives "arsiv.tar.xlsx".
QString excelFileName(const QString &chosen)
{
    const QString fileName = QFileInfo(chosen).fileName();
    const QString folder = chosen.left(chosen.size() - fileName.size());
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return folder + (dot >= 0 ? fileName.left(dot) : fileName) + QStringLiteral(".xlsx");
}

QList<ExcelField> excelFields(const GridView &grid, const ExcelExportOptions &options)
{
    const GridModel &model = *grid.gridModel();
    const GridLayout &layout = model.gridLayout();
    // Maps a grid column to a field. An icon column is marked raw so its codes are written without
    // the format, and the width is the column's current width on screen.
    auto fromColumn = [&](int column) {
        const GridColumn &c = layout.columns[column];
        ExcelField f;
        f.sourceColumn = model.sourceColumn(column);
        f.caption = model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        f.format = c.format;
        f.raw = !c.iconMap.isEmpty();
        f.widthPixels = grid.columnWidth(column);
        return f;
    };

    QList<ExcelField> fields;
    // Default mode: only the columns the grid shows, in on-screen order.
    if (!options.allFields) {
        for (const int column : grid.visibleColumnsInViewOrder())
            fields << fromColumn(column);
        return fields;
    }
    const db::ResultSet &rs = model.resultSet();
    // allFields mode follows the result set's column order, not the grid's. A field with no grid
    // column keeps its field name as caption and has no format.
    for (int source = 0; source < rs.columnCount(); ++source) {
        const int column = layout.indexOf(rs.columnName(source));
        if (column < 0) {
            ExcelField f;
            f.sourceColumn = source;
            f.caption = rs.columnName(source);
            fields << f;
            continue;
        }
        const bool hidden = grid.isColumnHidden(column);
        // Hidden columns that are not cost columns are still exported in this mode.
        if (hidden && layout.columns[column].cost && !options.costAllowed)
            continue; // what the user's profile hides from them stays out of the file too
        ExcelField f = fromColumn(column);
        if (f.caption.isEmpty())
            f.caption = rs.columnName(source);
        // A hidden column has no width on screen, so the width comes from the layout; a -1 there
        // becomes 64 pixels in writeXlsx.
        if (hidden)
            f.widthPixels = layout.columns[column].width;
        fields << f;
    }
    return fields;
}

QString writeXlsx(const GridModel &model, const QList<ExcelField> &fields, const QString &path,
                  const ExcelExportOptions &options)
{
    // The header takes one sheet row, so at most 1048575 data rows fit; a model with 1048576 rows
    // is refused before any file is created.
    const int rows = model.rowCount();
    if (rows + 1 > kMaxSheetRows)
        return QStringLiteral("Excel sayfası en çok %1 satır alır; tabloda %2 satır var.")
            .arg(kMaxSheetRows - 1)
            .arg(rows);
    if (fields.size() > kMaxSheetColumns)
        return QStringLiteral("Excel sayfası en çok %1 kolon alır.").arg(kMaxSheetColumns);

    // Kept for the whole write, including workbook_close, which is when libxlsxwriter produces the
    // XML.
    const CNumericLocale cLocale;
    const QString temporary = temporaryNameBeside(path);
    const QByteArray fileName = QFile::encodeName(temporary);
    // Held in a named QByteArray so the pointer given in wbOptions.tmpdir stays valid for the rest
    // of the function.
    QByteArray tmpdir = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options wbOptions{};
    wbOptions.constant_memory = options.constantMemory ? LXW_TRUE : LXW_FALSE;
    wbOptions.tmpdir = tmpdir.data();
    // The workbook is created under the temporary name; the target is not touched until the
    // commit.
    lxw_workbook *workbook = workbook_new_opt(fileName.constData(), &wbOptions);
    if (!workbook)
        return QStringLiteral("Excel dosyası oluşturulamadı: %1").arg(QDir::toNativeSeparators(path));
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);

    lxw_format *header = workbook_add_format(workbook);
    format_set_bold(header);
    format_set_align(header, LXW_ALIGN_CENTER);
    format_set_align(header, LXW_ALIGN_VERTICAL_CENTER);

    // Entry i describes sheet column i and the field at index i.
    std::vector<SheetColumn> columns(size_t(fields.size()));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const ExcelField &f = fields[i];
        SheetColumn &c = columns[size_t(i)];
        c.source = f.sourceColumn;
        QString numFormat;
        // Raw fields keep FieldKind::Plain, so icon codes are written as stored.
        if (!f.raw) {
            switch (gridFormatKind(f.format)) {
            case GridFormatKind::Number:
                c.kind = FieldKind::Number;
                numFormat = TurkishNumberFormat(f.format).excelFormat();
                break;
            case GridFormatKind::DateTime:
                c.kind = FieldKind::DateTime;
                numFormat = excelDateFormat(f.format);
                break;
            case GridFormatKind::Plain:
                break;
            }
        }
        // Plain columns get no format and use Excel's default cell style.
        if (!numFormat.isEmpty()) {
            c.format = workbook_add_format(workbook);
            format_set_num_format(c.format, numFormat.toUtf8().constData());
        }
        const lxw_col_t col = lxw_col_t(i);
        // A field with no width gets 64 pixels.
        worksheet_set_column_pixels(sheet, col, col, f.widthPixels > 0 ? f.widthPixels : 64, nullptr);
        const QByteArray caption = f.caption.toUtf8();
        worksheet_write_string(sheet, 0, col, caption.constData(), header);
    }
    // Freezes the header row so it stays in view while scrolling.
    worksheet_freeze_panes(sheet, 1, 0);

    const db::ResultSet &rs = model.resultSet();
    lxw_error failure = LXW_NO_ERROR;
    // Stops at the first real error. An over-long string is not counted as a failure.
    for (int r = 0; r < rows && failure == LXW_NO_ERROR; ++r) {
        // Sheet rows follow the model's current row order; sourceRow gives the matching result-set
        // row.
        const int sourceRow = model.sourceRow(r);
        for (size_t i = 0; i < columns.size(); ++i) {
            const lxw_error e = writeCell(sheet, lxw_row_t(r + 1), lxw_col_t(i), columns[i], rs, sourceRow);
            if (e != LXW_NO_ERROR && e != LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED) {
                failure = e;
                break;
            }
        }
    }

    // The picture sheet is written only after the data has been written without error; its default
    // name is "Grafik". A null sheet, which libxlsxwriter returns for a name it rejects, is
    // reported as a name already in use.
    if (failure == LXW_NO_ERROR && !options.picturePng.isEmpty()) {
        const QByteArray name = (options.pictureSheet.isEmpty() ? QStringLiteral("Grafik") : options.pictureSheet).toUtf8();
        lxw_worksheet *pictureSheet = workbook_add_worksheet(workbook, name.constData());
        if (!pictureSheet)
            failure = LXW_ERROR_SHEETNAME_ALREADY_USED;
        else
            failure = worksheet_insert_image_buffer(pictureSheet, 1, 1,
                                                    reinterpret_cast<const unsigned char *>(options.picturePng.constData()),
                                                    size_t(options.picturePng.size()));
    }

    // The workbook is closed even after a failure, which frees it. An earlier error takes
    // precedence over the result of closing.
    const lxw_error closed = workbook_close(workbook);
    if (failure == LXW_NO_ERROR)
        failure = closed;
    // A failed write removes only the temporary file, so an existing target stays as it was.
    if (failure != LXW_NO_ERROR) {
        QFile::remove(temporary);
        return closeError(failure, path);
    }
    const bool committed = commitHook() ? commitHook()(temporary, path) : renameOver(temporary, path);
    if (!committed) {
        QFile::remove(temporary);
        // If the target still exists after a failed commit, the message says it could not be
        // replaced (for example because another program has it open); otherwise it gives a general
        // save error.
        if (QFileInfo::exists(path))
            return QStringLiteral("%1 dosyasının üzerine yazılamadı; dosya başka bir programda açık olabilir.")
                .arg(QDir::toNativeSeparators(path));
        return QStringLiteral("Excel dosyası kaydedilemedi: %1").arg(QDir::toNativeSeparators(path));
    }
    // An empty string means success.
    return QString();
}

namespace {

// The overwrite question is asked about the final .xlsx name; answering No returns false and
// writes nothing. Errors are shown to the user and reported as false.
bool exportGrid(GridView *grid, const QString &path, const ExcelExportOptions &options)
{
    if (QFileInfo::exists(path)
        && !SorguGoster(QStringLiteral("%1 dosyası zaten var. Üzerine yazılsın mı?").arg(QDir::toNativeSeparators(path))))
        return false;
    QString error;
    {
        // a large grid takes seconds to write; the user sees that the program is busy
        QApplication::setOverrideCursor(Qt::WaitCursor);
        error = writeXlsx(*grid->gridModel(), excelFields(*grid, options), path, options);
        QApplication::restoreOverrideCursor();
    }
    if (!error.isEmpty()) {
        UyariGoster(QStringLiteral("Hata : ") + error, Dikkat);
        return false;
    }
    return true;
}

} // namespace

// Default options export the grid's shown columns only.
bool SaveToExcel(GridView *grid, QWidget *parent)
{
    if (!grid)
        return false;
    const QString chosen = askFileName(parent ? parent : grid->window());
    if (chosen.isEmpty())
        return false;
    return exportGrid(grid, excelFileName(chosen), ExcelExportOptions{});
}

bool SaveToExcel(GridView *grid, QWidget *parent, const ExcelExportOptions &options)
{
    if (!grid)
        return false;
    const QString chosen = askFileName(parent ? parent : grid->window());
    if (chosen.isEmpty())
        return false;
    // Only allFields is overridden; the picture and memory options pass through unchanged.
    ExcelExportOptions shown = options;
    shown.allFields = false;
    return exportGrid(grid, excelFileName(chosen), shown);
}

// No file dialog here, but exportGrid still asks before an existing file is replaced.
bool ExportViewToExcel(GridView *grid, const QString &fileName, bool costAllowed)
{
    if (!grid || fileName.isEmpty())
        return false;
    ExcelExportOptions options;
    options.allFields = true;
    options.costAllowed = costAllowed;
    return exportGrid(grid, excelFileName(fileName), options);
}
