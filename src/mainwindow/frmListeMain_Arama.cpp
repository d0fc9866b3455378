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
        m_arama->MusteriDegisti();
    };
    connect(m_arama, &TAramaSayfasi::aramaSayfasiAcilsin, this, [this] { pgcWorkArea->sayfaAc(tabArama); });

    // The page's context menu owns these keys while its grid has focus; the frame's window-wide
    // copies would make them ambiguous.
    for (QAction *a : {ackResim, mmMuadilleriniGoster, mnItemArama_StokHareket, mmStokHareket, mmStokKoduKopyala})
        a->setShortcut(QKeySequence());
}
