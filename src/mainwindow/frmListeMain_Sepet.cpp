// Puts the basket page into "Sepet" and connects the quantity dialog to the search and basket.
#include "frmListeMain.h"

#include "basket/SepetKolonlari.h"
#include "basket/SepetSayfasi.h"
#include "basket/frmSiparisEkle.h"
#include "login/DataListeModul.h"
#include "login/FirmaAyarlari.h"
#include "mainwindow/search/AramaSayfasi.h"
#include "stock/StokBilgi.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <iterator>

void TfrmListeMain::SepetSayfasiniKur()
{
    if (m_sepet || !m_data)
        return;
    m_stokBilgi = std::make_unique<TStokBilgi>(m_data->dbSirket, m_user);
    m_sepet = new TSepetSayfasi(m_data->dbSirket, m_user, *m_properties, *m_stokBilgi, tabSepet);
    SayfaIcerigiYerlestir(tabSepet, m_sepet);
    // Column decisions taken before the page existed.
    for (const QString &kolon : sepet::SepetKolonAdlari()) {
        if (const auto gorunur = m_ekran.gorunur(kolon))
            m_sepet->kolonGorunurlugunuAyarla(kolon, *gorunur);
        if (const auto baslik = m_ekran.baslik(kolon))
            m_sepet->kolonBasligiVer(kolon, *baslik);
    }

    // The basket menu's entries are the window's actions (Ctrl+C copies from the basket grid).
    QAction **uyeler[] = {&SattrSil1, &MiktarDeitir1, &mnItemSepet_Excel, &mmStokKoduKopyalaSpt,
                          &mmSeciliurunleriFarkliCariyeaktar};
    QAction *sayfaninki[] = {m_sepet->SattrSil1, m_sepet->MiktarDeitir1, m_sepet->mnItemSepet_Excel,
                             m_sepet->mmStokKoduKopyalaSpt, m_sepet->mmSeciliurunleriFarkliCariyeaktar};
    for (size_t i = 0; i < std::size(uyeler); ++i)
        eylemiDevral(*uyeler[i], sayfaninki[i]);
    delete ppSepet;
    ppSepet = m_sepet->ppSepet;

    // A card of the quick customer panel chooses a customer as the lookups do.
    m_sepet->musteriYukle = [this](const QString &cariKodu) { SecilenCariyiYukle(cariKodu); };
    m_sepet->miktarDegistir = [this](const QString &stokKodu) { MiktarDialogu(stokKodu, QStringLiteral("sepet")); };

    // The shipping places come with the company settings, which are loaded after login.
    kancalar.sepetiAc = [this] {
        if (!m_sevkiyatYerleriGosterildi) {
            m_sepet->SevkiyatYerleriniGoster(m_firma->SevkiyatYerleri);
            m_sevkiyatYerleriGosterildi = true;
        }
        m_sepet->actSepetOpenExecute();
    };
    kancalar.hizliCariListele = [this] { m_sepet->HizliCariListele(); };
    // A submission that lost the connection asks the watchdog before it looks for its order.
    m_sepet->gonderici.baglantiKontrol = [this] { return m_data->BaglantiKontrol(); };
    m_sepet->gonderici.hataBildir = [this](const std::exception &e) { HataIsle(e); };
    // The legend of the search page names the "3ARA" state for both grids.
    m_sepet->arayinizMetni = [this] { return m_arama ? m_arama->lblStokDurumInfoArayiniz->text() : QString(); };

    if (m_arama)
        connect(m_arama, &TAramaSayfasi::miktarDialoguIstendi, this,
                [this](const QString &stokKodu) { MiktarDialogu(stokKodu, QStringLiteral("liste")); });
}

bool TfrmListeMain::MiktarDialogu(const QString &stokKodu, const QString &gonderimYeri)
{
    if (!m_data || !m_stokBilgi)
        return false;
    SiparisEkleOrtami ortam{m_data->dbSirket, m_user, *m_properties, *m_stokBilgi, {}, this, {}};
    if (m_arama)
        ortam.gorunum = SiparisEkleGorunumu([this](const QString &k) { return m_arama->kolonGorunur(k); },
                                            [this](const QString &k) { return m_arama->kolonBasligi(k); });
    try {
        const bool yazildi = SiparisEkle(ortam, stokKodu, gonderimYeri);
        if (yazildi && gonderimYeri == QLatin1String("sepet"))
            m_sepet->actSepetOpenExecute();
        return yazildi;
    } catch (const std::exception &e) {
        HataIsle(e);
        return false;
    }
}
