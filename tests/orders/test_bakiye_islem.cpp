// The balance decisions dialog on the demo company database: its grid filled from the dealer's
// balance list, the amount of the lines marked to ship, the checks of "Kaydet" and the decisions
// it stores, all of them or none.
#include "orders/frmSiparisBakiyeIslem.h"

#include "SirketTestOrtami.h"

#include "common/grid/GridView.h"
#include "core/Clock.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using K = TfrmSiparisBakiyeIslem;

class BakiyeIslemDialogTest : public SirketTestOrtami {
protected:
    void SetUp() override
    {
        // The dealer session is opened before any line is inserted, because the inserts below are
        // tied to dealer code 1203.
        bayiGirisi();
        // four open lines of the demo dealer with net amounts that add up exactly in kuruş
        for (int i = 0; i < 4; ++i) {
            // Row i uses stock number i+1 in STOK_ID order, which skips the first stock. It gets
            // order ZB(i+1), the date '2030-01-0' || (i+1) (2030-01-01 to 2030-01-04), quantity 3
            // and price 0.1 + i (0.1, 1.1, 2.1, 3.1). The date concatenation only gives valid
            // dates while i+1 stays below 10.
            db().exec(QStringLiteral("INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR,"
                                     " STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_NF, STHAR_ACIKLAMA, STHAR_CARIKOD)"
                                     " SELECT :F, STOK_KODU, '2030-01-0' || :I, 'C', 'H', 3, 3, 0, :NF, '1203', '1203'"
                                     " FROM TB_STOKSABIT ORDER BY STOK_ID LIMIT 1 OFFSET :I"),
                      {{QStringLiteral("F"), QStringLiteral("ZB%1").arg(i + 1)}, {QStringLiteral("I"), i + 1},
                       {QStringLiteral("NF"), 0.1 + i}});
        }
        // The dialog's input is this procedure's result for dealer 1203 over all of 2030. The
        // range takes in all four inserted lines.
        bakiyeler = db().query(QStringLiteral("EXEC ap_MSiparisBak :C,:I,:S"),
                               {{QStringLiteral("C"), QStringLiteral("1203")}, {QStringLiteral("I"), QDate(2030, 1, 1)},
                                {QStringLiteral("S"), QDate(2030, 12, 31)}});
        // Every test relies on exactly these four rows. The ASSERT stops SetUp, and the test body
        // is then skipped.
        ASSERT_EQ(bakiyeler.rowCount(), 4);
        // This is a baseline, because the table may already hold rows. Tests compare against it
        // instead of zero.
        oncekiIslemler = islemSayisi();
    }

    // The balance list and the column flag are set before show() is called. The returned pointer
    // owns the dialog, so each test gets a fresh one.
    std::unique_ptr<K> ac(bool bakiyeGorunur = false)
    {
        auto dlg = std::make_unique<K>(db(), user);
        dlg->qrySiparisBakiye = bakiyeler;
        dlg->bakiyeGorunur = bakiyeGorunur;
        dlg->show();
        return dlg;
    }
    // what the user does in a cell: choose an operation ("SEVK", "IPTAL", "") or type a note
    static void yaz(K &dlg, int satir, int kolon, const QString &deger)
    {
        // An ASSERT inside a void helper ends only the helper, not the test. Its failure is still
        // reported against the test.
        QAbstractItemModel *m = dlg.grdSiparisBakiyeView->model();
        ASSERT_TRUE(m->flags(m->index(satir, kolon)) & Qt::ItemIsEditable);
        ASSERT_TRUE(m->setData(m->index(satir, kolon), deger, Qt::EditRole));
    }
    int islemSayisi() const
    {
        // This counts every row in the table, not just this dealer's, so it is only meaningful
        // relative to oncekiIslemler.
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisbakiyeislem")).toInt();
    }
    QString hucre(const K &dlg, int satir, int kolon) const
    {
        // This reads the display text, so it returns labels such as "Sevk Et" rather than stored
        // codes.
        return dlg.grdSiparisBakiyeView->model()->index(satir, kolon).data().toString();
    }

