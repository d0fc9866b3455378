// The order closing dialogs as sales support uses them: what they list for an order, a customer,
// the customer's open cancellations and a brand, the checks of the boxes, and the grid they show.

#include "test_siparis_kapatma_ortam.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class SiparisKapatmaListeTest : public SiparisKapatmaOrtami {
protected:
    // The open customer order lines of a branch that meet a condition on the line p, its header m
    // or its product s, in the closing dialogs' order.
    QList<qlonglong> acikSatirlar(int sube, const QString &kosul, const db::Params &p) const
    {
        // Copies the caller's parameters and adds the branch. The condition is pasted into the SQL
        // after AND, so it must be a complete boolean expression; '1=1' takes every open line of
        // the branch.
        db::Params params = p;
        params.push_back({QStringLiteral("SUBE"), sube});
        // The header join matches on order number, order type and customer code. The line keeps
        // that customer code in STHAR_ACIKLAMA, while the condition on the customer uses
        // STHAR_CARIKOD.
        const db::ResultSet rs = db().query(
            QStringLiteral("SELECT p.INCKEYNO FROM TBLSIPATRA p"
                           " JOIN TBLSIPAMAS m ON m.FATIRS_NO = p.FISNO AND m.FTIRSIP = p.STHAR_FTIRSIP"
                           "  AND m.CARI_KODU = p.STHAR_ACIKLAMA"
                           " JOIN TB_STOKSABIT s ON s.STOK_KODU = p.STOK_KODU"
                           " WHERE p.STHAR_GCKOD = 'C' AND p.STHAR_HTUR = 'H' AND p.STHAR_GCMIK > p.FIRMA_DOVTUT"
                           "  AND IFNULL(p.C_YEDEK6, '') <> 'P' AND p.SUBE_KODU = :SUBE AND ")
                + kosul + QStringLiteral(" ORDER BY p.FISNO, p.STRA_SIPKONT"),
            params);
        QList<qlonglong> out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out << rs.toInt(r, 0);
        return out;
    }
    // Order number of the customer's first open line in the branch, by the same ordering. Empty
    // when the customer has none there.
    QString ilkAcikSiparis(const QString &cari, int sube) const
    {
        const QList<qlonglong> s = acikSatirlar(sube, QStringLiteral("p.STHAR_CARIKOD = :C"), {{QStringLiteral("C"), cari}});
        return s.isEmpty() ? QString()
                           : db().scalar(QStringLiteral("SELECT FISNO FROM TBLSIPATRA WHERE INCKEYNO = :K"),
                                         {{QStringLiteral("K"), s.first()}})
                                 .toString();
    }
};

