// The order detail as the support user sees it: the header, the lines and the totals of a waiting
// order, and its three ways out (the transfer, the accounting approval, the withdrawal), each of
// which changes only an order that still waits.

#include "orders/frmSiparisDetay.h"
#include "orders/frmSepetStokGuncel.h"

#include "SirketTestOrtami.h"
#include "common/grid/GridModel.h"
#include "common/grid/GridView.h"
#include "common/grid/TurkishNumberFormat.h"
#include "common/HataYakalayici.h"
#include "core/Para.h"
#include "db/DbError.h"
#include "erp/EmbeddedErp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <cstdint>
#include <functional>

namespace {

// An order's lines priced in whole kuruş as the order is written: the unit price after every
// discount but the line's own (isk5) rounded, that discount on it rounded again, the line amount
// and its VAT-inclusive amount rounded; `f` is the general discount factor in the unit price.
struct KurusToplam {
    std::int64_t brut = 0, net = 0, kdv = 0, satirNet = 0; // satirNet: without the general discounts
};
KurusToplam kurusToplam(const db::ResultSet &k, double f)
{
    KurusToplam t;
    for (int r = 0; r < k.rowCount(); ++r) {
        const auto isk = [&](int i) { return 1 - k.toDouble(r, QStringLiteral("isk%1").arg(i)) / 100; };
        const double miktar = k.toDouble(r, "miktar"), brutFiyat = k.toDouble(r, "brutfiyat");
        const auto satirNeti = [&](double carpan) {
            const double birim =
                para::yuvarla(para::yuvarla(brutFiyat * carpan * isk(1) * isk(2) * isk(3) * isk(4) * isk(6)) * isk(5));
            return para::kurus(birim * miktar);
        };
        const std::int64_t net = satirNeti(f);
        t.brut += para::kurus(brutFiyat * miktar);
        t.net += net;
        t.kdv += para::kurus(para::tl(net) * (100 + k.toDouble(r, "KDV_ORANI")) / 100) - net;
        t.satirNet += satirNeti(1);
    }
    return t;
}

class SiparisDetayDialogTest : public SirketTestOrtami {
protected:
    SiparisDetayDialogTest()
        : erp(db(), QStringLiteral("DEMO"))
    {
        destekGirisi(QStringLiteral("D01"));
        user.TicarisetUser = QStringLiteral("TICARI");
        properties.AktarimSirketi = QStringLiteral("DEMO");
        properties.SeriOtomatik = true;
        properties.SeriNo = QStringLiteral("S");
        no = db().scalar(QStringLiteral("SELECT MIN(siparis_no) FROM tb_siparis WHERE cari_kodu = '1203'"
                                        " AND onaylanmis = 'H' AND kilitli = 'H'"))
                 .toLongLong();
    }

    std::unique_ptr<TFrmSiparisDetay> ac()
    {
        auto d = std::make_unique<TFrmSiparisDetay>(db(), user, properties, erp.kernelFactory());
        d->SiparisNo = no;
        EXPECT_TRUE(d->FormShow());
        return d;
    }
    QString alan(const char *kolon) const
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM tb_siparis WHERE siparis_no = :N").arg(QLatin1String(kolon)),
                           {{QStringLiteral("N"), no}})
            .toString();
    }
    qlonglong erpBelgeleri() const
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND ACIKLAMA = :A"),
                           {{QStringLiteral("A"), QString::number(no)}})
            .toLongLong();
    }
    QStringList gosterilen() const
    {
        QStringList out;
        for (const auto &s : seam.shown)
            out << s.text;
        return out;
    }

    erp::EmbeddedErp erp;
    qlonglong no = 0;
};

