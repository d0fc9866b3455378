// Navigation: the tool buttons and actions that switch the work area, the pages' show and hide
// events, and the openers of the tool bar's dialogs.
#include "frmListeMain.h"

#include "SayfaKontrol.h"
#include "mainwindow/search/AramaSayfasi.h"
#include "common/Rehber.h"
#include "common/frmAbout.h"
#include "common/frmCalculator.h"
#include "common/frmTusBilgi.h"
#include "core/ProgramDurumu.h"
#include "core/Properties.h"
#include "login/DataListeModul.h"
#include "login/Watchdog.h"
#include "login/frmGirisEkrani.h"
#include "login/frmUserPasswordChange.h"
#include "orders/frmNetsisSifre.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QLineEdit>
#include <QToolButton>

// Wires the tool buttons, the window actions and the work area's page events to their handlers.
void TfrmListeMain::GezintiyiBagla()
{
    // Connects the button's clicked(bool) to a handler that takes no argument; Qt drops the extra
    // argument.
    auto bagla = [this](QToolButton *dugme, void (TfrmListeMain::*isleyici)()) {
        connect(dugme, &QToolButton::clicked, this, isleyici);
    };
    bagla(btnArama, &TfrmListeMain::btnAramaClick);
    // The basket button goes through actSepet, so the button and the action share one path.
    connect(btnSepet, &QToolButton::clicked, actSepet, &QAction::trigger);
    bagla(btnSiparis, &TfrmListeMain::btnSiparisClick);
    bagla(btnStok, &TfrmListeMain::btnStokClick);
    bagla(btnKampanya, &TfrmListeMain::btnKampanyaClick);
    bagla(btnFinans, &TfrmListeMain::btnFinansClick);
    bagla(btnTaccat, &TfrmListeMain::btnTaccatClick);
    bagla(btnKatalog, &TfrmListeMain::btnKatalogClick);
    bagla(btnPlasiyer, &TfrmListeMain::btnPlasiyerClick);
    bagla(btnSatisDestek, &TfrmListeMain::btnSatisDestekClick);
    bagla(btnOemFiyatlar, &TfrmListeMain::btnOemFiyatlarClick);
    bagla(btnSanalPos, &TfrmListeMain::btnSanalPosClick);
    bagla(btnIade, &TfrmListeMain::btnIadeClick);
    bagla(btnHelp, &TfrmListeMain::btnHelpClick);
    bagla(btnPasswordChange, &TfrmListeMain::btnPasswordChangeClick);
    // The key-help dialog is told whether the user is a sales rep, so it can fit its content to
    // that kind of user.
    connect(RzToolButton1, &QToolButton::clicked, this, [this] {
        TfrmTusBilgi tusBilgi(this);
        tusBilgi.Plasiyermi = m_user.Plasiyermi;
        tusBilgi.exec();
    });

    connect(ackCalculator, &QAction::triggered, this, [this] {
        auto *hesap = new TfrmCalculator(this); // frees itself when closed
        hesap->exec();
    });

    connect(actSepet, &QAction::triggered, this, &TfrmListeMain::actSepetExecute);
    connect(ackSepet, &QAction::triggered, this, &TfrmListeMain::ackSepetExecute);
    connect(ackHizliArama, &QAction::triggered, this, &TfrmListeMain::ackHizliAramaExecute);
    connect(ackIskonto, &QAction::triggered, this, &TfrmListeMain::ackIskontoExecute);
    connect(actFooter, &QAction::triggered, this, &TfrmListeMain::actFooterExecute);

    // Other parts of the window connect to this signal too, so each handler checks the page it was
    // given and ignores the rest.
    connect(pgcWorkArea, &SayfaKontrol::sayfaGosterildi, this, [this](QWidget *sayfa) {
        if (sayfa == tabArama)
            tabAramaShow();
        else if (sayfa == tabSepet)
            tabSepetShow();
    });
    connect(pgcWorkArea, &SayfaKontrol::sayfaGizlendi, this, [this](QWidget *sayfa) {
        if (sayfa == tabSepet)
            tabSepetHide();
    });
}

