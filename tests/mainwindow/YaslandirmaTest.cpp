// Ageing: the printed statement (from the order detail, the statement page, as PDF text), the
// on-screen page "Yaşlandırma Hesaplama" with its red rows, footers and panel, and its automatic
// opening after login.

#include "AnaPencereFixture.h"

#include "common/grid/GridView.h"
#include "finance/BolgeYaslandirmaSayfasi.h"
#include "db/EmbeddedFunctions.h"
#include "db/ProcedureRegistry.h"
#include "finance/CariHareketSayfasi.h"
#include "finance/YaslandirmaRaporu.h"
#include "finance/YaslandirmaSayfasi.h"
#include "mainwindow/SayfaKontrol.h"
#include "orders/SiparisOnaySayfasi.h"
#include "orders/frmSiparisDetay.h"
#include "orders/test_siparis_onay_gridi.h"
#include "report/ReportPainter.h"
#include "report/ReportSeam.h"

#include <QFile>
#include <QHeaderView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QDate kBugun(2025, 3, 14); // the fixture's clock

// Customer 1203 owes 1.000,00 of FAT-A (72 days overdue; the payment took 500,00 of it) and
// 234,56 of FAT-B (due in 30 days): 1.234,56 in all, (100000×72 − 23456×30) / 123456 = 52,6
// → 53 delay days, so paying by 20.01.2025 would have kept the terms.
void hareketleriYaz(const db::Database &db)
{
    // Every earlier movement of 1203 is deleted first, so the sums the tests expect (1.234,56
    // open, 53 delay days) come from the three rows written below and nothing else.
    db.exec(QStringLiteral("DELETE FROM tblcahar WHERE cari_kod = '1203'"));
    // The doubled quote is SQL escaping for one apostrophe, so the stored name is "Öztürk'ün Oto
    // Parça", the exact text later looked for in the PDF and in the name box; K-60 is the
    // condition code a rep's statement must show.
    db.exec(QStringLiteral("UPDATE tb_carisabit SET cari_isim = 'Öztürk''ün Oto Parça', KOSUL_KODU = 'K-60'"
                           " WHERE cari_kod = '1203'"));
    // Each row holds date, due date, document number, debit and credit as text; FAT-A's 1500 debit
    // less THS-1's 500 credit leaves the 1.000,00 named in the comment above.
    const char *satirlar[][5] = {{"2024-12-01", "2025-01-01", "FAT-A", "1500", "0"},
                                 {"2025-01-15", "2025-01-15", "THS-1", "0", "500"},
                                 {"2025-03-01", "2025-04-13", "FAT-B", "234.56", "0"}};
    for (const auto &s : satirlar)
        db.exec(QStringLiteral("INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, borc, alacak,"
                               " hareket_turu) VALUES ('1203', :T, :V, :B, 'Satış', :BORC, :ALACAK, 'FATURA')"),
                {{"T", s[0]}, {"V", s[1]}, {"B", s[2]}, {"BORC", QString::fromLatin1(s[3]).toDouble()},
                 {"ALACAK", QString::fromLatin1(s[4]).toDouble()}});
}

// Saves a report as a PDF in a temporary folder and returns the text that pdftotext extracts from
// it with its layout kept, so a test can search the printed statement for strings.
QString pdfMetni(const report::Report &rapor)
{
    // The temporary folder, and the PDF in it, are deleted when the function returns, after the
    // output has been read.
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("yaslandirma.pdf"));
    report::savePdf(rapor, dosya);
    QProcess p;
    // The output file "-" makes pdftotext write to standard output; if the tool cannot start or
    // runs past the 30 second wait, the returned text may be empty or partial and the contains
    // checks fail instead of the test hanging.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), dosya, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Pins the embedded database's current time to 9:30 on kBugun while the object lives, so counts
// such as 72 days overdue do not depend on the day the tests run; the destructor hands back an
// empty function.
struct SaatAyari {
    SaatAyari() { db::setEmbeddedNow([] { return QDateTime(kBugun, QTime(9, 30)); }); }
    ~SaatAyari() { db::setEmbeddedNow({}); }
};

// Joins the main window fixture with the order queue helpers; the override tells those helpers
// that the order approval page to work on is the one inside this main window.
class DestekPenceresi : public AnaPencereFixture, public KuyrukGridi {
public:
    TSiparisOnaySayfasi &sayfa() override { return *frm->siparisOnaySayfasi(); }
};

