/*
 * Builds the carrier's tracking address from a base address, a shipment number and a customer
 * number, and loads it into an embedded web view when the dialog is shown. TakipAdresi checks the
 * base through TCariHareketSayfasi::KargoAdresi and joins it with the tracking path. FormShow
 * turns that text into a strict-mode URL, and showEvent calls FormShow on each non-spontaneous
 * show, so the three public fields must be set before showing.
 */
#include "finance/frmKargoNerede.h"

#include "finance/CariHareketSayfasi.h"

#include <QRegularExpression>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

TfrmKargoNerede::TfrmKargoNerede(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKargoNerede"));
    setWindowTitle(QStringLiteral("Kargom Nerede"));
    resize(1000, 700);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    webKargoNerede = new QWebEngineView(this);
    webKargoNerede->setObjectName(QStringLiteral("webKargoNerede"));
    duzen->addWidget(webKargoNerede);
}

bool TfrmKargoNerede::MusteriNoGecerli(const QString &musteriNo)
{
    // Static, so the pattern is compiled once; anchored, so ten digits fail. Surrounding spaces
    // are trimmed first.
    static const QRegularExpression dokuzHane(QStringLiteral("^[0-9]{9}$"));
    return dokuzHane.match(musteriNo.trimmed()).hasMatch();
}

QString TfrmKargoNerede::TakipAdresi(const QString &tabanAdres, const QString &kargoNo, const QString &musteriNo)
{
    QString taban = TCariHareketSayfasi::KargoAdresi(tabanAdres);
    if (taban.isEmpty())
        return {};
    // The carrier's own path follows the host; a query or fragment of the address has no place.
    const QUrl url(taban);
    if (url.hasQuery() || url.hasFragment())
        return {};
    while (taban.endsWith(QLatin1Char('/')))
        taban.chop(1);
    const auto kodla = [](const QString &deger) { return QString::fromLatin1(QUrl::toPercentEncoding(deger.trimmed())); };
    return taban + QStringLiteral("/iactive/mngkargo_gonderitakip.asp?txtSiparisNo=") + kodla(kargoNo)
           + QStringLiteral("&musterino=") + kodla(musteriNo);
}

bool TfrmKargoNerede::FormShow()
{
    const QString adres = TakipAdresi(takipTabanAdresi, fKargoNo, musteriNo);
    if (adres.isEmpty())
        return false;
    webKargoNerede->setUrl(QUrl::fromEncoded(adres.toLatin1(), QUrl::StrictMode));
    return true;
}

void TfrmKargoNerede::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shows that come from the window system, such as restoring a minimized window, do not reload
    // the page.
    if (!event->spontaneous())
        FormShow();
}
