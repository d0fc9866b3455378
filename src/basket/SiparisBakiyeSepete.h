#pragma once

#include <QString>
#include <optional>

struct TProgramUser;
namespace core {
class Clock;
}
namespace db {
class Database;
}

// "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)" of the order-balance grid: the open quantity
// of an ERP order line goes back into the customer's basket, and the line's balance is marked for
// cancellation, so sales support closes it in the ERP and the goods are not ordered twice.
namespace sepet {

// The values of one row of the order-balance result that the operation reads.
struct SiparisBakiyeSatiri {
    QString stokKodu;    // stok_kodu
    QString fisNo;       // FISNO, the ERP order number
    double kalanMiktar = 0; // KALANMIK, the open quantity
};

enum class BakiyeSepetSonucu {
    YeniSatir,    // a new basket line was written
    MevcutSatir,  // the quantity was added to the line that already held the product
    ZatenEklendi, // the line was sent to the basket before (its cancellation is open): nothing written
};

// Writes the cancellation operation (tb_siparisbakiyeislem, dated today by the clock) and the
// basket line in one transaction: both or neither. When the customer's basket already holds the
// product the open quantity is added to that line instead of writing a second line, the way the
// quantity dialog changes an existing line. An order-balance line whose open cancellation exists
// already was sent before and is refused (a unique index refuses it also when two terminals send
// it at once). Database errors propagate as db::DbError.
BakiyeSepetSonucu SiparisBakiyesiniSepeteYaz(const db::Database &db, const TProgramUser &user,
                                             const SiparisBakiyeSatiri &satir, const core::Clock &saat);

// The whole user operation: asks "Sipariş bakiyesi sepete eklenecek onaylıyormusunuz", then
// writes (above) and reports the quantity added, or that the line was sent before. satir is empty
// when the balance list has no current row; then nothing is written after the question. True
// when something was written.
bool SiparisBakiyesiniSepeteEkle(const db::Database &db, const TProgramUser &user,
                                 const std::optional<SiparisBakiyeSatiri> &satir, const core::Clock &saat);

// "Sipariş Bakiyesi <code> Kodlu stok <quantity> adet olarak eklendi", the quantity in plain
// Turkish number form (no trailing ",0").
QString BakiyeEklendiMesaji(const SiparisBakiyeSatiri &satir);
QString BakiyeZatenEklendiMesaji(const SiparisBakiyeSatiri &satir);

} // namespace sepet