TEST(Yaslandirma, TheOrderDetailButtonPreviewsTheCustomersAgeingStatement)
{
    // Declared first, so the clock is set before the fixture starts the window and is released
    // only after the fixture is destroyed.
    SaatAyari saatAyari;
    DestekPenceresi fx;
    hareketleriYaz(fx.companyDb.db());
    // Previews are recorded into raporlar.previewed for the scope of raporKapsami, so the test
    // reads the report object rather than a window.
    report::RecordingReportSeam raporlar;
    report::ScopedReportSeam raporKapsami(&raporlar);
    fx.kurDestek(QStringLiteral("1203"));
    ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    TfrmListeMain &frm = *fx.frm;
    frm.resize(1540, 845);
    frm.show();
    frm.btnSatisDestek->click();
    frm.pgcSatisDestek->setCurrentWidget(frm.tabSiparisOnay);
    fx.sayfa().chkKilit->setChecked(false);
    fx.sayfa().btnYenile->click();
    // The lowest order number of 1203 that is neither approved nor locked; satirOf gives a
    // negative row when the refreshed list lacks it, which stops the test there.
    const qlonglong no = fx.companyDb.db()
                             .scalar(QStringLiteral("SELECT MIN(siparis_no) FROM tb_siparis WHERE cari_kodu = '1203'"
                                                    " AND onaylanmis = 'H' AND kilitli = 'H'"))
                             .toLongLong();
    ASSERT_GE(fx.satirOf(no), 0);
    fx.odakla(no);

    bool acildi = false;
    // The hook receives the detail dialog when it would be shown: it shows it, presses the guide
    // button that leads to the ageing preview, then closes it with reject so the test goes on;
    // acildi proves the hook ran.
    frm.siparisDetayGoster = [&](TFrmSiparisDetay &d) {
        acildi = true;
        d.show();
        d.btnRehber->click();
        d.reject();
    };
    fx.sayfa().btnSiparisAc->click();
    ASSERT_TRUE(acildi);
    // Exactly one preview must come from the button; on failure the shown messages are printed to
    // tell why none did.
    ASSERT_EQ(raporlar.previewed.size(), 1) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    const QString metin = pdfMetni(raporlar.previewed.first());
    EXPECT_TRUE(metin.contains(QStringLiteral("Öztürk'ün Oto Parça"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("1203")));
    EXPECT_TRUE(metin.contains(QStringLiteral("FAT-A")));
    EXPECT_TRUE(metin.contains(QStringLiteral("1.000,00")));
    EXPECT_TRUE(metin.contains(QStringLiteral("1.234,56")));
    // THS-1 carries only a credit, while FAT-A stays listed with its remaining 1.000,00.
    EXPECT_FALSE(metin.contains(QStringLiteral("THS-1"))); // a payment is no open debit
}

// Fixture without a main window: a temporary company database holding the three movements, a
// folder for properties, and seams that record messages and previews for the whole test; the clock
// member is declared first, so it is set before the database is built.
class RaporOrtami : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object is made sure to exist before anything is written or reported.
        testApp();
        hareketleriYaz(fx.db());
    }
    SaatAyari saatAyari;
    companydb::TemporaryCompanyDatabase fx;
    QTemporaryDir klasor;
    RecordingMessageSeam mesajlar;
    ScopedMessageSeam kapsam{&mesajlar};
    report::RecordingReportSeam raporlar;
    report::ScopedReportSeam raporKapsami{&raporlar};
};

