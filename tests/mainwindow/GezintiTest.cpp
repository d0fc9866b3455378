/*
 * Tests moving around the main window: tool buttons and their pages, keyboard shortcuts, Ctrl+C
 * copying, customer changes, panel toggles and tool-bar dialogs. Tests that need only the frame
 * use CerceveFixture. Tests that need the started window use AnaPencereFixture, directly or
 * through GosterilenPencere, which starts a sales-support user for customer 1203 and shows the
 * window active so window-level shortcuts arrive. Several tests replace entries of frm.kancalar
 * with counting lambdas to see which steps run.
 */
#include "AnaPencereFixture.h"

#include "login/Watchdog.h"
#include "common/grid/GridView.h"
#include "mainwindow/SayfaKontrol.h"
#include "basket/SepetSayfasi.h"
#include "mainwindow/search/AramaSayfasi.h"

#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QTabBar>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Shows the window and makes it the active one, so that window-level shortcuts reach it.
void etkinGoster(TfrmListeMain &frm)
{
    frm.resize(1280, 800);
    frm.show();
    QApplication::setActiveWindow(&frm);
    // An ASSERT failure here ends only this helper; the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
}

} // namespace

TEST(Gezinti, EachToolButtonOpensItsPageAndShowsItselfPressed)
{
    CerceveFixture fx;
    TfrmListeMain &frm = *fx.frm;
    struct Vaka {
        QToolButton *dugme;
        QWidget *sayfa;
    };
    const Vaka vakalar[] = {
        {frm.btnSepet, frm.tabSepet},         {frm.btnSiparis, frm.tabSiparis},   {frm.btnStok, frm.tabStok},
        {frm.btnKampanya, frm.tabKampanya},   {frm.btnFinans, frm.tabFinans},     {frm.btnTaccat, frm.tabTeccat},
        {frm.btnKatalog, frm.tabKatalog},     {frm.btnPlasiyer, frm.tabPlasiyer}, {frm.btnSatisDestek, frm.tabSatisDestek},
        {frm.btnOemFiyatlar, frm.tabOemFiyat}, {frm.btnSanalPos, frm.tabSanalPOS}, {frm.btnIade, frm.TabIade},
        {frm.btnArama, frm.tabArama},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.dugme->objectName().toStdString());
        // Some buttons can be hidden by company settings, so each is made visible before the
        // click.
        v.dugme->setVisible(true);
        v.dugme->click();
        EXPECT_EQ(frm.aktifSayfa(), v.sayfa);
        EXPECT_EQ(frm.basiliDugme(), v.dugme);
        // One group: every other page button is released.
        for (QAbstractButton *b : frm.grpAnaDugmeler->buttons())
            EXPECT_EQ(b->isChecked(), b == v.dugme) << b->objectName().toStdString();
    }
}

TEST(Gezinti, VirtualPosOpensOnTheReceiptsAndCatalogueLoadsItsList)
{
    CerceveFixture fx;
    TfrmListeMain &frm = *fx.frm;
    int katalog = 0;
    // The catalogue loading step is replaced by a counter, so the click's call is seen without
    // loading data.
    frm.kancalar.katalogListesiYukle = [&katalog] { ++katalog; };
    // Starting on tabPosDuyuru makes the switch to tabPosMakbuz visible.
    frm.pgcSanalPos->setCurrentWidget(frm.tabPosDuyuru);
    frm.btnSanalPosClick();
    EXPECT_EQ(frm.pgcSanalPos->currentWidget(), frm.tabPosMakbuz);
    frm.btnKatalogClick();
    EXPECT_EQ(frm.aktifSayfa(), frm.tabKatalog);
    EXPECT_EQ(katalog, 1);
}

// The assembled window of a sales-support user (who has every menu entry), shown and active, on
// the search page with the focus away from the product grid.
class GosterilenPencere {
public:
    GosterilenPencere()
    {
        // The user is set up for customer 1203 before start-up.
        fx.kurDestek(QStringLiteral("1203"));
        // The result is stored because a constructor cannot ASSERT; every test asserts baslatildi
        // itself. The window is shown only after a successful start.
        baslatildi = fx.baslat();
        if (baslatildi)
            etkinGoster(*fx.frm);
    }
    TfrmListeMain &frm() { return *fx.frm; }
    TAramaSayfasi &arama() { return *fx.frm->aramaSayfasi(); }
    // Focus on a filter of the strip: not the grid, not a text box that keeps Ctrl+C.
    void odakGriddenUzak()
    {
        // cmbDurum takes the focus because the grid and text boxes handle Ctrl+C themselves.
        arama().cmbDurum->setFocus();
        QCoreApplication::processEvents();
    }

