#include "core/Utilities.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cctype>

#ifndef LURDA_VERSION
#define LURDA_VERSION "0.0.0.0"
#endif

namespace {

// Our stand-in for a file version resource: every executable that asks for versions carries this
// text, so the version of another of our executables (an update beside the running one) can be read
// from its file.
#if defined(__GNUC__) || defined(__clang__)
__attribute__((used))
#endif
const char kVersionMarker[] = "LURDA-SURUM:" LURDA_VERSION;
constexpr qsizetype kMarkerPrefixLength = 12;

QString versionInFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return QString();
    const uchar *mapped = file.map(0, file.size());
    if (!mapped)
        return QString();
    const QByteArrayView content(reinterpret_cast<const char *>(mapped), file.size());
    // Built at run time so that the search text itself is not mistaken for a marker.
    const QByteArray needle = QByteArray("LURDA-") + QByteArray("SURUM:");
    static const QRegularExpression fourParts(QStringLiteral("^\\d{1,5}\\.\\d{1,5}\\.\\d{1,5}\\.\\d{1,5}$"));
    for (qsizetype at = content.indexOf(needle); at >= 0; at = content.indexOf(needle, at + 1)) {
        qsizetype end = at + needle.size();
        while (end < content.size() && end - at < 64 && (std::isdigit(uchar(content[end])) || content[end] == '.'))
            ++end;
        const QString candidate = QString::fromLatin1(content.sliced(at + needle.size(), end - at - needle.size()));
        if (end < content.size() && content[end] == '\0' && fourParts.match(candidate).hasMatch())
            return candidate;
    }
    return QString();
}

} // namespace

QString VersiyonGetir(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return QString();
    if (QCoreApplication::instance()
        && info.canonicalFilePath() == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath())
        return QString::fromLatin1(kVersionMarker + kMarkerPrefixLength);
    return versionInFile(info.filePath());
}
