// "Siparişleri Kapat": the guards before the question, the closing of the selected lines in the
// ERP (each against its own order, with quotes in the values), the balance operations closed with
// them, the reset, and what a failure part-way leaves behind.

#include "test_siparis_kapatma_ortam.h"

#include "erp/ErpError.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

const QString kSoru = QStringLiteral("?|Siparişler Kapatılacak. Eminmisiniz");
const QString kKapatildi = QStringLiteral("0|Siparişler Kapatıldı");
const QString kSecimYok = QStringLiteral("1|Kapatılacak satırları seçmelisiniz...");

class SiparisKapatmaTest : public SiparisKapatmaOrtami {
protected:
    db::ResultSet satir(qlonglong anahtar) const
    {
        return db().query(QStringLiteral("SELECT * FROM TBLSIPATRA WHERE INCKEYNO = :K"), {{QStringLiteral("K"), anahtar}});
    }
    // Keys of 1203's open lines in branch 0 that were partly delivered (they have stock movements),
    // one per order and product.
    QList<qlonglong> teslimliAcikSatirlar() const
    {
        const db::ResultSet rs = db().query(QStringLiteral(
            "SELECT MIN(INCKEYNO) FROM TBLSIPATRA WHERE STHAR_CARIKOD = '1203' AND STHAR_GCKOD = 'C' AND STHAR_HTUR = 'H'"
            " AND SUBE_KODU = 0 AND FIRMA_DOVTUT > 0 AND STHAR_GCMIK > FIRMA_DOVTUT AND IFNULL(C_YEDEK6, '') <> 'P'"
            " GROUP BY FISNO, STOK_KODU ORDER BY 1"));
        QList<qlonglong> out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out << rs.toInt(r, 0);
        return out;
    }
    // An open cancellation of the customer for an order line.
    qlonglong iptalIslemi(qlonglong anahtar)
    {
        const db::ResultSet s = satir(anahtar);
        db().exec(QStringLiteral("INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar,"
                                 " islem, durum, ACIKLAMA, KAYITID, TERMINALNO)"
                                 " VALUES (:C, '2026-12-12', :S, :F, 1, 'IPTAL', 'A', 'Vazgeçildi', :C, 1)"),
                  {{QStringLiteral("C"), s.str(0, QStringLiteral("STHAR_CARIKOD"))},
                   {QStringLiteral("S"), s.str(0, QStringLiteral("STOK_KODU"))},
                   {QStringLiteral("F"), s.str(0, QStringLiteral("FISNO"))}});
        return db().scalar(QStringLiteral("SELECT MAX(inc_key_no) FROM tb_siparisbakiyeislem")).toLongLong();
    }
    QString islemDurumu(qlonglong no) const
    {
        return db().scalar(QStringLiteral("SELECT durum || '|' || kapatan_kullanici || '|' || IFNULL(kapatma_tarihi, '')"
                                          " FROM tb_siparisbakiyeislem WHERE inc_key_no = :K"),
                           {{QStringLiteral("K"), no}})
            .toString();
    }
    void baglantilarKapali() const
    {
        EXPECT_EQ(erp.kernelsOpen(), 0);
        EXPECT_EQ(erp.companiesOpen(), 0);
    }
};

// Nothing listed: no question; an empty list: the focus goes to the first box without a word; a
// list without a selection: the warning; "Hayır": nothing. In none of them is the ERP opened.
TEST_F(SiparisKapatmaTest, GuardsBeforeTheQuestion)
{
    auto bos = cariDialogu();
    bos->btnEvetClick();
    EXPECT_EQ(gosterilen(), QStringList{kSecimYok});

    seam.clear();
    auto d = cariListesi(QStringLiteral("1208"));
    subeSec(*d, 2);
    d->btnStokGetirClick();
    ASSERT_TRUE(d->listeAcik());
    ASSERT_EQ(d->qryMusteriSiparis().rowCount(), 0);
    d->show();
    d->cmbSubeKodu->setFocus();
    d->btnEvetClick();
    EXPECT_TRUE(seam.shown.isEmpty());
    EXPECT_EQ(d->focusWidget(), d->edtBelgeNo);

    auto m = markaDialogu();
    m->edtMarka->setText(QStringLiteral("YOKMARKA"));
    m->btnStokGetirClick();
    ASSERT_TRUE(m->listeAcik());
    m->show();
    m->cmbSubeKodu->setFocus();
    m->btnEvetClick();
    EXPECT_TRUE(seam.shown.isEmpty());
    EXPECT_EQ(m->focusWidget(), m->edtMarka);

    const auto once = satirDurumlari();
    auto liste = cariListesi(QStringLiteral("1203"));
    ASSERT_GT(liste->qryMusteriSiparis().rowCount(), 0);
    liste->btnEvetClick();
    EXPECT_EQ(gosterilen(), QStringList{kSecimYok});

    seam.clear();
    sec(*liste, {listelenen(*liste).first()});
    seam.answers = {false};
    liste->btnEvetClick();
    EXPECT_EQ(gosterilen(), QStringList{kSoru});
    EXPECT_TRUE(liste->listeAcik());
    EXPECT_EQ(satirDurumlari(), once);
    EXPECT_EQ(erp.kernelsCreated(), 0);
}

