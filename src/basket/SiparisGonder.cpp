#include "SiparisGonder.h"

#include "SepetIslemleri.h"

#include "common/HataYakalayici.h"
#include "core/Messages.h"
#include "core/ProgramDurumu.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/Database.h"

#include <exception>

namespace {

const QString kKaydedilemedi = QStringLiteral("Sipariş Kaydedilemedi");

} // namespace

TSiparisGonderici::TSiparisGonderici(const db::Database &db, const TProgramUser &user, const TProperties &properties)
    : m_db(db)
    , m_user(user)
    , m_properties(properties)
{
}

QString TSiparisGonderici::SubeKodu(const SevkiyatYeri &yer)
{
    const QString depo = QString::number(yer.DepoKodu);
    if (yer.Deger.size() > depo.size() && yer.Deger.endsWith(depo))
        return yer.Deger.left(yer.Deger.size() - depo.size());
    return yer.Deger;
}

SiparisSonucu TSiparisGonderici::actHemenSiparisExecute(const SiparisGirdisi &girdi)
{
    // One submission at a time: a second press while the first one (its dialogs, the procedure
    // or the reload of the basket) is still running would record the basket twice.
    if (m_suruyor)
        return SiparisSonucu::ZatenSuruyor;
    m_suruyor = true;
    struct Bitir {
        bool &b;
        ~Bitir() { b = false; }
    } bitir{m_suruyor};
    return calistir(girdi);
}

