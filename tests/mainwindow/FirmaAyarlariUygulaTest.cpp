/*
 * Tests that the company settings in tb_ayarlar reach the main window when it starts. Each check
 * gets a fresh AnaPencereFixture, rewrites the settings with fx.sql, sets up a dealer with kurBayi
 * and only then calls baslat, because start-up is when the window reads them. The checks look at
 * widget visibility, captions, timers, first sub-pages and the product grid. UrunGridi shows a
 * started window and swaps the search page's query hook, so the grid can be filled with chosen
 * rows and its painted cells and icons inspected.
 */
#include "AnaPencereFixture.h"

#include "basket/SepetSayfasi.h"
#include "mainwindow/SayfaKontrol.h"
#include "common/grid/GridView.h"
#include "mainwindow/search/AramaSayfasi.h"

#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The shipping places the basket offers, as their buttons read.
QStringList sevkiyatYerleri(TfrmListeMain &f)
{
    // Collects captions in findChildren order, so the list comparison in the multi-branch case
    // also checks the order of the places.
    QStringList yerler;
    for (const QRadioButton *r : f.sepetSayfasi()->rdoSevkiyatYeri->findChildren<QRadioButton *>())
        yerler << r->text();
    return yerler;
}

} // namespace

TEST(FirmaAyarlariUygula, EachSettingReachesItsTarget)
{
    // One settings case: ad names it in failure output through SCOPED_TRACE, guncelle runs before
    // start-up, dogrula inspects the started window.
    struct Vaka {
        const char *ad;
        QString guncelle; // statement on tb_ayarlar before the start-up
        std::function<void(TfrmListeMain &)> dogrula;
    };
    // Each case changes one setting; every other column keeps the fixture's default.
    const Vaka vakalar[] = {
        {"catalogue button with the company's caption",
         QStringLiteral("update tb_ayarlar set ISKATALOG = 1, KATALOG_NAME = 'Teccat Katalog'"),
         [](TfrmListeMain &f) {
             EXPECT_FALSE(f.btnTaccat->isHidden());
             // The caption is taken from KATALOG_NAME unchanged.
             EXPECT_EQ(f.btnTaccat->text(), QStringLiteral("Teccat Katalog"));
         }},
        {"no catalogue", QStringLiteral("update tb_ayarlar set ISKATALOG = 0"),
         [](TfrmListeMain &f) { EXPECT_TRUE(f.btnTaccat->isHidden()); }},
        {"customer-name bar off", QStringLiteral("update tb_ayarlar set MUSTERIISIM = 'e'"),
         [](TfrmListeMain &f) { EXPECT_TRUE(f.pnlMusteriAdi->isHidden()); }},
        {"customer-name bar on", QStringLiteral("update tb_ayarlar set MUSTERIISIM = 'E'"),
         [](TfrmListeMain &f) { EXPECT_FALSE(f.pnlMusteriAdi->isHidden()); }},
        {"returns button", QStringLiteral("update tb_ayarlar set IADE_AKTIF = 1"),
         [](TfrmListeMain &f) { EXPECT_FALSE(f.btnIade->isHidden()); }},
        {"points page", QStringLiteral("update tb_ayarlar set PUAN_AKTIF = 1"),
         [](TfrmListeMain &f) { EXPECT_TRUE(f.pgcFinans->sayfaGorunur(f.tabPuan)); }},
        {"news line", QStringLiteral("update tb_ayarlar set YURUYENYAZI = 'E'"),
         [](TfrmListeMain &f) {
             EXPECT_FALSE(f.ledHaber->isHidden());
             EXPECT_TRUE(f.tmrYuruyenYazi->isActive());
         }},
        {"empty information text keeps the support line", QStringLiteral("update tb_ayarlar set PRG_BILGI = ''"),
         [](TfrmListeMain &f) { EXPECT_EQ(f.StatusPanels[5]->text(), QStringLiteral("QIV Yazılım Teknik Destek")); }},
        {"multi-branch shipping places offered in the basket", QStringLiteral("update tb_ayarlar set IS_COKLUSUBE = 1"),
         [](TfrmListeMain &f) {
             // The basket page is opened first, so its shipping group is checked in the state the
             // user would see.
             f.btnSepet->click();
             EXPECT_FALSE(f.sepetSayfasi()->rdoSevkiyatYeri->isHidden());
             // Three places are expected in this order: Merkez, Denizli, İzmir Şube.
             EXPECT_EQ(sevkiyatYerleri(f), (QStringList{QStringLiteral("Merkez"), QStringLiteral("Denizli"),
                                                        QStringLiteral("İzmir Şube")}));
         }},
        {"one shipping place, not offered", QStringLiteral("update tb_ayarlar set IS_COKLUSUBE = 0"),
         [](TfrmListeMain &f) {
             f.btnSepet->click();
             EXPECT_TRUE(f.sepetSayfasi()->rdoSevkiyatYeri->isHidden());
             // With one branch the group is hidden but still holds a single button.
             EXPECT_EQ(sevkiyatYerleri(f).size(), 1);
         }},
        {"exchange rates on the legend", QStringLiteral("update tb_ayarlar set DOVIZ_ISVISIBLE = 1"),
         [](TfrmListeMain &f) {
             // The rates are compared as formatted text with a decimal comma, e.g. "36,4207".
             EXPECT_EQ(f.aramaSayfasi()->pnlEuro->text(), QStringLiteral("36,4207"));
             EXPECT_EQ(f.aramaSayfasi()->pnlDolar->text(), QStringLiteral("34,8512"));
             EXPECT_FALSE(f.aramaSayfasi()->pnlDoviz->isHidden());
         }},
        {"no exchange rates", QStringLiteral("update tb_ayarlar set DOVIZ_ISVISIBLE = 0"),
         [](TfrmListeMain &f) { EXPECT_TRUE(f.aramaSayfasi()->pnlDoviz->isHidden()); }},
        {"external virtual POS hides the embedded one", QStringLiteral("update tb_ayarlar set SANALPOS_EXTERNAL = 1"),
         [](TfrmListeMain &f) {
             // the POS page is built later: it finds the decision under its widgets' names
             EXPECT_EQ(f.ekranAyarlari().gorunur(QStringLiteral("btnPos")), std::optional<bool>(false));
             EXPECT_EQ(f.ekranAyarlari().gorunur(QStringLiteral("WebBrowserPos")), std::optional<bool>(false));
         }},
    };
    // A new fixture per case keeps one case's setting out of the next.
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        AnaPencereFixture fx;
        // The update must run before kurBayi and baslat, or start-up reads the old value.
        fx.sql(v.guncelle);
        fx.kurBayi();
        // An ASSERT failure returns from the whole test, so later cases do not run. The shown
        // messages, joined with '|', explain the failure.
        ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        v.dogrula(*fx.frm);
    }
}