// Lines of two orders with the same line key: each is closed against its own order number, its
// stock movements are marked, nothing else changes, and the dialog is empty afterwards.
TEST_F(SiparisKapatmaTest, ClosesLinesOfTwoOrdersEachAgainstItsOwnOrder)
{
    auto d = cariListesi(QStringLiteral("1203"));
    const db::ResultSet &rs = d->qryMusteriSiparis();
    qlonglong a = 0, b = 0;
    for (int i = 0; i < rs.rowCount() && !b; ++i)
        for (int j = i + 1; j < rs.rowCount() && !b; ++j)
            if (rs.str(i, "FISNO") != rs.str(j, "FISNO") && rs.toInt(i, "STRA_SIPKONT") == rs.toInt(j, "STRA_SIPKONT")
                && rs.toDouble(j, "TESLIMMIK") > 0) {
                a = rs.toInt(i, "INCKEYNO");
                b = rs.toInt(j, "INCKEYNO");
            }
    ASSERT_TRUE(a && b) << "two orders with a common line key";
    const auto once = satirDurumlari();
    ASSERT_FALSE(hareketTurleri(b).isEmpty());

    sec(*d, {b, a});
    seam.answers = {true};
    d->btnEvetClick();
    EXPECT_EQ(gosterilen(), (QStringList{kSoru, kKapatildi}));

    auto sonra = satirDurumlari();
    for (qlonglong k : {a, b}) {
        EXPECT_EQ(htur(k), QStringLiteral("K"));
        EXPECT_FALSE(satir(k).str(0, "YEDEK17").isEmpty());
        for (const QString &t : hareketTurleri(k))
            EXPECT_EQ(t, QStringLiteral("K"));
        sonra.remove(k);
    }
    auto kalan = once;
    kalan.remove(a);
    kalan.remove(b);
    EXPECT_EQ(sonra, kalan);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM TBLSTHAR WHERE STHAR_SIP_TURU = 'K' AND STHAR_SIPNUM NOT LIKE 'SB%'").toInt(),
              hareketTurleri(a).size() + hareketTurleri(b).size());

    // Ready for the next customer.
    EXPECT_TRUE(d->edtBelgeNo->text().isEmpty());
    EXPECT_TRUE(d->edtCariKodu->text().isEmpty());
    EXPECT_FALSE(d->chkSiparisBakiyeIslem->isChecked());
    EXPECT_FALSE(d->listeAcik());
    EXPECT_EQ(d->grdStokView->gridModel()->rowCount(), 0);
    EXPECT_EQ(erp.kernelsCreated(), 1);
    baglantilarKapali();

    // Listed again, the closed lines are gone.
    d->edtCariKodu->setText(QStringLiteral("1203"));
    d->btnStokGetirClick();
    EXPECT_FALSE(listelenen(*d).contains(a));
    EXPECT_FALSE(listelenen(*d).contains(b));
}

