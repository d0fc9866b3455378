// Which product grid columns a user sees: the visibility profile, the dealer's permissions after
// it (also after the column settings are saved), and the deployment's layout.

#include "AramaFixture.h"

#include "common/grid/frmKolonAyar.h"
#include "login/YetkiYukle.h"
#include "mainwindow/search/AramaGorunurluk.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

void bayrakYaz(AramaFixture &f, const QString &bayrak, const QVariant &deger)
{
    f.companyDb.db().exec(QStringLiteral("UPDATE tb_carisabit SET %1 = :V WHERE cari_kod = :K").arg(bayrak),
                          {{QStringLiteral("V"), deger}, {QStringLiteral("K"), f.user.CariKodu}});
}

struct BayrakDurumu {
    QVariant deger;
    bool gorunur;
};

class StokKoduBayragi : public ::testing::TestWithParam<BayrakDurumu> {};

TEST_P(StokKoduBayragi, DecidesTheProductCodeColumn)
{
    AramaFixture f;
    bayrakYaz(f, QStringLiteral("kl_stok_kodu"), GetParam().deger);
    f.sayfa->GetGridValues();
    EXPECT_EQ(f.sayfa->kolonGorunur(QStringLiteral("grdAramaViewstokkodu")), GetParam().gorunur);
    EXPECT_EQ(f.sayfa->grdArama->isColumnHidden(f.sayfa->kolonIndex(QStringLiteral("grdAramaViewstokkodu"))),
              !GetParam().gorunur);
}

INSTANTIATE_TEST_SUITE_P(Degerler, StokKoduBayragi,
                         ::testing::Values(BayrakDurumu{2, false}, BayrakDurumu{1, true}, BayrakDurumu{0, false},
                                           BayrakDurumu{QVariant(), true}));

db::ResultSet profil(const QMap<QString, int> &bayraklar)
{
    QStringList sutunlar{QStringLiteral("kl_baslik")};
    QVariantList satir{QStringLiteral("FİYATINIZ")};
    for (const ProfilBayragi &b : profilBayraklari()) {
        sutunlar << b.bayrak;
        satir << bayraklar.value(b.bayrak, 1);
    }
    return sonucKumesi(sutunlar, {satir});
}

QMap<QString, bool> gorunurluk(const ProfilSonucu &s)
{
    QMap<QString, bool> m;
    for (const auto &[ad, g] : s.kolonlar)
        m.insert(ad, g);
    return m;
}

struct DepoDurumu {
    int stokDurum;
    QStringList gorunenDurumlar;
};

class DepoSayisi : public ::testing::TestWithParam<DepoDurumu> {};

TEST_P(DepoSayisi, DecidesHowManyStockStateAndBalanceColumnsShow)
{
    const auto g = gorunurluk(profilUygula(profil({}), GetParam().stokDurum, false, false));
    QStringList durumlar, bakiyeler;
    for (const char *son : {"", "1", "2", "3"}) {
        if (g.value(QStringLiteral("grdAramaViewStokDurumu") + QLatin1String(son)))
            durumlar << QStringLiteral("grdAramaViewStokDurumu") + QLatin1String(son);
        if (g.value(QStringLiteral("grdAramaViewBakiye") + QLatin1String(son)))
            bakiyeler << QStringLiteral("grdAramaViewStokDurumu") + QLatin1String(son);
    }
    EXPECT_EQ(durumlar, GetParam().gorunenDurumlar);
    EXPECT_EQ(bakiyeler, GetParam().gorunenDurumlar);
    EXPECT_FALSE(g.contains(QStringLiteral("grdAramaViewStokDurumu3"))) << "the fourth is never the profile's";
}

INSTANTIATE_TEST_SUITE_P(
    Depolar, DepoSayisi,
    ::testing::Values(DepoDurumu{1, {QStringLiteral("grdAramaViewStokDurumu")}},
                      DepoDurumu{2, {QStringLiteral("grdAramaViewStokDurumu"), QStringLiteral("grdAramaViewStokDurumu1")}},
                      DepoDurumu{3, {QStringLiteral("grdAramaViewStokDurumu"), QStringLiteral("grdAramaViewStokDurumu1"),
                                     QStringLiteral("grdAramaViewStokDurumu2")}}));