// The interval is the company duration in seconds times 1000, e.g. 7 gives 7000 and 12 gives
// 12000. A duration of 0 is expected to give 18000, not 0.
TEST(FirmaAyarlariUygula, BannerTimersTakeTheCompanyIntervalAndTickOnceAtOnce)
{
    struct Vaka {
        const char *ad;
        const char *alt;
        const char *ust;
        int sure;
        int beklenenAralik;
    };
    const Vaka vakalar[] = {
        {"footer only", "E", "H", 7, 7000},
        {"top banners only", "H", "E", 12, 12000},
        {"both, no duration given", "E", "E", 0, 18000},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        AnaPencereFixture fx;
        fx.sql(QStringLiteral("update tb_ayarlar set ALTBANNER = :a, USTBANNER = :u, BANNER_SURE = :s"),
               {{QStringLiteral("a"), QString::fromLatin1(v.alt)}, {QStringLiteral("u"), QString::fromLatin1(v.ust)},
                {QStringLiteral("s"), v.sure}});
        fx.kurBayi();
        // Counts each timer's timeouts, to prove every enabled timer ticks exactly once during
        // start-up.
        int footer = 0, sol = 0, sag = 0;
        // Connected before baslat, so a tick fired while the window starts is counted.
        QObject::connect(fx.frm->tmrFooter, &QTimer::timeout, [&footer] { ++footer; });
        QObject::connect(fx.frm->tmrBannerLeft, &QTimer::timeout, [&sol] { ++sol; });
        QObject::connect(fx.frm->tmrBannerRight, &QTimer::timeout, [&sag] { ++sag; });
        ASSERT_TRUE(fx.baslat());

        // Only an exact "E" turns a banner on; "H" turns it off.
        const bool altAcik = QString::fromLatin1(v.alt) == QLatin1String("E");
        const bool ustAcik = QString::fromLatin1(v.ust) == QLatin1String("E");
        EXPECT_EQ(fx.frm->pnlFooter->isHidden(), !altAcik);
        EXPECT_EQ(fx.frm->tmrFooter->isActive(), altAcik);
        EXPECT_EQ(footer, altAcik ? 1 : 0);
        EXPECT_EQ(fx.frm->pnlBanner->isHidden(), !ustAcik);
        EXPECT_EQ(fx.frm->tmrBannerLeft->isActive(), ustAcik);
        EXPECT_EQ(fx.frm->tmrBannerRight->isActive(), ustAcik);
        EXPECT_EQ(sol, ustAcik ? 1 : 0);
        EXPECT_EQ(sag, ustAcik ? 1 : 0);
        // Intervals are checked only for running timers; a stopped timer's interval is not part of
        // the rule.
        if (altAcik) {
            EXPECT_EQ(fx.frm->tmrFooter->interval(), v.beklenenAralik);
        }
        if (ustAcik) {
            EXPECT_EQ(fx.frm->tmrBannerLeft->interval(), v.beklenenAralik);
            EXPECT_EQ(fx.frm->tmrBannerRight->interval(), v.beklenenAralik);
        }
    }
}