// A quote in the order number, the customer code and the product code is a character of the
// value: the right line is closed, and a line whose values hold the quote doubled is not touched.
TEST_F(SiparisKapatmaTest, QuotesInTheValuesCloseTheRightLineOnly)
{
    const QString no = QStringLiteral("S'Q-0001"), cari = QStringLiteral("O'NEIL"), urun = QStringLiteral("AB'C-01");
    const QString esNo = QStringLiteral("S''Q-0001"), esCari = QStringLiteral("O''NEIL"), esUrun = QStringLiteral("AB''C-01");
    struct Siparis {
        QString fisno, musteri, stok;
    };
    for (const Siparis &s : {Siparis{no, cari, urun}, Siparis{esNo, esCari, esUrun}}) {
        db().exec("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MARKA) VALUES (:S, 'TIRNAKLI URUN', 'BOSCH')", {{"S", s.stok}});
        db().exec("INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, SUBE_KODU, TARIH, TIPI) VALUES (:F, '6', :C, 0, '2026-12-01', 2)",
                  {{"F", s.fisno}, {"C", s.musteri}});
        for (int kn : {1, 2}) {
            const db::Params p{{"F", s.fisno}, {"K", kn}, {"S", s.stok}, {"C", s.musteri}};
            db().exec("INSERT INTO TBLSIPATRA (FISNO, STHAR_FTIRSIP, STRA_SIPKONT, STOK_KODU, STHAR_TARIH, STHAR_GCKOD,"
                      " STHAR_HTUR, STHAR_GCMIK, FIRMA_DOVTUT, STHAR_ACIKLAMA, STHAR_CARIKOD, SUBE_KODU)"
                      " VALUES (:F, '6', :K, :S, '2026-12-01', 'C', 'H', 5, 1, :C, :C, 0)",
                      p);
            db().exec("INSERT INTO TBLSTHAR (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_GCMIK, STHAR_CARIKOD, STHAR_GCKOD,"
                      " STHAR_SIPNUM, STRA_SIPKONT) VALUES ('I1', '3', :S, 1, :C, 'C', :F, :K)",
                      p);
        }
    }
    const auto once = satirDurumlari();
    auto d = cariDialogu();
    d->edtBelgeNo->setText(no);
    d->btnStokGetirClick();
    ASSERT_EQ(d->qryMusteriSiparis().rowCount(), 2);
    const qlonglong hedef = d->qryMusteriSiparis().toInt(1, "INCKEYNO");
    ASSERT_EQ(d->qryMusteriSiparis().toInt(1, "STRA_SIPKONT"), 2);
    EXPECT_EQ(d->qryMusteriSiparis().str(1, "STHAR_ACIKLAMA"), cari);
    EXPECT_EQ(d->qryMusteriSiparis().str(1, "STOK_KODU"), urun);
    sec(*d, {hedef});
    seam.answers = {true};
    d->btnEvetClick();
    EXPECT_EQ(gosterilen(), (QStringList{kSoru, kKapatildi}));

    auto sonra = satirDurumlari();
    EXPECT_TRUE(sonra.value(hedef).startsWith(QStringLiteral("K|")));
    sonra.remove(hedef);
    auto kalan = once;
    kalan.remove(hedef);
    EXPECT_EQ(sonra, kalan);
    const db::ResultSet h = db().query("SELECT STHAR_SIPNUM, STRA_SIPKONT, IFNULL(STHAR_SIP_TURU, '') AS T FROM TBLSTHAR"
                                       " WHERE FISNO = 'I1' ORDER BY STHAR_SIPNUM, STRA_SIPKONT");
    QStringList hareketler;
    for (int r = 0; r < h.rowCount(); ++r)
        hareketler << h.str(r, "STHAR_SIPNUM") + QLatin1Char('/') + h.str(r, "STRA_SIPKONT") + QLatin1Char('=') + h.str(r, "T");
    EXPECT_EQ(hareketler, (QStringList{"S''Q-0001/1=", "S''Q-0001/2=", "S'Q-0001/1=", "S'Q-0001/2=K"}));

    // The customer with the quote lists its own order's remaining line.
    d->edtCariKodu->setText(cari);
    d->btnStokGetirClick();
    ASSERT_EQ(d->qryMusteriSiparis().rowCount(), 1);
    EXPECT_EQ(d->qryMusteriSiparis().str(0, "FISNO"), no);
}

