/*
 * Reads the deployment's INI file into a DeploymentValues. load opens the file through IniFile and
 * fills each field from a fixed section and key, turning switches and numbers through the two
 * local parsers; cipherKey then hands the key fields to CipherKey unchanged.
 */
#include "core/DeploymentValues.h"

#include "core/IniFile.h"

#include <QFileInfo>

namespace {

// After trimming and lower-casing, 1, -1, true, e and evet give true, and 0, false, h, hayır and
// hayir give false. An absent key or any other word gives nullopt, so the field keeps the
// program's default.
std::optional<bool> parseSwitch(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QString value = text->trimmed().toLower();
    if (value == QLatin1String("1") || value == QLatin1String("-1") || value == QLatin1String("true")
        || value == QLatin1String("e") || value == QLatin1String("evet"))
        return true;
    if (value == QLatin1String("0") || value == QLatin1String("false") || value == QLatin1String("h")
        || value == QStringLiteral("hayır") || value == QLatin1String("hayir"))
        return false;
    return std::nullopt;
}

// A decimal or 0x-prefixed number, or an ISO date turned into its day count.
quint16 parseDayCount(const QString &text)
{
    // An ISO date such as 2024-01-15 goes through CipherKey::dayCount. Anything else is parsed
    // with base 0, so 0x1F gives 31, and text that is no number or exceeds 65535 gives 0.
    const QDate date = QDate::fromString(text.trimmed(), Qt::ISODate);
    if (date.isValid())
        return CipherKey::dayCount(date);
    return text.trimmed().toUShort(nullptr, 0);
}

} // namespace

CipherKey DeploymentValues::cipherKey() const
{
    return CipherKey(programKey, storedKey, checkValue, keyDayCount);
}

DeploymentValues DeploymentValues::load(const QString &path)
{
    DeploymentValues values;
    IniFile ini(path);
    // A missing or unreadable file returns default values with found still false; IniFile::load
    // alone would treat a missing file as empty and succeed.
    if (!QFileInfo::exists(path) || !ini.load())
        return values;
    values.found = true;
    // Absent keys become empty strings, so every text field ends up empty rather than unset.
    auto text = [&ini](const char *section, const char *key) {
        return ini.value(QLatin1String(section), QLatin1String(key)).value_or(QString());
    };
    values.userName = text("Veritabani", "UserName");
    values.password = text("Veritabani", "Password");
    values.dataBase = text("Veritabani", "DataBase");
    values.programKey = text("Anahtar", "ProgramKey");
    // StoredKey is written as hex text; fromHex skips characters that are not hex digits.
    values.storedKey = QByteArray::fromHex(text("Anahtar", "StoredKey").toLatin1());
    values.checkValue = text("Anahtar", "CheckValue").trimmed().toUShort(nullptr, 0);
    values.keyDayCount = parseDayCount(text("Anahtar", "KeyDate"));
    values.oldHost = text("Sunucu", "EskiHost");
    values.newHost = text("Sunucu", "YeniHost");
    values.defaultPort = text("Sunucu", "Port");
    values.aliasHost = text("Sunucu", "SqlAlias");
    values.emailPass = text("Firma", "EmailPass");
    values.companyWeb = text("Firma", "CompanyWeb");
    values.ipEchoUrl = text("Firma", "DisIpServisi");
    values.qivHost = parseSwitch(ini.value(QStringLiteral("Ayarlar"), QStringLiteral("QIVHost")));
    values.girisResmi = parseSwitch(ini.value(QStringLiteral("Ayarlar"), QStringLiteral("GirisResmi")));
    values.ozelYaslandirma = parseSwitch(ini.value(QStringLiteral("Ayarlar"), QStringLiteral("OzelYaslandirma")));
    values.aracMarka = parseSwitch(ini.value(QStringLiteral("Ayarlar"), QStringLiteral("AracMarka")));
    values.posHttp = parseSwitch(ini.value(QStringLiteral("Ayarlar"), QStringLiteral("PosHttp")));
    values.sqlEncryption = text("Sunucu", "Sifreleme").trimmed();
    values.erpDatabaseUser = text("Netsis", "VeritabaniKullanici").trimmed();
    values.erpDatabasePassword = text("Netsis", "VeritabaniSifre");
    values.cargoDeployment = text("Kargo", "Dagitim").trimmed();
    values.cargoTrackingUrl = text("Kargo", "TakipAdresi").trimmed();
    values.cargoCustomerNo = text("Kargo", "MusteriNo").trimmed();
    return values;
}
