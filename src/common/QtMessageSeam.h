#pragma once

#include "core/Messages.h"

// Shows UyariGoster and SorguGoster as the program's own modal windows, TfrmUyari and TfrmSorgu,
// centred on the active window; each is created for one message and freed afterwards.
class QtMessageSeam : public MessageSeam {
public:
    void show(const QString &text, int kind) override;
    bool ask(const QString &text) override;
};
