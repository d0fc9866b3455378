#pragma once

#include "common/grid/GridColumn.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

#include <exception>
#include <functional>

class GridView;
class QAction;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QWidget;

// Pieces the pages of both panels share: the top bar's load button and boxes, the read-only list
// with its export menu, the page layout, the amount columns and the rep code parameter.
namespace panel {

// The rep code as a parameter: the code when it is not empty, otherwise null. Every page sends
// it so, also those the design lets leave it without a value.
QVariant plasiyerParametresi(const QString &kod);

// A date box with its "today" button in a group box captioned baslik, added to the bar.
QDateEdit *tarihKutusu(QWidget *ebeveyn, QHBoxLayout *bar, const QString &ad, const QString &baslik, const QDate &tarih);
// A month picker ("Ocak" 1 .. "Aralık" 12; the item's value is the month number) in a group box.
QComboBox *ayKutusu(QWidget *ebeveyn, QHBoxLayout *bar, const QString &ad, const QString &baslik, int ay);
int seciliAy(const QComboBox *kutu);
// The rep picker in the group "Plasiyer Kodu"; empty until the list arrives after login.
QComboBox *plasiyerKutusu(QWidget *ebeveyn, QHBoxLayout *bar, const QString &ad);
// Fills a rep picker with the codes; an empty list leaves it as it is, a refill keeps the choice.
void plasiyerleriDoldur(QComboBox *kutu, const QStringList &kodlar);
// The chosen rep code; empty while none is chosen.
QString seciliPlasiyer(const QComboBox *kutu);

// A currency column (",0.00;-,0.00") whose footer sums it after "Toplam ".
GridColumn tutarKolonu(const char *alan, const char *baslik, int genislik);
GridColumn kolon(const char *alan, const char *baslik, int genislik, const QString &bicim = {});

// The load button at the head of the top bar: named ad, captioned baslik, at least 100×30.
QPushButton *yukleDugmesi(QWidget *sayfa, QHBoxLayout *bar, const QString &ad, const QString &baslik);
// A list named ad, laid out by duzen, that the user reads but does not edit.
GridView *saltOkunurGrid(QWidget *ebeveyn, const QString &ad, const GridLayout &duzen);
// The grid's context menu (named menuAdi, kept in menu) with its one entry "Excel'e Aktar" (named
// eylemAdi). The entry saves the grid, or runs aktar when given; what it throws goes to *hata, read
// only then, so a handler the page gets later is the one used. hata lives as long as the page.
QAction *excelMenusu(QWidget *sayfa, GridView *grid, QMenu *&menu, const QString &menuAdi, const QString &eylemAdi,
                     const std::function<void(const std::exception &)> *hata, std::function<void()> aktar = {});
// The page's layout: the top bar (none when null) over the body, no margins.
void sayfaYerlesimi(QWidget *sayfa, QHBoxLayout *bar, QWidget *govde);

// Runs a handler's work; what it throws goes to hata instead of leaving the Qt handler.
void guvenli(const std::function<void()> &is, const std::function<void(const std::exception &)> &hata);

} // namespace panel
