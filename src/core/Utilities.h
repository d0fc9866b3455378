#pragma once

#include <QString>

// The program folder: the executable's folder, or the working folder when no application object
// exists (tools, some tests).
QString programFolder();

// Settings files. A relative file name is taken from the program folder. A missing file or key
// reads as the default; a file that exists but cannot be read shows "Ini dosyadan okunamadı"
// (kind 2) through the message seam and reads as empty text.
QString IniOku(const QString &fileName, const QString &section, const QString &key,
               const QString &defaultValue = QString());
// False on any error, without a message.
bool IniYaz(const QString &fileName, const QString &section, const QString &key, const QString &value);

// Machine-wide string values under "SOFTWARE" + path (path given with backslashes, as
// "\Microsoft\MSSQLServer\Client\ConnectTo"). On Windows this is the local-machine registry; on
// other systems the user's settings store of organisation "Lurda", because the system-wide store
// is not writable for a normal user there. False on any error.
bool RegYaz(const QString &path, const QString &name, const QString &value);
QString RegOku(const QString &path, const QString &name);

// Network probes; each gives up after a few seconds so an unreachable host cannot freeze a window.
// UrlKontrol: one GET without following redirects or using caches; true only for 200 and 302.
bool UrlKontrol(const QString &address);
bool PortKontrol(const QString &host, int port, int timeoutMs = 3000);
// The public address as answered by an IP-echo service: the first 20 characters of its reply,
// empty on any error.
QString DisIpGetir(const QString &serviceUrl);

// Machine identity passed to the login: each is empty when it cannot be read.
QString DiskSeriGetir();   // serial of the first fixed disk, kept to 0-9, A-Z, a-z and '-'
QString IslemciKimligi();  // processor identification
QString UrunKimligi();     // the operating system installation's id
QString YerelIp();         // first IPv4 address that is not loopback

// The four-part version ("2.50.0.5") of one of our executables, empty for any other file.
QString VersiyonGetir(const QString &path);

// Turns Ş ş İ ı Ğ ğ into the forms under which the ERP's single-byte text columns hold them.
QString HarfDuzelt(const QString &text);

// An amount in Turkish words for printed documents. Mode 0: lira and kuruş
// ("BİNİKİYÜZELLİ.TL / ELLİ.KR "), 1: lira only, 2: kuruş only; any other mode gives empty text.
QString RakamYaziya(int mode, double amount);

// MD5 of the text's Windows-1254 bytes as 32 upper-case hex digits (the password form the
// company database checks).
QString Md5Hex(const QString &text);
