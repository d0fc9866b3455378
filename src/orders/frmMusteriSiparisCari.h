#pragma once

#include "orders/frmMusteriSiparis.h"

// "Müşteri bazında sipariş bakiyeleri": every open order line of the current customer.
class TfrmMusteriSiparisCari : public TSiparisBakiyeGoruntusu {
    Q_OBJECT
public:
    TfrmMusteriSiparisCari(const db::Database &db, const TProgramUser &user, QWidget *parent = nullptr);

protected:
    db::ResultSet sorgula() const override;

private:
    const TProgramUser &m_user;
};
