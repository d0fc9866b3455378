#pragma once

#include "common/grid/GridColumn.h"
#include "db/ResultSet.h"

#include <QWidget>

#include <exception>
#include <functional>

class GridNavigator;
class GridView;
class QAction;
class QHBoxLayout;
class QMenu;
class QPushButton;
namespace db {
class Database;
}

// A sales-support list of the order follow-up: one statement without parameters behind a grid
// with its navigator and its "Excel'e Aktar" menu, reloaded by "Yenile" while a user is logged in.
class TSevkListesiSayfasi : public QWidget {
    Q_OBJECT
public:
    TSevkListesiSayfasi(const db::Database &db, const QString &sorgu, const GridLayout &duzen, const char *ad,
                        QWidget *parent = nullptr);

    // "Yenile": reruns the statement; a failing one goes to the error handler and the grid keeps
    // what it showed.
    void Yenile();
    int satirSayisi() const;
    const db::ResultSet &satirlar() const;
    // The focused row of the result, -1 when none.
    int odakSatiri() const;

    std::function<void(const std::exception &)> hataBildir; // the program's error handler

    QWidget *pnlUst = nullptr;
    QPushButton *btnYenile = nullptr;
    GridView *grid = nullptr;
    GridNavigator *navigator = nullptr;
    QMenu *ppMenu = nullptr;
    QAction *mmExcel = nullptr;

protected:
    QPushButton *dugmeEkle(const char *ad, const QString &baslik);
    // Runs a handler of the page; what it throws goes to the error handler.
    void guvenli(const std::function<void()> &isleyici);
    const db::Database &m_db;

private:
    QString m_sorgu;
    QHBoxLayout *m_ust = nullptr;
};

// "Sevke Hazır": the open customer order lines the stock covers; a double-click opens the
// dispatch note for the line's customer.
class TSevkeHazirSayfasi : public TSevkListesiSayfasi {
    Q_OBJECT
public:
    explicit TSevkeHazirSayfasi(const db::Database &db, QWidget *parent = nullptr);
    static GridLayout Duzen();

    // Double-click on a row: the dispatch note for its customer, then (in every case) a reload.
    void grdSHSLViewDblClick();
    std::function<void(const QString &cariKod)> sevkIrsaliyesi; // the dispatch note dialog
};

// "Sevk Edilemeyen": the open customer order lines the stock does not cover.
class TSevkEdilemeyenSayfasi : public TSevkListesiSayfasi {
    Q_OBJECT
public:
    explicit TSevkEdilemeyenSayfasi(const db::Database &db, QWidget *parent = nullptr);
    static GridLayout Duzen();
};
