#pragma once

#include <QString>
#include <QStringList>

// Who works and for which customer. One instance for the whole run; the login fills the identity
// and permission fields, the customer loader the customer fields.
struct TProgramUser {
    int KullaniciTipi = 0;          // 0 dealer, 1 sales rep, 2 sales support; 3, 4 keep a customer password
    QString KullaniciKodu;          // the installation's user code, as typed at login
    QString CariKodu;               // the customer currently worked for
    QString PlasiyerKodu;           // the sales rep's own code; empty for a dealer
    QString Plasiyermi = QStringLiteral("H");
    QString CariPlasiyerKodu;
    QString Durumu;                 // "B" invoice operations locked, "C" all operations locked
    int TerninalNo = 0;
    QString KosulKodu;
    bool CepIsk = false;
    bool CepIskKisit = false;
    bool SiparisGecebilme = false;
    bool Aramayapsin = false;
    bool KargoLimitAktif = false;
    bool SiparisMessage = false;
    bool PosMessage = false;
    QStringList CariStokKisit;
    QStringList PlasiyerCariKisit;  // SQL restriction lines appended to the rep's customer lists
    QString TicarisetUser;
    QString TicarisetPassword;
    QString Cariisim;
    QString CariAdres;
    QString CariIl;
    QString CariIlce;
    QString CariTel;
    QString AyniCari;
    double FYedek = 0.0;
    QString SYedek;
    bool bYedek = false;
    bool IsOzelFiyat = false;
    QString IadeYetki;

    bool isSalesRep() const { return Plasiyermi == QLatin1String("E"); }
    // The sender id stored with basket lines, orders and balance operations.
    QString gonderenId() const { return isSalesRep() ? PlasiyerKodu : CariKodu; }
};