TEST_F(RaporOrtami, ThePrintedStatementHoldsTheCustomerBlockTotalsAndDelayAndTheConditionOnlyForARep)
{
    const TProperties properties(klasor.path());
    // One pass as an ordinary user and one as a rep (Plasiyermi "E"); both print the label "Koşul
    // :", but only the rep's report carries K-60 in the KOSUL variable and in the printed text.
    for (const bool plasiyer : {false, true}) {
        SCOPED_TRACE(plasiyer);
        TProgramUser user;
        user.CariKodu = QStringLiteral("1203");
        user.Plasiyermi = plasiyer ? QStringLiteral("E") : QStringLiteral("H");
        // Cleared each pass, so first() is always the report of the current pass.
        raporlar.previewed.clear();
        TYaslandirmaRaporu(fx.db(), user, properties).YaslandirmaRaporu(QStringLiteral("1203"));
        ASSERT_EQ(raporlar.previewed.size(), 1);
        const report::Report &r = raporlar.previewed.first();
        EXPECT_EQ(r.variables.value(QStringLiteral("KOSUL")).toString(), plasiyer ? QStringLiteral("K-60") : QString());
        const QString metin = pdfMetni(r);
        if (plasiyer)
            report::savePdf(r, QStringLiteral("/tmp/yas_rapor.pdf")); // to look at
        // Besides the headings, this checks both due dates, the 1.234,56 total, the 53 delay days
        // and the date 20.01.2025 worked out above hareketleriYaz; "Sayfa 1 / 1" checks the
        // statement fits on one page.
        for (const char *parca : {"Kod", "Sayın", "Öztürk'ün Oto Parça", "Tel", "Koşul :",
                                  "Tarih", "Fiş No", "Vade Tarihi", "Gün", "01.12.2024", "01.01.2025", "FAT-B",
                                  "234,56", "1.234,56", "Toplam Gecikme Günü", "53", "Kabul Edilebilir Ödeme Tarihi",
                                  "20.01.2025", "Sayfa 1 / 1"})
            EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca << "\n" << metin.toStdString();
        EXPECT_EQ(metin.contains(QStringLiteral("K-60")), plasiyer);
        EXPECT_TRUE(mesajlar.shown.isEmpty());
    }
}

TEST_F(RaporOrtami, ACustomerWhoOwesNothingGetsTheMessageAndNoPreview)
{
    // A 5000 credit brings the credits to 5500 against 1734,56 of debits, so 1203 owes nothing:
    // one message and no preview.
    fx.db().exec(QStringLiteral("INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, borc, alacak, hareket_turu)"
                                " VALUES ('1203', '2025-03-02', '2025-03-02', 0, 5000, 'TAHSILAT')"));
    const TProperties properties(klasor.path());
    TProgramUser user;
    TYaslandirmaRaporu(fx.db(), user, properties).YaslandirmaRaporu(QStringLiteral("1203"));
    EXPECT_TRUE(raporlar.previewed.isEmpty());
    ASSERT_EQ(mesajlar.shown.size(), 1);
    EXPECT_EQ(mesajlar.shown.first().text, QStringLiteral("Müşterinin borcu bulunmamaktadır."));
}

// A database of its own whose ageing procedures answer what a test needs.
struct SahteVeritabani {
    // Builds a database in its own temporary folder whose ageing procedures are answered by the
    // given functions; both procedures are registered with the same list of parameter names, which
    // the functions can set with setOutput.
    explicit SahteVeritabani(std::function<db::ResultSet(db::ProcedureCall &)> rnk,
                             std::function<db::ResultSet(db::ProcedureCall &)> rapor = {})
    {
        testApp();
        auto kayit = std::make_shared<db::ProcedureRegistry>();
        QStringList ortak;
        for (const char *ad : {"@CARIKOD", "@GECIKMEGUN", "@ODEMEVADE", "@CARIISIM", "@CARIADRES", "@CARIL", "@CARIILCE",
                               "@CARITEL", "@CARIKOSULKOD", "@KULL2S", "@KULL3S", "@KULL4S", "@KULL6S", "@KULL8S", "@KULL8N"})
            ortak << QLatin1String(ad);
        kayit->add(QStringLiteral("ap_GetYaslandirmaRNK"), ortak, std::move(rnk));
        // ap_GetYaslandirma is registered only when a second function is passed; every test here
        // passes just the first.
        if (rapor)
            kayit->add(QStringLiteral("ap_GetYaslandirma"), ortak, std::move(rapor));
        db::ConnectionSettings ayarlar;
        ayarlar.companyFile = klasor.filePath(QStringLiteral("sirket.db"));
        ayarlar.erpFile = klasor.filePath(QStringLiteral("netsis.db"));
        ayarlar.procedures = kayit;
        // klasor is declared before db, so the folder exists before the files are opened and is
        // removed only after the database is destroyed.
        db = db::Database::open(ayarlar);
    }
    QTemporaryDir klasor;
    db::Database db;
};

