// The order closing dialogs of sales support, opened from "İşlemler" and, for a customer's
// cancellations, from the balance operations.
#include "frmListeMain.h"

#include "login/DataListeModul.h"
#include "orders/frmMarkaSiparisKapatma.h"
#include "orders/frmSiparisKapatma.h"

#include <QCheckBox>
#include <QLineEdit>

void TfrmListeMain::btnSiparisKapatmaClick()
{
    hata::Guvenli([this] {
        // The dialog is built and run inside hata::Guvenli and is destroyed when that lambda
        // returns.
        TfrmSiparisKapatma dialog(m_data->dbSirket, m_user, *m_properties, ErpCekirdegi(), this);
        dialog.exec();
    });
}

void TfrmListeMain::btnMarkaSiparisKapatmaClick()
{
    hata::Guvenli([this] {
        // Takes the same arguments as the general closing dialog; only the dialog class differs.
        TfrmMarkaSiparisKapatma dialog(m_data->dbSirket, m_user, *m_properties, ErpCekirdegi(), this);
        dialog.exec();
    });
}

void TfrmListeMain::SiparisKapatmaAc(const QString &cariKodu)
{
    hata::Guvenli([this, &cariKodu] {
        TfrmSiparisKapatma dialog(m_data->dbSirket, m_user, *m_properties, ErpCekirdegi(), this);
        // Ticks the balance operation box and fills in the customer, then btnStokGetirClick loads
        // that customer's lines, so the dialog opens already listed.
        dialog.chkSiparisBakiyeIslem->setChecked(true);
        dialog.edtCariKodu->setText(cariKodu);
        dialog.btnStokGetirClick();
        dialog.exec();
    });
}
