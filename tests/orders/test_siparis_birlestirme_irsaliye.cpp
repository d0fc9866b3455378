// "İrsaliye Oluştur": the dispatch note as the ERP tables hold it afterwards, the stock cap over
// lines of one product, the closed shipment operations, the print failure after the commit and
// the retries after failures before it.

#include "test_siparis_birlestirme_ortam.h"

#include "core/Clock.h"
#include "db/DbError.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include <stdexcept>

using namespace birlestirme_test;

namespace {

// Creates dispatch notes through the dialog and through IrsaliyeOlusturma directly, then reads the
// ERP tables back. The checks cover the header and its extras, the line rows, delivered amounts,
// the series counter, closed shipment operations and printing. IrsaliyeTest adds olustur, counters
// for the series and stock movements, and a search for two open lines on different orders and
// products. The first note of a fresh database gets kIlkNo under series R, and each successful
// creation shows kBasildi. Failures thrown from the kayitSonrasi or kontrolFisiBas hooks check
// what is kept when the failure comes before or after the commit.
const QString kIlkNo = QStringLiteral("R00000000000001");
const QString kBasildi = QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi...");

class IrsaliyeTest : public SiparisBirlestirmeTest {
protected:
    // Selects the keys, answers "Evet" and presses "İrsaliye Oluştur".
    void olustur(TfrmSiparisBirlestirme &d, const std::set<qlonglong> &anahtarlar)
    {
        sec(d, anahtarlar);
        seam.clear();
        // One queued yes answers the confirmation. The first recorded message is that question.
        seam.answers = {true};
        d.btnEvet->click();
    }
    qlonglong seriSonu() const
    {
        // IFNULL gives 0 while series R has taken no number yet.
        return sayi(QStringLiteral("SELECT IFNULL(MAX(SON_NO), 0) FROM TBLSERINO WHERE FTIRSIP='3' AND SERI='R'"));
    }
    qlonglong hareketSayisi() const { return sayi(QStringLiteral("SELECT COUNT(*) FROM TBLSTHAR WHERE STHAR_FTIRSIP='3'")); }
    // Open lines with stock for all of them, of two different orders, the transferred one first.
    std::pair<Acik, Acik> ikiSiparis() const
    {
        // Keeps only lines whose whole remaining amount is covered by stock, so neither chosen
        // line is cut by the cap.
        const auto v = acikSatirlar(QStringLiteral("AND v.STOK_BAKIYE >= p.STHAR_GCMIK - p.FIRMA_DOVTUT"));
        const Acik *w = nullptr, *s = nullptr;
        for (const Acik &a : v) {
            // The first line of an order whose number starts with 'W' is the transferred order.
            if (!w && a.fisno.startsWith(QLatin1Char('W')))
                w = &a;
        }
        for (const Acik &a : v) {
            // The second line must come from another order and another product, so the two never
            // share a stock cap.
            if (!s && w && a.fisno != w->fisno && a.stok != w->stok)
                s = &a;
        }
        if (!w || !s)
            throw std::runtime_error("demo: iki siparişten açık satır yok");
        return {*w, *s};
    }
    bool mesajVar(const QString &metin, int tur) const
    {
        for (const auto &m : seam.shown) {
            // Questions are skipped. A message matches only on both text and kind.
            if (!m.question && m.text == metin && m.kind == tur)
                return true;
        }
        return false;
    }
};

TEST_F(IrsaliyeTest, LinesOfTwoOrdersGoOnOneNoteThatTheErpTablesHold)
{
    const auto [w, s] = ikiSiparis();
    // The W order's description holds the company order number.
    const qlonglong sirketSiparisi =
        sayi("SELECT CAST(ACIKLAMA AS INTEGER) FROM TBLSIPAMAS WHERE FATIRS_NO=:F AND FTIRSIP='6'", {{"F", w.fisno}});
    ASSERT_GT(sirketSiparisi, 0);
    // Both shipment-list rows share the order number. Afterwards the count for the order is 1 and
    // the BASKA row remains, so only the shipped product's row is removed.
    db().exec("INSERT INTO tb_siparis_temp (siparis_no, stok_kodu) VALUES (:N, :S), (:N, 'BASKA')",
              {{"N", sirketSiparisi}, {"S", w.stok}});
    const double wTeslim = teslim(w.key), sTeslim = teslim(s.key);
    const qlonglong notlar = irsaliyeSayisi();
    const QDate tarih(2026, 12, 11);

    auto d = listele(kBayi);
    d->dtIrsTarih->setDate(tarih);
    d->chkBasim->setChecked(false);
    // the header extras come from the order of the first selected line in grid order
    QAbstractItemModel *m = d->grdStok->model();
    QString ilkSiparis;
    // Scans the grid in display order for the first of the two keys, since the header extras come
    // from that line's order.
    for (int r = 0; r < m->rowCount() && ilkSiparis.isEmpty(); ++r) {
        const qlonglong k = m->index(r, kIrsSira).data(Qt::EditRole).toLongLong();
        if (k == w.key || k == s.key)
            ilkSiparis = k == w.key ? w.fisno : s.fisno;
    }
    // Marks each of the dealer's orders with its own number in ACIK4, so the copied extra shows
    // which order it came from.
    db().exec("UPDATE TBLFATUEK SET ACIK4 = 'Ek ' || FATIRSNO WHERE FKOD='6' AND CKOD=:C", {{"C", kBayi}});
    olustur(*d, {w.key, s.key});

    // Exactly two messages are expected: the question and the success.
    ASSERT_EQ(seam.shown.size(), 2);
    EXPECT_TRUE(seam.shown[0].question);
    EXPECT_EQ(seam.shown[0].text, QStringLiteral("Sipariş irsaliyeleştirilecek. Eminmisiniz"));
    EXPECT_TRUE(mesajVar(kBasildi, 0));
    EXPECT_EQ(irsaliyeSayisi(), notlar + 1);
    EXPECT_EQ(seriSonu(), 1);

    const db::ResultSet ust = db().query("SELECT * FROM TBLFATUIRS WHERE FTIRSIP='3' AND FATIRS_NO=:N", {{"N", kIlkNo}});
    ASSERT_EQ(ust.rowCount(), 1);
    EXPECT_EQ(ust.str(0, "CARI_KODU"), kBayi);
    EXPECT_EQ(ust.str(0, "TARIH"), tarih.toString(Qt::ISODate));
    EXPECT_EQ(ust.str(0, "PLA_KODU"), db().scalar("SELECT PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD=:C", {{"C", kBayi}}).toString());
    EXPECT_EQ(db().scalar("SELECT ACIK4 FROM TBLFATUEK WHERE FKOD='3' AND FATIRSNO=:N", {{"N", kIlkNo}}).toString(),
              QStringLiteral("Ek ") + ilkSiparis);

    const db::ResultSet kalemler = db().query(
        "SELECT STHAR_SIPNUM, STRA_SIPKONT, STOK_KODU, STHAR_GCMIK FROM TBLSTHAR WHERE STHAR_FTIRSIP='3' AND FISNO=:N"
        " ORDER BY STHAR_SIPNUM",
        {{"N", kIlkNo}});
    ASSERT_EQ(kalemler.rowCount(), 2);
    for (const Acik &a : {w, s}) {
        SCOPED_TRACE(a.fisno.toStdString());
        // Picks the row by matching the order number rather than relying on sort position.
        const int r = kalemler.str(0, "STHAR_SIPNUM") == a.fisno ? 0 : 1;
        EXPECT_EQ(kalemler.str(r, "STHAR_SIPNUM"), a.fisno);
        EXPECT_EQ(kalemler.toInt(r, "STRA_SIPKONT"),
                  sayi("SELECT STRA_SIPKONT FROM TBLSIPATRA WHERE INCKEYNO=:K", {{"K", a.key}}));
        EXPECT_EQ(kalemler.str(r, "STOK_KODU"), a.stok);
        // The whole remaining amount ships, because ikiSiparis chose lines covered by stock.
        EXPECT_DOUBLE_EQ(kalemler.toDouble(r, "STHAR_GCMIK"), a.kalan);
    }
    EXPECT_DOUBLE_EQ(teslim(w.key), wTeslim + w.kalan);
    EXPECT_DOUBLE_EQ(teslim(s.key), sTeslim + s.kalan);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM tb_siparis_temp WHERE siparis_no=:N", {{"N", sirketSiparisi}}), 1);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM tb_siparis_temp WHERE stok_kodu='BASKA'"), 1);

    // the dialog starts over, the link is closed
    EXPECT_TRUE(d->edtCariKodu->text().isEmpty());
    EXPECT_TRUE(d->edtIrsaliyeNo->text().isEmpty());
    EXPECT_TRUE(d->edtBelgeNo->text().isEmpty());
    EXPECT_EQ(d->dtIrsTarih->date(), core::clock().today());
    EXPECT_FALSE(d->listeAcik());
    EXPECT_EQ(d->lblSonuc->text(), QStringLiteral("Seçilenlerin Tutarı : 0,00"));
    // After the note, no ERP kernel or company is left open.
    EXPECT_EQ(erp.kernelsOpen(), 0);
    EXPECT_EQ(erp.companiesOpen(), 0);

    // the shipped lines have left the list
    d = listele(kBayi);
    for (int r = 0; r < d->qryMusteriSiparis().rowCount(); ++r) {
        const qlonglong k = d->qryMusteriSiparis().toInt(r, "INCKEYNO");
        EXPECT_NE(k, w.key);
        EXPECT_NE(k, s.key);
    }
}

