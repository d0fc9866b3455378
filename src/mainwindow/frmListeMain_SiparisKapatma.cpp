// The order closing dialogs of sales support: their two buttons on "İşlemler" and the closing of
// a customer's cancellations from the balance operations.
#include "frmListeMain.h"

#include "SayfaKontrol.h"
#include "login/DataListeModul.h"
#include "orders/frmMarkaSiparisKapatma.h"
#include "orders/frmSiparisKapatma.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

QPushButton *TfrmListeMain::islemDugmesi(const QString &ad, const QString &baslik)
{
    auto *panel = tabIslemler->findChild<QWidget *>(QStringLiteral("pnlIslemler"), Qt::FindDirectChildrenOnly);
    if (!panel) {
        panel = new QWidget(tabIslemler);
        panel->setObjectName(QStringLiteral("pnlIslemler"));
        auto *izgara = new QGridLayout(panel);
        izgara->setContentsMargins(12, 12, 12, 12);
        izgara->setSpacing(10);
        izgara->setColumnStretch(3, 1);
        izgara->setRowStretch(9, 1);
        SayfaIcerigiYerlestir(tabIslemler, panel);
    }
    auto *izgara = static_cast<QGridLayout *>(panel->layout());
    const int sira = panel->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly).size();
    auto *dugme = new QPushButton(baslik, panel);
    dugme->setObjectName(ad);
    dugme->setMinimumSize(220, 48);
    izgara->addWidget(dugme, sira / 3, sira % 3);
    return dugme;
}

void TfrmListeMain::SiparisKapatmaDugmeleriniKur()
{
    if (btnSiparisKapatma || !m_data)
        return;
    btnSiparisKapatma = islemDugmesi(QStringLiteral("btnSiparisKapatma"), QStringLiteral("Sipariş Kapatma"));
    btnMarkaSiparisKapatma =
        islemDugmesi(QStringLiteral("btnMarkaSiparisKapatma"), QStringLiteral("Marka Bazında Sipariş Kapatma"));
    connect(btnSiparisKapatma, &QPushButton::clicked, this, [this] { btnSiparisKapatmaClick(); });
    connect(btnMarkaSiparisKapatma, &QPushButton::clicked, this, [this] { btnMarkaSiparisKapatmaClick(); });
}

void TfrmListeMain::btnSiparisKapatmaClick()
{
    hata::Guvenli([this] {
        TfrmSiparisKapatma dialog(m_data->dbSirket, m_user, *m_properties, ErpCekirdegi(), this);
        dialog.exec();
    });
}

void TfrmListeMain::btnMarkaSiparisKapatmaClick()
{
    hata::Guvenli([this] {
        TfrmMarkaSiparisKapatma dialog(m_data->dbSirket, m_user, *m_properties, ErpCekirdegi(), this);
        dialog.exec();
    });
}

void TfrmListeMain::SiparisKapatmaAc(const QString &cariKodu)
{
    hata::Guvenli([this, &cariKodu] {
        TfrmSiparisKapatma dialog(m_data->dbSirket, m_user, *m_properties, ErpCekirdegi(), this);
        dialog.chkSiparisBakiyeIslem->setChecked(true);
        dialog.edtCariKodu->setText(cariKodu);
        dialog.btnStokGetirClick();
        dialog.exec();
    });
}