// Three rows in the columns the ageing page reads, each with the given Kirmizimi value; day values
// 5, 6, 7 and running totals 10, 20, 30.
db::ResultSet rnkSatirlari(const QVariant &kirmizi)
{
    db::ResultSet rs;
    rs.setColumns({QStringLiteral("Kirmizimi"), QStringLiteral("tarih"), QStringLiteral("fisno"), QStringLiteral("aciklama"),
                   QStringLiteral("vade"), QStringLiteral("tutar"), QStringLiteral("gun"), QStringLiteral("TOPLAM"),
                   QStringLiteral("ORTALAMA"), QStringLiteral("telafi")});
    for (int i = 0; i < 3; ++i)
        rs.appendRow({kirmizi, QStringLiteral("2025-01-0%1").arg(i + 1), QStringLiteral("F%1").arg(i), QStringLiteral("x"),
                      QStringLiteral("2025-02-01"), 10.0, 5.0 + i, 10.0 * (i + 1), 5.0, 5.0 + i});
    return rs;
}

TEST(YaslandirmaSayfasi, AnUnreadableKirmizimiIsLoggedOnceAndNoMessageIsShownPerCell)
{
    RecordingMessageSeam mesajlar;
    ScopedMessageSeam kapsam(&mesajlar);
    // "belki" is text with no readable flag in it, so every attempt to read Kirmizimi fails.
    SahteVeritabani v([](db::ProcedureCall &) { return rnkSatirlari(QStringLiteral("belki")); });
    TProgramUser user;
    const TProperties properties(v.klasor.path());
    TYaslandirmaSayfasi sayfa(v.db, user, properties);
    QStringList gunluk;
    sayfa.gunlugeYaz = [&](const std::exception &e) { gunluk << QString::fromUtf8(e.what()); };
    sayfa.resize(1000, 500);
    // The call returns false for these rows; the error goes to gunlugeYaz and not to a message
    // box.
    EXPECT_FALSE(sayfa.YaslandirmaRaporu2(QStringLiteral("1203")));
    sayfa.show();
    sayfa.grab(); // paints every cell of the three rows
    // Two grabs paint every cell twice, yet the log must hold one entry, so the failure is
    // reported once for the page and not once per cell or per paint.
    sayfa.grab();
    EXPECT_EQ(gunluk.size(), 1) << gunluk.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(mesajlar.shown.isEmpty());
    // Not red: the grid's own colours.
    EXPECT_NE(sayfa.grdYaslandirmaHesap->model()->index(0, 2).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(0xFF, 0x77, 0x77));
}

TEST(YaslandirmaSayfasi, AnUnreadablePaymentDateIsShownEmptyNeverAsTheZeroDate)
{
    struct Durum {
        QVariant vade;
        QString kutu;
        bool mesaj;
    };
    // A real date is shown as dd.MM.yyyy; null, an invalid QDate, 30.12.1899 and midnight of
    // 1.1.1900 all leave the box empty; text that is no date empties it too and shows one message
    // starting "Hata : ".
    const Durum durumlar[] = {{QVariant(QDate(2025, 1, 20)), QStringLiteral("20.01.2025"), false},
                              {QVariant(), QString(), false},
                              {QVariant(QStringLiteral("??")), QString(), true},
                              {QVariant(QDate()), QString(), false},
                              {QVariant(QDate(1899, 12, 30)), QString(), false},
                              {QVariant(QDateTime(QDate(1900, 1, 1), QTime(0, 0))), QString(), false}};
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.vade.toString().toStdString());
        RecordingMessageSeam mesajlar;
        ScopedMessageSeam kapsam(&mesajlar);
        // Each case's procedure sets the payment date and 12 delay days as outputs and returns
        // rows with Kirmizimi 1.
        SahteVeritabani v([&d](db::ProcedureCall &call) {
            call.setOutput(QStringLiteral("@ODEMEVADE"), d.vade);
            call.setOutput(QStringLiteral("@GECIKMEGUN"), 12);
            return rnkSatirlari(1);
        });
        TProgramUser user;
        const TProperties properties(v.klasor.path());
        TYaslandirmaSayfasi sayfa(v.db, user, properties);
        // The box is filled beforehand, so an empty result proves it was cleared and not just left
        // unwritten.
        sayfa.edtYOdemeGun->setText(QStringLiteral("önceki"));
        EXPECT_TRUE(sayfa.YaslandirmaRaporu2(QStringLiteral("1203")));
        EXPECT_EQ(sayfa.edtYOdemeGun->text(), d.kutu);
        // Catches the zero date in any form, not only the exact text the table expects.
        EXPECT_FALSE(sayfa.edtYOdemeGun->text().contains(QStringLiteral("1899")));
        EXPECT_EQ(sayfa.edtYCariKod->text(), QStringLiteral("1203"));
        EXPECT_EQ(mesajlar.shown.size(), d.mesaj ? 1 : 0);
        if (d.mesaj)
            EXPECT_TRUE(mesajlar.shown.first().text.startsWith(QStringLiteral("Hata : ")));
    }
}