TEST_F(SiparisDetayDialogTest, ShowsTheOrdersHeaderLinesAndTotals)
{
    auto d = ac();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Sipariş Detay"));
    EXPECT_EQ(d->edtSipNo->text(), QString::number(no));
    EXPECT_EQ(d->edtCariKodu->text(), QStringLiteral("1203"));
    EXPECT_FALSE(d->edtCariIsim->text().isEmpty());
    EXPECT_EQ(d->edtSevkTipi->text(), alan("SEVKTIPI")); // a code of no known name is shown as it is
    const QString genel = TurkishNumberFormat::format(QStringLiteral(",0.00;-,0.00"), alan("genel_toplam").toDouble());
    EXPECT_EQ(d->edtGenelToplam->text(), genel);
    EXPECT_EQ(d->edtAraToplam->text(),
              TurkishNumberFormat::format(QStringLiteral(",0.00;-,0.00"), alan("aratoplam").toDouble()));

    GridModel *m = d->cxGrid1DBTableView1->gridModel();
    QStringList basliklar;
    for (int c = 0; c < m->columnCount(); ++c)
        basliklar << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(basliklar, (QStringList{"Sira", "Stok Kodu", "Ürün Adı", "Not", "Marka", "Üretici Kodu", "Raf Kodu",
                                      "Brüt Fiyatı", "Miktar", "Genel 1 %", "Genel 2 %", "Genel 3 %", "İsk1 %",
                                      "İsk2 %", "İsk3 %", "İsk4 %", "İsk5 %", "İsk6 %", "Net Fiyat", "Net Toplam",
                                      "Stok Bakiye"}));
    const qlonglong kalem = db().scalar("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no = :N", {{"N", no}})
                                .toLongLong();
    ASSERT_GT(kalem, 0);
    EXPECT_EQ(m->rowCount(), kalem);
    const db::ResultSet &k = d->qrySiparisDetay();
    const int brut = basliklar.indexOf("Brüt Fiyatı"), net = basliklar.indexOf("Net Fiyat");
    EXPECT_EQ(m->data(m->index(0, brut)).toString(),
              TurkishNumberFormat::format(QStringLiteral(",0.00;-,0.00"), k.toDouble(0, "brutfiyat")));
    EXPECT_EQ(m->data(m->index(0, net)).toString().section(',', 1).size(), 3); // three decimals

    // A line with a fourth discount is drawn light red, the others are not.
    db().exec("UPDATE tb_siparisdetay SET isk4 = 5 WHERE inckeyno = :K", {{"K", k.toInt(0, "inckeyno")}});
    db().exec("UPDATE tb_siparis SET SEVKTIPI = 'A' WHERE siparis_no = :N", {{"N", no}});
    auto d2 = ac();
    EXPECT_EQ(d2->edtSevkTipi->text(), QStringLiteral("ACİL SEVKİYAT"));
    GridModel *m2 = d2->cxGrid1DBTableView1->gridModel();
    EXPECT_EQ(m2->data(m2->index(0, 1), Qt::BackgroundRole).value<QBrush>().color(), QColor(0xFF, 0x8A, 0x8A));
    if (m2->rowCount() > 1)
        EXPECT_NE(m2->data(m2->index(1, 1), Qt::BackgroundRole).value<QBrush>().color(), QColor(0xFF, 0x8A, 0x8A));

    // The support desk's own boxes: ERP number of 15 characters, a series of one, reply of 280.
    EXPECT_EQ(d->edtSiparisNo->maxLength(), 15);
    EXPECT_EQ(d->edtSeriNo->maxLength(), 1);
    EXPECT_EQ(d->edtSeriNo->text(), QStringLiteral("S"));
    EXPECT_EQ(d->dtSipTarih->date(), QDate::currentDate());
    d->resize(1400, 800);
    d->edtCevap->setPlainText(QStringLiteral("Yarın sevk edilecek"));
    d->grab().save(QDir::temp().filePath("siparis_detay.png"));
    d->edtCevap->setPlainText(QString(300, QLatin1Char('x')));
    EXPECT_EQ(d->edtCevap->toPlainText().size(), 280);
    EXPECT_TRUE(seam.shown.isEmpty()) << gosterilen().join(" | ").toStdString();

    // The rep box appears only where the company lets the desk choose the rep, with the reps of
    // the company and the customer's own rep chosen.
    EXPECT_TRUE(d->cmbPlasiyerKodu->isHidden());
    EXPECT_TRUE(d->lblPlasiyerKodu->isHidden());
    properties.IsPlasiyerChange = true;
    auto d3 = ac();
    EXPECT_FALSE(d3->cmbPlasiyerKodu->isHidden());
    EXPECT_EQ(d3->cmbPlasiyerKodu->count(), db().scalar("SELECT COUNT(*) FROM TB_PLSKAYIT").toInt());
    EXPECT_EQ(d3->cmbPlasiyerKodu->currentData().toString(), d3->qrySiparis().str(0, "kart_plasiyer_kodu"));
    EXPECT_EQ(d3->aktarimGirdisi().plasiyerKodu, d3->qrySiparis().str(0, "kart_plasiyer_kodu"));
}

TEST_F(SiparisDetayDialogTest, OrderWithoutLinesOrThatFailsToOpenStaysEmpty)
{
    db().exec("DELETE FROM tb_siparisdetay WHERE siparis_no = :N", {{"N", no}});
    TFrmSiparisDetay d(db(), user, properties, erp.kernelFactory());
    d.SiparisNo = no;
    EXPECT_FALSE(d.FormShow());
    EXPECT_TRUE(d.edtCariKodu->text().isEmpty());

    db().exec("DROP TABLE tb_siparisdetay");
    TFrmSiparisDetay bozuk(db(), user, properties, erp.kernelFactory());
    bozuk.SiparisNo = no;
    EXPECT_FALSE(bozuk.FormShow());
    ASSERT_EQ(seam.shown.size(), 1);
    EXPECT_TRUE(seam.shown[0].text.startsWith(QStringLiteral("Sipariş Açılamadı : ")));
    EXPECT_EQ(seam.shown[0].kind, 1);
}