// Without a password dialog hook this counts as refused. Only an accepted dialog opens the finance
// area.
bool TfrmListeMain::IslemSorgu()
{
    return diyaloglar.netsisSifre && diyaloglar.netsisSifre() == QDialog::Accepted;
}

// Each dialog is a replaceable hook. Callers check for an empty hook before using it: rehberAc
// then returns an empty string, and IslemSorgu returns false.
void TfrmListeMain::VarsayilanDiyaloglar()
{
    diyaloglar.girisEkrani = [this] {
        TfrmGirisEkrani giris(*m_data, this);
        giris.exec();
    };
    diyaloglar.sifreDegistir = [this](bool zorunlu) {
        TfrmUserPasswordChange sifre(*m_data, this);
        sifre.Zorunlu = zorunlu;
        sifre.exec();
    };
    diyaloglar.rehber = [this](TRehberListType tur, const QStringList &kisit) {
        // The chosen code goes back through rehberAc to SecilenCariyiYukle, which treats an empty
        // string as no choice.
        return TRehber::RehberCreate(m_data->dbSirket, tur, true, kisit, this);
    };
    diyaloglar.hakkinda = [this] {
        TfrmAbout hakkinda(this);
        hakkinda.exec();
    };
    diyaloglar.netsisSifre = [this] {
        TfrmNetsisSifre sifre(*m_data, this);
        return sifre.exec();
    };
    // The update wizard belongs to the update check, which is not part of this build yet: the
    // version step then ends the program with its message, as after a failed update.
    diyaloglar.guncellemeSihirbazi = nullptr;
}

// Example: Finans is refused. Its show handler calls sayfaAc(tabArama, btnArama), which checks
// btnArama. Back in this outer call, the current page is no longer tabFinans, so btnFinans is not
// checked.
void TfrmListeMain::sayfaAc(QWidget *sayfa, QToolButton *dugme)
{
    pgcWorkArea->sayfaAc(sayfa);
    // A page's show event may have sent the user elsewhere (a refused password).
    if (dugme && pgcWorkArea->currentWidget() == sayfa)
        dugme->setChecked(true);
}

QWidget *TfrmListeMain::aktifSayfa() const { return pgcWorkArea->currentWidget(); }

QToolButton *TfrmListeMain::basiliDugme() const
{
    // If no button in the group is checked, this returns null.
    return qobject_cast<QToolButton *>(grpAnaDugmeler->checkedButton());
}

void TfrmListeMain::btnAramaClick() { sayfaAc(tabArama, btnArama); }
void TfrmListeMain::actSepetExecute() { sayfaAc(tabSepet, btnSepet); }
void TfrmListeMain::ackSepetExecute() { sayfaAc(tabSepet, btnSepet); }
void TfrmListeMain::btnSiparisClick() { sayfaAc(tabSiparis, btnSiparis); }
void TfrmListeMain::btnStokClick() { sayfaAc(tabStok, btnStok); }
void TfrmListeMain::btnKampanyaClick() { sayfaAc(tabKampanya, btnKampanya); }
void TfrmListeMain::btnTaccatClick() { sayfaAc(tabTeccat, btnTaccat); }
void TfrmListeMain::btnPlasiyerClick() { sayfaAc(tabPlasiyer, btnPlasiyer); }
void TfrmListeMain::btnSatisDestekClick() { sayfaAc(tabSatisDestek, btnSatisDestek); }
void TfrmListeMain::btnOemFiyatlarClick() { sayfaAc(tabOemFiyat, btnOemFiyatlar); }
// The page member is spelled TabIade, with a capital T.
void TfrmListeMain::btnIadeClick() { sayfaAc(TabIade, btnIade); }