    db::ResultSet bakiyeler;
    int oncekiIslemler = 0;
};

TEST_F(BakiyeIslemDialogTest, GridShowsTheBalanceRowsWithEmptyDecisions)
{
    // The same checks run with the Bakiye column hidden and with it shown.
    for (bool bakiye : {false, true}) {
        SCOPED_TRACE(bakiye);
        auto dlg = ac(bakiye);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Sipariş Bakiye İşlemleri"));
        const QAbstractItemModel *m = dlg->grdSiparisBakiyeView->model();
        QStringList basliklar;
        for (int k = 0; k < m->columnCount(); ++k)
            basliklar << m->headerData(k, Qt::Horizontal).toString();
        EXPECT_EQ(basliklar, (QStringList{"Tarih", "Sipariş No", "Stok Kodu", "Stok Adı", "Üretici Kodu", "Marka", "Durumu",
                                          "Bakiye", "Kalan Miktar", "İşlem", "Net Tutar", "Açıklama"}));
        // Bakiye is shown only when requested. Net Tutar stays hidden even though the amount is
        // computed from it.
        EXPECT_EQ(dlg->grdSiparisBakiyeView->isColumnHidden(K::kBakiye), !bakiye);
        EXPECT_TRUE(dlg->grdSiparisBakiyeView->isColumnHidden(K::kNetTutar));
        ASSERT_EQ(m->rowCount(), 4);
        for (int r = 0; r < 4; ++r) {
            // Grid row r matches balance row r, so the grid keeps the procedure's row order.
            EXPECT_EQ(hucre(*dlg, r, K::kSiparisNo), bakiyeler.str(r, "FISNO"));
            EXPECT_EQ(hucre(*dlg, r, K::kStokKodu), bakiyeler.str(r, "stok_kodu"));
            EXPECT_EQ(hucre(*dlg, r, K::kKalanMiktar), QStringLiteral("3"));
            EXPECT_TRUE(hucre(*dlg, r, K::kIslem).isEmpty());
            EXPECT_TRUE(hucre(*dlg, r, K::kAciklama).isEmpty());
        }
        // only the decision and the note can be changed
        for (int k = 0; k < K::kKolonSayisi; ++k)
            EXPECT_EQ(bool(m->flags(m->index(0, k)) & Qt::ItemIsEditable), k == K::kIslem || k == K::kAciklama) << k;
        // Amounts are written with a decimal comma. Nothing is marked yet, so the total reads
        // 0,00.
        EXPECT_EQ(dlg->lblToplam->text(), QStringLiteral("Seçilenlerin Tutarı : 0,00"));
    }
}

TEST_F(BakiyeIslemDialogTest, AmountCountsOnlyTheRowsMarkedToShip)
{
    auto dlg = ac();
    // net amounts per row: 3 × price; the grid is newest first, so rows hold 3 × 3.1, 3 × 2.1, 3 × 1.1, 3 × 0.1
    const auto kurus = [&](int r) { return qint64(qRound64(bakiyeler.toDouble(r, "NETTUTAR") * 100)); };
    yaz(*dlg, 0, K::kIslem, "SEVK");
    EXPECT_EQ(dlg->secilenlerinTutari(), kurus(0));
    // An IPTAL row adds nothing to the amount. Only SEVK rows are summed.
    yaz(*dlg, 1, K::kIslem, "IPTAL");
    yaz(*dlg, 3, K::kIslem, "SEVK");
    EXPECT_EQ(dlg->secilenlerinTutari(), kurus(0) + kurus(3));
    // Row 0 is 3 × 3.1 = 9.30 and row 3 is 3 × 0.1 = 0.30, giving 960 kuruş.
    EXPECT_EQ(dlg->lblToplam->text(), QStringLiteral("Seçilenlerin Tutarı : 9,60")); // 9,30 + 0,30
    // Clearing the decision of row 0 takes its amount back out of the label at once.
    yaz(*dlg, 0, K::kIslem, "");
    EXPECT_EQ(dlg->lblToplam->text(), QStringLiteral("Seçilenlerin Tutarı : 0,30"));
    // The stored codes are displayed as their labels.
    EXPECT_EQ(hucre(*dlg, 1, K::kIslem), QStringLiteral("İptal Et"));
    EXPECT_EQ(hucre(*dlg, 3, K::kIslem), QStringLiteral("Sevk Et"));
    // a note is held to its 200 characters
    yaz(*dlg, 1, K::kAciklama, QString(250, QLatin1Char('x')));
    EXPECT_EQ(hucre(*dlg, 1, K::kAciklama).size(), 200);
}

