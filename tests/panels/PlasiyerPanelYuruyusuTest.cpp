// The demo rep's round through his panel in the assembled window on the demo's day: every page of
// the panel that is built, in the order the panel shows them, loaded as the rep loads it, with the
// rows and totals he must see; on the way he answers an order's note, opens a visit with its
// collections and reads the brand chart. The representative card of the tool bar shows him.
// With LURDA_EKRAN_KLASORU set, each page and the dialogs are saved there as pictures.

#include "PanelOrtami.h"

#include "mainwindow/EkranResmi.h"

#include "common/grid/GridModel.h"
#include "common/grid/GridView.h"
#include "core/Para.h"
#include "finance/BolgeYaslandirmaSayfasi.h"
#include "finance/frmTahsilat.h"
#include "login/CanliBaglanti.h"
#include "panels/AnalizGrafigi.h"
#include "panels/AramaSorgulamaSayfasi.h"
#include "panels/BekleyenIrsaliyelerSayfasi.h"
#include "panels/OnlineMusteriSayfasi.h"
#include "panels/PlasiyerBildirimSayfasi.h"
#include "panels/SanalPosRaporuSayfasi.h"
#include "panels/MusteriSiparisBakiyeSayfasi.h"
#include "panels/PlasiyerMarkaAnalizSayfasi.h"
#include "panels/PlasiyerPrimSayfasi.h"
#include "panels/PlasiyerSiparisAnalizSayfasi.h"
#include "panels/TahsilatIadeAnalizSayfasi.h"
#include "panels/TahsilatListesiSayfasi.h"

#include <QBarSet>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

const QDateTime kDemoGunu(QDate(2026, 12, 12), QTime(9, 30));

// The panel's pages in the order the design gives them.
const QStringList kSayfalar = {"Plasiyer Sipariş Analiz", "Plasiyer Bildirim Ekranı", "Tahsilat Listesi",
                               "Hareketsiz Stok", "Fiyatı Değişen Ürünler", "Müşteri Sipariş Bakiyeleri",
                               "Takip Listesi Kontrol", "Sanal POS Raporu", "Plasiyer Prim Hesabı",
                               "Bölge Yaşlandırma Listesi", "Marka Satış Analizi", "Tahsilat ve İade Analizi",
                               "Arama Sorgulama", "Online Müşteri", "Bekleyen İrsaliyeler"};

int kolonNo(const GridView *g, const QString &baslik)
{
    for (int c = 0; c < g->model()->columnCount(); ++c)
        if (g->model()->headerData(c, Qt::Horizontal).toString() == baslik)
            return c;
    return -1;
}

QStringList sutun(const GridView *g, int c)
{
    QStringList out;
    for (int r = 0; r < g->model()->rowCount(); ++r)
        out << g->model()->data(g->model()->index(r, c)).toString();
    return out;
}

std::int64_t kurusToplami(const GridView *g, int c)
{
    std::int64_t toplam = 0;
    for (int r = 0; r < g->model()->rowCount(); ++r)
        toplam += para::kurus(g->model()->data(g->model()->index(r, c), Qt::EditRole).toDouble());
    return toplam;
}

// What the footer must show under a column: the row count, a money sum or a quantity sum, each
// after the column's own caption text ("Toplam " or nothing).
struct Alt {
    enum Tur { Adet, Tutar, Miktar };
    QString baslik;
    Tur tur;
    QString onEk;
};

QString beklenenAlt(const GridView *g, const Alt &a)
{
    const int c = kolonNo(g, a.baslik);
    switch (a.tur) {
    case Alt::Adet:
        return a.onEk + QString::number(g->model()->rowCount());
    case Alt::Tutar:
        return a.onEk + para::tutarYaz(kurusToplami(g, c));
    case Alt::Miktar:
        return a.onEk + QLocale(QLocale::Turkish).toString(qlonglong(kurusToplami(g, c) / 100));
    }
    return {};
}

// The rep logged in on the demo's day, the window as large as a desk screen.
struct PlasiyerYuruyusu : PanelOrtami {
    PlasiyerYuruyusu()
    {
        fx.saat.set(kDemoGunu);
        plasiyerKur();
    }
    TfrmListeMain &frm() const { return *fx.frm; }
    const db::Database &db() const { return fx.companyDb.db(); }
    QString kod() const { return fx.frm->user().CariPlasiyerKodu; }
};

