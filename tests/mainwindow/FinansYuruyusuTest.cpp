// A walk through the finance area of the assembled window on the demo data. The demo dealer opens
// "Finans", gives the account password wrong and then right, loads the statement, opens a
// movement's electronic document, prints the statement, the previous year's statement and the
// ageing statement, and looks at the ageing page with the accounting's notes. A sales rep lists his
// customers' ageing by region and prints one customer's statement from that list. Every report is
// read back from the PDF the user would print. With LURDA_EKRAN_KLASORU set, every page, dialog,
// preview and PDF page is saved there as a picture.

#include "AnaPencereFixture.h"
#include "OnizlemeVePdf.h"

#include "common/grid/GridView.h"
#include "core/Para.h"
#include "db/EmbeddedFunctions.h"
#include "finance/BolgeYaslandirmaSayfasi.h"
#include "finance/CariHareketSayfasi.h"
#include "finance/YaslandirmaSayfasi.h"
#include "finance/frmFaturaDetay.h"
#include "mainwindow/SayfaKontrol.h"
#include "orders/frmNetsisSifre.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QDateTime kDemoGunu(QDate(2026, 12, 12), QTime(9, 30));

QStringList basliklar(const GridView *g)
{
    QStringList out;
    for (const int c : g->visibleColumnsInViewOrder())
        out << g->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

// A double-click as the window receives it: the first click, then the second as a double-click.
void ciftTikla(QAbstractItemView &g, const QModelIndex &hucre)
{
    g.scrollTo(hucre);
    const QPoint yer = g.visualRect(hucre).center();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, yer);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, yer);
}

// The demo data with its own "today", for the window and for the database's procedures.
struct FinansYuruyusu : AnaPencereFixture {
    FinansYuruyusu()
    {
        saat.set(kDemoGunu);
        db::setEmbeddedNow([] { return kDemoGunu; });
    }
    ~FinansYuruyusu() { db::setEmbeddedNow({}); }

    TfrmListeMain &ac()
    {
        EXPECT_TRUE(baslat()) << gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        frm->resize(1400, 820);
        frm->show();
        messages.clear(); // what the start-up said is not this walk's
        return *frm;
    }
    db::ResultSet sorgu(const QString &sql, const QString &cari = companydb::kDemoDealerCode) const
    {
        return companyDb.db().query(sql, {{QStringLiteral("C"), cari}});
    }
    // The customer's notes on file: region, MKÖ, OPS, SCL, NOT.
    QStringList notlar(const QString &cari) const
    {
        const db::ResultSet n = sorgu(QStringLiteral(
            "SELECT bolge, kull6s, kull2s, kull3s, kull4s FROM tb_cari_yaslandirma WHERE cari_kod = :C"), cari);
        QStringList out;
        for (int c = 0; c < 5; ++c)
            out << (n.isEmpty() ? QString() : n.str(0, c));
        return out;
    }

    OnizlemeVePdf raporlar;
    report::ScopedReportSeam raporKapsami{&raporlar};
};