// "Satir Sil": the line goes, and the header's totals, "Ara Toplam" among them, are those of the
// lines that remain, with the general discount applied whatever the locale's decimal separator.
TEST_F(SiparisDetayDialogTest, DeletingALineRecomputesEveryTotal)
{
    const QLocale onceki;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    db().exec("UPDATE tb_siparis SET genel_isk1o = 10, genel_isk2o = 0, genel_isk3o = 0 WHERE siparis_no = :N", {{"N", no}});
    auto d = ac();
    const qlonglong once = db().scalar("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no = :N", {{"N", no}}).toLongLong();
    ASSERT_GE(once, 2);
    d->cxGrid1DBTableView1->setCurrentIndex(d->cxGrid1DBTableView1->model()->index(0, 0));
    const qlonglong silinen = d->qrySiparisDetay().toInt(0, "inckeyno");

    seam.answers = {false};
    d->mnSatirSil->trigger();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no = :N", {{"N", no}}).toLongLong(), once);

    seam.clear();
    seam.answers = {true};
    d->mnSatirSil->trigger();
    QLocale::setDefault(onceki);
    EXPECT_EQ(gosterilen(), QStringList{QStringLiteral("Satır silinecek eminmisiniz...")});
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tb_siparisdetay WHERE inckeyno = :K", {{"K", silinen}}).toLongLong(), 0);
    EXPECT_EQ(d->cxGrid1DBTableView1->model()->rowCount(), once - 1);

    // Every total in whole kuruş, priced line by line with the general discount factor 0.9.
    const KurusToplam t =
        kurusToplam(db().query("SELECT * FROM tb_siparisdetay WHERE siparis_no = :N", {{"N", no}}), 0.9);
    const auto toplam = [&](const char *kolon) { return para::kurus(alan(kolon).toDouble()); };
    EXPECT_EQ(toplam("brut_toplam"), t.brut);
    EXPECT_EQ(toplam("iskonto"), t.brut - t.net);
    EXPECT_EQ(toplam("aratoplam"), t.net);
    EXPECT_EQ(toplam("kdv"), t.kdv);
    EXPECT_GT(t.kdv, 0);
    EXPECT_EQ(toplam("genel_toplam"), t.net + t.kdv);
    EXPECT_EQ(toplam("genel_isk1t"), para::kurus(0.1 * para::tl(t.satirNet)));
    EXPECT_EQ(toplam("genel_isk2t"), 0);
    EXPECT_EQ(d->edtAraToplam->text(), para::tutarYaz(t.net));
    EXPECT_EQ(d->edtGenelToplam->text(), para::tutarYaz(t.net + t.kdv));
}

// An order as the basket writes it, lines with their own discount among them: recomputing its
// totals in the dialog changes none of them by a kuruş. A line at a special price is written with
// that price as its gross price while the basket's gross total is on the list price; the dialog's
// "Brüt Tutar" is that of the gross prices its lines show, and every amount after the discounts
// stays as written.
TEST_F(SiparisDetayDialogTest, RecomputingAFreshlyWrittenOrderKeepsItsTotals)
{
    const db::ResultSet urunler = db().query("SELECT DISTINCT stok_kodu FROM tb_siparisdetay WHERE cari_kodu = '1203'"
                                             " ORDER BY stok_kodu LIMIT 4");
    ASSERT_EQ(urunler.rowCount(), 4);
    struct Satir {
        double miktar, cepIsk, ozelFiyat;
    };
    const struct {
        const char *durum;
        Satir satirlar[4];
        bool brutYazildigiGibi; // no special price: the gross total is the same on both sides
    } cases[] = {
        {"own discounts", {{7, 3.5, 0}, {13, 0, 0}, {3, 7.25, 0}, {11, 12.5, 0}}, true},
        {"a special price", {{7, 3.5, 0}, {9, 0, 123.456}, {3, 7.25, 0}, {11, 12.5, 0}}, false},
    };
    const char *kolonlar[] = {"brut_toplam", "iskonto", "aratoplam", "kdv", "genel_toplam",
                              "genel_isk1t", "genel_isk2t", "genel_isk3t"};
    const auto basliktakiler = [&] {
        std::vector<std::int64_t> out;
        for (const char *kolon : kolonlar)
            out.push_back(para::kurus(alan(kolon).toDouble()));
        return out;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.durum);
        db().exec("DELETE FROM tb_sepet WHERE cari_kodu = '1203'");
        for (int r = 0; r < 4; ++r)
            db().exec("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk,"
                      " OZELFIYAT, sp_onay) VALUES ('1203', :S, :M, 'H', '', 2, :C, :O, 1)",
                      {{"S", urunler.str(r, 0)}, {"M", c.satirlar[r].miktar}, {"C", c.satirlar[r].cepIsk},
                       {"O", c.satirlar[r].ozelFiyat}});
        db::StoredProc sp(db(), "ap_SiparisKaydetDepo");
        sp.in("@CARIKOD", QStringLiteral("1203"))
            .in("@PLASIYERMI", QStringLiteral("H"))
            .in("@PLASIYERKODU", QString())
            .in("@TERMINALNO", 2, db::DbType::Integer)
            .in("@TUMU", true, db::DbType::Boolean)
            .in("@SIPARISNOT", QString())
            .in("@SEVKTIPI", QStringLiteral("BVAR"))
            .in("@SEVKFIRMA", QStringLiteral("KARGO"))
            .in("@NAKLIYE", false, db::DbType::Boolean)
            .in("@SUBEKODU", QStringLiteral("1"))
            .in("@GONDERENID", QStringLiteral("1203"))
            .out("@MESAJ", db::DbType::String);
        sp.execute();
        no = db().scalar("SELECT MAX(siparis_no) FROM tb_siparis").toLongLong();
        const db::ResultSet k = db().query("SELECT * FROM tb_siparisdetay WHERE siparis_no = :N", {{"N", no}});
        ASSERT_EQ(k.rowCount(), 4);
        EXPECT_GT(db().scalar("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no = :N AND isk5 > 0", {{"N", no}}).toInt(), 0);

        const std::vector<std::int64_t> yazilan = basliktakiler();
        EXPECT_GT(yazilan[4], 0);
        auto d = ac();
        d->actAltHesapExecute();
        const std::vector<std::int64_t> hesaplanan = basliktakiler();
        const KurusToplam t = kurusToplam(k, 1);
        for (size_t i = 0; i < yazilan.size(); ++i) {
            if (i < 2 && !c.brutYazildigiGibi)
                continue;
            EXPECT_EQ(hesaplanan[i], yazilan[i]) << kolonlar[i];
        }
        EXPECT_EQ(hesaplanan[0], t.brut);
        EXPECT_EQ(hesaplanan[1], t.brut - t.net);
        // The lines' own amounts as the order wrote them are the header's, and what the dialog shows.
        std::int64_t netler = 0, kdvliler = 0;
        for (int r = 0; r < k.rowCount(); ++r) {
            netler += para::kurus(k.toDouble(r, "nettoplam"));
            kdvliler += para::kurus(k.toDouble(r, "kdvli_toplam"));
        }
        EXPECT_EQ(hesaplanan[2], netler);
        EXPECT_EQ(hesaplanan[4], kdvliler);
        EXPECT_EQ(t.net, netler);
        d = ac();
        EXPECT_EQ(d->edtGenelToplam->text(), para::tutarYaz(kdvliler));
    }
}

