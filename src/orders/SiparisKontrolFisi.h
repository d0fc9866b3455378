#pragma once

#include "db/Database.h"
#include "report/Report.h"

#include <optional>

// The order control sheet "S İ P A R İ Ş  K O N T R O L  F İ Ş İ" of a dispatch note: the
// customer, the orders the note delivers from, one line per stock movement in shelf order for
// the picker, and the order's notes. Read from the ERP database connection with bound values.

// The sheet of the dispatch note irsaliyeNo of customer cariKodu, printed by the user yazdiran
// (KullaniciKodu). Without the note: "Sipariş bulunamadı tekrar kontrol ediniz..." (attention)
// and nothing. A database failure throws db::DbError.
std::optional<report::Report> SiparisKontrolFisiHazirla(const db::Database &erp, const QString &irsaliyeNo,
                                                        const QString &cariKodu, const QString &yazdiran);

// Prepares the sheet and prints it with the print dialog shown (through the report seam). False
// when the note was not found or the user cancelled the print dialog.
bool SiparisKontrolFisiBas(const db::Database &erp, const QString &irsaliyeNo, const QString &cariKodu,
                           const QString &yazdiran);

// The same sheet in the print preview (from which it can be printed); false when not found.
bool SiparisKontrolFisiOnizle(const db::Database &erp, const QString &irsaliyeNo, const QString &cariKodu,
                              const QString &yazdiran);