TEST_F(IrsaliyeTest, LinesOfOneProductOnTwoOrdersShipNoMoreThanItsStock)
{
    const auto v = acikSatirlar();
    const Acik *a = nullptr, *b = nullptr;
    for (const Acik &x : v) {
        for (const Acik &y : v) {
            // Looks for one product on two orders whose positive stock is less than their combined
            // remaining. For example, stock 37 against remaining 20 and 36.
            if (!a && x.key < y.key && x.stok == y.stok && x.fisno != y.fisno && x.bakiye > 0
                && x.bakiye < x.kalan + y.kalan) {
                a = &x;
                b = &y;
            }
        }
    }
    ASSERT_TRUE(a && b) << "demo: a product awaited on two orders with too little stock";
    const double stok = a->bakiye;
    const double aTeslim = teslim(a->key), bTeslim = teslim(b->key);

    auto d = listele(kBayi);
    // each line alone could ship: the list caps per line only
    QAbstractItemModel *m = d->grdStok->model();
    double listelenen = 0;
    for (int r = 0; r < m->rowCount(); ++r) {
        const qlonglong k = m->index(r, kIrsSira).data(Qt::EditRole).toLongLong();
        if (k == a->key || k == b->key)
            listelenen += m->index(r, kIrsKesilecekMiktar).data(Qt::EditRole).toDouble();
    }
    // The per-line amounts together exceed the stock, so the cap must come from creating the note.
    ASSERT_GT(listelenen, stok);
    olustur(*d, {a->key, b->key});
    ASSERT_TRUE(mesajVar(kBasildi, 0));

    EXPECT_DOUBLE_EQ(miktar("SELECT SUM(STHAR_GCMIK) FROM TBLSTHAR WHERE STHAR_FTIRSIP='3' AND FISNO=:N", {{"N", kIlkNo}}),
                     stok);
    EXPECT_LE(teslim(a->key) - aTeslim, a->kalan);
    EXPECT_LE(teslim(b->key) - bTeslim, b->kalan);
    EXPECT_DOUBLE_EQ(teslim(a->key) - aTeslim + teslim(b->key) - bTeslim, stok);
    // The note uses up the whole stock, leaving the balance at 0.
    EXPECT_DOUBLE_EQ(miktar("SELECT STOK_BAKIYE FROM QIV_VW_STOKSABIT WHERE STOK_KODU=:S", {{"S", a->stok}}), 0);
}

