// The order information dialog's shipment-type rule and the missing-items dialog's answers.

#include "SepetFixture.h"

#include "basket/frmSiparisBilgi.h"
#include "basket/frmSiparisSorgu.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class SiparisBilgiTest : public SepetFixture {};

TEST_F(SiparisBilgiTest, ShipmentTypeMustBeChosen)
{
    struct Case {
        const char *ad;
        QList<QStringList> tipler;
        // With -1 nothing is selected, so the first row stays current, and that alone is not
        // accepted.
        int secim;       // index to choose, -1 none
        QString yazilan; // typed text for the free-text box
        bool kabul;
        QString sevkSekli;
    };
    // With types present, only a chosen row other than the first is accepted, and it gives that
    // row's type. With no types, any typed text is accepted and returned as it was typed.
    const QList<Case> cases = {
        {"first row still selected", sevkTipleri, -1, {}, false, {}},
        {"a type chosen", sevkTipleri, 1, {}, true, QStringLiteral("KARGO")},
        {"no types, empty box", {}, -1, {}, false, {}},
        {"no types, typed", {}, -1, QStringLiteral("Kendi aracımız"), true, QStringLiteral("Kendi aracımız")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ad);
        sevkTipleri = c.tipler;
        seam.clear();
        TfrmSiparisBilgi dlg(db, user, properties);
        dlg.FormShow();
        if (c.secim >= 0)
            dlg.cmbSevkSekli->setCurrentIndex(c.secim);
        if (!c.yazilan.isEmpty())
            dlg.cmbSevkSekli->setEditText(c.yazilan);
        EXPECT_EQ(dlg.btnTamamClick(), c.kabul);
        if (c.kabul) {
            EXPECT_TRUE(seam.shown.isEmpty());
            EXPECT_EQ(dlg.sevkSekli(), c.sevkSekli);
        } else {
            // A refusal shows the shipment-type message and keeps the dialog open.
            EXPECT_EQ(seam.shown.value(0).text, QStringLiteral("Lüften Sevk Şeklini seçiniz..."));
        }
    }
}

TEST_F(SiparisBilgiTest, ChosenTypeShowsItsDetailAndBalanceChoiceFollowsTheSetting)
{
    for (bool takip : {false, true}) {
        properties.BakiyeTakibi = takip;
        TfrmSiparisBilgi dlg(db, user, properties);
        dlg.FormShow();
        // Choosing row 1 fills edtSonSiparis with that type's detail.
        dlg.cmbSevkSekli->setCurrentIndex(1);
        EXPECT_EQ(dlg.edtSonSiparis->text(), QStringLiteral("12.12.2026"));
        // BakiyeTakibi controls both the group's visibility and the value bakiyeTakibi returns:
        // "BVAR" when it is on, an empty string when it is off.
        EXPECT_EQ(dlg.grpBakiyeTakibi->isVisibleTo(&dlg), takip);
        EXPECT_EQ(dlg.bakiyeTakibi(), takip ? QStringLiteral("BVAR") : QString());
    }
    const auto c = cagrilarinAdi(QStringLiteral("ap_CariSepetSevkTipiGetir"));
    ASSERT_FALSE(c.empty());
    // The shipment types are asked for with the user's customer code and @TIP false.
    EXPECT_EQ(c[0].girdiler.at(QStringLiteral("@CARIKOD")).toString(), QStringLiteral("1203"));
    EXPECT_FALSE(c[0].girdiler.at(QStringLiteral("@TIP")).toBool());
}

TEST(SiparisSorgu, ButtonsGiveTheChoice)
{
    db::ResultSet eksik;
    eksik.setColumns({QStringLiteral("STOK_KODU"), QStringLiteral("STOK_ADI"), QStringLiteral("MARKA"), QStringLiteral("EKSIKMIKTAR")});
    eksik.appendRow({QStringLiteral("A1"), QStringLiteral("Filtre"), QStringLiteral("BOSCH"), 3});
    struct Case {
        int dugme; // 0 balance, 1 cancel, 2 close
        EksikSecimi secim;
    };
    // Each button maps to one choice. Closing with reject gives Vazgec.
    for (const Case &c : {Case{0, EksikSecimi::BakiyeyeAl}, Case{1, EksikSecimi::IptalEt}, Case{2, EksikSecimi::Vazgec}}) {
        TfrmSiparisSorgu dlg(eksik);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Bakiyeye Alınacak Siparişler"));
        if (c.dugme == 0)
            dlg.btnBakiyeyeAl->click();
        else if (c.dugme == 1)
            dlg.btnIptalEt->click();
        else
            dlg.reject();
        EXPECT_EQ(dlg.secim(), c.secim);
    }
}

} // namespace
