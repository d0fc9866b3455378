/*
 * Specialises TPrimSayfasi for any chosen rep: it gives the base this page's object names and
 * takes both the rep code and the load check from the cmbPlasiyer selection.
 */
#include "panels/TumPlasiyerPrimSayfasi.h"

#include "panels/PanelAraclari.h"

#include <QComboBox>

TTumPlasiyerPrimSayfasi::TTumPlasiyerPrimSayfasi(const db::Database &db, QWidget *parent)
    : TPrimSayfasi(db,
                   {QStringLiteral("TumPlasiyerPrimSayfasi"), QStringLiteral("btnTumPlsPrim"), QStringLiteral("cmbPlsPrim"),
                    QStringLiteral("dtTumPlsPrimBas"), QStringLiteral("dtTumPlsPrimBit"), QStringLiteral("grdPrimView"),
                    QStringLiteral("ppPrim"), QStringLiteral("mmPrimExcelSD")},
                   parent)
{
}

QVariant TTumPlasiyerPrimSayfasi::plasiyerKodu() const
{
    return panel::plasiyerParametresi(panel::seciliPlasiyer(cmbPlasiyer));
}

// An empty selection blocks loading, so no query runs without a rep.
bool TTumPlasiyerPrimSayfasi::yuklenebilir() const { return !panel::seciliPlasiyer(cmbPlasiyer).isEmpty(); }
