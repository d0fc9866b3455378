#pragma once

#include "db/ResultSet.h"

#include <QHash>
#include <QWidget>

#include <exception>
#include <functional>

class GridView;
class QAction;
class QMenu;
class QSplitter;
class QTabWidget;
struct GridLayout;
struct TProgramUser;
namespace db {
class Database;
}

// "Onaylanmamış Siparişler" and "Onaylanmış Siparişler" of the work area "Sipariş": the current
// customer's orders in one approval state with, under a tab "Stok Bilgileri", the lines of the
// order in focus. Both lists come fresh from the database at every showing of the page; the lines
// of all listed orders arrive in one result, and the line grid shows those of the focused order.
class TSiparisTakipSayfasi : public QWidget {
    Q_OBJECT
public:
    enum class Tur { Onaylanmamis, Onaylanmis };

    TSiparisTakipSayfasi(Tur tur, const db::Database &db, const TProgramUser &user, QWidget *parent = nullptr);

    Tur tur() const { return m_tur; }
    QString onayDurumu() const; // "H" for the unapproved orders, "E" for the approved

    // The page's show event: only while a user is logged in, the orders of the state; their lines
    // only when there is an order (an empty list leaves the lines as they were). A failing
    // statement goes to the error handler and the page keeps what it showed.
    void Yukle();
    // "Sipariş içeriğini sepete ekle": after the question, the focused order's lines go into the
    // basket; the message says what happened.
    void mmOncekiSiparisClick();

    // The focused order's number; -1 when the list is empty.
    qlonglong odakSiparisNo() const;
    bool siparisSec(qlonglong siparisNo);
    const db::ResultSet &siparisler() const { return m_siparisler; }
    const db::ResultSet &detaylar() const { return m_detaylar; }

    // The program's error handler; tests replace it.
    std::function<void(const std::exception &)> hataBildir;

    QSplitter *grdSiparis = nullptr;   // grdOnaylanmamisSiparis / Grid: the master above its lines
    GridView *grdvSiparis = nullptr;   // view_bekleyen_siparisler / view_onaylanmis_siparisler
    QTabWidget *tabDetay = nullptr;    // the detail tab "Stok Bilgileri"
    GridView *grdvDetay = nullptr;     // view_bekleyen_siparisler_detay / ..._stok_bilgileri
    QMenu *ppSiparisler = nullptr;
    QAction *mmOncekiSiparis = nullptr;

    static GridLayout SiparisGridDuzeni(Tur tur);
    static GridLayout DetayGridDuzeni(Tur tur);

private:
    void detayGoster();
    void siparisleriGoster(db::ResultSet siparisler);

    Tur m_tur;
    const db::Database &m_db;
    const TProgramUser &m_user;
    db::ResultSet m_siparisler;
    db::ResultSet m_detaylar;
    QHash<qlonglong, QList<int>> m_detaySatirlari; // order number -> its rows in m_detaylar
};
