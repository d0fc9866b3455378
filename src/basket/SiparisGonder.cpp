#include "SiparisGonder.h"

#include "SepetIslemleri.h"

#include "core/Messages.h"
#include "core/OdemeAdresi.h"
#include "core/Para.h"
#include "core/ProgramDurumu.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/ConnectionLoss.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <exception>

namespace {

const QString kKaydedilemedi = QStringLiteral("Sipariş Kaydedilemedi");
const QString kBelirsiz = QStringLiteral("Bağlantı koptuğu için siparişin kaydedilip kaydedilmediği anlaşılamadı. "
                                         "Bağlantı geri geldiğinde siparişlerinizi kontrol ediniz; sepeti tekrar göndermeyiniz.");

bool baglantiKoptu(const std::exception &hata)
{
    if (const auto *dbHata = dynamic_cast<const db::DbError *>(&hata))
        return dbHata->isConnectionLost();
    return db::isConnectionLost(QString::fromUtf8(hata.what()));
}

QString hataMetni(const std::exception &hata)
{
    const auto *dbHata = dynamic_cast<const db::DbError *>(&hata);
    return dbHata ? dbHata->message() : QString::fromUtf8(hata.what());
}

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

QString TSiparisGonderici::ToplamDegistiMesaji(double yeniGenelToplam)
{
    return QStringLiteral("Sepet siz onaylarken başka bir ekrandan değiştirildi. Yeni Genel Toplam : %1 TL. "
                          "Sipariş bu tutarla gönderilsin mi?")
        .arg(para::tutarYaz(para::kurus(yeniGenelToplam)));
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
    SiparisGirdisi g = girdi;
    for (;;) {
        m_yeniden.reset();
        const SiparisSonucu sonuc = calistir(g);
        if (!m_yeniden)
            return sonuc;
        g = *m_yeniden; // the user accepted the new totals: every check again, on them
    }
}

SiparisSonucu TSiparisGonderici::calistir(const SiparisGirdisi &girdi)
{
    const TProperties &p = m_properties;
    bool nakliye = false;
    // Amounts are compared in whole kuruş: a total shown as "1.000,00" meets a limit of 1000.
    const std::int64_t genelToplam = para::kurus(girdi.genelToplam);
    if (!m_user.SiparisGecebilme) {
        UyariGoster(QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır.."), Dikkat);
        return SiparisSonucu::Durdu;
    }
    if (!m_user.isSalesRep() && p.SiparisLimitAktif && genelToplam < para::kurus(p.SiparisLimitTutar)) {
        UyariGoster(p.SiparisLimitMesaj, Dikkat);
        return SiparisSonucu::Durdu;
    }
    if (m_user.KargoLimitAktif && genelToplam < para::kurus(p.KargoLimitTutar)) {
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
    if (genelToplam == 0) {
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

// The basket as it is now when its grand total is no longer the one the screen showed (another
// terminal changed it); nothing when it is the same.
std::optional<SiparisGirdisi> TSiparisGonderici::degisenToplam(const SiparisGirdisi &girdi) const
{
    const sepet::SepetSonucu guncel = sepet::SepetAc(m_db, m_user, girdi.tumu);
    const double yeniToplam = guncel.toplamlar.genelToplam();
    if (para::kurus(yeniToplam) == para::kurus(girdi.genelToplam))
        return std::nullopt;
    SiparisGirdisi yeni = girdi;
    yeni.genelToplam = yeniToplam;
    yeni.sepetDolu = !guncel.satirlar.isEmpty();
    return yeni;
}

// The page shows the new totals and the user is asked again; on "Evet" the submission starts over
// with them, every check included. Nothing left to order: the first checks say so themselves.
SiparisSonucu TSiparisGonderici::yenidenSor(const SiparisGirdisi &yeni)
{
    if (sepetiYenile)
        sepetiYenile();
    if (para::kurus(yeni.genelToplam) == 0 || SorguGoster(ToplamDegistiMesaji(yeni.genelToplam)))
        m_yeniden = yeni;
    return SiparisSonucu::Durdu;
}

void TSiparisGonderici::eksikParametreleri(db::StoredProc &sp, const SiparisGirdisi &girdi) const
{
    sepet::KapsamParametreleri(sp, m_user, girdi.tumu);
    // The missing items are those of the warehouse the order ships from.
    sp.in(QStringLiteral("@DEPOKODU"), girdi.sevkiyatYeri ? QString::number(girdi.sevkiyatYeri->DepoKodu) : QString());
}

// The newest order of this customer sent from this terminal by this sender, above `sonraki`
// (0 when there is none).
qlonglong TSiparisGonderici::sonSiparisNo(qlonglong sonraki) const
{
    return m_db
        .scalar(QStringLiteral("SELECT MAX(siparis_no) FROM tb_siparis WHERE cari_kodu=:CARI AND terminal_no=:TERMINAL"
                               " AND GONDERENID=:GONDEREN AND siparis_no>:NO"),
                {{QStringLiteral("CARI"), m_user.CariKodu},
                 {QStringLiteral("TERMINAL"), m_user.TerninalNo},
                 {QStringLiteral("GONDEREN"), m_user.gonderenId()},
                 {QStringLiteral("NO"), sonraki}})
        .toLongLong();
}

QString TSiparisGonderici::siparisiKaydet(const SiparisGirdisi &girdi, const SiparisBilgiSonucu &bilgi, bool nakliye)
{
    db::StoredProc kayit(m_db, QStringLiteral("ap_SiparisKaydetDepo"));
    sepet::KapsamParametreleri(kayit, m_user, girdi.tumu);
    kayit.in(QStringLiteral("@SIPARISNOT"), girdi.siparisNot)
        .in(QStringLiteral("@SEVKTIPI"), bilgi.bakiyeTakibi)
        .in(QStringLiteral("@SEVKFIRMA"), bilgi.sevkSekli)
        .in(QStringLiteral("@NAKLIYE"), nakliye, db::DbType::Boolean)
        .in(QStringLiteral("@SUBEKODU"), girdi.sevkiyatYeri ? SubeKodu(*girdi.sevkiyatYeri) : QString())
        .in(QStringLiteral("@DEPOKODU"), girdi.sevkiyatYeri ? QString::number(girdi.sevkiyatYeri->DepoKodu) : QString())
        .in(QStringLiteral("@GONDERENID"), m_user.gonderenId())
        .out(QStringLiteral("@MESAJ"), db::DbType::String);
    kayit.execute();
    return kayit.output(QStringLiteral("@MESAJ")).toString();
}

SiparisSonucu TSiparisGonderici::siparisYolu(const SiparisGirdisi &girdi, bool nakliye)
{
    if (!girdi.sepetDolu)
        return SiparisSonucu::Durdu;
    const std::optional<SiparisBilgiSonucu> bilgi = siparisBilgi ? siparisBilgi() : std::nullopt;
    if (!bilgi)
        return SiparisSonucu::Durdu;

    QString mesaj;
    std::optional<qlonglong> oncekiSonNo; // set once the order may be sent
    std::optional<SiparisGirdisi> degisen;
    try {
        db::StoredProc eksik(m_db, QStringLiteral("ap_SiparisEksikListesi"));
        eksik.clearParams();
        eksikParametreleri(eksik, girdi);
        const db::ResultSet eksikler = eksik.open();
        EksikSecimi secim = EksikSecimi::BakiyeyeAl;
        if (!eksikler.isEmpty()) {
            secim = siparisSorgu ? siparisSorgu(eksikler) : EksikSecimi::Vazgec;
            if (secim == EksikSecimi::Vazgec) {
                UyariGoster(kKaydedilemedi, Dikkat);
                return SiparisSonucu::Kaydedilemedi;
            }
        }
        oncekiSonNo = sonSiparisNo(0);

        // Cutting the missing quantities and recording the order succeed or fail together: a
        // basket is never shortened without its order. No dialog is shown while it runs.
        db::Transaction islem(m_db);
        degisen = degisenToplam(girdi);
        if (degisen) {
            islem.rollback(); // no question while the basket is locked
        } else {
            if (secim == EksikSecimi::IptalEt) {
                db::StoredProc sil(m_db, QStringLiteral("ap_SiparisEksikSilGuncelle"));
                eksikParametreleri(sil, girdi);
                sil.execute();
            }
            mesaj = siparisiKaydet(girdi, *bilgi, nakliye);
            islem.commit();
        }
    } catch (const std::exception &hata) {
        return kayitHatasi(hata, oncekiSonNo);
    }
    if (degisen)
        return yenidenSor(*degisen);
    return kaydedildi(mesaj);
}

SiparisSonucu TSiparisGonderici::kaydedildi(const QString &mesaj)
{
    UyariGoster(QStringLiteral("Sipariş Başarıyla Kaydedildi .") + mesaj, Olumlu);
    if (siparisNotunuTemizle)
        siparisNotunuTemizle();
    if (sepetiYenile)
        sepetiYenile();
    return SiparisSonucu::Kaydedildi;
}

// A failed submission: the basket is shown as the database now holds it. A lost connection may
// have cut the answer of a commit that reached the server, so once the order may have been sent
// (oncekiSonNo: the newest order before it) it is looked for before "Sipariş Kaydedilemedi".
SiparisSonucu TSiparisGonderici::kayitHatasi(const std::exception &hata, std::optional<qlonglong> oncekiSonNo)
{
    if (baglantiKoptu(hata)) {
        bool geldi = false;
        qlonglong siparisNo = 0;
        try {
            geldi = baglantiKontrol && baglantiKontrol();
            if (geldi && oncekiSonNo)
                siparisNo = sonSiparisNo(*oncekiSonNo);
        } catch (const std::exception &) {
            geldi = false; // lost again while checking: still unknown
        }
        if (!geldi && !ProgramDurumu::GirisYapildi)
            return SiparisSonucu::Kaydedilemedi; // the connection check ended the program with its own message
        if (!geldi) {
            // Nothing was sent yet: not recorded for sure. The basket cannot be read now.
            UyariGoster(oncekiSonNo ? kBelirsiz : kKaydedilemedi, Dikkat);
            return oncekiSonNo ? SiparisSonucu::Belirsiz : SiparisSonucu::Kaydedilemedi;
        }
        if (siparisNo > 0)
            return kaydedildi(QStringLiteral(" Sipariş No : %1").arg(siparisNo));
    }
    UyariGoster(kKaydedilemedi, Dikkat);
    try {
        if (sepetiYenile)
            sepetiYenile();
    } catch (const std::exception &yenilemeHatasi) {
        HataRaporla(yenilemeHatasi);
    }
    return SiparisSonucu::Kaydedilemedi;
}

void TSiparisGonderici::HataRaporla(const std::exception &hata)
{
    if (hataBildir) {
        hataBildir(hata);
        return;
    }
    UyariGoster(QStringLiteral("Hata : ") + hataMetni(hata), Dikkat);
}

SiparisSonucu TSiparisGonderici::odemeYolu(const SiparisGirdisi &girdi, bool nakliye, double tutar)
{
    int odemeNo = 0;
    try {
        if (const std::optional<SiparisGirdisi> yeni = degisenToplam(girdi))
            return yenidenSor(*yeni);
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
        odemeNo = istek.output(QStringLiteral("@ODEMENO")).toInt();
    } catch (const std::exception &hata) {
        // e.g. the database refused an amount that is not the basket's any more
        HataRaporla(hata);
        if (sepetiYenile && !baglantiKoptu(hata))
            sepetiYenile();
        return SiparisSonucu::OdemeKaydedilemedi;
    }
    if (odemeNo <= 0) {
        // No payment request was recorded: a page for request 0 would take a payment that
        // belongs to no order.
        UyariGoster(OdemeIstegiKaydedilemediMesaji(), Dikkat);
        return SiparisSonucu::OdemeKaydedilemedi;
    }
    UyariGoster(QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz."), Olumlu);
    if (odemeSayfasiAc)
        odemeSayfasiAc(OdemeSayfasiAdresi(m_properties.SanalPosUrl, odemeNo), m_properties.PosExternal);
    return SiparisSonucu::OdemeyeYonlendi;
}
