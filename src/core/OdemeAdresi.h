#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>

class TProperties;

// Which addresses from the company settings a page of the program may open. A damaged or tampered
// setting must not send the user's browser (and his card data) anywhere but a web page over TLS:
// https with a host; plain http only where the deployment allows it (Dagitim.ini [Ayarlar]
// PosHttp); files only inside the folder of the demo's own pages (Dagitim.ini [Demo]
// SayfaKlasoru, written by the demo script alone; empty everywhere else).
struct AdresKurali {
    bool httpIzinli = false;
    QString demoKlasoru;
};

// The installation's rule: PosHttp and the demo's page folder, both from its Dagitim.ini.
AdresKurali WebAdresKurali(const TProperties &properties);

// The address as a URL when the rule accepts it; an empty URL otherwise.
QUrl OdemeAdresi(const QString &adres, const AdresKurali &kural);
QUrl OdemeAdresi(const QString &adres, bool httpIzinli);

// The address of a page with its query: the base and page path as the settings give them, each
// value percent-encoded, so that a value can never add a key or change the address's shape.
QString SorguluAdres(const QString &tabanVeYol, const QList<QPair<QString, QString>> &degerler);

// The card-payment page of a payment request on the payment application at sanalPosUrl.
QString OdemeSayfasiAdresi(const QString &sanalPosUrl, qlonglong odemeNo);

// Shown when a payment request got no number: no page is opened for it.
QString OdemeIstegiKaydedilemediMesaji();

// The message shown when an address is refused; sayfa names the page ("Sanal pos").
QString GuvensizAdresMesaji(const QString &sayfa);

// Opens the payment page in the desktop's browser, or shows why it is not opened.
// True when the browser was asked to open it.
bool OdemeSayfasiniAc(const QString &adres, const AdresKurali &kural);
bool OdemeSayfasiniAc(const QString &adres, bool httpIzinli);

// Seam of the browser call; empty: QDesktopServices.
void setOdemeSayfasiAcici(std::function<bool(const QUrl &)> acici);