// The line edit dialog: the quantity and discounts stored with the totals they lead to, the price
// shown only, and nothing stored when the order left the queue or the totals fail.
TEST_F(SiparisDetayDialogTest, EditingALineStoresItWithTheTotalsOrNothing)
{
    const auto kalem = [&](const char *kolon, qlonglong anahtar) {
        return db().scalar(QStringLiteral("SELECT %1 FROM tb_siparisdetay WHERE inckeyno = :K").arg(QLatin1String(kolon)),
                           {{"K", anahtar}}).toDouble();
    };
    db().exec("UPDATE tb_siparis SET genel_isk1o = 0, genel_isk2o = 0, genel_isk3o = 0 WHERE siparis_no = :N", {{"N", no}});
    // Without the setting a double-click changes nothing.
    {
        auto d = ac();
        int acilan = 0;
        d->kalemDuzenleGoster = [&](TfrmSepetStokGuncel &) { ++acilan; };
        d->cxGrid1DBTableView1->setCurrentIndex(d->cxGrid1DBTableView1->model()->index(0, 0));
        d->cxGrid1DBTableView1DblClick();
        EXPECT_EQ(acilan, 0);
    }
    properties.SiparisDegisim = true;
    auto d = ac();
    d->cxGrid1DBTableView1->setCurrentIndex(d->cxGrid1DBTableView1->model()->index(1, 0));
    const qlonglong anahtar = d->qrySiparisDetay().toInt(1, "inckeyno");
    const double brutFiyat = kalem("brutfiyat", anahtar);
    d->kalemDuzenleGoster = [&](TfrmSepetStokGuncel &g) {
        EXPECT_EQ(g.windowTitle(), QStringLiteral("Sipariş Güncelleme"));
        EXPECT_EQ(g.edtStokKodu->text(), d->qrySiparisDetay().str(1, "stok_kodu"));
        EXPECT_TRUE(g.edtBrutFiyat->isReadOnly());
        EXPECT_TRUE(g.edtIsk[0]->isEnabled());
        g.edtMiktar->setValue(3);
        g.edtIsk[0]->setValue(12.5);
        g.edtIsk[3]->setValue(2);
        g.edtIsk[4]->setValue(3.5);
        g.grab().save(QDir::temp().filePath("siparis_guncelleme.png"));
        g.btnGuncelle->click();
        EXPECT_EQ(g.result(), QDialog::Accepted);
    };
    d->cxGrid1DBTableView1DblClick();
    EXPECT_EQ(kalem("miktar", anahtar), 3);
    EXPECT_EQ(kalem("isk1", anahtar), 12.5);
    EXPECT_EQ(kalem("isk4", anahtar), 2);
    EXPECT_EQ(kalem("brutfiyat", anahtar), brutFiyat);
    // The line's stored net price and amounts follow in kuruş, as the order priced them and as the
    // dealer's pages and the grade read them: the line's own discount (isk5) on the unit price
    // already rounded after the others.
    const double yeniNet = para::yuvarla(
        para::yuvarla(brutFiyat * 0.875 * (1 - kalem("isk2", anahtar) / 100) * (1 - kalem("isk3", anahtar) / 100) * 0.98
                      * (1 - kalem("isk6", anahtar) / 100))
        * (1 - kalem("isk5", anahtar) / 100));
    const std::int64_t yeniNetToplam = para::kurus(yeniNet * 3);
    EXPECT_EQ(para::kurus(kalem("netfiyat", anahtar)), para::kurus(yeniNet));
    EXPECT_EQ(para::kurus(kalem("nettoplam", anahtar)), yeniNetToplam);
    EXPECT_EQ(para::kurus(kalem("kdvli_toplam", anahtar)),
              para::kurus(para::tl(yeniNetToplam) * (100 + kalem("KDV_ORANI", anahtar)) / 100));
    // The header is the sum of what its lines show, to the kuruş, "Ara Toplam" among them.
    const db::ResultSet k = db().query("SELECT * FROM tb_siparisdetay WHERE siparis_no = :N", {{"N", no}});
    std::int64_t netler = 0, kdvliler = 0;
    for (int r = 0; r < k.rowCount(); ++r) {
        netler += para::kurus(k.toDouble(r, "nettoplam"));
        kdvliler += para::kurus(k.toDouble(r, "kdvli_toplam"));
    }
    const KurusToplam t = kurusToplam(k, 1);
    EXPECT_EQ(t.net, netler);
    EXPECT_EQ(para::kurus(alan("brut_toplam").toDouble()), t.brut);
    EXPECT_EQ(para::kurus(alan("iskonto").toDouble()), t.brut - netler);
    EXPECT_EQ(para::kurus(alan("aratoplam").toDouble()), netler);
    EXPECT_EQ(para::kurus(alan("kdv").toDouble()), kdvliler - netler);
    EXPECT_EQ(para::kurus(alan("genel_toplam").toDouble()), kdvliler);
    EXPECT_EQ(d->edtBrut->text(), para::tutarYaz(t.brut));
    EXPECT_EQ(d->edtGenelToplam->text(), para::tutarYaz(kdvliler));
    EXPECT_TRUE(seam.shown.isEmpty()) << gosterilen().join(" | ").toStdString();

    // A failure of the totals leaves the line as it was.
    TfrmSepetStokGuncel hatali(db(), properties, d->qrySiparisDetay(), 1);
    hatali.degisiklikSonrasi = [] { throw db::DbError(QStringLiteral("toplamlar yazılamadı")); };
    hatali.edtMiktar->setValue(9);
    EXPECT_FALSE(hatali.btnGuncelleClick());
    EXPECT_EQ(gosterilen(), QStringList{QStringLiteral("İşlem Tamamlanamadı..")});
    EXPECT_EQ(kalem("miktar", anahtar), 3);

    // An order transferred meanwhile is not changed.
    seam.clear();
    db().exec("UPDATE tb_siparis SET onaylanmis = 'E' WHERE siparis_no = :N", {{"N", no}});
    TfrmSepetStokGuncel gec(db(), properties, d->qrySiparisDetay(), 1);
    gec.edtMiktar->setValue(7);
    EXPECT_FALSE(gec.btnGuncelleClick());
    EXPECT_EQ(gosterilen(), QStringList{kSiparisDegismisMesaji});
    EXPECT_EQ(kalem("miktar", anahtar), 3);

    properties.SiparisIskontoDegistiremesin = true;
    TfrmSepetStokGuncel kisitli(db(), properties, d->qrySiparisDetay(), 1);
    for (QDoubleSpinBox *isk : kisitli.edtIsk)
        EXPECT_FALSE(isk->isEnabled());
}

