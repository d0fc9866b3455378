#pragma once

#include "common/Rehber.h"
#include "orders/SiparisKapatmaTemel.h"

#include <functional>

class QLineEdit;

// "Sipariş Kapatma" by brand: the open lines of every customer for the products of one brand in
// the chosen branch, closed in the ERP on request.
class TfrmMarkaSiparisKapatma : public TSiparisKapatmaTemel {
    Q_OBJECT
public:
    TfrmMarkaSiparisKapatma(const db::Database &db, const TProgramUser &user, const TProperties &properties,
                            erp::KernelFactory erp, QWidget *parent = nullptr);

    // The brand lookup.
    void btnCariRehberClick();
    // Leaving a filled box checks the brand; without a match the focus returns to the box.
    void edtMarkaExit();

    // A lookup of a kind with its restriction lines; tests replace it.
    std::function<QString(TRehberListType tur, const QStringList &kisit)> rehber;

    QLineEdit *edtMarka = nullptr;
    QPushButton *btnCariRehber = nullptr;

protected:
    void listele() override;
    QWidget *bosListeOdagi() const override;
    void sifirla() override;
    bool eventFilter(QObject *hedef, QEvent *olay) override;
};
