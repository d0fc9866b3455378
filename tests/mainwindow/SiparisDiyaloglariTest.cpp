// The order dialogs opened through the assembled window: the equivalents window from the product
// search and the basket with the grid's column choices, the balance views from the product list's
// menu, and the basket move from the basket's menu, which reloads the basket.

#include "AnaPencereFixture.h"

#include "basket/SepetKolonlari.h"
#include "basket/SepetSayfasi.h"
#include "common/grid/GridView.h"
#include "mainwindow/search/AramaSayfasi.h"
#include "orders/frmMuadilSiparis.h"
#include "orders/frmMusteriSiparis.h"
#include "orders/frmMusteriSiparisCari.h"
#include "orders/frmSepetCariDegistirme.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs ac and, once a modal window is on screen, hands it to adim; a window still open afterwards
// is cancelled. The name of the class of the window that showed, empty when none did.
QString modalIle(const std::function<void()> &ac, const std::function<void(QDialog &)> &adim = {})
{
    // Holds the class name of the first dialog handled; once it is set, later ticks do nothing.
    QString sinif;
    QTimer bekle;
    // The timer keeps firing every 10 ms inside the modal loop that ac starts, and that is how the
    // dialog gets reached.
    bekle.setInterval(10);
    QObject::connect(&bekle, &QTimer::timeout, [&] {
        auto *dlg = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // Ticks before a modal QDialog is active, and every tick after the first one handled, are
        // ignored.
        if (!dlg || !sinif.isEmpty())
            return;
        sinif = QString::fromLatin1(dlg->metaObject()->className());
        if (adim)
            adim(*dlg);
        // If adim left the dialog open, it is rejected so that ac's modal loop ends.
        if (dlg->isVisible())
            dlg->done(QDialog::Rejected);
    });
    bekle.start();
    // Blocks for as long as a modal dialog runs. If none appears, ac simply returns and the empty
    // sinif is returned; the timer ends with the function.
    ac();
    return sinif;
}

// The lowest equivalence group with at least two active products; the result is an empty string
// when the data has none.
QString muadilGrubu(AnaPencereFixture &fx)
{
    return fx.companyDb.db()
        .scalar(QStringLiteral("SELECT MUADILID FROM TB_STOKSABIT WHERE MUADILID > 0 AND PASIF = 0"
                               " GROUP BY MUADILID HAVING COUNT(*) >= 2 ORDER BY MUADILID LIMIT 1"))
        .toString();
}

// Pairs a column constant of the equivalents window with the design name of the matching
// source-grid column.
struct KolonEslesmesi {
    int muadilKolonu;
    const char *kaynak; // design name in the grid the window was opened from
};

// The window's columns show and are captioned as the grid's.
void kolonlarAyni(const TfrmMuadilSiparis &dlg, const std::function<bool(const QString &)> &gorunur,
                  const std::function<QString(const QString &)> &baslik, const QList<KolonEslesmesi> &eslesmeler)
{
    // Visibility must match for every pair.
    for (const KolonEslesmesi &e : eslesmeler) {
        const QString ad = QLatin1String(e.kaynak);
        EXPECT_EQ(!dlg.grdMuadilView->isColumnHidden(e.muadilKolonu), gorunur(ad)) << e.kaynak;
        const QString b = baslik(ad);
        // Captions are compared only inside the kBakiye to kBakiye2 range, and only when the
        // source caption is not empty.
        if (!b.isEmpty() && e.muadilKolonu >= TfrmMuadilSiparis::kBakiye && e.muadilKolonu <= TfrmMuadilSiparis::kBakiye2)
            EXPECT_EQ(dlg.grdMuadilView->model()->headerData(e.muadilKolonu, Qt::Horizontal).toString(), b) << e.kaynak;
    }
}

} // namespace

