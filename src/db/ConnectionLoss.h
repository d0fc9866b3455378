#pragma once

#include <QString>
#include <QStringList>

namespace db {

// The one place that decides whether an error means the connection to the company database is
// gone: SQLSTATE class 08, or one of the texts the drivers are known to give for it.
const QStringList &connectionLostTexts();
bool isConnectionLost(const QString &errorText, const QString &sqlState = QString());

} // namespace db
