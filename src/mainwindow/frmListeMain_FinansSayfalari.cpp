// The remaining pages of "Finans" (pending documents, BA/BS, bank accounts, points), the
// all-customer BA/BS page of "Satış Destek", and the two warnings raised from the same data: the
// overdue debt (after login, after a sales rep's customer choice, when an order is sent) and the
// documents due today (after login).
#include "frmListeMain.h"

#include "SayfaKontrol.h"
#include "basket/SepetSayfasi.h"
#include "core/Properties.h"
#include "finance/BABSSayfasi.h"
#include "finance/BankaHesaplariSayfasi.h"
#include "finance/EvrakListesiSayfasi.h"
#include "finance/PuanSayfasi.h"
#include "finance/VadeKontrol.h"
#include "login/DataListeModul.h"

void TfrmListeMain::EvrakSayfalariniKur()
{
    if (!m_data || findChild<TEvrakListesiSayfasi *>())
        return;
    const db::Database &db = m_data->dbSirket;
    auto *evrak = new TEvrakListesiSayfasi(db, m_user, *m_properties, tabEvrakListesi);
    auto *babs = new TBABSSayfasi(db, m_user, TBABSSayfasi::CariKapsam, tabBABS);
    auto *banka = new TBankaHesaplariSayfasi(db, tabBankaHesaplari);
    auto *puan = new TPuanSayfasi(db, m_user, tabPuan);
    auto *babsTum = new TBABSSayfasi(db, m_user, TBABSSayfasi::TumCariler, tabBABSFull);
    const std::pair<QWidget *, TFinansGridSayfasi *> yerler[] = {
        {tabEvrakListesi, evrak}, {tabBABS, babs}, {tabBankaHesaplari, banka}, {tabPuan, puan}, {tabBABSFull, babsTum}};
    for (const auto &[sayfa, icerik] : yerler) {
        SayfaIcerigiYerlestir(sayfa, icerik);
        icerik->hataBildir = [this](const std::exception &e) { HataIsle(e); };
    }

    // The endorsement columns follow what the settings decided for the user's kind.
    const auto ciroKolonlari = [this, evrak] {
        evrak->setCiroKolonlari(m_ekran.kolonGorunur(QStringLiteral("grdEvrakViewCiroTarih"), false),
                                m_ekran.kolonGorunur(QStringLiteral("grdEvrakViewCiroAdi"), false));
    };
    // A handler's database error goes to the error handler; a failed warning does not end the
    // start-up or the customer choice.
    const auto guvenli = [this](const std::function<void()> &is) {
        try {
            is();
        } catch (const std::exception &e) {
            HataIsle(e);
        }
    };

    connect(pgcFinans, &SayfaKontrol::sayfaGosterildi, this, [=, this](QWidget *sayfa) {
        // After the area's password gate, which runs first and leaves the area when refused.
        if (pgcWorkArea->currentWidget() != tabFinans || !tabCariHareketShow())
            return;
        if (sayfa == tabEvrakListesi) {
            evrak->frmPreloader = frmPreloader;
            ciroKolonlari();
        } else if (sayfa == tabBABS) {
            guvenli([babs] { babs->tabBABSShow(); });
        } else if (sayfa == tabBankaHesaplari) {
            guvenli([banka] { banka->tabBankaHesaplariShow(); });
        }
    });
    // The support page "İşlemler" runs the bank-account loader too; nothing of it shows there.
    connect(pgcSatisDestek, &SayfaKontrol::sayfaGosterildi, this, [=, this](QWidget *sayfa) {
        if (sayfa == tabIslemler && pgcWorkArea->currentWidget() == tabSatisDestek)
            guvenli([banka] { banka->tabBankaHesaplariShow(); });
    });

    // Another customer: no list of the previous one stays on screen; the BA/BS page in front
    // shows the new customer's lines at once.
    auto oncekiYenile = kancalar.calismaAlaniniYenile;
    kancalar.calismaAlaniniYenile = [=, this] {
        if (oncekiYenile)
            oncekiYenile();
        evrak->Temizle();
        puan->Temizle();
        babs->Temizle();
        if (pgcWorkArea->currentWidget() == tabFinans && pgcFinans->currentWidget() == tabBABS)
            guvenli([babs] { babs->tabBABSShow(); });
    };

    kancalar.vadeKontrol = [this, guvenli] {
        guvenli([this] { VadeKontrol(m_data->dbSirket, m_user, *m_properties); });
    };
    kancalar.cekSenetUyari = [evrak, ciroKolonlari, guvenli] {
        ciroKolonlari();
        guvenli([evrak] { evrak->CekSenetUyari(); });
    };
    // Inside the submission a database error goes the submission's own way: it reports the error
    // and stops, as a failed database would stop the order a step later anyway.
    if (m_sepet)
        m_sepet->gonderici.vadeKontrol = [this] { VadeKontrol(m_data->dbSirket, m_user, *m_properties); };
}