TEST(FirmaAyarlariUygula, LaterWorkAreasReceiveDatesCaptionsAndVisibility)
{
    AnaPencereFixture fx;
    // FIYATSEKMESI = 'H' is the setting the price panel check below depends on.
    fx.sql(QStringLiteral("update tb_ayarlar set FIYATSEKMESI = 'H'"));
    fx.kurBayi();
    ASSERT_TRUE(fx.baslat());
    TfrmListeMain &frm = *fx.frm;

    // The order balance page arrives after the start-up with its date boxes and button.
    auto *bakiye = new QFrame;
    auto *dtSipBas = new QDateEdit(bakiye);
    dtSipBas->setObjectName(QStringLiteral("dtSipBas"));
    auto *dtSipBit = new QDateEdit(bakiye);
    dtSipBit->setObjectName(QStringLiteral("dtSipBit"));
    auto *btnSiparisIslem = new QToolButton(bakiye);
    btnSiparisIslem->setObjectName(QStringLiteral("btnSiparisIslem"));
    frm.SayfaIcerigiYerlestir(frm.tab_SiparisBakiye, bakiye);
    // The order dates come from the fixture's data once the frame is placed, e.g. 1 Jan 2024 to 31
    // Dec 2025.
    EXPECT_EQ(dtSipBas->date(), QDate(2024, 1, 1));
    EXPECT_EQ(dtSipBit->date(), QDate(2025, 12, 31));
    EXPECT_FALSE(btnSiparisIslem->isHidden()); // nothing decided for a dealer: as designed
    // An empty optional means no visibility was stored for this name.
    EXPECT_FALSE(frm.ekranAyarlari().gorunur(QStringLiteral("btnSiparisIslem")).has_value());

    // The price panel of the search page stays hidden as the company setting says.
    EXPECT_TRUE(frm.aramaSayfasi()->pnlIskonto->isHidden());
    EXPECT_EQ(SayfaKontrol::yerTutucu(frm.tabStokListesi), nullptr);

    // First sub-pages after the settings are applied.
    EXPECT_EQ(frm.pgcFinans->currentWidget(), frm.tabCariHareket);
    EXPECT_EQ(frm.pgcPlasiyer->currentWidget(), frm.tabBugunSiparis);
    EXPECT_EQ(frm.pgcSatisDestek->currentWidget(), frm.tabSiparisOnay);
    EXPECT_EQ(frm.pgcSiparis->currentWidget(), frm.tab_bekleyensiparistakibi);
    EXPECT_EQ(frm.pgcStok->currentWidget(), frm.tabBugunGirenler);
}

TEST(FirmaAyarlariUygula, RepresentativeCardShowsTheRepsContact)
{
    struct Vaka {
        const char *ad;
        bool kayitVar;
    };
    // Runs once with the rep's contact row present and once with TB_PLSKAYIT emptied before
    // start-up.
    for (const Vaka &v : {Vaka{"contact row", true}, Vaka{"no contact row", false}}) {
        SCOPED_TRACE(v.ad);
        AnaPencereFixture fx;
        if (!v.kayitVar)
            fx.sql(QStringLiteral("delete from TB_PLSKAYIT"));
        fx.kurBayi();
        ASSERT_TRUE(fx.baslat());
        TfrmListeMain &frm = *fx.frm;
        // The representative toolbar is shown exactly when a contact row exists.
        EXPECT_EQ(frm.RzToolbar8->isHidden(), !v.kayitVar);
        if (v.kayitVar) {
            // Reads the same row the window should show, chosen by the user's CariPlasiyerKodu.
            const db::ResultSet kart = fx.companyDb.db().query(QStringLiteral("SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD"),
                                                               {{QStringLiteral("KOD"), frm.user().CariPlasiyerKodu}});
            ASSERT_FALSE(kart.isEmpty());
            EXPECT_EQ(frm.lblTemsilciAdi->text(), kart.str(0, QStringLiteral("ACIKLAMA")));
            EXPECT_EQ(frm.lblTemsilciCep->text(), kart.str(0, QStringLiteral("CEPTEL")));
            EXPECT_EQ(frm.lblTemsilciMail->text(), kart.str(0, QStringLiteral("EMAIL")));
        }
    }
}

