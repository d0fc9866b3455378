#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// The card-payment page is opened from an address the company settings hold. A damaged or
// tampered setting must not send the user's browser (and his card data) anywhere but a web
// page over TLS: only https is accepted, plain http only where the deployment allows it.
QUrl OdemeAdresi(const QString &adres, bool httpIzinli);

// Opens the payment page in the desktop's browser, or shows why it is not opened.
// True when the browser was asked to open it.
bool OdemeSayfasiniAc(const QString &adres, bool httpIzinli);

// Seam of the browser call; empty: QDesktopServices.
void setOdemeSayfasiAcici(std::function<bool(const QUrl &)> acici);
