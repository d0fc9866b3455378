#pragma once

#include "core/Messages.h"

// Shows UyariGoster/SorguGoster as the program's own modal dialogs.
class QtMessageSeam : public MessageSeam {
public:
    void show(const QString &text, int kind) override;
    bool ask(const QString &text) override;
};