TEST_F(SiparisDetayDialogTest, TheGradeOfTheMargin)
{
    const struct {
        double marj;
        const char *puan;
    } cases[] = {{-3, "H"}, {0, "H"}, {0.01, "G"}, {5, "G"}, {5.01, "F"}, {10, "F"}, {15, "E"},
                 {20, "D"}, {25, "C"}, {30, "B"}, {30.01, "A"}, {80, "A"}};
    for (const auto &c : cases)
        EXPECT_EQ(TFrmSiparisDetay::PuanNotu(c.marj), QLatin1String(c.puan)) << c.marj;

    // The margin of the order's net prices over the products' purchase prices.
    db().exec("UPDATE tb_siparisdetay SET netfiyat = 100 WHERE siparis_no = :N", {{"N", no}});
    db().exec("UPDATE tb_stoksabit SET ALIS_FIAT1 = 90 WHERE stok_kodu IN"
              " (SELECT stok_kodu FROM tb_siparisdetay WHERE siparis_no = :N)", {{"N", no}});
    EXPECT_EQ(ac()->edtPuan->text(), QStringLiteral("F"));
    db().exec("UPDATE tb_stoksabit SET ALIS_FIAT1 = 69.99 WHERE stok_kodu IN"
              " (SELECT stok_kodu FROM tb_siparisdetay WHERE siparis_no = :N)", {{"N", no}});
    EXPECT_EQ(ac()->edtPuan->text(), QStringLiteral("A"));

    // An order whose lines cost nothing has no margin to grade and no division by zero.
    db().exec("UPDATE tb_siparisdetay SET brutfiyat = 0, netfiyat = 0 WHERE siparis_no = :N", {{"N", no}});
    EXPECT_EQ(ac()->edtPuan->text(), QStringLiteral("H"));
}

