#pragma once

#include <QString>

class TProperties;
struct TProgramUser;
namespace db {
class Database;
}

// The overdue-debt warning, raised after login, after a sales rep chose a customer and when an
// order is sent. It only informs; it never stops what the user is doing. Database errors are
// left to the caller.

// True when the customer's debt more than Vade_GecmisGun days past due is above Vade_AltLimit,
// compared in whole kuruş (an amount equal to the limit is not above it); tutar gets the amount.
bool VadeAsimTutari(const db::Database &db, const QString &cariKodu, const TProperties &properties, double &tutar);

// Shows the warning with the attention icon when the company uses it and the test is true.
// True when it warned.
bool VadeKontrol(const db::Database &db, const TProgramUser &user, const TProperties &properties);

// The warning's text for an amount.
QString VadeUyariMetni(double tutar, const QString &vadeMesaj);
