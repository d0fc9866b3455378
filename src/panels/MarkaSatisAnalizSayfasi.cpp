/*
 * Fills the shared brand-analysis page with the support panel's design names, including the rep
 * picker "cmbPlasiyer", and reads the rep for the query from that picker.
 */
#include "panels/MarkaSatisAnalizSayfasi.h"

#include "panels/PanelAraclari.h"

#include <QComboBox>

TMarkaSatisAnalizSayfasi::TMarkaSatisAnalizSayfasi(const db::Database &db, QWidget *parent)
    : TMarkaAnalizSayfasi(db,
                          {QStringLiteral("MarkaSatisAnalizSayfasi"), QStringLiteral("btnMarkaAnaliz"),
                           QStringLiteral("cmbTarihI"), QStringLiteral("cmbPlasiyer"), QStringLiteral("cmbTarihII"),
                           QStringLiteral("grdMarkaAnalizView"), QStringLiteral("ppMarkaAnaliz"),
                           QStringLiteral("mmStdMarkaAnaliz")},
                          parent)
{
}

QVariant TMarkaSatisAnalizSayfasi::plasiyerKodu() const
{
    return panel::plasiyerParametresi(panel::seciliPlasiyer(cmbPlasiyer));
}

// With no choice, or a code that trims to empty, this is false, so the page does not load.
bool TMarkaSatisAnalizSayfasi::yuklenebilir() const { return !panel::seciliPlasiyer(cmbPlasiyer).isEmpty(); }
