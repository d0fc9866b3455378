/*
 * Tests that IslemSorgu returns true only when the account password dialog is closed with OK. The
 * first test drives the real modal dialog from a zero-delay timer that types a password, presses
 * "Tamam" and records the dialog's parent and position. The second test replaces the dialog with
 * the diyaloglar.netsisSifre hook and also checks that a cleared hook gives false.
 */
#include "AnaPencereFixture.h"

#include "orders/frmNetsisSifre.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// While the account password dialog runs modally: types the password and presses "Tamam", or
// closes the dialog without OK when the password was not accepted. Records what it found.
struct SifreGirisi {
    QString sifre;
    bool bulundu = false;
    bool merkezde = false;

    void planla(TfrmListeMain &frm)
    {
        // A zero-delay timer fires once the modal loop of IslemSorgu is running, so the active
        // modal widget is the password dialog.
        QTimer::singleShot(0, &frm, [this, &frm] {
            auto *dlg = qobject_cast<TfrmNetsisSifre *>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            bulundu = dlg->parentWidget() == &frm;
            // Counts as centered when the dialog's frame center is within 8 pixels, Manhattan
            // distance, of the window's frame center.
            merkezde = (dlg->frameGeometry().center() - frm.frameGeometry().center()).manhattanLength() <= 8;
            dlg->edtSifre->setText(sifre);
            dlg->btnTamam->click();
            // After a rejected password the dialog is still open, so it is rejected to end the
            // modal loop and let IslemSorgu return.
            if (dlg->isVisible())
                dlg->reject();
        });
    }
};

TEST(IslemSorgu, TrueOnlyWhenTheAccountPasswordDialogClosedWithOk)
{
    AnaPencereFixture fx;
    fx.kurBayi();
    fx.frm->diyaloglar.girisEkrani();
    ASSERT_TRUE(fx.data->dbSirket.isOpen());
    fx.frm->resize(1000, 700);
    fx.frm->show();
    const QString dogru = fx.companyDb.dealerLogin(companydb::kDemoDealerCode, companydb::kDemoDealerTerminal).password;

    SifreGirisi yanlis{QStringLiteral("yanlis")};
    yanlis.planla(*fx.frm);
    EXPECT_FALSE(fx.frm->IslemSorgu());
    EXPECT_TRUE(yanlis.bulundu);
    EXPECT_TRUE(fx.gosterilenMesajlar().contains(QStringLiteral("Gridiğiniz bilgiler yanlış tekrar deneyiniz..")));

    SifreGirisi dogruGiris{dogru};
    dogruGiris.planla(*fx.frm);
    EXPECT_TRUE(fx.frm->IslemSorgu());
    EXPECT_TRUE(dogruGiris.bulundu);
    EXPECT_TRUE(dogruGiris.merkezde);
    // Freed after each question.
    EXPECT_TRUE(fx.frm->findChildren<TfrmNetsisSifre *>().isEmpty());
}

TEST(IslemSorgu, GoesThroughTheDialogHook)
{
    AnaPencereFixture fx;
    fx.kurBayi();
    int sorulan = 0;
    int sonuc = QDialog::Rejected;
    fx.frm->diyaloglar.netsisSifre = [&] {
        ++sorulan;
        return sonuc;
    };
    EXPECT_FALSE(fx.frm->IslemSorgu());
    sonuc = QDialog::Accepted;
    EXPECT_TRUE(fx.frm->IslemSorgu());
    EXPECT_EQ(sorulan, 2);
    fx.frm->diyaloglar.netsisSifre = nullptr;
    // With no hook set, IslemSorgu answers false.
    EXPECT_FALSE(fx.frm->IslemSorgu());
}

} // namespace
