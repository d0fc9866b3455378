#pragma once

#include "finance/FinansGridSayfasi.h"

struct TProgramUser;

// BA/BS lines (the monthly purchase and sale notifications) over "ap_BABS". On the finance page
// "BA / BS" they are the current customer's, loaded whenever the page shows; on the sales-support
// page "BA - BS" they are every customer's, loaded by "Yenile".
class TBABSSayfasi : public TFinansGridSayfasi {
    Q_OBJECT
public:
    enum Kapsam { CariKapsam, TumCariler };
    TBABSSayfasi(const db::Database &db, const TProgramUser &user, Kapsam kapsam, QWidget *parent = nullptr);

    static GridLayout BABSGridDuzeni();

    // The finance page shown: the current customer's lines.
    void tabBABSShow();
    // "Yenile" of the sales-support page: every customer's lines (a null customer code).
    void btnBABSClick();
    void Temizle() { temizle(); }

    QPushButton *btnBABS = nullptr;  // sales support only
    QAction *mmBABS = nullptr;       // "Excel'e Aktar"

private:
    void yukleCari(const QVariant &cariKodu);

    const TProgramUser &m_user;
};
