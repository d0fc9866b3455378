#pragma once

// The alert sound and the desktop alerts as a test sees them.

#include "common/BildirimSesi.h"
#include "common/PopupMessage.h"

#include <QApplication>
#include <QList>

// Counts the sounds instead of playing them.
class KaydedenSes : public BildirimSesi {
public:
    int calinan = 0;
    void cal() override { ++calinan; }
};

// The desktop alerts on screen now.
inline QList<TPopupMessage *> masaustuUyarilari()
{
    QList<TPopupMessage *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *u = qobject_cast<TPopupMessage *>(w); u && u->isVisible())
            out << u;
    return out;
}

inline void uyarilariKapat()
{
    for (TPopupMessage *u : masaustuUyarilari())
        delete u;
}
