#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A sectioned key=value file read and written the way Windows tools treat INI files: section and
// key names match without regard to case, values are kept as written (base64 '=' and '/' included),
// and writing a key rewrites only its line, so comments and other entries stay as they were.
class IniFile {
public:
    explicit IniFile(const QString &path);

    // Reads the file. A missing file is an empty, readable file; false when it exists but cannot
    // be read (no permission, a folder of that name).
    bool load();
    std::optional<QString> value(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value);
    // Writes the file through a temporary file; false on any error.
    bool save() const;

    const QString &path() const { return m_path; }

private:
    int findSection(const QString &section) const;
    int sectionEnd(int headerLine) const;
    int findKey(int headerLine, const QString &key) const;

    QString m_path;
    QStringList m_lines;
    bool m_crlf = false;
};
