#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// Pictures of the screens go to the folder LURDA_EKRAN_KLASORU names, for a look under a real
// display; without the variable none is taken. The folder is made when it is named.
inline QString ekranKlasoru()
{
    const QString klasor = qEnvironmentVariable("LURDA_EKRAN_KLASORU");
    if (!klasor.isEmpty())
        QDir().mkpath(klasor);
    return klasor;
}

// Saves a picture of the widget as <ad>.png there; a picture that cannot be written fails the test.
inline void ekranResmiKaydet(QWidget &w, const QString &ad)
{
    const QString klasor = ekranKlasoru();
    if (klasor.isEmpty())
        return;
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png")))) << ad.toStdString();
}
