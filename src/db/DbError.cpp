/*
 * Defines the database layer's exception, which keeps the message, SQL state and native code, and
 * asks db::isConnectionLost whether the connection is gone.
 */
#include "DbError.h"

#include "ConnectionLoss.h"

namespace db {

DbError::DbError(const QString &message, const QString &sqlState, int nativeCode)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_sqlState(sqlState)
    , m_nativeCode(nativeCode)
{
}

bool DbError::isConnectionLost() const { return db::isConnectionLost(m_message, m_sqlState); }

} // namespace db
