#pragma once

#include <QString>

// The cell hints of the product grid that follow from the row's own values. Lines are separated
// by a carriage return; an empty text means no hint.

// "1VAR" "Stok Var", ...; "3ARA" gives the caption of the legend's "Arayınız.." label.
QString stokDurumMetni(const QString &kod, const QString &arayinizMetni);
// Bought this year / last year / in the basket, and their combinations.
QString alimSepetIpucu(const QString &kod);
// 1 in stock, 2 out of stock; without the stock distinction both only say there is one.
QString muadilIpucu(int deger, bool stokAyrimi);
QString kampanyaIpucu(int deger);
QString tamamlayiciIpucu(double deger);

// The list price's hint: the discounts in their chain and the net prices.
struct IskontoOzeti {
    double oran[7] = {};  // oran1 ... oran4, ORAN5 ... ORAN7
    double netMaliyet = 0;
    double kdvNetMaliyet = 0;
};
QString listeFiyatiIpucu(const IskontoOzeti &ozet);

// A price as the hints show it: "###,##0.00" ("1.250,50").
QString ipucuTutari(double deger);