    AnaPencereFixture fx;
    bool baslatildi = false;
};

TEST(Gezinti, ShortcutsTriggerTheirActionsWhileTheGridIsNotFocused)
{
    GosterilenPencere p;
    ASSERT_TRUE(p.baslatildi) << p.fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    TfrmListeMain &frm = p.frm();
    struct Vaka {
        QAction *eylem;
        QKeySequence tus;
    };
    const Vaka vakalar[] = {
        {frm.ackCariSecim, QKeySequence(Qt::CTRL | Qt::Key_F1)},
        {frm.actTemizle, QKeySequence(Qt::Key_F3)},
        {frm.ackSepet, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {frm.ackHizliArama, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {frm.ackResim, QKeySequence(Qt::CTRL | Qt::Key_R)},
        {frm.ackIskonto, QKeySequence(Qt::Key_F12)},
        {frm.ackSepetSecim, QKeySequence(Qt::CTRL | Qt::Key_M)},
        {frm.ackTumSepetSecim, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {frm.ackMusteriSepetSecim, QKeySequence(Qt::CTRL | Qt::Key_B)},
        {frm.actFooter, QKeySequence(Qt::Key_F11)},
        {frm.actMusteriBilgileri, QKeySequence(Qt::CTRL | Qt::Key_X)},
        {frm.mmMuadilleriniGoster, QKeySequence(Qt::CTRL | Qt::Key_D)},
        {frm.mnItemArama_StokHareket, QKeySequence(Qt::CTRL | Qt::Key_W)},
        {frm.mmStokHareket, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {frm.mmStokKoduKopyala, QKeySequence(Qt::CTRL | Qt::Key_C)},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.eylem->objectName().toStdString());
        // The key binding itself is checked before the key is sent.
        EXPECT_EQ(v.eylem->shortcut(), v.tus);
        frm.btnAramaClick(); // Ctrl+C of the product grid lives on the search page
        p.odakGriddenUzak();
        // The spy is created after the page change and focus move, so only the key press counts.
        QSignalSpy tetik(v.eylem, &QAction::triggered);
        // A dialog the action opens (the customer information) is closed again.
        modalPencereIle<QDialog>([&] { QTest::keySequence(&frm, v.tus); }, [](QDialog &) {});
        EXPECT_EQ(tetik.count(), 1);
        frm.activateWindow(); // back from a closed dialog, as the window manager does
        QCoreApplication::processEvents();
    }
    // The grid's menu holds the same entries.
    for (QAction *a : {frm.ackResim, frm.mmMuadilleriniGoster, frm.mnItemArama_StokHareket, frm.mmStokHareket,
                       frm.mmStokKoduKopyala})
        EXPECT_TRUE(p.arama().pmArama->actions().contains(a)) << a->objectName().toStdString();
}

// F3 must empty the text, close the list and leave no rows.
TEST(Gezinti, F3ClearsTheSearch)
{
    GosterilenPencere p;
    ASSERT_TRUE(p.baslatildi);
    p.arama().edtHizliArama->setText(QStringLiteral("FİLTRE"));
    p.arama().btnBul->click();
    ASSERT_GT(p.arama().qryListe().rowCount(), 0);
    p.odakGriddenUzak();
    QTest::keySequence(&p.frm(), QKeySequence(Qt::Key_F3));
    EXPECT_TRUE(p.arama().edtHizliArama->text().isEmpty());
    EXPECT_FALSE(p.arama().qryListeAcik());
    EXPECT_EQ(p.arama().qryListe().rowCount(), 0);
}

TEST(Gezinti, CtrlCCopiesTheFocusedCellOfThePageThatIsShown)
{
    GosterilenPencere p;
    ASSERT_TRUE(p.baslatildi);
    TfrmListeMain &frm = p.frm();
    // The lowest stock code is put in customer 1203's basket, so the basket grid has a row to copy
    // from.
    const QString stok = p.fx.companyDb.db().scalar(QStringLiteral("SELECT MIN(STOK_KODU) FROM TB_STOKSABIT")).toString();
    p.fx.sql(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, kayit_id)"
                            " values ('1203', :s, 3, 'E', :p, :p)"),
             {{QStringLiteral("s"), stok}, {QStringLiteral("p"), frm.user().PlasiyerKodu}});

    // The basket: the focused cell, whichever column it is in.
    frm.btnSepet->click();
    GridView *sepet = frm.sepetSayfasi()->grdSepetView;
    ASSERT_GT(sepet->model()->rowCount(), 0);
    // The third visible column in view order is used, so the copy is not tied to the first column.
    const QList<int> kolonlar = sepet->visibleColumnsInViewOrder();
    ASSERT_GE(kolonlar.size(), 3);
    const QModelIndex sepetHucresi = sepet->model()->index(0, kolonlar.at(2));
    sepet->setCurrentIndex(sepetHucresi);
    // Clearing the clipboard first keeps an earlier text from passing the check.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(&frm, QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_FALSE(QGuiApplication::clipboard()->text().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), sepetHucresi.data().toString());

    // The product grid, with the focus on the filter strip.
    frm.btnArama->click();
    p.arama().edtHizliArama->setText(QStringLiteral("FİLTRE"));
    p.arama().btnBul->click();
    ASSERT_GT(p.arama().qryListe().rowCount(), 0);
    const QModelIndex aramaHucresi =
        p.arama().grdArama->model()->index(0, p.arama().kolonIndex(QStringLiteral("grdAramaViewStokAdi")));
    p.arama().grdArama->setCurrentIndex(aramaHucresi);
    // The grid's current cell is copied even while the focus is on the filter strip.
    p.odakGriddenUzak();
    QTest::keySequence(&frm, QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), aramaHucresi.data().toString());
}

