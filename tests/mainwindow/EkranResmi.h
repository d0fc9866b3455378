#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// Saves a picture of the widget into the folder LURDA_EKRAN_KLASORU names, for a look at a screen
// under a real display; without the variable none is taken.
inline void ekranResmiKaydet(QWidget &w, const QString &ad)
{
    const QString klasor = qEnvironmentVariable("LURDA_EKRAN_KLASORU");
    if (klasor.isEmpty())
        return;
    QDir().mkpath(klasor);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png")))) << ad.toStdString();
}
