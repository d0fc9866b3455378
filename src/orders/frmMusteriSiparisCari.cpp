/*
 * Shows every open order line of the logged-in user's customer. The constructor hands the base
 * view its title, its name and six columns, the last three being summed quantity columns. sorgula
 * supplies the one statement the base runs when the window is shown.
 */
#include "orders/frmMusteriSiparisCari.h"

#include "core/ProgramUser.h"

#include <QDate>

TfrmMusteriSiparisCari::TfrmMusteriSiparisCari(const db::Database &db, const TProgramUser &user, QWidget *parent)
    : TSiparisBakiyeGoruntusu(db, QStringLiteral("Müşteri bazında sipariş bakiyeleri"),
                              QStringLiteral("frmMusteriSiparisCari"),
                              {GridColumn::of(QStringLiteral("sthar_tarih"), QStringLiteral("Tarihi"), 80, true,
                                              QStringLiteral("dd.MM.yyyy")),
                               GridColumn::of(QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 110),
                               GridColumn::of(QStringLiteral("stok_Adi"), QStringLiteral("Stok Adı"), 250),
                               BakiyeMiktarKolonu("STHAR_GCMIK", QStringLiteral("Sipariş Miktarı")),
                               BakiyeMiktarKolonu("TESLIMMIK", QStringLiteral("Gönderilen Miktar")),
                               BakiyeMiktarKolonu("KALANMIK", QStringLiteral("Kalan Miktar"))},
                              parent)
    , m_user(user)
{
}

db::ResultSet TfrmMusteriSiparisCari::sorgula() const
{
    // The customer code is read from the user on each call; both date bounds are fixed, so this
    // window offers no date choice.
    return m_db.query(QStringLiteral("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH"),
                      {{QStringLiteral("CARKODS"), m_user.CariKodu},
                       {QStringLiteral("ILKTARIH"), QDate(1900, 1, 1)},
                       {QStringLiteral("SONTARIH"), QDate(2050, 12, 31)}});
}
