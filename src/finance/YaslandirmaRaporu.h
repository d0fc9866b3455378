#pragma once

#include "report/Report.h"

#include <QDate>
#include <QString>
#include <QVariant>

class TProperties;
struct TProgramUser;
namespace db {
class Database;
class ResultSet;
}

// The customer block and the delay figures of a printed ageing statement.
struct YaslandirmaBasligi {
    QString firmaUnvan;
    QString cariKod, cariIsim, cariAdres, cariIl, cariIlce, cariTel;
    QString kosul;        // the condition code; empty for a dealer
    int gecikmeGun = 0;   // the total delay days
    QDate odemeTarihi;    // the acceptable payment date; invalid when it could not be read
};

// The acceptable payment date of an ageing output. Empty (invalid) for a null value and for the
// zero dates a database gives for "no date" (30.12.1899, 01.01.1900), which must never be printed;
// throws when the value is no date at all.
QDate OdemeTarihiOku(const QVariant &deger);

// The printed ageing statement of one customer: its open debits with their due dates, the delay
// days and the running total, from "ap_GetYaslandirma".
class TYaslandirmaRaporu {
public:
    TYaslandirmaRaporu(const db::Database &db, const TProgramUser &user, const TProperties &properties);

    // Previews the customer's statement; "Müşterinin borcu bulunmamaktadır." when it owes nothing.
    void YaslandirmaRaporu(const QString &cariKodu);

    // The report over the procedure's rows; the last row's running total is the debit total.
    static report::Report YaslandirmaReport(const db::ResultSet &satirlar, const YaslandirmaBasligi &baslik);

private:
    const db::Database &m_db;
    const TProgramUser &m_user;
    const TProperties &m_properties;
};
