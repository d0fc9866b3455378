#pragma once

#include <QString>

namespace companydb {

// The initial password every new installation gets; logging in with it forces a password change.
// The login window compares the typed text with it, case included.
inline const QString kIlkSifre = QStringLiteral("ilk");

// The stored form of a password: MD5 of its characters in the Windows Turkish code page
// (cp1254), as 32 upper-case hexadecimal digits. The client sends the same digest at login.
QString passwordDigest(const QString &password);

} // namespace companydb
