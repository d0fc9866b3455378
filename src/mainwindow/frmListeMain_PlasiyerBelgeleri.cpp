// Puts the rep's document lists into the sales rep panel: the card payments of his customers and
// their dispatch notes that wait for an invoice.
#include "frmListeMain.h"

#include "core/Properties.h"
#include "finance/CariHareketSayfasi.h"
#include "finance/frmFaturaDetay.h"
#include "login/DataListeModul.h"
#include "panels/BekleyenIrsaliyelerSayfasi.h"
#include "panels/SanalPosRaporuSayfasi.h"

#include <QLineEdit>

void TfrmListeMain::PlasiyerBelgeSayfalariniKur()
{
    if (!m_data || tabPlsSanalPOS->findChild<TSanalPosRaporuSayfasi *>())
        return;
    const auto hata = [this](const std::exception &e) { HataIsle(e); };

    // The two date boxes take today when the company settings are applied (VarsayilanTarihler).
    auto *pos = new TSanalPosRaporuSayfasi(m_data->dbSirket, m_user, tabPlsSanalPOS);
    SayfaIcerigiYerlestir(tabPlsSanalPOS, pos);
    pos->hataBildir = hata;

    auto *irsaliye = new TBekleyenIrsaliyelerSayfasi(m_data->dbSirket, m_user, tabBekleyenIrsaliyeler);
    SayfaIcerigiYerlestir(tabBekleyenIrsaliyeler, irsaliye);
    irsaliye->hataBildir = hata;
    irsaliye->faturaDetay = [this](const QString &no, const QString &cari, const QDate &tarih, const QString &isim) {
        BelgeDetayiAc(no, cari, tarih, isim);
    };
}

void TfrmListeMain::BelgeDetayiAc(const QString &belgeNo, const QString &cariKodu, const QDate &tarih,
                                  const QString &cariIsim)
{
    TFrmFaturaDetay dlg(m_data->dbSirket, this);
    dlg.FaturaNo = belgeNo;
    dlg.CariKodu = cariKodu;
    dlg.fTarih = QDateTime(tarih, QTime(0, 0));
    dlg.cxDBTextEdit4->setText(cariIsim);
    dlg.musteriId = m_properties->MusteriID();
    if (m_cariHareket) {
        dlg.ebelgeTabanAdresi = m_cariHareket->ebelgeTabanAdresi;
        dlg.adresAc = m_cariHareket->adresAc;
    }
    if (dlg.FormShow())
        dlg.exec();
}