namespace {

// The product grid of the assembled window, shown, with the answer of the next search replaced.
struct UrunGridi {
    // The window is sized and shown so the grid has geometry for visualRect and grab;
    // processEvents lets layout and painting finish.
    explicit UrunGridi(AnaPencereFixture &fx)
        : frm(*fx.frm)
        , sayfa(*fx.frm->aramaSayfasi())
    {
        frm.resize(1400, 800);
        frm.show();
        QCoreApplication::processEvents();
    }

    // Searches with the given rows as the search procedure's answer.
    void ara(const QStringList &sutunlar, const QList<QVariantList> &satirlar)
    {
        // Builds the result the search will receive, with columns in the given order and one row
        // per list.
        db::ResultSet cevap;
        cevap.setColumns(sutunlar);
        for (const QVariantList &satir : satirlar)
            cevap.appendRow(satir);
        // The hook ignores the SQL text and parameters and returns a copy of cevap for every later
        // search too.
        sayfa.kancalar.sorgu = [cevap](const QString &, const db::Params &) { return cevap; };
        // A non-empty text followed by btnBul starts a search through the replaced hook.
        sayfa.edtHizliArama->setText(QStringLiteral("X"));
        sayfa.btnBul->click();
        QCoreApplication::processEvents();
    }

    QString baslik(const char *kolon) const
    {
        // kolonIndex turns a column's object name into the model column whose header is read.
        return sayfa.grdArama->model()
            ->headerData(sayfa.kolonIndex(QLatin1String(kolon)), Qt::Horizontal, Qt::DisplayRole)
            .toString();
    }

    // The colour the cell is painted with, away from its text and grid lines.
    QColor cizilenZemin(int satir, const char *kolon) const
    {
        // The pixel is taken 3 px left of the cell's right edge at mid-height, away from
        // left-aligned text and the grid lines.
        const QRect hucre = sayfa.grdArama->visualRect(
            sayfa.grdArama->model()->index(satir, sayfa.kolonIndex(QLatin1String(kolon))));
        const QImage resim = sayfa.grdArama->viewport()->grab().toImage();
        return resim.pixelColor(hucre.right() - 3, hucre.center().y());
    }

    QImage ikon(int satir, const char *kolon) const
    {
        const QVariant v = sayfa.grdArama->model()
                               ->index(satir, sayfa.kolonIndex(QLatin1String(kolon)))
                               .data(Qt::DecorationRole);
        // Icons are rendered at 16×16 so two of them can be compared pixel by pixel.
        return v.value<QIcon>().pixmap(16, 16).toImage();
    }

    // References into the fixture's window, so the fixture must outlive this helper.
    TfrmListeMain &frm;
    TAramaSayfasi &sayfa;
};

} // namespace

