#pragma once

#include <QString>
#include <memory>
#include <optional>

// Where the desktop keeps secrets for the user (the Secret Service on Linux desktops). One
// secret per account text; the store decides how it protects them.
class CredentialStore {
public:
    virtual ~CredentialStore();

    // nullopt when the store has no entry for the account or cannot be reached.
    virtual std::optional<QString> read(const QString &account) = 0;
    // False when the secret could not be stored.
    virtual bool write(const QString &account, const QString &secret) = 0;
    // True when no entry is left for the account.
    virtual bool erase(const QString &account) = 0;

    // The desktop's store, or nullptr when there is none to use: a build without libsecret, or
    // no session bus to reach the Secret Service through (a service, CI, a remote shell).
    static std::shared_ptr<CredentialStore> system();
};

// The login window's remembered password ("Şifremi Hatırla"). With a credential store the
// password is kept there and Giris/Pass of Ayarlar.ini is left empty, so no reversible form sits
// in a file every local program can read. Without one, installations keep what they always had:
// Giris/Pass holds the 6-bit text (Kodla) of the password. The tick itself (Giris/PassChk) is
// the login window's business.
class RememberedPassword {
public:
    // ayarlarDosyasi: the installation's Ayarlar.ini (absolute path); store may be nullptr.
    RememberedPassword(const QString &ayarlarDosyasi, std::shared_ptr<CredentialStore> store);

    // The password to put into the box when the tick is set: the store's entry when there is
    // one, else the decoded Giris/Pass, whose default "80" older installations relied on.
    QString read() const;

    // On every accepted close of the login window: keeps the password when remember is set and
    // erases every kept copy otherwise. When the store refuses the password, the settings-file
    // form is written instead, so the tick keeps working.
    void write(bool remember, const QString &password) const;

    // The store's account of this installation: one remembered password per Ayarlar.ini.
    QString account() const { return m_ayarlarDosyasi; }

private:
    void writeFileForm(const QString &value) const;

    QString m_ayarlarDosyasi;
    std::shared_ptr<CredentialStore> m_store;
};
