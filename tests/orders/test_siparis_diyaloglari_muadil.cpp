// The equivalents order window on the demo company database: the group it lists, its columns and
// colours, and the quantity rules of its plus button against the rows of tb_sepet.
#include "orders/frmMuadilSiparis.h"

#include "common/HataYakalayici.h"
#include "common/grid/GridView.h"
#include "companydb/DemoData.h"
#include "companydb/TestFixture.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The exact warning the plus button is expected to send through the recording seam when the typed
// quantity is not a whole multiple of the product's minimum.
const QString kKatMesaji = QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda");

// One tb_sepet line as the plus-button test reads it back: quantity, extra discount, special
// price, note, the plasiyermi flag, kayit_id and terminal number.
struct SepetSatiri {
    double miktar = 0, cepIsk = 0, ozelFiyat = 0;
    QString not_, plasiyermi, kayitId;
    int terminal = 0;
};

// Each test gets its own temporary demo company database, a user set to the demo dealer, and a
// seam that records messages instead of showing them. SetUp picks the equivalents group that every
// dialog here opens on.
class MuadilSiparisTest : public ::testing::Test {
protected:
    companydb::TemporaryCompanyDatabase temp;
    TProgramUser user;
    RecordingMessageSeam seam;
    // Members are built in declaration order, so seam exists before scopedSeam points the message
    // layer at it, and scopedSeam is destroyed first.
    ScopedMessageSeam scopedSeam{&seam};
    QString grup;
    QStringList uyeler; // the group's products

    void SetUp() override
    {
        // These are the customer code and terminal the plus-button test later expects in the
        // basket line the dialog writes.
        user.CariKodu = companydb::kDemoDealerCode;
        user.TerninalNo = companydb::kDemoDealerTerminal;
        // Picks the lowest MUADILID with at least two active products, so tests can use uyeler[0]
        // and uyeler[1] as two different rows.
        grup = db().scalar(QStringLiteral("SELECT MUADILID FROM TB_STOKSABIT WHERE MUADILID > 0 AND PASIF = 0"
                                          " GROUP BY MUADILID HAVING COUNT(*) >= 2 ORDER BY MUADILID LIMIT 1"))
                   .toString();
        // If the demo has no such group, the fatal failure in SetUp means gtest skips the test
        // body.
        ASSERT_FALSE(grup.isEmpty());
        // The members are sorted by stock code, so uyeler.first() and uyeler.last() are stable
        // choices across runs.
        const db::ResultSet rs = db().query(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE MUADILID = :G ORDER BY STOK_KODU"),
                                            {{QStringLiteral("G"), grup}});
        for (int r = 0; r < rs.rowCount(); ++r)
            uyeler << rs.str(r, 0);
    }

    // Every query and update goes to the temporary copy, so changes such as new minimums, balances
    // or a dropped table end with the fixture.
    const db::Database &db() const { return temp.db(); }

    // Opens the dialog on the fixture's group with all three balance columns on. With goster the
    // window is shown and pending events run, giving the geometry, painting and cell widgets that
    // pixel and click tests need; otherwise FormShow is called directly and the rows load without
    // a visible window.
    std::unique_ptr<TfrmMuadilSiparis> ac(bool goster = false)
    {
        auto dlg = std::make_unique<TfrmMuadilSiparis>(db(), user);
        dlg->fMuadilID = grup;
        dlg->fStokBakiyeVisible = dlg->fStokBakiye1Visible = dlg->fStokBakiye2Visible = true;
        if (goster) {
            dlg->show();
            QApplication::processEvents();
        } else {
            dlg->FormShow();
        }
        return dlg;
    }

    // Finds a row by its stock code, so tests never depend on the grid's row order; -1 means the
    // code is not listed, and callers assert on it.
    int satiri(const TfrmMuadilSiparis &dlg, const QString &stokKodu) const
    {
        for (int r = 0; r < dlg.satirSayisi(); ++r) {
            if (dlg.grdMuadilView->model()->index(r, TfrmMuadilSiparis::kStokKodu).data().toString() == stokKodu)
                return r;
        }
        return -1;
    }

