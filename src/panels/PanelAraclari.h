#pragma once

#include "common/grid/GridColumn.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

#include <exception>
#include <functional>

class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QWidget;

// Pieces the analysis pages of both panels share: the top bar's boxes, the amount columns and
// the rep code parameter.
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

// Runs a handler's work; what it throws goes to hata instead of leaving the Qt handler.
void guvenli(const std::function<void()> &is, const std::function<void(const std::exception &)> &hata);

} // namespace panel
