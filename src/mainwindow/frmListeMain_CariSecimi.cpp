// Choosing the customer to work for through the lookups (customer and open-basket lookups), the
// on-screen ageing that follows a sales rep's choice, and putting an order balance back into the
// basket.
#include "frmListeMain.h"

#include "SayfaKontrol.h"
#include "basket/SiparisBakiyeSepete.h"
#include "core/Clock.h"
#include "core/Messages.h"
#include "core/Properties.h"
#include "login/DataListeModul.h"
#include "mainwindow/search/AramaSayfasi.h"

#include <QToolButton>

namespace {

// A value inside a lookup's restriction line, as an SQL text literal. The lookup appends its
// restriction lines to the statement as SQL text, so the value cannot be bound as a parameter
// there; doubling its quotes keeps it one literal whatever it holds.
QString sqlMetni(const QString &deger)
{
    return QLatin1Char('\'') + QString(deger).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

void durumMesaji(const TProgramUser &user)
{
    if (user.Durumu == QLatin1String("B"))
        UyariGoster(QStringLiteral("Müşteri Fatura işlemlerine kilitli"), Dikkat);
    else if (user.Durumu == QLatin1String("C"))
        UyariGoster(QStringLiteral("Müşteri Tüm işlemlere Kilitli"), Dikkat);
}

} // namespace

QString TfrmListeMain::rehberAc(TRehberListType tur, const QStringList &kisit)
{
    return diyaloglar.rehber ? diyaloglar.rehber(tur, kisit) : QString();
}

bool TfrmListeMain::SecilenCariyiYukle(const QString &secilen)
{
    if (secilen.isEmpty())
        return false;
    MusteriYukle(secilen);
    // No other customer's statement may stay on screen.
    if (kancalar.cariHareketTemizle)
        kancalar.cariHareketTemizle();
    return true;
}

void TfrmListeMain::OzelYaslandirmaAc()
{
    if (!m_properties->OzelYaslandirma())
        return;
    pgcFinans->setSayfaGorunur(tabYaslandirma, true);
    if (kancalar.yaslandirmaRaporu2 && kancalar.yaslandirmaRaporu2(m_user.CariKodu)) {
        sayfaAc(tabFinans, btnFinans);
        pgcFinans->sayfaAc(tabYaslandirma);
    }
}

void TfrmListeMain::ackCariSecimExecute()
{
    if (!m_data)
        return;
    try {
        if (m_arama)
            m_arama->actTemizleExecute();
        // The watchdog reopens the connection; when the database is gone it has already told the
        // user and closes the window.
        if (!m_data->BaglantiKontrol())
            return;
        if (m_user.isSalesRep()) {
            if (!SecilenCariyiYukle(rehberAc(rbCari, m_user.PlasiyerCariKisit)))
                return;
            durumMesaji(m_user);
            if (kancalar.vadeKontrol)
                kancalar.vadeKontrol();
            OzelYaslandirmaAc();
            return;
        }
        // A dealer of a multi-account firm changes between the accounts of his own firm.
        if (m_properties->CokluCari) {
            SecilenCariyiYukle(rehberAc(rbMusteri, {QStringLiteral("AND AYNICARI <> '' AND AYNICARI =")
                                                    + sqlMetni(m_user.AyniCari)}));
        }
    } catch (const std::exception &e) {
        HataIsle(e);
    }
}

void TfrmListeMain::ackSepetSecimExecute()
{
    if (!m_data || !m_user.isSalesRep())
        return;
    try {
        // The baskets this user wrote: a basket line keeps its writer's rep code.
        SecilenCariyiYukle(rehberAc(rbPlsAcikSepet, {QStringLiteral("and plasiyer_kodu=") + sqlMetni(m_user.PlasiyerKodu)}));
    } catch (const std::exception &e) {
        HataIsle(e);
    }
}

void TfrmListeMain::ackMusteriSepetSecimExecute()
{
    if (!m_data || !m_user.isSalesRep())
        return;
    try {
        SecilenCariyiYukle(rehberAc(rbMusteriAcikSepet, m_user.PlasiyerCariKisit));
    } catch (const std::exception &e) {
        HataIsle(e);
    }
}

void TfrmListeMain::ackTumSepetSecimExecute()
{
    if (!m_data || m_user.KullaniciTipi != 2)
        return;
    try {
        SecilenCariyiYukle(rehberAc(rbTumAcikSepet, {}));
    } catch (const std::exception &e) {
        HataIsle(e);
    }
}

void TfrmListeMain::SepeteekleSipariptalKayddaoluturur1Click()
{
    if (!m_data)
        return;
    try {
        std::optional<sepet::SiparisBakiyeSatiri> satir;
        if (kancalar.siparisBakiyeSatiri)
            satir = kancalar.siparisBakiyeSatiri();
        sepet::SiparisBakiyesiniSepeteEkle(m_data->dbSirket, m_user, satir, core::clock());
    } catch (const std::exception &e) {
        HataIsle(e);
    }
}
