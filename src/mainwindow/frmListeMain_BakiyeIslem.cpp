// Puts the balance operations and the shipment lists into "Satış Destek" and connects them to the
// window's error handler.
#include "frmListeMain.h"

#include "SiparisBirlestirmeAc.h"
#include "login/DataListeModul.h"
#include "orders/BakiyeIslemSayfasi.h"
#include "orders/SevkListesiSayfasi.h"

void TfrmListeMain::BakiyeIslemSayfalariniKur()
{
    if (!m_data || tabSiparisBakiyeIslem->findChild<TBakiyeIslemSayfasi *>())
        return;
    const db::Database &db = m_data->dbSirket;
    auto *bakiyeIslem = new TBakiyeIslemSayfasi(db, m_user, tabSiparisBakiyeIslem);
    auto *sevkeHazir = new TSevkeHazirSayfasi(db, tabSevkHazir);
    auto *sevkEdilemeyen = new TSevkEdilemeyenSayfasi(db, tabSevkEdilemeyen);
    SayfaIcerigiYerlestir(tabSiparisBakiyeIslem, bakiyeIslem);
    SayfaIcerigiYerlestir(tabSevkHazir, sevkeHazir);
    SayfaIcerigiYerlestir(tabSevkEdilemeyen, sevkEdilemeyen);
    tabSevkHazir->setToolTip(QStringLiteral("Sevke Hazır Sipariş Listesi"));
    tabSevkEdilemeyen->setToolTip(QStringLiteral("Sevk Edilemeyen Sipariş Listesi"));
    for (TSevkListesiSayfasi *sayfa : std::initializer_list<TSevkListesiSayfasi *>{bakiyeIslem, sevkeHazir, sevkEdilemeyen})
        sayfa->hataBildir = [this](const std::exception &e) { HataIsle(e); };
    // A double-click carries the row's customer into the dispatch note or the order closing.
    bakiyeIslem->sevkIrsaliyesi = [this](const QString &cari) { SiparisBirlestirmeAc(*this, cari, true); };
    bakiyeIslem->siparisKapat = [this](const QString &cariKod) { SiparisKapatmaAc(cariKod); };
    sevkeHazir->sevkIrsaliyesi = [this](const QString &cari) { SiparisBirlestirmeAc(*this, cari, false); };
}
