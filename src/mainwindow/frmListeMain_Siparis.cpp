// Puts the order pages into the work area "Sipariş" and connects them to the window: their show
// events, the balance list that the start-up and the basket read, and the equivalents window.
#include "frmListeMain.h"

#include "SayfaKontrol.h"
#include "core/ProgramDurumu.h"
#include "login/DataListeModul.h"
#include "mainwindow/search/AramaSayfasi.h"
#include "orders/SiparisBakiyeSayfasi.h"
#include "orders/SiparisTakipSayfasi.h"
#include "orders/frmSiparisBakiyeIslem.h"
#include "common/grid/GridView.h"

#include <QLabel>

void TfrmListeMain::SiparisSayfalariniKur()
{
    if (m_siparisBakiye || !m_data)
        return;
    const db::Database &db = m_data->dbSirket;
    m_onaylanmamis = new TSiparisTakipSayfasi(TSiparisTakipSayfasi::Tur::Onaylanmamis, db, m_user, tab_bekleyensiparistakibi);
    m_onaylanmis = new TSiparisTakipSayfasi(TSiparisTakipSayfasi::Tur::Onaylanmis, db, m_user, tab_onaylanmissiparistakibi);
    m_siparisBakiye = new TSiparisBakiyeSayfasi(db, m_user, *m_properties, tab_SiparisBakiye);
    SayfaIcerigiYerlestir(tab_bekleyensiparistakibi, m_onaylanmamis);
    SayfaIcerigiYerlestir(tab_onaylanmissiparistakibi, m_onaylanmis);
    SayfaIcerigiYerlestir(tab_SiparisBakiye, m_siparisBakiye);
    // Column decisions taken before the page existed.
    for (const QString &kolon : TSiparisBakiyeSayfasi::KolonAdlari()) {
        if (const auto gorunur = m_ekran.gorunur(kolon))
            m_siparisBakiye->kolonGorunurlugunuAyarla(kolon, *gorunur);
        if (const auto baslik = m_ekran.baslik(kolon))
            m_siparisBakiye->kolonBasligiVer(kolon, *baslik);
    }

    const auto hataIsle = [this](const std::exception &e) { HataIsle(e); };
    m_onaylanmamis->hataBildir = hataIsle;
    m_onaylanmis->hataBildir = hataIsle;
    m_siparisBakiye->hataBildir = hataIsle;
    m_siparisBakiye->muadilSiparis = [this](const QString &muadilKod) { MuadilSiparisAc(muadilKod); };
    m_siparisBakiye->sepeteEkle = [this] { SepeteekleSipariptalKayddaoluturur1Click(); };
    m_siparisBakiye->arayinizMetni = [this] {
        return m_arama ? m_arama->lblStokDurumInfoArayiniz->text() : QStringLiteral("Lütfen Arayınız");
    };
    // The watch list comes with its own work.
    m_siparisBakiye->takipListesineEkle = nullptr;
    m_siparisBakiye->siparisIslem = [this] {
        if (m_siparisBakiye->satirSayisi() == 0)
            return;
        try {
            TfrmSiparisBakiyeIslem dlg(m_data->dbSirket, m_user, this);
            dlg.qrySiparisBakiye = m_siparisBakiye->bakiyeler();
            const int bakiye = TSiparisBakiyeSayfasi::KolonAdlari().indexOf(QStringLiteral("grdv_sb_StokBakiye"));
            dlg.bakiyeGorunur = m_siparisBakiye->grdSiparisBakiye->gridModel()->gridLayout().columns.value(bakiye).visible;
            dlg.exec();
        } catch (const std::exception &e) {
            HataIsle(e);
        }
    };

    kancalar.siparisBakiyeGetir = [this] {
        m_siparisBakiye->btnSiparisGetirClick();
        return m_siparisBakiye->satirSayisi();
    };
    kancalar.siparisBakiyeSatiri = [this] { return m_siparisBakiye->odakSatiri(); };

    // A page shows when it becomes current inside "Sipariş" while that work area is in front, and
    // when the work area comes to the front on it.
    connect(pgcSiparis, &SayfaKontrol::sayfaGosterildi, this, [this](QWidget *sayfa) {
        if (pgcWorkArea->currentWidget() == tabSiparis)
            siparisSayfasiGosterildi(sayfa);
    });
    connect(pgcWorkArea, &SayfaKontrol::sayfaGosterildi, this, [this](QWidget *sayfa) {
        if (sayfa == tabSiparis)
            siparisSayfasiGosterildi(pgcSiparis->currentWidget());
    });
    // Another customer's orders replace the shown ones at once.
    auto oncekiYenile = kancalar.calismaAlaniniYenile;
    kancalar.calismaAlaniniYenile = [this, oncekiYenile] {
        if (oncekiYenile)
            oncekiYenile();
        if (pgcWorkArea->currentWidget() == tabSiparis)
            siparisSayfasiGosterildi(pgcSiparis->currentWidget());
    };
}

void TfrmListeMain::siparisSayfasiGosterildi(QWidget *sayfa)
{
    if (!ProgramDurumu::GirisYapildi)
        return;
    if (sayfa == tab_bekleyensiparistakibi)
        m_onaylanmamis->Yukle();
    else if (sayfa == tab_onaylanmissiparistakibi)
        m_onaylanmis->Yukle();
    else if (sayfa == tab_SiparisBakiye)
        m_siparisBakiye->btnSiparisGetirClick();
}
