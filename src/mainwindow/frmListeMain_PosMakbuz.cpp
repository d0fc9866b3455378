// Puts "Pos Makbuzları" into the work area "Sanal Pos" with its printed receipt, and connects the
// card-payment notification of sales support to TimerPos.
#include "frmListeMain.h"

#include "SayfaKontrol.h"
#include "common/BildirimSesi.h"
#include "finance/PosBildirimi.h"
#include "finance/PosMakbuzSayfasi.h"
#include "finance/frmUser.h"
#include "login/DataListeModul.h"

#include <QTimer>

void TfrmListeMain::PosMakbuzSayfasiniKur()
{
    if (m_posMakbuz || !m_data)
        return;
    m_frmUser = std::make_unique<TfrmUser>(*m_properties);
    m_posMakbuz = new TPosMakbuzSayfasi(m_data->dbSirket, m_user, tabPosMakbuz);
    SayfaIcerigiYerlestir(tabPosMakbuz, m_posMakbuz);
    m_posMakbuz->hataBildir = [this](const std::exception &e) { HataIsle(e); };
    m_posMakbuz->makbuzOnizle = [this](const db::ResultSet &makbuzlar, int satir) {
        m_frmUser->MakbuzOnizle(makbuzlar, satir);
    };

    // The page's show event: its own tab chosen while the area is in front, or the area brought
    // to the front with the receipts as its current page.
    const auto goster = [this] {
        try {
            m_posMakbuz->tabPosMakbuzShow();
        } catch (const std::exception &e) {
            HataIsle(e);
        }
    };
    connect(pgcSanalPos, &SayfaKontrol::sayfaGosterildi, this, [this, goster](QWidget *sayfa) {
        if (sayfa == tabPosMakbuz && pgcWorkArea->currentWidget() == tabSanalPOS)
            goster();
    });
    connect(pgcWorkArea, &SayfaKontrol::sayfaGosterildi, this, [this, goster](QWidget *sayfa) {
        if (sayfa == tabSanalPOS && pgcSanalPos->currentWidget() == tabPosMakbuz)
            goster();
    });

    m_posBildirimi = std::make_unique<TPosBildirimi>(m_data->dbSirket);
    m_posBildirimi->sesCal = [this] {
        if (bildirimSesi)
            bildirimSesi->cal();
    };
    m_posBildirimi->masaustuUyarisi = [this](const QString &mesaj, const QString &adet) { PopupMessage(mesaj, adet); };
    connect(TimerPos, &QTimer::timeout, this, &TfrmListeMain::TimerPosTimer);
}

void TfrmListeMain::TimerPosTimer()
{
    // Card payments are sales support's news alone.
    if (!m_posBildirimi || m_user.KullaniciTipi != 2 || !m_user.PosMessage)
        return;
    m_posBildirimi->TimerPosTimer();
}