TEST(FinansYuruyusu, TheDealerGivesHisPasswordLoadsAndPrintsHisStatementTheLastYearAndHisAgeing)
{
    FinansYuruyusu fx;
    // The company asks for the account password; this dealer may see his ageing.
    fx.sql(QStringLiteral("UPDATE tb_ayarlar SET HDOKUM_ISPASSWORD = 1"));
    fx.sql(QStringLiteral("UPDATE tb_cariyetki SET YASLANDIRMA_GORME = 1 WHERE cari_kod = '1203'"));
    fx.kurBayi();
    TfrmListeMain &frm = fx.ac();
    ASSERT_TRUE(frm.properties().IsHesapPassword);
    const QString sifre = fx.companyDb.dealerLogin(companydb::kDemoDealerCode, companydb::kDemoDealerTerminal).password;

    // "Finans": the account password, first wrong (the dialog stays and says so), then right.
    EXPECT_EQ(frm.btnFinans->text(), QStringLiteral("Finans"));
    QStringList sifreMesajlari;
    const bool soruldu = modalPencereIle<TfrmNetsisSifre>([&] { frm.btnFinans->click(); }, [&](TfrmNetsisSifre &d) {
        d.edtSifre->setText(QStringLiteral("yanlis"));
        ekranResmiKaydet(d, QStringLiteral("fin_01_sifre"));
        d.btnTamam->click();
        EXPECT_TRUE(d.isVisible());
        sifreMesajlari = fx.gosterilenMesajlar();
        d.edtSifre->setText(sifre);
        d.btnTamam->click();
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_TRUE(soruldu);
    EXPECT_EQ(sifreMesajlari, QStringList{QStringLiteral("Gridiğiniz bilgiler yanlış tekrar deneyiniz..")});
    ASSERT_EQ(frm.aktifSayfa(), frm.tabFinans);
    EXPECT_EQ(frm.pgcFinans->currentWidget(), frm.tabCariHareket);
    EXPECT_EQ(frm.pgcFinans->tabText(frm.pgcFinans->indexOf(frm.tabCariHareket)), QStringLiteral("Cari Hareket"));

    // "Cari Hesap Getir": every movement, the totals and the balance caption.
    TCariHareketSayfasi &sayfa = *frm.cariHareketSayfasi();
    const QStringList dugmeler{sayfa.btnCariHesap->text(), sayfa.btnYaslandirma->text(), sayfa.btnOncekiSene->text(),
                               sayfa.btnCariPrint->text()};
    EXPECT_EQ(dugmeler, (QStringList{"Cari Hesap Getir", "Yaşlandırma Hesapla", "Önceki Sene ", "Cari Hesap Yazdır"}));
    for (QPushButton *b : {sayfa.btnCariHesap, sayfa.btnYaslandirma, sayfa.btnOncekiSene, sayfa.btnCariPrint})
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
    sayfa.btnCariHesap->click();
    const db::ResultSet t = fx.sorgu(QStringLiteral(
        "SELECT COUNT(*), SUM(borc), SUM(alacak) FROM tblcahar WHERE cari_kod = :C"));
    const std::int64_t borc = para::kurus(t.toDouble(0, 1)), alacak = para::kurus(t.toDouble(0, 2));
    ASSERT_GT(t.toInt(0, 0), 4);
    const GridView *g = sayfa.grdCarihareket;
    EXPECT_EQ(g->model()->rowCount(), t.toInt(0, 0));
    EXPECT_EQ(basliklar(g), (QStringList{"Tarih", "Belge No", "Açıklama", "Plasiyer Kodu", "Vade Tarihi", "Borç",
                                         "Alacak", "Bakiye", "E-Belge"}));
    EXPECT_EQ(sayfa.numBorcToplami->text(), para::tutarYaz(borc));
    EXPECT_EQ(sayfa.numAlacakToplami->text(), para::tutarYaz(alacak));
    EXPECT_EQ(sayfa.numBakiye->text(), para::tutarYaz(borc > alacak ? borc - alacak : alacak - borc));
    EXPECT_EQ(sayfa.grpBakiye->title(), borc > alacak ? QStringLiteral("Borç Bakiye") : QStringLiteral("Alacak Bakiye"));

    // The electronic document of an invoice: "Getir" in its centred cell; a double-click opens it.
    int ebelgeli = -1;
    for (int r = 0; r < g->model()->rowCount() && ebelgeli < 0; ++r)
        if (g->model()->index(r, 8).data().toString() == QLatin1String("Getir")
            && sayfa.hareketler().str(r, QStringLiteral("HAREKET_TURU")) == QLatin1String("B"))
            ebelgeli = r;
    ASSERT_GE(ebelgeli, 0);
    const QModelIndex hucre = g->model()->index(ebelgeli, 8);
    EXPECT_TRUE(hucre.data(Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter);
    sayfa.grdCarihareket->scrollTo(hucre);
    ekranResmiKaydet(frm, QStringLiteral("fin_02_cari_hareket"));
    QStringList acilan;
    sayfa.adresAc = [&](const QString &adres) { acilan << adres; };
    ciftTikla(*sayfa.grdCarihareket, hucre);
    const db::ResultSet belge = fx.companyDb.db().query(QStringLiteral(
        "SELECT b.ebelge_uuid, b.ebelge_tip FROM tblcahar h JOIN tblcahar_belge b ON b.inckeyno = h.inckeyno"
        " WHERE h.cari_kod = '1203' AND h.belge_no = :B"),
        {{QStringLiteral("B"), sayfa.hareketler().str(ebelgeli, QStringLiteral("BELGE_NO"))}});
    ASSERT_EQ(belge.rowCount(), 1);
    EXPECT_EQ(acilan, QStringList{QStringLiteral("https://ebelge.lurda.com.tr/home/index?MusteriId=34&uuid=%1&Tip=%2")
                                      .arg(belge.str(0, 0), belge.str(0, 1))});

    // The same invoice's detail from a double-click on its row: its lines, its electronic document
    // and its printed copy with the total in words.
    const QString faturaNo = sayfa.hareketler().str(ebelgeli, QStringLiteral("BELGE_NO"));
    fx.raporlar.siradakiAd = QStringLiteral("fin_03_fatura_basim");
    const bool faturaAcildi = modalPencereIle<TFrmFaturaDetay>(
        [&] { ciftTikla(*sayfa.grdCarihareket, g->model()->index(ebelgeli, 2)); },
        [&](TFrmFaturaDetay &d) {
            d.resize(1250, 700);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Fatura Detay"));
            EXPECT_EQ(d.edtNumara->text(), faturaNo);
            EXPECT_EQ(d.cxDBTextEdit4->text(), frm.pnlMusteriAdi->text());
            EXPECT_GT(d.grdFaturaSatir->model()->rowCount(), 0);
            EXPECT_FALSE(d.btnKargoNerede->isVisible()); // not this deployment's
            ASSERT_TRUE(d.btnEBelgeGetir->isVisible());
            ekranResmiKaydet(d, QStringLiteral("fin_03_fatura_detay"));
            d.btnEBelgeGetir->click();
            d.btnBasimYap->click();
        });
    ASSERT_TRUE(faturaAcildi);
    EXPECT_EQ(acilan.size(), 2);
    EXPECT_EQ(acilan.value(1), acilan.value(0)); // the statement's link and the dialog's are one document
    ASSERT_EQ(fx.raporlar.ciktilar.size(), 1);
    {
        const OnizlemeVePdf::Cikti &c = fx.raporlar.ciktilar.last();
        const double genel = fx.companyDb.db()
                                 .scalar(QStringLiteral("SELECT GENELTOPLAM FROM TBLFATUIRS WHERE FATIRS_NO = :N"),
                                         {{QStringLiteral("N"), faturaNo}})
                                 .toDouble();
        for (const QString &parca : {faturaNo, QStringLiteral("YALNIZ :"), QStringLiteral("GENEL TOPLAM"),
                                     para::tutarYaz(para::kurus(genel)), QStringLiteral("P09-FROI")})
            EXPECT_TRUE(c.pdfMetni.contains(parca)) << parca.toStdString();
    }

    // "Cari Hesap Yazdır": the statement as the PDF the user prints from the preview.
    const QString isim = fx.sorgu(QStringLiteral("SELECT cari_isim FROM tb_carisabit WHERE cari_kod = :C")).str(0, 0);
    fx.raporlar.siradakiAd = QStringLiteral("fin_04_ekstre");
    sayfa.btnCariPrint->click();
    ASSERT_EQ(fx.raporlar.ciktilar.size(), 2);
    {
        const OnizlemeVePdf::Cikti &c = fx.raporlar.ciktilar.last();
        const qsizetype sayfalar = report::layOut(c.rapor).pages.size();
        EXPECT_EQ(c.onizlemeSayfasi, sayfalar);
        for (const QString &parca : {frm.properties().FirmaUnvan(), QStringLiteral("Sayın"), isim, QStringLiteral("Fiş No"),
                                     QStringLiteral("Vade Tarihi"), QStringLiteral("Toplam Borç"), para::tutarYaz(borc),
                                     para::tutarYaz(alacak), para::tutarYaz(borc - alacak),
                                     QStringLiteral("Sayfa %1 / %1").arg(sayfalar)})
            EXPECT_TRUE(c.pdfMetni.contains(parca)) << parca.toStdString();
        for (int r = 0; r < sayfa.hareketler().rowCount(); ++r)
            EXPECT_TRUE(c.pdfMetni.contains(sayfa.hareketler().str(r, QStringLiteral("BELGE_NO")))) << r;
    }

    // "Önceki Sene ": last calendar year's movements only, with that year's totals.
    const db::ResultSet gecen = fx.sorgu(QStringLiteral(
        "SELECT COUNT(*), SUM(borc), SUM(alacak), MIN(belge_no) FROM tblcahar WHERE cari_kod = :C"
        " AND tarih >= '2025-01-01' AND tarih < '2026-01-01'"));
    ASSERT_GT(gecen.toInt(0, 0), 0);
    fx.raporlar.siradakiAd = QStringLiteral("fin_05_onceki_sene");
    sayfa.btnOncekiSene->click();
    ASSERT_EQ(fx.raporlar.ciktilar.size(), 3) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    {
        const OnizlemeVePdf::Cikti &c = fx.raporlar.ciktilar.last();
        EXPECT_EQ(c.rapor.rows.size(), gecen.toInt(0, 0));
        const std::int64_t gb = para::kurus(gecen.toDouble(0, 1)), ga = para::kurus(gecen.toDouble(0, 2));
        for (const QString &parca : {isim, gecen.str(0, 3), para::tutarYaz(gb), para::tutarYaz(ga), para::tutarYaz(gb - ga)})
            EXPECT_TRUE(c.pdfMetni.contains(parca)) << parca.toStdString();
    }

    // "Yaşlandırma Hesapla": the open debit aged, without the condition code a dealer never sees.
    fx.raporlar.siradakiAd = QStringLiteral("fin_06_yaslandirma");
    sayfa.btnYaslandirma->click();
    ASSERT_EQ(fx.raporlar.ciktilar.size(), 4) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    {
        const OnizlemeVePdf::Cikti &c = fx.raporlar.ciktilar.last();
        const QString kosul = fx.sorgu(QStringLiteral("SELECT KOSUL_KODU FROM tb_carisabit WHERE cari_kod = :C")).str(0, 0);
        for (const char *parca : {"Toplam Gecikme Günü", "Kabul Edilebilir Ödeme Tarihi", "Koşul :", "Gün"})
            EXPECT_TRUE(c.pdfMetni.contains(QString::fromUtf8(parca))) << parca;
        EXPECT_TRUE(c.pdfMetni.contains(isim));
        ASSERT_FALSE(c.rapor.rows.isEmpty());
        for (const QVariantMap &satir : c.rapor.rows) // every document number whole
            EXPECT_TRUE(c.pdfMetni.contains(satir.value(QStringLiteral("FISNO")).toString()));
        ASSERT_FALSE(kosul.isEmpty());
        const QStringList satirlar = c.pdfMetni.split(QLatin1Char('\n'));
        for (const QString &satir : satirlar)
            if (satir.contains(QStringLiteral("Koşul :")))
                EXPECT_FALSE(satir.contains(kosul)) << satir.toStdString();
    }

    // The ageing page, where the deployment shows it: the overdue rows red, the accounting's notes.
    frm.pgcFinans->setSayfaGorunur(frm.tabYaslandirma, true);
    frm.pgcFinans->sayfaAc(frm.tabYaslandirma);
    auto *yas = frm.tabYaslandirma->findChild<TYaslandirmaSayfasi *>();
    ASSERT_NE(yas, nullptr);
    const QStringList n = fx.notlar(companydb::kDemoDealerCode);
    ASSERT_FALSE(n.at(1).isEmpty());
    EXPECT_EQ(yas->edtYCariKod->text(), companydb::kDemoDealerCode);
    EXPECT_EQ(yas->edtYCariisim->text(), isim);
    EXPECT_EQ((QStringList{yas->edtYKull6s->text(), yas->edtYKull2S->text(), yas->edtYKull3S->text(), yas->edtYKull4S->text()}),
              n.mid(1));
    EXPECT_GT(yas->grdYaslandirmaHesap->model()->rowCount(), 0);
    ekranResmiKaydet(frm, QStringLiteral("fin_07_yaslandirma_sayfasi"));
    EXPECT_TRUE(fx.gosterilenMesajlar() == sifreMesajlari) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
}

TEST(FinansYuruyusu, ARepListsHisCustomersAgeingByRegionAndPrintsOnesStatementFromTheList)
{
    FinansYuruyusu fx;
    fx.kurPlasiyer(companydb::kDemoDealerCode);
    TfrmListeMain &frm = fx.ac();
    frm.btnPlasiyerClick();
    frm.pgcPlasiyer->sayfaAc(frm.tabBolgeYaslandirma);
    EXPECT_EQ(frm.pgcPlasiyer->tabText(frm.pgcPlasiyer->indexOf(frm.tabBolgeYaslandirma)),
              QStringLiteral("Bölge Yaşlandırma Listesi"));
    auto *liste = frm.tabBolgeYaslandirma->findChild<TBolgeYaslandirmaSayfasi *>();
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(liste->isVisible());
    EXPECT_EQ(liste->btnYaslandirmaYenile->text(), QStringLiteral("Yenile"));
    liste->btnYaslandirmaYenile->click();

    GridView *g = liste->grdYaslandirma;
    EXPECT_EQ(basliklar(g), (QStringList{"Bölge", "Plasiyer Kodu", "İl", "İlçe", "Cari Kod", "Cari İsim", "Koşul Kodu",
                                         "Vade", "Bakiye", "Kilit", "[-60..0]", "[1..15]", "[16..30]", "[31..45]",
                                         "[46..90]", "[91..360]"}));
    const GridLayout &l = g->gridModel()->gridLayout();
    const int kodKolonu = l.indexOf(QStringLiteral("CARI_KOD"));
    ASSERT_GT(g->model()->rowCount(), 0);
    // Every customer under the accounting's region, never the bare province.
    int satir = -1;
    for (int r = 0; r < g->model()->rowCount(); ++r) {
        const QString cari = g->model()->index(r, kodKolonu).data().toString();
        EXPECT_EQ(g->model()->index(r, l.indexOf(QStringLiteral("KOD_ACIKLAMA"))).data().toString(), fx.notlar(cari).at(0))
            << cari.toStdString();
        EXPECT_NE(g->model()->index(r, l.indexOf(QStringLiteral("KOD_ACIKLAMA"))).data().toString(),
                  g->model()->index(r, l.indexOf(QStringLiteral("IL"))).data().toString());
        if (cari == companydb::kDemoDealerCode)
            satir = r;
    }
    ASSERT_GE(satir, 0);
    // The footer sums the balances to the kuruş.
    const int bakiye = l.indexOf(QStringLiteral("BAKIYE"));
    std::int64_t toplam = 0;
    for (int r = 0; r < g->model()->rowCount(); ++r)
        toplam += para::kurus(g->model()->index(r, bakiye).data(Qt::EditRole).toDouble());
    EXPECT_EQ(para::kurus(*g->gridModel()->summaryValue(bakiye)), toplam);
    g->setCurrentIndex(g->model()->index(satir, kodKolonu));
    ekranResmiKaydet(frm, QStringLiteral("fin_08_bolge_yaslandirma"));

    // The list's menu: "Cari Hareket Göster" prints the focused customer's statement.
    QStringList menu;
    for (QAction *a : liste->ppYaslandirma->actions())
        menu << a->text();
    EXPECT_EQ(menu, (QStringList{"Cari Hareket Göster", "Yaşlandırma Göster", "Excel'e Aktar"}));
    fx.raporlar.siradakiAd = QStringLiteral("fin_09_plasiyer_ekstre");
    liste->mmCariHareketGster->trigger();
    ASSERT_EQ(fx.raporlar.ciktilar.size(), 1) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    const OnizlemeVePdf::Cikti &c = fx.raporlar.ciktilar.last();
    const db::ResultSet m = fx.sorgu(QStringLiteral(
        "SELECT c.cari_isim, c.adres1, c.il, c.ilce, c.tel1, (SELECT SUM(borc) - SUM(alacak) FROM tblcahar h"
        " WHERE h.cari_kod = c.cari_kod) FROM tb_carisabit c WHERE c.cari_kod = :C"));
    const qsizetype sayfalar = report::layOut(c.rapor).pages.size();
    EXPECT_EQ(c.onizlemeSayfasi, sayfalar);
    for (const QString &parca : {companydb::kDemoDealerCode, m.str(0, 0), m.str(0, 1), m.str(0, 3) + QStringLiteral(" / ") + m.str(0, 2),
                                 m.str(0, 4), para::tutarYaz(para::kurus(m.toDouble(0, 5))),
                                 QStringLiteral("Sayfa %1 / %1").arg(sayfalar)})
        EXPECT_TRUE(c.pdfMetni.contains(parca)) << parca.toStdString();
    EXPECT_EQ(para::kurus(g->model()->index(satir, bakiye).data(Qt::EditRole).toDouble()), para::kurus(m.toDouble(0, 5)));
    EXPECT_TRUE(fx.gosterilenMesajlar().isEmpty()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
}

} // namespace