TEST(FirmaAyarlariUygula, TheProductGridShowsTheCompanyCaptionsAndRowColours)
{
    AnaPencereFixture fx;
    // Colours are stored blue-green-red, as the settings table keeps them.
    fx.sql(QStringLiteral("update tb_ayarlar set ISK1NAME = 'Genel', ISK6NAME = 'Kampanya', ISK7NAME = 'Ek',"
                          " RENK1 = :r1, RENK2 = :r2"),
           {{QStringLiteral("r1"), 0x10C0F0}, {QStringLiteral("r2"), 0xF0A020}});
    fx.kurBayi();
    ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    UrunGridi grid(fx);

    // Headers of the product grid: discount captions and one caption per warehouse.
    EXPECT_EQ(grid.baslik("grdAramaViewIsk1"), QStringLiteral("Genel"));
    EXPECT_EQ(grid.baslik("grdAramaViewIsk6"), QStringLiteral("Kampanya"));
    EXPECT_EQ(grid.baslik("grdAramaViewIsk7"), QStringLiteral("Ek"));
    // Warehouse columns take the branch names, e.g. Merkez, Denizli and İzmir Şube.
    EXPECT_EQ(grid.baslik("grdAramaViewStokDurumu"), QStringLiteral("Merkez"));
    EXPECT_EQ(grid.baslik("grdAramaViewStokDurumu1"), QStringLiteral("Denizli"));
    EXPECT_EQ(grid.baslik("grdAramaViewBakiye2"), QStringLiteral("İzmir Şube"));
    // The price panel's labels and the basket's headers.
    EXPECT_EQ(grid.sayfa.lblIskKolon[0]->text(), QStringLiteral("Genel"));
    EXPECT_EQ(grid.sayfa.lblIskKolon[5]->text(), QStringLiteral("Kampanya"));
    EXPECT_EQ(grid.sayfa.lblIskKolon[6]->text(), QStringLiteral("Ek"));
    // The same discount and warehouse captions are expected among the basket grid's headers.
    const GridView *sepet = fx.frm->sepetSayfasi()->grdSepetView;
    QStringList sepetBasliklari;
    for (int c = 0; c < sepet->model()->columnCount(); ++c)
        sepetBasliklari << sepet->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_TRUE(sepetBasliklari.contains(QStringLiteral("Genel")));
    EXPECT_TRUE(sepetBasliklari.contains(QStringLiteral("Denizli")));

    // Rows drawn with the company's colours; the first row is the current one.
    ASSERT_TRUE(grid.sayfa.kolonGorunur(QStringLiteral("grdAramaViewStokAdi")));
    const QStringList sutunlar = {QStringLiteral("stok_kodu"), QStringLiteral("stok_adi"), QStringLiteral("KAMPANYA"),
                                  QStringLiteral("RENK1"), QStringLiteral("RENK2")};
    // KAMPANYA, RENK1 and RENK2 flag each row: B2 uses colour 1, C3 is a campaign row using colour
    // 2, D4 is a campaign row using colour 1.
    grid.ara(sutunlar, {{QStringLiteral("A1"), QStringLiteral("A"), 0, 0, 0},
                        {QStringLiteral("B2"), QStringLiteral("B"), 0, 1, 0},
                        {QStringLiteral("C3"), QStringLiteral("C"), 1, 0, 1},
                        {QStringLiteral("D4"), QStringLiteral("D"), 1, 1, 0}});
    ASSERT_EQ(grid.sayfa.qryListe().rowCount(), 4);
    // B2's RENK1 flag paints it with RENK1, 0x10C0F0 read as (F0, C0, 10).
    EXPECT_EQ(grid.cizilenZemin(1, "grdAramaViewStokAdi"), QColor(0xF0, 0xC0, 0x10));
    // C3's RENK2 flag paints it with RENK2, 0xF0A020 read as (20, A0, F0).
    EXPECT_EQ(grid.cizilenZemin(2, "grdAramaViewStokAdi"), QColor(0x20, 0xA0, 0xF0));
    EXPECT_EQ(grid.cizilenZemin(3, "grdAramaViewStokAdi"), QColor(0xF0, 0xC0, 0x10)); // over the campaign
}

TEST(FirmaAyarlariUygula, EquivalentsShowOnePictureWhenStockDoesNotMatter)
{
    // Runs with MUADILVARYOK off and on.
    for (const bool varYok : {false, true}) {
        SCOPED_TRACE(varYok ? "in stock and out of stock told apart" : "one picture");
        AnaPencereFixture fx;
        fx.sql(QStringLiteral("update tb_ayarlar set MUADILVARYOK = :v"), {{QStringLiteral("v"), varYok ? 1 : 0}});
        fx.kurBayi();
        ASSERT_TRUE(fx.baslat());
        UrunGridi grid(fx);
        // A muadil value of 1 stands for an equivalent in stock and 2 for one out of stock.
        grid.ara({QStringLiteral("stok_kodu"), QStringLiteral("muadil")},
                 {{QStringLiteral("A1"), 1}, {QStringLiteral("B2"), 2}});
        const QImage stokta = grid.ikon(0, "grdAramaViewmuadil");
        const QImage stoktaYok = grid.ikon(1, "grdAramaViewmuadil");
        ASSERT_FALSE(stokta.isNull());
        // The two icons are identical exactly when the setting is off.
        EXPECT_EQ(stokta == stoktaYok, !varYok);
        // the legend names one kind of equivalent, or the two
        EXPECT_EQ(grid.sayfa.pnlMuadilT->isHidden(), varYok);
        EXPECT_EQ(grid.sayfa.pnlMuadilK->isHidden(), !varYok);
        EXPECT_EQ(grid.sayfa.pnlMuadilY->isHidden(), !varYok);
    }
}