// "Finans": the debits and credits of the account the order posts to, and their difference as an
// amount without sign; an account without movements shows zeros, not empty boxes.
TEST_F(SiparisDetayDialogTest, FinanceBoxesSumTheAccountTheOrderPostsTo)
{
    db().exec("UPDATE tb_siparis SET kayit_carikodu = 'HESAP-1' WHERE siparis_no = :N", {{"N", no}});
    // The ordering customer's own movements must not count: the order posts to the other account.
    db().exec("INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, borc, alacak, hareket_turu)"
              " VALUES ('1203', '2026-01-05', '2026-03-05', 999, 0, 'FATURA')");
    const auto hareket = [&](double borc, double alacak, const char *tur) {
        db().exec("INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, borc, alacak, hareket_turu)"
                  " VALUES ('hesap-1', '2026-02-01', '2026-04-01', :B, :A, :T)",
                  {{"B", borc}, {"A", alacak}, {"T", QString::fromLatin1(tur)}});
    };
    const struct {
        const char *durum;
        std::function<void()> ekle;
        const char *borc, *alacak, *bakiye;
    } cases[] = {
        {"no movement", [] {}, "0,00", "0,00", "0,00"},
        {"credits only", [&] { hareket(0, 250.25, "TAHSILAT"); }, "0,00", "250,25", "250,25"},
        {"more credit than debit", [&] { hareket(1250.25, 0, "FATURA"); hareket(0, 1750, "CEK"); },
         "1.250,25", "2.000,25", "750,00"},
        {"debt of millions", [&] { hareket(1234567.1, 0, "FATURA"); }, "1.235.817,35", "2.000,25", "1.233.817,10"},
    };
    for (const auto &c : cases) {
        c.ekle();
        auto d = ac();
        EXPECT_EQ(d->edtBorc->text(), QLatin1String(c.borc)) << c.durum;
        EXPECT_EQ(d->edtAlacak->text(), QLatin1String(c.alacak)) << c.durum;
        EXPECT_EQ(d->edtBakiye->text(), QLatin1String(c.bakiye)) << c.durum;
    }
}

// The footer under the lines: gross amount, amount after every discount and its VAT, the same
// figures as "Brüt Tutar", "Ara Toplam" and "KDV", and drawn anew after a line edit and a delete.
TEST_F(SiparisDetayDialogTest, FooterSumsFollowTheLinesAndMatchTheTotals)
{
    properties.SiparisDegisim = true;
    db().exec("UPDATE tb_siparis SET genel_isk1o = 10, genel_isk2o = 5, genel_isk3o = 0 WHERE siparis_no = :N", {{"N", no}});
    auto d = ac();
    d->actAltHesapExecute();
    d = ac();
    d->resize(1400, 700);
    d->show();
    GridView *g = d->cxGrid1DBTableView1;
    const GridModel *m = g->gridModel();
    const int brut = m->gridLayout().indexOf("brutfiyat"), net = m->gridLayout().indexOf("nettoplam"),
              kdv = m->gridLayout().indexOf("stok_bakiye");
    const auto beklenen = [&] {
        const KurusToplam t =
            kurusToplam(db().query("SELECT * FROM tb_siparisdetay WHERE siparis_no = :N", {{"N", no}}), 0.9 * 0.95);
        const auto f = [](std::int64_t x) {
            return TurkishNumberFormat::format(QStringLiteral("#,##0.00"), para::tl(x));
        };
        return QStringList{f(t.brut), f(t.net), QStringLiteral("KDV ") + f(t.kdv)};
    };
    const auto ayak = [&] {
        EXPECT_TRUE(g->footer()->isVisible());
        for (int c : {brut, net, kdv})
            EXPECT_FALSE(g->footerCellRect(c).isEmpty()) << c;
        return QStringList{g->footer()->text(brut), g->footer()->text(net), g->footer()->text(kdv)};
    };
    const auto kutular = [&] {
        return QStringList{d->edtBrut->text(), d->edtAraToplam->text(), QStringLiteral("KDV ") + d->edtKdv->text()};
    };
    EXPECT_EQ(ayak(), beklenen());
    EXPECT_EQ(ayak(), kutular());
    const QStringList ilk = ayak();

    g->setCurrentIndex(g->model()->index(0, 0));
    d->kalemDuzenleGoster = [](TfrmSepetStokGuncel &e) {
        e.edtMiktar->setValue(e.edtMiktar->value() + 4);
        e.edtIsk[1]->setValue(7.5);
        e.btnGuncelle->click();
    };
    d->cxGrid1DBTableView1DblClick();
    EXPECT_NE(ayak(), ilk);
    EXPECT_EQ(ayak(), beklenen());
    EXPECT_EQ(ayak(), kutular());
    g->grab().save(QDir::temp().filePath("siparis_detay_ayak.png"));

    const QStringList duzenlenmis = ayak();
    g->setCurrentIndex(g->model()->index(0, 0));
    seam.answers = {true};
    d->mnSatirSil->trigger();
    EXPECT_NE(ayak(), duzenlenmis);
    EXPECT_EQ(ayak(), beklenen());
    EXPECT_EQ(ayak(), kutular());
}