    // Writes BR1_PAYDA, which these tests treat as the product's minimum order quantity. Call it
    // before ac() so the dialog's query reads the new value.
    void minimum(const QString &stokKodu, int min)
    {
        db().exec(QStringLiteral("UPDATE TB_STOKSABIT SET BR1_PAYDA = :M WHERE STOK_KODU = :K"),
                  {{QStringLiteral("M"), min}, {QStringLiteral("K"), stokKodu}});
    }

    // Reads the customer's basket line for one product, or nullopt when there is none. Only the
    // first match is read, so the plus-button test counts lines separately.
    std::optional<SepetSatiri> sepetSatiri(const QString &stokKodu) const
    {
        const db::ResultSet rs = db().query(
            QStringLiteral("SELECT miktar, cep_isk, OZELFIYAT, sp_not, plasiyermi, kayit_id, terminal_no FROM tb_sepet"
                           " WHERE cari_kodu = :C AND stok_kodu = :K"),
            {{QStringLiteral("C"), user.CariKodu}, {QStringLiteral("K"), stokKodu}});
        if (rs.isEmpty())
            return std::nullopt;
        // The SELECT lists its columns in SepetSatiri's field order, so positions 0 to 6 map one
        // to one. Change both together.
        return SepetSatiri{rs.toDouble(0, 0), rs.toDouble(0, 1), rs.toDouble(0, 2), rs.str(0, 3), rs.str(0, 4),
                           rs.str(0, 5), int(rs.toInt(0, 6))};
    }
};

TEST_F(MuadilSiparisTest, ListsTheGroupWithTheColumnsInTheirOrder)
{
    const auto dlg = ac();
    // The title also carries the user hint about typing a quantity and pressing plus.
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Muadil    (Eklemek için miktar giriniz ve artı tuşuna basınız)"));
    EXPECT_EQ(dlg->btnKapat->text(), QStringLiteral("Kapat"));
    const QStringList beklenen = {"Resim", "Stok Kodu", "Stok Adı", "Marka", "ORJİNAL KODU", "Min Sip", "Koli Adet",
                                  "Alım /Sepet", "Stok Durum", "Durum 1", "Durum 2", "Bakiye", "Bakiye 1", "Bakiye 2",
                                  "Net Maliyet", "KDV'li Net Maliyet", "Miktar", "Sepete Ekle"};
    QAbstractItemModel *model = dlg->grdMuadilView->model();
    // Stops on a wrong column count before the header loop, which would otherwise compare captions
    // against shifted positions.
    ASSERT_EQ(model->columnCount(), beklenen.size());
    for (int k = 0; k < beklenen.size(); ++k)
        EXPECT_EQ(model->headerData(k, Qt::Horizontal).toString(), beklenen[k]) << k;

    // One row per group member, none missing and none extra.
    ASSERT_EQ(dlg->satirSayisi(), uyeler.size());
    for (const QString &kod : uyeler) {
        const int r = satiri(*dlg, kod);
        ASSERT_GE(r, 0) << kod.toStdString();
        // A freshly opened dialog starts every row at quantity 0, both in its accessor and in the
        // model's quantity cell.
        EXPECT_EQ(dlg->miktar(r), 0);
        EXPECT_EQ(model->index(r, TfrmMuadilSiparis::kMiktar).data().toInt(), 0);
    }
    // Net prices in the Turkish form with two decimals.
    EXPECT_TRUE(model->index(0, TfrmMuadilSiparis::kNetMaliyet).data().toString().contains(QLatin1Char(',')));
}

