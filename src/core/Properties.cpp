/*
 * Implements the settings object. The constructor loads the deployment values from the program
 * folder and derives the cipher key from them. It then moves an old host in Ayarlar.ini to the new
 * one and writes the SQL Server client alias, before it copies the deployment flags. The
 * connection getters read Ayarlar.ini on each call and decipher with cipher B, so they follow
 * LocalConnection and later edits of the file.
 */
#include "core/Properties.h"

#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/Utilities.h"

#include <QDir>

namespace {
const QString kAyarlar = QStringLiteral("Ayarlar.ini");
const QString kConnect = QStringLiteral("Connect");
const QString kKurulum = QStringLiteral("Kurulum");
// The SQL Server client alias names the distributor's server on this port.
constexpr int kAliasPort = 2500;
} // namespace

// m_cipherKey is built from m_deploy, which works only because m_deploy is declared before it in
// the class.
TProperties::TProperties(const QString &programDir)
    : m_programDir(programDir)
    , m_deploy(DeploymentValues::load(QDir(programDir).filePath(DeploymentValues::fileName())))
    , m_cipherKey(m_deploy.cipherKey())
{
    // The migration runs before any read, so HostName already sees the new host. The alias needs
    // the cipher key, which is ready from the initializer list.
    migrateHost();
    writeSqlAlias();
    // When the deployment file lacks these keys, the QIV host is on and the other flags are off.
    m_qivHost = m_deploy.qivHost.value_or(true);
    m_girisResmi = m_deploy.girisResmi.value_or(false);
    m_ozelYaslandirma = m_deploy.ozelYaslandirma.value_or(false);
    m_aracMarka = m_deploy.aracMarka.value_or(false);
}

QString TProperties::AyarlarDosyasi() const
{
    return QDir(m_programDir).filePath(kAyarlar);
}

QString TProperties::ayarlarValue(const QString &section, const QString &key, const QString &defaultValue) const
{
    return IniOku(AyarlarDosyasi(), section, key, defaultValue);
}

// Installations that still point at the old server are moved to the current one; any other value,
// a missing key included, is the installer's choice and stays.
void TProperties::migrateHost() const
{
    // The comparison is on the stored text as it appears, not deciphered, so oldHost must be given
    // in that same stored form.
    if (m_deploy.oldHost.isEmpty() || m_deploy.newHost.isEmpty())
        return;
    if (ayarlarValue(kConnect, QStringLiteral("Host")) == m_deploy.oldHost)
        IniYaz(AyarlarDosyasi(), kConnect, QStringLiteral("Host"), m_deploy.newHost);
}

void TProperties::writeSqlAlias() const
{
    if (m_deploy.aliasHost.isEmpty())
        return;
    QString address;
    try {
        // A value that cannot be deciphered throws core::CipherError, which is caught here so the
        // constructor still completes.
        address = decipherB(m_deploy.aliasHost);
    } catch (const core::CipherError &) {
        return; // a damaged deployment value only costs the alias
    }
    if (address.isEmpty())
        return;
    // An address "srv" gives the entry name "srv,2500" with the value "DBMSSOCN,srv,2500".
    const QString server = QStringLiteral("%1,%2").arg(address).arg(kAliasPort);
    // The result of RegYaz is not checked: a failed write only leaves the alias unset.
    RegYaz(QStringLiteral("\\Microsoft\\MSSQLServer\\Client\\ConnectTo"), server, QStringLiteral("DBMSSOCN,") + server);
}

QString TProperties::decipherA(const QString &text) const
{
    // Text that is only whitespace counts as empty and gives an empty result. Any other text is
    // deciphered and throws on damage.
    return text.trimmed().isEmpty() ? QString() : cipherADecrypt(text, m_cipherKey);
}

QString TProperties::decipherB(const QString &text) const
{
    return text.trimmed().isEmpty() ? QString() : cipherBDecrypt(text, m_cipherKey);
}

QString TProperties::HostName() const
{
    const QString key = m_localConnection ? QStringLiteral("Host_Local") : QStringLiteral("Host");
    return decipherB(ayarlarValue(kConnect, key));
}

QString TProperties::ServisHost() const
{
    return HostName();
}

int TProperties::Port() const
{
    // The Ayarlar.ini port and the deployment default are both enciphered, so either one goes
    // through decipherB. Text that is not a number gives 0.
    QString stored = ayarlarValue(kConnect, QStringLiteral("Port"));
    if (stored.trimmed().isEmpty())
        stored = m_deploy.defaultPort;
    bool ok = false;
    const int port = decipherB(stored).trimmed().toInt(&ok);
    return ok ? port : 0;
}

QString TProperties::KurulumKullaniciKodu() const
{
    return ayarlarValue(kKurulum, QStringLiteral("KullaniciKodu")).trimmed();
}

int TProperties::KurulumTerminalNo() const
{
    const QString stored = ayarlarValue(kKurulum, QStringLiteral("TerminalNo")).trimmed();
    // A missing key means terminal 1.
    if (stored.isEmpty())
        return 1;
    bool ok = false;
    const int terminal = stored.toInt(&ok);
    // Any value outside 1 to 12, "0" included, shows the warning and returns 0.
    if (ok && terminal >= 1 && terminal <= 12)
        return terminal;
    // A wrong number would log in as another installation of the customer: say which key is
    // wrong instead of quietly taking terminal 1.
    UyariGoster(QStringLiteral("Ayarlar.ini dosyasındaki [Kurulum] TerminalNo değeri (\"%1\") geçersiz: "
                               "1 ile 12 arasında bir sayı olmalı.")
                    .arg(stored),
                Dikkat);
    return 0;
}

int TProperties::KurulumGirisTuru() const
{
    // Only an exact "0" selects a sales rep; an empty or any other value gives 1, a dealer.
    return ayarlarValue(kKurulum, QStringLiteral("GirisTuru")).trimmed() == QLatin1String("0") ? 0 : 1;
}

QString TProperties::GomuluVeritabani() const
{
    const QString folder = ayarlarValue(kConnect, QStringLiteral("Gomulu")).trimmed();
    // A relative folder is resolved against the program folder, and an absolute one is kept.
    // cleanPath folds "..", so "demo/../db" becomes the program folder's "db".
    return folder.isEmpty() ? QString() : QDir::cleanPath(QDir(m_programDir).absoluteFilePath(folder));
}

QString TProperties::TemsilciSohbetServisi() const
{
    // The deployment file is read again on each call instead of using m_deploy. An unreadable
    // file, a missing key or a blank value all give the default service.
    IniFile ini(QDir(m_programDir).filePath(DeploymentValues::fileName()));
    const QString value = ini.load() ? ini.value(QStringLiteral("Firma"), QStringLiteral("SohbetServisi")).value_or(QString())
                                     : QString();
    return value.trimmed().isEmpty() ? QStringLiteral("https://api.whatsapp.com") : value.trimmed();
}
