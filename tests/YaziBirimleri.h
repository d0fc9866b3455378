#pragma once

#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

#include <functional>

// Runs a check once with the application font given in pixels and once in points: a size derived
// from QFont::pointSize() goes wrong only in the first case (it reports -1 there).
inline void herYaziBirimiyle(const std::function<void(const QFont &)> &kontrol)
{
    const QFont onceki = QApplication::font();
    QFont piksel = onceki;
    piksel.setPixelSize(13);
    QFont punto = onceki;
    punto.setPointSizeF(9.5);
    for (const QFont &f : {piksel, punto}) {
        SCOPED_TRACE(f.pixelSize() > 0 ? "pixels" : "points");
        QApplication::setFont(f);
        kontrol(f);
    }
    QApplication::setFont(onceki);
}
