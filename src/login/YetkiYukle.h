#pragma once

#include <QString>

namespace db { class Database; }
struct TProgramUser;

// A dealer's permissions as the company database answers them. Without a row (bulundu false)
// every member keeps its default, which is the window as designed: everything shown, the stock
// quantities too.
struct CariYetkileri {
    bool bulundu = false;
    bool SIPARIS_GECME = true;      // may send orders
    bool ARAMA_YAPSIN = true;       // may search the product list
    bool HAREKET_GORME = true;      // tabCariHareket visible
    bool YASLANDIRMA_GORME = true;  // btnYaslandirma visible
    bool POS_KULLANIM = true;       // tabPos and btnSanalPos visible
    bool BEKLEMEVRAK_GORME = true;  // tabEvrakListesi visible
    bool ENCOKSATAN_GORME = true;   // tabEnCokSatan visible
    bool REPXPERT_GORME = true;     // tabMarkaSatis visible
    bool RESIM_GOSTER = true;       // picture columns of the product grid and the basket
    bool MUADIL_GOSTER = true;      // equivalents columns and the "Muadillerini Göster" item
    bool MIKTAR_GOSTERME = false;   // true hides the stock-quantity columns
};

// Loads a dealer's permissions (ap_CariYetkiGetir) and applies the two that live in the user
// record: SiparisGecebilme and Aramayapsin become true first and then take the row's values.
// The visibility effects are the window's. Throws db::DbError.
CariYetkileri YetkiYukle(const db::Database &db, TProgramUser &user, const QString &cariKodu, int terminalNo);