TEST_F(BakiyeIslemDialogTest, ChoosingInTheCellEditorUpdatesTheAmountAtOnce)
{
    // The decision and the note are set through the cell editors here rather than through setData.
    auto dlg = ac();
    GridView *g = dlg->grdSiparisBakiyeView;
    const QModelIndex hucre = g->model()->index(0, K::kIslem);
    g->setCurrentIndex(hucre);
    g->edit(hucre);
    // The editor is a combo box created under the view with this object name. It exists only while
    // the cell is being edited.
    auto *kutu = g->findChild<QComboBox *>(QStringLiteral("cmbIslem"));
    ASSERT_NE(kutu, nullptr);
    QStringList secenekler;
    for (int i = 0; i < kutu->count(); ++i)
        secenekler << kutu->itemText(i);
    EXPECT_EQ(secenekler, (QStringList{"", "İptal Et", "Sevk Et"}));
    // Index 2 is "Sevk Et".
    kutu->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt sends only on user choice, so the signal
    // is emitted by hand. The label must already change before the editor commits.
    emit kutu->activated(2); // the editor is still open
    EXPECT_EQ(dlg->lblToplam->text(), QStringLiteral("Seçilenlerin Tutarı : 9,30"));

    const QModelIndex not_ = g->model()->index(0, K::kAciklama);
    g->setCurrentIndex(not_);
    g->edit(not_);
    auto *satir = g->findChild<QLineEdit *>(QStringLiteral("edtAciklama"));
    ASSERT_NE(satir, nullptr);
    // The editor's limit is the same 200 characters the model truncates to.
    EXPECT_EQ(satir->maxLength(), 200);
}

TEST_F(BakiyeIslemDialogTest, KaydetChecksTheDecisionsBeforeAsking)
{
    // Each case sets decisions and notes by row. The expected text is the first message shown.
    struct Vaka {
        const char *ad;
        QList<std::pair<int, QString>> islemler, notlar;
        QString mesaj; // empty: the question comes
    };
    // These cases show the rules. Only the first row with a decision needs a note. A note of
    // spaces counts as empty, and a note on an undecided row does not satisfy the rule.
    const QList<Vaka> vakalar = {
        {"no decision", {}, {{0, "not"}}, "En az bir sipariş için işlem seçmelisiniz..."},
        {"first decided row without note", {{1, "SEVK"}, {2, "IPTAL"}, {3, "SEVK"}}, {{2, "b"}, {3, "c"}},
         "Açıklama kısmını doldurmalısınız..."},
        {"blank note", {{0, "IPTAL"}}, {{0, "   "}}, "Açıklama kısmını doldurmalısınız..."},
        {"note on a row without decision does not count", {{2, "SEVK"}}, {{0, "a"}}, "Açıklama kısmını doldurmalısınız..."},
        {"later rows may lack a note", {{1, "SEVK"}, {2, "IPTAL"}, {3, "SEVK"}}, {{1, "a"}}, {}},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        // The messages recorded by the previous case are cleared, so shown[0] belongs to this
        // case.
        seam.clear();
        auto dlg = ac();
        for (const auto &[r, kod] : v.islemler)
            yaz(*dlg, r, K::kIslem, kod);
        for (const auto &[r, metin] : v.notlar)
            yaz(*dlg, r, K::kAciklama, metin);
        dlg->btnSepeteEkle->click(); // the question is answered "Hayır"
        // Exactly one message comes: either the check's refusal or the confirmation question,
        // never both.
        ASSERT_EQ(seam.shown.size(), 1);
        if (v.mesaj.isEmpty()) {
            EXPECT_TRUE(seam.shown[0].question);
            EXPECT_EQ(seam.shown[0].text, QStringLiteral("Sipariş Bakiye İşlemleri kaydedilecek eminmisiniz?."));
        } else {
            EXPECT_FALSE(seam.shown[0].question);
            EXPECT_EQ(seam.shown[0].kind, 1);
            EXPECT_EQ(seam.shown[0].text, v.mesaj);
        }
        // Whether refused or declined, the dialog stays open and nothing is written.
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(islemSayisi(), oncekiIslemler);
    }
}