TEST_F(SiparisDetayDialogTest, TransferFromTheDialogMarksTheOrderAndCreatesOneErpDocument)
{
    auto d = ac();
    d->edtCevap->setPlainText(QStringLiteral("Yarın sevk edilecek"));
    seam.answers = {true};
    d->btnNetsisAktarim->click();

    EXPECT_EQ(alan("onaylanmis"), QStringLiteral("E"));
    EXPECT_EQ(alan("aktaran"), QStringLiteral("D01"));
    EXPECT_EQ(alan("siparis_yanit"), QStringLiteral("Yarın sevk edilecek"));
    const QString erpNo = alan("entegre_no");
    EXPECT_EQ(erpNo.size(), 15);
    EXPECT_TRUE(erpNo.startsWith('S'));
    EXPECT_EQ(d->edtSiparisNo->text(), erpNo);
    EXPECT_EQ(erpBelgeleri(), 1);
    ASSERT_EQ(seam.shown.size(), 2) << gosterilen().join(" | ").toStdString();
    EXPECT_EQ(seam.shown[0].text, QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz"));
    EXPECT_EQ(seam.shown[1].text, QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı..."));
    EXPECT_EQ(seam.shown[1].kind, 0);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(erp.kernelsOpen(), 0);
}

// A transfer that fails after the ERP gave its number: the error goes to the program's handler,
// the number stays in the box, the dialog stays open, and the next attempt uses that number.
TEST_F(SiparisDetayDialogTest, AFailedTransferKeepsTheErpNumberAndTheDialogForTheNextAttempt)
{
    QStringList bildirilen;
    hata::IsleyiciKapsami isleyici([&](const std::exception &e) { bildirilen << QString::fromUtf8(e.what()); });
    db().exec("CREATE TABLE test_engel (n INTEGER)");
    db().exec("INSERT INTO test_engel VALUES (1)");
    db().exec("CREATE TRIGGER test_guncelleme_engeli BEFORE UPDATE OF onaylanmis ON tb_siparis"
              " WHEN EXISTS (SELECT 1 FROM test_engel) BEGIN SELECT RAISE(ABORT, 'Sunucu cevap vermedi'); END");
    auto d = ac();
    d->show();
    seam.answers = {true};
    d->btnNetsisAktarim->click();
    ASSERT_EQ(bildirilen.size(), 1);
    EXPECT_TRUE(bildirilen[0].contains(QStringLiteral("Sunucu cevap vermedi"))) << bildirilen[0].toStdString();
    const QString numara = d->edtSiparisNo->text();
    EXPECT_EQ(numara.size(), 15);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(alan("onaylanmis"), QStringLiteral("H"));
    EXPECT_FALSE(db().backend().inTransaction());

    db().exec("DELETE FROM test_engel");
    seam.clear();
    seam.answers = {true};
    d->btnNetsisAktarim->click();
    EXPECT_EQ(gosterilen().last(), QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı..."));
    EXPECT_EQ(alan("entegre_no"), numara);
    EXPECT_EQ(erpBelgeleri(), 1);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(SiparisDetayDialogTest, AfterTheTransferTheDispatchNoteIsOfferedForTheCustomer)
{
    properties.IsIrsaliye = true;
    for (const bool evet : {false, true}) {
        SCOPED_TRACE(evet);
        db().exec("UPDATE tb_siparis SET onaylanmis = 'H' WHERE siparis_no = :N", {{"N", no}});
        seam.clear();
        auto d = ac();
        QStringList birlestirilen;
        d->siparisBirlestirme = [&](const QString &cari) { birlestirilen << cari; };
        seam.answers = {true, evet};
        d->btnNetsisAktarim->click();
        EXPECT_EQ(gosterilen().last(), QStringLiteral("Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?"));
        EXPECT_EQ(birlestirilen, evet ? QStringList{QStringLiteral("1203")} : QStringList{});
        EXPECT_EQ(d->result(), QDialog::Accepted);
    }
}

TEST_F(SiparisDetayDialogTest, RefusalsAndNoChangeTheOrder)
{
    struct Case {
        const char *name;
        bool muhasebeOnay;
        QString erpNo;
        QList<bool> answers;
        QStringList shown;
        bool closed;
        bool focusOnNumber;
    };
    const Case cases[] = {
        {"muhasebe onayı bekleniyor", true, {}, {}, {"Muhasebe Onayından sonra netsise çevirebilirsiniz...."}, false, false},
        {"14 karakterlik numara", false, "S0000000000001", {}, {}, false, true},
        {"Hayır", false, {}, {false}, {"Sipariş Netsis'e Aktarılacak. Eminmisiniz"}, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        seam.clear();
        properties.MuhasebeOnay = c.muhasebeOnay;
        auto d = ac();
        d->show();
        d->edtSiparisNo->setText(c.erpNo);
        d->btnNetsisAktarim->setFocus();
        seam.answers = c.answers;
        d->btnNetsisAktarim->click();
        EXPECT_EQ(gosterilen(), c.shown);
        for (const auto &s : seam.shown)
            if (!s.question)
                EXPECT_EQ(s.kind, 1);
        EXPECT_EQ(d->isVisible(), !c.closed);
        if (c.focusOnNumber)
            EXPECT_EQ(d->focusWidget(), d->edtSiparisNo);
        EXPECT_EQ(alan("onaylanmis"), QStringLiteral("H"));
        EXPECT_EQ(erpBelgeleri(), 0);
        EXPECT_EQ(erp.kernelsCreated(), 0);
        d->close();
    }
}

TEST_F(SiparisDetayDialogTest, AnOrderTransferredByAnotherDeskMeanwhileIsToldAndClosed)
{
    auto d = ac();
    d->show();
    db().exec("UPDATE tb_siparis SET onaylanmis = 'E' WHERE siparis_no = :N", {{"N", no}});
    seam.answers = {true};
    d->btnNetsisAktarim->click();
    EXPECT_EQ(gosterilen().last(), QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız.."));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(erpBelgeleri(), 0);
}

TEST_F(SiparisDetayDialogTest, TheAgeingReportBeforeTheApprovalAndFromTheFinanceGroup)
{
    properties.MuhasebeOnay = true;
    properties.Yaslandirma = true;
    auto d = ac();
    QStringList rapor;
    d->yaslandirmaRaporu = [&](const QString &cari) {
        rapor << cari;
        if (rapor.size() == 1)
            EXPECT_TRUE(seam.shown.isEmpty()); // the report comes before the question
    };
    EXPECT_EQ(d->btnRehber->toolTip(), QStringLiteral("Borç Yaşlandırma Listesi"));
    seam.answers = {false};
    d->btnMuhasebeOnay->click();
    EXPECT_EQ(rapor, QStringList{QStringLiteral("1203")});
    EXPECT_EQ(alan("muhasebe_onay"), QStringLiteral("H"));
    d->btnRehber->click();
    EXPECT_EQ(rapor.size(), 2);
}

// The accounting approval and the withdrawal: the question, the change, and nothing changed for an
// order that left the queue while the dialog was open.
TEST_F(SiparisDetayDialogTest, ApprovalAndWithdrawalChangeOnlyAWaitingOrder)
{
    struct Case {
        const char *name;
        bool onay; // the accounting approval, else the withdrawal
        QString question;
        bool answer;
        const char *meanwhile; // set onaylanmis to this before the click, nullptr: still waiting
        const char *onaylanmis, *muhasebe, *onaylayan;
        bool told;
    };
    const QString onaySorusu = QStringLiteral("Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz...");
    const QString silSorusu = QStringLiteral("Sipariş Silinecek Eminmisiniz");
    const Case cases[] = {
        {"onay evet", true, onaySorusu, true, nullptr, "H", "E", "D01", false},
        {"onay hayır", true, onaySorusu, false, nullptr, "H", "H", "", false},
        {"onay, bu arada aktarılmış", true, onaySorusu, true, "E", "E", "H", "", true},
        {"sil evet", false, silSorusu, true, nullptr, "S", "H", "D01", false},
        {"sil hayır", false, silSorusu, false, nullptr, "H", "H", "", false},
        {"sil, bu arada aktarılmış", false, silSorusu, true, "E", "E", "H", "", true},
        {"sil, bu arada geri çekilmiş", false, silSorusu, true, "S", "S", "H", "", true},
    };
    properties.MuhasebeOnay = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec("UPDATE tb_siparis SET onaylanmis = 'H', muhasebe_onay = 'H', onaylayan = '', ONAY_TARIH = NULL"
                  " WHERE siparis_no = :N",
                  {{"N", no}});
        seam.clear();
        auto d = ac();
        d->show();
        EXPECT_TRUE(d->btnMuhasebeOnay->isVisible());
        if (c.meanwhile)
            db().exec("UPDATE tb_siparis SET onaylanmis = :S WHERE siparis_no = :N", {{"S", c.meanwhile}, {"N", no}});
        seam.answers = {c.answer};
        (c.onay ? d->btnMuhasebeOnay : d->btnSiparisSil)->click();
        QStringList beklenen{c.question};
        if (c.told)
            beklenen << kSiparisDegismisMesaji;
        EXPECT_EQ(gosterilen(), beklenen);
        EXPECT_EQ(alan("onaylanmis"), QLatin1String(c.onaylanmis));
        EXPECT_EQ(alan("muhasebe_onay"), QLatin1String(c.muhasebe));
        EXPECT_EQ(alan("IFNULL(onaylayan, '')"), QLatin1String(c.onaylayan));
        EXPECT_EQ(alan("ONAY_TARIH IS NOT NULL") == QLatin1String("1"),
                  !c.onay && c.answer && !c.meanwhile);
        EXPECT_EQ(d->isVisible(), !c.answer);
        d->close();
    }
}

} // namespace
