#pragma once

#include <QString>

namespace db { class Database; }
struct TProgramUser;

// Makes a customer current: reads its VW_CARI row into the user record. False when the customer
// does not exist (the record is left unchanged).
bool MusteriYukle(const db::Database &db, TProgramUser &user, const QString &cariKodu);
