// The product grid and the page around it: keyboard and mouse rules, the price panel and the
// information memo, clearing, the filter lists, copying and the list / catalogue view switch.

#include "AramaFixture.h"

#include "common/BilgiMemo.h"
#include "common/grid/ExcelExport.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// --- keyboard and mouse ---------------------------------------------------------------------

TEST(GridKlavye, EnterOpensTheQuantityDialogForTheCurrentRow)
{
    AramaFixture f;
    QSignalSpy istek(f.sayfa.get(), &TAramaSayfasi::miktarDialoguIstendi);
    // Before any search the grid has no rows, so the key handler reports Enter as not handled and
    // no quantity request is emitted.
    EXPECT_FALSE(f.sayfa->grdAramaViewKeyDown(Qt::Key_Return)) << "no rows, nothing to add";

    f.ara(QStringLiteral("FİLTRE"));
    ASSERT_GT(f.sayfa->qryListe().rowCount(), 3);
    // Row 2 is used rather than the first row, so the emitted code must come from the current row
    // and not from row 0.
    f.satiraGit(2);
    QTest::keyClick(f.sayfa->grdArama, Qt::Key_Return);
    ASSERT_EQ(istek.count(), 1);
    // The first argument of the single emission must equal the stok_kodu of the row Enter was
    // pressed on.
    EXPECT_EQ(istek.at(0).at(0).toString(), f.sayfa->qryListe().str(2, QStringLiteral("stok_kodu")));
    // Keys other than Enter are left to the grid: the handler returns false for them even when
    // rows exist.
    EXPECT_FALSE(f.sayfa->grdAramaViewKeyDown(Qt::Key_A));
}

