#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace db { class Database; class ResultSet; }
struct CariYetkileri;
struct TProgramUser;

// Which product grid columns a user sees: the visibility profile of the customer or sales rep
// (kl_ flags of tb_carisabit / tb_plasiyer), then the dealer's permissions, which can only take
// columns away.

// The product grid columns one profile flag switches, in the order the profile is applied.
// Columns after the first follow the number of warehouses: the second needs more than one, the
// third exactly three.
struct ProfilBayragi {
    QString bayrak;
    QStringList kolonlar;
    bool depoyaGore = false;
    QStringList sepetKolonlari; // basket columns the same flag switches, whatever the warehouses
};
const QList<ProfilBayragi> &profilBayraklari();

struct ProfilSonucu {
    QString sizinFiatBasligi;              // kl_baslik
    QList<QPair<QString, bool>> kolonlar;  // column, shown
};

// The profile row of the logged-in user (tb_plasiyer by login code for a sales rep, else
// tb_carisabit by customer code); no row when there is none. Throws db::DbError.
db::ResultSet profilSatiri(const db::Database &db, const TProgramUser &user);

// The columns' visibility from the profile row, product grid columns first, then the basket
// columns of the same flags: a column is shown when its flag is neither 0 nor 2. Without a row every flagged column is hidden and the caption is empty. The points columns
// follow the two settings.
ProfilSonucu profilUygula(const db::ResultSet &profil, int stokDurum, bool puanUygulamasi, bool puanDeger);

// Whether the dealer's permissions leave a column in the product grid or the basket: the picture
// columns need RESIM_GOSTER, the equivalents columns MUADIL_GOSTER, and MIKTAR_GOSTERME takes the
// stock balance columns away. Without a permission row nothing is taken.
bool yetkiIzinVerir(const CariYetkileri &yetki, const QString &kolon);
