#pragma once

#include "db/ResultSet.h"

#include <QDate>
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

// "Bekleyen İrsaliyeler" of the sales rep panel: the dispatch notes of the rep's customers that
// still wait for their invoice. A note opens in the invoice detail; the list exports as shown.
// Loads on "Yenile" while a user is logged in.
class TBekleyenIrsaliyelerSayfasi : public QWidget {
    Q_OBJECT
public:
    TBekleyenIrsaliyelerSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent = nullptr);

    static GridLayout IrsaliyeGridDuzeni();

    void btnPlasiyerIrsaliyeClick();
    // The focused note in the invoice detail; nothing before the list was loaded or without rows.
    void grdIrsaliyeViewDblClick();

    // The invoice detail dialog for a document number, customer, date and customer name.
    std::function<void(const QString &faturaNo, const QString &cariKodu, const QDate &tarih, const QString &cariIsim)>
        faturaDetay;
    std::function<void(const std::exception &)> hataBildir; // the program's error handler

    QPushButton *btnPlasiyerIrsaliye = nullptr;
    GridView *grdIrsaliyeView = nullptr;
    QMenu *ppIrsaliye = nullptr;
    QAction *mmIrsaliyeExcel = nullptr;

private:
    void guvenli(const std::function<void()> &is);

    const db::Database &m_db;
    const TProgramUser &m_user;
    db::ResultSet m_satirlar;
};