// The demo dealer with the on-screen ageing switched on for the deployment.
struct OzelYaslandirmaPenceresi : AnaPencereFixture {
    // Dagitim.ini is written in the program folder before kurBayi, so the window starts with the
    // on-screen ageing switched on; the password hook counts each prompt and accepts it.
    OzelYaslandirmaPenceresi()
    {
        QFile dagitim(program.filePath(QStringLiteral("Dagitim.ini")));
        if (dagitim.open(QIODevice::WriteOnly))
            dagitim.write("[Ayarlar]\nOzelYaslandirma=1\n");
        dagitim.close();
        hareketleriYaz(companyDb.db());
        kurBayi();
        frm->diyaloglar.netsisSifre = [this] {
            ++sifreSoruldu;
            return int(QDialog::Accepted);
        };
        frm->resize(1280, 760);
    }
    int sifreSoruldu = 0;
    // Members are built after the base fixture but before the constructor body, so the clock is
    // already fixed when the rows are written and the dealer is set up.
    SaatAyari saatAyari;
};

TEST(YaslandirmaSayfasi, AfterLoginTheOverdueCustomerLandsOnTheAgeingPageWithTheOverdueRowsRed)
{
    OzelYaslandirmaPenceresi fx;
    report::RecordingReportSeam raporlar;
    report::ScopedReportSeam raporKapsami(&raporlar);
    ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    fx.frm->show();
    TfrmListeMain &frm = *fx.frm;
    // 1203 has FAT-A overdue, so after login the window switches to the finance area with the
    // ageing page open.
    EXPECT_EQ(frm.aktifSayfa(), frm.tabFinans);
    EXPECT_EQ(frm.pgcFinans->currentWidget(), frm.tabYaslandirma);
    EXPECT_TRUE(frm.btnFinans->isChecked());
    // The prompt count is checked only when the properties ask for the account password.
    if (frm.properties().IsHesapPassword)
        EXPECT_EQ(fx.sifreSoruldu, 1); // the gate guards this way into the area too

    auto *sayfa = frm.tabYaslandirma->findChild<TYaslandirmaSayfasi *>();
    ASSERT_NE(sayfa, nullptr);
    EXPECT_TRUE(sayfa->lblUyari->text().startsWith(QStringLiteral("VADESİ GELEN FATURALARINIZ")));
    EXPECT_EQ(sayfa->edtYCariKod->text(), QStringLiteral("1203"));
    EXPECT_EQ(sayfa->edtYCariisim->text(), QStringLiteral("Öztürk'ün Oto Parça"));
    // The 53 delay days and the 20.01.2025 date derived above hareketleriYaz.
    EXPECT_EQ(sayfa->edtYGun->text(), QStringLiteral("53"));
    EXPECT_EQ(sayfa->edtYOdemeGun->text(), QStringLiteral("20.01.2025"));
    EXPECT_EQ(sayfa->edtYKull8N->text(), QStringLiteral("1.000,00"));

    GridView *g = sayfa->grdYaslandirmaHesap;
    QStringList basliklar;
    for (const int c : g->visibleColumnsInViewOrder())
        basliklar << g->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(basliklar, (QStringList{"Tarih", "Fiş No", "Açıklama", "Vade Tarihi", "Tutar", "Gün", "Bakiye", "Ortalama"}));
    // Two rows, FAT-A and FAT-B; THS-1, a payment, is absent. Row 0, FAT-A, is painted red from
    // column 1 on, and FAT-B, not yet due, is not.
    ASSERT_EQ(g->model()->rowCount(), 2);
    const QColor kirmizi(0xFF, 0x77, 0x77);
    for (int c = 1; c < g->model()->columnCount(); ++c) {
        EXPECT_EQ(g->model()->index(0, c).data(Qt::BackgroundRole).value<QBrush>().color(), kirmizi) << c;
        EXPECT_NE(g->model()->index(1, c).data(Qt::BackgroundRole).value<QBrush>().color(), kirmizi) << c;
    }
    EXPECT_EQ(g->model()->index(0, 2).data().toString(), QStringLiteral("FAT-A"));
    const int tutar = g->gridModel()->gridLayout().indexOf(QStringLiteral("tutar"));
    const int gun = g->gridModel()->gridLayout().indexOf(QStringLiteral("gun"));
    // The amount footer sums both invoices to 1.234,56; the day footer shows 72, FAT-A's days
    // overdue.
    EXPECT_EQ(g->gridModel()->summaryText(tutar), QStringLiteral("Tutar 1.234,56"));
    EXPECT_EQ(g->gridModel()->summaryText(gun), QStringLiteral("Gün 72"));
    frm.grab().save(QStringLiteral("/tmp/yas_sayfa.png"));

    // "Yaşlandırma Hesapla" on the statement page previews the printed statement.
    frm.pgcFinans->sayfaAc(frm.tabCariHareket);
    // This dealer is no rep, so the printed statement carries an empty KOSUL.
    frm.cariHareketSayfasi()->btnYaslandirma->click();
    ASSERT_EQ(raporlar.previewed.size(), 1);
    EXPECT_EQ(raporlar.previewed.first().variables.value(QStringLiteral("CariKod")).toString(), QStringLiteral("1203"));
    EXPECT_EQ(raporlar.previewed.first().variables.value(QStringLiteral("KOSUL")).toString(), QString());

    // A customer without open debit: the grid and the panel are emptied, nothing of 1203 stays.
    frm.pgcFinans->sayfaAc(frm.tabYaslandirma);
    // Called through the window's hook with a code that has no debit: it returns false and must
    // clear the grid and every box of the page.
    EXPECT_FALSE(frm.kancalar.yaslandirmaRaporu2(QStringLiteral("1204-YOK")));
    EXPECT_EQ(g->model()->rowCount(), 0);
    for (QLineEdit *e : sayfa->findChildren<QLineEdit *>())
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
}

