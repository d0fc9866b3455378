#pragma once

#include "db/ResultSet.h"

#include <QWidget>

#include <exception>
#include <functional>

class GridView;
class QAction;
class QComboBox;
class QDateEdit;
class QMenu;
class QPushButton;
struct GridLayout;
namespace db {
class Database;
}

// The premium list of a sales rep over a date range ("EXEC ap_PlasiyerPrim"), shared by the rep's
// own page and the support page that lists any rep's premiums. The list keeps its rows until
// "Getir" is pressed again; it loads only while a user is logged in.
class TPrimSayfasi : public QWidget {
    Q_OBJECT
public:
    // The design names of the page's widgets; an empty picker name: the page has no rep picker.
    struct Adlar {
        QString sayfa, getir, plasiyer, bas, bit, grid, menu, excel;
    };

    static GridLayout PrimGridDuzeni();

    // "Getir": loads the premiums of the page's rep for the two dates.
    void Getir();

    std::function<void(const std::exception &)> hataBildir; // the program's error handler

    QPushButton *btnGetir = nullptr;
    QComboBox *cmbPlasiyer = nullptr; // only on the support page
    QDateEdit *dtBas = nullptr, *dtBit = nullptr;
    GridView *grdPrim = nullptr;
    QMenu *ppPrim = nullptr;
    QAction *mmExcel = nullptr;

protected:
    TPrimSayfasi(const db::Database &db, const Adlar &adlar, QWidget *parent);

    // The rep code parameter, null for none; false while the page has no rep to ask for.
    virtual QVariant plasiyerKodu() const = 0;
    virtual bool yuklenebilir() const { return true; }

    const db::ResultSet &satirlar() const { return m_satirlar; }
    void guvenli(const std::function<void()> &is);

private:
    const db::Database &m_db;
    db::ResultSet m_satirlar;
};
