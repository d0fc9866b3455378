/*
 * Fills the shared brand-analysis page with the rep panel's design names and an empty picker name,
 * so the page has no rep picker and always uses the logged-in user's code.
 */
#include "panels/PlasiyerMarkaAnalizSayfasi.h"

#include "core/ProgramUser.h"
#include "panels/PanelAraclari.h"

TPlasiyerMarkaAnalizSayfasi::TPlasiyerMarkaAnalizSayfasi(const db::Database &db, const TProgramUser &user,
                                                         QWidget *parent)
    : TMarkaAnalizSayfasi(db,
                          {QStringLiteral("PlasiyerMarkaAnalizSayfasi"), QStringLiteral("btnMarkaPlasiyer"),
                           QStringLiteral("cmbMarkaPlsBas"), QString(), QStringLiteral("cmbMarkaPlsBit"),
                           QStringLiteral("grdPlsMarkaAnalizView"), QStringLiteral("ppPlsMarkaAnaliz"),
                           QStringLiteral("mmPlsMarkaAnaliz")},
                          parent)
    , m_user(user)
{
}

QVariant TPlasiyerMarkaAnalizSayfasi::plasiyerKodu() const
{
    // A blank user code goes as null.
    return panel::plasiyerParametresi(m_user.CariPlasiyerKodu);
}