TEST(Profil, AClearedStockStateFlagHidesAllThreeColumns)
{
    const auto g = gorunurluk(profilUygula(profil({{QStringLiteral("kl_stok_durumu"), 0}}), 3, false, false));
    for (const char *son : {"", "1", "2"})
        EXPECT_FALSE(g.value(QStringLiteral("grdAramaViewStokDurumu") + QLatin1String(son))) << son;
}

TEST(Profil, WithoutARowEveryFlaggedColumnIsHiddenAndTheCaptionEmpty)
{
    AramaFixture f;
    f.user.CariKodu = QStringLiteral("YOK-BOYLE-CARI");
    f.sayfa->GetGridValues();
    for (const ProfilBayragi &b : profilBayraklari())
        for (const QString &kolon : b.kolonlar)
            EXPECT_FALSE(f.sayfa->kolonGorunur(kolon)) << kolon.toStdString();
    EXPECT_EQ(f.sayfa->kolonBasligi(QStringLiteral("grdAramaViewSizinFiat")), QString());
    EXPECT_TRUE(f.sayfa->kolonGorunur(QStringLiteral("grdAramaViewStokIcon"))) << "not governed by the profile";
}

TEST(Profil, BasketColumnsOfTheSameFlagsAreHandedOnWithThePermissionsApplied)
{
    AramaFixture f;
    bayrakYaz(f, QStringLiteral("kl_isk6"), 0);
    bayrakYaz(f, QStringLiteral("kl_kdv_dahil_net_maliyet"), 1);
    bayrakYaz(f, QStringLiteral("kl_stok_durumu"), 1);
    bayrakYaz(f, QStringLiteral("kl_bakiye"), 1);
    QHash<QString, bool> disarida;
    f.sayfa->kancalar.disKolonGorunurlugu = [&](const QString &kolon, bool gorunur) { disarida[kolon] = gorunur; };
    CariYetkileri yetki;
    yetki.bulundu = true;
    yetki.RESIM_GOSTER = yetki.MUADIL_GOSTER = true;
    yetki.MIKTAR_GOSTERME = true;
    f.sayfa->YetkileriUygula(yetki);
    f.sayfa->GetGridValues();

    EXPECT_EQ(disarida.value(QStringLiteral("grdv_spt_KmpIsk"), true), false);
    EXPECT_EQ(disarida.value(QStringLiteral("grdv_Spt_KDVNetFiyat")), true);
    EXPECT_EQ(disarida.value(QStringLiteral("Grdv_Spt_KDVNetToplam")), true);
    EXPECT_EQ(disarida.value(QStringLiteral("grdv_Spt_stokdurum")), true);
    EXPECT_FALSE(disarida.contains(QStringLiteral("grdv_Spt_stokdurum1"))) << "only the first warehouse follows the flag";
    EXPECT_EQ(disarida.value(QStringLiteral("Grdv_Spt_Bakiye"), true), false) << "the permission wins over the profile";
}

TEST(Profil, YourPriceCaptionAndPointsColumns)
{
    AramaFixture f;
    bayrakYaz(f, QStringLiteral("kl_baslik"), QStringLiteral("BAYİ FİYATI"));
    f.properties.PuanUygulamasi = true;
    f.sayfa->GetGridValues();
    EXPECT_EQ(f.sayfa->kolonBasligi(QStringLiteral("grdAramaViewSizinFiat")), QStringLiteral("BAYİ FİYATI"));
    EXPECT_TRUE(f.sayfa->kolonGorunur(QStringLiteral("grdAramaViewPuan")));
    EXPECT_FALSE(f.sayfa->kolonGorunur(QStringLiteral("grdAramaViewPuanDeger")));
}

