// The order dialogs that other work areas open: equivalents order, balances by product and by
// customer, moving the basket to another customer.
#include "frmListeMain.h"

#include "basket/SepetKolonlari.h"
#include "basket/SepetSayfasi.h"
#include "common/grid/GridView.h"
#include "core/Properties.h"
#include "login/DataListeModul.h"
#include "mainwindow/search/AramaSayfasi.h"
#include "orders/frmMuadilSiparis.h"
#include "orders/frmMusteriSiparis.h"
#include "orders/frmMusteriSiparisCari.h"
#include "orders/frmSepetCariDegistirme.h"

#include <QAction>

namespace {

// Design names of the columns whose choices the equivalents window takes over, in the order:
// stock state 1-3, factory stock, balance 1-3.
struct MuadilKolonAdlari {
    // Each field holds the design name of one grid column, so the same copying code can read
    // either the product list or the basket by taking a different instance.
    const char *durum, *durum1, *durum2, *fabrika, *bakiye, *bakiye1, *bakiye2;
};
constexpr MuadilKolonAdlari kAramaKolonlari{"grdAramaViewStokDurumu", "grdAramaViewStokDurumu1",
                                            "grdAramaViewStokDurumu2", "grdAramaViewFabrikaStok",
                                            "grdAramaViewBakiye",     "grdAramaViewBakiye1",
                                            "grdAramaViewBakiye2"};
// These are the basket's names for the same seven columns, in the same field order, and are used
// when the equivalents window is opened from the basket.
constexpr MuadilKolonAdlari kSepetKolonlari{"grdv_Spt_stokdurum", "grdv_Spt_stokdurum1", "grdv_Spt_stokdurum2",
                                            "grdSepetViewFabrikaStok", "Grdv_Spt_Bakiye", "Grdv_Spt_Bakiye1",
                                            "Grdv_Spt_Bakiye2"};

using KolonGorunur = std::function<bool(const QString &)>;
using KolonBasligi = std::function<QString(const QString &)>;

// Asks gorunur about all seven columns but asks baslik only about the three balance columns; the
// stock state and factory columns pass visibility alone.
void kolonSecimleriniVer(TfrmMuadilSiparis &dlg, const MuadilKolonAdlari &ad, const KolonGorunur &gorunur,
                         const KolonBasligi &baslik)
{
    // The callbacks take QString, so each design name is wrapped as QLatin1String; capturing by
    // reference is enough because the helpers are used only inside this call.
    auto g = [&](const char *k) { return gorunur(QLatin1String(k)); };
    auto b = [&](const char *k) { return baslik(QLatin1String(k)); };
    dlg.fStokDurumVisible = g(ad.durum);
    dlg.fStokDurum1Visible = g(ad.durum1);
    dlg.fStokDurum2Visible = g(ad.durum2);
    dlg.fstokDurumFVisible = g(ad.fabrika);
    dlg.fStokBakiyeVisible = g(ad.bakiye);
    dlg.fStokBakiye1Visible = g(ad.bakiye1);
    dlg.fStokBakiye2Visible = g(ad.bakiye2);
    dlg.fStokBakiyeCaption = b(ad.bakiye);
    dlg.fStokBakiye1Caption = b(ad.bakiye1);
    dlg.fStokBakiye2Caption = b(ad.bakiye2);
}

// The equivalents window with the product grid's choices; ayarla may replace them with those of
// the grid it is opened from.
void muadilPenceresiAc(TfrmListeMain &frm, const QString &muadilKod,
                       const std::function<void(TfrmMuadilSiparis &)> &ayarla = {})
{
    // Without a data module nothing opens and no error is reported.
    if (!frm.dataModule())
        return;
    try {
        TfrmMuadilSiparis dlg(frm.dataModule()->dbSirket, frm.user(), &frm);
        dlg.fMuadilID = muadilKod;
        // Without a search page, the column flags keep the dialog's own values and the stock
        // movement callbacks stay unset.
        if (TAramaSayfasi *arama = frm.aramaSayfasi()) {
            kolonSecimleriniVer(dlg, kAramaKolonlari, [arama](const QString &k) { return arama->kolonGorunur(k); },
                                [arama](const QString &k) { return arama->kolonBasligi(k); });
            dlg.fKoliAdetVisible = arama->kolonGorunur(QStringLiteral("grdAramaViewKoliAdet"));
            // The stock movement dialogs answer the product list's requests; the window's entries
            // ask for the focused row's product the same way.
            dlg.stokHareket = [arama](const QString &stokKodu, const QString &) { emit arama->stokHareketIstendi(stokKodu); };
            dlg.cariStokHareket = [arama](const QString &stokKodu, const QString &) {
                emit arama->cariStokHareketIstendi(stokKodu);
            };
        }
        // Stock movement shows only when the window's menu entry exists and is visible.
        dlg.fStokHareketVisible = frm.mmStokHareket && frm.mmStokHareket->isVisible();
        dlg.fSatirRenkleri = {frm.properties().P_GridKmpColor(), frm.ekranAyarlari().renk1, frm.ekranAyarlari().renk2};
        // Runs after the product grid's choices, so whatever ayarla sets replaces them.
        if (ayarla)
            ayarla(dlg);
        dlg.exec();
    } catch (const std::exception &e) {
        // Errors from building or running the dialog go to the window's handler.
        frm.HataIsle(e);
    }
}

} // namespace

