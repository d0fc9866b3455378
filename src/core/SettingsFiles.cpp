/*
 * Helpers that resolve settings file names against the program folder and read or write single INI
 * keys and registry values. Each INI call loads the whole file again, and IniYaz saves the whole
 * file back. Registry paths go under SOFTWARE in HKEY_LOCAL_MACHINE on Windows. On other systems
 * they go to user-scope native settings, with the backslashes turned into group separators.
 */
#include "core/Utilities.h"

#include "core/IniFile.h"
#include "core/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QSettings>

#include <memory>

QString programFolder()
{
    // applicationDirPath needs an application instance, so before one exists the current directory
    // is used.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

namespace {

QString settingsPath(const QString &fileName)
{
    return QDir(programFolder()).filePath(fileName);
}

std::unique_ptr<QSettings> openRegistry(const QString &path)
{
    // The path is expected to start with a backslash: "\Microsoft\..." becomes
    // "SOFTWARE\Microsoft\...".
    const QString key = QStringLiteral("SOFTWARE") + path;
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_LOCAL_MACHINE\\") + key, QSettings::NativeFormat);
#else
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QStringLiteral("Lurda"), QStringLiteral("Kayit"));
    // With the backslashes replaced, the path becomes a nested QSettings group such as
    // "SOFTWARE/Microsoft/MSSQLServer/...".
    settings->beginGroup(QString(key).replace(QLatin1Char('\\'), QLatin1Char('/')));
    return settings;
#endif
}

} // namespace

QString IniOku(const QString &fileName, const QString &section, const QString &key, const QString &defaultValue)
{
    const QString path = settingsPath(fileName);
    IniFile ini(path);
    // One start reads the file dozens of times: an unreadable file is told once, not per read,
    // and again only after it has been readable in between.
    static QSet<QString> reported;
    if (!ini.load()) {
        if (!reported.contains(path)) {
            reported.insert(path);
            // Our form of the system error box of the settings reader.
            UyariGoster(QStringLiteral("Ini dosyadan okunamadı"), Uyari);
        }
        // An unreadable file gives an empty string, not defaultValue.
        return QString();
    }
    // A successful load clears the path, so a later failure is reported again.
    reported.remove(path);
    return ini.value(section, key).value_or(defaultValue);
}

bool IniYaz(const QString &fileName, const QString &section, const QString &key, const QString &value)
{
    IniFile ini(settingsPath(fileName));
    // A file that fails to load is not written, and the call returns false.
    if (!ini.load())
        return false;
    ini.setValue(section, key, value);
    return ini.save();
}

bool RegYaz(const QString &path, const QString &name, const QString &value)
{
    auto settings = openRegistry(path);
    // When the key cannot be written, for example HKEY_LOCAL_MACHINE without the rights, nothing
    // is written and the call returns false.
    if (!settings->isWritable())
        return false;
    settings->setValue(name, value);
    // sync flushes the value now, so status() reports how the write itself went.
    settings->sync();
    return settings->status() == QSettings::NoError;
}

QString RegOku(const QString &path, const QString &name)
{
    // A missing value is an invalid QVariant, which reads as an empty string.
    return openRegistry(path)->value(name).toString();
}
