#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// Every failure of the database layer surfaces as this exception: a refused connection, a
// statement the server rejects, an unknown procedure or column. Callers show message() after
// "Hata : " and ask isConnectionLost() whether to reconnect instead of reporting.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &message, const QString &sqlState = QString(), int nativeCode = 0);

    QString message() const { return m_message; }
    QString sqlState() const { return m_sqlState; }
    int nativeCode() const { return m_nativeCode; }
    bool isConnectionLost() const;

private:
    QString m_message;
    QString m_sqlState;
    int m_nativeCode = 0;
};

} // namespace db