TEST_F(MuadilSiparisTest, TakesTheCallersColumnChoicesAndCaptions)
{
    // Each field of a case drives one visibility flag or caption. An empty caption means the
    // default header is expected.
    struct Vaka {
        bool durum, durum1, durum2, bakiye, bakiye1, bakiye2, koli;
        QString baslik, baslik1, baslik2;
    };
    // The two cases invert every visibility flag, so each optional column is seen once shown and
    // once hidden.
    const Vaka vakalar[] = {
        {true, false, false, true, false, false, true, QStringLiteral("MERKEZ"), {}, {}},
        {false, true, true, false, true, true, false, {}, QStringLiteral("İZMİR"), QStringLiteral("ANKARA")},
    };
    for (const Vaka &v : vakalar) {
        // A new dialog for each case, with flags and captions set before FormShow, which is where
        // the test expects them to take effect.
        TfrmMuadilSiparis dlg(db(), user);
        dlg.fMuadilID = grup;
        dlg.fStokDurumVisible = v.durum;
        dlg.fStokDurum1Visible = v.durum1;
        dlg.fStokDurum2Visible = v.durum2;
        dlg.fStokBakiyeVisible = v.bakiye;
        dlg.fStokBakiye1Visible = v.bakiye1;
        dlg.fStokBakiye2Visible = v.bakiye2;
        dlg.fKoliAdetVisible = v.koli;
        dlg.fStokBakiyeCaption = v.baslik;
        dlg.fStokBakiye1Caption = v.baslik1;
        dlg.fStokBakiye2Caption = v.baslik2;
        dlg.FormShow();
        const GridView *g = dlg.grdMuadilView;
        EXPECT_EQ(!g->isColumnHidden(TfrmMuadilSiparis::kStokDurum), v.durum);
        EXPECT_EQ(!g->isColumnHidden(TfrmMuadilSiparis::kDurum1), v.durum1);
        EXPECT_EQ(!g->isColumnHidden(TfrmMuadilSiparis::kDurum2), v.durum2);
        EXPECT_EQ(!g->isColumnHidden(TfrmMuadilSiparis::kBakiye), v.bakiye);
        EXPECT_EQ(!g->isColumnHidden(TfrmMuadilSiparis::kBakiye1), v.bakiye1);
        EXPECT_EQ(!g->isColumnHidden(TfrmMuadilSiparis::kBakiye2), v.bakiye2);
        EXPECT_EQ(!g->isColumnHidden(TfrmMuadilSiparis::kKoliAdet), v.koli);
        auto baslik = [&](int k) { return g->model()->headerData(k, Qt::Horizontal).toString(); };
        EXPECT_EQ(baslik(TfrmMuadilSiparis::kBakiye), v.baslik.isEmpty() ? QStringLiteral("Bakiye") : v.baslik);
        EXPECT_EQ(baslik(TfrmMuadilSiparis::kBakiye1), v.baslik1.isEmpty() ? QStringLiteral("Bakiye 1") : v.baslik1);
        EXPECT_EQ(baslik(TfrmMuadilSiparis::kBakiye2), v.baslik2.isEmpty() ? QStringLiteral("Bakiye 2") : v.baslik2);
        // The quantity and plus columns stay visible whatever the caller chooses.
        EXPECT_FALSE(g->isColumnHidden(TfrmMuadilSiparis::kMiktar));
        EXPECT_FALSE(g->isColumnHidden(TfrmMuadilSiparis::kSepeteEkle));
    }
}

