#pragma once

#include <QString>

// What the login window does with a login result code: the message it shows (attention icon;
// empty for none) and whether the window stays open for another try.
struct GirisSonucKarari {
    QString mesaj;
    bool acikKalsin = false;
};

GirisSonucKarari GirisSonucuYorumla(int sonuc);
