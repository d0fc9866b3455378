// Puts the product search page into the "Stok Listesi" page and connects it to the frame's
// start-up steps, actions and permissions.
#include "frmListeMain.h"

#include "SayfaKontrol.h"

#include "login/DataListeModul.h"
#include "login/Watchdog.h"
#include "login/YetkiYukle.h"
#include "mainwindow/search/AramaSayfasi.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <iterator>

void TfrmListeMain::AramaSayfasiniKur()
{
    if (m_arama || !m_data)
        return;
    m_arama = new TAramaSayfasi(*m_data, *m_properties, m_user, tabStokListesi);
    SayfaIcerigiYerlestir(tabStokListesi, m_arama);
    edtHizliArama = m_arama->edtHizliArama;

    m_arama->frmPreloader = frmPreloader;
    m_arama->kancalar.sayfaAktifMi = [this] { return pgcWorkArea->currentWidget() == tabArama; };
    m_arama->kancalar.hataRaporla = [this](const std::exception &e) { HataIsle(e); };

    kancalar.aramaFiltreleriYukle = [this] { m_arama->FiltreleriYukle(); };
    kancalar.gridKolonAyarlariYukle = [this] { m_arama->GetGridValues(); };
    // The deployment layout and the profile also decide for targets outside the page (tabs,
    // basket columns): the frame keeps and applies those.
    kancalar.dagitimGridDuzeni = [this] {
        for (const DagitimAyari &ayar : m_arama->FirmaGorunumUygula()) {
            if (ayar.tur == DagitimAyari::Tur::Gorunur)
                gorunurYap(ayar.hedef, ayar.deger.toBool());
            else if (ayar.tur == DagitimAyari::Tur::Baslik)
                baslikVer(ayar.hedef, ayar.deger.toString());
        }
    };
    m_arama->kancalar.disKolonGorunurlugu = [this](const QString &kolon, bool gorunur) { gorunurYap(kolon, gorunur); };
    auto oncekiYenile = kancalar.calismaAlaniniYenile;
    kancalar.calismaAlaniniYenile = [this, oncekiYenile] {
        if (oncekiYenile)
            oncekiYenile();
        // On the basket page the new customer's basket is shown; the search waits for its page.
        if (pgcWorkArea->currentWidget() == tabSepet && kancalar.sepetiAc)
            kancalar.sepetiAc();
        else
            m_arama->MusteriDegisti();
    };
    // A search started from another page opens the search page on its results.
    connect(m_arama, &TAramaSayfasi::aramaSayfasiAcilsin, this, &TfrmListeMain::ackHizliAramaExecute);
    connect(m_arama, &TAramaSayfasi::stokListesiSecilsin, this, [this] { pgcArama->sayfaAc(tabStokListesi); });
    connect(actTemizle, &QAction::triggered, m_arama, &TAramaSayfasi::actTemizleExecute);

    // The grid's menu entries are the window's actions: the start-up shows and hides the entries
    // the user sees, and their keys work wherever the focus is.
    QAction **uyeler[] = {&mmTakipListesineEkle, &mmAlanAyarlari, &ackResim, &mmMuadilleriniGoster,
                          &mmTamamlayiciGoster, &mnItemArama_Excel, &mnItemArama_StokHareket, &mmStokHareket,
                          &mmStokKoduKopyala, &mmSiparisBakiye, &mmSiparisBakiyeCari};
    QAction *sayfaninki[] = {m_arama->mmTakipListesineEkle, m_arama->mmAlanAyarlari, m_arama->ackResim,
                             m_arama->mmMuadilleriniGoster, m_arama->mmTamamlayiciGoster, m_arama->mnItemArama_Excel,
                             m_arama->mnItemArama_StokHareket, m_arama->mmStokHareket, m_arama->mmStokKoduKopyala,
                             m_arama->mmSiparisBakiye, m_arama->mmSiparisBakiyeCari};
    for (size_t i = 0; i < std::size(uyeler); ++i)
        eylemiDevral(*uyeler[i], sayfaninki[i]);
    delete pmArama;
    pmArama = m_arama->pmArama;

    AyarlariAramaSayfasinaVer();
}

void TfrmListeMain::eylemiDevral(QAction *&uye, QAction *sayfaEylemi)
{
    sayfaEylemi->setShortcut(uye->shortcut());
    // A hidden action reads as disabled; copying that would keep the page's action disabled for
    // good once the start-up shows it.
    if (uye->isVisible())
        sayfaEylemi->setEnabled(uye->isEnabled());
    for (QObject *sahip : sayfaEylemi->associatedObjects()) {
        auto *widget = qobject_cast<QWidget *>(sahip);
        if (widget && !qobject_cast<QMenu *>(widget))
            widget->removeAction(sayfaEylemi);
    }
    sayfaEylemi->setShortcutContext(Qt::WindowShortcut);
    addAction(sayfaEylemi);
    delete uye;
    uye = sayfaEylemi;
}

void TfrmListeMain::AyarlariAramaSayfasinaVer()
{
    if (!m_arama)
        return;
    m_arama->AyarBasliklariniUygula();
    m_arama->setSatirRenkleri(m_ekran.renk1, m_ekran.renk2);
    m_arama->setMuadilTekResim(m_ekran.muadilTekResim);
}