// What the plus button does with the typed quantity and the product's minimum, and what ends up
// in the customer's basket.
TEST_F(MuadilSiparisTest, QuantityRulesOfThePlusButton)
{
    // One scenario: the product's minimum, the typed quantity, whether a 5-piece basket line
    // exists beforehand, whether the warning is expected, and the basket quantity afterwards.
    struct Vaka {
        const char *ad;
        int min;
        int miktar;
        bool sepetteVar; // the customer's basket holds the product with 5 pieces
        bool mesaj;      // the multiple-of-minimum message
        double sonuc;    // quantity in the basket afterwards; 0: no line
    };
    // Examples: with minimum 4, typing 6 fails because 6 is not a multiple of 4, so the warning is
    // shown and the existing 5 stays. A minimum of 0 or below skips the multiple check. Typing 3
    // over an existing 5 leaves 3, not 8: the line is replaced, not added to.
    const Vaka vakalar[] = {
        {"not a multiple of the minimum", 3, 4, false, true, 0},
        {"not a multiple, line kept", 4, 6, true, true, 5},
        {"zero", 3, 0, false, false, 0},
        {"zero with a line in the basket", 1, 0, true, false, 5},
        {"minimum 0 takes any quantity", 0, 7, false, false, 7},
        {"negative minimum takes any quantity", -2, 5, false, false, 5},
        {"multiple of the minimum, new line", 2, 6, false, false, 6},
        {"already in the basket with 5, typed 3", 1, 3, true, false, 3},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        // The last member of the group is the product in every case.
        const QString kod = uyeler.last();
        // Empties this customer's basket, so one case's line never carries into the next.
        db().exec(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = :C"), {{QStringLiteral("C"), user.CariKodu}});
        // The prepared line holds non-default discount, note, special price and owner fields. This
        // shows which fields a later write keeps and which it overwrites.
        if (v.sepetteVar)
            db().exec(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,"
                                     " cep_isk, kayit_id, sp_not, OZELFIYAT) VALUES (:C, :K, 5, 'E', 'ayilmaz', 1, 7.5,"
                                     " 'P01', 'acil gelsin', 12.5)"),
                      {{QStringLiteral("C"), user.CariKodu}, {QStringLiteral("K"), kod}});
        // The minimum is set before the dialog opens, since its row data is read when it is shown.
        minimum(kod, v.min);
        // Clears earlier messages so the count below covers only this click.
        seam.clear();
        const auto dlg = ac();
        const int r = satiri(*dlg, kod);
        ASSERT_GE(r, 0);
        // The focus starts elsewhere, so a refusal visibly moves it to the row's quantity.
        dlg->grdMuadilView->setCurrentIndex(dlg->grdMuadilView->model()->index(r == 0 ? 1 : 0, TfrmMuadilSiparis::kMiktar));
        // Types the quantity into the row directly, with no editor involved.
        dlg->setMiktar(r, v.miktar);

        // The return value tells whether a basket line was written.
        const bool yazildi = dlg->grdMuadilViewColumnEklePropertiesButtonClick(r);

        // A write is expected whenever the case ends with a line, except when that line is the
        // untouched 5 that was already there. For example, 'zero with a line in the basket' gives
        // false, and 'typed 3' gives true.
        const bool beklenenYazim = v.sonuc > 0 && !(v.sepetteVar && v.sonuc == 5);
        EXPECT_EQ(yazildi, beklenenYazim);
        // A write closes the dialog as accepted. Every refusal leaves it rejected.
        EXPECT_EQ(dlg->result(), beklenenYazim ? int(QDialog::Accepted) : int(QDialog::Rejected));
        if (v.mesaj) {
            ASSERT_EQ(seam.shown.size(), 1);
            EXPECT_EQ(seam.shown[0].text, kKatMesaji);
            // The warning must be of the Dikkat kind, not just have the right text.
            EXPECT_EQ(seam.shown[0].kind, int(Dikkat));
        } else {
            EXPECT_TRUE(seam.shown.isEmpty());
        }
        // After any refusal, the current cell returns to the quantity cell of the same row.
        if (!yazildi) {
            EXPECT_EQ(dlg->grdMuadilView->currentIndex().row(), r);
            EXPECT_EQ(dlg->grdMuadilView->currentIndex().column(), int(TfrmMuadilSiparis::kMiktar));
        }
        const auto satir = sepetSatiri(kod);
        // Exactly one line, or none, for the customer. This catches a write that adds a second
        // line instead of replacing the first.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = :C"),
                              {{QStringLiteral("C"), user.CariKodu}}).toInt(),
                  v.sonuc > 0 ? 1 : 0);
        if (v.sonuc == 0) {
            EXPECT_FALSE(satir.has_value());
            continue;
        }
        ASSERT_TRUE(satir.has_value());
        EXPECT_DOUBLE_EQ(satir->miktar, v.sonuc);
        // Lines that existed before keep their discount, note and special price, whether or not
        // they were rewritten. New lines start with zeros and an empty note.
        if (v.sepetteVar) {
            // The line keeps its extra discount, note and special price.
            EXPECT_DOUBLE_EQ(satir->cepIsk, 7.5);
            EXPECT_EQ(satir->not_, QStringLiteral("acil gelsin"));
            EXPECT_DOUBLE_EQ(satir->ozelFiyat, 12.5);
        } else {
            EXPECT_DOUBLE_EQ(satir->cepIsk, 0);
            EXPECT_EQ(satir->not_, QString());
            EXPECT_DOUBLE_EQ(satir->ozelFiyat, 0);
        }
        if (yazildi) {
            // Whoever wrote the line last owns it.
            EXPECT_EQ(satir->plasiyermi, QStringLiteral("H"));
            EXPECT_EQ(satir->kayitId, user.CariKodu);
            EXPECT_EQ(satir->terminal, user.TerninalNo);
        }
    }
}

