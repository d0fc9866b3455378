#pragma once

#include <QString>
#include <QWidget>

#include <exception>
#include <functional>

class GridView;
class QPushButton;
class TProperties;
struct GridLayout;
struct TProgramUser;
namespace db {
class Database;
}

// "Online Müşteri" of the sales rep panel: the rep's customers whose programs are connected now,
// each connection with its address, terminal, version, searches and how long it has been open.
// Loads on "Yenile".
class TOnlineMusteriSayfasi : public QWidget {
    Q_OBJECT
public:
    TOnlineMusteriSayfasi(const db::Database &db, const TProgramUser &user, const TProperties &properties,
                          QWidget *parent = nullptr);

    static GridLayout OnlineGridDuzeni();

    void btnUpdateClick();

    std::function<void(const std::exception &)> hataBildir; // the program's error handler

    QPushButton *btnUpdate = nullptr;
    GridView *grdOnlineView = nullptr;

private:
    void guvenli(const std::function<void()> &is);

    const db::Database &m_db;
    const TProgramUser &m_user;
    const TProperties &m_properties;
};
