/*
 * Tests the main window's own behaviour on a bare frame built by CerceveFixture: the timers and
 * their intervals, the curtain that dims the window behind modal dialogs, mouse-wheel scrolling of
 * grids placed on its pages, where the banner and footer arrows sit after a resize, the default
 * dates of the analysis pages, and the top bar dropping captions when it does not fit. The helpers
 * show the window active, fill models with numbered rows and send synthetic wheel events straight
 * to a widget, so each result can be read right after the call.
 */
#include "AnaPencereFixture.h"

#include "mainwindow/ModalKarartma.h"
#include "mainwindow/SayfaKontrol.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Sizes, shows and activates the window, then waits until the window system reports it active. An
// ASSERT in this void helper ends only the helper, not the test that called it.
void etkinGoster(TfrmListeMain &frm)
{
    frm.resize(1280, 800);
    frm.show();
    QApplication::setActiveWindow(&frm);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
}

// Builds a model with sayi rows and two columns, owned by parent. Only column 0 gets text: "satır
// 0", "satır 1", and so on.
QStandardItemModel *satirlar(QObject *parent, int sayi)
{
    auto *model = new QStandardItemModel(sayi, 2, parent);
    for (int r = 0; r < sayi; ++r)
        model->setItem(r, 0, new QStandardItem(QStringLiteral("satır %1").arg(r)));
    return model;
}

// Builds one vertical wheel event at the widget's centre, using an angle delta of 120 per notch.
// It is sent synchronously, so the scroll bar can be read right after.
void tekerlek(QWidget *yuzey, int delta)
{
    const QPointF orta(yuzey->width() / 2.0, yuzey->height() / 2.0);
    QWheelEvent olay(orta, yuzey->mapToGlobal(orta), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(yuzey, &olay);
}

} // namespace

// Each of the ten timers has its interval in milliseconds (3600000 is one hour) and is not running
// on a fresh frame. Each one is also listed by zamanlayicilar().
TEST(Zamanlayicilar, ExistWithTheirIntervalsAndStartDisabled)
{
    CerceveFixture fx;
    const TfrmListeMain &frm = *fx.frm;
    const QList<QPair<QTimer *, int>> beklenen = {
        {frm.tmrTakipListesi, 3600000}, {frm.tmrReklam, 405000},      {frm.tmrReklam2, 360000},
        {frm.TimerVersiyonKontrol, 600000}, {frm.tmrSiparisOnay, 60000}, {frm.TimerPos, 65000},
        {frm.tmrYuruyenYazi, 30000},    {frm.tmrBannerLeft, 18000},   {frm.tmrBannerRight, 18000},
        {frm.tmrFooter, 18000},
    };
    for (const auto &[timer, aralik] : beklenen) {
        SCOPED_TRACE(timer->objectName().toStdString());
        EXPECT_EQ(timer->interval(), aralik);
        EXPECT_FALSE(timer->isActive());
        EXPECT_TRUE(frm.zamanlayicilar().contains(timer));
    }
}

// The curtain is checked from inside the dialog's event loop: a zero-delay single shot runs only
// after exec has started. It must be shown only when EkrarKarartma is on, must never hold the
// focus, and must be hidden again after the dialog closes.
TEST(ModalKarartma, DimsTheWindowWhileADialogIsOpenOnlyWhenSwitchedOn)
{
    for (const bool acik : {true, false}) {
        SCOPED_TRACE(acik);
        CerceveFixture fx;
        TfrmListeMain &frm = *fx.frm;
        etkinGoster(frm);
        frm.ModalKarartmaKur();
        frm.properties().EkrarKarartma = acik;
        // The curtain widget is read once here, and the same widget is expected to be hidden after
        // exec returns.
        QWidget *perde = frm.modalKarartma()->perde();

        QDialog dialog(&frm);
        bool acikken = false;
        bool perdeOdakta = true;
        QRect kaplanan;
        QTimer::singleShot(0, &dialog, [&] {
            acikken = perde->isVisible();
            kaplanan = perde->geometry();
            perdeOdakta = perde->hasFocus() || QApplication::focusWidget() == perde;
            dialog.accept();
        });
        dialog.exec();
        EXPECT_EQ(acikken, acik);
        EXPECT_FALSE(perdeOdakta);
        if (acik) {
            // When dimming is on, the curtain covers the window's whole client rectangle.
            EXPECT_EQ(kaplanan, frm.rect());
        }
        EXPECT_FALSE(perde->isVisible());
    }
}

TEST(FareTekerlegi, ScrollsATableGridOfTheWindowByOneStep)
{
    CerceveFixture fx;
    TfrmListeMain &frm = *fx.frm;
    auto *grid = new QTableView;
    grid->setModel(satirlar(grid, 300));
    // The table is put on the stock list page and the list view on the OEM page, both through
    // SayfaIcerigiYerlestir.
    frm.SayfaIcerigiYerlestir(frm.tabStokListesi, grid);
    auto *kartlar = new QListView;
    kartlar->setModel(satirlar(kartlar, 300));
    frm.SayfaIcerigiYerlestir(frm.tabOemNumaralari, kartlar);
    QTableView yabanci; // a grid in another window keeps the default handling
    yabanci.setModel(satirlar(&yabanci, 300));
    yabanci.resize(300, 300);
    yabanci.show();
    etkinGoster(frm);

    // One notch down (-120) moves a table grid of this window by exactly one row. A zero delta
    // counts as down and a notch up moves back, so the scroll bar reads 1, 2 and then 1.
    tekerlek(grid->viewport(), -120);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 1);
    tekerlek(grid->viewport(), 0); // a zero turn counts as down
    EXPECT_EQ(grid->verticalScrollBar()->value(), 2);
    tekerlek(grid->viewport(), 120);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 1);

    // The list view on the OEM page and the table in another window keep Qt's default handling,
    // which moves them by more than one row per notch.
    frm.pgcArama->setCurrentWidget(frm.tabOemNumaralari);
    tekerlek(kartlar->viewport(), -120);
    EXPECT_GT(kartlar->verticalScrollBar()->value(), 1);
    tekerlek(yabanci.viewport(), -120);
    EXPECT_GT(yabanci.verticalScrollBar()->value(), 1);
}

