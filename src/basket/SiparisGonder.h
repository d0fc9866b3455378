#pragma once

#include "db/ResultSet.h"
#include "login/SevkiyatYerleri.h"

#include <QString>

#include <exception>
#include <functional>
#include <optional>

namespace db {
class Database;
class StoredProc;
}
class TProperties;
struct TProgramUser;

// What the order information dialog returns when confirmed.
struct SiparisBilgiSonucu {
    QString sevkSekli;    // the chosen shipment type (@SEVKFIRMA)
    QString bakiyeTakibi; // "BVAR", "BYOK" or empty (@SEVKTIPI)
};

// The missing-items dialog's answers.
enum class EksikSecimi { BakiyeyeAl, IptalEt, Vazgec };

// The basket page's inputs of one submission.
struct SiparisGirdisi {
    double genelToplam = 0;
    bool tumu = true;                     // "Tüm Sepet" chosen
    bool sepetDolu = false;               // the basket is open and has rows
    QString siparisNot;                   // plain text of the order note
    std::optional<SevkiyatYeri> sevkiyatYeri; // the chosen shipping place, if any
};

// How a submission ended.
enum class SiparisSonucu {
    Durdu,            // a check or question stopped it (its message was shown)
    Kaydedildi,       // the order was recorded and the basket reloaded
    Kaydedilemedi,    // "Sipariş Kaydedilemedi"; the basket is as before, reloaded
    OdemeyeYonlendi,  // a payment request was recorded and its page opened
    OdemeKaydedilemedi,
    ZatenSuruyor,     // a previous submission has not ended yet
    Belirsiz          // the connection was lost and could not be checked: whether the order was recorded is unknown
};

// The order submission behind "Sipariş Gönder". Dialogs and window switches go through the
// functions below so that tests run it without modal loops; the page fills them with the real
// dialogs.
class TSiparisGonderici {
public:
    TSiparisGonderici(const db::Database &db, const TProgramUser &user, const TProperties &properties);

    std::function<std::optional<SiparisBilgiSonucu>()> siparisBilgi;
    std::function<EksikSecimi(const db::ResultSet &eksikler)> siparisSorgu;
    std::function<void()> vadeKontrol;
    // Switches to the card-payment page and opens the address there or in the browser.
    std::function<void(const QString &adres, bool harici)> odemeSayfasiAc;
    // Reloads the basket and its totals (actSepetOpenExecute) and empties the order note.
    std::function<void()> sepetiYenile;
    std::function<void()> siparisNotunuTemizle;
    // The connection check after a lost connection (BaglantiKontrol); true when the database is
    // reachable again.
    std::function<bool()> baglantiKontrol;
    // Reports an error of the payment path (the program-wide error handler); without it the
    // error is shown as "Hata : " and its text.
    std::function<void(const std::exception &)> hataBildir;

    SiparisSonucu actHemenSiparisExecute(const SiparisGirdisi &girdi);
    bool suruyor() const { return m_suruyor; }

    // The branch code of a shipping place: its value without the trailing warehouse code.
    static QString SubeKodu(const SevkiyatYeri &yer);

    // Reports an error through hataBildir, or as "Hata : " and its text.
    void HataRaporla(const std::exception &hata);

    // The message shown when the totals read just before sending differ from those on the screen.
    static QString ToplamDegistiMesaji(double yeniGenelToplam);

private:
    SiparisSonucu calistir(const SiparisGirdisi &girdi);
    SiparisSonucu siparisYolu(const SiparisGirdisi &girdi, bool nakliye);
    SiparisSonucu odemeYolu(const SiparisGirdisi &girdi, bool nakliye, double tutar);
    void eksikParametreleri(db::StoredProc &sp, const SiparisGirdisi &girdi) const;
    std::optional<SiparisGirdisi> degisenToplam(const SiparisGirdisi &girdi) const;
    SiparisSonucu yenidenSor(const SiparisGirdisi &yeni);
    QString siparisiKaydet(const SiparisGirdisi &girdi, const SiparisBilgiSonucu &bilgi, bool nakliye);
    qlonglong sonSiparisNo(qlonglong sonraki) const;
    SiparisSonucu kayitHatasi(const std::exception &hata, std::optional<qlonglong> oncekiSonNo);
    SiparisSonucu kaydedildi(const QString &mesaj);

    // Set when the basket changed under the user and he agreed to go on with the new totals: the
    // submission then starts again from its first check.
    std::optional<SiparisGirdisi> m_yeniden;

    const db::Database &m_db;
    const TProgramUser &m_user;
    const TProperties &m_properties;
    bool m_suruyor = false;
};
