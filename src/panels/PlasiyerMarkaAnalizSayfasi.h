#pragma once

#include "panels/MarkaAnalizSayfasi.h"

struct TProgramUser;

// "Marka Satış Analizi" of the sales rep panel: the logged-in rep's sales by brand, with the busy
// window while the query runs.
class TPlasiyerMarkaAnalizSayfasi : public TMarkaAnalizSayfasi {
    Q_OBJECT
public:
    TPlasiyerMarkaAnalizSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent = nullptr);

protected:
    QVariant plasiyerKodu() const override;

private:
    const TProgramUser &m_user;
};
