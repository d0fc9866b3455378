// The quantity dialog opened from the assembled window: it shows the columns the product grid
// shows, and a special price typed in the screens' form reaches the basket grid as typed.

#include "AnaPencereFixture.h"

#include "basket/SepetKolonlari.h"
#include "basket/SepetSayfasi.h"
#include "basket/frmSiparisEkle.h"
#include "common/grid/GridView.h"
#include "mainwindow/search/AramaSayfasi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Opens the quantity dialog for a product from the list and, once it is on screen, hands it to
// `adim`; a dialog still open afterwards is cancelled. False when the dialog never showed.
bool diyalogIle(AnaPencereFixture &fx, const QString &kod, const std::function<void(TfrmSiparisEkle &)> &adim)
{
    bool goruldu = false;
    QTimer bekle;
    bekle.setInterval(10);
    QObject::connect(&bekle, &QTimer::timeout, [&] {
        auto *dlg = qobject_cast<TfrmSiparisEkle *>(QApplication::activeModalWidget());
        if (!dlg || goruldu)
            return;
        goruldu = true;
        adim(*dlg);
        if (dlg->isVisible())
            dlg->done(QDialog::Rejected);
    });
    bekle.start();
    fx.frm->MiktarDialogu(kod, QStringLiteral("liste"));
    return goruldu;
}

// A product with a price and without a warning to confirm.
QString siparisVerilebilirUrun(AnaPencereFixture &fx)
{
    return fx.companyDb.db()
        .scalar(QStringLiteral("SELECT MIN(STOK_KODU) FROM TB_STOKSABIT WHERE LISTE_FIAT > 0 AND IFNULL(UYARI, '') = ''"))
        .toString();
}

} // namespace

TEST(MiktarDialogu, ShowsThePriceBoxesOfTheColumnsTheGridShows)
{
    struct Vaka {
        const char *ad;
        int netMaliyet, listeFiyati; // the dealer's profile: 0 hidden, 1 shown
    };
    for (const Vaka &v : {Vaka{"net cost hidden", 0, 1}, Vaka{"list price hidden", 1, 0}, Vaka{"both shown", 1, 1}}) {
        SCOPED_TRACE(v.ad);
        AnaPencereFixture fx;
        fx.sql(QStringLiteral("UPDATE tb_carisabit SET kl_net_maliyet = :N, kl_liste_fiyati = :L WHERE cari_kod = :C"),
               {{QStringLiteral("N"), v.netMaliyet}, {QStringLiteral("L"), v.listeFiyati},
                {QStringLiteral("C"), companydb::kDemoDealerCode}});
        fx.kurBayi();
        ASSERT_TRUE(fx.baslat());
        ASSERT_EQ(fx.frm->aramaSayfasi()->kolonGorunur(QStringLiteral("grdAramaViewNetMaliyet")), v.netMaliyet == 1);
        bool netGorunur = true, listeGorunur = true;
        const bool goruldu = diyalogIle(fx, siparisVerilebilirUrun(fx), [&](TfrmSiparisEkle &dlg) {
            netGorunur = dlg.numNetFiat->isVisible() && dlg.lblNetFiat->isVisible();
            listeGorunur = dlg.numListeFiat->isVisible() && dlg.lblListeFiat->isVisible();
            EXPECT_TRUE(dlg.numKDVliNetFiyat->isVisible());
        });
        ASSERT_TRUE(goruldu) << fx.gosterilenMesajlar().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(netGorunur, v.netMaliyet == 1);
        EXPECT_EQ(listeGorunur, v.listeFiyati == 1);
    }
}

// A sales rep with the special-price right works for the demo dealer's customer (the box is not
// offered to dealers themselves).
TEST(MiktarDialogu, SpecialPriceTypedInTheScreensFormReachesTheBasketGrid)
{
    AnaPencereFixture fx;
    fx.kurPlasiyer(companydb::kDemoDealerCode);
    ASSERT_TRUE(fx.baslat());
    ASSERT_TRUE(fx.frm->user().IsOzelFiyat);
    fx.sql(QStringLiteral("DELETE FROM tb_sepet"));
    const QString kod = siparisVerilebilirUrun(fx);
    fx.messages.clear();
    fx.messages.answers = {true, true, true};
    const bool goruldu = diyalogIle(fx, kod, [&](TfrmSiparisEkle &dlg) {
        ASSERT_TRUE(dlg.numOzelFiyat->isVisible());
        dlg.numMiktar->setText(QString::number(std::max(1, dlg.edtMinSiparis->text().toInt())));
        dlg.numOzelFiyat->setText(QStringLiteral("1.250"));
        Q_EMIT dlg.numOzelFiyat->editingFinished();
        EXPECT_EQ(dlg.numOzelFiyat->text(), QStringLiteral("1.250,00"));
        dlg.btnSepeteEkle->click();
    });
    ASSERT_TRUE(goruldu);
    EXPECT_DOUBLE_EQ(fx.companyDb.db().scalar(QStringLiteral("SELECT OZELFIYAT FROM tb_sepet")).toDouble(), 1250);

    TSepetSayfasi *sepet = fx.frm->sepetSayfasi();
    sepet->actSepetOpenExecute();
    GridModel *model = sepet->grdSepetView->gridModel();
    ASSERT_EQ(model->rowCount(), 1);
    auto hucre = [&](const char *kolon) {
        return model->data(model->index(0, sepet::SepetKolonu(QLatin1String(kolon)))).toString();
    };
    EXPECT_EQ(hucre("grdv_spt_OzelFiyat"), QStringLiteral("1.250,00"));
    EXPECT_TRUE(sepet->grdSepetView->gridModel()->gridLayout().columns.at(sepet::SepetKolonu(QStringLiteral("grdv_spt_OzelFiyat"))).visible);
    EXPECT_EQ(hucre("Grdv_Spt_NetFiyat"), QStringLiteral("1.250,000")); // the price columns' three decimals
}