// From the balance operations: the line and its cancellation are closed together, the
// cancellation with the user's sales rep code and the time; the customer's other operations stay.
TEST_F(SiparisKapatmaTest, ClosesTheBalanceOperationWithItsLine)
{
    const db::ResultSet islem = db().query(QStringLiteral(
        "SELECT inc_key_no, cari_kod FROM tb_siparisbakiyeislem WHERE islem = 'IPTAL' AND durum = 'A' ORDER BY inc_key_no"));
    ASSERT_GT(islem.rowCount(), 0);
    const qlonglong no = islem.toInt(0, "inc_key_no");
    const QString cari = islem.str(0, "cari_kod");
    const db::ResultSet digerleri = db().query("SELECT inc_key_no, durum FROM tb_siparisbakiyeislem WHERE cari_kod = :C"
                                               " AND inc_key_no <> :K ORDER BY inc_key_no",
                                               {{"C", cari}, {"K", no}});
    ASSERT_GT(digerleri.rowCount(), 0);

    auto d = cariListesi(cari, true);
    ASSERT_EQ(d->qryMusteriSiparis().rowCount(), 1);
    EXPECT_EQ(d->qryMusteriSiparis().toInt(0, "INC_KEY_NO"), no);
    const qlonglong satirNo = listelenen(*d).first();
    sec(*d, {satirNo});
    seam.answers = {true};
    d->btnEvetClick();
    EXPECT_EQ(gosterilen(), (QStringList{kSoru, kKapatildi}));

    EXPECT_EQ(htur(satirNo), QStringLiteral("K"));
    const QStringList durum = islemDurumu(no).split(QLatin1Char('|'));
    ASSERT_EQ(durum.size(), 3);
    EXPECT_EQ(durum[0], QStringLiteral("K"));
    EXPECT_EQ(durum[1], QStringLiteral("DST07"));
    EXPECT_FALSE(durum[2].isEmpty());
    for (int r = 0; r < digerleri.rowCount(); ++r)
        EXPECT_EQ(islemDurumu(digerleri.toInt(r, "inc_key_no")).left(1), digerleri.str(r, "durum"));

    EXPECT_TRUE(d->edtCariKodu->text().isEmpty());
    EXPECT_FALSE(d->chkSiparisBakiyeIslem->isChecked());
    EXPECT_FALSE(d->listeAcik());
    baglantilarKapali();
}

// By brand in branch 1: the chosen lines closed through that branch, the brand box emptied.
TEST_F(SiparisKapatmaTest, ClosesByBrandInTheChosenBranch)
{
    const qlonglong ilk = db().scalar("SELECT MIN(INCKEYNO) FROM TBLSIPATRA WHERE SUBE_KODU = 1 AND STHAR_GCKOD = 'C'"
                                      " AND STHAR_HTUR = 'H' AND FISNO LIKE 'SB1%'")
                              .toLongLong();
    const QString marka = db().scalar("SELECT s.MARKA FROM TBLSIPATRA p JOIN TB_STOKSABIT s ON s.STOK_KODU = p.STOK_KODU"
                                      " WHERE p.INCKEYNO = :K",
                                      {{"K", ilk}})
                              .toString();
    auto d = markaDialogu();
    subeSec(*d, 1);
    d->edtMarka->setText(marka);
    d->btnStokGetirClick();
    ASSERT_TRUE(listelenen(*d).contains(ilk));
    const auto once = satirDurumlari();
    sec(*d, {ilk});
    seam.answers = {true};
    d->btnEvetClick();
    EXPECT_EQ(gosterilen(), (QStringList{kSoru, kKapatildi}));
    auto sonra = satirDurumlari();
    EXPECT_TRUE(sonra.take(ilk).startsWith(QStringLiteral("K|")));
    auto kalan = once;
    kalan.remove(ilk);
    EXPECT_EQ(sonra, kalan);
    EXPECT_TRUE(d->edtMarka->text().isEmpty());
    EXPECT_FALSE(d->listeAcik());
    baglantilarKapali();
}

