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

// The five inputs the basket and order procedures share: whose basket, and all of it or only
// this user's lines on this terminal.
void KapsamParametreleri(db::StoredProc &sp, const TProgramUser &user, bool tumu);

// ap_Sepet with its nine parameters, rebuilt on every call. tumu: "Tüm Sepet" chosen.
SepetSonucu SepetAc(const db::Database &db, const TProgramUser &user, bool tumu);

// Writes one line's tick.
void OnayYaz(const db::Database &db, qlonglong inckeyno, bool onay);
// "Tümünü Seç": ticks or clears the customer's lines, or only this user's on this terminal.
int TumunuIsaretle(const db::Database &db, const TProgramUser &user, bool tumu, bool onay);
// "Tüm Sepeti Sil" and "Satır Sil".
void SepetSil(const db::Database &db, const TProgramUser &user, bool tumu);
void SatirSil(const db::Database &db, qlonglong inckeyno);

// One line as the quantity dialog writes it; the writer's fields (plasiyermi, plasiyer_kodu,
// terminal_no, kayit_id) come from the user, so whoever changed a line last owns it.
struct SepetSatiri {
    QString stokKodu;
    double miktar = 0;
    double cepIsk = 0;
    QString not_;
    double ozelFiyat = 0;
};
// A new line of the user's current customer. False when the basket meanwhile got a line of the
// product (another terminal wrote it): nothing is written then, the caller reads the line again.
bool SepetSatiriEkle(const db::Database &db, const TProgramUser &user, const SepetSatiri &satir);
// Changes the line with the given key (the product code of satir is not written), only while it
// is still the customer's line of that product. False when no line was changed: the line was
// ordered or deleted meanwhile.
bool SepetSatiriGuncelle(const db::Database &db, const TProgramUser &user, qlonglong inckeyno, const SepetSatiri &satir);
// What the quantity dialog says when one of the two above wrote nothing.
QString SatirDegistiMesaji();

// The quick customer panel's statement. At most one mode is set.
enum class HizliCariModu { Tumu, Sepet, Online, Ara };
struct HizliCariSorgusu {
    QString metin;
    db::Params parametreler;
};
// "Online" lists the customers whose client is connected to this database now: on SQL Server
// the server's own sessions, by their application name; on the embedded back end the clients'
// rows of tb_baglanti, refreshed within the last few minutes (login/CanliBaglanti.h).
HizliCariSorgusu HizliCariSorgusuOlustur(HizliCariModu mod, const QString &aramaMetni,
                                         const QStringList &plasiyerKisit, int vadeGecmisGun,
                                         const QString &veritabaniAdi,
                                         db::ConnectionSettings::Kind arkaUc = db::ConnectionSettings::Kind::SqlServer);
// The back end behind a connection, for the statements that differ between the two.
db::ConnectionSettings::Kind ArkaUc(const db::Database &db);

} // namespace sepet