TEST_F(IrsaliyeTest, ShipmentOperationsOfTheLinesAreClosed)
{
    // Picks a customer with an open SEVK operation whose product has stock in the ERP view.
    const QString cari = db().scalar("SELECT MIN(b.cari_kod) FROM tb_siparisbakiyeislem b JOIN TBLSIPATRA p"
                                     " ON p.FISNO = b.siparis_no AND p.STOK_KODU = b.stok_kodu"
                                     " JOIN QIV_VW_STOKSABIT v ON v.STOK_KODU = p.STOK_KODU"
                                     " WHERE b.durum='A' AND b.islem='SEVK' AND v.STOK_BAKIYE > 0")
                             .toString();
    ASSERT_FALSE(cari.isEmpty());
    // the company's stock of the listing: enough for the line
    db().exec("UPDATE tb_stokdepo SET BAKIYE = 1000 WHERE STOK_KODU IN (SELECT stok_kodu FROM tb_siparisbakiyeislem"
              " WHERE cari_kod=:C)",
              {{"C", cari}});
    // The true argument lists the shipment operations, which fills INC_KEY_NO.
    auto d = listele(cari, true);
    ASSERT_GT(d->qryMusteriSiparis().rowCount(), 0);
    std::set<qlonglong> anahtarlar, islemler;
    for (int r = 0; r < d->qryMusteriSiparis().rowCount(); ++r) {
        anahtarlar.insert(d->qryMusteriSiparis().toInt(r, "INCKEYNO"));
        islemler.insert(d->qryMusteriSiparis().toInt(r, "INC_KEY_NO"));
    }
    olustur(*d, anahtarlar);
    ASSERT_TRUE(mesajVar(kBasildi, 0));
    for (qlonglong k : islemler) {
        const db::ResultSet rs = db().query("SELECT durum, kapatan_kullanici, kapatma_tarihi FROM tb_siparisbakiyeislem"
                                            " WHERE inc_key_no=:K", {{"K", k}});
        // Every operation of the shipped lines is set to 'K', with the closing user and a closing
        // date filled.
        EXPECT_EQ(rs.str(0, "durum"), QStringLiteral("K"));
        EXPECT_EQ(rs.str(0, "kapatan_kullanici"), QStringLiteral("DST"));
        EXPECT_FALSE(rs.str(0, "kapatma_tarihi").isEmpty());
    }
    // One stock movement row is written per selected line.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM TBLSTHAR WHERE STHAR_FTIRSIP='3' AND FISNO=:N", {{"N", kIlkNo}}),
              qlonglong(anahtarlar.size()));
}