// One page of the round: the page, how the rep loads it (the range he picks and the button he
// presses; it answers the grid he then reads), the totals under the grid and what else he does
// or sees there. A page the other panel pieces bring later gets its row here.
struct Adim {
    QString resim;
    QWidget *TfrmListeMain::*sayfa;
    std::function<GridView *(PlasiyerYuruyusu &, QWidget *)> yukle;
    QList<Alt> altlar;
    std::function<void(PlasiyerYuruyusu &, QWidget *, GridView *)> sonra;
};

template <typename T>
T *icerik(QWidget *tab)
{
    T *s = tab->findChild<T *>();
    EXPECT_NE(s, nullptr) << tab->objectName().toStdString();
    return s;
}

// "Yanıt" of an order with a note, typed in its pop-up editor: stored with no save button.
void siparisiYanitla(PlasiyerYuruyusu &y, QWidget *tab, GridView *g)
{
    auto *s = icerik<TPlasiyerSiparisAnalizSayfasi>(tab);
    const int mesaj = kolonNo(g, QStringLiteral("Mesaj")), yanit = kolonNo(g, QStringLiteral("Yanıt"));
    int satir = -1;
    for (int r = 0; r < g->model()->rowCount() && satir < 0; ++r)
        if (!sutun(g, mesaj)[r].isEmpty() && sutun(g, yanit)[r].isEmpty())
            satir = r;
    ASSERT_GE(satir, 0) << "an order of the day waits for an answer";
    const qlonglong no = sutun(g, kolonNo(g, QStringLiteral("Siparis No")))[satir].toLongLong();

    // The order in focus shows its lines under it.
    g->setCurrentIndex(g->model()->index(satir, 0));
    const int kalem = y.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no = :N"),
                                    {{QStringLiteral("N"), no}}).toInt();
    ASSERT_GT(kalem, 0);
    EXPECT_EQ(s->grdPSiparisView2->model()->rowCount(), kalem);

    const QString cevap = QStringLiteral("Bugün öğleden sonra kargoya verilecek.");
    const QModelIndex hucre = g->model()->index(satir, yanit);
    g->scrollTo(hucre);
    const QRect yer = g->visualRect(hucre);
    const bool acildi = modalPencereIle<QDialog>(
        [&] {
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, yer.center());
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, yer.center());
        },
        [&](QDialog &d) {
            auto *metin = d.findChild<QPlainTextEdit *>();
            ASSERT_NE(metin, nullptr);
            metin->setPlainText(cevap);
            ekranResmiKaydet(d, QStringLiteral("plasiyer_yuruyus_yanit"));
            auto *dugmeler = d.findChild<QDialogButtonBox *>();
            ASSERT_NE(dugmeler, nullptr);
            dugmeler->button(QDialogButtonBox::Ok)->click();
        });
    ASSERT_TRUE(acildi);
    EXPECT_EQ(y.db().scalar(QStringLiteral("SELECT siparis_yanit FROM tb_siparis WHERE siparis_no = :N"),
                            {{QStringLiteral("N"), no}}).toString(), cevap);
    int gosterilen = -1;
    for (int r = 0; r < g->model()->rowCount(); ++r)
        if (sutun(g, kolonNo(g, QStringLiteral("Siparis No")))[r].toLongLong() == no)
            gosterilen = r;
    ASSERT_GE(gosterilen, 0);
    EXPECT_EQ(sutun(g, yanit)[gosterilen], cevap);
    // The page's picture shows the note and its answer side by side.
    g->horizontalScrollBar()->setValue(0);
    g->scrollTo(g->model()->index(gosterilen, yanit));
}

