#pragma once

#include "common/Rehber.h"
#include "orders/SiparisKapatmaTemel.h"

#include <functional>

class QCheckBox;
class QLineEdit;

// "Sipariş Kapatma": the open lines of one ERP order or of one customer (or only those of the
// customer's open cancellations among the balance operations), closed in the ERP on request.
class TfrmSiparisKapatma : public TSiparisKapatmaTemel {
    Q_OBJECT
public:
    TfrmSiparisKapatma(const db::Database &db, const TProgramUser &user, const TProperties &properties,
                       erp::KernelFactory erp, QWidget *parent = nullptr);

    void btnSiparisRehberClick();
    void btnCariRehberClick();
    // Leaving a filled box checks it; without a match the focus returns to the box.
    void edtBelgeNoExit();
    void edtCariKoduExit();

    // A lookup of a kind with its restriction lines; the chosen key, empty when none was chosen.
    // Tests replace it.
    std::function<QString(TRehberListType tur, const QStringList &kisit)> rehber;

    QLineEdit *edtBelgeNo = nullptr;
    QPushButton *btnSiparisRehber = nullptr;
    QLineEdit *edtCariKodu = nullptr;
    QPushButton *btnCariRehber = nullptr;
    QCheckBox *chkSiparisBakiyeIslem = nullptr;

protected:
    void listele() override;
    QWidget *bosListeOdagi() const override;
    void sifirla() override;
    bool eventFilter(QObject *hedef, QEvent *olay) override;
};