TEST(SiparisDiyaloglari, SearchGridOpensTheEquivalentsWindowWithItsColumnChoices)
{
    // The two profiles switch both columns in opposite directions.
    struct Vaka {
        int bakiye, koli; // the dealer's profile: kl_bakiye, KL_KOLIADEDI
    };
    QList<bool> bakiyeGorunur;
    // Each profile gets its own fixture, because the profile is read when the window starts.
    for (const Vaka &v : {Vaka{1, 0}, Vaka{0, 1}}) {
        AnaPencereFixture fx;
        fx.sql(QStringLiteral("UPDATE tb_carisabit SET kl_bakiye = :B, KL_KOLIADEDI = :K WHERE cari_kod = :C"),
               {{QStringLiteral("B"), v.bakiye}, {QStringLiteral("K"), v.koli}, {QStringLiteral("C"), companydb::kDemoDealerCode}});
        fx.kurBayi();
        ASSERT_TRUE(fx.baslat());
        TAramaSayfasi *arama = fx.frm->aramaSayfasi();
        // The search grid's balance visibility is kept for the comparison after the loop.
        bakiyeGorunur << arama->kolonGorunur(QStringLiteral("grdAramaViewBakiye"));
        EXPECT_EQ(arama->kolonGorunur(QStringLiteral("grdAramaViewKoliAdet")), v.koli == 1);
        const QString grup = muadilGrubu(fx);

        int satir = 0;
        // Emits the search page's request directly with the group found above.
        const QString sinif = modalIle([&] { emit arama->muadilSiparisIstendi(grup); }, [&](QDialog &d) {
            auto &dlg = static_cast<TfrmMuadilSiparis &>(d);
            EXPECT_EQ(dlg.fMuadilID, grup);
            // The group has at least two active products, hence the check for at least two rows.
            satir = dlg.satirSayisi();
            kolonlarAyni(dlg, [&](const QString &k) { return arama->kolonGorunur(k); },
                         [&](const QString &k) { return arama->kolonBasligi(k); },
                         {{TfrmMuadilSiparis::kStokDurum, "grdAramaViewStokDurumu"},
                          {TfrmMuadilSiparis::kDurum1, "grdAramaViewStokDurumu1"},
                          {TfrmMuadilSiparis::kDurum2, "grdAramaViewStokDurumu2"},
                          {TfrmMuadilSiparis::kBakiye, "grdAramaViewBakiye"},
                          {TfrmMuadilSiparis::kBakiye1, "grdAramaViewBakiye1"},
                          {TfrmMuadilSiparis::kBakiye2, "grdAramaViewBakiye2"},
                          {TfrmMuadilSiparis::kKoliAdet, "grdAramaViewKoliAdet"}});
            EXPECT_EQ(dlg.mmStokHareket->isVisible(), fx.frm->mmStokHareket->isVisible());
            // The stock movement entries ask for the focused row's product as the product list does.
            QStringList tum, cari;
            // The connections use dlg as their context, so they are dropped when the dialog goes
            // away.
            QObject::connect(arama, &TAramaSayfasi::stokHareketIstendi, &dlg, [&](const QString &k) { tum << k; });
            QObject::connect(arama, &TAramaSayfasi::cariStokHareketIstendi, &dlg, [&](const QString &k) { cari << k; });
            // The product is read from row 1's stock code column while focus is put on that row's
            // quantity cell. Both entries must still report the row's product.
            const QString odakli = dlg.grdMuadilView->model()->index(1, TfrmMuadilSiparis::kStokKodu).data().toString();
            dlg.grdMuadilView->setCurrentIndex(dlg.grdMuadilView->model()->index(1, TfrmMuadilSiparis::kMiktar));
            dlg.mmStokHareket->trigger();
            dlg.CariBazdaStokHareket1->trigger();
            EXPECT_EQ(tum, QStringList{odakli});
            EXPECT_EQ(cari, QStringList{odakli});
        });
        EXPECT_EQ(sinif, QStringLiteral("TfrmMuadilSiparis"));
        EXPECT_GE(satir, 2);
    }
    // The profile decided differently in the two cases, so the window followed the grid.
    ASSERT_EQ(bakiyeGorunur.size(), 2);
    // Different answers in the two cases show that the window followed the grid, not fixed
    // settings.
    EXPECT_NE(bakiyeGorunur[0], bakiyeGorunur[1]);
}