// A double-click on a visit opens the visit form of its customer and day with that day's
// collections.
void ziyaretiAc(PlasiyerYuruyusu &y, QWidget *, GridView *g)
{
    const int tutar = kolonNo(g, QStringLiteral("Tahsilat Miktarı"));
    int satir = -1;
    for (int r = 0; r < g->model()->rowCount() && satir < 0; ++r)
        if (g->model()->data(g->model()->index(r, tutar), Qt::EditRole).toDouble() > 0)
            satir = r;
    ASSERT_GE(satir, 0) << "a visit with collections";
    const QString cari = sutun(g, kolonNo(g, QStringLiteral("Cari Kod")))[satir];
    const QString isim = sutun(g, kolonNo(g, QStringLiteral("Cari İsim")))[satir];
    const QDate gun = QDate::fromString(sutun(g, kolonNo(g, QStringLiteral("Tarih")))[satir], QStringLiteral("dd.MM.yyyy"));
    const db::Params p = {{QStringLiteral("C"), cari}, {QStringLiteral("T"), gun.toString(Qt::ISODate)}};
    const int tahsilat = y.db().scalar(QStringLiteral("SELECT COUNT(*) FROM TB_TAHSILATLISTESI"
                                                      " WHERE TL_CARIKOD = :C AND TL_TARIH = :T"), p).toInt();
    const QRect yer = g->visualRect(g->model()->index(satir, kolonNo(g, QStringLiteral("Cari İsim"))));
    const bool acildi = modalPencereIle<TfrmTahsilat>(
        [&] {
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, yer.center());
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, yer.center());
        },
        [&](TfrmTahsilat &d) {
            EXPECT_EQ(d.edtCariKod->text(), cari);
            EXPECT_EQ(d.edtCariIsim->text(), isim);
            EXPECT_EQ(d.fdate, gun);
            EXPECT_EQ(d.grdOdemeView->model()->rowCount(), tahsilat);
            ekranResmiKaydet(d, QStringLiteral("plasiyer_yuruyus_ziyaret_formu"));
        });
    ASSERT_TRUE(acildi);
}

// One bar per row the grid shows, with the row's caption and value, the first row on top.
void grafikGridiIzler(const TAnalizGrafigi *grafik, const GridView *g, int etiket, int deger)
{
    ASSERT_NE(grafik, nullptr);
    EXPECT_TRUE(grafik->isVisible());
    // The chart has the larger part of the page beside its grid.
    EXPECT_GT(grafik->width(), g->width());
    EXPECT_GE(grafik->height(), 400);
    EXPECT_EQ(grafik->kategoriler(), sutun(g, etiket));
    ASSERT_EQ(grafik->cubuklar()->count(), g->model()->rowCount());
    for (int r = 0; r < g->model()->rowCount(); ++r)
        EXPECT_DOUBLE_EQ(grafik->cubuklar()->at(g->model()->rowCount() - 1 - r),
                         g->model()->data(g->model()->index(r, deger), Qt::EditRole).toDouble()) << r;
}

