#include "SingleInstanceGuard.h"
#include "common/QtMessageSeam.h"
#include "core/Messages.h"
#include "login/DataListeModul.h"
#include "mainwindow/frmListeMain.h"

#include <QApplication>
#include <clocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // libxlsxwriter and others print numbers through the C locale.
    setlocale(LC_NUMERIC, "C");
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Lurda"));
    QApplication::setOrganizationName(QStringLiteral("Lurda"));

    QtMessageSeam messages;
    installMessageSeam(&messages);

    SingleInstanceGuard guard(QCoreApplication::applicationFilePath());
    if (guard.checkPrevious(quint32(QCoreApplication::applicationPid()), 1)) {
        UyariGoster(QStringLiteral("Program zaten çalışıyor"), Dikkat);
        return 0;
    }

    // Creation order matters: the main window must exist before the data module, and must not
    // touch the database while it is created.
    TfrmListeMain mainWindow(QCoreApplication::applicationDirPath());
    TDataListeModul data(mainWindow.properties(), mainWindow.user());
    mainWindow.setDataModule(&data);

    QObject::connect(&guard, &SingleInstanceGuard::activationRequested, &mainWindow, [&mainWindow] {
        if (mainWindow.isMinimized())
            mainWindow.showNormal();
        mainWindow.raise();
        mainWindow.activateWindow();
    });

    mainWindow.showMaximized();
    const int rc = app.exec();
    installMessageSeam(nullptr);
    return rc;
}
