#pragma once

#include "db/Param.h"

#include <QString>

struct TProgramUser;

// What the filter strip holds at the moment of a search, as the search reads it. The page fills
// it from its controls; everything the search sends, logs and says is derived from it here.
struct AramaKriterleri {
    QString metin;              // quick search
    QString tedarikci;          // supplier text
    int anaKategoriIndex = -1;  // -1 none; 0 the list's first item
    QString anaKategoriMetni;   // as shown
    QString anaKategoriDegeri;  // the chosen item's code
    QString altKategori1Metni, altKategori1Degeri;
    QString altKategori2Metni, altKategori2Degeri;
    QString aracMarka, aracModel;
    QString muadil;             // equivalence group while searching for equivalents
    QString tamamlayici;        // complement codes
    int stokDurumIndex = -1;    // -1 none; 0 the blank item
    QString stokDurumDegeri;    // " ", "S1" ... "S7"
    QString stokDurumAciklama;  // "Var", "Kritik", ...
    bool kampanya = false;
    bool yeni = false;
    bool ldYedek = false;
    QString orjinalKodu, grupKodu;

    // The search's criterion check: true when any control holds something.
    bool kriterVar() const;
    // Whether the search may run: a criterion is given and it narrows the list, or the first
    // main-category item ("Tüm Kategoriler") asks for the whole list on purpose.
    bool aranabilir(const TProgramUser &user) const;

    // The fourteen values of the search procedure, in its parameter order.
    db::Params parametreler(const TProgramUser &user) const;

    // The criteria of the search log: "[Hızlı Arama]->{FİLTRE} [Kampanya]->{x} ".
    QString logMetni() const;

    // "<supplier> Markalı  Kampanyalı  Yeni  <text> aramalı  ürün bulunamadı.. " from the parts
    // that apply; empty when none applies (only states or categories were set).
    QString bulunamadiMesaji() const;
};

// True when the values would narrow the product list. Some criteria count as given although
// they send nothing (the blank stock state, the hidden codes, blanks in the quick search); such a
// search would list the whole catalogue by accident and is refused.
bool parametrelerSuzuyor(const db::Params &parametreler);

// "EXEC <procedure> :METIN,:MARKA,...,:ISPLASIYER"
QString aramaSorgusu(const QString &prosedur);

// The search log row.
QString aramaLogSorgusu();

inline const QString kKriterYokMesaji = QStringLiteral("En az bir kriter seçmelisiniz...");
inline const QString kAramaYetkisiYokMesaji = QStringLiteral("Arama yapma yetkiniz bulunmamaktadır");
