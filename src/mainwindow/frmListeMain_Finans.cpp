// Puts the statement page into the work area "Finans" and guards the whole area with the account
// password: a dealer reaching any finance page (the tool button, the automatic ageing opening, the
// bank page when the statement is hidden) gives it once per entry into the area.
#include "frmListeMain.h"

#include "SayfaKontrol.h"
#include "core/Messages.h"
#include "core/Properties.h"
#include "finance/BolgeYaslandirmaSayfasi.h"
#include "finance/CariHareketSayfasi.h"
#include "finance/frmFaturaDetay.h"
#include "finance/frmKargoNerede.h"
#include "finance/frmMusteriBilgi.h"
#include "finance/frmVade.h"
#include "finance/YaslandirmaRaporu.h"
#include "finance/YaslandirmaSayfasi.h"
#include "login/DataListeModul.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <memory>

void TfrmListeMain::FinansSayfalariniKur()
{
    if (m_cariHareket || !m_data)
        return;
    m_cariHareket = new TCariHareketSayfasi(m_data->dbSirket, m_user, *m_properties, tabCariHareket);
    SayfaIcerigiYerlestir(tabCariHareket, m_cariHareket);
    m_cariHareket->hataBildir = [this](const std::exception &e) { HataIsle(e); };
    m_cariHareket->musteriAdi = [this] { return pnlMusteriAdi ? pnlMusteriAdi->text() : QString(); };
    kancalar.cariHareketTemizle = [this] { m_cariHareket->CariHareketTemizle(); };
    m_cariHareket->faturaDetay = [this](const FaturaDetayIstegi &f) {
        TFrmFaturaDetay dlg(m_data->dbSirket, this);
        dlg.FaturaNo = f.FaturaNo;
        dlg.CariKodu = f.CariKodu;
        dlg.fTarih = f.fTarih;
        dlg.cxDBTextEdit4->setText(f.cariIsim);
        dlg.ebelgeTabanAdresi = m_cariHareket->ebelgeTabanAdresi;
        dlg.musteriId = m_properties->MusteriID();
        dlg.adresAc = m_cariHareket->adresAc;
        dlg.kargoNeredeGorunur = m_properties->KargoNeredeGorunur();
        dlg.kargoNerede = [this, &dlg](const QString &kargoNo) { KargomNerede(kargoNo, &dlg); };
        if (dlg.FormShow())
            dlg.exec();
    };

    // "Ortalama Vade Hesabı" of the tool bar: the due-date calculator.
    if (btnVade)
        connect(btnVade, &QToolButton::clicked, this, [this] {
            TFrmVade dlg(this);
            dlg.exec();
        });

    // The printed ageing statement: the statement page's button, the order detail and the
    // accounting approval open it.
    auto rapor = std::make_shared<TYaslandirmaRaporu>(m_data->dbSirket, m_user, *m_properties);
    kancalar.yaslandirmaRaporu = [this, rapor](const QString &cariKodu) {
        try {
            rapor->YaslandirmaRaporu(cariKodu);
        } catch (const std::exception &e) {
            HataIsle(e);
        }
    };
    m_cariHareket->yaslandirmaHesapla = [this] { kancalar.yaslandirmaRaporu(m_user.CariKodu); };

    auto *yaslandirma = new TYaslandirmaSayfasi(m_data->dbSirket, m_user, *m_properties, tabYaslandirma);
    SayfaIcerigiYerlestir(tabYaslandirma, yaslandirma);
    kancalar.yaslandirmaRaporu2 = [this, yaslandirma](const QString &cariKodu) {
        try {
            return yaslandirma->YaslandirmaRaporu2(cariKodu);
        } catch (const std::exception &e) {
            HataIsle(e);
            return false;
        }
    };

    // The rep panel's regional list; its menu prints a customer's statement or ageing.
    auto *bolge = new TBolgeYaslandirmaSayfasi(m_data->dbSirket, m_user, tabBolgeYaslandirma);
    SayfaIcerigiYerlestir(tabBolgeYaslandirma, bolge);
    bolge->hataBildir = [this](const std::exception &e) { HataIsle(e); };
    bolge->cariHesapYazdir = [this](const QString &cari) { m_cariHareket->CariHesapYazdir(cari); };
    bolge->yaslandirmaRaporu = [this](const QString &cari) { kancalar.yaslandirmaRaporu(cari); };

    connect(pgcWorkArea, &SayfaKontrol::sayfaGosterildi, this, [this](QWidget *sayfa) {
        if (sayfa == tabFinans)
            tabCariHareketShow();
    });
    connect(pgcWorkArea, &SayfaKontrol::sayfaGizlendi, this, [this](QWidget *sayfa) {
        if (sayfa == tabFinans)
            tabFinansHide();
    });
    connect(pgcFinans, &SayfaKontrol::sayfaGosterildi, this, [this, yaslandirma](QWidget *sayfa) {
        if (pgcWorkArea->currentWidget() != tabFinans || !tabCariHareketShow())
            return;
        if (sayfa == tabYaslandirma && kancalar.yaslandirmaRaporu2)
            kancalar.yaslandirmaRaporu2(m_user.CariKodu);
    });
    EvrakSayfalariniKur();
}

bool TfrmListeMain::tabCariHareketShow()
{
    if (m_cariHareket)
        m_cariHareket->frmPreloader = frmPreloader; // made by the program entry after the window
    if (m_user.isSalesRep() || !m_properties->IsHesapPassword || tabCariHareket->property("tag").toInt() != 0)
        return true;
    if (IslemSorgu()) {
        tabCariHareket->setProperty("tag", 1);
        return true;
    }
    sayfaAc(tabArama, btnArama);
    return false;
}

void TfrmListeMain::tabFinansHide() { tabCariHareket->setProperty("tag", 0); }

void TfrmListeMain::actMusteriBilgileriExecute()
{
    TfrmMusteriBilgi dlg(m_user, this);
    dlg.exec();
}

void TfrmListeMain::KargomNerede(const QString &kargoNo, QWidget *ebeveyn)
{
    TfrmKargoNerede dlg(ebeveyn ? ebeveyn : this);
    dlg.fKargoNo = kargoNo;
    dlg.takipTabanAdresi = m_properties->KargoTakipAdresi();
    dlg.musteriNo = m_properties->KargoMusteriNo();
    // A deployment without a usable carrier address or number says so instead of an empty page.
    if (!TfrmKargoNerede::MusteriNoGecerli(dlg.musteriNo)
        || TfrmKargoNerede::TakipAdresi(dlg.takipTabanAdresi, kargoNo, dlg.musteriNo).isEmpty()) {
        UyariGoster(QStringLiteral("Kargo takip bilgileri eksik: Dagitim.ini dosyasının [Kargo] bölümündeki"
                                   " TakipAdresi (http/https) ve MusteriNo (9 hane) değerlerini kontrol ediniz."),
                    Dikkat);
        return;
    }
    dlg.exec();
}
