#include "AnaPencereFixture.h"

#include "login/Watchdog.h"
#include "mainwindow/SayfaKontrol.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QLineEdit>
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
    frm.kancalar.katalogListesiYukle = [&katalog] { ++katalog; };
    frm.pgcSanalPos->setCurrentWidget(frm.tabPosDuyuru);
    frm.btnSanalPosClick();
    EXPECT_EQ(frm.pgcSanalPos->currentWidget(), frm.tabPosMakbuz);
    frm.btnKatalogClick();
    EXPECT_EQ(frm.aktifSayfa(), frm.tabKatalog);
    EXPECT_EQ(katalog, 1);
}

TEST(Gezinti, ShortcutsTriggerTheirActions)
{
    CerceveFixture fx;
    TfrmListeMain &frm = *fx.frm;
    // Actions that start disabled or hidden are switched on, as the start-up does for the users
    // who have them.
    frm.ackCariSecim->setEnabled(true);
    frm.ackCariSecim->setVisible(true);
    frm.actMusteriBilgileri->setEnabled(true);
    frm.mmStokHareket->setVisible(true);
    frm.mmStokHareket->setEnabled(true);
    etkinGoster(frm);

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
        EXPECT_EQ(v.eylem->shortcut(), v.tus);
        frm.btnAramaClick(); // Ctrl+C of the product grid lives on the search page
        QSignalSpy tetik(v.eylem, &QAction::triggered);
        QTest::keySequence(&frm, v.tus);
        EXPECT_EQ(tetik.count(), 1);
    }
}

TEST(Gezinti, CopyShortcutBelongsToThePageThatIsShown)
{
    CerceveFixture fx;
    TfrmListeMain &frm = *fx.frm;
    etkinGoster(frm);
    QSignalSpy arama(frm.mmStokKoduKopyala, &QAction::triggered);
    QSignalSpy sepet(frm.mmStokKoduKopyalaSpt, &QAction::triggered);

    frm.btnSepet->click();
    QTest::keySequence(&frm, QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(arama.count(), 0);
    EXPECT_EQ(sepet.count(), 1);

    frm.btnArama->click();
    QTest::keySequence(&frm, QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(arama.count(), 1);
    EXPECT_EQ(sepet.count(), 1);
}

TEST(Gezinti, DisabledCustomerChoiceIgnoresItsShortcut)
{
    CerceveFixture fx;
    etkinGoster(*fx.frm);
    QSignalSpy tetik(fx.frm->ackCariSecim, &QAction::triggered);
    QTest::keySequence(fx.frm.get(), QKeySequence(Qt::CTRL | Qt::Key_F1));
    EXPECT_EQ(tetik.count(), 0);
}

TEST(Gezinti, BasketAndQuickSearchShortcutsOpenTheirPages)
{
    CerceveFixture fx;
    TfrmListeMain &frm = *fx.frm;
    // The product search puts its quick-search box in; Ctrl+F focuses it.
    auto *kutu = new QLineEdit;
    kutu->setObjectName(QStringLiteral("edtHizliArama"));
    frm.SayfaIcerigiYerlestir(frm.tabStokListesi, kutu);
    frm.edtHizliArama = kutu;
    etkinGoster(frm);

    QTest::keySequence(&frm, QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(frm.aktifSayfa(), frm.tabSepet);
    EXPECT_TRUE(frm.btnSepet->isChecked());

    QTest::keySequence(&frm, QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_EQ(frm.aktifSayfa(), frm.tabArama);
    EXPECT_TRUE(frm.btnArama->isChecked());
    EXPECT_TRUE(kutu->hasFocus());
}

TEST(Gezinti, PricePanelAndFooterToggle)
{
    CerceveFixture fx;
    TfrmListeMain &frm = *fx.frm;
    // F12 before the price panel exists: the choice is kept for it and applied when it arrives.
    frm.ackIskontoExecute();
    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("pnlIskonto"));
    panel->setVisible(false);
    frm.SayfaIcerigiYerlestir(frm.tabStokListesi, panel);
    EXPECT_FALSE(panel->isHidden());
    frm.ackIskontoExecute();
    EXPECT_TRUE(panel->isHidden());
    frm.ackIskontoExecute();
    EXPECT_FALSE(panel->isHidden());

    // F11 does nothing while the footer is switched off, and toggles it while it is on.
    frm.actFooterExecute();
    EXPECT_TRUE(frm.pnlFooter->isHidden());
    frm.properties().FooterIsActive = true;
    frm.actFooterExecute();
    EXPECT_FALSE(frm.pnlFooter->isHidden());
    frm.actFooterExecute();
    EXPECT_TRUE(frm.pnlFooter->isHidden());
}

TEST(Gezinti, SearchAndBasketPagesCheckTheProgramIsStillOnAndReopenTheBasket)
{
    AnaPencereFixture fx;
    fx.kurPlasiyer(QStringLiteral("1203"));
    ASSERT_TRUE(fx.baslat());
    TfrmListeMain &frm = *fx.frm;
    int sepetAcildi = 0, hizliCari = 0, kaydedildi = 0;
    frm.kancalar.sepetiAc = [&] { ++sepetAcildi; };
    frm.kancalar.hizliCariListele = [&] { ++hizliCari; };
    frm.kancalar.sepetDuzenlemeKaydet = [&] { ++kaydedildi; };

    frm.btnSepet->click();
    EXPECT_EQ(sepetAcildi, 1);
    EXPECT_EQ(hizliCari, 1);
    frm.btnSiparis->click();
    EXPECT_EQ(kaydedildi, 1);

    // Once the company switches reps off, showing the search page ends the program.
    bool kapat = false;
    QObject::connect(frm.baglantiBekcisi(), &TBaglantiBekcisi::programSonlandirilsin, [&kapat] { kapat = true; });
    fx.sql(QStringLiteral("update tb_ayarlar set PROGRAMPLASIYER_ISPASSIVE = 1"));
    frm.btnArama->click();
    EXPECT_TRUE(kapat);
    EXPECT_FALSE(ProgramDurumu::GirisYapildi);
    frm.btnSepet->click();
    EXPECT_EQ(sepetAcildi, 1); // no longer logged in: the basket is not reopened
}

TEST(Gezinti, ToolBarDialogsOpenThroughTheirSeams)
{
    AnaPencereFixture fx;
    fx.kurBayi();
    fx.frm->btnHelp->click();
    fx.frm->btnPasswordChange->click();
    EXPECT_EQ(fx.hakkindaCagrildi, 1);
    EXPECT_EQ(fx.sifreDegisimleri, QList<bool>{false});
}
