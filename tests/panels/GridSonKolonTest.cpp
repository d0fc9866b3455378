// The shared grid in the assembled window: the rep's order balances show "Kalan Tutar" whole when
// scrolled fully right, and the regional ageing list fits a 1400-pixel window with its captions
// and the demo's names, places and amounts readable.

#include "PanelOrtami.h"

#include "common/grid/GridView.h"
#include "finance/BolgeYaslandirmaSayfasi.h"
#include "panels/MusteriSiparisBakiyeSayfasi.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The viewport rectangle of a column's header section: its cells stand in the same span.
QRect kolonAraligi(const GridView *g, int kolon)
{
    const QHeaderView *h = g->horizontalHeader();
    return QRect(h->sectionViewportPosition(kolon), 0, h->sectionSize(kolon), g->viewport()->height());
}

TEST(GridSonKolon, KalanTutarStandsWholeBesideTheScrollBarWhenTheRowsCameAfterScrolling)
{
    PanelOrtami o;
    o.plasiyerKur();
    TfrmListeMain &frm = *o.fx.frm;
    auto *sayfa = o.sayfa<TMusteriSiparisBakiyeSayfasi>(frm.tabMusteriSiparisBakiye);
    ASSERT_NE(sayfa, nullptr);
    GridView *g = sayfa->grdSiparisBakiyeView;
    o.resim(frm.pgcPlasiyer, frm.tabMusteriSiparisBakiye, frm.tabPlasiyer, QStringLiteral("siparis_bakiye_bos"));
    QScrollBar *yatay = g->horizontalScrollBar();
    ASSERT_GT(yatay->maximum(), 0); // the captions alone are wider than the page
    yatay->setValue(yatay->maximum());

    sayfa->btnSiparisBakiye->click();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    o.resim(frm.pgcPlasiyer, frm.tabMusteriSiparisBakiye, frm.tabPlasiyer, QStringLiteral("siparis_bakiye_sag"));
    ASSERT_TRUE(g->verticalScrollBar()->isVisible());
    ASSERT_EQ(yatay->value(), yatay->maximum()); // the user can scroll no further
    const int son = g->visibleColumnsInViewOrder().last();
    ASSERT_EQ(g->model()->headerData(son, Qt::Horizontal).toString(), QStringLiteral("Kalan Tutar"));
    const QRect kolon = kolonAraligi(g, son);
    EXPECT_TRUE(g->viewport()->rect().contains(kolon))
        << kolon.left() << ".." << kolon.right() << " / " << g->viewport()->width();
    EXPECT_TRUE(g->viewport()->rect().contains(g->visualRect(g->model()->index(0, son))));
    // the total under it, whole too
    const QRect toplam = g->footerCellRect(son);
    EXPECT_NEAR(toplam.left(), kolon.left(), 2);
    EXPECT_TRUE(g->footer()->rect().contains(toplam));
    EXPECT_TRUE(g->footer()->text(son).startsWith(QStringLiteral("Toplam ")));
}

TEST(BolgeYaslandirmaGenislik, EveryColumnFitsA1400PixelWindowWithItsCaptionAndTypicalContent)
{
    PanelOrtami o;
    o.plasiyerKur();
    TfrmListeMain &frm = *o.fx.frm;
    frm.resize(1400, 800);
    auto *sayfa = frm.tabBolgeYaslandirma->findChild<TBolgeYaslandirmaSayfasi *>();
    ASSERT_NE(sayfa, nullptr);
    GridView *g = sayfa->grdYaslandirma;
    frm.user().CariPlasiyerKodu.clear(); // every customer of the demo, the widest list there is
    sayfa->btnYaslandirmaYenile->click();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    o.resim(frm.pgcPlasiyer, frm.tabBolgeYaslandirma, frm.tabPlasiyer, QStringLiteral("bolge_yaslandirma"));
    ASSERT_GT(g->model()->rowCount(), 5);

    // All sixteen columns on screen, the last two ageing buckets too, with room for the vertical bar.
    const QList<int> kolonlar = g->visibleColumnsInViewOrder();
    ASSERT_EQ(kolonlar.size(), 16);
    const int vbar = g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    EXPECT_LE(g->horizontalHeader()->length(), g->viewport()->width() + (g->verticalScrollBar()->isVisible() ? 0 : -vbar));
    EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0);
    for (const int c : kolonlar.mid(14))
        EXPECT_TRUE(g->viewport()->rect().contains(kolonAraligi(g, c))) << c;

    const QFontMetrics baslikYazisi(g->horizontalHeader()->font());
    const QFontMetrics hucreYazisi(g->font());
    const int baslikSatiri = baslikYazisi.height();
    const int isimKolonu = g->gridModel()->gridLayout().indexOf(QStringLiteral("CARI_ISIM"));
    for (const int c : kolonlar) {
        const QString baslik = g->model()->headerData(c, Qt::Horizontal).toString();
        const int genislik = g->columnWidth(c);
        SCOPED_TRACE(baslik.toStdString());
        // The caption on one line, or word by word on the two lines the header has room for.
        const QRect baslikAlani = baslikYazisi.boundingRect(QRect(0, 0, genislik - 8, 1000),
                                                            int(Qt::AlignCenter | Qt::TextWordWrap), baslik);
        EXPECT_LE(baslikAlani.width(), genislik - 8);
        EXPECT_LE(baslikAlani.height(), std::min(2 * baslikSatiri, g->horizontalHeader()->height() - 4));
        for (const QString &kelime : baslik.split(QLatin1Char(' ')))
            EXPECT_LE(baslikYazisi.horizontalAdvance(kelime), genislik - 8) << kelime.toStdString();
        // What the cells show: every value, but for the few longest firm names (whole in the hint).
        int sigmayan = 0;
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            const QString yazi = g->model()->index(r, c).data().toString();
            if (hucreYazisi.horizontalAdvance(yazi) > genislik - 7) {
                ++sigmayan;
                EXPECT_EQ(g->model()->index(r, c).data(Qt::ToolTipRole).toString(), yazi);
            }
        }
        if (c == isimKolonu)
            EXPECT_LE(sigmayan * 10, g->model()->rowCount()) << sigmayan;
        else
            EXPECT_EQ(sigmayan, 0);
        // the footer sum inside its box
        const QString toplam = g->footer()->text(c);
        if (!toplam.isEmpty())
            EXPECT_LE(hucreYazisi.horizontalAdvance(toplam), g->footerCellRect(c).width() - 6) << toplam.toStdString();
    }
}

} // namespace
