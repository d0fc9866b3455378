#pragma once

#include <QString>
#include <QWidget>

#include <exception>
#include <functional>

class GridView;
class QAction;
class QDateEdit;
class QMenu;
class QPushButton;
struct GridLayout;
struct TProgramUser;
namespace db {
class Database;
}

// "Arama Sorgulama" of the sales rep panel: what the rep's customers searched for in the product
// list between two days, with how many products each search found. The end date stands left of
// the start date.
class TAramaSorgulamaSayfasi : public QWidget {
    Q_OBJECT
public:
    TAramaSorgulamaSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent = nullptr);

    static GridLayout AramaGridDuzeni();
    // The statement of the list: a bare procedure call for SQL Server; the embedded back end
    // dispatches procedures from EXEC only.
    static QString AramaSorgulamaMetni(const db::Database &db);

    void btnSorguGetirClick();

    std::function<void(const std::exception &)> hataBildir; // the program's error handler

    QPushButton *btnSorguGetir = nullptr;
    QDateEdit *dtSorguBit = nullptr, *dtSorguBas = nullptr;
    GridView *grdAramaSorgulamaView = nullptr;
    QMenu *ppAramaSorgulama = nullptr;
    QAction *mmAramaSorgulama = nullptr;

private:
    void guvenli(const std::function<void()> &is);

    const db::Database &m_db;
    const TProgramUser &m_user;
};
