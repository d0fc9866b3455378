#pragma once

#include "db/Database.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <span>

// The per-user grid visibility profile: one row of flag columns in the customer table (keyed by
// the customer code) or the sales-rep table (keyed by the rep's login code). Flags: 0 hidden,
// 1 shown, 2 hidden and not offered to the user; the product grid shows a column whenever its flag
// is neither 0 nor 2, so NULL (and any other value) means shown.
namespace visibility {

enum class Owner { Customer, SalesRep };

// One flag the column settings dialog offers, in the dialog's order. The column names form the
// fixed list the statements are built from: no column name ever comes from user text.
struct Flag {
    const char *column;
    const char *caption;
    int discount; // 1..7 for the discount rows, whose captions come from the settings; else 0
};
std::span<const Flag> flags();
int flagIndex(const QString &column); // -1 when not a flag of the list

// What one flag row of the dialog is.
enum class FlagState { Cleared, Ticked, NotOffered };
// How the dialog reads a stored value: 1 ticked, 0 cleared, 2 not offered. NULL and unknown values
// are what the product grid makes of them, a shown column, so opening and saving the dialog never
// turns a NULL into "not offered".
FlagState flagState(const QVariant &stored);
// The value saved for a row: 1, 0, or 2 for a row the user was not offered.
int flagValue(FlagState state);

struct Profile {
    QString baslik;        // caption of the your-price column
    double carpan = 0;
    double iskCarpan = 0;
    std::vector<FlagState> states = std::vector<FlagState>(flags().size(), FlagState::Ticked);
};

QString tableName(Owner owner);
QString keyColumn(Owner owner);

// The statements, built from the fixed lists above; values are bound as :NAME parameters.
QString selectStatement(Owner owner);
QString updateStatement(Owner owner);

// Reads the owner's row; nothing when there is none. Throws db::DbError.
std::optional<Profile> loadProfile(const db::Database &db, Owner owner, const QString &code);
// Writes the row; returns the rows changed (0 when the owner has no row). Throws db::DbError.
int saveProfile(const db::Database &db, Owner owner, const QString &code, const Profile &profile);

} // namespace visibility