// An ERP failure at the second of three lines: the first line and its operation stay closed, the
// second keeps neither of its statements nor its operation, the third is not touched; the message
// names the ERP's text and how many were closed, the kernel and the company are closed, the list
// shows what is left, and a second attempt closes the rest.
TEST_F(SiparisKapatmaTest, AnErpFailurePartWayLeavesEachLineWhole)
{
    const QList<qlonglong> satirlar = teslimliAcikSatirlar();
    ASSERT_GE(satirlar.size(), 3);
    const QList<qlonglong> secilen = satirlar.mid(0, 3);
    QList<qlonglong> islemler;
    for (qlonglong k : secilen)
        islemler << iptalIslemi(k);
    const db::ResultSet ikinci = satir(secilen[1]);
    db().exec(QStringLiteral("CREATE TRIGGER erp.tr_test_kilit BEFORE UPDATE ON TBLSTHAR WHEN old.STHAR_SIPNUM = '%1'"
                             " AND old.STRA_SIPKONT = %2 BEGIN SELECT RAISE(ABORT, 'Stok hareketi kilitli'); END")
                  .arg(ikinci.str(0, "FISNO"))
                  .arg(ikinci.toInt(0, "STRA_SIPKONT")));

    QStringList bildirilen;
    hata::IsleyiciKapsami kapsam([&](const std::exception &e) { bildirilen << QString::fromUtf8(e.what()); });
    auto d = cariListesi(QStringLiteral("1203"), true);
    ASSERT_EQ(listelenen(*d), secilen);
    sec(*d, secilen);
    seam.answers = {true};
    d->btnEvetClick();

    EXPECT_EQ(gosterilen(), QStringList{kSoru});
    ASSERT_EQ(bildirilen.size(), 1);
    EXPECT_TRUE(bildirilen[0].startsWith(QStringLiteral("Netsis Uyari Mesajı: "))) << bildirilen[0].toStdString();
    EXPECT_TRUE(bildirilen[0].contains(QStringLiteral("Stok hareketi kilitli"))) << bildirilen[0].toStdString();
    EXPECT_TRUE(bildirilen[0].endsWith(QStringLiteral("\nKapatılan satır sayısı: 1"))) << bildirilen[0].toStdString();
    baglantilarKapali();

    EXPECT_EQ(htur(secilen[0]), QStringLiteral("K"));
    EXPECT_TRUE(islemDurumu(islemler[0]).startsWith(QStringLiteral("K|DST07|")));
    for (int i : {1, 2}) {
        EXPECT_EQ(htur(secilen[i]), QStringLiteral("H")) << i;
        EXPECT_TRUE(satir(secilen[i]).str(0, "YEDEK17").isEmpty()) << i;
        EXPECT_EQ(islemDurumu(islemler[i]), QStringLiteral("A||")) << i;
        for (const QString &t : hareketTurleri(secilen[i]))
            EXPECT_TRUE(t.isEmpty()) << i;
    }
    // The dialog keeps its input and shows the lines still open.
    EXPECT_EQ(d->edtCariKodu->text(), QStringLiteral("1203"));
    EXPECT_TRUE(d->chkSiparisBakiyeIslem->isChecked());
    EXPECT_EQ(listelenen(*d), secilen.mid(1));

    db().exec(QStringLiteral("DROP TRIGGER erp.tr_test_kilit"));
    seam.clear();
    sec(*d, secilen.mid(1));
    seam.answers = {true};
    d->btnEvetClick();
    EXPECT_EQ(gosterilen(), (QStringList{kSoru, kKapatildi}));
    for (int i : {0, 1, 2}) {
        EXPECT_EQ(htur(secilen[i]), QStringLiteral("K")) << i;
        EXPECT_TRUE(islemDurumu(islemler[i]).startsWith(QStringLiteral("K|DST07|"))) << i;
    }
    EXPECT_EQ(bildirilen.size(), 1);
    baglantilarKapali();
}

// The lines are closed in the order they were selected, not in the order of the list: selected
// last to first, a failure at the middle line leaves the last line closed and the first open.
TEST_F(SiparisKapatmaTest, ClosesInTheOrderOfTheSelection)
{
    const QList<qlonglong> satirlar = teslimliAcikSatirlar().mid(0, 3);
    ASSERT_EQ(satirlar.size(), 3);
    db().exec(QStringLiteral("CREATE TRIGGER erp.tr_test_kilit BEFORE UPDATE ON TBLSIPATRA WHEN old.INCKEYNO = %1"
                             " BEGIN SELECT RAISE(ABORT, 'Satır kilitli'); END")
                  .arg(satirlar[1]));
    QStringList bildirilen;
    hata::IsleyiciKapsami kapsam([&](const std::exception &e) { bildirilen << QString::fromUtf8(e.what()); });
    auto d = cariListesi(QStringLiteral("1203"));
    sec(*d, {satirlar[2], satirlar[1], satirlar[0]});
    seam.answers = {true};
    d->btnEvetClick();
    ASSERT_EQ(bildirilen.size(), 1);
    EXPECT_TRUE(bildirilen[0].endsWith(QStringLiteral("\nKapatılan satır sayısı: 1"))) << bildirilen[0].toStdString();
    EXPECT_EQ(htur(satirlar[2]), QStringLiteral("K"));
    EXPECT_EQ(htur(satirlar[1]), QStringLiteral("H"));
    EXPECT_EQ(htur(satirlar[0]), QStringLiteral("H"));
    baglantilarKapali();
}

