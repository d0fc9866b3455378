#pragma once

#include <QString>

class TfrmListeMain;

// The dispatch note dialog ("Sipariş Birleştirme") over the window's connections, shown modally
// with the screen dimming off. With a customer it opens on that customer's open lines (from the
// shipment operations when bakiyeIslem); without one it opens empty.
void SiparisBirlestirmeAc(TfrmListeMain &pencere, const QString &cariKodu, bool bakiyeIslem);