TEST(Profil, SalesRepReadsHisOwnRow)
{
    AramaFixture f;
    f.plasiyerOl();
    f.companyDb.db().exec(QStringLiteral("UPDATE tb_plasiyer SET kl_marka = 0 WHERE plasiyer_giris_kodu = :K"),
                          {{QStringLiteral("K"), f.user.KullaniciKodu}});
    f.sayfa->GetGridValues();
    EXPECT_FALSE(f.sayfa->kolonGorunur(QStringLiteral("grdAramaViewMarka")));
    EXPECT_TRUE(f.sayfa->kolonGorunur(QStringLiteral("grdAramaViewstokkodu")));
}

// --- permissions after the profile -------------------------------------------------------------

CariYetkileri yetki(bool resim, bool muadil, bool miktarGosterme)
{
    CariYetkileri y;
    y.bulundu = true;
    y.RESIM_GOSTER = resim;
    y.MUADIL_GOSTER = muadil;
    y.MIKTAR_GOSTERME = miktarGosterme;
    return y;
}

TEST(Yetki, HidesAfterTheProfileAndStaysAfterItRunsAgain)
{
    AramaFixture f;
    f.sayfa->GetGridValues();
    ASSERT_TRUE(f.sayfa->kolonGorunur(QStringLiteral("grdAramaViewResim")));
    ASSERT_TRUE(f.sayfa->kolonGorunur(QStringLiteral("grdAramaViewBakiye1")));

    f.sayfa->YetkileriUygula(yetki(false, false, true));
    f.sayfa->GetGridValues();
    for (const char *kolon : {"grdAramaViewResim", "grdAramaViewmuadil", "grdAramaViewBakiye", "grdAramaViewBakiye1",
                              "grdAramaViewBakiye2"})
        EXPECT_FALSE(f.sayfa->kolonGorunur(QLatin1String(kolon))) << kolon;
    EXPECT_FALSE(f.sayfa->mmMuadilleriniGoster->isVisible());
    EXPECT_TRUE(f.sayfa->kolonGorunur(QStringLiteral("grdAramaViewStokDurumu"))) << "states stay, only quantities go";
}

TEST(Yetki, NeverShowsWhatTheProfileHid)
{
    AramaFixture f;
    bayrakYaz(f, QStringLiteral("kl_resim"), 0);
    f.sayfa->YetkileriUygula(yetki(true, true, false));
    f.sayfa->GetGridValues();
    EXPECT_FALSE(f.sayfa->kolonGorunur(QStringLiteral("grdAramaViewResim")));
    EXPECT_TRUE(f.sayfa->kolonGorunur(QStringLiteral("grdAramaViewBakiye")));
}

TEST(Yetki, StillAppliesAfterTheColumnSettingsAreSaved)
{
    AramaFixture f;
    f.sayfa->YetkileriUygula(yetki(false, true, false));
    f.sayfa->GetGridValues();

    TfrmKolonAyar ayar;
    ayar.db = f.companyDb.db();
    ayar.user = &f.user;
    ayar.GetGridValues = [&] { f.sayfa->GetGridValues(); };
    ayar.FormShow();
    const int adSatiri = ayar.rowOf(QStringLiteral("kl_stok_adi"));
    const int resimSatiri = ayar.rowOf(QStringLiteral("kl_resim"));
    ASSERT_GE(adSatiri, 0);
    ayar.kategori_ek_bilgiler->item(adSatiri, 0)->setCheckState(Qt::Unchecked);
    ayar.kategori_ek_bilgiler->item(resimSatiri, 0)->setCheckState(Qt::Checked);
    ayar.btnSepeteEkleClick();

    EXPECT_FALSE(f.sayfa->kolonGorunur(QStringLiteral("grdAramaViewStokAdi"))) << "the saved profile applies";
    EXPECT_FALSE(f.sayfa->kolonGorunur(QStringLiteral("grdAramaViewResim"))) << "and the permission after it";
    EXPECT_TRUE(f.sayfa->kolonGorunur(QStringLiteral("grdAramaViewstokkodu")));
}

// --- deployment layout ------------------------------------------------------------------------

