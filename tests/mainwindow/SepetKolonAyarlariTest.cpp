#include "AnaPencereFixture.h"

#include "basket/SepetKolonlari.h"
#include "basket/SepetSayfasi.h"
#include "common/grid/GridModel.h"
#include "common/grid/GridView.h"

#include <gtest/gtest.h>

namespace {

const GridColumn &sepetKolonu(const TfrmListeMain &frm, const char *ad)
{
    const int i = sepet::SepetKolonu(QLatin1String(ad));
    EXPECT_GE(i, 0) << ad;
    return frm.sepetSayfasi()->grdSepetView->gridModel()->gridLayout().columns.at(i);
}

bool gorunur(const TfrmListeMain &frm, const char *ad) { return sepetKolonu(frm, ad).visible; }

} // namespace

// The basket grid follows the same profile flags as the product grid, and the dealer's
// permissions are applied after the profile.
TEST(SepetKolonAyarlari, ProfileFlagsThenPermissionsDecideBasketColumns)
{
    AnaPencereFixture fx;
    fx.sql(QStringLiteral("update tb_carisabit set kl_isk4 = 0, kl_birim = 2, kl_kdv_dahil_net_maliyet = 0, "
                          "kl_rafkodu = 1, kl_bakiye = 1, kl_liste_fiyati = 1, kl_isk1 = 1, kl_TedarikciDurum = 0, "
                          "kl_ureticikodu = NULL where cari_kod = '1203'"));
    fx.sql(QStringLiteral("update tb_cariyetki set MIKTAR_GOSTERME = 1 where cari_kod = '1203'"));
    fx.kurBayi();
    ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    const TfrmListeMain &frm = *fx.frm;

    EXPECT_FALSE(gorunur(frm, "grdv_spt_isk4"));
    EXPECT_FALSE(gorunur(frm, "grdv_Spt_birim"));           // 2: hidden and not offered
    EXPECT_FALSE(gorunur(frm, "grdv_Spt_KDVNetFiyat"));     // one flag, two columns
    EXPECT_FALSE(gorunur(frm, "Grdv_Spt_KDVNetToplam"));
    EXPECT_FALSE(gorunur(frm, "grdSepetViewFabrikaStok"));
    EXPECT_TRUE(gorunur(frm, "grdSepetViewRafKodu"));
    EXPECT_TRUE(gorunur(frm, "grdv_Spt_isk1"));             // hidden at design, shown by the profile
    EXPECT_TRUE(gorunur(frm, "Grdv_Spt_ListeFiyati"));
    EXPECT_TRUE(gorunur(frm, "grdv_spt_ureticikodu"));      // NULL counts as shown
    // The profile shows the quantities, the permission takes them away again.
    EXPECT_FALSE(gorunur(frm, "Grdv_Spt_Bakiye"));
    // Columns no flag switches keep their design visibility.
    EXPECT_TRUE(gorunur(frm, "Grdv_Spt_Miktar"));
    EXPECT_FALSE(gorunur(frm, "grdv_Spt_stokdurum1"));
}

TEST(SepetKolonAyarlari, CaptionsFromTheSettingsAndTheDeploymentReachTheBasket)
{
    AnaPencereFixture fx;
    fx.sql(QStringLiteral("update tb_ayarlar set ISK4NAME = 'Nakit İsk.', ISK6NAME = 'Kampanya İsk.'"));
    fx.kurBayi();
    ASSERT_TRUE(fx.baslat());
    const TfrmListeMain &frm = *fx.frm;
    const TProperties &p = fx.frm->properties();

    EXPECT_EQ(sepetKolonu(frm, "grdv_spt_isk4").caption, QStringLiteral("Nakit İsk."));
    EXPECT_EQ(sepetKolonu(frm, "grdv_spt_KmpIsk").caption, QStringLiteral("Kampanya İsk."));
    EXPECT_EQ(sepetKolonu(frm, "grdv_Spt_stokdurum").caption, p.StokDurumCaption());
    EXPECT_EQ(sepetKolonu(frm, "grdv_Spt_stokdurum1").caption, p.StokDurumCaption1());
    EXPECT_EQ(sepetKolonu(frm, "Grdv_Spt_Bakiye2").caption, p.StokDurumCaption2());
    // The "Lurda" layout renames the supplier column.
    EXPECT_EQ(sepetKolonu(frm, "Grdv_Spt_Marka").caption, QStringLiteral("Kategori"));
}
