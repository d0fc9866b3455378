#pragma once

#include "db/Database.h"
#include "db/ResultSet.h"

#include <QString>
#include <QStringList>

struct TProgramUser;

// The basket's statements, without widgets: the page calls them and tests reach them directly.
// Every value is bound as a parameter; database errors propagate as db::DbError.
namespace sepet {

// The five amounts of "Alt Toplamlar" plus the hidden line-discount amount, taken from the
// output parameters of ap_Sepet.
struct Toplamlar {
    double brutTutar = 0;
    double satirIskonto = 0;
    double iskonto = 0;   // @TOPLAMISK
    double kdv = 0;
    double araToplam() const { return brutTutar - iskonto; }
    double genelToplam() const { return brutTutar - iskonto + kdv; }
};

struct SepetSonucu {
    db::ResultSet satirlar;
    Toplamlar toplamlar;  // all zero when the basket has no rows
};

// ap_Sepet with its nine parameters, rebuilt on every call. tumu: "Tüm Sepet" chosen.
SepetSonucu SepetAc(const db::Database &db, const TProgramUser &user, bool tumu);

// Writes one line's tick.
void OnayYaz(const db::Database &db, qlonglong inckeyno, bool onay);
// "Tümünü Seç": ticks or clears the customer's lines, or only this user's on this terminal.
int TumunuIsaretle(const db::Database &db, const TProgramUser &user, bool tumu, bool onay);
// "Tüm Sepeti Sil" and "Satır Sil".
void SepetSil(const db::Database &db, const TProgramUser &user, bool tumu);
void SatirSil(const db::Database &db, qlonglong inckeyno);

// The quick customer panel's statement. At most one mode is set.
enum class HizliCariModu { Tumu, Sepet, Online, Ara };
struct HizliCariSorgusu {
    QString metin;
    db::Params parametreler;
};
HizliCariSorgusu HizliCariSorgusuOlustur(HizliCariModu mod, const QString &aramaMetni,
                                         const QStringList &plasiyerKisit, int vadeGecmisGun,
                                         const QString &veritabaniAdi);

} // namespace sepet
