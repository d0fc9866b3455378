#pragma once

#include <QWidget>

#include <exception>
#include <functional>

class QLabel;
class TProperties;
class WebSayfasi;
struct TProgramUser;
namespace db {
class Database;
}

// The work area "İade": every visit registers a return request and opens the distributor's
// returns page for its number inside the page.
class TIadeSayfasi : public QWidget {
    Q_OBJECT
public:
    TIadeSayfasi(const db::Database &db, const TProgramUser &user, const TProperties &properties,
                 QWidget *parent = nullptr);

    // The show event of TabIade.
    void TabIadeShow();
    // Registers the return request of the current customer; its number, 0 when none was recorded.
    qlonglong IadeIstekKaydet();
    // The returns page of a request.
    static QString IadeAdresi(const QString &iadeUrl, qlonglong iadeNo);

    // The program-wide error handler; errors of the request reach it.
    std::function<void(const std::exception &)> hataBildir;

    QLabel *pnlIade = nullptr;
    WebSayfasi *WebBrowserIade = nullptr;

private:
    void IadeSayfasiniAc(qlonglong iadeNo);

    const db::Database &m_db;
    const TProgramUser &m_user;
    const TProperties &m_properties;
};