QList<Adim> yuruyus()
{
    const QDate bugun = kDemoGunu.date();
    return {
        {QStringLiteral("siparis_analiz"), &TfrmListeMain::tabBugunSiparis,
         [bugun](PlasiyerYuruyusu &, QWidget *tab) {
             auto *s = icerik<TPlasiyerSiparisAnalizSayfasi>(tab);
             // The orders of the day, as the page opens after login.
             EXPECT_EQ(s->dtPAnalizBas->date(), bugun);
             EXPECT_EQ(s->dtPAnalizBit->date(), bugun);
             s->btnPAnalizGetir->click();
             return s->grdPSiparisView1;
         },
         {{QStringLiteral("Siparis No"), Alt::Adet, {}}, {QStringLiteral("Genel Toplam"), Alt::Tutar, {}}},
         &siparisiYanitla},
        {QStringLiteral("bildirim"), &TfrmListeMain::tabPlasiyerBildirim,
         [](PlasiyerYuruyusu &, QWidget *tab) {
             // Showing the page loads the notices.
             return icerik<TPlasiyerBildirimSayfasi>(tab)->grdPlasiyerBildirimView;
         },
         {{QStringLiteral("Açıklama"), Alt::Adet, {}}},
         {}},
        {QStringLiteral("sanal_pos"), &TfrmListeMain::tabPlsSanalPOS,
         [bugun](PlasiyerYuruyusu &, QWidget *tab) {
             auto *s = icerik<TSanalPosRaporuSayfasi>(tab);
             // The day's card payments, as the page opens after login.
             EXPECT_EQ(s->dtsPlsSanalPOSBas->date(), bugun);
             EXPECT_EQ(s->dtsPlsSanalPOSBit->date(), bugun);
             s->btnPlsSanalPos->click();
             return s->grdPlsSanalPOSView;
         },
         {{QStringLiteral("Tutar"), Alt::Tutar, "Toplam "}},
         {}},
        {QStringLiteral("arama_sorgulama"), &TfrmListeMain::tabAramaSorgulama,
         [bugun](PlasiyerYuruyusu &, QWidget *tab) {
             auto *s = icerik<TAramaSorgulamaSayfasi>(tab);
             EXPECT_EQ(s->dtSorguBas->date(), QDate(bugun.year(), 1, 1));
             EXPECT_EQ(s->dtSorguBit->date(), QDate(bugun.year(), 12, 31));
             s->btnSorguGetir->click();
             return s->grdAramaSorgulamaView;
         },
         {{QStringLiteral("Cari Kodu"), Alt::Adet, {}}},
         {}},
        {QStringLiteral("online_musteri"), &TfrmListeMain::tabOnline,
         [](PlasiyerYuruyusu &y, QWidget *tab) {
             // A customer of his is working in the client right now.
             canli::BaglantiKaydet(y.db(), companydb::kDemoDealerCode + QStringLiteral(".t2.v1.0"),
                                   QStringLiteral("sirket"));
             auto *s = icerik<TOnlineMusteriSayfasi>(tab);
             s->btnUpdate->click();
             return s->grdOnlineView;
         },
         {{QStringLiteral("Cari Kodu"), Alt::Adet, "Adet "}},
         {}},
        {QStringLiteral("bekleyen_irsaliyeler"), &TfrmListeMain::tabBekleyenIrsaliyeler,
         [](PlasiyerYuruyusu &, QWidget *tab) {
             auto *s = icerik<TBekleyenIrsaliyelerSayfasi>(tab);
             s->btnPlasiyerIrsaliye->click();
             return s->grdIrsaliyeView;
         },
         {{QStringLiteral("Tarih"), Alt::Adet, "Adet "}, {QStringLiteral("Genel toplam"), Alt::Tutar, "Toplam "}},
         {}},
        {QStringLiteral("tahsilat_listesi"), &TfrmListeMain::tabTahsil,
         [bugun](PlasiyerYuruyusu &, QWidget *tab) {
             auto *s = icerik<TTahsilatListesiSayfasi>(tab);
             s->dtTahsilatBas->setDate(bugun.addDays(-6));
             s->dtTahsilatBit->setDate(bugun);
             s->btnTahsilatGetir->click();
             return s->grdUListesiView;
         },
         {{QStringLiteral("Plasiyer Kodu"), Alt::Adet, {}}, {QStringLiteral("Tahsilat Miktarı"), Alt::Tutar, "Toplam "}},
         &ziyaretiAc},
        {QStringLiteral("siparis_bakiye"), &TfrmListeMain::tabMusteriSiparisBakiye,
         [](PlasiyerYuruyusu &, QWidget *tab) {
             auto *s = icerik<TMusteriSiparisBakiyeSayfasi>(tab);
             s->btnSiparisBakiye->click();
             return s->grdSiparisBakiyeView;
         },
         {{QStringLiteral("Kalan Miktar"), Alt::Miktar, {}}, {QStringLiteral("Kalan Tutar"), Alt::Tutar, "Toplam "}},
         [](PlasiyerYuruyusu &y, QWidget *tab, GridView *g) {
             // The quantities and their totals stand at the right end.
             g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
             EXPECT_FALSE(g->footerCellRect(kolonNo(g, QStringLiteral("Kalan Tutar"))).isEmpty());
             y.resim(y.frm().pgcPlasiyer, tab, y.frm().tabPlasiyer, QStringLiteral("plasiyer_yuruyus_06_siparis_bakiye_sag"));
             g->horizontalScrollBar()->setValue(0);
         }},
        {QStringLiteral("prim"), &TfrmListeMain::tabPlasiyerPrim,
         [bugun](PlasiyerYuruyusu &, QWidget *tab) {
             auto *s = icerik<TPlasiyerPrimSayfasi>(tab);
             // The year so far, as the page opens after login.
             EXPECT_EQ(s->dtBas->date(), QDate(bugun.year(), 1, 1));
             EXPECT_EQ(s->dtBit->date(), QDate(bugun.year(), 12, 31));
             s->btnGetir->click();
             return s->grdPrim;
         },
         {{QStringLiteral("Tutar"), Alt::Tutar, "Toplam "}, {QStringLiteral("Prim"), Alt::Tutar, "Toplam "}},
         {}},
        {QStringLiteral("bolge_yaslandirma"), &TfrmListeMain::tabBolgeYaslandirma,
         [](PlasiyerYuruyusu &, QWidget *tab) {
             auto *s = icerik<TBolgeYaslandirmaSayfasi>(tab);
             s->btnYaslandirmaYenile->click();
             return s->grdYaslandirma;
         },
         {{QStringLiteral("Bakiye"), Alt::Tutar, {}}},
         [](PlasiyerYuruyusu &y, QWidget *, GridView *g) {
             for (const QString &kod : sutun(g, kolonNo(g, QStringLiteral("Plasiyer Kodu"))))
                 EXPECT_EQ(kod, y.kod());
         }},
        {QStringLiteral("marka_analizi"), &TfrmListeMain::tabMarkaPlasiyerAnaliz,
         [](PlasiyerYuruyusu &, QWidget *tab) {
             auto *s = icerik<TPlasiyerMarkaAnalizSayfasi>(tab);
             s->cmbBasAy->setCurrentIndex(s->cmbBasAy->findData(1));
             s->cmbBitAy->setCurrentIndex(s->cmbBitAy->findData(12));
             s->btnGetir->click();
             return s->grdMarka;
         },
         {{QStringLiteral("SATIŞ TUTARI"), Alt::Tutar, "Toplam "}},
         [](PlasiyerYuruyusu &, QWidget *tab, GridView *g) {
             EXPECT_GT(g->model()->rowCount(), 2);
             grafikGridiIzler(icerik<TPlasiyerMarkaAnalizSayfasi>(tab)->grfMarka, g, 0, 1);
         }},
        {QStringLiteral("tahsilat_iade_analizi"), &TfrmListeMain::tabTahsilatIadeAnaliz,
         [](PlasiyerYuruyusu &, QWidget *tab) {
             auto *s = icerik<TTahsilatIadeAnalizSayfasi>(tab);
             s->cmbTahsilatAnalizBas->setCurrentIndex(s->cmbTahsilatAnalizBas->findData(1));
             s->cmbTahsilatAnalizBit->setCurrentIndex(s->cmbTahsilatAnalizBit->findData(12));
             s->btnTahsilatAnalizi->click();
             return s->grdTahsilatAnaliz;
         },
         {},
         [](PlasiyerYuruyusu &, QWidget *tab, GridView *g) {
             EXPECT_EQ(g->model()->rowCount(), 6);
             // Returns and collections of the year: shares above nil.
             EXPECT_GT(kurusToplami(g, 1), 0);
             grafikGridiIzler(icerik<TTahsilatIadeAnalizSayfasi>(tab)->grfTahsilatAnaliz, g, 0, 1);
         }},
    };
}

} // namespace

