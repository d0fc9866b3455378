// Puts the rep's order analysis into the sales rep panel: its dates start at today whenever the
// company settings are applied after login, and its lines show stock states as the product list.
#include "frmListeMain.h"

#include "login/DataListeModul.h"
#include "mainwindow/search/AramaKolonlari.h"
#include "panels/PlasiyerSiparisAnalizSayfasi.h"

void TfrmListeMain::PlasiyerSiparisAnalizSayfasiniKur()
{
    if (!m_data || tabBugunSiparis->findChild<TPlasiyerSiparisAnalizSayfasi *>())
        return;
    auto *sayfa = new TPlasiyerSiparisAnalizSayfasi(m_data->dbSirket, m_user, tabBugunSiparis);
    SayfaIcerigiYerlestir(tabBugunSiparis, sayfa);
    sayfa->hataBildir = [this](const std::exception &e) { HataIsle(e); };
    aramaikon::yukle();
    sayfa->StokDurumIkonlari(aramaikon::durumlar());

    // The rep lists arrive in the step that applies the company settings: the dates are set there.
    auto onceki = kancalar.plasiyerListeleriYuklendi;
    kancalar.plasiyerListeleriYuklendi = [onceki, sayfa] {
        if (onceki)
            onceki();
        sayfa->TarihleriVarsayilanaAl();
    };
}
