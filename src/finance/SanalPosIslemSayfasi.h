#pragma once

#include <QWidget>

#include <exception>
#include <functional>

class QLabel;
class QPushButton;
class TProperties;
class WebSayfasi;
struct TProgramUser;
namespace db {
class Database;
}

// "Sanal Pos İşlem" of the virtual POS area: a direct card payment. Each showing of the page and
// each "Sayfayı Yenile" registers a payment request and opens the payment application's page for
// its number, inside the page or, when the company wants it (PosExternal), in the desktop's
// browser; the text under the browser says that the payment goes on in the browser.
class TSanalPosIslemSayfasi : public QWidget {
    Q_OBJECT
public:
    // sekme: the page tabPos, whose tag the order submission sets when it opened the page itself.
    TSanalPosIslemSayfasi(const db::Database &db, const TProgramUser &user, const TProperties &properties,
                          QWidget *sekme);

    // The show event of tabPos and the refresh button.
    void tabPosShow();
    // Registers a direct card payment ("DIREK POS"); its number, 0 when none was recorded.
    qlonglong OdemeIstekKaydet();
    // Opens the page of a payment request; a number of 0 opens nothing and says so.
    void OdemeSayfasiniAc(qlonglong odemeNo);
    // Opens a payment page address: in the desktop's browser with PosExternal, else here.
    void AdresAc(const QString &adres);

    // The program-wide error handler; errors of the request reach it.
    std::function<void(const std::exception &)> hataBildir;

    WebSayfasi *WebBrowserPos = nullptr;
    QPushButton *btnPos = nullptr;
    QLabel *lblPosBekleyiniz = nullptr;

private:
    const db::Database &m_db;
    const TProgramUser &m_user;
    const TProperties &m_properties;
    QWidget *m_sekme;
};
