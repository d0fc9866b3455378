#pragma once

#include "basket/SiparisBakiyeSepete.h"
#include "common/Rehber.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>

// How the main window opens its modal windows. The window fills every entry with the real dialog;
// tests replace them so that the start-up sequence runs without a modal loop.
struct AnaPencereDiyaloglari {
    std::function<void()> girisEkrani;                             // the login window
    std::function<void(bool zorunlu)> sifreDegistir;                // the password change
    // Any lookup: its kind and restriction lines (each a condition beginning with "and");
    // returns the chosen key, empty when the lookup was closed without a choice.
    std::function<QString(TRehberListType tur, const QStringList &kisit)> rehber;
    std::function<void()> guncellemeSihirbazi;                      // the update wizard
    std::function<void()> hakkinda;                                 // the about box
    std::function<int()> netsisSifre; // the account password dialog; its dialog result
};

// The places where the frame hands over to work areas that are built after it. Each entry is
// called at its place in the start-up sequence or on its frame event; an empty entry is skipped,
// so the frame runs complete before the work area exists.
struct CalismaAlaniKancalari {
    // Start-up steps, in the order the sequence reaches them.
    std::function<void()> girisDuyurulari;         // login-time announcements
    std::function<void()> aramaFiltreleriYukle;    // supplier, brand and main-category lists of the search
    std::function<void()> gridKolonAyarlariYukle;  // the user's grid column settings (GetGridValues)
    std::function<void()> dagitimGridDuzeni;       // the per-deployment grid layout
    std::function<void()> vadeKontrol;             // due-date warning
    std::function<void()> cekSenetUyari;           // cheque and bill warning
    std::function<void()> digerSanalPos;           // the second payment system
    std::function<void()> webOnbellekBaslat;       // the web-cache background thread
    std::function<bool(const QString &cariKodu)> yaslandirmaRaporu2; // true when invoices are overdue
    std::function<void()> bildirimSesiYukle;       // the notification sound of sales support
    std::function<int()> siparisBakiyeGetir;       // presses "Getir" of the order balances; its row count
    std::function<void()> plasiyerListeleriYuklendi; // the rep codes arrived: fill the rep pickers

    // Frame events whose work is a work area's.
    std::function<void()> calismaAlaniniYenile;    // after a customer change: basket, search or clear
    std::function<void()> sepetiAc;                // basket page shown: reopen the basket
    std::function<void()> hizliCariListele;        // basket page shown by a sales rep: quick customer list
    std::function<void()> sepetDuzenlemeKaydet;    // basket page left: post a pending tick
    std::function<void()> katalogListesiYukle;     // "Kataloglar" pressed
    std::function<int()> sepetSatirSayisi;         // lines of the customer's whole basket; may throw
    std::function<void(const std::exception &)> hataRaporla; // the program-wide error handler
    std::function<void()> cariHareketTemizle;      // the customer changed: empty the account statement
    // The current row of the order-balance list; nothing when the list is closed or empty.
    std::function<std::optional<sepet::SiparisBakiyeSatiri>()> siparisBakiyeSatiri;
    std::function<void()> pencereOzellikleriniSakla; // closing: remembered ticks and column widths
    std::function<void(const QString &cariKodu)> yaslandirmaRaporu; // the customer's printed ageing report
    // The maintenance dialogs behind the first buttons of sales support's "İşlemler"; while one is
    // empty its button stays disabled.
    std::function<void()> tamamlayiciUrunTanimlama; // "Tamamlayıcı Ürün Tanımlama": complement groups
    std::function<void()> muadilUrunTanimlama;      // "Muadil Ürün Tanımlama": equivalence groups
    std::function<void()> robotKelimeKayitlari;     // "Robot Kelime Kayıtları": the search words
};
