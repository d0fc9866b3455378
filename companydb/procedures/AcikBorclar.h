#pragma once

#include "db/Database.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

// The open debits of a customer's account, shared by the ageing forms and the overdue-debt check.
namespace companydb::procedures {

// One invoice (or other debit) of which some part is still unpaid.
struct AcikBorc {
    QString tarih, belgeNo, aciklama, vade; // dates as stored, ISO
    std::int64_t acik = 0;                  // kuruş still open
    int gun = 0;                            // days past the due date; negative while not yet due
};

struct Hareket {
    QString tarih, belgeNo, aciklama, vade;
    std::int64_t borc = 0, alacak = 0;
};

// Payments, cheques and returns settle the oldest debits first, whatever the document they were
// written against: what stays open is the newest part of the debit. A credit balance leaves no
// open debit. An unreadable due date ages from the document date, and from today when that is
// unreadable too, so that a bad row is shown as due rather than dropped.
std::vector<AcikBorc> acikBorclar(const std::vector<Hareket> &hareketler, const QDate &bugun);

// A customer's movements in date order.
std::vector<Hareket> cariHareketleri(const db::Database &db, const QString &cari);

} // namespace companydb::procedures
