#pragma once

#include "companydb/DemoData.h"
#include "companydb/TestFixture.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fresh copy of the company database, the program's settings in a folder of their own and
// messages recorded instead of shown: what the screens of the order path need around them.
class SirketTestOrtami : public ::testing::Test {
protected:
    companydb::TemporaryCompanyDatabase temp;
    QTemporaryDir programDir;
    TProperties properties{programDir.path()};
    TProgramUser user;
    RecordingMessageSeam seam;
    ScopedMessageSeam scopedSeam{&seam};

    const db::Database &db() const { return temp.db(); }

    // The demo dealer at its own terminal, not as a sales rep.
    void bayiGirisi()
    {
        user.KullaniciTipi = 0;
        user.CariKodu = companydb::kDemoDealerCode;
        user.KullaniciKodu = companydb::kDemoDealerCode;
        user.TerninalNo = companydb::kDemoDealerTerminal;
        user.Plasiyermi = QStringLiteral("H");
    }
    // A user of the support desk, which approves and locks the dealers' orders.
    void destekGirisi(const QString &kod)
    {
        user.KullaniciTipi = 2;
        user.KullaniciKodu = kod;
    }
};