TEST(FirmaGorunum, LurdaLayoutOfGridAndFilterStrip)
{
    AramaFixture f;
    const QList<DagitimAyari> disarida = f.sayfa->FirmaGorunumUygula();

    const QStringList sira = f.sayfa->kolonSirasi();
    EXPECT_EQ(sira.at(1), QStringLiteral("grdAramaViewstokkodu"));
    const qsizetype bas = sira.indexOf(QStringLiteral("grdAramaViewAciklama"));
    EXPECT_EQ(sira.mid(bas, 10),
              (QStringList{QStringLiteral("grdAramaViewAciklama"), QStringLiteral("grdAramaViewAciklama2"),
                           QStringLiteral("grdAramaViewStokIcon"), QStringLiteral("grdAramaViewArac"),
                           QStringLiteral("grdAramaViewmuadil"), QStringLiteral("grdAramaViewtamamlayici"),
                           QStringLiteral("grdAramaViewKampanyaAciklama"), QStringLiteral("grdAramaViewAciklama1"),
                           QStringLiteral("grdAramaViewBirim"), QStringLiteral("grdAramaViewMinSipAdet")}));
    EXPECT_EQ(f.sayfa->kolonIndex(QStringLiteral("grdAramaViewStokNot")), 3);
    EXPECT_EQ(f.sayfa->grdArama->gridModel()->gridLayout().columns.at(f.sayfa->kolonIndex(QStringLiteral("grdAramaViewAciklama1"))).field,
              QStringLiteral("ACIKLAMA1")) << "the column moved with its description";

    EXPECT_EQ(f.sayfa->kolonBasligi(QStringLiteral("grdAramaViewAciklama")), QStringLiteral("Marka"));
    EXPECT_EQ(f.sayfa->kolonBasligi(QStringLiteral("grdAramaViewAciklama1")), QStringLiteral("Ağırlık"));
    EXPECT_EQ(f.sayfa->kolonBasligi(QStringLiteral("grdAramaViewMarka")), QStringLiteral("Kategori"));
    EXPECT_TRUE(f.sayfa->kolonGorunur(QStringLiteral("grdAramaViewAciklama1")));
    EXPECT_EQ(f.sayfa->lblTedarikci->text(), QStringLiteral("Kategori"));
    for (QWidget *w : {static_cast<QWidget *>(f.sayfa->cmbAracMarka), static_cast<QWidget *>(f.sayfa->cmbModel),
                       static_cast<QWidget *>(f.sayfa->cmbAlt2), static_cast<QWidget *>(f.sayfa->lblAracMarka)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(f.sayfa->btnGorunum->isHidden());
    EXPECT_EQ(f.sayfa->edtHizliArama->minimumWidth(), 380);
    EXPECT_EQ(f.sayfa->cmbDurum->minimumWidth(), 190);
    EXPECT_FALSE(f.sayfa->mmStokHareket->isVisible());

    QStringList hedefler;
    for (const DagitimAyari &a : disarida)
        hedefler << a.hedef;
    EXPECT_EQ(hedefler, (QStringList{QStringLiteral("tabOemNumaralari"), QStringLiteral("Grdv_Spt_Marka")}));
    EXPECT_FALSE(disarida.front().deger.toBool());
}

TEST(FirmaGorunum, SalesSupportGetsStockMovementsAndOemNumbers)
{
    AramaFixture f;
    f.user.KullaniciTipi = 2;
    const QList<DagitimAyari> disarida = f.sayfa->FirmaGorunumUygula();
    EXPECT_TRUE(f.sayfa->mmStokHareket->isVisible());
    ASSERT_GE(disarida.size(), 2);
    EXPECT_EQ(disarida.at(1).hedef, QStringLiteral("tabOemNumaralari"));
    EXPECT_TRUE(disarida.at(1).deger.toBool());
}

TEST(FirmaGorunum, OtherDeploymentsAreLeftAsDesigned)
{
    EXPECT_EQ(dagitimProfili(QStringLiteral("lurda")), nullptr) << "names compare with case";
    EXPECT_NE(dagitimProfili(QStringLiteral("Lurda")), nullptr);
}

} // namespace
