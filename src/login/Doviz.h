#pragma once

#include <QString>

namespace db { class Database; }
class TProperties;

// The exchange rates of the rate panel pnlDoviz.
struct DovizKurlari {
    double Euro = 0;
    double Dolar = 0;
};

// Reads the euro and dollar rates from TB_DOVIZ by the deployment's currency ids (EuroID,
// DolarID); a currency without a row reads 0. Throws db::DbError.
DovizKurlari DovizYukle(const db::Database &db, const TProperties &props);

// A rate as pnlEuro and pnlDolar show it: four decimals, Turkish decimal comma, no thousands
// separators ("36,4207").
QString DovizKuruMetni(double kur);
