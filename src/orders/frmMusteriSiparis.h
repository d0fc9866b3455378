#pragma once

#include "common/grid/GridColumn.h"
#include "db/Database.h"

#include <QDialog>

class GridView;
class QPushButton;
struct TProgramUser;

// A read-only list of open order quantities of the ERP with the sums of the ordered, delivered
// and remaining quantities under it; the list cannot be filtered, grouped, sorted or rearranged.
// Showing it runs the subclass's statement once; "Tamam" closes it.
class TSiparisBakiyeGoruntusu : public QDialog {
    Q_OBJECT
public:
    GridView *grdBakiye = nullptr;
    QPushButton *btnTamam = nullptr;

    // Loads the rows; errors go to the program's error handler and the window stays.
    void FormShow();

protected:
    TSiparisBakiyeGoruntusu(const db::Database &db, const QString &baslik, const QString &ad,
                            const QList<GridColumn> &kolonlar, QWidget *parent);
    virtual db::ResultSet sorgula() const = 0;
    void showEvent(QShowEvent *event) override;

    const db::Database &m_db;

private:
    bool m_gosterildi = false;
};

// Quantity columns of the balance views: summed in the footer.
GridColumn BakiyeMiktarKolonu(const char *alan, const QString &baslik);

// "Müşteri Sipariş Bakiyeleri": one product's open order lines across customers, every branch.
class TfrmMusteriSiparis : public TSiparisBakiyeGoruntusu {
    Q_OBJECT
public:
    explicit TfrmMusteriSiparis(const db::Database &db, QWidget *parent = nullptr);

    QString fStokKodu;

protected:
    db::ResultSet sorgula() const override;
};
