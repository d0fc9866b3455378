/*
 * Fetches one dealer's permission row through ap_CariYetkiGetir and copies its bit columns into a
 * CariYetkileri. The order and search flags also go into the user record. Both are set to allowed
 * before the query, so an empty answer or a thrown db::DbError leaves them allowed.
 */
#include "YetkiYukle.h"

#include "core/ProgramUser.h"
#include "db/Database.h"

CariYetkileri YetkiYukle(const db::Database &db, TProgramUser &user, const QString &cariKodu, int terminalNo)
{
    user.SiparisGecebilme = true;
    user.Aramayapsin = true;
    const db::ResultSet rs = db.query(QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"),
                                      {{QStringLiteral("CARIKOD"), cariKodu}, {QStringLiteral("TERMINALNO"), terminalNo}});
    CariYetkileri yetki;
    // No row: bulundu stays false and every member keeps its declared default.
    if (rs.isEmpty())
        return yetki;

    // Only the first row of the answer is read.
    auto bit = [&rs](const char *column) { return rs.toBool(0, QString::fromLatin1(column)); };
    yetki.bulundu = true;
    yetki.SIPARIS_GECME = bit("SIPARIS_GECME");
    yetki.ARAMA_YAPSIN = bit("ARAMA_YAPSIN");
    yetki.HAREKET_GORME = bit("HAREKET_GORME");
    yetki.YASLANDIRMA_GORME = bit("YASLANDIRMA_GORME");
    yetki.POS_KULLANIM = bit("POS_KULLANIM");
    yetki.BEKLEMEVRAK_GORME = bit("BEKLEMEVRAK_GORME");
    yetki.ENCOKSATAN_GORME = bit("ENCOKSATAN_GORME");
    yetki.REPXPERT_GORME = bit("REPXPERT_GORME");
    yetki.RESIM_GOSTER = bit("RESIM_GOSTER");
    yetki.MUADIL_GOSTER = bit("MUADIL_GOSTER");
    yetki.MIKTAR_GOSTERME = bit("MIKTAR_GOSTERME");

    user.SiparisGecebilme = yetki.SIPARIS_GECME;
    user.Aramayapsin = yetki.ARAMA_YAPSIN;
    return yetki;
}
