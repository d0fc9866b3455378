#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;
class TBaseRehberForm;

namespace db {
class Database;
}

// The lookup kinds of TRehber, in this order.
enum TRehberListType {
    rbCari,
    rbStok,
    rbPlsAcikSepet,
    rbTumAcikSepet,
    rbMusteriAcikSepet,
    rbBekleyenSip,
    rbMusteriSiparis,
    rbMuadil,
    rbTamamlayici,
    rbMusteri,
    rbMarka
};

// One search field of a lookup: the column it searches and shows, its caption and the grid
// column's width.
struct TRehberAlan {
    QString alanAdi;
    QString baslik;
    int genislik = 0;
};

// Everything a lookup kind sets on the lookup window.
struct TRehberTanim {
    QString baslik;        // window caption
    QString tabloAdi;      // table or view followed by "where 1=1"
    QString donusAlani;    // the column whose value the lookup returns
    QString siralama;      // ORDER BY expression, may be empty
    QString odakAlani;     // search field focused on opening, may be empty
    int genislik = 0;      // window width in pixels
    QList<TRehberAlan> alanlar;
};

// The single entry point of the lookups: configures a TBaseRehberForm for one kind, shows it
// modally and returns the chosen key.
class TRehber {
public:
    // Returns the chosen key; empty when the user cancels. sListKisit holds complete conditions
    // beginning with "and", appended to the statement one after the other. bZorunlu has no effect;
    // some callers pass it.
    static QString RehberCreate(const db::Database &db, TRehberListType xRehber, bool bZorunlu,
                                const QStringList &sListKisit = {}, QWidget *parent = nullptr);

    // The definition of a kind.
    static const TRehberTanim &Tanim(TRehberListType xRehber);

    // Applies a kind and the restriction lines to a lookup window without showing it.
    static void Ayarla(TBaseRehberForm &form, TRehberListType xRehber, const QStringList &sListKisit = {});
};
