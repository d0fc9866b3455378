#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Windows-1254, the Turkish ANSI code page: password digests are taken over these bytes, and
// settings files written by Windows tools may use it. Qt has no encoder for it without ICU, so the
// table lives here. Characters outside the code page become '?', as Windows' conversion does.
QByteArray toCp1254(QStringView text);
QString fromCp1254(const QByteArray &bytes);