TEST(GridKlavye, EnterInTheFilterStripSearchesButNotWhileTheGridHasTheFocus)
{
    AramaFixture f;
    f.sayfa->edtHizliArama->setText(QStringLiteral("FİLTRE"));
    QTest::keyClick(f.sayfa->edtHizliArama, Qt::Key_Return);
    EXPECT_EQ(f.gonderilen.size(), 1u);

    // grdAramaEnter stands for the grid gaining the focus: the test expects it to take the default
    // flag off btnBul, and then a Return in the quick search box must leave gonderilen at one
    // entry.
    f.sayfa->grdAramaEnter();
    EXPECT_FALSE(f.sayfa->btnBul->isDefault());
    QTest::keyClick(f.sayfa->edtHizliArama, Qt::Key_Return);
    EXPECT_EQ(f.gonderilen.size(), 1u);
    // Leaving the grid gives btnBul its default flag back.
    f.sayfa->grdAramaExit();
    EXPECT_TRUE(f.sayfa->btnBul->isDefault());

    // Enter in the typed supplier box searches too, and the typed text is not added to the list
    const int tedarikciler = f.sayfa->cmbMarka->count();
    // The supplier box is editable. Return in its line edit must add a second entry whose MARKA
    // parameter is the typed text, while the item count taken before stays the same.
    f.sayfa->cmbMarka->setEditText(QStringLiteral("BOSCH"));
    QTest::keyClick(f.sayfa->cmbMarka->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(f.gonderilen.size(), 2u);
    EXPECT_EQ(f.sonParametre(QStringLiteral("MARKA")).toString(), QStringLiteral("BOSCH"));
    EXPECT_EQ(f.sayfa->cmbMarka->count(), tedarikciler);
}

// One double-click case: ad names the generated test, kolon is the grid column clicked, satir
// overrides values of the single result row, and beklenen names the signal or hook that must fire.
struct CiftTikDurumu {
    const char *ad;
    const char *kolon;
    QMap<QString, QVariant> satir;
    const char *beklenen; // "miktar", "resim", "tamamlayici" or "" for nothing
};

// Lets gtest print a failing case by its ad instead of dumping the struct's bytes.
void PrintTo(const CiftTikDurumu &d, std::ostream *os) { *os << d.ad; }

class CiftTik : public ::testing::TestWithParam<CiftTikDurumu> {};

TEST_P(CiftTik, OpensWhatTheColumnStandsFor)
{
    AramaFixture f;
    QStringList sutunlar{QStringLiteral("stok_kodu"), QStringLiteral("stok_adi"), QStringLiteral("IMG"),
                         QStringLiteral("muadil"), QStringLiteral("muadil_kod"), QStringLiteral("tamamlayici")};
    QVariantList satir;
    // Each column takes its value from the case's satir when given; otherwise stok_kodu is A-1 and
    // every other column is 0. This builds the single result row in sutunlar order.
    for (const QString &s : sutunlar)
        satir << GetParam().satir.value(s, s == QLatin1String("stok_kodu") ? QVariant(QStringLiteral("A-1")) : QVariant(0));
    f.cevap = sonucKumesi(sutunlar, {satir});
    f.ara(QStringLiteral("X"));

    QStringList olanlar;
    // All three outcomes go into one list as kind:code. A case that fires two of them, or none
    // when one is expected, therefore fails the comparison.
    f.sayfa->kancalar.resimGoster = [&](const QString &kod, const QString &) { olanlar << QStringLiteral("resim:") + kod; };
    QObject::connect(f.sayfa.get(), &TAramaSayfasi::miktarDialoguIstendi, [&](const QString &k) { olanlar << QStringLiteral("miktar:") + k; });
    QObject::connect(f.sayfa.get(), &TAramaSayfasi::tamamlayiciUrunIstendi, [&](const QString &k) { olanlar << QStringLiteral("tamamlayici:") + k; });
    // The cell is addressed through kolonIndex, which maps the grid column name to the model
    // column.
    f.sayfa->grdAramaViewCellDblClick(f.sayfa->grdArama->gridModel()->index(0, f.sayfa->kolonIndex(QLatin1String(GetParam().kolon))));

    const QString beklenen = QLatin1String(GetParam().beklenen);
    // An empty beklenen means nothing may fire; otherwise there must be exactly one entry ending
    // in the row's code A-1.
    EXPECT_EQ(olanlar, beklenen.isEmpty() ? QStringList() : QStringList{beklenen + QStringLiteral(":A-1")});
}

using M = QMap<QString, QVariant>;

// Taken together the cases show the rule. A double-click adds the product through the quantity
// dialog unless the picture or complements column is clicked. The picture opens only when IMG is
// 1, and with IMG 0 nothing happens. Complements with tamamlayici 0 and equivalents with muadil 0
// fall back to adding the product.
INSTANTIATE_TEST_SUITE_P(
    Kolonlar, CiftTik,
    ::testing::Values(CiftTikDurumu{"AnyColumnAddsTheProduct", "grdAramaViewStokAdi", M{}, "miktar"},
                      CiftTikDurumu{"PictureOfAProductWithOne", "grdAramaViewResim", M{{"IMG", 1}}, "resim"},
                      CiftTikDurumu{"PictureOfAProductWithoutOne", "grdAramaViewResim", M{{"IMG", 0}}, ""},
                      CiftTikDurumu{"Complements", "grdAramaViewtamamlayici", M{{"tamamlayici", 1}}, "tamamlayici"},
                      CiftTikDurumu{"NoComplementsAddsTheProduct", "grdAramaViewtamamlayici", M{{"tamamlayici", 0}}, "miktar"},
                      CiftTikDurumu{"NoEquivalentAddsTheProduct", "grdAramaViewmuadil", M{{"muadil", 0}}, "miktar"}),
    [](const ::testing::TestParamInfo<CiftTikDurumu> &info) { return std::string(info.param.ad); });

TEST(ResimKomutu, OnlyForACurrentRowWithAPictureOnTheSearchPage)
{
    AramaFixture f;
    QStringList acilan;
    f.sayfa->kancalar.resimGoster = [&](const QString &kod, const QString &ad) { acilan << kod + QLatin1Char('|') + ad; };
    // With no result yet there is no current row, so the command must not call the hook.
    f.sayfa->ackResimExecute();
    EXPECT_TRUE(acilan.isEmpty()) << "no result yet";

    // Row A-1 has a picture (IMG 1) and row A-2 has none (IMG 0).
    f.cevap = sonucKumesi({QStringLiteral("stok_kodu"), QStringLiteral("stok_adi"), QStringLiteral("IMG")},
                          {{QStringLiteral("A-1"), QStringLiteral("DİSK"), 1}, {QStringLiteral("A-2"), QStringLiteral("PABUÇ"), 0}});
    f.ara(QStringLiteral("X"));
    // Only this call may record the expected entry. The later calls run on A-2, which has no
    // picture, and on A-1 while sayfaAktifMi reports the page as not active.
    f.sayfa->ackResimExecute();
    f.satiraGit(1);
    f.sayfa->ackResimExecute();
    f.satiraGit(0);
    // Replacing the hook makes the page count as inactive; the final expectation shows the command
    // then opens nothing, even on a row with a picture.
    f.sayfa->kancalar.sayfaAktifMi = [] { return false; };
    f.sayfa->ackResimExecute();
    // The hook receives the code and the name, joined here with a bar.
    EXPECT_EQ(acilan, QStringList{QStringLiteral("A-1|DİSK")});
}

// --- price panel and memo -------------------------------------------------------------------

TEST(BilgiNotu, OneLookupPerResultAndPerRowChangeWhileThePanelShows)
{
    AramaFixture f;
    QStringList sorulan;
    f.sayfa->kancalar.bilgiYukle = [&](const QString &kod) { sorulan << kod; };

    f.ara(QStringLiteral("FİLTRE"));
    ASSERT_GT(f.sayfa->qryListe().rowCount(), 5);
    // The price panel starts hidden, so the search above made no bilgiYukle call.
    EXPECT_TRUE(sorulan.isEmpty()) << "the panel is hidden";

    // ackIskontoExecute toggles the panel: this call shows it and the later call hides it again.
    f.sayfa->ackIskontoExecute(); // F12
    EXPECT_FALSE(f.sayfa->pnlIskonto->isHidden());
    // The page is shown and events are processed so the panel is really visible. sorulan is then
    // cleared so only lookups from here on are counted.
    f.sayfa->show();
    QApplication::processEvents();
    sorulan.clear();

    // A new search asks exactly once, for the first row's code.
    f.sayfa->actBulExecute();
    EXPECT_EQ(sorulan, QStringList{f.sayfa->qryListe().str(0, QStringLiteral("stok_kodu"))});
    // Moving to row 4 adds exactly one more lookup, for that row's code.
    f.satiraGit(4);
    EXPECT_EQ(sorulan.size(), 2);
    EXPECT_EQ(sorulan.last(), f.sayfa->qryListe().str(4, QStringLiteral("stok_kodu")));

    // With the panel hidden again, a row change asks nothing, so the count stays at two.
    f.sayfa->ackIskontoExecute();
    f.satiraGit(1);
    EXPECT_EQ(sorulan.size(), 2);
}

TEST(BilgiNotu, TheMemoShowsTheProductsInformation)
{
    AramaFixture f;
    f.ara(QStringLiteral("FİLTRE"));
    const QString kod = f.sayfa->qryListe().str(0, QStringLiteral("stok_kodu"));
    // Any existing note for the code is deleted first, so the inserted text is the only one the
    // memo can show.
    f.companyDb.db().exec(QStringLiteral("DELETE FROM TBLSTOKBIL WHERE STOK_KODU = :K"), {{QStringLiteral("K"), kod}});
    f.companyDb.db().exec(QStringLiteral("INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES (:K, :B)"),
                          {{QStringLiteral("K"), kod}, {QStringLiteral("B"), QStringLiteral("Montaj seti ile gelir.")}});
    // The panel must be visible for the lookup to run, as the previous test shows.
    f.sayfa->pnlIskonto->setVisible(true);
    f.sayfa->actBulExecute();
    EXPECT_EQ(f.sayfa->mmBilgi->toPlainText(), QStringLiteral("Montaj seti ile gelir."));
}

TEST(FiyatPaneli, ShowsTheCurrentRowsPricesInTurkishFormat)
{
    AramaFixture f;
    // Row A-1 carries a list price, ORAN1, ORAN5 and both costs; row A-2 has a negative price and
    // only ORAN5 set. The answer has no ORAN2 to ORAN4 columns.
    f.cevap = sonucKumesi({QStringLiteral("stok_kodu"), QStringLiteral("LISTE_FIAT"), QStringLiteral("ORAN1"),
                           QStringLiteral("ORAN5"), QStringLiteral("netmaliyet"), QStringLiteral("KDVNETMALIYET")},
                          {{QStringLiteral("A-1"), 1250.5, 10, 0, 1125.45, 1350.54}, {QStringLiteral("A-2"), -3, 0, 2.5, 0, 0}});
    f.ara(QStringLiteral("X"));
    // Turkish format uses a dot to group thousands and a comma before two decimals, so 1250.5
    // reads 1.250,50.
    EXPECT_EQ(f.sayfa->edtListeFiat->text(), QStringLiteral("1.250,50"));
    // edtOran[i] shows column ORAN(i+1), so edtOran[0] is ORAN1.
    EXPECT_EQ(f.sayfa->edtOran[0]->text(), QStringLiteral("10,00"));
    EXPECT_EQ(f.sayfa->edtOran[1]->text(), QString()) << "no such column in the answer";
    EXPECT_EQ(f.sayfa->edtKdvNetMaliyet->text(), QStringLiteral("1.350,54"));
    f.satiraGit(1);
    // The sign is kept: -3 reads -3,00. On the same row edtOran[4] shows ORAN5's 2.5 as 2,50.
    EXPECT_EQ(f.sayfa->edtListeFiat->text(), QStringLiteral("-3,00"));
    EXPECT_EQ(f.sayfa->edtOran[4]->text(), QStringLiteral("2,50"));
}

// --- clearing and the filter lists ----------------------------------------------------------

TEST(Temizle, EmptiesTheCriteriaAndClosesTheResult)
{
    AramaFixture f;
    // Several kinds of criteria are set before the search so clearing is checked on each: main
    // category, sub-category, state, typed supplier, a check box and the original-code text.
    f.sayfa->cmbAna->setCurrentIndex(AramaFixture::bulIndex(f.sayfa->cmbAna, QStringLiteral("04")));
    f.sayfa->cmbAlt1->setCurrentIndex(0);
    f.sayfa->cmbDurum->setCurrentIndex(2);
    f.sayfa->cmbMarka->setEditText(QStringLiteral("BOSCH"));
    f.sayfa->chkKmp->setChecked(true);
    f.sayfa->edtOrjinalKodu->setText(QStringLiteral("X1"));
    f.ara(QStringLiteral("FİLTRE"));
    // The spy starts after the search, so only the emission caused by clearing is counted.
    QSignalSpy ac(f.sayfa.get(), &TAramaSayfasi::aramaSayfasiAcilsin);

    f.sayfa->actTemizleExecute();

    EXPECT_FALSE(f.sayfa->kriterler().kriterVar());
    // Clearing empties the sub-category list but only deselects the main categories, which stay
    // loaded.
    EXPECT_EQ(f.sayfa->cmbAlt1->count(), 0);
    EXPECT_EQ(f.sayfa->cmbAna->currentIndex(), -1);
    EXPECT_GT(f.sayfa->cmbAna->count(), 1) << "the main categories stay";
    // Beyond resetting the criteria, the result is closed and the grid model is left with no rows.
    EXPECT_FALSE(f.sayfa->qryListeAcik());
    EXPECT_EQ(f.sayfa->grdArama->gridModel()->rowCount(), 0);
    EXPECT_EQ(ac.count(), 1);
}

TEST(FiltreListeleri, VehicleBrandLoadsItsModels)
{
    AramaFixture f;
    ASSERT_GT(f.sayfa->cmbAracMarka->count(), 1);
    // Vehicle brands are loaded with an empty item at index 0.
    EXPECT_EQ(f.sayfa->cmbAracMarka->itemText(0), QString()) << "an empty item first";
    f.sayfa->cmbAracMarka->setCurrentIndex(1);
    const QString marka = f.sayfa->cmbAracMarka->currentText();
    // The expected models are read straight from tb_aracmodel for the chosen brand, so the count
    // is compared with the database rather than a fixed number.
    const db::ResultSet modeller = f.companyDb.db().query(QStringLiteral("SELECT ARAC_MODEL FROM tb_aracmodel WHERE ARAC_MARKA = :M"),
                                                          {{QStringLiteral("M"), marka}});
    EXPECT_EQ(f.sayfa->cmbModel->count(), modeller.rowCount());
    EXPECT_GT(f.sayfa->cmbModel->count(), 0);
    // Models are loaded but none is selected.
    EXPECT_EQ(f.sayfa->cmbModel->currentIndex(), -1);

    // Choosing the empty brand item empties the model list.
    f.sayfa->cmbAracMarka->setCurrentIndex(0);
    EXPECT_EQ(f.sayfa->cmbModel->count(), 0);
}

TEST(FiltreListeleri, SuppliersAfterAnEmptyItemAndMainCategoriesAfterTheFirstItem)
{
    AramaFixture f;
    const int markalar = f.companyDb.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_marka")).toInt();
    // Suppliers hold one item per tb_marka record plus a leading empty item.
    EXPECT_EQ(f.sayfa->cmbMarka->count(), markalar + 1);
    EXPECT_EQ(f.sayfa->cmbMarka->itemText(0), QString());
    const int anaKategoriler =
        f.companyDb.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_kategori WHERE SEVIYE = 1")).toInt();
    // Main categories hold the SEVIYE 1 records plus one leading item, whose text is not checked
    // here.
    EXPECT_EQ(f.sayfa->cmbAna->count(), anaKategoriler + 1);
}

TEST(TedarikciListesi, AChosenSupplierIsSearchedAtOnce)
{
    AramaFixture f;
    // The hook stands for the supplier pick list. Returning a code makes the click search at once,
    // with that code as MARKA.
    f.sayfa->kancalar.tedarikciSec = [] { return QStringLiteral("BOSCH"); };
    f.sayfa->lblTedarikciClick();
    ASSERT_EQ(f.gonderilen.size(), 1u);
    EXPECT_EQ(f.sonParametre(QStringLiteral("MARKA")).toString(), QStringLiteral("BOSCH"));

    // The criteria are cleared first, so the second click has nothing left to search with. The
    // hook's empty return must not start a search, so gonderilen stays at one.
    f.sayfa->actTemizleExecute();
    f.sayfa->kancalar.tedarikciSec = [] { return QString(); };
    f.sayfa->lblTedarikciClick();
    EXPECT_EQ(f.gonderilen.size(), 1u) << "closed without a supplier: no search";
}

TEST(StokKoduKopyala, CopiesTheFocusedCell)
{
    AramaFixture f;
    f.ara(QStringLiteral("FİLTRE"));
    f.satiraGit(1);
    // The copy menu must put the current row's stok_kodu on the system clipboard.
    f.sayfa->mmStokKoduKopyalaClick();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), f.sayfa->qryListe().str(1, QStringLiteral("stok_kodu")));
}

