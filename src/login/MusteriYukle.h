#pragma once

#include <QString>

namespace db { class Database; }
struct TProgramUser;

// Makes a customer current: CariKodu becomes the code and the customer fields (name, address,
// province, district, telephone, account state, master code, cargo-limit flag, condition code)
// are read from its VW_CARI row. Without a row the customer fields become empty and the answer
// is false, so the name bar and status panels show an empty customer rather than the previous
// one. Showing the customer and refreshing the work area are the window's business.
bool MusteriYukle(const db::Database &db, TProgramUser &user, const QString &cariKodu);
