// Puts the rep's work lists into the sales rep panel: the visits with their collections.
#include "frmListeMain.h"

#include "login/DataListeModul.h"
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
}
