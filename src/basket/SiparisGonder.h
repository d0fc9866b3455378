#pragma once

#include "db/ResultSet.h"
#include "login/SevkiyatYerleri.h"

#include <QString>

#include <functional>
#include <optional>

namespace db { class Database; }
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
    Kaydedilemedi,    // "Sipariş Kaydedilemedi"; the basket is untouched
    OdemeyeYonlendi,  // a payment request was recorded and its page opened
    OdemeKaydedilemedi,
    ZatenSuruyor      // a previous submission has not ended yet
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

    SiparisSonucu actHemenSiparisExecute(const SiparisGirdisi &girdi);
    bool suruyor() const { return m_suruyor; }

    // The branch code of a shipping place: its value without the trailing warehouse code.
    static QString SubeKodu(const SevkiyatYeri &yer);

private:
    SiparisSonucu calistir(const SiparisGirdisi &girdi);
    SiparisSonucu siparisYolu(const SiparisGirdisi &girdi, bool nakliye);
    SiparisSonucu odemeYolu(const SiparisGirdisi &girdi, bool nakliye, double tutar);

    const db::Database &m_db;
    const TProgramUser &m_user;
    const TProperties &m_properties;
    bool m_suruyor = false;
};