void TfrmListeMain::MuadilSiparisAc(const QString &muadilKod)
{
    // Opens with the product grid's choices; both the search page's requests and the balance
    // page's requests take this path.
    muadilPenceresiAc(*this, muadilKod);
}

void TfrmListeMain::SiparisDiyaloglariniKur()
{
    if (!m_data)
        return;
    // Each part is wired only when its page already exists, so the search page and the basket page
    // must be built before this runs.
    if (m_arama) {
        connect(m_arama, &TAramaSayfasi::muadilSiparisIstendi, this, &TfrmListeMain::MuadilSiparisAc);
        connect(m_arama, &TAramaSayfasi::siparisBakiyeIstendi, this, [this](const QString &stokKodu, bool cariBazinda) {
            try {
                // The customer-based dialog opens with no conditions. The product-based one opens
                // only when the list query is open, has rows and a stock code came in; otherwise
                // nothing happens.
                if (cariBazinda) {
                    // mmSiparisBakiyeCariClick
                    TfrmMusteriSiparisCari dlg(m_data->dbSirket, m_user, this);
                    dlg.exec();
                } else if (m_arama->qryListeAcik() && m_arama->qryListe().rowCount() > 0 && !stokKodu.isEmpty()) {
                    // mmSiparisBakiyeClick
                    TfrmMusteriSiparis dlg(m_data->dbSirket, this);
                    dlg.fStokKodu = stokKodu;
                    dlg.exec();
                }
            } catch (const std::exception &e) {
                HataIsle(e);
            }
        });
    }
    if (m_sepet) {
        // The basket page reopens itself after both.
        // From the basket the stock-state and balance columns are the basket's own.
        m_sepet->muadilSiparis = [this](const QString &muadilKod) {
            GridView *grid = m_sepet->grdSepetView;
            muadilPenceresiAc(*this, muadilKod, [grid](TfrmMuadilSiparis &dlg) {
                // A basket column name that SepetKolonu maps below zero counts as hidden.
                kolonSecimleriniVer(
                    dlg, kSepetKolonlari,
                    [grid](const QString &k) { return sepet::SepetKolonu(k) >= 0 && !grid->isColumnHidden(sepet::SepetKolonu(k)); },
                    [grid](const QString &k) { return grid->model()->headerData(sepet::SepetKolonu(k), Qt::Horizontal).toString(); });
            });
        };
        m_sepet->cariDegistir = [this] {
            try {
                // The dialog starts from the current customer and the whole basket, and opens its
                // lookups through the window's rehberAc.
                TfrmSepetCariDegistirme dlg(m_data->dbSirket, m_user, this);
                dlg.fCariKod = m_user.CariKodu;
                dlg.fCariIsim = m_user.Cariisim;
                dlg.fTumSepet = m_sepet->tumSepet();
                dlg.rehber = [this](TRehberListType tur, const QStringList &kisit) { return rehberAc(tur, kisit); };
                dlg.exec();
            } catch (const std::exception &e) {
                HataIsle(e);
            }
        };
    }
}
