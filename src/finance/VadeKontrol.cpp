/*
 * Checks a customer's overdue debt with the stored procedure ap_VadeKontrolSistemi and turns it
 * into a warning. VadeAsimTutari reads the amount and tests it against the limit, VadeUyariMetni
 * words it, and VadeKontrol chains both behind the company switch Vade_UyariSistemi.
 */
#include "finance/VadeKontrol.h"

#include "core/Messages.h"
#include "core/Para.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/Database.h"

bool VadeAsimTutari(const db::Database &db, const QString &cariKodu, const TProperties &properties, double &tutar)
{
    const db::ResultSet rs = db.query(QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"),
                                      {{QStringLiteral("CARIKOD"), cariKodu},
                                       {QStringLiteral("VADE"), properties.Vade_GecmisGun}});
    // No row means no overdue figure, and tutar keeps whatever the caller put in it.
    if (rs.isEmpty())
        return false;
    const double s1 = rs.toDouble(0, QStringLiteral("S1"));
    // Both sides are rounded to whole kuruş first, so 100.004 against a limit of 100 gives 10000 ≤
    // 10000 and does not warn.
    if (para::kurus(s1) <= para::kurus(properties.Vade_AltLimit))
        return false;
    tutar = s1;
    return true;
}

QString VadeUyariMetni(double tutar, const QString &vadeMesaj)
{
    // The company's Vade_Mesaj is appended as it is, after the formatted amount.
    return QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") + para::tutarYaz(para::kurus(tutar))
           + QStringLiteral(" TL Dir.") + vadeMesaj;
}

bool VadeKontrol(const db::Database &db, const TProgramUser &user, const TProperties &properties)
{
    if (!properties.Vade_UyariSistemi)
        return false;
    double tutar = 0;
    if (!VadeAsimTutari(db, user.CariKodu, properties, tutar))
        return false;
    UyariGoster(VadeUyariMetni(tutar, properties.Vade_Mesaj), Dikkat);
    return true;
}
