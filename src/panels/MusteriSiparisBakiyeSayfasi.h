#pragma once

#include <QWidget>

#include <exception>
#include <functional>

class GridView;
class QAction;
class QMenu;
class QPushButton;
struct GridLayout;
struct TProgramUser;
namespace db {
class Database;
}

// "Müşteri Sipariş Bakiyeleri" of the sales rep panel: the open order lines of the rep's
// customers, what has shipped and what is still to ship. Loads on "Yenile" while a user is
// logged in.
class TMusteriSiparisBakiyeSayfasi : public QWidget {
    Q_OBJECT
public:
    TMusteriSiparisBakiyeSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent = nullptr);

    static GridLayout BakiyeGridDuzeni();

    void btnSiparisBakiyeClick();

    std::function<void(const std::exception &)> hataBildir; // the program's error handler

    QPushButton *btnSiparisBakiye = nullptr;
    GridView *grdSiparisBakiyeView = nullptr;
    QMenu *ppSiparisBakiye = nullptr;
    QAction *mmSiparisBakiyeExcel = nullptr;

private:
    void guvenli(const std::function<void()> &is);

    const db::Database &m_db;
    const TProgramUser &m_user;
};
