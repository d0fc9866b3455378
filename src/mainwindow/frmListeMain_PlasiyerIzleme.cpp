// Puts the rep's watch pages into the sales rep panel: the company's notices, read again whenever
// their page comes in front, his customers' product searches and the customers connected now.
#include "frmListeMain.h"

#include "SayfaKontrol.h"
#include "core/ProgramDurumu.h"
#include "login/DataListeModul.h"
#include "panels/AramaSorgulamaSayfasi.h"
#include "panels/OnlineMusteriSayfasi.h"
#include "panels/PanelAraclari.h"
#include "panels/PlasiyerBildirimSayfasi.h"

void TfrmListeMain::PlasiyerIzlemeSayfalariniKur()
{
    if (!m_data || tabPlasiyerBildirim->findChild<TPlasiyerBildirimSayfasi *>())
        return;
    const db::Database &db = m_data->dbSirket;
    const auto hata = [this](const std::exception &e) { HataIsle(e); };

    auto *bildirim = new TPlasiyerBildirimSayfasi(db, tabPlasiyerBildirim);
    SayfaIcerigiYerlestir(tabPlasiyerBildirim, bildirim);
    bildirim->hataBildir = hata;

    // The dates follow the settings' defaults (dtSorguBas, dtSorguBit), applied as the page goes in
    // and again after every login.
    auto *arama = new TAramaSorgulamaSayfasi(db, m_user, tabAramaSorgulama);
    SayfaIcerigiYerlestir(tabAramaSorgulama, arama);
    arama->hataBildir = hata;

    auto *online = new TOnlineMusteriSayfasi(db, m_user, *m_properties, tabOnline);
    SayfaIcerigiYerlestir(tabOnline, online);
    online->hataBildir = hata;

    // The notices show whenever their page comes in front: inside the panel while the panel is in
    // front, and when the panel comes to the front on it.
    const auto bildirimGoster = [this, bildirim, hata] {
        if (ProgramDurumu::GirisYapildi)
            panel::guvenli([bildirim] { bildirim->tabPlasiyerBildirimShow(); }, hata);
    };
    connect(pgcPlasiyer, &SayfaKontrol::sayfaGosterildi, this, [this, bildirimGoster](QWidget *sayfa) {
        if (sayfa == tabPlasiyerBildirim && pgcWorkArea->currentWidget() == tabPlasiyer)
            bildirimGoster();
    });
    connect(pgcWorkArea, &SayfaKontrol::sayfaGosterildi, this, [this, bildirimGoster](QWidget *sayfa) {
        if (sayfa == tabPlasiyer && pgcPlasiyer->currentWidget() == tabPlasiyerBildirim)
            bildirimGoster();
    });
}
