#pragma once

#include "common/grid/GridColumn.h"

// What a new load of the approval queue announces. Nothing while the user looks at the queue in
// the active program or when the queue is empty; otherwise the focus goes to the last (newest)
// order, the sound plays when "Ses" is ticked and the desktop alert shows when "Mesaj" is.
struct OnayDuyurusu {
    bool sonSatiraGit = false;
    bool sesCal = false;
    bool mesajGoster = false;

    bool operator==(const OnayDuyurusu &) const = default;
};

OnayDuyurusu OnayDuyurusuKarari(bool kuyrukOnunde, bool programEtkin, int satirSayisi, bool ses, bool mesaj);

namespace siparisonay {

// The queue's columns in their order, with the design names of the grid columns.
GridLayout KuyrukKolonlari();
QStringList KuyrukKolonAdlari(); // parallel to KuyrukKolonlari().columns

// The locked state of a row: anything but "H" counts as locked (also an empty value), as the
// queue refuses to open such an order.
bool kilitli(const QString &kilitDegeri);

} // namespace siparisonay