void TfrmListeMain::ackHizliAramaExecute()
{
    sayfaAc(tabArama, btnArama);
    if (edtHizliArama) {
        // selectAll makes the next typing replace the previous search text.
        edtHizliArama->setFocus(Qt::ShortcutFocusReason);
        edtHizliArama->selectAll();
    }
}

void TfrmListeMain::btnFinansClick()
{
    pgcFinans->secimiTemizle();
    // The password is asked again; reset before the area shows, which is where it is asked.
    tabCariHareket->setProperty("tag", 0);
    sayfaAc(tabFinans, btnFinans);
    // When the statement page is hidden, the bank page opens instead. If the password was refused
    // above, this inner page change is ignored, because the finance handlers first check that
    // tabFinans is current.
    pgcFinans->sayfaAc(pgcFinans->sayfaGorunur(tabCariHareket) ? tabCariHareket : tabBankaHesaplari);
}

void TfrmListeMain::btnKatalogClick()
{
    // The catalog list loads after the page is shown, and only if a loader hook is set.
    sayfaAc(tabKatalog, btnKatalog);
    if (kancalar.katalogListesiYukle)
        kancalar.katalogListesiYukle();
}

void TfrmListeMain::btnSanalPosClick()
{
    sayfaAc(tabSanalPOS, btnSanalPos);
    pgcSanalPos->sayfaAc(tabPosMakbuz);
}

void TfrmListeMain::btnHelpClick()
{
    if (diyaloglar.hakkinda)
        diyaloglar.hakkinda();
}

void TfrmListeMain::btnPasswordChangeClick()
{
    if (diyaloglar.sifreDegistir)
        diyaloglar.sifreDegistir(false);
}

void TfrmListeMain::ackIskontoExecute()
{
    if (m_arama) {
        m_arama->ackIskontoExecute();
        return;
    }
    // The price panel belongs to the product search; until it exists the choice is kept for it.
    const QWidget *panel = findChild<QWidget *>(QStringLiteral("pnlIskonto"));
    // Example: no panel exists and nothing is stored, so value_or(false) counts it as hidden and
    // the toggle below makes it visible.
    const bool gorunur = panel ? !panel->isHidden() : m_ekran.gorunur(QStringLiteral("pnlIskonto")).value_or(false);
    gorunurYap(QStringLiteral("pnlIskonto"), !gorunur);
}

void TfrmListeMain::actFooterExecute()
{
    // Each press flips the footer between shown and hidden, but only when the footer is active in
    // the settings.
    if (m_properties->FooterIsActive)
        pnlFooter->setVisible(pnlFooter->isHidden());
}

void TfrmListeMain::tabAramaShow()
{
    if (edtHizliArama && edtHizliArama->isVisible())
        edtHizliArama->setFocus();
    // Before login, or without a watchdog, only the focus is set.
    if (!ProgramDurumu::GirisYapildi || !m_bekci)
        return;
    try {
        // The result is not used here. Unlike the basket page, this page stays open either way.
        m_bekci->ProgramAktifMi(m_user.KullaniciTipi);
    } catch (const std::exception &e) {
        HataIsle(e);
    }
}

void TfrmListeMain::tabSepetShow()
{
    if (!ProgramDurumu::GirisYapildi)
        return;
    try {
        // The basket opens only after the watchdog reports the program active. The rep's quick
        // customer list is loaded after the basket.
        if (m_bekci && !m_bekci->ProgramAktifMi(m_user.KullaniciTipi))
            return;
        if (kancalar.sepetiAc)
            kancalar.sepetiAc();
        if (m_user.isSalesRep() && kancalar.hizliCariListele)
            kancalar.hizliCariListele();
    } catch (const std::exception &e) {
        HataIsle(e);
    }
}

void TfrmListeMain::tabSepetHide()
{
    // Leaving the basket page runs the basket-edit save hook, if one is set.
    if (kancalar.sepetDuzenlemeKaydet)
        kancalar.sepetDuzenlemeKaydet();
}