TEST_F(MuadilSiparisTest, TypedQuantityInTheSpinEditorGoesInWithThePlusButton)
{
    const QString kod = uyeler.first();
    minimum(kod, 1);
    // Shown, so that the spin editor and the plus button's cell widget really exist.
    const auto dlg = ac(true);
    const int r = satiri(*dlg, kod);
    ASSERT_GE(r, 0);
    GridView *g = dlg->grdMuadilView;
    g->setFocus();
    g->setCurrentIndex(g->model()->index(r, TfrmMuadilSiparis::kMiktar));
    g->edit(g->currentIndex());
    QSpinBox *kutu = nullptr; // the open editor; a closed one may wait for its deletion
    // Several editors with this name can exist at once; only the visible one is the open editor.
    for (QSpinBox *k : g->findChildren<QSpinBox *>(QStringLiteral("edtMiktar"))) {
        if (k->isVisible())
            kutu = k;
    }
    ASSERT_NE(kutu, nullptr);
    // The value is set in the open editor without closing it. The click must take the uncommitted
    // value.
    kutu->setValue(4);
    auto *arti = qobject_cast<QToolButton *>(g->indexWidget(g->model()->index(r, TfrmMuadilSiparis::kSepeteEkle)));
    ASSERT_NE(arti, nullptr);
    // A real click on the cell's tool button, rather than a direct call of the handler.
    arti->click();

    const auto satir = sepetSatiri(kod);
    ASSERT_TRUE(satir.has_value());
    EXPECT_DOUBLE_EQ(satir->miktar, 4);
    // A successful add hides the dialog.
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(MuadilSiparisTest, OnlyQuantityAndPlusTakeTheFocus)
{
    const auto dlg = ac();
    GridView *g = dlg->grdMuadilView;
    // Moving to any cell of row 1 lands on its quantity cell, except for the plus column, which
    // keeps the focus itself. The row never changes.
    for (int k = 0; k < TfrmMuadilSiparis::kKolonSayisi; ++k) {
        g->setCurrentIndex(g->model()->index(1, k));
        const int beklenen = k == TfrmMuadilSiparis::kSepeteEkle ? k : int(TfrmMuadilSiparis::kMiktar);
        EXPECT_EQ(g->currentIndex().column(), beklenen) << k;
        EXPECT_EQ(g->currentIndex().row(), 1) << k;
    }
    for (int k = 0; k < TfrmMuadilSiparis::kKolonSayisi; ++k) {
        // The quantity column is the only editable one.
        const bool duzenlenir = g->model()->flags(g->model()->index(0, k)) & Qt::ItemIsEditable;
        EXPECT_EQ(duzenlenir, k == TfrmMuadilSiparis::kMiktar) << k;
    }
}

TEST_F(MuadilSiparisTest, BalanceCellsAreDrawnGreenAboveZeroElseRed)
{
    // One member with stock in the first warehouse, one without.
    db().exec(QStringLiteral("UPDATE tb_stokdepo SET BAKIYE = 25 WHERE STOK_KODU = :K"), {{QStringLiteral("K"), uyeler[0]}});
    // The first member gets 25 pieces and the second none, so both colours appear at least once.
    db().exec(QStringLiteral("UPDATE tb_stokdepo SET BAKIYE = 0 WHERE STOK_KODU = :K"), {{QStringLiteral("K"), uyeler[1]}});
    const auto dlg = ac(true);
    GridView *g = dlg->grdMuadilView;
    // Puts the current cell on the plus column, so no balance cell is the current cell when the
    // viewport is grabbed.
    g->setCurrentIndex(g->model()->index(0, TfrmMuadilSiparis::kSepeteEkle));
    QApplication::processEvents();
    const QImage resim = g->viewport()->grab().toImage();

    bool yesilVar = false, kirmiziVar = false;
    for (int r = 0; r < dlg->satirSayisi(); ++r) {
        for (int k : {TfrmMuadilSiparis::kBakiye, TfrmMuadilSiparis::kBakiye1, TfrmMuadilSiparis::kBakiye2}) {
            const QModelIndex i = g->model()->index(r, k);
            // The numeric value is read through EditRole, since the displayed text may be
            // formatted.
            const double deger = i.data(Qt::EditRole).toDouble();
            const QRect hucre = g->visualRect(i);
            ASSERT_TRUE(hucre.isValid());
            // Samples 3 pixels in from the cell's corner, inside the cell and clear of the grid
            // lines.
            const QColor zemin = resim.pixelColor(hucre.left() + 3, hucre.top() + 3);
            const QColor yazi = i.data(Qt::ForegroundRole).value<QBrush>().color();
            // Above zero gives a green background with black text; zero or below gives a red
            // background with white text.
            if (deger > 0) {
                EXPECT_EQ(zemin, QColor(0x79, 0xFF, 0x79)) << r << "," << k;
                EXPECT_EQ(yazi, QColor(Qt::black));
                yesilVar = true;
            } else {
                EXPECT_EQ(zemin, QColor(0xFF, 0x5B, 0x5B)) << r << "," << k;
                EXPECT_EQ(yazi, QColor(Qt::white));
                kirmiziVar = true;
            }
        }
    }
    // Both colours must have appeared, so the test fails if one branch was never checked.
    EXPECT_TRUE(yesilVar);
    EXPECT_TRUE(kirmiziVar);
    // Saved so the drawn cells can be looked at after the run.
    resim.save(QStringLiteral("/tmp/muadil_bakiye_hucreleri.png"));
}

TEST_F(MuadilSiparisTest, RowsTakeTheProductGridsHighlights)
{
    // Marks only the first member with KAMPANYA, which the test expects to select the first
    // highlight colour.
    db().exec(QStringLiteral("UPDATE TB_STOKSABIT SET KAMPANYA = 1 WHERE STOK_KODU = :K"), {{QStringLiteral("K"), uyeler[0]}});
    TfrmMuadilSiparis dlg(db(), user);
    dlg.fMuadilID = grup;
    // Only the first highlight colour is valid; the other two are empty colours.
    dlg.fSatirRenkleri = {QColor(0x11, 0x22, 0x33), QColor(), QColor()};
    dlg.show();
    QApplication::processEvents();
    GridView *g = dlg.grdMuadilView;
    // The current cell sits on the other member's row, so selection colours cannot cover the
    // highlighted row.
    g->setCurrentIndex(g->model()->index(satiri(dlg, uyeler[1]), TfrmMuadilSiparis::kSepeteEkle));
    QApplication::processEvents();
    const QImage resim = g->viewport()->grab().toImage();
    auto zemin = [&](const QString &kod) {
        // Samples inside the stock name cell, where the row's background is drawn.
        const QRect hucre = g->visualRect(g->model()->index(satiri(dlg, kod), TfrmMuadilSiparis::kStokAdi));
        return resim.pixelColor(hucre.left() + 2, hucre.top() + 2);
    };
    EXPECT_EQ(zemin(uyeler[0]), QColor(0x11, 0x22, 0x33));
    EXPECT_NE(zemin(uyeler[1]), QColor(0x11, 0x22, 0x33));
}

TEST_F(MuadilSiparisTest, PictureOnlyForARowWithAPicture)
{
    // Gives IMG 1 only to the first member and 0 to the rest of the group.
    db().exec(QStringLiteral("UPDATE TB_STOKSABIT SET IMG = CASE WHEN STOK_KODU = :K THEN 1 ELSE 0 END WHERE MUADILID = :G"),
              {{QStringLiteral("K"), uyeler[0]}, {QStringLiteral("G"), grup}});
    const auto dlg = ac();
    QStringList acilan;
    // Replaces the picture viewer with a recorder of the code and name it would receive.
    dlg->resimGoster = [&](const QString &kod, const QString &ad) { acilan << kod << ad; };
    QAbstractItemModel *m = dlg->grdMuadilView->model();
    // A double-click on the picture cell of a row without a picture opens nothing.
    dlg->grdMuadilViewCellDblClick(m->index(satiri(*dlg, uyeler[1]), TfrmMuadilSiparis::kResim));
    EXPECT_TRUE(acilan.isEmpty());
    // A double-click on another column opens nothing, even on the row that has a picture.
    dlg->grdMuadilViewCellDblClick(m->index(satiri(*dlg, uyeler[0]), TfrmMuadilSiparis::kStokKodu));
    EXPECT_TRUE(acilan.isEmpty());
    const int r = satiri(*dlg, uyeler[0]);
    dlg->grdMuadilViewCellDblClick(m->index(r, TfrmMuadilSiparis::kResim));
    // The viewer gets two values: the row's stock code and the name shown in its stock name cell.
    ASSERT_EQ(acilan.size(), 2);
    EXPECT_EQ(acilan[0], uyeler[0]);
    EXPECT_EQ(acilan[1], m->index(r, TfrmMuadilSiparis::kStokAdi).data().toString());
}

TEST_F(MuadilSiparisTest, StockMovementEntriesFollowTheMainWindowAndTheFocusedRow)
{
    // Runs once with the stock movement entry hidden and once with it shown.
    for (bool gorunur : {false, true}) {
        TfrmMuadilSiparis dlg(db(), user);
        dlg.fMuadilID = grup;
        dlg.fStokHareketVisible = gorunur;
        QStringList tum, cari;
        dlg.stokHareket = [&](const QString &kod, const QString &) { tum << kod; };
        dlg.cariStokHareket = [&](const QString &kod, const QString &) { cari << kod; };
        dlg.FormShow();
        EXPECT_EQ(dlg.mmStokHareket->text(), QStringLiteral("Stok Hareket"));
        EXPECT_EQ(dlg.CariBazdaStokHareket1->text(), QStringLiteral("Cari Bazda Stok Hareket"));
        // Only the plain stock movement entry follows the caller's flag; the customer-based one is
        // always visible.
        EXPECT_EQ(dlg.mmStokHareket->isVisible(), gorunur);
        EXPECT_TRUE(dlg.CariBazdaStokHareket1->isVisible());
        const int r = satiri(dlg, uyeler[1]);
        // Both entries act on the focused row's product, here the second member.
        dlg.grdMuadilView->setCurrentIndex(dlg.grdMuadilView->model()->index(r, TfrmMuadilSiparis::kMiktar));
        dlg.CariBazdaStokHareket1->trigger();
        dlg.mmStokHareket->trigger();
        EXPECT_EQ(cari, QStringList{uyeler[1]});
        EXPECT_EQ(tum, QStringList{uyeler[1]});
    }
}

TEST_F(MuadilSiparisTest, DatabaseErrorGoesToTheErrorHandlerAndTheWindowStays)
{
    const auto dlg = ac();
    QStringList raporlanan;
    // Installs, for this scope, an error handler that collects the messages of the exceptions it
    // receives.
    hata::IsleyiciKapsami kapsam([&](const std::exception &e) { raporlanan << QString::fromUtf8(e.what()); });
    // Without the basket table, the plus button's write must fail inside the dialog.
    db().exec(QStringLiteral("DROP TABLE tb_sepet"));
    minimum(uyeler[0], 1);
    const int r = satiri(*dlg, uyeler[0]);
    dlg->setMiktar(r, 2);
    // The failed write returns false, sends exactly one report and does not accept the dialog.
    EXPECT_FALSE(dlg->grdMuadilViewColumnEklePropertiesButtonClick(r));
    EXPECT_EQ(raporlanan.size(), 1);
    EXPECT_NE(dlg->result(), int(QDialog::Accepted));
}

// An answer without the minimum and picture fields: the plus button and the double-click hand
// the missing field to the error handler instead of throwing out of the grid.
TEST_F(MuadilSiparisTest, AnswerWithoutAFieldGoesToTheErrorHandler)
{
    const auto dlg = ac();
    QStringList raporlanan;
    hata::IsleyiciKapsami kapsam([&](const std::exception &e) { raporlanan << QString::fromUtf8(e.what()); });
    // The quantity is typed before the model is replaced, so the plus button gets past the
    // quantity check.
    dlg->setMiktar(0, 2);
    db::ResultSet eksik;
    // The replacement answer has only stock code and name, with no minimum or picture column.
    eksik.setColumns({"STOK_KODU", "STOK_ADI"});
    eksik.appendRow({uyeler[0], QStringLiteral("Filtre")});
    // Puts the reduced answer straight into the grid's model, under the dialog.
    dlg->grdMuadilView->gridModel()->setResultSet(eksik);
    bool eklendi = true;
    EXPECT_NO_THROW(eklendi = dlg->grdMuadilViewColumnEklePropertiesButtonClick(0));
    EXPECT_FALSE(eklendi);
    // The double-click is sent as the view's signal, as a user's double-click would arrive.
    EXPECT_NO_THROW(emit dlg->grdMuadilView->doubleClicked(dlg->grdMuadilView->model()->index(0, TfrmMuadilSiparis::kResim)));
    ASSERT_EQ(raporlanan.size(), 2);
    // Each report names the missing field: the minimum column first, then the picture column.
    EXPECT_TRUE(raporlanan[0].contains(QStringLiteral("br1_payda"))) << qPrintable(raporlanan[0]);
    EXPECT_TRUE(raporlanan[1].contains(QStringLiteral("IMG"))) << qPrintable(raporlanan[1]);
    EXPECT_NE(dlg->result(), int(QDialog::Accepted));
}

TEST_F(MuadilSiparisTest, Screenshot)
{
    // Gives the first member a non-zero balance, so the picture shows a green cell.
    db().exec(QStringLiteral("UPDATE tb_stokdepo SET BAKIYE = 12 WHERE STOK_KODU = :K"), {{QStringLiteral("K"), uyeler[0]}});
    const auto dlg = ac(true);
    // Turns on the two status columns after opening, then calls FormShow again so they are
    // applied.
    dlg->fStokDurum1Visible = dlg->fStokDurum2Visible = true;
    dlg->FormShow();
    dlg->resize(1560, 260);
    dlg->setMiktar(0, 3);
    QApplication::processEvents();
    // Scrolls back to the first column after the resize and the typed quantity.
    dlg->grdMuadilView->horizontalScrollBar()->setValue(0);
    QApplication::processEvents();
    EXPECT_TRUE(dlg->grab().save(QStringLiteral("/tmp/frmMuadilSiparis.png")));
    GridView *g = dlg->grdMuadilView;
    // Grabs the first row's quantity cell with a 4-pixel margin and scales it up for a close look.
    EXPECT_TRUE(g->viewport()->grab(g->visualRect(g->model()->index(0, TfrmMuadilSiparis::kMiktar)).adjusted(-4, -4, 4, 4))
                    .scaled(400, 120).save(QStringLiteral("/tmp/frmMuadilSiparis_miktar.png")));
}

} // namespace
