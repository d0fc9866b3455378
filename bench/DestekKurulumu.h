#pragma once

#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/Database.h"
#include "erp/EmbeddedErp.h"

#include <QTemporaryDir>

// A sales-support user with automatic series numbering and the embedded ERP over the given
// company connection, as the order benchmarks open their dialogs.
struct DestekKurulumu {
    db::Database db;
    TProgramUser user;
    QTemporaryDir programDir;
    TProperties properties{programDir.path()};
    erp::EmbeddedErp erp;

    DestekKurulumu(const db::Database &d, const QString &kullanici, const QString &seri)
        : db(d)
        , erp(d, QStringLiteral("DEMO"))
    {
        user.KullaniciTipi = 2;
        user.KullaniciKodu = kullanici;
        user.TicarisetUser = QStringLiteral("TICARI");
        properties.AktarimSirketi = QStringLiteral("DEMO");
        properties.SeriOtomatik = true;
        properties.SeriNo = seri;
    }
};