// A second closing of lines closed already (a list read before the first) succeeds and keeps the
// first closing time.
TEST_F(SiparisKapatmaTest, ClosingAClosedLineAgainFailsOnNothing)
{
    auto ilk = cariListesi(QStringLiteral("1203"));
    auto ikinci = cariListesi(QStringLiteral("1203"));
    const qlonglong k = listelenen(*ilk).first();
    sec(*ilk, {k});
    sec(*ikinci, {k});
    seam.answers = {true, true};
    ilk->btnEvetClick();
    const QString zaman = satir(k).str(0, "YEDEK17");
    ASSERT_FALSE(zaman.isEmpty());
    db().exec("UPDATE TBLSIPATRA SET YEDEK17 = '2000-01-01 00:00:00' WHERE INCKEYNO = :K", {{"K", k}});
    ikinci->btnEvetClick();
    EXPECT_EQ(gosterilen(), (QStringList{kSoru, kKapatildi, kSoru, kKapatildi}));
    EXPECT_EQ(satir(k).str(0, "YEDEK17"), QStringLiteral("2000-01-01 00:00:00"));
    baglantilarKapali();
}

struct BaglantiVakasi {
    const char *ad;
    bool cekirdekYok;
    const char *sirket;
    const char *mesaj;     // what the link shows
    const char *bildirim;  // what reaches the error handler; empty: nothing
};

class KapatmaBaglantiTest : public SiparisKapatmaTest, public ::testing::WithParamInterface<BaglantiVakasi> {};

// Without an ERP kernel the closing stops after the link's message; with a company that does not
// open the next ERP call fails and is reported. Nothing is closed, no link stays open.
TEST_P(KapatmaBaglantiTest, AFailedLinkClosesNothing)
{
    const BaglantiVakasi v = GetParam();
    properties.AktarimSirketi = QString::fromUtf8(v.sirket);
    erp::KernelFactory cekirdek = erp.kernelFactory();
    if (v.cekirdekYok)
        cekirdek = []() -> std::unique_ptr<erp::Kernel> { throw erp::ErpError(QStringLiteral("Sınıf kayıtlı değil")); };
    TfrmSiparisKapatma d(db(), user, properties, cekirdek);
    d.edtCariKodu->setText(QStringLiteral("1203"));
    d.btnStokGetirClick();
    sec(d, {listelenen(d).first()});
    const auto once = satirDurumlari();
    QStringList bildirilen;
    hata::IsleyiciKapsami kapsam([&](const std::exception &e) { bildirilen << QString::fromUtf8(e.what()); });
    seam.answers = {true};
    d.btnEvetClick();
    EXPECT_EQ(gosterilen(), (QStringList{kSoru, QStringLiteral("1|") + QString::fromUtf8(v.mesaj)}));
    EXPECT_EQ(bildirilen, QString::fromUtf8(v.bildirim).isEmpty() ? QStringList() : QStringList{QString::fromUtf8(v.bildirim)});
    EXPECT_EQ(satirDurumlari(), once);
    EXPECT_EQ(d.edtCariKodu->text(), QStringLiteral("1203"));
    baglantilarKapali();
}

INSTANTIATE_TEST_SUITE_P(Baglanti, KapatmaBaglantiTest,
                         ::testing::Values(BaglantiVakasi{"CekirdekYok", true, "DEMO",
                                                          "NetopenX ayarları bulunamıyor...Sınıf kayıtlı değil", ""},
                                           BaglantiVakasi{"SirketAcilmadi", false, "YOKSIRKET",
                                                          "Netsis Hata : Şirket bulunamadı: YOKSIRKET",
                                                          "Netsis Uyari Mesajı: Şirket açılmamış"}),
                         [](const auto &info) { return std::string(info.param.ad); });

} // namespace
