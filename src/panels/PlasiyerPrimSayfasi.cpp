/*
 * Sets up the shared premium page for the logged-in rep with no picker name, and adds a
 * double-click on the grid that opens a sales premium's invoice through faturaDetay.
 */
#include "panels/PlasiyerPrimSayfasi.h"

#include "common/grid/GridView.h"
#include "core/ProgramUser.h"
#include "panels/PanelAraclari.h"

TPlasiyerPrimSayfasi::TPlasiyerPrimSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent)
    : TPrimSayfasi(db,
                   {QStringLiteral("PlasiyerPrimSayfasi"), QStringLiteral("btnPlasiyerPrim"), QString(),
                    QStringLiteral("dtPlsPrimBas"), QStringLiteral("dtPlsPrimBit"), QStringLiteral("grdPlsPrimView"),
                    QStringLiteral("ppPlsPrim"), QStringLiteral("mmPrimExcel")},
                   parent)
    , m_user(user)
{
    // grdPrim exists once the base constructor has run, so it can be connected here.
    connect(grdPrim, &QAbstractItemView::doubleClicked, this,
            [this] { guvenli([this] { grdPlsPrimViewCellDblClick(); }); });
}

QVariant TPlasiyerPrimSayfasi::plasiyerKodu() const { return panel::plasiyerParametresi(m_user.CariPlasiyerKodu); }

void TPlasiyerPrimSayfasi::grdPlsPrimViewCellDblClick()
{
    const QModelIndex odak = grdPrim->currentIndex();
    if (!odak.isValid() || satirlar().isEmpty() || !faturaDetay)
        return;
    // The view row is mapped to its result row, since the grid's model may order the rows
    // differently from the result.
    const int r = grdPrim->gridModel()->sourceRow(odak.row());
    // The type is compared after trimming and with case: only "Satis Prim" goes on.
    if (satirlar().str(r, QStringLiteral("TIPI")).trimmed() != QLatin1String("Satis Prim"))
        return;
    faturaDetay(satirlar().str(r, QStringLiteral("BELGE_NO")), satirlar().str(r, QStringLiteral("CARI_KOD")),
                satirlar().toDate(r, QStringLiteral("TARIH")), satirlar().str(r, QStringLiteral("CARI_ISIM")));
}
