#pragma once

#include "db/ResultSet.h"

#include <QWidget>

#include <exception>
#include <functional>

class GridView;
class QAction;
class QMenu;
struct GridLayout;
struct TProgramUser;
namespace db {
class Database;
}

// "Pos Makbuzları" of the work area "Sanal Pos": the current customer's card-payment receipts,
// the newest one current, and the printed receipt of a row ("Sanal Pos Makbuz" or a double-click).
// The grid keeps its rows until the page is shown again.
class TPosMakbuzSayfasi : public QWidget {
    Q_OBJECT
public:
    TPosMakbuzSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent = nullptr);

    static GridLayout PosMakbuzGridDuzeni();

    // The page's show event: the current customer's receipts, the last (newest) row current.
    void tabPosMakbuzShow();
    // Both preview the receipt of the current row; nothing without rows.
    void grdPosMakbuzViewDblClick();
    void mmPosMakbuzClick();

    const db::ResultSet &makbuzlar() const { return m_makbuzlar; }
    // The result-set row of the current grid row; -1 when none.
    int odaktakiSatir() const;

    // Previews the receipt of a result-set row (the receipt holder TfrmUser).
    std::function<void(const db::ResultSet &makbuzlar, int satir)> makbuzOnizle;
    std::function<void(const std::exception &)> hataBildir; // the program's error handler

    GridView *grdPosMakbuzView = nullptr;
    QMenu *ppPosMakbuz = nullptr;
    QAction *mmPosMakbuz = nullptr;

private:
    void guvenli(const std::function<void()> &is);

    const db::Database &m_db;
    const TProgramUser &m_user;
    db::ResultSet m_makbuzlar;
};
