#pragma once

// What a person reading a PDF sees, through poppler's pdftotext and pdfinfo.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace pdf_test {

inline QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of every page, in layout order, with runs of blanks made one.
inline QStringList pageTexts(const QString &pdf)
{
    QStringList pages =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                          QStringLiteral("-")})
            .split(QChar(u'\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString &p : pages)
        p.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return pages;
}

inline QString text(const QString &pdf)
{
    return pageTexts(pdf).join(QChar(u'\n'));
}

// The lines of a page without the blanks around them.
inline QStringList lines(const QString &pageText)
{
    QStringList out;
    for (const QString &l : pageText.split(QChar(u'\n')))
        if (!l.trimmed().isEmpty())
            out << l.trimmed();
    return out;
}

// Without any blank: pdftotext closes up a letter-spaced title ("S İ P A R İ Ş" reads "SİPARİŞ").
inline QString compact(QString s)
{
    s.remove(QRegularExpression(QStringLiteral("\\s+")));
    return s;
}

inline int pageCount(const QString &pdf)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(run(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace pdf_test