SiparisSonucu TSiparisGonderici::calistir(const SiparisGirdisi &girdi)
{
    const TProperties &p = m_properties;
    bool nakliye = false;
    if (!m_user.SiparisGecebilme) {
        UyariGoster(QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır.."), Dikkat);
        return SiparisSonucu::Durdu;
    }
    if (!m_user.isSalesRep() && p.SiparisLimitAktif && girdi.genelToplam < p.SiparisLimitTutar) {
        UyariGoster(p.SiparisLimitMesaj, Dikkat);
        return SiparisSonucu::Durdu;
    }
    if (m_user.KargoLimitAktif && girdi.genelToplam < p.KargoLimitTutar) {
        nakliye = true;
        if (!SorguGoster(p.KargoLimitMesaj))
            return SiparisSonucu::Durdu;
    }
    if (p.IsCokluSube) {
        const QString baslik = girdi.sevkiyatYeri ? girdi.sevkiyatYeri->Baslik : QString();
        if (!SorguGoster(QStringLiteral("Sipariş ") + baslik + QStringLiteral(" geçilecek eminmisiniz?")))
            return SiparisSonucu::Durdu;
    }
    if (vadeKontrol)
        vadeKontrol();
    if (p.FaturaKilit && m_user.Durumu == QLatin1String("B")) {
        UyariGoster(p.FaturaMesaj, Dikkat);
        return SiparisSonucu::Durdu;
    }
    if (p.TumKilit && m_user.Durumu == QLatin1String("C")) {
        UyariGoster(p.TumMesaj, Dikkat);
        return SiparisSonucu::Durdu;
    }
    if (girdi.genelToplam == 0) {
        UyariGoster(QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."), Dikkat);
        return SiparisSonucu::Durdu;
    }

    db::StoredProc yonlendir(m_db, QStringLiteral("ap_OdemeyeYonlendir"));
    yonlendir.in(QStringLiteral("@CARIKOD"), m_user.CariKodu)
        .in(QStringLiteral("@TUTAR"), girdi.genelToplam, db::DbType::Float)
        .in(QStringLiteral("@NAKLIYE"), nakliye, db::DbType::Boolean)
        .in(QStringLiteral("@PLASIYERMI"), m_user.isSalesRep(), db::DbType::Boolean);
    const db::ResultSet karar = yonlendir.open();
    if (!karar.isEmpty() && karar.columnCount() >= 2 && karar.toBool(0, 0))
        return odemeYolu(girdi, nakliye, karar.toDouble(0, 1));
    return siparisYolu(girdi, nakliye);
}

SiparisSonucu TSiparisGonderici::siparisYolu(const SiparisGirdisi &girdi, bool nakliye)
{
    if (!girdi.sepetDolu)
        return SiparisSonucu::Durdu;
    const std::optional<SiparisBilgiSonucu> bilgi = siparisBilgi ? siparisBilgi() : std::nullopt;
    if (!bilgi)
        return SiparisSonucu::Durdu;

    QString mesaj;
    try {
        db::StoredProc eksik(m_db, QStringLiteral("ap_SiparisEksikListesi"));
        eksik.clearParams();
        sepet::KapsamParametreleri(eksik, m_user, girdi.tumu);
        const db::ResultSet eksikler = eksik.open();
        if (!eksikler.isEmpty()) {
            const EksikSecimi secim = siparisSorgu ? siparisSorgu(eksikler) : EksikSecimi::Vazgec;
            if (secim == EksikSecimi::Vazgec) {
                UyariGoster(kKaydedilemedi, Dikkat);
                return SiparisSonucu::Kaydedilemedi;
            }
            if (secim == EksikSecimi::IptalEt) {
                db::StoredProc sil(m_db, QStringLiteral("ap_SiparisEksikSilGuncelle"));
                sepet::KapsamParametreleri(sil, m_user, girdi.tumu);
                sil.execute();
            }
        }

        db::StoredProc kayit(m_db, QStringLiteral("ap_SiparisKaydetDepo"));
        sepet::KapsamParametreleri(kayit, m_user, girdi.tumu);
        kayit.in(QStringLiteral("@SIPARISNOT"), girdi.siparisNot)
            .in(QStringLiteral("@SEVKTIPI"), bilgi->bakiyeTakibi)
            .in(QStringLiteral("@SEVKFIRMA"), bilgi->sevkSekli)
            .in(QStringLiteral("@NAKLIYE"), nakliye, db::DbType::Boolean)
            .in(QStringLiteral("@SUBEKODU"), girdi.sevkiyatYeri ? SubeKodu(*girdi.sevkiyatYeri) : QString())
            .in(QStringLiteral("@DEPOKODU"), girdi.sevkiyatYeri ? QString::number(girdi.sevkiyatYeri->DepoKodu) : QString())
            .in(QStringLiteral("@GONDERENID"), m_user.gonderenId())
            .out(QStringLiteral("@MESAJ"), db::DbType::String);
        kayit.execute();
        mesaj = kayit.output(QStringLiteral("@MESAJ")).toString();
    } catch (const std::exception &e) {
        // A lost connection goes to the program-wide handler first: it reconnects, or ends the
        // program with its own message.
        if (hata::BaglantiKopmasiniBildir(e) && !ProgramDurumu::GirisYapildi)
            return SiparisSonucu::Kaydedilemedi;
        UyariGoster(kKaydedilemedi, Dikkat);
        return SiparisSonucu::Kaydedilemedi;
    }

    UyariGoster(QStringLiteral("Sipariş Başarıyla Kaydedildi .") + mesaj, Olumlu);
    if (siparisNotunuTemizle)
        siparisNotunuTemizle();
    if (sepetiYenile)
        sepetiYenile();
    return SiparisSonucu::Kaydedildi;
}

SiparisSonucu TSiparisGonderici::odemeYolu(const SiparisGirdisi &girdi, bool nakliye, double tutar)
{
    db::StoredProc istek(m_db, QStringLiteral("ap_OdemeIstekKaydet"));
    istek.clearParams();
    sepet::KapsamParametreleri(istek, m_user, girdi.tumu);
    istek.in(QStringLiteral("@SIPARISNOT"), girdi.siparisNot)
        .in(QStringLiteral("@SEVKTIPI"), QString())
        .in(QStringLiteral("@SEVKFIRMA"), QString())
        .in(QStringLiteral("@GONDERENID"), m_user.gonderenId())
        .in(QStringLiteral("@NAKLIYE"), nakliye ? 1.0 : 0.0, db::DbType::Float)
        .in(QStringLiteral("@SUBEKODU"), girdi.sevkiyatYeri ? SubeKodu(*girdi.sevkiyatYeri) : QString())
        .in(QStringLiteral("@DEPOKODU"), girdi.sevkiyatYeri ? QString::number(girdi.sevkiyatYeri->DepoKodu) : QString())
        .in(QStringLiteral("@TUTAR"), tutar, db::DbType::Float)
        .out(QStringLiteral("@ODEMENO"), db::DbType::Integer);
    istek.execute();
    const int odemeNo = istek.output(QStringLiteral("@ODEMENO")).toInt();
    if (odemeNo <= 0) {
        // No payment request was recorded: a page for request 0 would take a payment that
        // belongs to no order.
        UyariGoster(QStringLiteral("Ödeme isteği kaydedilemedi. Sanal pos sayfası açılmadı; lütfen tekrar deneyiniz."), Dikkat);
        return SiparisSonucu::OdemeKaydedilemedi;
    }
    UyariGoster(QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz."), Olumlu);
    if (odemeSayfasiAc)
        odemeSayfasiAc(m_properties.SanalPosUrl + QStringLiteral("Home/IndexNewLite?SiparisOnNo=") + QString::number(odemeNo),
                       m_properties.PosExternal);
    return SiparisSonucu::OdemeyeYonlendi;
}