TEST_F(BakiyeIslemDialogTest, KaydetStoresTheDecidedRowsAndCloses)
{
    // The fixed clock pins "now", which is why islem_tarih is checked against 2030-05-06.
    core::FixedClock saat(QDateTime(QDate(2030, 5, 6), QTime(9, 30)));
    core::ScopedClock saatKur(&saat);
    user.KullaniciTipi = 1; // a sales rep for the dealer: the sender is the rep
    user.Plasiyermi = QStringLiteral("E");
    user.PlasiyerKodu = QStringLiteral("P07");
    auto dlg = ac();
    yaz(*dlg, 0, K::kIslem, "IPTAL");
    yaz(*dlg, 0, K::kAciklama, "vazgeçildi");
    yaz(*dlg, 2, K::kIslem, "SEVK");
    // The confirmation question is answered yes this time.
    seam.answers = {true};
    dlg->btnSepeteEkle->click();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The filter on ZB keeps out rows the demo database already has. Ordering by inc_key_no gives
    // insertion order, which follows grid order: row 0, then row 2.
    const db::ResultSet rs = db().query(QStringLiteral(
        "SELECT cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, durum, ACIKLAMA, KAYITID, TERMINALNO"
        " FROM tb_siparisbakiyeislem WHERE siparis_no LIKE 'ZB%' ORDER BY inc_key_no"));
    ASSERT_EQ(rs.rowCount(), 2);
    const int satirlar[] = {0, 2};
    for (int i = 0; i < 2; ++i) {
        const int r = satirlar[i];
        EXPECT_EQ(rs.str(i, "cari_kod"), "1203");
        EXPECT_EQ(rs.str(i, "islem_tarih").left(10), "2030-05-06");
        EXPECT_EQ(rs.str(i, "stok_kodu"), bakiyeler.str(r, "stok_kodu"));
        EXPECT_EQ(rs.str(i, "siparis_no"), bakiyeler.str(r, "FISNO"));
        EXPECT_DOUBLE_EQ(rs.toDouble(i, "kalan_miktar"), 3);
        EXPECT_EQ(rs.str(i, "durum"), "A");
        // KAYITID holds the rep's code, P07.
        EXPECT_EQ(rs.str(i, "KAYITID"), "P07");
        EXPECT_EQ(rs.toInt(i, "TERMINALNO"), user.TerninalNo);
    }
    EXPECT_EQ(rs.str(0, "islem"), "IPTAL");
    EXPECT_EQ(rs.str(0, "ACIKLAMA"), "vazgeçildi");
    EXPECT_EQ(rs.str(1, "islem"), "SEVK");
    // Row 2 had no note. This is allowed because it is not the first decided row, and it is stored
    // as an empty string.
    EXPECT_EQ(rs.str(1, "ACIKLAMA"), "");
}

