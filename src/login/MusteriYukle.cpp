/*
 * Looks up a customer code in VW_CARI and copies that row's fields into the program user, or
 * clears them when no row matches.
 */
#include "MusteriYukle.h"

#include "core/ProgramUser.h"
#include "db/Database.h"

bool MusteriYukle(const db::Database &db, TProgramUser &user, const QString &cariKodu)
{
    const db::ResultSet rs = db.query(QStringLiteral("select * from VW_CARI where cari_kod=:cari_kod"),
                                      {{QStringLiteral("cari_kod"), cariKodu}});
    // The code is stored before the result is checked, so CariKodu holds it even when no row is
    // found.
    user.CariKodu = cariKodu;
    if (rs.isEmpty()) {
        user.Cariisim.clear();
        user.CariAdres.clear();
        user.CariIl.clear();
        user.CariIlce.clear();
        user.CariTel.clear();
        user.Durumu.clear();
        user.AyniCari.clear();
        user.KargoLimitAktif = false;
        user.KosulKodu.clear();
        return false;
    }
    // Only row 0 is read; should the view give several rows for one code, the others are ignored.
    user.Cariisim = rs.str(0, QStringLiteral("cari_isim"));
    user.CariAdres = rs.str(0, QStringLiteral("adres1"));
    user.CariIl = rs.str(0, QStringLiteral("il"));
    user.CariIlce = rs.str(0, QStringLiteral("ilce"));
    user.CariTel = rs.str(0, QStringLiteral("tel1"));
    user.Durumu = rs.str(0, QStringLiteral("cari_durumu"));
    user.AyniCari = rs.str(0, QStringLiteral("AYNICARI"));
    user.KargoLimitAktif = rs.toBool(0, QStringLiteral("IS_KARGOLIMIT"));
    user.KosulKodu = rs.str(0, QStringLiteral("KOSUL_KODU"));
    return true;
}