TEST(Gezinti, DisabledCustomerChoiceIgnoresItsShortcut)
{
    CerceveFixture fx;
    etkinGoster(*fx.frm);
    QSignalSpy tetik(fx.frm->ackCariSecim, &QAction::triggered);
    // The customer choice action must not fire on the CerceveFixture frame.
    QTest::keySequence(fx.frm.get(), QKeySequence(Qt::CTRL | Qt::Key_F1));
    EXPECT_EQ(tetik.count(), 0);
}

TEST(Gezinti, BasketAndQuickSearchShortcutsOpenTheirPages)
{
    GosterilenPencere p;
    ASSERT_TRUE(p.baslatildi);
    TfrmListeMain &frm = p.frm();
    QTest::keySequence(&frm, QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(frm.aktifSayfa(), frm.tabSepet);
    EXPECT_TRUE(frm.btnSepet->isChecked());

    QTest::keySequence(&frm, QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_EQ(frm.aktifSayfa(), frm.tabArama);
    EXPECT_TRUE(frm.btnArama->isChecked());
    // Ctrl+F also puts the focus in the quick search box.
    EXPECT_TRUE(p.arama().edtHizliArama->hasFocus());
}

TEST(Gezinti, SearchFromAnotherPageOpensTheStockList)
{
    GosterilenPencere p;
    ASSERT_TRUE(p.baslatildi);
    TfrmListeMain &frm = p.frm();
    // Opening the OEM tab first makes the switch back to the stock list visible.
    ASSERT_TRUE(frm.pgcArama->sayfaAc(frm.tabOemNumaralari)); // sales support has the OEM numbers
    frm.btnStok->click();
    p.arama().edtHizliArama->setText(QStringLiteral("FİLTRE"));
    // With search text entered and the stock page shown, loading customer 1204 is expected to run
    // the search on tabStokListesi.
    frm.MusteriYukle(QStringLiteral("1204")); // a customer change repeats the search
    EXPECT_EQ(frm.aktifSayfa(), frm.tabArama);
    EXPECT_TRUE(frm.btnArama->isChecked());
    EXPECT_EQ(frm.pgcArama->currentWidget(), frm.tabStokListesi);
    EXPECT_GT(p.arama().qryListe().rowCount(), 0);
}

TEST(Gezinti, ACustomerChangeOnTheBasketPageShowsTheNewCustomersBasket)
{
    GosterilenPencere p;
    ASSERT_TRUE(p.baslatildi);
    TfrmListeMain &frm = p.frm();
    p.arama().edtHizliArama->setText(QStringLiteral("FİLTRE"));
    frm.btnSepet->click();
    int sepetAcildi = 0;
    // The original hook is kept and called from the wrapper, so the real basket still opens while
    // calls are counted.
    const auto sepetiAc = frm.kancalar.sepetiAc;
    frm.kancalar.sepetiAc = [&] {
        ++sepetAcildi;
        sepetiAc();
    };
    // On the basket page the new customer's basket opens once and the search list stays closed,
    // even with search text entered.
    frm.MusteriYukle(QStringLiteral("1204"));
    EXPECT_EQ(frm.aktifSayfa(), frm.tabSepet);
    EXPECT_EQ(sepetAcildi, 1);
    EXPECT_FALSE(p.arama().qryListeAcik());
    EXPECT_TRUE(p.fx.gosterilenMesajlar().isEmpty()) << p.fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
}

TEST(Gezinti, PricePanelAndFooterToggle)
{
    GosterilenPencere p;
    ASSERT_TRUE(p.baslatildi);
    TfrmListeMain &frm = p.frm();
    QWidget *panel = p.arama().pnlIskonto;
    // The starting state depends on the company settings, so the toggles are checked against it.
    const bool basta = panel->isHidden();
    QTest::keySequence(&frm, QKeySequence(Qt::Key_F12));
    EXPECT_EQ(panel->isHidden(), !basta);
    QTest::keySequence(&frm, QKeySequence(Qt::Key_F12));
    EXPECT_EQ(panel->isHidden(), basta);

    // F11 does nothing while the footer is switched off, and toggles it while it is on.
    frm.properties().FooterIsActive = false;
    frm.pnlFooter->setVisible(false);
    frm.actFooterExecute();
    EXPECT_TRUE(frm.pnlFooter->isHidden());
    frm.properties().FooterIsActive = true;
    frm.actFooterExecute();
    EXPECT_FALSE(frm.pnlFooter->isHidden());
    frm.actFooterExecute();
    EXPECT_TRUE(frm.pnlFooter->isHidden());
}

TEST(Gezinti, TheDeploymentKeepsTheOemTabForSalesSupportOnly)
{
    for (const bool destek : {false, true}) {
        SCOPED_TRACE(destek ? "sales support" : "dealer");
        AnaPencereFixture fx;
        if (destek)
            fx.kurDestek(QStringLiteral("1203"));
        else
            fx.kurBayi();
        ASSERT_TRUE(fx.baslat());
        TfrmListeMain &frm = *fx.frm;
        const int sekme = frm.pgcArama->indexOf(frm.tabOemNumaralari);
        // The OEM tab is visible only for sales support; the stock list tab is visible for both
        // users.
        EXPECT_EQ(frm.pgcArama->tabBar()->isTabVisible(sekme), destek);
        EXPECT_TRUE(frm.pgcArama->tabBar()->isTabVisible(frm.pgcArama->indexOf(frm.tabStokListesi)));
    }
}

TEST(Gezinti, SearchAndBasketPagesCheckTheProgramIsStillOnAndReopenTheBasket)
{
    AnaPencereFixture fx;
    // A rep for customer 1203; the hooks below count steps instead of running them.
    fx.kurPlasiyer(QStringLiteral("1203"));
    ASSERT_TRUE(fx.baslat());
    TfrmListeMain &frm = *fx.frm;
    int sepetAcildi = 0, hizliCari = 0, kaydedildi = 0;
    frm.kancalar.sepetiAc = [&] { ++sepetAcildi; };
    frm.kancalar.hizliCariListele = [&] { ++hizliCari; };
    frm.kancalar.sepetDuzenlemeKaydet = [&] { ++kaydedildi; };

    frm.btnSepet->click();
    // Opening the basket runs sepetiAc and hizliCariListele once each.
    EXPECT_EQ(sepetAcildi, 1);
    EXPECT_EQ(hizliCari, 1);
    frm.btnSiparis->click();
    // Leaving the basket for orders saves the basket edits once.
    EXPECT_EQ(kaydedildi, 1);

    // Once the company switches reps off, showing the search page ends the program.
    bool kapat = false;
    // The watchdog's end signal is caught here, so the program is not actually stopped.
    QObject::connect(frm.baglantiBekcisi(), &TBaglantiBekcisi::programSonlandirilsin, [&kapat] { kapat = true; });
    // Changed after start-up, so only the check run when the search page is shown can see it.
    fx.sql(QStringLiteral("update tb_ayarlar set PROGRAMPLASIYER_ISPASSIVE = 1"));
    frm.btnArama->click();
    EXPECT_TRUE(kapat);
    // The global login flag is cleared along with the end signal.
    EXPECT_FALSE(ProgramDurumu::GirisYapildi);
    frm.btnSepet->click();
    EXPECT_EQ(sepetAcildi, 1); // no longer logged in: the basket is not reopened
}

TEST(Gezinti, ToolBarDialogsOpenThroughTheirSeams)
{
    AnaPencereFixture fx;
    fx.kurBayi();
    // Runs without baslat; the fixture's seams count the about call and record each password
    // change request.
    fx.frm->btnHelp->click();
    fx.frm->btnPasswordChange->click();
    EXPECT_EQ(fx.hakkindaCagrildi, 1);
    // One password change is recorded, with the value false.
    EXPECT_EQ(fx.sifreDegisimleri, QList<bool>{false});
}
