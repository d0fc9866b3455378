/*
 * Tests the password dialog TfrmNetsisSifre against a temporary company database that holds the
 * demo dealer's login. The fixture points a TDataListeModul at that database and at a TProgramUser
 * carrying the dealer code and terminal, and the dialog is built on it. A RecordingMessageSeam
 * stands in for message boxes, so each test can read the last shown text and kind. Each case sets
 * the user first, then builds and shows the dialog, types a password and clicks OK. It then checks
 * whether the dialog accepted and closed, or stayed open with a message.
 */
#include "orders/frmNetsisSifre.h"

#include "companydb/DemoData.h"
#include "companydb/TestFixture.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "login/DataListeModul.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Expected last message whenever the password does not match the stored one; it is compared
// character for character.
const QString kYanlis = QStringLiteral("Gridiğiniz bilgiler yanlış tekrar deneyiniz..");

// The demo dealer's record on the embedded demo database, the dialog built on it and shown.
class NetsisSifreTest : public ::testing::Test {
protected:
    companydb::TemporaryCompanyDatabase temp;
    QTemporaryDir programDir;
    // Built from programDir.path(), so programDir must stay declared above it: members are
    // initialised in declaration order.
    TProperties properties{programDir.path()};
    TProgramUser user;
    TDataListeModul data{properties, user};
    RecordingMessageSeam seam;
    // Installs the recording seam for the fixture's lifetime. Being declared after seam, it is
    // destroyed before the seam it points to.
    ScopedMessageSeam scopedSeam{&seam};

    void SetUp() override
    {
        user.KullaniciKodu = companydb::kDemoDealerCode;
        user.TerninalNo = companydb::kDemoDealerTerminal;
        // Every dialog built in these tests queries this database for the password row.
        data.dbSirket = temp.db();
    }

    QString dogruSifre() const
    {
        // Read from the fixture's own login data for the demo dealer and terminal, so no test
        // writes the password literally.
        return temp.dealerLogin(companydb::kDemoDealerCode, companydb::kDemoDealerTerminal).password;
    }
};

// One row of the table-driven test below: who logs in from which terminal, whether the right
// password is typed, and the expected outcome.
struct SifreDurumu {
    const char *ad;
    QString kullanici;
    int terminal;
    bool dogruSifre;
    bool kabul;
    QString mesaj; // the last message shown; empty: none
};

TEST_F(NetsisSifreTest, OnlyTheTerminalsOwnPasswordCloses)
{
    const QString terminalMesaji = QStringLiteral("Terminal numaranız (13) geçersiz. Şifre yalnızca 1 ile 12 arasındaki "
                                                  "terminaller için sorulabilir...");
    const SifreDurumu durumlar[] = {
        {"right", companydb::kDemoDealerCode, companydb::kDemoDealerTerminal, true, true, QString()},
        {"wrong", companydb::kDemoDealerCode, companydb::kDemoDealerTerminal, false, false, kYanlis},
        // The right password of terminal 2 is not the password of terminal 1 of the same account.
        {"other terminal", companydb::kDemoDealerCode, 1, true, false, kYanlis},
        {"no row", QStringLiteral("YOKBOYLE"), companydb::kDemoDealerTerminal, true, false, QString()},
        {"terminal 13", companydb::kDemoDealerCode, 13, true, false, terminalMesaji},
        {"terminal 0", companydb::kDemoDealerCode, 0, true, false,
         QStringLiteral("Terminal numaranız (0) geçersiz. Şifre yalnızca 1 ile 12 arasındaki terminaller için sorulabilir...")},
    };
    // Terminal 1 of the demo dealer must hold a different digest for the "other terminal" row.
    temp.db().exec(QStringLiteral("update tb_carisabit set sifre1='00000000000000000000000000000000' where cari_kod=:k"),
                   {{QStringLiteral("k"), companydb::kDemoDealerCode}});
    for (const SifreDurumu &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Cleared per row so that the last recorded message belongs to this row only.
        seam.shown.clear();
        user.KullaniciKodu = d.kullanici;
        user.TerninalNo = d.terminal;
        // Built after the user fields are set, because the dialog reads the code and terminal it
        // checks against.
        TfrmNetsisSifre dlg(data);
        dlg.show();
        dlg.edtSifre->setText(d.dogruSifre ? dogruSifre() : QStringLiteral("yanlis-sifre"));
        dlg.btnTamam->click();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, d.kabul);
        // An accepted dialog hides itself; a refused one stays on screen for another try.
        EXPECT_EQ(dlg.isVisible(), !d.kabul);
        EXPECT_EQ(seam.shown.isEmpty() ? QString() : seam.shown.last().text, d.mesaj);
        // A shown message must be a Dikkat kind; rows expecting no message skip this check.
        if (!d.mesaj.isEmpty())
            EXPECT_EQ(seam.shown.last().kind, int(Dikkat));
    }
}

// The check uses the user's code, not the text box: typing another name into the box still lets
// the right password through.
TEST_F(NetsisSifreTest, TheUserNameBoxIsShownButNotUsed)
{
    TfrmNetsisSifre dlg(data);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Şifrenizi giriniz.."));
    EXPECT_EQ(dlg.edtKullaniciAdi->text(), companydb::kDemoDealerCode);
    EXPECT_EQ(dlg.edtSifre->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dlg.btnTamam->isDefault());
    EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::Tool));
    dlg.show();
    dlg.edtKullaniciAdi->setText(QStringLiteral("BASKASI"));
    dlg.edtSifre->setText(dogruSifre());
    EXPECT_TRUE(dlg.btnTamamClick());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(NetsisSifreTest, ADatabaseErrorIsReportedAndKeepsTheDialogOpen)
{
    TfrmNetsisSifre dlg(data);
    dlg.show();
    // Renaming the table after the dialog is shown makes the password query fail when OK is
    // clicked.
    data.dbSirket.exec(QStringLiteral("alter table tb_carisabit rename to tb_carisabit_yok"));
    dlg.edtSifre->setText(dogruSifre());
    EXPECT_FALSE(dlg.btnTamamClick());
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_FALSE(seam.shown.isEmpty());
    EXPECT_TRUE(seam.shown.last().text.contains(QStringLiteral("tb_carisabit"))) << seam.shown.last().text.toStdString();
}

TEST_F(NetsisSifreTest, Screenshot)
{
    TfrmNetsisSifre dlg(data);
    dlg.show();
    dlg.edtSifre->setText(QStringLiteral("gizli"));
    // The test fails only if the grabbed image cannot be saved.
    EXPECT_TRUE(dlg.grab().toImage().save(QStringLiteral("/tmp/netsis.png")));
}

} // namespace
