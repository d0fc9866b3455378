#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// Renders numbers the way the screens' display formats ask, with Turkish separators ('.' for
// thousands, ',' for decimals). The formats are the Delphi FormatFloat kind the grids are designed
// with: up to three sections "positive;negative;zero"; '0' a required digit, '#' an optional one,
// '.' the decimal point, ',' anywhere switches thousands separators on, quoted or other characters
// are literal text (so "0.00 %" shows 12.5 as "12,50 %", nothing is scaled). With one section a
// negative value gets a minus; with two the negative section supplies its own. Rounding is half
// away from zero on the shortest decimal form of the value, so 1.005 shows as "1,01" as the user
// who typed it expects, not "1,00" as its binary neighbour would give. An empty format is the
// plain form: every significant digit, a decimal comma, no grouping.
//
// Parse once (the grid model keeps one per column) and call toString() per cell: it builds the
// returned text and allocates nothing else.
class TurkishNumberFormat {
public:
    TurkishNumberFormat() = default;
    explicit TurkishNumberFormat(const QString &format);

    bool isEmpty() const { return m_count == 0; }
    const QString &source() const { return m_source; }

    QString toString(double value) const;
    QString toString(qlonglong value) const;

    // The same format in Excel's number-format language ("#,##0.00;-#,##0.00"); empty for the
    // plain form (Excel's General).
    QString excelFormat() const;

    // One-off helpers that parse the format on every call.
    static QString format(const QString &format, double value);
    static QString format(const QString &format, qlonglong value);

private:
    struct Section {
        QString prefix;
        QString suffix;
        int minInt = 0;    // '0' placeholders before the decimal point
        int minDec = 0;    // decimals always shown
        int maxDec = 0;    // decimals shown when not zero
        bool grouping = false;
        bool hasDigits = false;
        bool empty = true; // nothing between the semicolons: the positive section stands in
    };
    static Section parseSection(const QString &text);
    QString render(bool negative, const char *intDigits, int intLen, const char *fracDigits,
                   int fracLen) const;

    Section m_sections[3];
    int m_count = 0;
    QString m_source;
};

// A Qt date/time format for grid cells. Formats made only of numeric fields (d, dd, M, MM, yy,
// yyyy, h, hh, H, HH, m, mm, s, ss) and separators are parsed once and rendered without the
// locale machinery, which is what a grid repainting hundreds of date cells wants; names of months
// and days, AM/PM and quoted text go through QLocale(QLocale::Turkish).
class GridDateFormat {
public:
    GridDateFormat() = default;
    explicit GridDateFormat(const QString &format);

    const QString &source() const { return m_source; }
    QString toString(const QDateTime &value) const;

private:
    struct Token {
        char16_t field = 0; // 'd', 'M', 'y', 'H', 'm', 's', or 0 for a literal character
        int width = 0;
        char16_t literal = 0;
    };
    QString m_source;
    QList<Token> m_tokens;
    bool m_simple = false;
};

// What a column's format string describes.
enum class GridFormatKind { Plain, Number, DateTime };
GridFormatKind gridFormatKind(const QString &format);

// A Qt date/time format ("dd.MM.yyyy HH:mm") in Excel's language ("dd.mm.yyyy hh:mm").
QString excelDateFormat(const QString &qtFormat);
