/*
 * Keeps an INI file as a list of its lines and answers lookups by scanning them. findSection finds
 * a header, sectionEnd finds the next header, and findKey finds a key line between the two. load
 * must come before value or setValue, which work only on the lines in memory, and save writes
 * every line back with the line ending the file had.
 */
#include "core/IniFile.h"

#include "core/TurkishCodePage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

bool isSectionHeader(const QString &trimmed)
{
    return trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'));
}

QString sectionName(const QString &trimmed)
{
    return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

bool isComment(const QString &trimmed)
{
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

// A file written by a Windows installer may be in the Turkish ANSI code page rather than UTF-8.
QString decodeText(const QByteArray &bytes)
{
    QByteArray body = bytes;
    // A leading UTF-8 byte order mark is dropped before decoding.
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    // Any invalid UTF-8 sequence sends the whole body to the code page 1254 decoder instead.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (utf8.hasError())
        return fromCp1254(body);
    return text;
}

} // namespace

IniFile::IniFile(const QString &path)
    : m_path(path)
{
}

bool IniFile::load()
{
    m_lines.clear();
    m_crlf = false;
    const QFileInfo info(m_path);
    // A missing file loads as empty and succeeds, so setValue followed by save can create it.
    if (!info.exists())
        return true;
    QFile file(m_path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        return false;
    const QString text = decodeText(file.readAll());
    // A single CRLF anywhere in the file makes save write CRLF after every line.
    m_crlf = text.contains(QLatin1String("\r\n"));
    m_lines = QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    // The final newline would leave an empty last element; dropping it keeps save from adding a
    // blank line.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
    return true;
}

int IniFile::findSection(const QString &section) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString trimmed = m_lines.at(i).trimmed();
        // The first matching header wins, so a duplicate section further down is never read.
        if (isSectionHeader(trimmed) && sectionName(trimmed).compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int IniFile::sectionEnd(int headerLine) const
{
    int i = headerLine + 1;
    while (i < m_lines.size() && !isSectionHeader(m_lines.at(i).trimmed()))
        ++i;
    return i;
}

int IniFile::findKey(int headerLine, const QString &key) const
{
    const int end = sectionEnd(headerLine);
    for (int i = headerLine + 1; i < end; ++i) {
        const QString &line = m_lines.at(i);
        const int equals = line.indexOf(QLatin1Char('='));
        // Lines without '=' and comment lines are skipped. The key is the text before the first
        // '=', so a value may itself contain '='.
        if (equals < 0 || isComment(line.trimmed()))
            continue;
        if (line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const int header = findSection(section);
    if (header < 0)
        return std::nullopt;
    const int line = findKey(header, key);
    if (line < 0)
        return std::nullopt;
    const QString &text = m_lines.at(line);
    // Only the first '=' splits the line; for example, key=ab== yields ab==.
    QString value = text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed();
    // Windows drops one pair of surrounding quotes.
    if (value.size() >= 2 && value.front() == value.back()
        && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')))
        value = value.mid(1, value.size() - 2);
    return value;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString entry = key + QLatin1Char('=') + value;
    int header = findSection(section);
    if (header < 0) {
        // A new section is appended at the end, preceded by a blank line unless the file already
        // ends in one.
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        m_lines.append(entry);
        return;
    }
    const int line = findKey(header, key);
    if (line >= 0) {
        m_lines[line] = entry;
        return;
    }
    // After the section's last non-blank line, so a blank separator before the next section stays.
    int insertAt = sectionEnd(header);
    while (insertAt > header + 1 && m_lines.at(insertAt - 1).trimmed().isEmpty())
        --insertAt;
    m_lines.insert(insertAt, entry);
}

bool IniFile::save() const
{
#ifdef Q_OS_WIN
    // On Windows, a file that is not yet on disk is written with CRLF.
    const bool crlf = m_crlf || !QFileInfo::exists(m_path);
#else
    const bool crlf = m_crlf;
#endif
    const QString newline = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text;
    for (const QString &line : m_lines)
        text += line + newline;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Text is always saved as UTF-8, even when load decoded it as code page 1254.
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}
