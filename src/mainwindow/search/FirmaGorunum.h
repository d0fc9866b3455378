#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// The per-deployment layout of the search page and its neighbours: one profile of adjustments per
// deployment, chosen by an exact, case-sensitive comparison with CompanyBr. Targets are design
// names: product grid columns, controls of the filter strip, context-menu entries, and names that
// live outside the search page (tabs of the main window, basket columns), which the page hands on.
struct DagitimAyari {
    enum class Tur {
        Gorunur,       // bool
        Baslik,        // text
        Genislik,      // pixels
        GenislikAzalt, // pixels taken off the current width
        Sol,           // left edge on the filter strip: 4 the label column, 111 the field column
        KolonTasi,     // the column moves to just before the named column (value)
    };
    QString hedef;
    Tur tur = Tur::Gorunur;
    QVariant deger;
    int kullaniciTipi = -1; // applies only to this user type; -1 to everyone
};

struct DagitimProfili {
    QString ad;
    QList<DagitimAyari> ayarlar; // in the order they are made
};

const QList<DagitimProfili> &dagitimProfilleri();
// nullptr for a deployment without a profile.
const DagitimProfili *dagitimProfili(const QString &companyBr);

// The left edges of the filter strip's two columns.
inline constexpr int kEtiketSolu = 4;
inline constexpr int kAlanSolu = 111;
