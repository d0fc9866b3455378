#pragma once

#include "panels/PrimSayfasi.h"

#include <QDate>

struct TProgramUser;

// "Plasiyer Prim Hesabı" of the sales rep panel: the logged-in rep's own premiums. Double-clicking
// a sales premium opens the invoice behind it.
class TPlasiyerPrimSayfasi : public TPrimSayfasi {
    Q_OBJECT
public:
    TPlasiyerPrimSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent = nullptr);

    // Only rows of type "Satis Prim" open the invoice detail; others do nothing.
    void grdPlsPrimViewCellDblClick();

    // The invoice detail dialog for an invoice number, customer, date and customer name.
    std::function<void(const QString &faturaNo, const QString &cariKodu, const QDate &tarih, const QString &cariIsim)>
        faturaDetay;

protected:
    QVariant plasiyerKodu() const override;

private:
    const TProgramUser &m_user;
};