TEST_F(IrsaliyeTest, APrintFailureAfterTheCommitKeepsTheNoteAndNoRetrySavesItAgain)
{
    const auto [w, s] = ikiSiparis();
    // With the special print setting and the print box checked, printing goes through
    // kontrolFisiBas. The hook gets the open ERP database, the number, the customer and the user,
    // then throws.
    properties.IrsaliyeOzelBasim = true;
    auto d = listele(kBayi);
    d->chkBasim->setChecked(true);
    QString basilan, basanCari, yazdiran;
    d->kontrolFisiBas = [&](const db::Database &erpDb, const QString &no, const QString &cari, const QString &kim) {
        EXPECT_TRUE(erpDb.isOpen());
        basilan = no;
        basanCari = cari;
        yazdiran = kim;
        throw db::DbError(QStringLiteral("Yazıcı bulunamadı"));
    };
    const qlonglong notlar = irsaliyeSayisi();
    olustur(*d, {w.key, s.key});

    EXPECT_TRUE(mesajVar(kBasildi, 0));
    // Both the success (kind 0) and the print failure (kind 1) are shown. The note is kept and the
    // dialog starts over.
    EXPECT_TRUE(mesajVar(QStringLiteral("Irsaliye Basılamadı. Hata mesaji: Yazıcı bulunamadı"), 1));
    EXPECT_EQ(basilan, kIlkNo);
    EXPECT_EQ(basanCari, kBayi);
    EXPECT_EQ(yazdiran, QStringLiteral("destek"));
    EXPECT_EQ(irsaliyeSayisi(), notlar + 1);
    EXPECT_FALSE(d->listeAcik());
    EXPECT_TRUE(d->edtIrsaliyeNo->text().isEmpty());

    // pressing again saves nothing; neither does listing again: the lines are shipped
    seam.clear();
    // Two yes answers are queued for the two presses that follow.
    seam.answers = {true, true};
    d->btnEvet->click();
    d->edtCariKodu->setText(kBayi);
    d->edtCariKoduExit();
    d->btnStokGetirClick();
    sec(*d, {w.key, s.key});
    // The shipped lines no longer appear, so selecting their keys selects nothing.
    EXPECT_TRUE(d->grdStok->selectionModel()->selectedRows().isEmpty());
    d->btnEvet->click();
    EXPECT_EQ(irsaliyeSayisi(), notlar + 1);
    EXPECT_EQ(seriSonu(), 1);
    // Still one note with series counter 1, and the amounts are unchanged.
    EXPECT_DOUBLE_EQ(miktar("SELECT SUM(STHAR_GCMIK) FROM TBLSTHAR WHERE FISNO=:N", {{"N", kIlkNo}}), w.kalan + s.kalan);

    // without the control sheet the ERP prints the note
    properties.IrsaliyeOzelBasim = false;
    const auto v = acikSatirlar(QStringLiteral("AND v.STOK_BAKIYE > 0"));
    ASSERT_FALSE(v.empty());
    auto d2 = listele(kBayi);
    d2->chkBasim->setChecked(true);
    olustur(*d2, {v.front().key});
    EXPECT_TRUE(mesajVar(kBasildi, 0));
    // The second note, R00000000000002, is logged once for the dealer by the ERP's own printing.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM TBLBASIMLOG WHERE BELGE_TIPI=2 AND BELGE_NO='R00000000000002' AND CARI_KODU=:C",
                   {{"C", kBayi}}),
              1);
}

