#pragma once

#include "db/ResultSet.h"

#include <QWidget>

#include <exception>
#include <functional>

class GridNavigator;
class GridView;
class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class QSplitter;
class TAnalizGrafigi;
class TfrmPreloader;
struct GridLayout;
namespace db {
class Database;
}

// Sales by brand of one rep over a range of months of the current year ("EXEC ap_PlsMarkaAnaliz"),
// shared by the rep's own page and the support page for any rep: the grid with its total and,
// beside it, a bar chart of what the grid shows. The navigator's filter box narrows both; the
// export writes the rows and columns shown and the chart on a second sheet.
class TMarkaAnalizSayfasi : public QWidget {
    Q_OBJECT
public:
    // The design names of the page's widgets; an empty picker name: the page has no rep picker.
    struct Adlar {
        QString sayfa, getir, basAy, plasiyer, bitAy, grid, menu, excel;
    };

    static GridLayout MarkaGridDuzeni();

    // "Getir": loads the brand sales of the page's rep. The busy window, where the page has one,
    // shows while the query runs and closes however it ends.
    void Getir();
    // "Excel'e Aktar": the grid as shown, with the chart as a picture on the sheet "Grafik".
    bool ExcelAktar();

    std::function<void(const std::exception &)> hataBildir; // the program's error handler
    std::function<TfrmPreloader *()> bekleme;               // the busy window; empty: none

    QPushButton *btnGetir = nullptr;
    QComboBox *cmbBasAy = nullptr, *cmbBitAy = nullptr;
    QComboBox *cmbPlasiyer = nullptr; // only on the support page
    QSplitter *splMarka = nullptr;
    GridView *grdMarka = nullptr;
    GridNavigator *navigator = nullptr;
    TAnalizGrafigi *grfMarka = nullptr;
    QMenu *ppMarka = nullptr;
    QAction *mmExcel = nullptr;

protected:
    TMarkaAnalizSayfasi(const db::Database &db, const Adlar &adlar, QWidget *parent);

    virtual QVariant plasiyerKodu() const = 0;
    virtual bool yuklenebilir() const { return true; }

private:
    void guvenli(const std::function<void()> &is);

    const db::Database &m_db;
    db::ResultSet m_satirlar;
};
