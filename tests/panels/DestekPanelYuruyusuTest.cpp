// A support user's walk through "Satış Destek" in the assembled window: every page in the order of
// its tabs, each list loaded by its own button with rows of the demo data, and the six buttons of
// "İşlemler" where the user sees them, each opening its dialog or calling its hook. With
// LURDA_EKRAN_KLASORU set, every page and every dialog is saved there as a picture.

#include "PanelOrtami.h"
#include "mainwindow/EkranResmi.h"

#include "finance/FinansGridSayfasi.h"
#include "orders/SevkListesiSayfasi.h"
#include "orders/SiparisOnaySayfasi.h"
#include "orders/frmMarkaSiparisKapatma.h"
#include "orders/frmSiparisBirlestirme.h"
#include "orders/frmSiparisKapatma.h"
#include "panels/MarkaSatisAnalizSayfasi.h"
#include "panels/TumPlasiyerPrimSayfasi.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <stdexcept>

namespace {

const QStringList kSayfalar = {"Sipariş Onay", "Sipariş Bakiye İşlemleri", "Sevke Hazır", "Sevk Edilemeyen",
                               "Tüm Plasiyer Prim Hesabı", "Kritik Stok Raporu", "Marka Satiş Analizi", "BA - BS",
                               "İşlemler"};
const QStringList kIslemler = {"Tamamlayıcı Ürün Tanımlama", "Muadil Ürün Tanımlama", "Robot Kelime Kayıtları",
                               "Sipariş Kapatma", "Marka Bazında Sipariş Kapatma", "Sipariş İrsaliyeleştirme"};

// The support desk on the demo's own day, its area in front.
class DestekOrtami : public PanelOrtami {
public:
    DestekOrtami()
    {
        fx.saat.set(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
        destekKur();
        fx.frm->btnSatisDestekClick();
    }
    TfrmListeMain &frm() { return *fx.frm; }

    // Opens the page as the user does, by its tab, and lets it lay itself out.
    void ac(QWidget *tab)
    {
        SayfaKontrol *alan = frm().pgcSatisDestek;
        ASSERT_TRUE(alan->isTabVisible(alan->indexOf(tab))) << tab->objectName().toStdString();
        alan->tabBar()->setCurrentIndex(alan->indexOf(tab));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // The buttons of "İşlemler" in reading order: top row first, left to right.
    QList<QPushButton *> islemDugmeleri()
    {
        auto *panel = frm().tabIslemler->findChild<QWidget *>(QStringLiteral("pnlIslemler"));
        if (!panel)
            return {};
        QList<QPushButton *> out = panel->findChildren<QPushButton *>();
        std::sort(out.begin(), out.end(), [panel](QPushButton *a, QPushButton *b) {
            const QPoint pa = a->mapTo(panel, QPoint(0, 0)), pb = b->mapTo(panel, QPoint(0, 0));
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        return out;
    }

    QPushButton *islemDugmesi(const QString &baslik)
    {
        for (QPushButton *d : islemDugmeleri())
            if (d->text() == baslik)
                return d;
        ADD_FAILURE() << baslik.toStdString();
        return nullptr;
    }

    // The rep of the demo dealer: his premiums and brand sales are in the demo data.
    QString plasiyer()
    {
        return fx.companyDb.db()
            .scalar(QStringLiteral("SELECT PLASIYER_KODU FROM tb_carisabit WHERE CARI_KOD = :C"),
                    {{QStringLiteral("C"), companydb::kDemoDealerCode}})
            .toString();
    }
};

QStringList sekmeler(const SayfaKontrol *alan)
{
    QStringList out;
    for (int i = 0; i < alan->count(); ++i)
        if (alan->isTabVisible(i))
            out << alan->tabText(i);
    return out;
}

int satirSayisi(const GridView *g) { return g->model()->rowCount(); }

} // namespace

TEST(DestekPanelYuruyusu, EveryPageInTurnShowsTheDemoRowsItsButtonLoads)
{
    DestekOrtami o;
    TfrmListeMain &frm = o.frm();
    ASSERT_EQ(frm.pgcWorkArea->currentWidget(), frm.tabSatisDestek);
    EXPECT_EQ(sekmeler(frm.pgcSatisDestek), kSayfalar);

    const QString rep = o.plasiyer();
    ASSERT_FALSE(rep.isEmpty());
    auto *prim = o.sayfa<TTumPlasiyerPrimSayfasi>(frm.tabPrim);
    auto *marka = o.sayfa<TMarkaSatisAnalizSayfasi>(frm.tabMarkaSatisAnaliz);
    ASSERT_TRUE(prim && marka);

    // Each page with its loading button and the grid that shows what it loaded; the premium and
    // brand pages first get the rep chosen in their picker.
    struct Adim {
        QWidget *tab;
        const char *resim;
        std::function<void()> yukle;
        std::function<GridView *()> grid;
    };
    const auto sevk = [&](QWidget *tab) { return o.sayfa<TSevkListesiSayfasi>(tab); };
    const auto plasiyerSec = [&](QComboBox *kutu) {
        const int i = kutu->findText(rep);
        ASSERT_GE(i, 0) << rep.toStdString();
        kutu->setCurrentIndex(i);
    };
    const QList<Adim> adimlar = {
        {frm.tabSiparisOnay, "destek_siparis_onay", [&] { frm.siparisOnaySayfasi()->btnYenile->click(); },
         [&] { return frm.siparisOnaySayfasi()->cxGridDBTableView8; }},
        {frm.tabSiparisBakiyeIslem, "destek_siparis_bakiye_islemleri", [&] { sevk(frm.tabSiparisBakiyeIslem)->btnYenile->click(); },
         [&] { return sevk(frm.tabSiparisBakiyeIslem)->grid; }},
        {frm.tabSevkHazir, "destek_sevke_hazir", [&] { sevk(frm.tabSevkHazir)->btnYenile->click(); },
         [&] { return sevk(frm.tabSevkHazir)->grid; }},
        {frm.tabSevkEdilemeyen, "destek_sevk_edilemeyen", [&] { sevk(frm.tabSevkEdilemeyen)->btnYenile->click(); },
         [&] { return sevk(frm.tabSevkEdilemeyen)->grid; }},
        {frm.tabPrim, "destek_tum_plasiyer_prim",
         [&] {
             plasiyerSec(prim->cmbPlasiyer);
             prim->btnGetir->click();
         },
         [&] { return prim->grdPrim; }},
        {frm.tabKritikStok, "destek_kritik_stok", {}, {}},
        {frm.tabMarkaSatisAnaliz, "destek_marka_satis_analizi",
         [&] {
             plasiyerSec(marka->cmbPlasiyer);
             marka->btnGetir->click();
         },
         [&] { return marka->grdMarka; }},
        {frm.tabBABSFull, "destek_ba_bs", [&] { frm.tabBABSFull->findChild<QPushButton *>(QStringLiteral("btnBABS"))->click(); },
         [&] { return o.sayfa<TFinansGridSayfasi>(frm.tabBABSFull)->grid(); }},
        {frm.tabIslemler, "destek_islemler", {}, {}},
    };
    ASSERT_EQ(adimlar.size(), kSayfalar.size());

    for (const Adim &a : adimlar) {
        SCOPED_TRACE(a.resim);
        o.ac(a.tab);
        EXPECT_EQ(frm.pgcSatisDestek->currentWidget(), a.tab);
        if (a.yukle) {
            GridView *g = a.grid();
            ASSERT_NE(g, nullptr);
            EXPECT_TRUE(g->isVisible());
            a.yukle();
            EXPECT_GT(satirSayisi(g), 0);
        }
        o.resim(frm.pgcSatisDestek, a.tab, frm.tabSatisDestek, QString::fromLatin1(a.resim));
    }
    EXPECT_TRUE(o.fx.gosterilenMesajlar().isEmpty()) << o.fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
}

TEST(DestekPanelYuruyusu, IslemlerButtonsOpenTheirDialogsAndHooks)
{
    DestekOrtami o;
    TfrmListeMain &frm = o.frm();
    QStringList cagrilan;
    frm.kancalar.tamamlayiciUrunTanimlama = [&] { cagrilan << QStringLiteral("tamamlayici"); };
    frm.kancalar.muadilUrunTanimlama = [&] { cagrilan << QStringLiteral("muadil"); };
    frm.kancalar.robotKelimeKayitlari = [&] { cagrilan << QStringLiteral("robot"); };
    o.ac(frm.tabIslemler);

    for (const QString &baslik : kIslemler.mid(0, 3)) {
        QPushButton *d = o.islemDugmesi(baslik);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->isEnabled()) << baslik.toStdString();
        d->click();
    }
    EXPECT_EQ(cagrilan, (QStringList{"tamamlayici", "muadil", "robot"}));

    // A dialog that fails reaches the program's error handler, not past the click.
    QStringList hatalar;
    frm.kancalar.hataRaporla = [&](const std::exception &e) { hatalar << QString::fromUtf8(e.what()); };
    frm.kancalar.robotKelimeKayitlari = [] { throw std::runtime_error("robot tablosu yok"); };
    o.islemDugmesi(kIslemler[2])->click();
    EXPECT_EQ(hatalar, QStringList{"robot tablosu yok"});

    // The three order dialogs, each shown with a list of the demo dealer's open lines.
    EXPECT_TRUE(modalPencereIle<TfrmSiparisKapatma>([&] { o.islemDugmesi(kIslemler[3])->click(); }, [&](TfrmSiparisKapatma &d) {
        d.resize(1150, 520);
        d.edtCariKodu->setText(companydb::kDemoDealerCode);
        d.btnStokGetir->click();
        EXPECT_TRUE(d.listeAcik());
        EXPECT_GT(satirSayisi(d.grdStokView), 0);
        ekranResmiKaydet(d, QStringLiteral("destek_dlg_siparis_kapatma"));
    }));
    EXPECT_TRUE(modalPencereIle<TfrmMarkaSiparisKapatma>([&] { o.islemDugmesi(kIslemler[4])->click(); }, [&](TfrmMarkaSiparisKapatma &d) {
        d.resize(1150, 520);
        const QString marka = o.fx.companyDb.db()
                                  .scalar(QStringLiteral("SELECT s.MARKA FROM TBLSIPATRA t JOIN TB_STOKSABIT s ON s.STOK_KODU = t.STOK_KODU"
                                                         " WHERE t.STHAR_HTUR = 'H' AND t.STHAR_CARIKOD = :C ORDER BY t.INCKEYNO"),
                                          {{QStringLiteral("C"), companydb::kDemoDealerCode}})
                                  .toString();
        ASSERT_FALSE(marka.isEmpty());
        d.edtMarka->setText(marka);
        d.btnStokGetir->click();
        EXPECT_TRUE(d.listeAcik());
        EXPECT_GT(satirSayisi(d.grdStokView), 0);
        ekranResmiKaydet(d, QStringLiteral("destek_dlg_marka_siparis_kapatma"));
    }));
    EXPECT_TRUE(modalPencereIle<TfrmSiparisBirlestirme>([&] { o.islemDugmesi(kIslemler[5])->click(); }, [&](TfrmSiparisBirlestirme &d) {
        d.resize(1300, 560);
        d.edtCariKodu->setText(companydb::kDemoDealerCode);
        ASSERT_TRUE(d.edtCariKoduExit());
        d.btnStokGetir->click();
        EXPECT_TRUE(d.listeAcik());
        EXPECT_GT(satirSayisi(d.grdStok), 0);
        ekranResmiKaydet(d, QStringLiteral("destek_dlg_siparis_irsaliyelestirme"));
    }));
    EXPECT_EQ(cagrilan.size(), 3); // no order dialog went through a maintenance hook
}

// While a maintenance dialog is not there, its button says so and cannot be pressed; once a work
// area fills the hook, the button works the next time the page shows.
TEST(DestekPanelYuruyusu, ButtonWithoutItsDialogIsDisabledAndSaysWhy)
{
    DestekOrtami o;
    TfrmListeMain &frm = o.frm();
    frm.kancalar.tamamlayiciUrunTanimlama = {};
    frm.kancalar.muadilUrunTanimlama = {};
    frm.kancalar.robotKelimeKayitlari = {};
    o.ac(frm.tabIslemler);
    for (const QString &baslik : kIslemler) {
        SCOPED_TRACE(baslik.toStdString());
        QPushButton *d = o.islemDugmesi(baslik);
        ASSERT_NE(d, nullptr);
        const bool bekleyen = kIslemler.indexOf(baslik) < 3;
        EXPECT_EQ(d->isEnabled(), !bekleyen);
        EXPECT_EQ(d->toolTip(), bekleyen ? QStringLiteral("Bu işlem henüz kullanılamıyor.") : QString());
    }
    ekranResmiKaydet(*frm.pgcSatisDestek, QStringLiteral("destek_islemler_bekleyen"));

    int cagri = 0;
    frm.kancalar.muadilUrunTanimlama = [&] { ++cagri; };
    o.ac(frm.tabBABSFull);
    o.ac(frm.tabIslemler);
    QPushButton *muadil = o.islemDugmesi(kIslemler[1]);
    EXPECT_TRUE(muadil->isEnabled());
    EXPECT_TRUE(muadil->toolTip().isEmpty());
    muadil->click();
    EXPECT_EQ(cagri, 1);
    EXPECT_FALSE(o.islemDugmesi(kIslemler[0])->isEnabled());
}

// The user reads the buttons as the design lists them: two rows of three, left to right, all of
// one size, none over another and every caption whole; and so at a small window too.
TEST(DestekPanelYuruyusu, IslemlerButtonsStandInTheDesignOrderAsOneGrid)
{
    DestekOrtami o;
    TfrmListeMain &frm = o.frm();
    for (const QSize &pencere : {QSize(1400, 800), QSize(1024, 600)}) {
        SCOPED_TRACE(pencere.width());
        frm.resize(pencere);
        o.ac(frm.tabIslemler);
        const QList<QPushButton *> dugmeler = o.islemDugmeleri();
        QStringList basliklar;
        for (const QPushButton *d : dugmeler)
            basliklar << d->text();
        EXPECT_EQ(basliklar, kIslemler);
        ASSERT_EQ(dugmeler.size(), 6);

        auto *panel = frm.tabIslemler->findChild<QWidget *>(QStringLiteral("pnlIslemler"));
        QList<QRect> yerler;
        for (const QPushButton *d : dugmeler)
            yerler << QRect(d->mapTo(panel, QPoint(0, 0)), d->size());
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(basliklar[i].toStdString());
            EXPECT_TRUE(dugmeler[i]->isVisible());
            EXPECT_EQ(yerler[i].size(), yerler[0].size());
            EXPECT_EQ(yerler[i].top(), yerler[i < 3 ? 0 : 3].top());   // row
            EXPECT_EQ(yerler[i].left(), yerler[i % 3].left());         // column
            EXPECT_TRUE(frm.tabIslemler->rect().contains(QRect(dugmeler[i]->mapTo(frm.tabIslemler, QPoint(0, 0)), yerler[i].size())));
            EXPECT_LT(dugmeler[i]->fontMetrics().horizontalAdvance(basliklar[i]), yerler[i].width() - 8);
            for (int j = i + 1; j < 6; ++j)
                EXPECT_FALSE(yerler[i].intersects(yerler[j])) << basliklar[j].toStdString();
        }
        EXPECT_LT(yerler[0].right(), yerler[1].left());
        EXPECT_LT(yerler[0].bottom(), yerler[3].top());
    }
}
