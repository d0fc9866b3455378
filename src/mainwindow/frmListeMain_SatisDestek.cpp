// Puts the approval queue into "Satış Destek" and connects it to the window: the timer, the alert
// sound, the desktop alert and the dimming during the order detail.
#include "frmListeMain.h"

#include "ModalKarartma.h"
#include "SayfaKontrol.h"
#include "SiparisBirlestirmeAc.h"
#include "common/BildirimSesi.h"
#include "common/PopupMessage.h"
#include "core/ProgramDurumu.h"
#include "login/DataListeModul.h"
#include "orders/SiparisKontrolFisi.h"
#include "orders/SiparisOnaySayfasi.h"
#include "orders/frmSiparisBirlestirme.h"
#include "orders/frmSiparisDetay.h"
#include "core/Properties.h"
#include "erp/EmbeddedErp.h"
#include "erp/ErpError.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

// The ERP that ships with the embedded back end. It works through the company connection, which
// attaches the ERP file: the transfer holds a write transaction there, and SQLite locks the
// attached file with it, so a second connection on that file could not save the document. Another
// back end has no ERP kernel here; the transfer then stops with the kernel's message.
erp::KernelFactory TfrmListeMain::ErpCekirdegi() const
{
    if (erpCekirdegi)
        return erpCekirdegi();
    if (m_data && !m_properties->GomuluVeritabani().isEmpty() && m_data->dbSirket.isOpen())
        return erp::EmbeddedErp(m_data->dbSirket, m_properties->AktarimSirketi).kernelFactory();
    return []() -> std::unique_ptr<erp::Kernel> { throw erp::ErpError(QStringLiteral("Netsis bağlantısı yok")); };
}

void SiparisBirlestirmeAc(TfrmListeMain &pencere, const QString &cariKodu, bool bakiyeIslem)
{
    TDataListeModul *data = pencere.dataModule();
    if (!data)
        return;
    TfrmSiparisBirlestirme dialog(data->dbSirket, pencere.user(), pencere.properties(),
                                  pencere.ErpCekirdegi(),
                                  &pencere);
    dialog.erpVeritabani = [data] {
        if (!data->dbNetsis.isOpen())
            data->NetsisBaglan();
        return data->dbNetsis;
    };
    dialog.kontrolFisiBas = [](const db::Database &erp, const QString &no, const QString &cari, const QString &yazdiran) {
        SiparisKontrolFisiBas(erp, no, cari, yazdiran);
    };
    if (!cariKodu.isEmpty()) {
        dialog.edtCariKodu->setText(cariKodu);
        dialog.chkSiparisBakiyeIslem->setChecked(bakiyeIslem);
        dialog.edtCariKoduExit();
        dialog.btnStokGetirClick();
    }
    // The dialog brings its own message boxes; the dimming would lie over them.
    ModalKarartma *karartma = pencere.modalKarartma();
    if (karartma)
        pencere.removeEventFilter(karartma);
    dialog.exec();
    if (karartma)
        pencere.installEventFilter(karartma);
}

void TfrmListeMain::SatisDestekSayfalariniKur()
{
    if (m_siparisOnay || !m_data)
        return;
    m_siparisOnay = new TSiparisOnaySayfasi(m_data->dbSirket, m_user, *m_properties, tabSiparisOnay);
    SayfaIcerigiYerlestir(tabSiparisOnay, m_siparisOnay);

    m_siparisOnay->kuyrukOnunde = [this] {
        return pgcWorkArea->currentWidget() == tabSatisDestek && pgcSatisDestek->currentWidget() == tabSiparisOnay;
    };
    m_siparisOnay->sesCal = [this] {
        if (bildirimSesi)
            bildirimSesi->cal();
    };
    m_siparisOnay->masaustuUyarisi = [this](const QString &mesaj, const QString &adet) { PopupMessage(mesaj, adet); };
    // The order detail brings its own dialogs; the dimming would lie over them.
    m_siparisOnay->modalKarartma = [this](bool acik) {
        if (!m_karartma)
            return;
        if (acik)
            installEventFilter(m_karartma);
        else
            removeEventFilter(m_karartma);
    };
    m_siparisOnay->hataBildir = [this](const std::exception &e) { HataIsle(e); };
    m_siparisOnay->siparisDetay = [this](const QString &siparisNo) {
        TFrmSiparisDetay dialog(m_data->dbSirket, m_user, *m_properties, ErpCekirdegi(), this);
        dialog.SiparisNo = siparisNo.toLongLong();
        dialog.yaslandirmaRaporu = kancalar.yaslandirmaRaporu; // empty until the finance area fills it
        dialog.siparisBirlestirme = [this](const QString &cari) { SiparisBirlestirmeAc(*this, cari, false); };
        if (siparisDetayGoster)
            siparisDetayGoster(dialog);
        else
            dialog.exec();
    };
    connect(tmrSiparisOnay, &QTimer::timeout, m_siparisOnay, &TSiparisOnaySayfasi::tmrSiparisOnayTimer);

    // The timer's first tick comes a minute after login, and never without the user's setting: a
    // queue opened before any load shows what is waiting at once.
    auto yuklendi = std::make_shared<bool>(false);
    connect(tmrSiparisOnay, &QTimer::timeout, this, [yuklendi] { *yuklendi = true; });
    const auto kuyrukGosterildi = [this, yuklendi](QWidget *) {
        if (*yuklendi || !ProgramDurumu::GirisYapildi || pgcWorkArea->currentWidget() != tabSatisDestek
            || pgcSatisDestek->currentWidget() != tabSiparisOnay)
            return;
        *yuklendi = true;
        m_siparisOnay->btnYenileClick();
    };
    connect(pgcWorkArea, &SayfaKontrol::sayfaGosterildi, this, kuyrukGosterildi);
    connect(pgcSatisDestek, &SayfaKontrol::sayfaGosterildi, this, kuyrukGosterildi);

    kancalar.bildirimSesiYukle = [this] {
        if (!bildirimSesi)
            bildirimSesi = std::make_shared<QtBildirimSesi>();
    };
}

void TfrmListeMain::PopupMessage(const QString &mesaj, const QString &adet)
{
    // The alert may outlive the window at the end of the program.
    ::PopupMessage(mesaj, adet, [pencere = QPointer<TfrmListeMain>(this)] {
        if (!pencere)
            return;
        pencere->btnSatisDestekClick();
        pencere->pgcSatisDestek->setCurrentWidget(pencere->tabSiparisOnay);
        pencere->raise();
        pencere->activateWindow();
    });
}