TEST(ExcelAktar, WritesTheGridThroughTheExport)
{
    AramaFixture f;
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("arama.xlsx"));
    // The file dialog is replaced by a hook that returns a path inside a temporary directory; the
    // directory goes away with klasor at the end of the test.
    installExcelFileDialog([&](QWidget *, const QString &, const QString &) { return dosya; });
    f.ara(QStringLiteral("FİLTRE"));
    f.sayfa->mnItemArama_ExcelClick();
    // An empty hook removes the replacement right after the export.
    installExcelFileDialog({});
    // A non-empty file and no recorded errors count as a successful export.
    EXPECT_TRUE(QFileInfo(dosya).size() > 0);
    EXPECT_TRUE(f.hatalar.isEmpty());
}

// --- list / catalogue view ------------------------------------------------------------------

TEST(KatalogGorunum, SwitchingTwiceReturnsToTheListView)
{
    AramaFixture f;
    f.sayfa->edtHizliArama->setText(QStringLiteral("FİLTRE"));
    // The spy counts aramaProseduruDegisti emissions; the two switches below must give two.
    QSignalSpy degisti(f.sayfa.get(), &TAramaSayfasi::aramaProseduruDegisti);

    // With the quick search text as its criterion, the first switch goes to the catalogue. It uses
    // procedure ap_ListeNew, makes the picture column 200 wide, changes the button caption and
    // sends one search built from ap_ListeNew's query.
    f.sayfa->btnGorunumClick();
    EXPECT_EQ(f.sayfa->aramaProseduru(), QStringLiteral("ap_ListeNew"));
    EXPECT_EQ(f.sayfa->kolonGenisligi(QStringLiteral("grdAramaViewResim")), 200);
    EXPECT_EQ(f.sayfa->btnGorunum->text(), QStringLiteral("Liste Görünüm"));
    ASSERT_EQ(f.gonderilen.size(), 1u);
    EXPECT_EQ(f.gonderilen.back().sql, aramaSorgusu(QStringLiteral("ap_ListeNew")));
    // The catalogue answer carries a STOK_IMG column.
    EXPECT_TRUE(f.sayfa->qryListe().hasColumn(QStringLiteral("STOK_IMG")));

    // The second switch restores the list view: ap_Liste, a picture column 42 wide, the original
    // caption and a second search using ap_Liste.
    f.sayfa->btnGorunumClick();
    EXPECT_EQ(f.sayfa->aramaProseduru(), QStringLiteral("ap_Liste"));
    EXPECT_EQ(f.sayfa->kolonGenisligi(QStringLiteral("grdAramaViewResim")), 42);
    EXPECT_EQ(f.sayfa->btnGorunum->text(), QStringLiteral("Katalog Görünüm"));
    EXPECT_FALSE(f.sayfa->katalogGorunumu());
    ASSERT_EQ(f.gonderilen.size(), 2u);
    EXPECT_EQ(f.gonderilen.back().sql, aramaSorgusu(QStringLiteral("ap_Liste")));
    EXPECT_EQ(degisti.count(), 2);
}

