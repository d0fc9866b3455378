#include "ConnectionLoss.h"

namespace db {

const QStringList &connectionLostTexts()
{
    // The first six are what the company's Windows clients have always met; the rest are what
    // unixODBC and FreeTDS report when the link to the server drops.
    static const QStringList texts = {
        QStringLiteral("Parametre nesnesi hatalı tanımlanmış."),
        QStringLiteral("cannot perform this operation on a closed dataset"),
        QStringLiteral("[DBNETLIB][Connection"),
        QStringLiteral("Bağlantı başarısız oldu"),
        QStringLiteral("Socket Error # 10053"),
        QStringLiteral("Socket Error # 10054"),
        QStringLiteral("Communication link failure"),
        QStringLiteral("Write to the server failed"),
        QStringLiteral("Read from the server failed"),
        QStringLiteral("Unable to connect"),
    };
    return texts;
}

bool isConnectionLost(const QString &errorText, const QString &sqlState)
{
    if (sqlState.startsWith(QLatin1String("08")))
        return true;
    // A statement or login that ran out of its time-out: the server has stalled, which the
    // reconnect test tells apart from a slow answer.
    if (sqlState == QLatin1String("HYT00") || sqlState == QLatin1String("HYT01"))
        return true;
    for (const QString &text : connectionLostTexts()) {
        if (errorText.contains(text, Qt::CaseSensitive))
            return true;
    }
    return false;
}

} // namespace db