TEST_F(IrsaliyeTest, AFailureBeforeTheCommitStoresNothingAndTheRetryCreatesOneNote)
{
    const auto [w, s] = ikiSiparis();
    const qlonglong notlar = irsaliyeSayisi(), hareketler = hareketSayisi();
    const double wTeslim = teslim(w.key);
    auto d = listele(kBayi);
    d->chkBasim->setChecked(false);
    // The failure is raised from the hook after the ERP save. Nothing may remain: no note, no
    // movements, no delivered amount and no series number.
    d->kayitSonrasi = [] { throw db::DbError(QStringLiteral("bağlantı koptu")); };
    olustur(*d, {w.key, s.key});

    bool hataGosterildi = false;
    for (const auto &m : seam.shown)
        hataGosterildi = hataGosterildi || m.text.contains(QStringLiteral("Netsis Uyari Mesajı: bağlantı koptu"));
    EXPECT_TRUE(hataGosterildi);
    EXPECT_FALSE(mesajVar(kBasildi, 0));
    EXPECT_EQ(irsaliyeSayisi(), notlar);
    EXPECT_EQ(hareketSayisi(), hareketler);
    EXPECT_DOUBLE_EQ(teslim(w.key), wTeslim);
    EXPECT_EQ(seriSonu(), 0);
    EXPECT_EQ(d->edtIrsaliyeNo->text(), kIlkNo); // the number the ERP header held
    EXPECT_TRUE(d->listeAcik());                 // read again for the retry
    EXPECT_EQ(erp.kernelsOpen(), 0);

    // With the hook cleared, the retry creates one note under kIlkNo with two movement rows.
    d->kayitSonrasi = nullptr;
    olustur(*d, {w.key, s.key});
    EXPECT_TRUE(mesajVar(kBasildi, 0));
    EXPECT_EQ(irsaliyeSayisi(), notlar + 1);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM TBLSTHAR WHERE STHAR_FTIRSIP='3' AND FISNO=:N", {{"N", kIlkNo}}), 2);
    EXPECT_DOUBLE_EQ(teslim(w.key), wTeslim + w.kalan);
}

