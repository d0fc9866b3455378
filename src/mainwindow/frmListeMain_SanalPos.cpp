// Puts the card-payment pages into "Sanal Pos" and the returns page into "İade", and sends the
// order submission's card payments to the payment page.
#include "frmListeMain.h"

#include "SayfaKontrol.h"
#include "basket/SepetSayfasi.h"
#include "core/OdemeAdresi.h"
#include "core/Properties.h"
#include "finance/IadeSayfasi.h"
#include "finance/SanalPos2Sayfasi.h"
#include "finance/SanalPosIslemSayfasi.h"
#include "login/DataListeModul.h"

#include <QToolButton>

void TfrmListeMain::SanalPosSayfalariniKur()
{
    if (m_sanalPos || !m_data)
        return;
    m_sanalPos = new TSanalPosIslemSayfasi(m_data->dbSirket, m_user, *m_properties, tabPos);
    SayfaIcerigiYerlestir(tabPos, m_sanalPos);
    m_sanalPos->hataBildir = [this](const std::exception &e) { HataIsle(e); };

    m_sanalPos2 = new TSanalPos2Sayfasi(m_user, *m_properties, tabPos2);
    SayfaIcerigiYerlestir(tabPos2, m_sanalPos2);
    kancalar.digerSanalPos = [this] {
        if (const std::optional<QString> url = TSanalPos2Sayfasi::DigerSanalPos(m_data->dbSirket)) {
            m_sanalPos2->SanalPOsUrl2 = *url;
            pgcSanalPos->setSayfaGorunur(tabPos2, true);
        }
    };

    m_iade = new TIadeSayfasi(m_data->dbSirket, m_user, *m_properties, TabIade);
    SayfaIcerigiYerlestir(TabIade, m_iade);
    m_iade->hataBildir = [this](const std::exception &e) { HataIsle(e); };

    connect(pgcSanalPos, &SayfaKontrol::sayfaGosterildi, this, [this](QWidget *sayfa) {
        if (sayfa == tabPos)
            m_sanalPos->tabPosShow();
        else if (sayfa == tabPos2)
            m_sanalPos2->tabPos2Show();
    });
    connect(pgcWorkArea, &SayfaKontrol::sayfaGosterildi, this, [this](QWidget *sayfa) {
        if (sayfa == TabIade)
            m_iade->TabIadeShow();
    });

    if (m_sepet)
        m_sepet->gonderici.odemeSayfasiAc = [this](const QString &adres, bool) { SiparisOdemeSayfasiAc(adres); };
}

void TfrmListeMain::SiparisOdemeSayfasiAc(const QString &adres)
{
    // The submission registered the request itself: the page's show event must not register a
    // second one ("DIREK POS").
    tabPos->setProperty("tag", 1);
    sayfaAc(tabSanalPOS, btnSanalPos);
    btnSanalPos->setChecked(true);
    const bool gosterildi = pgcSanalPos->sayfaAc(tabPos);
    // The mark is for the one show event of this switch: with the page already on screen no show
    // event runs, and a mark left behind would skip the next real visit's request.
    tabPos->setProperty("tag", 0);
    if (gosterildi && m_sanalPos)
        m_sanalPos->AdresAc(adres);
    else
        OdemeSayfasiniAc(adres, WebAdresKurali(*m_properties)); // the user may not see the POS page
}
