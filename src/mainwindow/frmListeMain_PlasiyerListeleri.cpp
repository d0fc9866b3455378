// Puts the rep's work lists into the sales rep panel: the visits with their collections and the
// open order lines of his customers.
#include "frmListeMain.h"

#include "login/DataListeModul.h"
#include "panels/MusteriSiparisBakiyeSayfasi.h"
#include "panels/TahsilatListesiSayfasi.h"

void TfrmListeMain::PlasiyerListeSayfalariniKur()
{
    if (!m_data || tabTahsil->findChild<TTahsilatListesiSayfasi *>())
        return;
    const auto hata = [this](const std::exception &e) { HataIsle(e); };

    auto *tahsilat = new TTahsilatListesiSayfasi(m_data->dbSirket, m_user, tabTahsil);
    SayfaIcerigiYerlestir(tabTahsil, tahsilat);
    tahsilat->hataBildir = hata;
    tahsilat->tahsilatFormu = [this](const QString &cariKod, const QString &cariIsim, const QDate &gun) {
        TahsilatFormuAc(cariKod, cariIsim, gun);
    };

    auto *bakiye = new TMusteriSiparisBakiyeSayfasi(m_data->dbSirket, m_user, tabMusteriSiparisBakiye);
    SayfaIcerigiYerlestir(tabMusteriSiparisBakiye, bakiye);
    bakiye->hataBildir = hata;
}