TEST_F(SiparisKapatmaListeTest, BothDialogsShowTheirControlsAndTheLineGridByPosition)
{
    auto c = cariDialogu();
    auto m = markaDialogu();
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Sipariş Kapatma"));
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Sipariş Kapatma"));
    EXPECT_EQ(c->chkSiparisBakiyeIslem->text(), QStringLiteral("Sipariş Bakiye İşlemlerindekini getir"));
    // Both dialogs derive from TSiparisKapatmaTemel, so the shared controls and grid are checked
    // once for each.
    for (TSiparisKapatmaTemel *d : {static_cast<TSiparisKapatmaTemel *>(c.get()), static_cast<TSiparisKapatmaTemel *>(m.get())}) {
        EXPECT_EQ(d->btnStokGetir->text(), QStringLiteral("Stokları Getir"));
        EXPECT_EQ(d->btnEvet->text(), QStringLiteral("Siparişleri Kapat"));
        // The branch list of a multi-branch distributor, the first chosen.
        QStringList subeler;
        for (int i = 0; i < d->cmbSubeKodu->count(); ++i)
            subeler << d->cmbSubeKodu->itemText(i);
        // With several branches, the list holds 0, 1 and 2, and branch 0 is selected.
        EXPECT_EQ(subeler, (QStringList{"0", "1", "2"}));
        EXPECT_EQ(d->cmbSubeKodu->currentText(), QStringLiteral("0"));

        GridModel *g = d->grdStokView->gridModel();
        QStringList basliklar, gizli;
        for (int k = 0; k < g->columnCount(); ++k) {
            basliklar << g->headerData(k, Qt::Horizontal).toString();
            if (d->grdStokView->isColumnHidden(k))
                gizli << QString::number(k);
        }
        EXPECT_EQ(basliklar, (QStringList{"Belge Tarihi", "Belge No", "Sipariş Türü", "KN", "Teslim Tarihi", "Stok Kodu",
                                          "Stok Adı", "Miktar", "Teslim Miktar", "Kalan Miktar", "Brüt Fiyat", "Sıra",
                                          "Net Fiyat", "Depo Kodu", "", "Cari Kod"}));
        // Positions 12 to 15 are hidden: net price, depot code, the column without a header, and
        // customer code.
        EXPECT_EQ(gizli, (QStringList{"12", "13", "14", "15"}));
        EXPECT_EQ(d->grdStokView->selectionMode(), QAbstractItemView::ExtendedSelection);
        EXPECT_EQ(d->grdStokView->selectionBehavior(), QAbstractItemView::SelectRows);
        // Whole rows, several at a time, and never editable.
        EXPECT_EQ(d->grdStokView->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
    // Without a multi-branch distributor the one branch of the settings.
    db().exec(QStringLiteral("UPDATE TB_AYARLAR SET SUBE_KODU = 2"));
    // Only with the multi-branch flag off does the list fall back to the one branch in the
    // settings, here 2.
    properties.IsCokluSube = false;
    auto tek = cariDialogu();
    ASSERT_EQ(tek->cmbSubeKodu->count(), 1);
    EXPECT_EQ(tek->cmbSubeKodu->itemText(0), QStringLiteral("2"));
}

// One listing: its name, which input drives it, and the branch chosen.
struct ListeVakasi {
    const char *ad;
    enum { Siparis, Cari, BakiyeIslem, Marka } tur;
    int sube;
};

class KapatmaListeleriTest : public SiparisKapatmaListeTest, public ::testing::WithParamInterface<ListeVakasi> {};

// Each listing shows exactly the open lines it names, in the branch chosen, ordered by order and
// line key, with the columns at their positions.
TEST_P(KapatmaListeleriTest, ListsTheOpenLinesOfItsKindInTheChosenBranch)
{
    // The expected keys come from acikSatirlar, a separate query, never from the dialog itself.
    const ListeVakasi v = GetParam();
    std::unique_ptr<TSiparisKapatmaTemel> d;
    QList<qlonglong> beklenen;
    if (v.tur == ListeVakasi::Marka) {
        // A brand with open lines in the branch: that of the branch's first open line.
        const QList<qlonglong> hepsi = acikSatirlar(v.sube, QStringLiteral("1=1"), {});
        ASSERT_FALSE(hepsi.isEmpty());
        const QString marka = db().scalar(QStringLiteral("SELECT s.MARKA FROM TBLSIPATRA p JOIN TB_STOKSABIT s"
                                                         " ON s.STOK_KODU = p.STOK_KODU WHERE p.INCKEYNO = :K"),
                                          {{QStringLiteral("K"), hepsi.first()}})
                                  .toString();
        beklenen = acikSatirlar(v.sube, QStringLiteral("s.MARKA = :M"), {{QStringLiteral("M"), marka}});
        auto m = markaDialogu();
        m->edtMarka->setText(marka);
        d = std::move(m);
    } else {
        auto c = cariDialogu();
        if (v.tur == ListeVakasi::Siparis) {
            // Customer 1203's first open order in the branch.
            const QString no = ilkAcikSiparis(QStringLiteral("1203"), v.sube);
            beklenen = acikSatirlar(v.sube, QStringLiteral("p.FISNO = :F"), {{QStringLiteral("F"), no}});
            c->edtBelgeNo->setText(no);
            // A different customer and a ticked box are set as well. The expected list holds only
            // the order's lines, so the order number overrides both.
            c->edtCariKodu->setText(QStringLiteral("1201")); // the order number comes first
            c->chkSiparisBakiyeIslem->setChecked(true);
        } else if (v.tur == ListeVakasi::Cari) {
            // In the head branch customer 1203, in the others 1201.
            const QString cari = v.sube == 0 ? QStringLiteral("1203") : QStringLiteral("1201");
            beklenen = acikSatirlar(v.sube, QStringLiteral("p.STHAR_CARIKOD = :C"), {{QStringLiteral("C"), cari}});
            c->edtCariKodu->setText(cari);
        } else {
            // The first active cancellation, by key, decides which customer is listed.
            const db::ResultSet islem = db().query(QStringLiteral(
                "SELECT cari_kod FROM tb_siparisbakiyeislem WHERE islem = 'IPTAL' AND durum = 'A' ORDER BY inc_key_no"));
            ASSERT_GT(islem.rowCount(), 0);
            const QString cari = islem.str(0, QStringLiteral("cari_kod"));
            // Only the customer's open lines that have an active cancellation for the same order
            // and product.
            beklenen = acikSatirlar(v.sube, QStringLiteral("p.STHAR_CARIKOD = :C AND EXISTS (SELECT 1 FROM tb_siparisbakiyeislem b"
                                                           " WHERE b.cari_kod = m.CARI_KODU AND b.siparis_no = p.FISNO"
                                                           " AND b.stok_kodu = p.STOK_KODU AND b.durum = 'A'"
                                                           " AND b.islem = 'IPTAL')"),
                                    {{QStringLiteral("C"), cari}});
            c->edtCariKodu->setText(cari);
            c->chkSiparisBakiyeIslem->setChecked(true);
        }
        d = std::move(c);
    }
    // The branch is chosen after the inputs are set and before listing.
    subeSec(*d, v.sube);
    ASSERT_FALSE(beklenen.isEmpty()) << "the demo has lines for this listing";
    // Lines of other customers, orders or branches that the listing must leave out exist.
    ASSERT_GT(acikSatirlar(v.sube == 0 ? 1 : 0, QStringLiteral("1=1"), {}).size(), 0);

    // The list must open and hold exactly the expected keys, in the same order.
    d->btnStokGetirClick();
    ASSERT_TRUE(d->listeAcik());
    EXPECT_EQ(listelenen(*d), beklenen);

    const db::ResultSet &rs = d->qryMusteriSiparis();
    GridModel *g = d->grdStokView->gridModel();
    ASSERT_EQ(g->rowCount(), beklenen.size());
    // Every row is in the chosen branch, marked 'Açık', and its remainder is ordered minus
    // delivered; for example, 10 ordered and 4 delivered leave 6.
    for (int r = 0; r < rs.rowCount(); ++r) {
        EXPECT_EQ(rs.toInt(r, QStringLiteral("SUBE_KODU")), v.sube);
        EXPECT_EQ(rs.str(r, QStringLiteral("SIPDURUM")), QStringLiteral("Açık"));
        EXPECT_DOUBLE_EQ(rs.toDouble(r, QStringLiteral("KALANMIK")),
                         rs.toDouble(r, QStringLiteral("STHAR_GCMIK")) - rs.toDouble(r, QStringLiteral("TESLIMMIK")));
    }
    EXPECT_EQ(g->data(g->index(0, TSiparisKapatmaTemel::kBelgeNo)).toString(), rs.str(0, QStringLiteral("FISNO")));
    EXPECT_EQ(g->data(g->index(0, TSiparisKapatmaTemel::kStokKodu)).toString(), rs.str(0, QStringLiteral("STOK_KODU")));
    EXPECT_EQ(g->data(g->index(0, TSiparisKapatmaTemel::kKN)).toString(), rs.str(0, QStringLiteral("STRA_SIPKONT")));
    // The hidden customer column is read through EditRole and matches the line's STHAR_ACIKLAMA.
    EXPECT_EQ(g->data(g->index(0, TSiparisKapatmaTemel::kCariKod), Qt::EditRole).toString(),
              rs.str(0, QStringLiteral("STHAR_ACIKLAMA")));
    EXPECT_FALSE(g->data(g->index(0, TSiparisKapatmaTemel::kStokAdi)).toString().isEmpty());
    // Only the cancellation listing carries a balance operation number.
    if (v.tur == ListeVakasi::BakiyeIslem) {
        EXPECT_FALSE(g->data(g->index(0, TSiparisKapatmaTemel::kBakiyeIslemNo), Qt::EditRole).isNull());
    }
}

// The lambda turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(Listeler, KapatmaListeleriTest,
                         ::testing::Values(ListeVakasi{"SiparisNo", ListeVakasi::Siparis, 0},
                                           ListeVakasi{"CariMerkez", ListeVakasi::Cari, 0},
                                           ListeVakasi{"CariSube2", ListeVakasi::Cari, 2},
                                           ListeVakasi{"BakiyeIptalleri", ListeVakasi::BakiyeIslem, 0},
                                           ListeVakasi{"MarkaMerkez", ListeVakasi::Marka, 0},
                                           ListeVakasi{"MarkaSube1", ListeVakasi::Marka, 1}),
                         [](const auto &info) { return std::string(info.param.ad); });

// Editing a box, ticking the check box or choosing another branch closes the list, so no closing
// works on lines of another input; with no order number and no customer nothing is listed.
TEST_F(SiparisKapatmaListeTest, AListBelongsToTheInputItWasMadeFor)
{
    auto d = cariDialogu();
    d->show();
    // With no order number and no customer, nothing is listed and the focus goes to the customer
    // box.
    d->btnStokGetirClick();
    EXPECT_FALSE(d->listeAcik());
    EXPECT_EQ(d->focusWidget(), d->edtCariKodu);

    // An ASSERT inside this lambda ends only the lambda, not the test.
    auto listele = [&] {
        d->edtCariKodu->setText(QStringLiteral("1203"));
        d->btnStokGetirClick();
        ASSERT_TRUE(d->listeAcik());
        ASSERT_GT(d->qryMusteriSiparis().rowCount(), 0);
    };
    listele();
    // One typed character is enough to close the list and empty the grid.
    QTest::keyClick(d->edtCariKodu, Qt::Key_4);
    EXPECT_FALSE(d->listeAcik());
    EXPECT_EQ(d->grdStokView->gridModel()->rowCount(), 0);
    listele();
    QTest::keyClick(d->edtBelgeNo, Qt::Key_S);
    EXPECT_FALSE(d->listeAcik());
    // The order box is emptied, so the next listing uses the customer alone.
    d->edtBelgeNo->clear();
    listele();
    // Ticking the box closes the list. It is unticked before listing again.
    d->chkSiparisBakiyeIslem->setChecked(true);
    EXPECT_FALSE(d->listeAcik());
    d->chkSiparisBakiyeIslem->setChecked(false);
    listele();
    // Choosing another branch closes the list too.
    subeSec(*d, 1);
    EXPECT_FALSE(d->listeAcik());

    auto m = markaDialogu();
    m->edtMarka->setText(QStringLiteral("BOSCH"));
    m->btnStokGetirClick();
    ASSERT_TRUE(m->listeAcik());
    QTest::keyClick(m->edtMarka, Qt::Key_X);
    EXPECT_FALSE(m->listeAcik());
    // Shown, so that the focus move can be checked.
    m->show();
    // With an empty brand, nothing is listed and the focus goes to the brand box.
    m->edtMarka->clear();
    m->cmbSubeKodu->setFocus();
    m->btnStokGetirClick();
    EXPECT_FALSE(m->listeAcik());
    EXPECT_EQ(m->focusWidget(), m->edtMarka);
}

struct GirisVakasi {
    const char *ad;
    const char *kutu; // edtBelgeNo, edtCariKodu, edtMarka
    const char *deger;
    // True when the check must send the focus back to the box.
    bool odakGeriDoner;
};

class KapatmaGirisKontroluTest : public SiparisKapatmaListeTest, public ::testing::WithParamInterface<GirisVakasi> {};

// Leaving a box for another control checks it: what names nothing takes the focus back, a match
// lets it go; an empty box is not checked. The order number is a pattern and fills nothing in.
TEST_P(KapatmaGirisKontroluTest, LeavingABoxChecksIt)
{
    const GirisVakasi v = GetParam();
    std::unique_ptr<TSiparisKapatmaTemel> d;
    if (QLatin1String(v.kutu) == QLatin1String("edtMarka"))
        d = markaDialogu();
    else
        d = cariDialogu();
    d->show();
    // The window must be active, or the focus change below would not trigger the box's check.
    QApplication::setActiveWindow(d.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    auto *kutu = d->findChild<QLineEdit *>(QLatin1String(v.kutu));
    ASSERT_NE(kutu, nullptr);
    kutu->setFocus();
    kutu->setText(QString::fromUtf8(v.deger));
    // Leaving by Tab is what triggers the check.
    d->cmbSubeKodu->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(d->focusWidget(), v.odakGeriDoner ? static_cast<QWidget *>(kutu) : static_cast<QWidget *>(d->cmbSubeKodu));
    // A valid order number does not fill in the customer box.
    if (auto *c = dynamic_cast<TfrmSiparisKapatma *>(d.get()); c && kutu == c->edtBelgeNo) {
        EXPECT_TRUE(c->edtCariKodu->text().isEmpty());
    }
    // A failed check only moves the focus back and shows no message.
    EXPECT_TRUE(seam.shown.isEmpty());
}

// Unknown values keep the focus. A pattern with % is taken as it stands, an empty box is not
// checked, and a brand matches in either case.
INSTANTIATE_TEST_SUITE_P(Kutular, KapatmaGirisKontroluTest,
                         ::testing::Values(GirisVakasi{"BilinmeyenSiparis", "edtBelgeNo", "YOK0000001", true},
                                           GirisVakasi{"SiparisDeseni", "edtBelgeNo", "S00%", false},
                                           GirisVakasi{"BosSiparis", "edtBelgeNo", "", false},
                                           GirisVakasi{"BilinmeyenCari", "edtCariKodu", "9999", true},
                                           GirisVakasi{"Cari", "edtCariKodu", "1203", false},
                                           GirisVakasi{"BilinmeyenMarka", "edtMarka", "YOKMARKA", true},
                                           GirisVakasi{"Marka", "edtMarka", "MAHLE", false},
                                           GirisVakasi{"KucukHarfMarka", "edtMarka", "mahle", false}),
                         [](const auto &info) { return std::string(info.param.ad); });

// Enter walks the boxes like Tab.
TEST_F(SiparisKapatmaListeTest, EnterMovesToTheNextControl)
{
    auto d = cariDialogu();
    d->show();
    d->edtBelgeNo->setFocus();
    // Return and Enter both move the focus in the same order as Tab: order number, customer,
    // branch, check box, then the fetch button.
    QTest::keyClick(d->edtBelgeNo, Qt::Key_Return);
    EXPECT_EQ(d->focusWidget(), d->edtCariKodu);
    QTest::keyClick(d->edtCariKodu, Qt::Key_Enter);
    EXPECT_EQ(d->focusWidget(), d->cmbSubeKodu);
    QTest::keyClick(d->cmbSubeKodu, Qt::Key_Return);
    EXPECT_EQ(d->focusWidget(), d->chkSiparisBakiyeIslem);
    QTest::keyClick(d->chkSiparisBakiyeIslem, Qt::Key_Return);
    EXPECT_EQ(d->focusWidget(), d->btnStokGetir);
}

// Lookups fill their box; a lookup closed without a choice leaves it.
TEST_F(SiparisKapatmaListeTest, LookupsFillTheirBoxes)
{
    auto c = cariDialogu();
    QList<TRehberListType> istenen;
    QString cevap = QStringLiteral("S0000001");
    // Replaces the lookup window with a hook that records the requested kind and returns cevap as
    // the chosen code.
    c->rehber = [&](TRehberListType tur, const QStringList &) {
        istenen << tur;
        return cevap;
    };
    c->btnSiparisRehber->click();
    EXPECT_EQ(c->edtBelgeNo->text(), QStringLiteral("S0000001"));
    cevap = QStringLiteral("1205");
    c->btnCariRehber->click();
    EXPECT_EQ(c->edtCariKodu->text(), QStringLiteral("1205"));
    // An empty answer stands for a lookup closed without a choice, so the box keeps its text.
    cevap.clear();
    c->btnCariRehber->click();
    EXPECT_EQ(c->edtCariKodu->text(), QStringLiteral("1205"));
    auto m = markaDialogu();
    m->rehber = [&](TRehberListType tur, const QStringList &) {
        istenen << tur;
        return QStringLiteral("VALEO");
    };
    // In the brand dialog this button opens the brand lookup and fills the brand box.
    m->btnCariRehber->click();
    EXPECT_EQ(m->edtMarka->text(), QStringLiteral("VALEO"));
    // The kinds requested, in click order: one order lookup, two customer lookups, one brand
    // lookup.
    EXPECT_EQ(istenen, (QList<TRehberListType>{rbMusteriSiparis, rbCari, rbCari, rbMarka}));
}

// Even rows light blue-violet, odd rows white; selected rows navy with white text, also while
// another control has the focus.
TEST_F(SiparisKapatmaListeTest, TheGridDrawsItsRowAndSelectionColours)
{
    auto d = cariListesi(QStringLiteral("1203"), false, true);
    GridView *g = d->grdStokView;
    ASSERT_GE(g->gridModel()->rowCount(), 4);
    // Selects the line shown in view row 2 by its INCKEYNO, mapping the view row to its result-set
    // row.
    sec(*d, {d->qryMusteriSiparis().toInt(g->gridModel()->sourceRow(2), QStringLiteral("INCKEYNO"))});
    // The focus moves away, so the selection is drawn with the inactive palette.
    d->edtCariKodu->setFocus();
    EXPECT_FALSE(g->hasFocus());
    const QImage resim = g->viewport()->grab().toImage();
    auto renk = [&](int satir) {
        const QRect hucre = g->visualRect(g->gridModel()->index(satir, TSiparisKapatmaTemel::kKN));
        // Samples inside the KN cell, 2 pixels in from its corner.
        return QColor(resim.pixel(hucre.left() + 2, hucre.top() + 2));
    };
    // Rows 0 and 4 are even, row 1 is odd, and row 2 shows the selection colour instead of its
    // even colour.
    EXPECT_EQ(renk(0), QColor(0xCC, 0xCC, 0xFF));
    EXPECT_EQ(renk(1), QColor(Qt::white));
    EXPECT_EQ(renk(2), QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(renk(4), QColor(0xCC, 0xCC, 0xFF));
    EXPECT_EQ(g->palette().color(QPalette::Inactive, QPalette::HighlightedText), QColor(Qt::white));
    resim.save(QStringLiteral("/tmp/kapatma_renkler.png"));
}

// Control-clicks add rows to the selection.
TEST_F(SiparisKapatmaListeTest, SeveralRowsCanBeSelected)
{
    auto d = cariListesi(QStringLiteral("1203"), false, true);
    GridView *g = d->grdStokView;
    ASSERT_GE(g->gridModel()->rowCount(), 3);
    auto tikla = [&](int satir, Qt::KeyboardModifiers tus) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, tus,
                          g->visualRect(g->gridModel()->index(satir, TSiparisKapatmaTemel::kStokKodu)).center());
    };
    // A plain click selects row 0, and a Control-click adds row 2 without clearing it.
    tikla(0, Qt::NoModifier);
    tikla(2, Qt::ControlModifier);
    QList<int> secili;
    for (const QModelIndex &i : g->selectionModel()->selectedRows())
        secili << i.row();
    // Sorted before comparing, since the order of selectedRows is not fixed.
    std::sort(secili.begin(), secili.end());
    EXPECT_EQ(secili, (QList<int>{0, 2}));
}

} // namespace
