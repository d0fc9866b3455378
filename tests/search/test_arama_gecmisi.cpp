// The history of the last searches ("<") and the search for equivalents from the grid.

#include "AramaFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

TEST(AramaGecmisi, StepsBackFromTheNewestAndWrapsAfterTwentyOne)
{
    AramaGecmisi g;
    for (int i = 1; i <= 25; ++i) {
        AramaGecmisKaydi k;
        k.metin = QStringLiteral("ARAMA %1").arg(i);
        g.ekle(k);
    }
    // the oldest four were pushed out; the newest is the last entry
    EXPECT_EQ(g.kayit(0).metin, QStringLiteral("ARAMA 5"));
    EXPECT_EQ(g.kayit(20).metin, QStringLiteral("ARAMA 25"));

    EXPECT_EQ(g.geri().metin, QStringLiteral("ARAMA 25"));
    EXPECT_EQ(g.geri().metin, QStringLiteral("ARAMA 24"));
    g.sifirla();
    for (int i = 0; i < AramaGecmisi::kBoyut; ++i)
        g.geri();
    EXPECT_EQ(g.konum(), 0);
    EXPECT_EQ(g.geri().metin, QStringLiteral("ARAMA 25"));
}

TEST(AramaGecmisi, BackRightAfterASearchShowsItsCriteria)
{
    AramaFixture f;
    f.sayfa->chkKmp->setChecked(true);
    f.sayfa->cmbDurum->setCurrentIndex(1);
    f.sayfa->cmbMarka->setEditText(QStringLiteral("BOSCH"));
    f.ara(QStringLiteral("FİLTRE"));
    f.sayfa->actTemizleExecute();
    f.ara(QStringLiteral("DİSK"));
    f.sayfa->actTemizleExecute();

    f.sayfa->btnOncekiClick();
    EXPECT_EQ(f.sayfa->edtHizliArama->text(), QStringLiteral("DİSK"));
    EXPECT_FALSE(f.sayfa->chkKmp->isChecked());

    f.sayfa->btnOncekiClick();
    EXPECT_EQ(f.sayfa->edtHizliArama->text(), QStringLiteral("FİLTRE"));
    EXPECT_TRUE(f.sayfa->chkKmp->isChecked());
    EXPECT_EQ(f.sayfa->cmbDurum->currentIndex(), 1);
    EXPECT_EQ(f.sayfa->cmbMarka->currentText(), QStringLiteral("BOSCH"));
    EXPECT_EQ(f.gonderilen.size(), 2u) << "going back fills the criteria without searching";

    // twenty more steps go round the twenty-one entries to the same one
    for (int i = 0; i < AramaGecmisi::kBoyut; ++i)
        f.sayfa->btnOncekiClick();
    EXPECT_EQ(f.sayfa->edtHizliArama->text(), QStringLiteral("FİLTRE"));
}

TEST(AramaGecmisi, ASearchPutsThePositionBackToTheNewest)
{
    AramaFixture f;
    f.ara(QStringLiteral("FİLTRE"));
    f.ara(QStringLiteral("DİSK"));
    f.sayfa->btnOncekiClick();
    f.sayfa->btnOncekiClick();
    EXPECT_EQ(f.sayfa->edtHizliArama->text(), QStringLiteral("FİLTRE"));
    f.sayfa->actBulExecute();
    f.sayfa->btnOncekiClick();
    EXPECT_EQ(f.sayfa->edtHizliArama->text(), QStringLiteral("FİLTRE"));
    f.sayfa->btnOncekiClick();
    EXPECT_EQ(f.sayfa->edtHizliArama->text(), QStringLiteral("DİSK"));
}

// A product with an equivalent, found in a search for filters.
int muadilliSatir(AramaFixture &f)
{
    f.ara(QStringLiteral("FİLTRE"));
    return f.satirBul([](const db::ResultSet &rs, int r) {
        return rs.toInt(r, QStringLiteral("muadil")) > 0 && !rs.str(r, QStringLiteral("muadil_kod")).isEmpty();
    });
}

TEST(MuadilAramasi, DoubleClickSearchesTheGroupAndLeavesBoxAndHistoryAsTheyWere)
{
    AramaFixture f;
    const int satir = muadilliSatir(f);
    ASSERT_GE(satir, 0) << "the demo data has filters with equivalents";
    const QString grup = f.sayfa->qryListe().str(satir, QStringLiteral("muadil_kod"));
    const AramaGecmisKaydi onceki = f.sayfa->gecmis().kayit(AramaGecmisi::kBoyut - 1);

    f.sayfa->grdAramaViewCellDblClick(
        f.sayfa->grdArama->gridModel()->index(satir, f.sayfa->kolonIndex(QStringLiteral("grdAramaViewmuadil"))));

    ASSERT_EQ(f.gonderilen.size(), 2u);
    EXPECT_EQ(f.sonParametre(QStringLiteral("MUADIL")).toString(), grup);
    EXPECT_EQ(f.sonParametre(QStringLiteral("METIN")).toString(), QString()) << "the search was cleared first";
    EXPECT_GE(f.sayfa->qryListe().rowCount(), 2);
    for (int r = 0; r < f.sayfa->qryListe().rowCount(); ++r)
        EXPECT_EQ(f.sayfa->qryListe().str(r, QStringLiteral("muadil_kod")), grup);
    EXPECT_TRUE(f.sayfa->edtMuadil->text().isEmpty());
    EXPECT_EQ(f.sayfa->gecmis().kayit(AramaGecmisi::kBoyut - 1), onceki);
    EXPECT_EQ(f.sayfa->gecmis().kayit(AramaGecmisi::kBoyut - 1).metin, QStringLiteral("FİLTRE"));
}

TEST(MuadilAramasi, SeparateWindowWhenTheCompanyAsksForIt)
{
    AramaFixture f;
    f.properties.MuadilUygulama = true;
    const int satir = muadilliSatir(f);
    ASSERT_GE(satir, 0);
    QStringList istenen;
    QObject::connect(f.sayfa.get(), &TAramaSayfasi::muadilSiparisIstendi, [&](const QString &kod) { istenen << kod; });

    f.sayfa->grdAramaViewCellDblClick(
        f.sayfa->grdArama->gridModel()->index(satir, f.sayfa->kolonIndex(QStringLiteral("grdAramaViewmuadil"))));

    EXPECT_EQ(istenen, QStringList{f.sayfa->qryListe().str(satir, QStringLiteral("muadil_kod"))});
    EXPECT_EQ(f.gonderilen.size(), 1u);
}

} // namespace
