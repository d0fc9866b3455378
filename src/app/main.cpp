#include "SingleInstanceGuard.h"
#include "common/QtMessageSeam.h"
#include "common/frmPreloader.h"
#include "core/Messages.h"
#include "login/DataListeModul.h"
#include "mainwindow/frmListeMain.h"

#include <QApplication>
#include <QLocale>
#include <clocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // libxlsxwriter and others print numbers through the C locale.
    setlocale(LC_NUMERIC, "C");
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Lurda"));
    QApplication::setOrganizationName(QStringLiteral("Lurda"));
    // Date boxes and calendars speak Turkish; amounts are formatted explicitly by the screens.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));

    QtMessageSeam messages;
    installMessageSeam(&messages);

    SingleInstanceGuard guard(QCoreApplication::applicationFilePath());
    if (guard.checkPrevious(quint32(QCoreApplication::applicationPid()), 1)) {
        UyariGoster(QStringLiteral("Program zaten çalışıyor"), Dikkat);
        return 0;
    }

    // Creation order matters: the main window first (its creation must not touch the database),
    // then the data module with the connections, then the wait overlay.
    TfrmListeMain mainWindow(QCoreApplication::applicationDirPath());
    TDataListeModul data(mainWindow.properties(), mainWindow.user());
    mainWindow.setDataModule(&data);
    TfrmPreloader preloader(&mainWindow);
    preloader.hide();
    mainWindow.frmPreloader = &preloader;

    QObject::connect(&guard, &SingleInstanceGuard::activationRequested, &mainWindow, [&mainWindow] {
        if (mainWindow.isMinimized())
            mainWindow.showNormal();
        mainWindow.raise();
        mainWindow.activateWindow();
    });

    mainWindow.showMaximized();
    const int rc = app.exec();
    // The data module goes first: release what the window holds on it while it still exists.
    mainWindow.ProgramClose();
    mainWindow.setDataModule(nullptr);
    installMessageSeam(nullptr);
    return rc;
}