TEST(SiparisDiyaloglari, BalanceViewsFromTheProductListMenu)
{
    AnaPencereFixture fx;
    // Logs in as a sales rep for customer 1201.
    fx.kurPlasiyer(QStringLiteral("1201"));
    ASSERT_TRUE(fx.baslat());
    TAramaSayfasi *arama = fx.frm->aramaSayfasi();
    // The two entries are a sales rep's.
    for (QAction *giris : {fx.frm->mmSiparisBakiye, fx.frm->mmSiparisBakiyeCari}) {
        EXPECT_TRUE(giris->isVisible());
        EXPECT_TRUE(giris->isEnabled());
    }

    // By product only while the product list is open and has rows; by customer always.
    EXPECT_EQ(modalIle([&] { fx.frm->mmSiparisBakiye->trigger(); }), QString());
    EXPECT_EQ(modalIle([&] { emit arama->siparisBakiyeIstendi(QStringLiteral("X"), false); }), QString());
    EXPECT_EQ(modalIle([&] { fx.frm->mmSiparisBakiyeCari->trigger(); }), QStringLiteral("TfrmMusteriSiparisCari"));

    // The lowest active product code is used as the quick-search text, so the list gets at least
    // that row.
    const QString kod = fx.companyDb.db().scalar(QStringLiteral("SELECT MIN(STOK_KODU) FROM TB_STOKSABIT WHERE PASIF = 0")).toString();
    arama->edtHizliArama->setText(kod);
    arama->actBulExecute();
    ASSERT_GT(arama->qryListe().rowCount(), 0);
    QString stokKodu;
    const QString sinif = modalIle([&] { fx.frm->mmSiparisBakiye->trigger(); },
                                   [&](QDialog &d) { stokKodu = static_cast<TfrmMusteriSiparis &>(d).fStokKodu; });
    EXPECT_EQ(sinif, QStringLiteral("TfrmMusteriSiparis"));
    // The dialog was opened for the product the list had current.
    EXPECT_EQ(stokKodu, arama->gecerliStokKodu());
}

namespace {

// A rep of the demo data working for one of his customers, with two lines of his in the basket.
struct TemsilciSepeti {
    // temsilci is the rep's login code and pls is the rep code that tb_carisabit uses.
    QString temsilci, pls;
    QStringList musteriler;
    QStringList urunler;

    explicit TemsilciSepeti(AnaPencereFixture &fx)
    {
        const db::Database &db = fx.companyDb.db();
        temsilci = fx.companyDb.login(QStringLiteral("plasiyer")).code;
        pls = db.scalar(QStringLiteral("SELECT plasiyer_kodu FROM tb_plasiyer WHERE plasiyer_giris_kodu = :K"),
                        {{QStringLiteral("K"), temsilci}}).toString();
        // Ordered by code so that musteriler[0] and [1] are the same on every run.
        const db::ResultSet m = db.query(QStringLiteral("SELECT cari_kod FROM tb_carisabit WHERE PLASIYER_KODU = :P ORDER BY cari_kod"),
                                         {{QStringLiteral("P"), pls}});
        for (int r = 0; r < m.rowCount(); ++r)
            musteriler << m.str(r, 0);
        // The two lowest active products that belong to an equivalence group of two or more; the
        // group count here includes passive products.
        const db::ResultSet u = db.query(QStringLiteral(
            "SELECT STOK_KODU FROM TB_STOKSABIT WHERE PASIF = 0 AND MUADILID IN (SELECT MUADILID FROM TB_STOKSABIT"
            " WHERE MUADILID > 0 GROUP BY MUADILID HAVING COUNT(*) >= 2) ORDER BY STOK_KODU LIMIT 2"));
        for (int r = 0; r < u.rowCount(); ++r)
            urunler << u.str(r, 0);
    }

    // Each product goes in with quantity 2, marked as a rep's line, with the login code as both
    // plasiyer_kodu and kayit_id.
    void doldur(AnaPencereFixture &fx, const QString &cari) const
    {
        for (const QString &urun : urunler)
            fx.sql(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,"
                                  " cep_isk, kayit_id, sp_not, OZELFIYAT) VALUES (:C, :K, 2, 'E', :PK, 1, 0, :PK, '', 0)"),
                   {{QStringLiteral("C"), cari}, {QStringLiteral("K"), urun}, {QStringLiteral("PK"), temsilci}});
    }
};

int sepetSatiri(AnaPencereFixture &fx, const QString &cari)
{
    return fx.companyDb.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = :C"),
                                    {{QStringLiteral("C"), cari}}).toInt();
}

} // namespace

