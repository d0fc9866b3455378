// "Pos Makbuzları" in the assembled window: the current customer's receipts with the newest one
// current, the printed receipt (A5 landscape PDF with the company texts, Turkish amounts and the
// masked card number), and the card-payment alert of sales support on TimerPos.

#include "AnaPencereFixture.h"
#include "EkranResmi.h"
#include "MasaustuUyarilari.h"

#include "common/BildirimSesi.h"
#include "common/PopupMessage.h"
#include "common/grid/GridView.h"
#include "db/EmbeddedFunctions.h"
#include "finance/PosBildirimi.h"
#include "finance/PosMakbuzSayfasi.h"
#include "finance/frmUser.h"
#include "mainwindow/SayfaKontrol.h"
#include "report/ReportLayout.h"
#include "report/ReportPainter.h"
#include "report/ReportSeam.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QLabel>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// GomuluSaat pins the embedded database's "now" to this time, and odemeGelsin dates each payment
// relative to it.
const QDateTime kSimdi(QDate(2025, 3, 14), QTime(9, 30)); // the fixture's clock

// Runs a program, waits up to 30 s and returns its standard output decoded as UTF-8. A program
// that is missing gives empty output, which then fails the text checks.
QString calistir(const QString &program, const QStringList &argumanlar)
{
    QProcess p;
    p.start(program, argumanlar);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The demo dealer's receipts, replaced by three known ones; the newest is the 1.234,56 payment.
void makbuzlariYaz(const db::Database &db)
{
    // Only customer 1203's receipts are replaced. The apostrophe in the name is written as SQL's
    // doubled quote and must read back as a single one.
    db.exec(QStringLiteral("DELETE FROM tb_banka_makbuz WHERE cari_kod = '1203'"));
    db.exec(QStringLiteral("UPDATE tb_carisabit SET cari_isim = 'Öztürk''ün Oto Parça' WHERE cari_kod = '1203'"));
    struct Satir {
        const char *no, *tarih, *banka, *sahip, *kart, *onay;
        int taksit;
        double tutar, komisyonlu;
    };
    // The third row holds a card number already stored spaced and masked, 3 instalments, 1234.56
    // paid and 1279.00 with commission. The rows differ in bank, instalments and amounts, so each
    // column can be told apart.
    const Satir satirlar[] = {
        {"PS00000101", "2025-01-10 11:20:05", "Akbank", "MEHMET KAYA", "540667******1111", "111111", 1, 15250.75, 15250.75},
        {"PS00000102", "2025-02-03 16:45:00", "Ziraat Bankası", "AYŞE DEMİR", "979204******2222", "222222", 6, 500, 536},
        {"PS00000103", "2025-03-13 10:05:30", "Garanti BBVA", "ŞÜKRÜ ÖZTÜRK", "4543 60** **** 7890", "654321", 3,
         1234.56, 1279.00},
    };
    // All rows share the IP address that the printed sentence quotes. Values are bound by name.
    for (const Satir &s : satirlar)
        db.exec(QStringLiteral("INSERT INTO tb_banka_makbuz (islem_no, cari_kod, islem_tarihi, banka_adi, taksit_sayisi,"
                               " kart_sahibi, kart_no, onay_kodu, ip_adres, tutar, komisyonlu_tutar)"
                               " VALUES (:NO, '1203', :T, :B, :TK, :S, :K, :O, '85.105.12.34', :TU, :KO)"),
                {{"NO", s.no}, {"T", s.tarih}, {"B", QString::fromUtf8(s.banka)}, {"TK", s.taksit},
                 {"S", QString::fromUtf8(s.sahip)}, {"K", s.kart}, {"O", s.onay}, {"TU", s.tutar}, {"KO", s.komisyonlu}});
}

// Returns the headers of the visible columns in the order the user sees them, which can differ
// from model order.
QStringList basliklar(const GridView &grid)
{
    QStringList out;
    for (int c : grid.visibleColumnsInViewOrder())
        out << grid.model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

// Finds the visible column by its header text. A missing header returns a "<yok: …>" marker, so
// the comparison fails and names the header.
QString hucre(const GridView &grid, int satir, const QString &baslik)
{
    for (int c : grid.visibleColumnsInViewOrder())
        if (grid.model()->headerData(c, Qt::Horizontal).toString() == baslik)
            return grid.model()->index(satir, c).data().toString();
    return QStringLiteral("<yok: %1>").arg(baslik);
}

class MakbuzPenceresi : public AnaPencereFixture {
public:
    // The receipts are written before kurBayi and baslat, and the Sanal POS page is then opened as
    // its button does. EXPECT is used instead of ASSERT because gtest's ASSERT cannot return from
    // a function that returns a reference.
    TfrmListeMain &acBayi()
    {
        makbuzlariYaz(companyDb.db());
        kurBayi();
        EXPECT_TRUE(baslat()) << gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        frm->resize(1400, 800);
        frm->show();
        frm->btnSanalPosClick();
        return *frm;
    }
    GridView &grid() { return *frm->posMakbuzSayfasi()->grdPosMakbuzView; }
};

TEST(PosMakbuz, TheReceiptsPageListsTheCustomersReceiptsWithTheNewestCurrent)
{
    MakbuzPenceresi fx;
    TfrmListeMain &frm = fx.acBayi();
    // The page object exists only after the button has opened it; the later checks use it.
    ASSERT_NE(frm.posMakbuzSayfasi(), nullptr);
    EXPECT_EQ(frm.aktifSayfa(), frm.tabSanalPOS);
    EXPECT_EQ(frm.pgcSanalPos->currentWidget(), frm.tabPosMakbuz);
    EXPECT_TRUE(frm.tabPosMakbuz->isAncestorOf(&fx.grid()));
    EXPECT_EQ(frm.pgcSanalPos->tabText(frm.pgcSanalPos->indexOf(frm.tabPosMakbuz)), QStringLiteral("Pos Makbuzları"));

    GridView &grid = fx.grid();
    EXPECT_EQ(basliklar(grid), QStringList({"İşlem Tarihi", "Banka Adı", "Taksit Sayısı", "Kart Sahibi", "Provizyon No",
                                            "İşlem No", "Tutar"}));
    ASSERT_EQ(grid.model()->rowCount(), 3);
    // Rows come oldest first: row 0 is the January payment. Dates read dd.MM.yyyy HH:mm:ss and
    // amounts use Turkish grouping, 15250.75 becoming 15.250,75.
    EXPECT_EQ(hucre(grid, 0, "İşlem Tarihi"), QStringLiteral("10.01.2025 11:20:05"));
    EXPECT_EQ(hucre(grid, 0, "Tutar"), QStringLiteral("15.250,75"));
    EXPECT_EQ(hucre(grid, 1, "Banka Adı"), QStringLiteral("Ziraat Bankası"));
    EXPECT_EQ(hucre(grid, 1, "Taksit Sayısı"), QStringLiteral("6"));
    EXPECT_EQ(hucre(grid, 2, "Kart Sahibi"), QStringLiteral("ŞÜKRÜ ÖZTÜRK"));
    EXPECT_EQ(hucre(grid, 2, "Provizyon No"), QStringLiteral("654321"));
    EXPECT_EQ(hucre(grid, 2, "İşlem No"), QStringLiteral("PS00000103"));
    // The Tutar column shows the amount with commission, 1.279,00, not the 1.234,56 that was paid.
    EXPECT_EQ(hucre(grid, 2, "Tutar"), QStringLiteral("1.279,00"));
    // The newest receipt is current.
    EXPECT_EQ(grid.currentIndex().row(), 2);
    // No column shows the card number, not even a hidden one the column settings could bring back.
    for (int c = 0; c < grid.model()->columnCount(); ++c)
        EXPECT_NE(grid.model()->headerData(c, Qt::Horizontal).toString(), QStringLiteral("KARTNO"));
    ekranResmiKaydet(frm, QStringLiteral("pos_makbuzlari"));

    // The rows stay until the page is shown again; then a new payment is there and current.
    fx.sql(QStringLiteral("INSERT INTO tb_banka_makbuz (islem_no, cari_kod, islem_tarihi, banka_adi, kart_sahibi, kart_no,"
                          " tutar, komisyonlu_tutar) VALUES ('PS00000104', '1203', '2025-03-14 09:00:00', 'Akbank',"
                          " 'ALİ VELİ', '540667******9999', 10, 10)"));
    // Inserting a row alone does not refresh the grid.
    EXPECT_EQ(grid.model()->rowCount(), 3);
    // Leaving for the search page and coming back reloads the grid. The new receipt is the newest,
    // so it is the last row and current.
    frm.btnAramaClick();
    frm.btnSanalPosClick();
    ASSERT_EQ(grid.model()->rowCount(), 4);
    EXPECT_EQ(grid.currentIndex().row(), 3);
    EXPECT_EQ(hucre(grid, 3, "İşlem No"), QStringLiteral("PS00000104"));

    // Another sub-page and back runs the show event too.
    fx.sql(QStringLiteral("DELETE FROM tb_banka_makbuz WHERE islem_no = 'PS00000104'"));
    // Switching to another sub-page and back also reloads, so the deleted receipt is gone.
    frm.pgcSanalPos->setCurrentWidget(frm.tabPosDuyuru);
    frm.pgcSanalPos->setCurrentWidget(frm.tabPosMakbuz);
    EXPECT_EQ(grid.model()->rowCount(), 3);
}

// With no receipts, neither the menu action nor the double-click produces a preview or a message.
TEST(PosMakbuz, ACustomerWithoutReceiptsGetsAnEmptyGridAndNoReceipt)
{
    MakbuzPenceresi fx;
    // Previews are collected in raporlar instead of being shown, so the test can read each
    // report's variables.
    report::RecordingReportSeam raporlar;
    report::ScopedReportSeam raporKapsami(&raporlar);
    fx.sql(QStringLiteral("DELETE FROM tb_banka_makbuz WHERE cari_kod = '1203'"));
    fx.kurBayi();
    ASSERT_TRUE(fx.baslat());
    fx.frm->btnSanalPosClick();
    EXPECT_EQ(fx.grid().model()->rowCount(), 0);
    fx.frm->posMakbuzSayfasi()->mmPosMakbuz->trigger();
    fx.frm->posMakbuzSayfasi()->grdPosMakbuzViewDblClick();
    EXPECT_TRUE(raporlar.previewed.isEmpty());
    EXPECT_TRUE(fx.gosterilenMesajlar().isEmpty()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
}

TEST(PosMakbuz, TheMenuAndADoubleClickPreviewTheReceiptOfTheCurrentRow)
{
    MakbuzPenceresi fx;
    report::RecordingReportSeam raporlar;
    report::ScopedReportSeam raporKapsami(&raporlar);
    TfrmListeMain &frm = fx.acBayi();
    GridView &grid = fx.grid();
    ASSERT_EQ(grid.model()->rowCount(), 3);

    // The context menu names the receipt.
    EXPECT_EQ(frm.posMakbuzSayfasi()->mmPosMakbuz->text(), QStringLiteral("Sanal Pos Makbuz"));
    // The menu previews the current row, which is the newest receipt; its ISLEMNO is PS00000103.
    frm.posMakbuzSayfasi()->mmPosMakbuz->trigger();
    ASSERT_EQ(raporlar.previewed.size(), 1);
    EXPECT_EQ(raporlar.previewed.last().variables.value("ISLEMNO").toString(), QStringLiteral("PS00000103"));

    // A double-click on the first row previews that row's receipt.
    const QRect hucreYeri = grid.visualRect(grid.model()->index(0, 1));
    // A single click first makes row 0 current, and the double-click then previews PS00000101.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, hucreYeri.center());
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, hucreYeri.center());
    ASSERT_EQ(raporlar.previewed.size(), 2);
    EXPECT_EQ(raporlar.previewed.last().variables.value("ISLEMNO").toString(), QStringLiteral("PS00000101"));
}

TEST(PosMakbuz, ThePrintedReceiptIsAnA5LandscapePageWithTheTextsAmountsAndMaskedCard)
{
    MakbuzPenceresi fx;
    report::RecordingReportSeam raporlar;
    report::ScopedReportSeam raporKapsami(&raporlar);
    TfrmListeMain &frm = fx.acBayi();
    frm.posMakbuzSayfasi()->mmPosMakbuz->trigger();
    ASSERT_EQ(raporlar.previewed.size(), 1);

    QTemporaryDir klasor;
    const QString pdf = klasor.filePath(QStringLiteral("makbuz.pdf"));
    // The previewed report is saved as a PDF and read back in layout mode. Runs of whitespace are
    // collapsed to one space, so text that wraps or is padded by the layout still matches.
    report::savePdf(raporlar.previewed.first(), pdf);
    const QString metin = calistir(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                              .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    // The expected text holds the company's name, address, phone and fax, plus the labels and
    // values of the newest receipt. The card number appears as stored.
    for (const QString &beklenen :
         {QStringLiteral("Kredi Kartı Makbuzu"), QStringLiteral("LURDA İŞ MAKİNALARI SANAYİ VE TİC. LTD. ŞTİ."),
          frm.properties().FirmaAdres(), frm.properties().FirmaTelefon(), frm.properties().FirmaFaks(),
          QStringLiteral("TARİH"), QStringLiteral("13.03.2025 10:05:30"), QStringLiteral("İŞLEM NO"),
          QStringLiteral("PS00000103"), QStringLiteral("PROVİZYON NO"), QStringLiteral("654321"),
          QStringLiteral("CARİ KOD"), QStringLiteral("1203"), QStringLiteral("CARİ ÜNVAN"),
          QStringLiteral("Öztürk'ün Oto Parça"), QStringLiteral("K.KART SAHİBİ"), QStringLiteral("ŞÜKRÜ ÖZTÜRK"),
          QStringLiteral("4543 60** **** 7890"), QStringLiteral("CARİ TUTAR"), QStringLiteral("1.234,56 TL"),
          // The closing sentence, over however many lines it takes.
          QStringLiteral("Bu işlem ile 1.234,56 TL lik tutar 3 Taksit ile ilgili cari tarafından 85.105.12.34 Ip"
                         " Adresinden Bağlanılarak ödenmiştir. LURDA İŞ MAKİNALARI SANAYİ VE TİC. LTD. ŞTİ. 'deki"
                         " hesabına alacak olarak kaydedilmiştir.")})
        EXPECT_TRUE(metin.contains(beklenen)) << beklenen.toStdString() << "\n" << metin.toStdString();
    // The amount charged with the commission belongs to the grid, not to the customer's credit.
    EXPECT_FALSE(metin.contains(QStringLiteral("1.279,00")));

    // One A5 page, wider than high: 595 × 420 points.
    const QString bilgi = calistir(QStringLiteral("pdfinfo"), {pdf});
    // pdfinfo reports the page count and the size in points. A5 landscape is about 595.3 × 419.5,
    // and each side is allowed 1 point either way.
    EXPECT_TRUE(bilgi.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << bilgi.toStdString();
    const QRegularExpressionMatch olcu =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(bilgi);
    ASSERT_TRUE(olcu.hasMatch()) << bilgi.toStdString();
    EXPECT_NEAR(olcu.captured(1).toDouble(), 595.3, 1.0);
    EXPECT_NEAR(olcu.captured(2).toDouble(), 419.5, 1.0);

    const QString resimler = ekranKlasoru();
    // Only when a picture folder is set is the PDF rendered to PNG, at 110 dpi.
    if (!resimler.isEmpty())
        calistir(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"), pdf,
                                              QDir(resimler).filePath(QStringLiteral("kredi_karti_makbuzu"))});
}

// Builds a receipt from a hand-made result set, with no window and no database. A bare 16-digit
// card number keeps its first six and last four digits, 454360******7890, and 15250.75 prints as
// 15.250,75 TL.
TEST(PosMakbuz, AWholeCardNumberFromAnotherDatabaseIsPrintedMasked)
{
    testApp();
    QTemporaryDir programKlasoru;
    TProperties ozellikler(programKlasoru.path());
    db::ResultSet rs;
    rs.setColumns({"ISLEMTARIHI", "ISLEMNO", "ONAYKODU", "CARI_KOD", "CARI_ISIM", "KARTUZERINDEKIISIM", "KARTNO",
                   "TUTAR", "TAKSITSAYISI", "IPADRES"});
    rs.beginRow();
    const QVariant degerler[] = {"2025-03-13 10:05:30", "PS1", "1", "1203", "A", "B", "4543601234567890", 15250.75, 1,
                                 "1.2.3.4"};
    // The ten values are filled in the same column order as setColumns.
    for (int c = 0; c < 10; ++c)
        rs.setValue(c, degerler[c]);
    const report::Report makbuz = TfrmUser(ozellikler).Makbuz(rs, 0);
    // Lays out the report and joins the texts of page 0. QList::value returns an empty page when
    // there is none, so the checks fail without crashing.
    const QString metin = report::layOut(makbuz).pages.value(0).texts().join(QLatin1Char('\n'));
    EXPECT_TRUE(metin.contains(QStringLiteral("454360******7890"))) << metin.toStdString();
    EXPECT_FALSE(metin.contains(QStringLiteral("4543601234567890")));
    EXPECT_TRUE(metin.contains(QStringLiteral("15.250,75 TL")));
}

// --- the card-payment alert ---------------------------------------------------------------------

struct GomuluSaat {
    // Pins the embedded "now" to kSimdi while the guard lives; the destructor passes an empty
    // function to clear it.
    GomuluSaat() { db::setEmbeddedNow([] { return kSimdi; }); }
    ~GomuluSaat() { db::setEmbeddedNow({}); }
};

// Inserts a payment for 1203 dated saniyeOnce seconds before kSimdi: 30 gives 2025-03-14 09:29:30.
// The same amount is bound to both amount columns.
void odemeGelsin(AnaPencereFixture &fx, const QString &no, int saniyeOnce, double tutar)
{
    fx.sql(QStringLiteral("INSERT INTO tb_banka_makbuz (islem_no, cari_kod, islem_tarihi, banka_adi, kart_sahibi, kart_no,"
                          " tutar, komisyonlu_tutar) VALUES (:NO, '1203', :T, 'Akbank', 'ALİ VELİ', '540667******9999',"
                          " :TU, :TU)"),
           {{"NO", no}, {"T", kSimdi.addSecs(-saniyeOnce).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}, {"TU", tutar}});
}

// Emits TimerPos's timeout signal directly, so a tick runs at once instead of after 65 s. The
// timer's own schedule is left as it was.
void tikla(TfrmListeMain &frm) { QMetaObject::invokeMethod(frm.TimerPos, "timeout", Qt::DirectConnection); }

TEST(PosMakbuz, ANewCardPaymentIsAnnouncedToSalesSupportOnce)
{
    GomuluSaat saat;
    AnaPencereFixture fx;
    fx.sql(QStringLiteral("UPDATE tb_carisabit SET cari_isim = 'Öztürk''ün Oto Parça' WHERE cari_kod = '1203'"));
    // A support user working for 1203; for this user the timer is running once the window has
    // started.
    fx.kurDestek(QStringLiteral("1203"));
    ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    TfrmListeMain &frm = *fx.frm;
    auto ses = std::make_shared<KaydedenSes>();
    // The window's sound is replaced by a counter, so each announcement is counted instead of
    // played.
    frm.bildirimSesi = ses;
    frm.show();
    EXPECT_TRUE(frm.TimerPos->isActive());
    EXPECT_EQ(frm.TimerPos->interval(), 65000);
    // Closes any desktop alert left over from earlier, so the counts below start from none.
    uyarilariKapat();

    // Nothing came in: nothing.
    tikla(frm);
    EXPECT_EQ(ses->calinan, 0);
    EXPECT_TRUE(masaustuUyarilari().isEmpty());

    // One payment, 30 seconds old, gives one sound and one alert. The title carries the amount in
    // Turkish format; the message carries the customer code and name.
    odemeGelsin(fx, QStringLiteral("PS-A"), 30, 1234.56);
    tikla(frm);
    EXPECT_EQ(ses->calinan, 1);
    QList<TPopupMessage *> uyarilar = masaustuUyarilari();
    ASSERT_EQ(uyarilar.size(), 1);
    EXPECT_EQ(uyarilar[0]->lblBaslik->text(), QStringLiteral("Uyari (1.234,56 TL Ödeme)"));
    EXPECT_EQ(uyarilar[0]->lblMesaj->text(), QStringLiteral("1203 Öztürk'ün Oto Parça"));
    ekranResmiKaydet(*uyarilar[0], QStringLiteral("kart_odemesi_uyarisi"));
    uyarilariKapat();

    // The same payment at the next ticks: told already.
    tikla(frm);
    tikla(frm);
    EXPECT_EQ(ses->calinan, 1);
    EXPECT_TRUE(masaustuUyarilari().isEmpty());

    // A second payment is news again.
    odemeGelsin(fx, QStringLiteral("PS-B"), 5, 20000);
    tikla(frm);
    EXPECT_EQ(ses->calinan, 2);
    uyarilar = masaustuUyarilari();
    ASSERT_EQ(uyarilar.size(), 1);
    EXPECT_EQ(uyarilar[0]->lblBaslik->text(), QStringLiteral("Uyari (20.000,00 TL Ödeme)"));
    uyarilariKapat();
    EXPECT_TRUE(fx.gosterilenMesajlar().isEmpty()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
}

TEST(PosMakbuz, OnlySupportUsersWhoWatchPaymentsHearOfThem)
{
    GomuluSaat saat;
    struct Vaka {
        const char *ad;
        bool destek;
        int posMesaji;
    };
    // pos_message is set on the 'destek' rep in both cases. The dealer is unaffected by it, and
    // the support user with 0 does not watch payments.
    const Vaka vakalar[] = {{"bayi", false, 1}, {"destek izlemiyor", true, 0}};
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        AnaPencereFixture fx;
        fx.sql(QStringLiteral("UPDATE tb_plasiyer SET pos_message = :M WHERE plasiyer_giris_kodu = 'destek'"),
               {{QStringLiteral("M"), v.posMesaji}});
        if (v.destek)
            fx.kurDestek(QStringLiteral("1203"));
        else
            fx.kurBayi();
        ASSERT_TRUE(fx.baslat());
        TfrmListeMain &frm = *fx.frm;
        auto ses = std::make_shared<KaydedenSes>();
        frm.bildirimSesi = ses;
        uyarilariKapat();
        // In both cases the timer is not running, and even a forced tick gives no sound and no
        // alert.
        EXPECT_FALSE(frm.TimerPos->isActive());
        odemeGelsin(fx, QStringLiteral("PS-C"), 10, 50);
        tikla(frm);
        EXPECT_EQ(ses->calinan, 0);
        EXPECT_TRUE(masaustuUyarilari().isEmpty());
    }
}

TEST(PosMakbuz, AFailingProcedureShowsNothingLogsOnceAndKeepsTheTimer)
{
    GomuluSaat saat;
    AnaPencereFixture fx;
    fx.kurDestek(QStringLiteral("1203"));
    ASSERT_TRUE(fx.baslat());
    TfrmListeMain &frm = *fx.frm;
    auto ses = std::make_shared<KaydedenSes>();
    frm.bildirimSesi = ses;
    uyarilariKapat();
    ASSERT_NE(frm.posBildirimi(), nullptr);
    QStringList gunluk;
    // Failures of the payment check go to this logger instead of a message box, so they can be
    // counted.
    frm.posBildirimi()->gunlugeYaz = [&](const std::exception &e) { gunluk << QString::fromUtf8(e.what()); };

    // Renaming the table makes the query fail. Two ticks log only once, with no sound, alert or
    // message, and the timer keeps running.
    fx.sql(QStringLiteral("ALTER TABLE tb_banka_makbuz RENAME TO tb_banka_makbuz_yedek"));
    tikla(frm);
    tikla(frm);
    EXPECT_EQ(gunluk.size(), 1);
    EXPECT_EQ(ses->calinan, 0);
    EXPECT_TRUE(masaustuUyarilari().isEmpty());
    EXPECT_TRUE(fx.gosterilenMesajlar().isEmpty()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(frm.TimerPos->isActive());

    // Back again: the payment is announced, and a later failure is logged once more.
    fx.sql(QStringLiteral("ALTER TABLE tb_banka_makbuz_yedek RENAME TO tb_banka_makbuz"));
    // Once the table is back, a payment 10 seconds old is announced on the next tick.
    odemeGelsin(fx, QStringLiteral("PS-D"), 10, 75.5);
    tikla(frm);
    EXPECT_EQ(ses->calinan, 1);
    EXPECT_EQ(masaustuUyarilari().size(), 1);
    uyarilariKapat();
    // Failing again after that success is logged a second time, so the log-once rule starts over
    // after a check that succeeds.
    fx.sql(QStringLiteral("ALTER TABLE tb_banka_makbuz RENAME TO tb_banka_makbuz_yedek"));
    tikla(frm);
    EXPECT_EQ(gunluk.size(), 2);
}

} // namespace
