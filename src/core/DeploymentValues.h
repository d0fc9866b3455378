#pragma once

#include "core/ProtectedValues.h"

#include <QString>
#include <optional>

// The built-in values of one deployment, kept in "Dagitim.ini" beside the executable rather than in
// source: enciphered credentials, the key material of the ciphers, server addresses and a few
// switches. A missing file gives empty values.
struct DeploymentValues {
    // Cipher A texts.
    QString userName;
    QString password;
    QString dataBase;
    // Key material: the program key in 6-bit text, the stored 128-bit key, the check value and the
    // date as a day count.
    QString programKey;
    QByteArray storedKey;
    quint16 checkValue = 0;
    quint16 keyDayCount = 0;
    // The error-report mail password in 6-bit text.
    QString emailPass;
    QString companyWeb;
    // Cipher B texts: the host value that older installations carry and the one that replaces it,
    // the database port used when Ayarlar.ini has none, and the server named in the SQL Server
    // client alias.
    QString oldHost;
    QString newHost;
    QString defaultPort;
    QString aliasHost;
    // Plain address of the IP-echo service.
    QString ipEchoUrl;
    // Per-installation switches; unset keeps the program's default.
    std::optional<bool> qivHost;
    std::optional<bool> girisResmi;
    std::optional<bool> ozelYaslandirma;
    std::optional<bool> aracMarka;
    // The card-payment page may be opened over plain http (a test system without TLS).
    std::optional<bool> posHttp;
    // Encryption of the SQL Server connection: "optional" (default), "require" or "off".
    QString sqlEncryption;
    // The database user and password with which the ERP opens its company (plain: the ERP's own
    // fixed account, the same on every desk of one deployment).
    QString erpDatabaseUser;
    QString erpDatabasePassword;
    // The carrier's tracking page of the invoice detail ("Kargom Nerede"): the deployment that shows
    // it (compared with the deployment's short name), the carrier's address and the distributor's
    // customer number at the carrier.
    QString cargoDeployment;
    QString cargoTrackingUrl;
    QString cargoCustomerNo;

    bool found = false;

    CipherKey cipherKey() const;

    static DeploymentValues load(const QString &path);
    static QString fileName() { return QStringLiteral("Dagitim.ini"); }
};
