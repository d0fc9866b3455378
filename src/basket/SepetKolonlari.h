#pragma once

#include "common/grid/GridColumn.h"

#include <QString>
#include <QStringList>

struct TProgramUser;

// The basket grid grdSepetView: its columns in their initial order with captions, formats,
// footers and icons. The design names of the columns (grdv_spt_onay, ...) stand beside the
// layout in the same order, so code finds a column by its name.
namespace sepet {

GridLayout SepetGridDuzeni(const TProgramUser &user);
const QStringList &SepetKolonAdlari();  // same order as SepetGridDuzeni().columns
int SepetKolonu(const QString &ad);      // -1 when unknown

// Shown texts of the stock-state codes in the hints of a customer's basket.
QString StokDurumIpucu(const QString &kod, const QString &arayinizMetni);
QString MuadilIpucu(int muadil);

} // namespace sepet