TEST(PlasiyerPanelYuruyusu, TheRepWalksEveryBuiltPageOfHisPanelAndSeesHisRows)
{
    PlasiyerYuruyusu y;
    TfrmListeMain &frm = y.frm();
    ASSERT_FALSE(y.kod().isEmpty());

    // "Plasiyer" opens his panel, at the order analysis.
    ASSERT_TRUE(frm.btnPlasiyer->isVisible());
    frm.btnPlasiyer->click();
    EXPECT_EQ(frm.pgcWorkArea->currentWidget(), frm.tabPlasiyer);
    SayfaKontrol *pgc = frm.pgcPlasiyer;
    EXPECT_EQ(pgc->currentWidget(), frm.tabBugunSiparis);
    QStringList basliklar;
    for (int i = 0; i < pgc->count(); ++i)
        basliklar << pgc->tabText(i);
    EXPECT_EQ(basliklar, kSayfalar);

    const QList<Adim> adimlar = yuruyus();
    QStringList yurunen, yuruyulmeyen;
    for (int i = 0; i < pgc->count(); ++i) {
        QWidget *tab = pgc->widget(i);
        const Adim *adim = nullptr;
        for (const Adim &a : adimlar)
            if (frm.*a.sayfa == tab)
                adim = &a;
        if (!adim) {
            yuruyulmeyen << pgc->tabText(i);
            continue;
        }
        const QString baslik = pgc->tabText(i);
        SCOPED_TRACE(baslik.toStdString());
        yurunen << baslik;
        ASSERT_TRUE(pgc->sayfaAc(tab));
        ASSERT_TRUE(tab->isVisible());
        ASSERT_EQ(SayfaKontrol::yerTutucu(tab), nullptr) << "the page is built";

        GridView *g = adim->yukle(y, tab);
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(g->isVisible());
        ASSERT_GT(g->model()->rowCount(), 0) << "the rep sees rows";
        // Every caption fits its column: on one line, or on two where the list wraps its captions
        // (then each word fits and the header has room for both lines).
        const QHeaderView *ust = g->horizontalHeader();
        const auto *gm = qobject_cast<const GridModel *>(g->model());
        const bool ikiSatir = gm && gm->gridLayout().wrapCaptions;
        if (ikiSatir)
            EXPECT_GE(ust->height(), 2 * ust->fontMetrics().height());
        for (const int c : g->visibleColumnsInViewOrder()) {
            const QString yazi = g->model()->headerData(c, Qt::Horizontal).toString().trimmed();
            const QStringList parcalar = ikiSatir ? yazi.split(QLatin1Char(' ')) : QStringList{yazi};
            EXPECT_LE(parcalar.size(), ikiSatir ? 2 : 1) << yazi.toStdString();
            for (const QString &parca : parcalar)
                EXPECT_GE(ust->sectionSize(c), ust->fontMetrics().horizontalAdvance(parca) + 2) << yazi.toStdString();
        }
        for (const Alt &a : adim->altlar) {
            ASSERT_GE(kolonNo(g, a.baslik), 0) << a.baslik.toStdString();
            EXPECT_TRUE(g->footer()->isVisible());
            EXPECT_EQ(g->footer()->text(kolonNo(g, a.baslik)), beklenenAlt(g, a)) << a.baslik.toStdString();
        }
        if (adim->sonra)
            adim->sonra(y, tab, g);
        y.resim(pgc, tab, frm.tabPlasiyer,
                QStringLiteral("plasiyer_yuruyus_%1_%2").arg(i + 1, 2, 10, QLatin1Char('0')).arg(adim->resim));
    }
    // Every row of the round found its page, in the panel's order.
    EXPECT_EQ(yurunen.size(), adimlar.size()) << yurunen.join(QLatin1Char('|')).toStdString();
    for (const QString &b : yuruyulmeyen)
        EXPECT_TRUE(kSayfalar.contains(b)) << b.toStdString();
    EXPECT_TRUE(y.fx.gosterilenMesajlar().isEmpty()) << y.fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
}

