#pragma once

#include "core/Para.h"

#include <QString>

#include <cstdint>

class TStokBilgi;

// The quantity rules of the order entry, without widgets.
namespace sepet {

inline constexpr int kEnBuyukMiktar = 1000000;

// Reads a typed quantity: a whole number from 1 to kEnBuyukMiktar. Anything else gives a Turkish
// message in hata and 0.
int MiktarCoz(const QString &metin, QString *hata);

// The minimum order quantity a quantity must be a multiple of; a product without one (0 or
// less) takes any whole quantity.
int MinimumKat(int minSiparis);
bool MinimumKatiMi(int miktar, int minSiparis);

// The carton rounding proposed for a quantity, or 0 when none is. A rounding that would break
// the minimum-multiple rule or the upper limit is not proposed.
int KoliYuvarlama(int miktar, int koliAdedi, int minSiparis);

// Extra discounts are percentages carried in millionths: enough decimals for a discount worked
// out from a typed price to give that price back to the kuruş.
inline constexpr int kIskontoBasamak = 6;

// Reads a typed extra discount: a percentage from 0 to 100 in the Turkish form. A refused text
// carries its message; an empty box is 0.
para::OkunanSayi IskontoOku(const QString &metin);

// The discount (in units of kIskontoBasamak decimals) as a percentage, as stored with the line.
double IskontoYuzde(std::int64_t iskonto);

// The discount (in units of kIskontoBasamak decimals) as the discount box shows it.
QString IskontoYaz(std::int64_t iskonto);

// Whether a discount exceeds a whole-percent limit, compared in the same units.
bool IskontoSiniriAsar(std::int64_t iskonto, int sinirYuzde);

// The net price less the extra discount, in kuruş, computed as the basket computes it: the
// discount applied to the net price and rounded half away from zero.
std::int64_t IskontoluFiyat(double netFiyat, std::int64_t iskonto);

// The extra discount that turns the net price into the typed price: the fewest decimals (at
// least two) that give the typed price back to the kuruş, or the nearest six-decimal discount
// when none does. Nothing when the net price is zero.
std::optional<std::int64_t> FiyattanIskonto(double netFiyat, std::int64_t fiyatKurus);

// A price that shows as "0,00": nothing can be sold at it.
inline bool FiyatSifirMi(double tl) { return para::kurus(tl) == 0; }

} // namespace sepet
