#pragma once

#include "panels/PrimSayfasi.h"

// "Tüm Plasiyer Prim Hesabı" of the sales support panel: the premiums of the rep chosen in
// "Plasiyer Kodu". Without a chosen rep "Getir" does nothing and says nothing.
class TTumPlasiyerPrimSayfasi : public TPrimSayfasi {
    Q_OBJECT
public:
    explicit TTumPlasiyerPrimSayfasi(const db::Database &db, QWidget *parent = nullptr);

protected:
    QVariant plasiyerKodu() const override;
    bool yuklenebilir() const override;
};