TEST_F(IrsaliyeTest, ARetryAfterTheErpKeptItsNoteFindsTheLinesShippedAndSavesNothing)
{
    const auto [w, s] = ikiSiparis();
    auto d = listele(kBayi);
    sec(*d, {w.key, s.key});
    IrsaliyeGirdisi g;
    g.listeAcik = true;
    g.listeSatirSayisi = d->qryMusteriSiparis().rowCount();
    // Passes the company database directly as the listing database.
    g.listeDb = db();
    g.cariKodu = kBayi;
    g.seri = QStringLiteral("R");
    g.secilenler = d->secilenSatirlar();
    ASSERT_EQ(g.secilenler.size(), 2u);
    IrsaliyeAyarlari ayarlar;
    ayarlar.seriOtomatik = true;
    ayarlar.erpGirisi.company = QStringLiteral("DEMO");
    ayarlar.erpGirisi.user = QStringLiteral("TICARI");
    IrsaliyeOlusturma irsaliye(db(), ayarlar, erp.kernelFactory());
    irsaliye.kayitSonrasi = [] { throw db::DbError(QStringLiteral("şirket güncellenemedi")); };
    // The failure thrown by the hook reaches the caller as IrsaliyeHatasi.
    EXPECT_THROW(irsaliye.olustur(g), IrsaliyeHatasi);

    // an ERP outside the company transaction would have kept its note: the lines show delivered
    const qlonglong notlar = irsaliyeSayisi();
    // Marks both lines fully delivered, which is how they read once the ERP has kept the note.
    db().exec("UPDATE TBLSIPATRA SET FIRMA_DOVTUT = STHAR_GCMIK WHERE INCKEYNO IN (:A, :B)", {{"A", w.key}, {"B", s.key}});
    irsaliye.kayitSonrasi = nullptr;
    const IrsaliyeSonucu sonuc = irsaliye.olustur(g); // the stale selection of before
    EXPECT_EQ(sonuc.durum, IrsaliyeDurumu::StokYok);
    EXPECT_EQ(sonuc.mesaj, QStringLiteral("Teslim edilecek stok bulunamadı......"));
    EXPECT_EQ(irsaliyeSayisi(), notlar);
    // The retry stops at StokYok without creating a kernel, so only the first attempt made one.
    EXPECT_EQ(erp.kernelsCreated(), 1);
}

} // namespace

namespace {

TEST_F(IrsaliyeTest, ACompanyDatabaseWithoutTheShipmentListStillGetsItsNote)
{
    // Without the shipment list table, the note is still created with its single movement.
    db().exec("DROP TABLE tb_siparis_temp");
    const auto [w, s] = ikiSiparis();
    auto d = listele(kBayi);
    d->chkBasim->setChecked(false);
    olustur(*d, {w.key});
    EXPECT_TRUE(mesajVar(kBasildi, 0));
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM TBLSTHAR WHERE STHAR_FTIRSIP='3' AND FISNO=:N", {{"N", kIlkNo}}), 1);
}

} // namespace
