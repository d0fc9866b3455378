// The start-up sequence of the first showing: login, company settings, customer, permissions,
// watchdog, version and timers, each step at its place. Work areas that are not built into this
// frame take part through the hooks of CalismaAlaniKancalari.
#include "frmListeMain.h"

#include "SayfaKontrol.h"
#include "core/Messages.h"
#include "core/ProgramDurumu.h"
#include "core/Properties.h"
#include "core/Utilities.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "login/CanliBaglanti.h"
#include "login/DataListeModul.h"
#include "login/FirmaAyarlari.h"
#include "login/PlasiyerListeleri.h"
#include "login/Watchdog.h"
#include "login/YetkiYukle.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>
#include <QToolButton>

namespace {

void calistir(const std::function<void()> &kanca)
{
    if (kanca)
        kanca();
}

} // namespace

bool TfrmListeMain::BaslangicSirasi()
{
    if (!m_data)
        return false;
    if (!GirisEkraniAdimi())
        return false;
    // Connected: other clients list this one as online from now on (embedded back end).
    if (!m_canli)
        m_canli = TCanliBaglanti::olustur(*m_data, this);
    m_canli->Kaydet();
    try {
        ZorunluSifreAdimi();
        if (!ProgramDurumu::GirisYapildi)
            return false; // the database went away during the forced password change
        calistir(kancalar.girisDuyurulari);
        FirmaAyarlariAdimi();
        if (!CariSecimAdimi())
            return false;
        if (!m_bekci->ProgramAktifMi(m_user.KullaniciTipi))
            return false;
        AyarlariUygulamaAdimi();
        calistir(kancalar.webOnbellekBaslat);
        KullaniciUyarilariAdimi();
        BaglantiBekcisiAdimi();
        if (m_user.KullaniciTipi == 2)
            calistir(kancalar.bildirimSesiYukle);
        if (!VersiyonAdimi())
            return false;
        SiparisBakiyesiAdimi();
        mmStokHareket->setEnabled(mmStokHareket->isVisible());
        ModalKarartmaKur();
        MesajZamanlayicilariAdimi();
        UstBariSigdir(); // the settings and permissions changed which buttons stand on the bar
    } catch (const std::exception &e) {
        // Any failure ends the start-up; the error handler reports it first.
        if (kancalar.hataRaporla) {
            kancalar.hataRaporla(e);
        } else {
            const auto *dbError = dynamic_cast<const db::DbError *>(&e);
            UyariGoster(QStringLiteral("Hata : ") + (dbError ? dbError->message() : QString::fromUtf8(e.what())), Dikkat);
        }
        return false;
    }
    return true;
}

bool TfrmListeMain::GirisEkraniAdimi()
{
    if (diyaloglar.girisEkrani)
        diyaloglar.girisEkrani();
    return ProgramDurumu::GirisYapildi;
}

void TfrmListeMain::ZorunluSifreAdimi()
{
    if (ProgramDurumu::SifreDegistir && diyaloglar.sifreDegistir)
        diyaloglar.sifreDegistir(true);
}

bool TfrmListeMain::FirmaAyarlariAdimi()
{
    // An empty settings table leaves every setting at its default; the window still follows the
    // user's kind when the settings are applied.
    return FirmaAyarlariYukle(m_data->dbSirket, *m_properties, *m_firma);
}

bool TfrmListeMain::CariSecimAdimi()
{
    if (m_user.isSalesRep()) {
        ackCariSecim->setEnabled(true);
        ackCariSecim->setVisible(true);
        mmSeciliurunleriFarkliCariyeaktar->setVisible(true);
        const QString secilen = rehberAc(rbCari, m_user.PlasiyerCariKisit);
        if (secilen.isEmpty())
            return false; // no customer: the program ends without a message
        MusteriYukle(secilen);
        return true;
    }
    // A dealer works for the account he logged in with, which the login window has loaded already:
    // only the name and status bars are left to fill.
    MusteriBilgisiGoster();
    if (m_properties->CokluCari && !m_user.AyniCari.isEmpty()) {
        const QVariant hesap = m_data->dbSirket.scalar(
            QStringLiteral("select count(*) from VW_CARI where AYNICARI <> '' AND AYNICARI =:AYNIKOD"),
            {{QStringLiteral("AYNIKOD"), m_user.AyniCari}});
        if (hesap.toInt() > 1) {
            ackCariSecim->setEnabled(true);
            ackCariSecim->setVisible(true);
        }
    }
    return true;
}

void TfrmListeMain::AyarlariUygulamaAdimi()
{
    FirmaAyarlariUygula();
    m_ekran.plasiyerler = PlasiyerListeleriYukle(m_data->dbSirket);
    calistir(kancalar.plasiyerListeleriYuklendi);
    m_bekci->AppUserKontrol();
    calistir(kancalar.aramaFiltreleriYukle);
    tmrTakipListesi->start();
    calistir(kancalar.gridKolonAyarlariYukle);
    if (!m_properties->Company.isEmpty())
        setWindowTitle(m_properties->Company);
    calistir(kancalar.dagitimGridDuzeni);
    calistir(kancalar.vadeKontrol);
    calistir(kancalar.cekSenetUyari);
    calistir(kancalar.digerSanalPos);
}

void TfrmListeMain::KullaniciUyarilariAdimi()
{
    if (!m_user.isSalesRep()) {
        YetkileriUygula(YetkiYukle(m_data->dbSirket, m_user, m_user.CariKodu, m_user.TerninalNo));
        if (m_properties->FaturaKilit && m_user.Durumu == QLatin1String("B"))
            UyariGoster(m_properties->FaturaMesaj, Dikkat);
    } else {
        if (m_properties->SepetRehber_HizliCari)
            gorunurYap(QStringLiteral("pnlCari"), true);
        if (m_user.Durumu == QLatin1String("B"))
            UyariGoster(QStringLiteral("Müşteri Fatura işlemlerine kilitli"), Dikkat);
        else if (m_user.Durumu == QLatin1String("C"))
            UyariGoster(QStringLiteral("Müşteri Tüm işlemlere Kilitli"), Dikkat);
    }
    OzelYaslandirmaAc();
}

void TfrmListeMain::BaglantiBekcisiAdimi()
{
    m_bekci->KontrolZamanlayicisiniBaslat(); // only when the presence service is in use
}

bool TfrmListeMain::VersiyonAdimi()
{
    const QString calisan = VersiyonGetir(QCoreApplication::applicationFilePath());
    if (m_properties->Versiyon == calisan)
        return true;
    if (diyaloglar.guncellemeSihirbazi)
        diyaloglar.guncellemeSihirbazi();
    UyariGoster(QStringLiteral("Güncelleme başarısız.."), Dikkat);
    return false;
}

void TfrmListeMain::SiparisBakiyesiAdimi()
{
    if (!m_properties->SiparisBakiyeGorunsun || !kancalar.siparisBakiyeGetir)
        return;
    if (kancalar.siparisBakiyeGetir() > 0) {
        sayfaAc(tabSiparis, btnSiparis);
        pgcSiparis->sayfaAc(tab_SiparisBakiye);
    }
}

void TfrmListeMain::MesajZamanlayicilariAdimi()
{
    tmrReklam->start();
    tmrReklam2->start();
    TimerVersiyonKontrol->start();
}

void TfrmListeMain::VarsayilanKancalar()
{
    kancalar.sepetSatirSayisi = [this] { return m_data ? sepetSatirSayisiVarsayilan() : 0; };
}