TEST(KatalogGorunum, NoSwitchWithoutCriteria)
{
    AramaFixture f;
    // With no criteria at all, the switch shows exactly one message and changes nothing.
    // Procedure, picture width and gonderilen all stay as at the start.
    f.sayfa->btnGorunumClick();
    EXPECT_EQ(f.mesajlar(), QStringList{QStringLiteral("En az bir kriter seçmelisiniz...")});
    EXPECT_EQ(f.sayfa->aramaProseduru(), QStringLiteral("ap_Liste"));
    EXPECT_EQ(f.sayfa->kolonGenisligi(QStringLiteral("grdAramaViewResim")), 42);
    EXPECT_TRUE(f.gonderilen.empty());
}

// A search the page would refuse leaves the view as it is, with its message.
TEST(KatalogGorunum, NoSwitchWhenTheSearchIsRefused)
{
    // Each case prepares a fresh fixture in a way the page refuses and gives the one message the
    // page must show.
    struct Vaka {
        const char *ad;
        std::function<void(AramaFixture &)> hazirla;
        QString mesaj;
    };
    const Vaka vakalar[] = {
        {"only the blank stock state", [](AramaFixture &f) { f.sayfa->cmbDurum->setCurrentIndex(0); },
         QStringLiteral("En az bir kriter seçmelisiniz...")},
        {"a dealer without the search permission",
         [](AramaFixture &f) {
             // Aramayapsin false removes the permission while a criterion is present, so the
             // refusal comes from the permission and not from missing criteria.
             f.user.Aramayapsin = false;
             f.sayfa->edtHizliArama->setText(QStringLiteral("FİLTRE"));
         },
         QStringLiteral("Arama yapma yetkiniz bulunmamaktadır")},
    };
    for (const Vaka &v : vakalar) {
        // SCOPED_TRACE adds the case name to any failure reported inside this loop iteration.
        SCOPED_TRACE(v.ad);
        // A new fixture per case keeps one case's state out of the next.
        AramaFixture f;
        v.hazirla(f);
        f.sayfa->btnGorunumClick();
        // After a refusal every part of the view must stay at its list values and no search may be
        // sent.
        EXPECT_EQ(f.mesajlar(), QStringList{v.mesaj});
        EXPECT_FALSE(f.sayfa->katalogGorunumu());
        EXPECT_EQ(f.sayfa->aramaProseduru(), QStringLiteral("ap_Liste"));
        EXPECT_EQ(f.sayfa->kolonGenisligi(QStringLiteral("grdAramaViewResim")), 42);
        EXPECT_EQ(f.sayfa->btnGorunum->text(), QStringLiteral("Katalog Görünüm"));
        EXPECT_TRUE(f.gonderilen.empty());
    }
}

TEST(KatalogGorunum, CatalogueRowsCarryTheirPictures)
{
    AramaFixture f;
    f.sayfa->GetGridValues();
    f.sayfa->edtHizliArama->setText(QStringLiteral("FİLTRE"));
    f.sayfa->btnGorunumClick();
    // satirBul looks for a row whose STOK_IMG is not null; the assert below treats a negative
    // index as no such row.
    const int satir = f.satirBul([](const db::ResultSet &rs, int r) { return !rs.isNull(r, QStringLiteral("STOK_IMG")); });
    ASSERT_GE(satir, 0);
    const QModelIndex hucre = f.sayfa->grdArama->gridModel()->index(satir, f.sayfa->kolonIndex(QStringLiteral("grdAramaViewResim")));
    QPixmap resim;
    // The picture cell's edit-role data are raw image bytes, and a successful loadFromData shows
    // they decode to an image.
    EXPECT_TRUE(resim.loadFromData(hucre.data(Qt::EditRole).toByteArray())) << "the cell holds a picture the view can draw";
    // Catalogue rows are taller than 100 pixels, checked on row 0.
    EXPECT_GT(f.sayfa->grdArama->rowHeight(0), 100);
}

} // namespace
