// Puts the premium and analysis pages into the sales rep panel and the sales support panel: the
// rep's own premiums, brand sales and collection analysis, and the support desk's premiums and
// brand sales of any rep.
#include "frmListeMain.h"

#include "login/DataListeModul.h"
#include "panels/MarkaSatisAnalizSayfasi.h"
#include "panels/PanelAraclari.h"
#include "panels/PlasiyerMarkaAnalizSayfasi.h"
#include "panels/PlasiyerPrimSayfasi.h"
#include "panels/TahsilatIadeAnalizSayfasi.h"
#include "panels/TumPlasiyerPrimSayfasi.h"

#include <QComboBox>
#include <QLineEdit>

void TfrmListeMain::PlasiyerAnalizSayfalariniKur()
{
    if (!m_data || tabPlasiyerPrim->findChild<TPlasiyerPrimSayfasi *>())
        return;
    const db::Database &db = m_data->dbSirket;
    const auto hata = [this](const std::exception &e) { HataIsle(e); };

    auto *prim = new TPlasiyerPrimSayfasi(db, m_user, tabPlasiyerPrim);
    SayfaIcerigiYerlestir(tabPlasiyerPrim, prim);
    prim->hataBildir = hata;
    prim->faturaDetay = [this](const QString &faturaNo, const QString &cariKodu, const QDate &tarih, const QString &cariIsim) {
        BelgeDetayiAc(faturaNo, cariKodu, tarih, cariIsim);
    };

    auto *marka = new TPlasiyerMarkaAnalizSayfasi(db, m_user, tabMarkaPlasiyerAnaliz);
    SayfaIcerigiYerlestir(tabMarkaPlasiyerAnaliz, marka);
    marka->hataBildir = hata;
    marka->bekleme = [this] { return frmPreloader; }; // made by the program entry after the window

    auto *tahsilat = new TTahsilatIadeAnalizSayfasi(db, m_user, tabTahsilatIadeAnaliz);
    SayfaIcerigiYerlestir(tabTahsilatIadeAnaliz, tahsilat);
    tahsilat->hataBildir = hata;

    auto *tumPrim = new TTumPlasiyerPrimSayfasi(db, tabPrim);
    SayfaIcerigiYerlestir(tabPrim, tumPrim);
    tumPrim->hataBildir = hata;

    auto *markaSatis = new TMarkaSatisAnalizSayfasi(db, tabMarkaSatisAnaliz);
    SayfaIcerigiYerlestir(tabMarkaSatisAnaliz, markaSatis);
    markaSatis->hataBildir = hata;

    // Both rep pickers list the codes loaded with the company settings.
    kancalar.plasiyerListeleriYuklendi = [this, tumPrim, markaSatis] {
        QStringList kodlar;
        for (const PlasiyerOgesi &o : m_ekran.plasiyerler)
            kodlar << o.Deger;
        panel::plasiyerleriDoldur(tumPrim->cmbPlasiyer, kodlar);
        panel::plasiyerleriDoldur(markaSatis->cmbPlasiyer, kodlar);
    };
}
