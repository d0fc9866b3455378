#pragma once

#include "db/Database.h"

#include <QDialog>

#include <functional>

class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TProperties;

// "Sipariş Güncelleme": the quantity and the six discounts of one line of a waiting order. The
// change and whatever the caller recomputes from it (the order's totals) are stored together or
// not at all.
class TfrmSepetStokGuncel : public QDialog {
    Q_OBJECT
public:
    // satir: the line as the order detail reads it (row of ap_SiparisDetayKalem).
    TfrmSepetStokGuncel(const db::Database &db, const TProperties &properties, const db::ResultSet &kalemler,
                        int satir, QWidget *parent = nullptr);

    // Runs inside the transaction of "Güncelle", after the line was changed.
    std::function<void()> degisiklikSonrasi;

    // "Güncelle": true (and the dialog accepted) when the line was stored.
    bool btnGuncelleClick();

    QLineEdit *edtStokKodu = nullptr, *edtUrunAdi = nullptr, *edtStokBakiye = nullptr, *edtAsgariMiktar = nullptr;
    QLineEdit *edtBrutFiyat = nullptr; // shown only: a price change is not stored by this dialog
    QSpinBox *edtMiktar = nullptr;
    QDoubleSpinBox *edtIsk[6] = {};
    QPushButton *btnGuncelle = nullptr, *btnIptal = nullptr;

private:
    db::Database m_db;
    qlonglong m_inckeyno = 0;
};
