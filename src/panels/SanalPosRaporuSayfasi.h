#pragma once

#include <QWidget>

#include <exception>
#include <functional>

class GridView;
class QDateEdit;
class QPushButton;
struct GridLayout;
struct TProgramUser;
namespace db {
class Database;
}

// "Sanal POS Raporu" of the sales rep panel: the card payments of the rep's customers over two
// days, with the bank, the instalments, the card holder and whether 3D Secure confirmed them.
// Loads on "Getir" while a user is logged in; keeps its rows until the next load.
class TSanalPosRaporuSayfasi : public QWidget {
    Q_OBJECT
public:
    TSanalPosRaporuSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent = nullptr);

    static GridLayout SanalPosGridDuzeni();

    void btnPlsSanalPosClick();

    std::function<void(const std::exception &)> hataBildir; // the program's error handler

    QPushButton *btnPlsSanalPos = nullptr;
    QDateEdit *dtsPlsSanalPOSBas = nullptr, *dtsPlsSanalPOSBit = nullptr;
    GridView *grdPlsSanalPOSView = nullptr;

private:
    const db::Database &m_db;
    const TProgramUser &m_user;
};