TEST(PlasiyerPanelYuruyusu, TheToolBarCardShowsTheRepAndHisPanelKeepsTheStockPagesInPlace)
{
    PlasiyerYuruyusu y;
    TfrmListeMain &frm = y.frm();
    const companydb::DemoLogin rep = y.fx.companyDb.login(QStringLiteral("plasiyer"));
    const db::ResultSet kart = y.db().query(QStringLiteral("SELECT ACIKLAMA, CEPTEL, EMAIL FROM TB_PLSKAYIT WHERE KOD = :K"),
                                            {{QStringLiteral("K"), y.kod()}});
    ASSERT_EQ(kart.rowCount(), 1);
    EXPECT_EQ(kart.str(0, 0), rep.name);
    ASSERT_FALSE(kart.str(0, 1).isEmpty());
    EXPECT_TRUE(frm.grpTemsilci->isVisible());
    EXPECT_EQ(frm.lblTemsilciAdi->text(), rep.name);
    EXPECT_EQ(frm.lblTemsilciCep->text(), kart.str(0, 1));
    EXPECT_EQ(frm.lblTemsilciMail->text(), kart.str(0, 2));
    for (QLabel *l : {frm.lblTemsilciAdi, frm.lblTemsilciCep, frm.lblTemsilciMail}) {
        EXPECT_TRUE(l->isVisible()) << l->objectName().toStdString();
        // The whole text fits the card.
        EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
    }
    frm.btnPlasiyer->click();
    ekranResmiKaydet(*frm.grpTemsilci, QStringLiteral("plasiyer_yuruyus_temsilci_karti"));

    // The stock reports and the watch list check stand where the design puts them.
    SayfaKontrol *pgc = frm.pgcPlasiyer;
    const QList<std::pair<QWidget *, QString>> yerler = {{frm.tabHareketsizStok, "Hareketsiz Stok"},
                                                        {frm.tabFiyatDegisenler, "Fiyatı Değişen Ürünler"},
                                                        {frm.tabTakipKontrol, "Takip Listesi Kontrol"}};
    for (const auto &[tab, baslik] : yerler) {
        const int i = pgc->indexOf(tab);
        EXPECT_EQ(i, kSayfalar.indexOf(baslik)) << baslik.toStdString();
        EXPECT_EQ(pgc->tabText(i), baslik);
    }
}
