#pragma once

#include "db/ResultSet.h"

#include <QDate>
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

// "Tahsilat Listesi" of the sales rep panel: the rep's visits of a period with what was collected
// on each. A visit opens the visit and collection form of its customer and day; "Tahsilat Kaydet"
// opens it for the current customer today.
class TTahsilatListesiSayfasi : public QWidget {
    Q_OBJECT
public:
    TTahsilatListesiSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent = nullptr);

    static GridLayout TahsilatGridDuzeni();

    void btnTahsilatGetirClick();     // loads the visits of the two dates
    void grdUListesiViewDblClick();   // the focused visit's form; nothing without one
    void btnTahsilatKayitClick();     // the current customer's form for today

    // Opens the visit and collection form for a customer, his name and a visit day.
    std::function<void(const QString &cariKod, const QString &cariIsim, const QDate &gun)> tahsilatFormu;
    std::function<void(const std::exception &)> hataBildir; // the program's error handler

    QPushButton *btnTahsilatGetir = nullptr, *btnTahsilatKayit = nullptr;
    QDateEdit *dtTahsilatBas = nullptr, *dtTahsilatBit = nullptr;
    GridView *grdUListesiView = nullptr;
    QMenu *ppTahsilatListesi = nullptr;
    QAction *mmTahsilatListesi = nullptr;

private:
    void guvenli(const std::function<void()> &is);

    const db::Database &m_db;
    const TProgramUser &m_user;
    db::ResultSet m_satirlar;
};
