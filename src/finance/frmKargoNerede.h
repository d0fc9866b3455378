#pragma once

#include <QDialog>

class QWebEngineView;

// "Kargom Nerede": the carrier's tracking page of one shipment inside the window.
class TfrmKargoNerede : public QDialog {
    Q_OBJECT
public:
    explicit TfrmKargoNerede(QWidget *parent = nullptr);

    // Set by the caller before showing: the shipment number, the carrier's address and the
    // distributor's customer number at the carrier.
    QString fKargoNo;
    QString takipTabanAdresi;
    QString musteriNo;

    // The tracking page of a shipment: the carrier's address (http or https only) with the
    // carrier's tracking path; the values are encoded so that none can add a parameter of its own.
    // Empty when the address is not a web address.
    static QString TakipAdresi(const QString &tabanAdres, const QString &kargoNo, const QString &musteriNo);
    // Whether the customer number is the carrier's: nine digits.
    static bool MusteriNoGecerli(const QString &musteriNo);

    // Navigates to the shipment's page; runs when the window is shown. False (and nothing
    // loaded) when the address cannot be formed.
    bool FormShow();

    QWebEngineView *webKargoNerede = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
