#pragma once

#include "orders/SevkListesiSayfasi.h"

struct TProgramUser;

// "Sipariş Bakiye İşlemleri" of sales support: every customer's open balance operations. A
// double-click carries one out through the dispatch note ("SEVK") or the order closing ("IPTAL");
// "İşlemleri Kapat" closes every listed operation at once.
class TBakiyeIslemSayfasi : public TSevkListesiSayfasi {
    Q_OBJECT
public:
    TBakiyeIslemSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent = nullptr);
    static GridLayout Duzen();

    // "İşlemleri Kapat": after the question, all listed operations closed in one transaction.
    void btnIslemKapatClick();
    // Double-click: the dialog of the focused operation's kind for its customer, then a reload.
    void grdSipBakiyeViewDblClick();

    // The dialogs that carry an operation out; both list the customer's open operations of their kind.
    std::function<void(const QString &cariKod)> sevkIrsaliyesi; // dispatch note, "SEVK"
    std::function<void(const QString &cariKod)> siparisKapat;   // order closing, "IPTAL"

    QPushButton *btnIslemKapat = nullptr;

private:
    const TProgramUser &m_user;
};
