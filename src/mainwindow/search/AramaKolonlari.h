#pragma once

#include "common/grid/GridColumn.h"

#include <QList>
#include <QMap>
#include <QString>

// The product grid's columns: design name, the grid layer's column description (caption, field,
// format, width, icons, visibility before any profile runs) and the alternate caption the
// header shows as its hint. The list is in the initial column order.
struct AramaKolonu {
    QString ad;
    GridColumn kolon;
    QString altBaslik;
};

QList<AramaKolonu> aramaKolonlari();

// The picture column in its two forms: the list view's icon of IMG (42 px) and the catalogue
// view's picture of STOK_IMG (200 px).
GridColumn resimKolonuListe();
GridColumn resimKolonuKatalog();

// The pictures of the icon columns and the legend. Each returns a resource path; the maps give
// the picture of every stored code.
namespace aramaikon {

QString durum(const QString &kod); // "1VAR", "5YOK", "2KRT", "3YOL", "4SU", "3ARA", "3MAL"
QString fabrika();
QString muadilVar();      // an equivalent in stock
QString muadilYok();      // an equivalent out of stock
QString muadilTek();      // "has an equivalent", when stock does not matter
QString tamamlayici();
QString kampanya();       // the campaign marker of KMP_ACIKLAMA
QString stokNotu();
QString resim();

QMap<QString, QString> durumlar();
QMap<QString, QString> alimSepet();
QMap<QString, QString> muadiller(bool stokAyrimi);
QMap<QString, QString> kampanyalar();

// Makes the pictures reachable; needed once before the first use.
void yukle();

} // namespace aramaikon