TEST(YaslandirmaSayfasi, ACustomerWithNothingOverdueStaysOnTheSearchPage)
{
    OzelYaslandirmaPenceresi fx;
    // Moving every due date of 1203 to June, after kBugun, leaves nothing overdue, so login
    // neither switches to finance nor asks for the password.
    fx.sql(QStringLiteral("UPDATE tblcahar SET vade_tarihi = '2025-06-01' WHERE cari_kod = '1203'"));
    ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    EXPECT_NE(fx.frm->aktifSayfa(), fx.frm->tabFinans);
    EXPECT_TRUE(fx.frm->pgcFinans->sayfaGorunur(fx.frm->tabYaslandirma));
    EXPECT_EQ(fx.sifreSoruldu, 0);
}

TEST(BolgeYaslandirma, ARepListsHisCustomersInSixBucketsWithFootersAndPrintsFromTheMenu)
{
    SaatAyari saatAyari;
    AnaPencereFixture fx;
    hareketleriYaz(fx.companyDb.db());
    report::RecordingReportSeam raporlar;
    report::ScopedReportSeam raporKapsami(&raporlar);
    fx.kurPlasiyer(QStringLiteral("1203"));
    ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    TfrmListeMain &frm = *fx.frm;
    frm.resize(1400, 760);
    frm.show();
    auto *sayfa = frm.tabBolgeYaslandirma->findChild<TBolgeYaslandirmaSayfasi *>();
    ASSERT_NE(sayfa, nullptr);
    GridView *g = sayfa->grdYaslandirma;
    EXPECT_EQ(g->model()->rowCount(), 0); // showing the page loads nothing

    QStringList menu;
    for (QAction *a : sayfa->ppYaslandirma->actions())
        menu << a->text();
    EXPECT_EQ(menu, (QStringList{"Cari Hareket Göster", "Yaşlandırma Göster", "Excel'e Aktar"}));
    QStringList basliklar;
    for (const int c : g->visibleColumnsInViewOrder())
        basliklar << g->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(basliklar, (QStringList{"Bölge", "Plasiyer Kodu", "İl", "İlçe", "Cari Kod", "Cari İsim", "Koşul Kodu",
                                      "Vade", "Bakiye", "Kilit", "[-60..0]", "[1..15]", "[16..30]", "[31..45]",
                                      "[46..90]", "[91..360]"}));

    // The rep's code, then an empty one: the procedure gets a null code and lists every customer.
    const QString kod = frm.user().CariPlasiyerKodu;
    // The rep's own code must be set, or the first refresh could not be told apart from the
    // unfiltered one below.
    ASSERT_FALSE(kod.isEmpty());
    sayfa->btnYaslandirmaYenile->click();
    const int kendi = g->model()->rowCount();
    ASSERT_GT(kendi, 0);
    // With the code cleared, the page's row count must match the procedure run directly with a
    // null code, and that list must be longer than the rep's own.
    frm.user().CariPlasiyerKodu.clear();
    sayfa->btnYaslandirmaYenile->click();
    const db::ResultSet hepsi = fx.companyDb.db().query(QStringLiteral("EXEC ap_BolgeYaslandirmaListesi :P"),
                                                        {{QStringLiteral("P"), QVariant()}});
    EXPECT_EQ(g->model()->rowCount(), hepsi.rowCount());
    EXPECT_GT(hepsi.rowCount(), kendi);
    // The rep's code is restored and the list refreshed, so the footer check and the search for
    // 1203 work on the rep's customers.
    frm.user().CariPlasiyerKodu = kod;
    sayfa->btnYaslandirmaYenile->click();

    // The footer sums the balance and each bucket, in kuruş.
    const GridLayout &l = g->gridModel()->gridLayout();
    // Each footer is compared in kuruş: cells are rounded to whole kuruş and summed as integers,
    // so rounding error in a sum of doubles cannot fail the check.
    for (const char *alan : {"BAKIYE", "S1", "S2", "S3", "S4", "S5", "S6"}) {
        std::int64_t toplam = 0;
        const int c = l.indexOf(QLatin1String(alan));
        for (int r = 0; r < g->model()->rowCount(); ++r)
            toplam += std::llround(g->model()->index(r, c).data(Qt::EditRole).toDouble() * 100);
        EXPECT_EQ(std::llround(*g->gridModel()->summaryValue(c) * 100), toplam) << alan;
    }
    frm.btnPlasiyerClick();
    frm.pgcPlasiyer->sayfaAc(frm.tabBolgeYaslandirma);
    EXPECT_TRUE(sayfa->isVisible());
    frm.grab().save(QStringLiteral("/tmp/yas_bolge.png"));

    // Takes the last row whose CARI_KOD is 1203; its 1.000,00 of FAT-A, 72 days overdue, lies in
    // S5, the fifth bucket [46..90].
    int satir = -1;
    for (int r = 0; r < g->model()->rowCount(); ++r)
        if (g->model()->index(r, l.indexOf(QStringLiteral("CARI_KOD"))).data().toString() == QLatin1String("1203"))
            satir = r;
    ASSERT_GE(satir, 0);
    EXPECT_EQ(g->model()->index(satir, l.indexOf(QStringLiteral("S5"))).data().toString(), QStringLiteral("1.000,00"));
    // The current row decides the customer the menu actions use; previews are recorded in trigger
    // order, so the first is the ageing statement with the rep's K-60 and the second the account
    // report.
    g->setCurrentIndex(g->model()->index(satir, 0));
    sayfa->mmYalandrmaGster->trigger();
    sayfa->mmCariHareketGster->trigger();
    ASSERT_EQ(raporlar.previewed.size(), 2) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(raporlar.previewed[0].variables.value(QStringLiteral("CariKod")).toString(), QStringLiteral("1203"));
    EXPECT_EQ(raporlar.previewed[0].variables.value(QStringLiteral("KOSUL")).toString(), QStringLiteral("K-60"));
    EXPECT_EQ(raporlar.previewed[1].variables.value(QStringLiteral("CariKod")).toString(), QStringLiteral("1203"));
    EXPECT_TRUE(raporlar.previewed[1].name.startsWith(QStringLiteral("Cari Hesap")));
}

} // namespace
