#pragma once

#include <QCoreApplication>
#include <QtGlobal>

// Qt WebEngine in the tests: offscreen and as root it starts only without its sandbox and GPU, and
// it wants shared GL contexts; all of it before the application object exists, so it is set while
// the test program loads.
inline const bool kWebMotoruHazir = [] {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();
