/*
 * Keeps the message and its UTF-8 copy, which what() returns.
 */
#include "erp/ErpError.h"

namespace erp {

ErpError::ErpError(const QString &message)
    : m_message(message)
    , m_utf8(message.toUtf8())
{
}

} // namespace erp
