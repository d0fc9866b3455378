#pragma once

#include "panels/MarkaAnalizSayfasi.h"

// "Marka Satiş Analizi" of the sales support panel: the sales by brand of the rep chosen in
// "Plasiyer Kodu". Without a chosen rep "Getir" does nothing and says nothing.
class TMarkaSatisAnalizSayfasi : public TMarkaAnalizSayfasi {
    Q_OBJECT
public:
    explicit TMarkaSatisAnalizSayfasi(const db::Database &db, QWidget *parent = nullptr);

protected:
    QVariant plasiyerKodu() const override;
    bool yuklenebilir() const override;
};
