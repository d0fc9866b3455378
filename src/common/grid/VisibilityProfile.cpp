/*
 * Reads and writes a user's grid visibility profile as one row of the customer or sales-rep table.
 * The fixed flag list gives the dialog's rows, the flag indices used by Profile::states, and every
 * column name in the SQL text. loadProfile turns stored values into dialog states with flagState,
 * and saveProfile turns them back with flagValue. Both go through statements built from tableName
 * and keyColumn, with every value bound as a parameter.
 */
#include "common/grid/VisibilityProfile.h"

#include <array>

namespace visibility {

namespace {

// The order here is the order of the dialog's rows and of Profile::states, so inserting or moving
// an entry shifts every index. The third field, 1..7, names the discount caption that replaces the
// given caption.
constexpr std::array<Flag, 31> kFlags{{
    {"kl_resim", "Resim", 0},
    {"kl_stok_kodu", "Stok Kodu", 0},
    {"kl_stok_adi", "Ürün Adı", 0},
    {"kl_marka", "Marka", 0},
    {"kl_arac", "Araç", 0},
    {"kl_ureticikodu", "Üretici Kodu", 0},
    {"kl_muadil", "Muadil", 0},
    {"kl_stoknot", "Stok Not", 0},
    {"kl_tamamlayici", "Tamamlayıcı ", 0},
    {"kl_birim", "Birim", 0},
    {"kl_min_siparisadet", "Min Sip. Adet", 0},
    {"KL_KOLIADEDI", "Koli Adet", 0},
    {"kl_stok_durumu", "Stok Durumu", 0},
    {"kl_bakiye", "Bakiye", 0},
    {"kl_kampanya", "Kampanya", 0},
    {"kl_liste_fiyati", "Liste Fiyatı", 0},
    {"kl_kampanya_fiyati", "Kampanya Fiyatı", 0},
    {"kl_dovizfiat", "Döviz Fiyatı", 0},
    {"kl_doviztipi", "Döviz Tipi", 0},
    {"kl_isk1", "İsk1", 1},
    {"kl_isk2", "İsk2", 2},
    {"kl_isk3", "İsk3", 3},
    {"kl_isk4", "İsk4", 4},
    {"kl_isk5", "İsk5", 5},
    {"kl_isk6", "İsk6", 6},
    {"kl_isk7", "İsk7", 7},
    {"kl_net_maliyet", "Net Maliyet", 0},
    {"kl_kdv_dahil_net_maliyet", "KDV Dahil Net Maliyet", 0},
    {"kl_sizin_fiyatiniz", "Sizin Fiyatınız", 0},
    {"kl_isk_fiat", "İsk. Fiyat", 0},
    {"kl_rafkodu", "Raf Kodu", 0},
}};

} // namespace

std::span<const Flag> flags()
{
    return kFlags;
}

int flagIndex(const QString &column)
{
    // A linear, case-insensitive search, so "kl_koliadedi" and "KL_KOLIADEDI" both find the same
    // entry.
    for (size_t i = 0; i < kFlags.size(); ++i)
        if (column.compare(QLatin1String(kFlags[i].column), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

FlagState flagState(const QVariant &stored)
{
    // NULL, and any value that does not convert to an int, counts as ticked, the same as the grid
    // showing the column.
    if (stored.isNull())
        return FlagState::Ticked;
    bool ok = false;
    const int v = stored.toInt(&ok);
    if (!ok)
        return FlagState::Ticked;
    // Only 0 and 2 have meanings of their own; 1, 3 or -1 all come back as Ticked.
    switch (v) {
    case 0:
        return FlagState::Cleared;
    case 2:
        return FlagState::NotOffered;
    default:
        return FlagState::Ticked;
    }
}

int flagValue(FlagState state)
{
    switch (state) {
    case FlagState::Cleared:
        return 0;
    case FlagState::Ticked:
        return 1;
    case FlagState::NotOffered:
        return 2;
    }
    // Reached only for a value outside the three enumerators; it falls back to the shown state.
    return 1;
}

QString tableName(Owner owner)
{
    return owner == Owner::Customer ? QStringLiteral("tb_carisabit") : QStringLiteral("tb_plasiyer");
}

QString keyColumn(Owner owner)
{
    return owner == Owner::Customer ? QStringLiteral("cari_kod") : QStringLiteral("plasiyer_giris_kodu");
}

QString selectStatement(Owner owner)
{
    // For a customer this gives "select * from tb_carisabit where cari_kod=:kodu".
    return QStringLiteral("select * from %1 where %2=:kodu").arg(tableName(owner), keyColumn(owner));
}

QString updateStatement(Owner owner)
{
    QString sql = QStringLiteral("UPDATE %1\n  SET\n       kl_baslik = :kl_baslik\n"
                                 "      ,kl_carpan = :kl_carpan\n      ,kl_iskcarpan = :kl_iskcarpan\n")
                      .arg(tableName(owner));
    // Each flag adds a line such as ",kl_resim = :kl_resim", so the parameter names equal the
    // column names, and saveProfile binds them under exactly those names.
    for (const Flag &f : kFlags)
        sql += QStringLiteral("      ,%1 = :%1\n").arg(QLatin1String(f.column));
    // The key parameter is :kod here, while the select statement uses :kodu.
    sql += QStringLiteral(" WHERE %1=:kod").arg(keyColumn(owner));
    return sql;
}

std::optional<Profile> loadProfile(const db::Database &db, Owner owner, const QString &code)
{
    const db::ResultSet rs = db.query(selectStatement(owner), {{QStringLiteral("kodu"), code}});
    // No matching row yields nullopt, not a default profile. When several rows match, only the
    // first is read.
    if (rs.isEmpty())
        return std::nullopt;
    Profile p;
    p.baslik = rs.str(0, QStringLiteral("kl_baslik"));
    p.carpan = rs.toDouble(0, QStringLiteral("kl_carpan"));
    p.iskCarpan = rs.toDouble(0, QStringLiteral("kl_iskcarpan"));
    for (size_t i = 0; i < kFlags.size(); ++i)
        p.states[i] = flagState(rs.value(0, QString::fromLatin1(kFlags[i].column)));
    return p;
}

int saveProfile(const db::Database &db, Owner owner, const QString &code, const Profile &profile)
{
    db::Params params;
    params.push_back({QStringLiteral("kl_baslik"), profile.baslik});
    params.push_back({QStringLiteral("kl_carpan"), profile.carpan});
    params.push_back({QStringLiteral("kl_iskcarpan"), profile.iskCarpan});
    for (size_t i = 0; i < kFlags.size(); ++i) {
        // A states vector shorter than the flag list saves the missing flags as 1 (shown), so the
        // UPDATE always gets a value for every flag parameter it names.
        const FlagState state = i < profile.states.size() ? profile.states[i] : FlagState::Ticked;
        params.push_back({QString::fromLatin1(kFlags[i].column), flagValue(state)});
    }
    params.push_back({QStringLiteral("kod"), code});
    // Returns the affected row count from exec; with no row for the code, nothing is inserted.
    return db.exec(updateStatement(owner), params);
}

} // namespace visibility
