#pragma once

#include <QString>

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

} // namespace sepet