TEST_F(BakiyeIslemDialogTest, AFailingLineLeavesNothingOfTheSaveStored)
{
    auto dlg = ac();
    // the database refuses the third decided line
    db().exec(QStringLiteral("CREATE TRIGGER tr_test_red BEFORE INSERT ON tb_siparisbakiyeislem"
                             " WHEN new.siparis_no = :F BEGIN SELECT RAISE(ABORT, 'satir reddedildi'); END")
                  .replace(QStringLiteral(":F"), QStringLiteral("'%1'").arg(bakiyeler.str(3, "FISNO"))));
    for (int r = 0; r < 4; ++r) {
        // Rows 0 and 2 get IPTAL, rows 1 and 3 get SEVK. Every row gets a note, so the checks pass
        // and the save reaches the database.
        yaz(*dlg, r, K::kIslem, r % 2 ? "SEVK" : "IPTAL");
        yaz(*dlg, r, K::kAciklama, "not");
    }
    seam.answers = {true};
    dlg->btnSepeteEkle->click();
    // Two messages are shown: the question, then the error.
    ASSERT_EQ(seam.shown.size(), 2);
    EXPECT_EQ(seam.shown[1].kind, 1);
    EXPECT_TRUE(seam.shown[1].text.startsWith(QStringLiteral("Hata : "))) << seam.shown[1].text.toStdString();
    EXPECT_TRUE(dlg->isVisible());
    // Rows 0 to 2 were inserted before the refusal, yet the count is unchanged, so the whole save
    // is undone.
    EXPECT_EQ(islemSayisi(), oncekiIslemler);

    // once the database takes them, the same decisions are stored once
    db().exec(QStringLiteral("DROP TRIGGER tr_test_red"));
    seam.answers = {true};
    dlg->btnSepeteEkle->click();
    EXPECT_FALSE(dlg->isVisible());
    // The dialog kept its choices after the failure. The retry adds exactly four rows, with no
    // partial rows left over and no duplicates.
    EXPECT_EQ(islemSayisi(), oncekiIslemler + 4);
}

TEST_F(BakiyeIslemDialogTest, ALineCancelledAlreadyIsNamedAndNothingIsStored)
{
    auto dlg = ac();
    // An open IPTAL for row 2's order and stock is stored before the save.
    db().exec(QStringLiteral("INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, islem, durum)"
                             " VALUES ('1203', '2030-02-01', :K, :F, 'IPTAL', 'A')"),
              {{QStringLiteral("K"), bakiyeler.str(2, "stok_kodu")}, {QStringLiteral("F"), bakiyeler.str(2, "FISNO")}});
    // The baseline is taken after that insert, so only the save's own rows would change it.
    const int once = islemSayisi();
    yaz(*dlg, 0, K::kIslem, "IPTAL");
    yaz(*dlg, 0, K::kAciklama, "not");
    yaz(*dlg, 2, K::kIslem, "IPTAL");
    seam.answers = {true};
    dlg->btnSepeteEkle->click();
    ASSERT_EQ(seam.shown.size(), 2);
    // The error names the order and stock of row 2. Row 0, which has no such conflict, is not
    // stored either.
    EXPECT_EQ(seam.shown[1].text,
              QStringLiteral("Hata : %1 siparişindeki %2 için açık bir iptal işlemi zaten var; hiçbir işlem kaydedilmedi.")
                  .arg(bakiyeler.str(2, "FISNO"), bakiyeler.str(2, "stok_kodu")));
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(islemSayisi(), once);
}

TEST_F(BakiyeIslemDialogTest, IptalClosesWithoutStoring)
{
    auto dlg = ac();
    yaz(*dlg, 0, K::kIslem, "SEVK");
    yaz(*dlg, 0, K::kAciklama, "x");
    // Iptal closes the dialog without any question and writes nothing.
    dlg->btnIptal->click();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(seam.shown.isEmpty());
    EXPECT_EQ(islemSayisi(), oncekiIslemler);
}

TEST_F(BakiyeIslemDialogTest, Screenshot)
{
    auto dlg = ac(true);
    yaz(*dlg, 0, K::kIslem, "SEVK");
    yaz(*dlg, 0, K::kAciklama, "Acil lazım");
    yaz(*dlg, 1, K::kIslem, "IPTAL");
    yaz(*dlg, 1, K::kAciklama, "Müşteri vazgeçti");
    // This writes an image for inspection and asserts nothing.
    dlg->grab().save(QStringLiteral("/tmp/bakiye_islem_dialog.png"));
}

} // namespace
