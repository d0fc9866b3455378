// "Sipariş Birleştirme": the three listings, the grid by position, the selected amount, the stock
// cap over lines of one product and the checks before the question.

#include "test_siparis_birlestirme_ortam.h"

#include "orders/SiparisSecimOrtak.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

using namespace birlestirme_test;

namespace {

// Drives the "Sipariş Birleştirme" dialog over the fixture's demo databases and checks several
// behaviours. These are the three ways of listing open order lines, the grid's columns and
// colours, and the selected-amount label. They also cover the stock cap shared by lines of one
// product, the checks IrsaliyeOlusturma::denetle makes before asking, the lookups, the branch
// list, Enter handling and listing without the ERP database. Most tests build the dialog with
// diyalog() or listele() and compare what it shows with direct SQL on the same tables.
TEST_F(SiparisBirlestirmeTest, TheThreeListingsShowTheOpenLinesOfTheirSource)
{
    // The first open line's order number is the input for the two cases that list by order number.
    const QString fisno = acikSatirlar().front().fisno;
    // Finds a customer with at least one open SEVK operation. The assertion below stops the test
    // if the demo data has none.
    const QString sevkCari = db().scalar(QStringLiteral("SELECT MIN(cari_kod) FROM tb_siparisbakiyeislem WHERE durum='A'"
                                                        " AND islem='SEVK'"))
                                 .toString();
    ASSERT_FALSE(sevkCari.isEmpty());
    struct Case {
        const char *name;
        QString belgeNo, cari;
        bool bakiyeIslem;
        qlonglong beklenen; // rows; -1: the list stays closed
        bool islemAnahtari; // INC_KEY_NO filled
    };
    // An order number wins over both a customer and the shipment switch, so case 2 expects the
    // same count as case 1. The shipment listing joins on order and stock, and only it fills
    // INC_KEY_NO. With neither input the list stays closed.
    const Case cases[] = {
        {"sipariş numarasıyla", fisno, {}, false,
         sayi("SELECT COUNT(*) FROM TBLSIPATRA WHERE FISNO=:F AND STHAR_FTIRSIP='6' AND STHAR_GCMIK > FIRMA_DOVTUT"
              " AND IFNULL(C_YEDEK6,'') <> 'P'", {{"F", fisno}}), false},
        {"sipariş numarası bakiye işlemlerinden önce gelir", fisno, kBayi, true,
         sayi("SELECT COUNT(*) FROM TBLSIPATRA WHERE FISNO=:F AND STHAR_FTIRSIP='6' AND STHAR_GCMIK > FIRMA_DOVTUT"
              " AND IFNULL(C_YEDEK6,'') <> 'P'", {{"F", fisno}}), false},
        {"cari koduyla", {}, kBayi, false, qlonglong(acikSatirlar().size()), false},
        {"bakiye işlemleri", {}, sevkCari, true,
         sayi("SELECT COUNT(*) FROM tb_siparisbakiyeislem b JOIN TBLSIPATRA p ON p.FISNO = b.siparis_no"
              " AND p.STOK_KODU = b.stok_kodu AND p.STHAR_FTIRSIP = '6' AND p.STHAR_GCMIK > p.FIRMA_DOVTUT"
              " WHERE b.cari_kod = :C AND b.durum = 'A' AND b.islem = 'SEVK'", {{"C", sevkCari}}), true},
        {"ne sipariş ne cari", {}, {}, false, -1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog per case means an earlier case's open list cannot make a closed-list case
        // pass.
        auto d = diyalog();
        d->edtBelgeNo->setText(c.belgeNo);
        d->edtCariKodu->setText(c.cari);
        d->chkSiparisBakiyeIslem->setChecked(c.bakiyeIslem);
        d->btnStokGetirClick();
        if (c.beklenen < 0) {
            EXPECT_FALSE(d->listeAcik());
            continue;
        }
        ASSERT_TRUE(d->listeAcik());
        // Guards against empty demo data, which would let the row checks below pass without
        // checking anything.
        ASSERT_GT(c.beklenen, 0);
        const db::ResultSet &rs = d->qryMusteriSiparis();
        EXPECT_EQ(rs.rowCount(), c.beklenen);
        for (int r = 0; r < rs.rowCount(); ++r) {
            if (!c.belgeNo.isEmpty())
                EXPECT_EQ(rs.str(r, "FISNO"), c.belgeNo);
            else
                EXPECT_EQ(rs.str(r, "CARI_KODU"), c.cari);
            // The key column may be missing from the result or be null. Either way it counts as
            // not filled.
            EXPECT_EQ(rs.columnIndex(QStringLiteral("INC_KEY_NO")) >= 0 && !rs.isNull(r, "INC_KEY_NO"), c.islemAnahtari);
            // The amount to ship never exceeds the remaining amount.
            EXPECT_LE(rs.toDouble(r, "KESILECEKMIK"), rs.toDouble(r, "KALANMIK"));
            // Rows come newest first, compared here as strings.
            if (r > 0)
                EXPECT_GE(rs.str(r - 1, "STHAR_TARIH"), rs.str(r, "STHAR_TARIH"));
        }
    }
}

TEST_F(SiparisBirlestirmeTest, AWildcardOrderNumberFindsTheCustomerAndTypingClosesTheList)
{
    auto d = listele(kBayi);
    ASSERT_TRUE(d->listeAcik());
    // The first five characters plus '%' form a LIKE pattern.
    d->edtBelgeNo->setText(acikSatirlar().front().fisno.left(5) + QStringLiteral("%"));
    // Emitted by hand because setText does not emit textEdited. Only an edit as typed closes the
    // list.
    emit d->edtBelgeNo->textEdited(d->edtBelgeNo->text());
    EXPECT_FALSE(d->listeAcik());
    d->edtCariKodu->clear();
    // With the customer box cleared, leaving the number box fills in the customer of an order that
    // matches the same pattern.
    d->edtBelgeNoExit();
    EXPECT_FALSE(d->edtCariKodu->text().isEmpty());
    EXPECT_EQ(d->edtCariKodu->text(),
              db().scalar("SELECT CARI_KODU FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :B AND FTIRSIP='6'",
                          {{"B", d->edtBelgeNo->text()}})
                  .toString());
}

TEST_F(SiparisBirlestirmeTest, TheGridShowsItsColumnsByPositionAndTheRowValuesUnderThem)
{
    auto d = listele(kBayi);
    // There are 29 headers, two of them blank. The grid must show them in exactly this order.
    const QStringList basliklar{"Belge Tarihi", "Belge No", "KN", "Teslim Tarihi", "Stok Kodu", "Stok Adı", "Miktar",
                                "Teslim Miktar", "Kalan Miktar", "Stok Bakiye", "Kesilecek Miktar", "Brüt Fiyat", "Sıra",
                                "Tes.Cari Kodu", "Koşul Kodu", "Açıklama", "İsk 1", "İsk 2", "İsk 3", "İsk 4", "İsk 5",
                                "İsk 6", "Net Fiyat", "Depo Kodu", "", "", "Ek Alan1", "Vade Tarih", "Vade Gün"};
    QAbstractItemModel *m = d->grdStok->model();
    ASSERT_EQ(m->columnCount(), basliklar.size());
    for (int k = 0; k < basliklar.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m->headerData(k, Qt::Horizontal).toString(), basliklar[k]);
        // The hidden columns are exactly those from kIrsNetFiyat through kIrsNetTutar.
        EXPECT_EQ(d->grdStok->isColumnHidden(k), k >= kIrsNetFiyat && k <= kIrsNetTutar);
    }
    const db::ResultSet &rs = d->qryMusteriSiparis();
    ASSERT_GT(rs.rowCount(), 0);
    // The Sıra column's edit value is the line's INCKEYNO, which the checks below use to look the
    // line up.
    const qlonglong key = m->index(0, kIrsSira).data(Qt::EditRole).toLongLong();
    EXPECT_EQ(m->index(0, kIrsBelgeNo).data().toString(),
              db().scalar("SELECT FISNO FROM TBLSIPATRA WHERE INCKEYNO=:K", {{"K", key}}).toString());
    EXPECT_EQ(m->index(0, kIrsKN).data(Qt::EditRole).toInt(),
              sayi("SELECT STRA_SIPKONT FROM TBLSIPATRA WHERE INCKEYNO=:K", {{"K", key}}));
    const double kalan = m->index(0, kIrsKalanMiktar).data(Qt::EditRole).toDouble();
    const double bakiye = m->index(0, kIrsStokBakiye).data(Qt::EditRole).toDouble();
    // The amount to ship is the smaller of remaining and stock. For example, 20 remaining with 37
    // in stock gives 20.
    EXPECT_DOUBLE_EQ(m->index(0, kIrsKesilecekMiktar).data(Qt::EditRole).toDouble(), std::min(kalan, bakiye));
    EXPECT_DOUBLE_EQ(m->index(0, kIrsIsk1).data(Qt::EditRole).toDouble(),
                     miktar("SELECT STHAR_SATISK FROM TBLSIPATRA WHERE INCKEYNO=:K", {{"K", key}}));
    // even rows light blue-violet, selected rows navy with white text also without the focus
    EXPECT_EQ(m->index(0, kIrsStokKodu).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0xCC, 0xCC, 0xFF));
    const QPalette pal = d->grdStok->palette();
    EXPECT_EQ(pal.color(QPalette::Inactive, QPalette::Highlight), QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(pal.color(QPalette::Inactive, QPalette::HighlightedText), QColor(Qt::white));
    // Extended selection lets several rows be selected together for one note.
    EXPECT_EQ(d->grdStok->selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST_F(SiparisBirlestirmeTest, TheAmountLabelAddsTheSelectedRowsInKurus)
{
    auto d = listele(kBayi);
    ASSERT_TRUE(d->listeAcik());
    EXPECT_EQ(d->lblSonuc->text(), QStringLiteral("Seçilenlerin Tutarı : 0,00"));
    const db::ResultSet &rs = d->qryMusteriSiparis();
    ASSERT_GE(rs.rowCount(), 3);
    std::set<qlonglong> anahtarlar;
    std::int64_t beklenen = 0;
    // Rows 0 and 2 are not next to each other, which is why at least three rows are required.
    for (int r : {0, 2}) {
        anahtarlar.insert(rs.toInt(r, "INCKEYNO"));
        // Each row's net amount is turned into whole kuruş before adding, so the expected sum is
        // exact.
        beklenen += para::kurus(rs.toDouble(r, "NETTUTAR"));
    }
    sec(*d, anahtarlar);
    EXPECT_EQ(d->secilenTutarKurus(), beklenen);
    EXPECT_EQ(d->lblSonuc->text(), QStringLiteral("Seçilenlerin Tutarı : ") + para::tutarYaz(beklenen));
    // the sum is of whole kuruş: three rows of 0,10 show 0,30, not 0,30000000000000004
    EXPECT_EQ(SecilenTutarKurus({10, 10, 10}), 30);
}

TEST(IrsaliyeStokSiniri, LinesOfOneProductTogetherNeverShipMoreThanItsStock)
{
    // Builds a line with the per-line value the list gives: min(kalan, max(bakiye, 0)). Negative
    // stock therefore starts at 0.
    auto satir = [](const char *stok, double kalan, double bakiye) {
        IrsaliyeSatiri s;
        s.stokKodu = QString::fromLatin1(stok);
        s.kalan = kalan;
        s.bakiye = bakiye;
        s.kesilecek = std::min(kalan, std::max(bakiye, 0.0));
        return s;
    };
    struct Case {
        const char *name;
        std::vector<IrsaliyeSatiri> satirlar;
        std::vector<double> beklenen;
    };
    // In case 1, stock 37 serves 20 to the first line and leaves 17 for the second. Product B does
    // not use A's stock, so the third line gets 6 − 5 = 1. "ab" and "AB" share 5 as 4 and 1. 2.25
    // splits as 1.5 and 0.75.
    const Case cases[] = {
        {"iki sipariş, stok ikisine yetmez", {satir("A", 20, 37), satir("A", 36, 37)}, {20, 17}},
        {"stok yeter", {satir("A", 2, 10), satir("A", 3, 10)}, {2, 3}},
        {"başka ürün sınırı paylaşmaz", {satir("A", 5, 6), satir("B", 5, 6), satir("A", 5, 6)}, {5, 5, 1}},
        {"büyük küçük harf aynı ürün", {satir("ab", 4, 5), satir("AB", 4, 5)}, {4, 1}},
        {"stok yok", {satir("A", 3, 0), satir("A", 3, 0)}, {0, 0}},
        {"eksi stok", {satir("A", 3, -2)}, {0}},
        {"kesirli", {satir("A", 1.5, 2.25), satir("A", 1.5, 2.25)}, {1.5, 0.75}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // StokSiniriniUygula changes the vector in place, so it works on a copy of the const case.
        std::vector<IrsaliyeSatiri> v = c.satirlar;
        StokSiniriniUygula(v);
        ASSERT_EQ(v.size(), c.beklenen.size());
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_DOUBLE_EQ(v[i].kesilecek, c.beklenen[i]) << i;
    }
}

TEST_F(SiparisBirlestirmeTest, GuardsOfTheNoteStopBeforeTheQuestion)
{
    IrsaliyeSatiri sifir;
    sifir.kesilecek = 0;
    IrsaliyeSatiri bir;
    bir.kesilecek = 1;
    struct Case {
        const char *name;
        bool listeAcik;
        int satirSayisi;
        QString cari, no;
        std::vector<IrsaliyeSatiri> secilen;
        IrsaliyeDurumu beklenen;
        QString mesaj;
    };
    // An open empty list is refused even with a customer. A missing customer is refused whether
    // the list is open or closed. "R0001" is too short, while an empty or full 15-character number
    // passes. All-zero lines give StokYok, and one non-zero line is enough for Hazir. Only two
    // cases carry a message.
    const Case cases[] = {
        {"açık ve boş liste", true, 0, kBayi, {}, {}, IrsaliyeDurumu::ListeBos, {}},
        {"cari yok", true, 3, {}, {}, {bir}, IrsaliyeDurumu::CariBos, {}},
        {"kapalı liste, cari yok", false, 0, {}, {}, {}, IrsaliyeDurumu::CariBos, {}},
        {"numara kısa", true, 3, kBayi, QStringLiteral("R0001"), {bir}, IrsaliyeDurumu::NumaraEksik, {}},
        {"seçim yok", true, 3, kBayi, {}, {}, IrsaliyeDurumu::SatirSecilmedi,
         QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz...")},
        {"hepsi sıfır", true, 3, kBayi, QStringLiteral("R00000000000099"), {sifir, sifir}, IrsaliyeDurumu::StokYok,
         QStringLiteral("Teslim edilecek stok bulunamadı......")},
        {"hazır", true, 3, kBayi, {}, {sifir, bir}, IrsaliyeDurumu::Hazir, {}},
    };
    // Settings are left empty. The zero kernel count at the end shows that denetle never opens the
    // ERP.
    IrsaliyeOlusturma irsaliye(db(), {}, erp.kernelFactory());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        IrsaliyeGirdisi g;
        g.listeAcik = c.listeAcik;
        g.listeSatirSayisi = c.satirSayisi;
        g.cariKodu = c.cari;
        g.irsaliyeNo = c.no;
        g.secilenler = c.secilen;
        const IrsaliyeSonucu s = irsaliye.denetle(g);
        EXPECT_EQ(s.durum, c.beklenen);
        EXPECT_EQ(s.mesaj, c.mesaj);
    }
    EXPECT_EQ(erp.kernelsCreated(), 0);

    // in the dialog: the refusal is shown, nothing asked, nothing stored
    auto d = listele(kBayi);
    const qlonglong notlar = irsaliyeSayisi();
    // Clearing first means only this press's messages are counted. A single message means the
    // refusal came without a question being asked.
    seam.clear();
    d->btnEvetClick();
    ASSERT_EQ(seam.shown.size(), 1);
    EXPECT_EQ(seam.shown[0].text, QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz..."));
    // The refusal is shown with kind 1, and the note count stays the same.
    EXPECT_EQ(seam.shown[0].kind, 1);
    EXPECT_EQ(irsaliyeSayisi(), notlar);
}

} // namespace

namespace {

TEST_F(SiparisBirlestirmeTest, LookupsFillTheBoxesAndAnUnknownCustomerKeepsTheFocus)
{
    auto d = diyalog();
    // The window is shown and activated so that focusWidget reflects real focus changes.
    d->show();
    d->activateWindow();
    QList<TRehberListType> sorulan;
    const QString fisno = acikSatirlar().front().fisno;
    // The lookup is replaced with a recorder. It returns the order number for the order lookup and
    // the dealer for any other.
    d->rehber = [&](TRehberListType tur) {
        sorulan << tur;
        return tur == rbMusteriSiparis ? fisno : kBayi;
    };
    d->btnSiparisRehber->click();
    EXPECT_EQ(d->edtBelgeNo->text(), fisno);
    EXPECT_EQ(d->edtCariKodu->text(), kBayi); // the order's customer
    d->edtCariKodu->clear();
    d->btnCariRehber->click();
    EXPECT_EQ(d->edtCariKodu->text(), kBayi);
    EXPECT_EQ(sorulan, (QList<TRehberListType>{rbMusteriSiparis, rbCari}));

    // For an unknown customer, leaving the box returns false and puts the focus back in the
    // customer box.
    d->edtCariKodu->setText(QStringLiteral("YOK-BOYLE-CARI"));
    d->edtBelgeNo->setFocus();
    EXPECT_FALSE(d->edtCariKoduExit());
    EXPECT_EQ(d->focusWidget(), d->edtCariKodu);

    // the settings the dialog starts from
    properties.IsPrintCheck = true;
    properties.SeriNo = QStringLiteral("K");
    auto d2 = diyalog();
    EXPECT_EQ(d2->windowTitle(), QStringLiteral("Sipariş Birleştirme"));
    EXPECT_TRUE(d2->chkBasim->isChecked());
    EXPECT_EQ(d2->edtSeriNo->text(), QStringLiteral("K"));
    EXPECT_EQ(d2->edtIrsaliyeNo->maxLength(), 15);
    EXPECT_EQ(d2->edtSeriNo->maxLength(), 1);
    EXPECT_GT(d2->cmbSubeKodu->count(), 0);
    EXPECT_EQ(d2->cmbSubeKodu->currentIndex(), 0);
}

TEST_F(SiparisBirlestirmeTest, TheBranchListFollowsTheMultiBranchSetting)
{
    // With true, the result has every distinct branch in TB_SUBELER. With false, it has only the
    // branch in TB_AYARLAR.
    const QStringList hepsi = siparissecim::SubeKodlari(db(), true);
    const QStringList tek = siparissecim::SubeKodlari(db(), false);
    EXPECT_EQ(hepsi.size(), sayi("SELECT COUNT(DISTINCT SUBE_KODU) FROM TB_SUBELER"));
    EXPECT_GT(hepsi.size(), 1);
    EXPECT_EQ(tek, QStringList{db().scalar("SELECT SUBE_KODU FROM TB_AYARLAR").toString()});
    // With multi-branch on, the dialog's combo lists all branches.
    properties.IsCokluSube = true;
    auto d = diyalog();
    EXPECT_EQ(d->cmbSubeKodu->count(), hepsi.size());
}

TEST_F(SiparisBirlestirmeTest, EnterMovesToTheNextBox)
{
    auto d = diyalog();
    d->show();
    d->activateWindow();
    d->edtIrsaliyeNo->setFocus();
    // The Return key event is sent straight to the box. Focus must leave it and land on some
    // widget.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(d->edtIrsaliyeNo, &enter);
    EXPECT_NE(d->focusWidget(), d->edtIrsaliyeNo);
    EXPECT_NE(d->focusWidget(), nullptr);

    // the refusals without a message put the focus where the input is missing
    d->edtBelgeNo->setText(QStringLiteral("YOKBOYLESIPARIS"));
    d->btnStokGetirClick(); // an open, empty list
    ASSERT_TRUE(d->listeAcik());
    d->edtIrsaliyeNo->setFocus();
    // Each refusal without a message puts the focus on the missing input. An empty list goes to
    // the number box, an empty customer to the customer box, and the short note number "R12" to
    // the note-number box.
    d->btnEvetClick();
    EXPECT_EQ(d->focusWidget(), d->edtBelgeNo);
    d->edtBelgeNo->clear();
    d->edtCariKoduEditing();
    d->btnEvetClick();
    EXPECT_EQ(d->focusWidget(), d->edtCariKodu);
    d->edtCariKodu->setText(kBayi);
    d->edtIrsaliyeNo->setText(QStringLiteral("R12"));
    d->btnEvetClick();
    EXPECT_EQ(d->focusWidget(), d->edtIrsaliyeNo);
    EXPECT_TRUE(seam.shown.isEmpty());
}

} // namespace

namespace {

TEST_F(SiparisBirlestirmeTest, WithoutTheErpDatabaseTheErpListingsStayClosed)
{
    int acilis = 0;
    auto d = diyalog();
    // Returns a default-constructed database and counts how often it is asked for.
    d->erpVeritabani = [&] {
        ++acilis;
        return db::Database();
    };
    d->edtCariKodu->setText(kBayi);
    d->btnStokGetirClick();
    EXPECT_FALSE(d->listeAcik());
    // The ERP listing stays closed after a single attempt to open the database.
    EXPECT_EQ(acilis, 1);
    // the shipment operations live in the company database
    const QString sevkCari = db().scalar(QStringLiteral("SELECT MIN(cari_kod) FROM tb_siparisbakiyeislem WHERE durum='A'"
                                                        " AND islem='SEVK'"))
                                 .toString();
    d->edtCariKodu->setText(sevkCari);
    d->chkSiparisBakiyeIslem->setChecked(true);
    // The shipment listing opens without the ERP database and does not ask for it again.
    d->btnStokGetirClick();
    EXPECT_TRUE(d->listeAcik());
    EXPECT_EQ(acilis, 1);
}

} // namespace
