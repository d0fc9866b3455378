/*
 * Builds the world a login test runs in: one QApplication per process, and a temporary
 * installation folder whose Ayarlar.ini points at an embedded demo company database shared by
 * every fixture in the process. On that folder it builds the TProperties, the user record taken
 * from the installation values, and the data module built on both. Messages raised during the test
 * are recorded by a seam installed for the fixture's life. Demo logins can be looked up by kind,
 * or by code and terminal.
 */
#pragma once

#include "companydb/DemoData.h"
#include "companydb/Passwords.h"
#include "companydb/TestFixture.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "login/DataListeModul.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

// Creates the process's QApplication on the first call only. argc and argv are static because
// QApplication keeps referring to them for its whole life.
inline QApplication &testApp()
{
    static int argc = 1;
    static char name[] = "test_login";
    static char *argv[] = {name, nullptr};
    // Never deleted; it lasts until the process ends.
    if (!QApplication::instance())
        new QApplication(argc, argv);
    return *qApp;
}

// An installation folder with Ayarlar.ini pointing at a small embedded demo company database,
// the settings object, the user record and the data module built on them; offline fingerprint.
class LoginFixture {
public:
    // Order matters: the ini is written before TProperties reads it, and the user record takes the
    // installation values before the data module is built on it.
    explicit LoginFixture(const QString &kullaniciKodu = QStringLiteral("1203"), int terminal = 2, int girisTuru = 1)
    {
        testApp();
        writeInstallation(kullaniciKodu, terminal, girisTuru);
        properties = std::make_unique<TProperties>(program.path());
        user.KullaniciKodu = properties->KurulumKullaniciKodu();
        user.TerninalNo = properties->KurulumTerminalNo();
        data = std::make_unique<TDataListeModul>(*properties, user);
        // Replaces the machine lookup with an empty MachineInfo, so the fingerprint does not
        // depend on the machine running the test.
        data->machineInfo = [] { return MachineInfo{}; };
    }

    void writeInstallation(const QString &kod, int terminal, int girisTuru)
    {
        QSettings ini(program.filePath(QStringLiteral("Ayarlar.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Connect/Gomulu"), companyDb.dir());
        ini.setValue(QStringLiteral("Kurulum/KullaniciKodu"), kod);
        ini.setValue(QStringLiteral("Kurulum/TerminalNo"), terminal);
        ini.setValue(QStringLiteral("Kurulum/GirisTuru"), girisTuru);
    }

    companydb::DemoLogin login(const QString &kind) const
    {
        for (const auto &l : companyDb.logins())
            if (l.kind == kind)
                return l;
        // A default DemoLogin when no entry has that kind; loginByCode does the same.
        return {};
    }
    companydb::DemoLogin loginByCode(const QString &code, int terminal = 2) const
    {
        for (const auto &l : companyDb.logins())
            if (l.code == code && l.terminal == terminal)
                return l;
        return {};
    }

    // A function-local static, built once on first use and shared by every fixture, so the demo
    // database is not rebuilt per test.
    static companydb::TemporaryCompanyDatabase &sharedCompanyDb()
    {
        static companydb::TemporaryCompanyDatabase db;
        return db;
    }

    companydb::TemporaryCompanyDatabase &companyDb = sharedCompanyDb();
    QTemporaryDir program;
    std::unique_ptr<TProperties> properties;
    TProgramUser user;
    std::unique_ptr<TDataListeModul> data;
    RecordingMessageSeam messages;
    // Installs `messages` as the message seam while the fixture lives. Declared after it, so it is
    // destroyed first and never points at a dead recorder.
    ScopedMessageSeam messageScope{&messages};
};