TEST(FormResize, PlacesTheArrowsAtTheRightEndOfWideBannersOnly)
{
    CerceveFixture fx;
    TfrmListeMain &frm = *fx.frm;
    frm.pnlFooter->setVisible(true);
    frm.pnlBanner->setVisible(true);
    etkinGoster(frm);
    frm.resize(1280, 800);
    QCoreApplication::processEvents();
    // These preconditions make both bars count as wide: the footer is at least 900 px and the
    // banner at least 250 px.
    ASSERT_GE(frm.imgFooter->width(), 900);
    ASSERT_GE(frm.pnlBanner->width(), 250);
    // The arrows sit 64 px and 40 px left of the right edge. A footer 1000 px wide puts the prior
    // arrow at 936 and the next arrow at 960.
    EXPECT_EQ(frm.btnFooterPrior->x(), frm.imgFooter->width() - 64);
    EXPECT_EQ(frm.btnFooterNext->x(), frm.imgFooter->width() - 40);
    EXPECT_EQ(frm.btnPrior->x(), frm.pnlBanner->width() - 64);
    EXPECT_EQ(frm.btnNext->x(), frm.pnlBanner->width() - 40);

    // A footer narrower than 900 px keeps the arrows where they were.
    const QPoint onceki = frm.btnFooterNext->pos();
    // The footer is fixed at 700 px, under the 900 px limit, and FormResize is called once the
    // layout has settled. The next arrow must stay where it was.
    frm.imgFooter->setFixedWidth(700);
    QCoreApplication::processEvents();
    frm.FormResize();
    EXPECT_EQ(frm.btnFooterNext->pos(), onceki);
}

TEST(VarsayilanTarihler, AnalysisRangesFollowToday)
{
    // For 14 March 2025 the order dates run from the start of last year to the end of this year,
    // and the premium and query ranges cover this year. The virtual POS, collection, period and
    // analysis pairs start and end today. The list is compared in order, names included.
    const QDate bugun(2025, 3, 14);
    const QList<QPair<QString, QDate>> tarihler = VarsayilanTarihler(bugun);
    const QList<QPair<QString, QDate>> beklenen = {
        {QStringLiteral("dtSipBas"), QDate(2024, 1, 1)},       {QStringLiteral("dtSipBit"), QDate(2025, 12, 31)},
        {QStringLiteral("dtPlsPrimBas"), QDate(2025, 1, 1)},   {QStringLiteral("dtPlsPrimBit"), QDate(2025, 12, 31)},
        {QStringLiteral("dtTumPlsPrimBas"), QDate(2025, 1, 1)}, {QStringLiteral("dtTumPlsPrimBit"), QDate(2025, 12, 31)},
        {QStringLiteral("dtSorguBas"), QDate(2025, 1, 1)},     {QStringLiteral("dtSorguBit"), QDate(2025, 12, 31)},
        {QStringLiteral("dtsPlsSanalPOSBas"), bugun},          {QStringLiteral("dtsPlsSanalPOSBit"), bugun},
        {QStringLiteral("dtTahsilatBas"), bugun},              {QStringLiteral("dtTahsilatBit"), bugun},
        {QStringLiteral("dtBaslangic"), bugun},                {QStringLiteral("dtBitis"), bugun},
        {QStringLiteral("dtPAnalizIlk"), bugun},               {QStringLiteral("dtPAnalizSon"), bugun},
    };
    EXPECT_EQ(tarihler, beklenen);
}

TEST(UstBar, SmallButtonsDropTheirCaptionsOnlyWhenTheBarDoesNotFit)
{
    CerceveFixture fx;
    TfrmListeMain &frm = *fx.frm;
    // Every small button is made visible, so the bar has all of its content to fit.
    for (QToolButton *b : {frm.btnKampanya, frm.btnTaccat, frm.btnPlasiyer, frm.btnSatisDestek, frm.btnOemFiyatlar,
                           frm.btnSanalPos, frm.btnIade, frm.btnMusteriBilgi})
        b->setVisible(true);
    struct Vaka {
        int genislik;
        Qt::ToolButtonStyle stil;
    };
    // At 1000 px the bar does not fit and the four small buttons show icons only; at 2400 px they
    // show their text beside the icon. Their tooltips are set in both cases.
    for (const Vaka &v : {Vaka{1000, Qt::ToolButtonIconOnly}, Vaka{2400, Qt::ToolButtonTextBesideIcon}}) {
        SCOPED_TRACE(v.genislik);
        frm.resize(v.genislik, 800);
        // UstBariSigdir is called directly after the resize, because this frame is never shown.
        frm.UstBariSigdir();
        for (QToolButton *b : {frm.btnHelp, frm.btnPasswordChange, frm.btnVade, frm.btnMusteriBilgi}) {
            EXPECT_EQ(b->toolButtonStyle(), v.stil) << b->objectName().toStdString();
            EXPECT_FALSE(b->toolTip().isEmpty());
        }
        // The main buttons keep their captions under the pictures.
        EXPECT_EQ(frm.btnArama->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
}
