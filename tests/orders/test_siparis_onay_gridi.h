#pragma once

#include "common/grid/GridView.h"
#include "orders/SiparisOnaySayfasi.h"

// Reads the approval queue's grid as the user sees it: cells by field, rows by order number.
class KuyrukGridi {
public:
    virtual ~KuyrukGridi() = default;
    virtual TSiparisOnaySayfasi &sayfa() = 0;

    GridView &grid() { return *sayfa().cxGridDBTableView8; }
    int kolon(const QString &alan) { return grid().gridModel()->gridLayout().indexOf(alan); }
    QVariant veri(int satir, const QString &alan, int rol) { return grid().model()->index(satir, kolon(alan)).data(rol); }
    QString hucre(int satir, const QString &alan) { return veri(satir, alan, Qt::DisplayRole).toString(); }
    // The grid row of an order, -1 when the queue does not show it.
    int satirOf(qlonglong no)
    {
        for (int r = 0; r < grid().model()->rowCount(); ++r)
            if (hucre(r, QStringLiteral("siparis_no")).toLongLong() == no)
                return r;
        return -1;
    }
    // Puts the focus on an order's row (on "Cari Kodu", where typing searches).
    void odakla(qlonglong no)
    {
        grid().setCurrentIndex(grid().model()->index(satirOf(no), kolon(QStringLiteral("cari_kodu"))));
    }
};
