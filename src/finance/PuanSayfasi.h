#pragma once

#include "finance/FinansGridSayfasi.h"

struct TProgramUser;

// "Kazanılan Puanlar": the loyalty points of the current customer, with their total under the
// grid. Shown only when the company runs the points programme.
class TPuanSayfasi : public TFinansGridSayfasi {
    Q_OBJECT
public:
    TPuanSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent = nullptr);

    static GridLayout PuanGridDuzeni();

    // "Getir": the current customer's points.
    void BtnPuanClick();
    // Another customer became current: none of the previous one's points stay on screen.
    void Temizle() { temizle(); }

    QPushButton *BtnPuan = nullptr;
    QAction *mmPuanExcel = nullptr;

private:
    const TProgramUser &m_user;
};
