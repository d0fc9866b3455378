#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace erp {

// A failure reported by the ERP; message() is the ERP's own text, which the screens show.
class ErpError : public std::exception {
public:
    explicit ErpError(const QString &message);
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

} // namespace erp
