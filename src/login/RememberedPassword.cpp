#include "RememberedPassword.h"

#include "core/ProtectedValues.h"
#include "core/Utilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef LURDA_HAVE_LIBSECRET
// GLib's headers use "signals" as a member name, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")
#endif

namespace {

const QString kGiris = QStringLiteral("Giris");
const QString kPass = QStringLiteral("Pass");
const QString kPassDefault = QStringLiteral("80");

#ifdef LURDA_HAVE_LIBSECRET

// Entries carry the program and the installation's settings file, so two installations on one
// desktop keep separate passwords.
const SecretSchema kSchema = {
    "tr.com.lurda.BayiGirisi",
    SECRET_SCHEMA_NONE,
    {
        {"program", SECRET_SCHEMA_ATTRIBUTE_STRING},
        {"kurulum", SECRET_SCHEMA_ATTRIBUTE_STRING},
        {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
    },
    0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};
constexpr const char *kProgram = "lurda-bayi";

// The error texts of the Secret Service never hold the secret, but nothing here needs them: a
// failing store only means the settings-file form is used.
bool succeeded(GError *error)
{
    if (!error)
        return true;
    g_error_free(error);
    return false;
}

class SecretServiceStore : public CredentialStore {
public:
    std::optional<QString> read(const QString &account) override
    {
        const QByteArray kurulum = account.toUtf8();
        GError *error = nullptr;
        gchar *secret = secret_password_lookup_sync(&kSchema, nullptr, &error, "program", kProgram, "kurulum",
                                                    kurulum.constData(), nullptr);
        if (!succeeded(error) || !secret)
            return std::nullopt;
        const QString value = QString::fromUtf8(secret);
        secret_password_free(secret); // wipes the copy before freeing it
        return value;
    }

    bool write(const QString &account, const QString &secret) override
    {
        const QByteArray kurulum = account.toUtf8();
        const QByteArray label = QStringLiteral("Lurda bayi girişi (%1)").arg(account).toUtf8();
        QByteArray bytes = secret.toUtf8();
        GError *error = nullptr;
        const gboolean stored =
            secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.constData(), bytes.constData(),
                                       nullptr, &error, "program", kProgram, "kurulum", kurulum.constData(), nullptr);
        bytes.fill('\0');
        return succeeded(error) && stored;
    }

    bool erase(const QString &account) override
    {
        const QByteArray kurulum = account.toUtf8();
        GError *error = nullptr;
        // False without an error only means there was nothing to erase.
        secret_password_clear_sync(&kSchema, nullptr, &error, "program", kProgram, "kurulum", kurulum.constData(),
                                   nullptr);
        return succeeded(error);
    }
};

// Without a session bus GLib would try to start one through dbus-launch, which on a display-less
// machine hangs or fails slowly; there is no Secret Service to reach then anyway.
bool sessionBusReachable()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeDir.isEmpty() && QFileInfo::exists(QDir(runtimeDir).filePath(QStringLiteral("bus")));
}

#endif

} // namespace

CredentialStore::~CredentialStore() = default;

std::shared_ptr<CredentialStore> CredentialStore::system()
{
#ifdef LURDA_HAVE_LIBSECRET
    if (sessionBusReachable())
        return std::make_shared<SecretServiceStore>();
#endif
    return nullptr;
}

RememberedPassword::RememberedPassword(const QString &ayarlarDosyasi, std::shared_ptr<CredentialStore> store)
    : m_ayarlarDosyasi(QFileInfo(ayarlarDosyasi).absoluteFilePath()), m_store(std::move(store))
{
}

QString RememberedPassword::read() const
{
    if (m_store) {
        if (std::optional<QString> kept = m_store->read(account()))
            return *kept;
    }
    // An installation that kept the password in the file before the store was there, or a
    // desktop whose store is out of reach this time.
    return KodCoz(IniOku(m_ayarlarDosyasi, kGiris, kPass, kPassDefault));
}

void RememberedPassword::write(bool remember, const QString &password) const
{
    if (!remember) {
        writeFileForm(QString());
        if (m_store)
            m_store->erase(account());
        return;
    }
    if (m_store) {
        if (m_store->write(account(), password)) {
            writeFileForm(QString()); // an older copy in the file goes
            return;
        }
        m_store->erase(account()); // an older entry would otherwise win over the file next time
    }
    writeFileForm(Kodla(password));
}

void RememberedPassword::writeFileForm(const QString &value) const
{
    // Without a store the file holds a reversible form of the password: only its owner may read
    // it. Later rewrites of the file keep these permissions.
    if (!value.isEmpty() && QFileInfo::exists(m_ayarlarDosyasi))
        QFile::setPermissions(m_ayarlarDosyasi, QFile::ReadOwner | QFile::WriteOwner);
    IniYaz(m_ayarlarDosyasi, kGiris, kPass, value);
    if (!value.isEmpty())
        QFile::setPermissions(m_ayarlarDosyasi, QFile::ReadOwner | QFile::WriteOwner);
}