TEST(SiparisDiyaloglari, BasketMenuMovesTheLinesAndReloadsTheBasket)
{
    AnaPencereFixture fx;
    // The lines are inserted before login, so the basket already holds them when it first loads.
    const TemsilciSepeti t(fx);
    ASSERT_GE(t.musteriler.size(), 2);
    ASSERT_EQ(t.urunler.size(), 2);
    t.doldur(fx, t.musteriler[0]);
    fx.kurPlasiyer(t.musteriler[0]);
    ASSERT_TRUE(fx.baslat());
    // Opens the basket page so that its menu and grid are populated.
    fx.frm->actSepetExecute();
    TSepetSayfasi *sepet = fx.frm->sepetSayfasi();
    ASSERT_EQ(sepet->sepetSatirlari().rowCount(), 2);
    ASSERT_TRUE(fx.frm->mmSeciliurunleriFarkliCariyeaktar->isVisible());
    ASSERT_TRUE(fx.frm->mmSeciliurunleriFarkliCariyeaktar->isEnabled());

    fx.messages.clear();
    // One yes is queued for the move's confirmation.
    fx.messages.answers = {true};
    QString gosterilenKod;
    bool tumSepet = false;
    const QString sinif = modalIle([&] { fx.frm->mmSeciliurunleriFarkliCariyeaktar->trigger(); }, [&](QDialog &d) {
        auto &dlg = static_cast<TfrmSepetCariDegistirme &>(d);
        gosterilenKod = dlg.txtCariKod->text();
        // The dialog has to get the same whole-basket choice as the page.
        tumSepet = dlg.fTumSepet;
        dlg.txtyeniCariKod->setText(t.musteriler[1]);
        dlg.btnEvet->click();
    });
    EXPECT_EQ(sinif, QStringLiteral("TfrmSepetCariDegistirme"));
    EXPECT_EQ(gosterilenKod, t.musteriler[0]);
    EXPECT_EQ(tumSepet, sepet->tumSepet());
    // Both lines moved: none are left under the first customer and two are under the second.
    EXPECT_EQ(sepetSatiri(fx, t.musteriler[0]), 0);
    EXPECT_EQ(sepetSatiri(fx, t.musteriler[1]), 2);
    // The basket shown is the reloaded, now empty one.
    EXPECT_EQ(sepet->sepetSatirlari().rowCount(), 0);
    // Both the result set and the grid model must be empty, which shows that the page reloaded.
    EXPECT_EQ(sepet->grdSepetView->model()->rowCount(), 0);
}

TEST(SiparisDiyaloglari, BasketEquivalentsCellOpensTheWindowWithTheBasketsColumns)
{
    AnaPencereFixture fx;
    const TemsilciSepeti t(fx);
    ASSERT_FALSE(t.musteriler.isEmpty());
    t.doldur(fx, t.musteriler[0]);
    fx.kurPlasiyer(t.musteriler[0]);
    ASSERT_TRUE(fx.baslat());
    fx.frm->actSepetExecute();
    TSepetSayfasi *sepet = fx.frm->sepetSayfasi();
    const db::ResultSet &rs = sepet->sepetSatirlari();
    ASSERT_GT(rs.rowCount(), 0);
    // The first line must belong to an equivalence group, or the cell would have nothing to open.
    ASSERT_GT(rs.toInt(0, QStringLiteral("muadil")), 0);
    GridView *grid = sepet->grdSepetView;
    // Both lambdas map a design name to the basket column through SepetKolonu before reading the
    // grid.
    auto gorunur = [&](const QString &k) { return !grid->isColumnHidden(sepet::SepetKolonu(k)); };
    auto baslik = [&](const QString &k) { return grid->model()->headerData(sepet::SepetKolonu(k), Qt::Horizontal).toString(); };

    QString grup;
    // Double-clicks the equivalents cell of the first basket line.
    const QString sinif = modalIle([&] { sepet->grdSepetViewCellDblClick(0, sepet::SepetKolonu(QStringLiteral("grdv_spt_Muadil"))); },
                                   [&](QDialog &d) {
                                       auto &dlg = static_cast<TfrmMuadilSiparis &>(d);
                                       grup = dlg.fMuadilID;
                                       kolonlarAyni(dlg, gorunur, baslik,
                                                    {{TfrmMuadilSiparis::kStokDurum, "grdv_Spt_stokdurum"},
                                                     {TfrmMuadilSiparis::kDurum1, "grdv_Spt_stokdurum1"},
                                                     {TfrmMuadilSiparis::kDurum2, "grdv_Spt_stokdurum2"},
                                                     {TfrmMuadilSiparis::kBakiye, "Grdv_Spt_Bakiye"},
                                                     {TfrmMuadilSiparis::kBakiye1, "Grdv_Spt_Bakiye1"},
                                                     {TfrmMuadilSiparis::kBakiye2, "Grdv_Spt_Bakiye2"}});
                                   });
    EXPECT_EQ(sinif, QStringLiteral("TfrmMuadilSiparis"));
    // The window opened on the group of the line that was double-clicked.
    EXPECT_EQ(grup, rs.str(0, QStringLiteral("muadil_kod")));
}
