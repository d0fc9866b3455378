/*
 * Reads an exported .xlsx back for tests by piping two zip entries out of the system's unzip: the
 * first worksheet and the style sheet. readXlsx first turns the style sheet into a map from cell
 * style index to number format code. It then walks the worksheet's c elements and stores each
 * cell's type, style and text under its reference. XlsxSheet's accessors look a reference up, give
 * empty text for a missing cell and resolve a cell's style to its format.
 */
#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QXmlStreamReader>

// Reads back what the export wrote: the cells of the first sheet and the number format of each
// cell style, taken out of the .xlsx with the system's unzip.
struct XlsxCell {
    QString type;   // "inlineStr", "s", "n" (default) ...
    QString value;  // text of an inline string, or the number as written
    // Index into cellXfs, taken from the s attribute; toInt of an absent attribute gives 0.
    int style = 0;
};

struct XlsxSheet {
    bool ok = false;
    QMap<QString, XlsxCell> cells;  // "A1" -> cell
    QMap<int, QString> styleFormat; // cell style index -> number format code

    bool has(const QString &ref) const { return cells.contains(ref); }
    QString text(const QString &ref) const { return cells.value(ref).value; }
    QString format(const QString &ref) const { return styleFormat.value(cells.value(ref).style); }
    QStringList row(int row, int columns) const
    {
        QStringList out;
        for (int c = 0; c < columns; ++c)
            out << text(QString(QChar(u'A' + c)) + QString::number(row));
        return out;
    }
};

inline QByteArray unzipEntry(const QString &file, const QString &entry)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, entry});
    // A failed start, a run past 30 seconds or a non-zero exit all return an empty array, which
    // readXlsx treats as unreadable.
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return QByteArray();
    return unzip.readAllStandardOutput();
}

inline XlsxSheet readXlsx(const QString &file)
{
    XlsxSheet sheet;
    const QByteArray sheetXml = unzipEntry(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QByteArray stylesXml = unzipEntry(file, QStringLiteral("xl/styles.xml"));
    if (sheetXml.isEmpty() || stylesXml.isEmpty())
        return sheet;

    // Excel's built-in formats that libxlsxwriter refers to by number instead of writing them.
    QMap<int, QString> numFmts{{0, QString()}, {1, QStringLiteral("0")}, {2, QStringLiteral("0.00")},
                               {3, QStringLiteral("#,##0")}, {4, QStringLiteral("#,##0.00")}};
    QList<int> xfFormats;
    QXmlStreamReader styles(stylesXml);
    // Only xf elements inside cellXfs are counted, because cellStyleXfs also holds xf elements and
    // counting those would shift the indices that cells' s attributes refer to.
    bool inCellXfs = false;
    while (!styles.atEnd()) {
        styles.readNext();
        if (styles.isStartElement() && styles.name() == u"numFmt")
            numFmts.insert(styles.attributes().value(QLatin1String("numFmtId")).toInt(),
                           styles.attributes().value(QLatin1String("formatCode")).toString());
        else if (styles.isStartElement() && styles.name() == u"cellXfs")
            inCellXfs = true;
        else if (styles.isEndElement() && styles.name() == u"cellXfs")
            inCellXfs = false;
        else if (inCellXfs && styles.isStartElement() && styles.name() == u"xf")
            xfFormats << styles.attributes().value(QLatin1String("numFmtId")).toInt();
    }
    for (int i = 0; i < xfFormats.size(); ++i)
        sheet.styleFormat.insert(i, numFmts.value(xfFormats[i]));

    QXmlStreamReader xml(sheetXml);
    QString ref;
    XlsxCell cell;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"c") {
            ref = xml.attributes().value(QLatin1String("r")).toString();
            cell = XlsxCell();
            cell.type = xml.attributes().value(QLatin1String("t")).toString();
            cell.style = xml.attributes().value(QLatin1String("s")).toInt();
        } else if (xml.isStartElement() && (xml.name() == u"v" || xml.name() == u"t")) {
            // Appending joins every v or t inside one cell, so an inline string split into runs
            // comes back whole; for type s the value is the shared string index, since
            // sharedStrings.xml is never read.
            cell.value += xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == u"c") {
            sheet.cells.insert(ref, cell);
        }
    }
    sheet.ok = !xml.hasError();
    return sheet;
}
