#include "SingleInstanceGuard.h"
#include "common/HataYakalayici.h"
#include "common/ListeApplication.h"
#include "common/QtMessageSeam.h"
#include "common/frmPreloader.h"
#include "core/Messages.h"
#include "login/DataListeModul.h"
#include "mainwindow/frmListeMain.h"
#include "report/QtReportSeam.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <clocale>

namespace {

int calistir(TListeApplication &app)
{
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
    int rc = 1;
    try {
        rc = app.exec();
    } catch (...) {
        // The application object stops what the event loop dispatches; anything else that gets
        // out is still reported, and the window below is closed in order.
        hata::HataBildir(std::current_exception());
    }
    // The data module goes first: release what the window holds on it while it still exists.
    mainWindow.ProgramClose();
    mainWindow.setDataModule(nullptr);
    return rc;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt WebEngine (the carrier's tracking page) shares its GL contexts with the window's.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TListeApplication app(argc, argv);
    // libxlsxwriter and others print numbers through the C locale.
    setlocale(LC_NUMERIC, "C");
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Lurda"));
    QApplication::setOrganizationName(QStringLiteral("Lurda"));
    // Date boxes and calendars speak Turkish; amounts are formatted explicitly by the screens.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const QFileInfo program(QCoreApplication::applicationFilePath());
    hata::GunlukDosyasiAyarla(program.dir().filePath(program.completeBaseName() + QStringLiteral(".log")));

    QtMessageSeam messages;
    installMessageSeam(&messages);
    QtReportSeam reports;
    report::installReportSeam(&reports);
    int rc = 1;
    try {
        rc = calistir(app);
    } catch (...) {
        // Start-up or shutdown failed outside the event loop.
        hata::HataBildir(std::current_exception());
    }
    report::installReportSeam(nullptr);
    installMessageSeam(nullptr);
    return rc;
}
