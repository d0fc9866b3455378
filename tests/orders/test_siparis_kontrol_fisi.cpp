// The order control sheet of a dispatch note, read from the ERP file alone as the program's ERP
// connection reads it, and looked at as printed: title, customer, orders, lines in shelf order,
// notes and page footer.
#include "orders/SiparisKontrolFisi.h"

#include "companydb/CompanyDatabase.h"
#include "companydb/TestFixture.h"
#include "core/Clock.h"
#include "core/Messages.h"
#include "report/ReportPainter.h"
#include "report/ReportSeam.h"
#include "tests/report/PdfMetni.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The dispatch note number used by every test; the not-found test also tries a code one character
// shorter.
const QString kIrsaliye = QStringLiteral("K00000000000007");
// An apostrophe and Turkish letters in both cases, to check that the name survives binding,
// printing and PDF text extraction unchanged.
const QString kMusteri = QStringLiteral("Öz'Işık Oto Yedek Parça Ğ ğ Ş ş İ ı");

// One stock movement of the note: product code, quantity, the order it belongs to, and its line
// note.
struct Hareket {
    QString stok;
    double miktar;
    QString siparis;
    QString not_;
};

class SiparisKontrolFisiTest : public ::testing::Test {
protected:
    // The clock is fixed so that "Saat : 14:05:09" can be asserted. Members are built in
    // declaration order, so fx exists before the body uses fx.dir(), and each recorder exists
    // before the scoped member that installs it.
    SiparisKontrolFisiTest()
        : clock(QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9)))
        , scopedClock(&clock)
        , scopedMessages(&messages)
        , scopedReports(&reports)
    {
        db::ConnectionSettings s;
        s.kind = db::ConnectionSettings::Kind::Embedded;
        // The embedded database is the ERP file in the fixture's folder, opened on its own without
        // the company database.
        s.companyFile = QDir(fx.dir()).filePath(companydb::erpFileName());
        s.createMissingFiles = false;
        erp = db::Database::open(s);
        // The first customer code in code order is the customer of every note these tests write.
        cari = erp.scalar(QStringLiteral("SELECT CARI_KOD FROM TBLCASABIT ORDER BY CARI_KOD")).toString();
        // Known name, address, district and city values so the printed header can be matched word
        // for word.
        erp.exec(QStringLiteral("UPDATE TBLCASABIT SET CARI_ISIM=:ISIM, CARI_ADRES='Sanayi Sitesi 4. Blok No:7',"
                                " CARI_ILCE='Çankaya', CARI_IL='Ankara', CARI_TEL='0312 555 44 33' WHERE CARI_KOD=:CARI"),
                 {{QStringLiteral("ISIM"), kMusteri}, {QStringLiteral("CARI"), cari}});
        // Up to 80 product codes in code order; the long-note test indexes all 80, so the demo ERP
        // file must have at least that many.
        const db::ResultSet stoklar = erp.query(QStringLiteral("SELECT STOK_KODU FROM TBLSTSABIT ORDER BY STOK_KODU LIMIT 80"));
        for (int i = 0; i < stoklar.rowCount(); ++i)
            stok << stoklar.str(i, 0);
    }

    // Writes one note header, its extra-notes row, the two orders S...11 and S...12, and one
    // TBLSTHAR row per movement, all for the same customer.
    void irsaliyeYaz(const QList<Hareket> &hareketler)
    {
        erp.exec(QStringLiteral("INSERT INTO TBLFATUIRS (FATIRS_NO, FTIRSIP, CARI_KODU, SUBE_KODU, TARIH, PLA_KODU, KDV, GENELTOPLAM)"
                                " VALUES (:NO, '3', :CARI, 0, '2026-12-05', 'P07', 20, 120)"),
                 {{QStringLiteral("NO"), kIrsaliye}, {QStringLiteral("CARI"), cari}});
        // ACIK4, ACIK8, ACIK9 and ACIK10 are the four lines expected under "NOTLAR:", in that
        // order; the doubled quote is SQL escaping and prints as a single quote.
        erp.exec(QStringLiteral("INSERT INTO TBLFATUEK (FATIRSNO, FKOD, CKOD, ACIK4, ACIK8, ACIK9, ACIK10)"
                                " VALUES (:NO, '3', :CARI, 'Yurtiçi Kargo', 'Koli üstüne ''KIRILIR'' yazın', 'Öğleden önce',"
                                " 'Son satır notu')"),
                 {{QStringLiteral("NO"), kIrsaliye}, {QStringLiteral("CARI"), cari}});
        // S...12 gets a date and time and S...11 a bare date; the first test expects the S...12
        // value printed with its time, and the stock-order test expects 01.12.2026 when only
        // S...11 is on the note.
        for (const QString &siparis : {QStringLiteral("S00000000000011"), QStringLiteral("S00000000000012")})
            erp.exec(QStringLiteral("INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH) VALUES (:NO, '6', :CARI, :T)"),
                     {{QStringLiteral("NO"), siparis},
                      {QStringLiteral("CARI"), cari},
                      {QStringLiteral("T"), siparis.endsWith(QLatin1Char('2')) ? QStringLiteral("2026-12-02T09:30:00")
                                                                                : QStringLiteral("2026-12-01")}});
        // Order numbers and notes are bound as values, so quotes in a note need no escaping.
        for (const Hareket &h : hareketler)
            erp.exec(QStringLiteral("INSERT INTO TBLSTHAR (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_GCMIK, STHAR_TARIH,"
                                    " STHAR_CARIKOD, STHAR_HTUR, STHAR_GCKOD, STHAR_SIPNUM, EKALAN)"
                                    " VALUES (:NO, '3', :STOK, :MIK, '2026-12-05', :CARI, 'H', 'C', :SIP, :NOT)"),
                     {{QStringLiteral("NO"), kIrsaliye},
                      {QStringLiteral("STOK"), h.stok},
                      {QStringLiteral("MIK"), h.miktar},
                      {QStringLiteral("CARI"), cari},
                      {QStringLiteral("SIP"), h.siparis},
                      {QStringLiteral("NOT"), h.not_}});
    }

    // The product card's extension with the shelf codes and the ERP's stock balance view, as a
    // full ERP database has them.
    void rafVeBakiyeEkle(const QList<std::tuple<QString, QString, double>> &kartlar)
    {
        // These tables and the view are not in the fixture's ERP file; plain CREATE fails the
        // second time, so this may run only once per test.
        erp.exec(QStringLiteral("CREATE TABLE TBLSTSABITEK (STOK_KODU TEXT PRIMARY KEY, KULL1S TEXT)"));
        erp.exec(QStringLiteral("CREATE TABLE TBLSTOKDEPO_TEST (STOK_KODU TEXT PRIMARY KEY, DEPO1 REAL)"));
        // The view reads DEPO1 from a test table so each product's balance can be set directly.
        erp.exec(QStringLiteral("CREATE VIEW QIV_VW_STOKBAKIYE AS SELECT STOK_KODU, DEPO1 FROM TBLSTOKDEPO_TEST"));
        // Each tuple is a product code, its shelf code and its ERP balance.
        for (const auto &[kod, raf, bakiye] : kartlar) {
            erp.exec(QStringLiteral("INSERT INTO TBLSTSABITEK VALUES (:K, :R)"), {{QStringLiteral("K"), kod}, {QStringLiteral("R"), raf}});
            erp.exec(QStringLiteral("INSERT INTO TBLSTOKDEPO_TEST VALUES (:K, :B)"),
                     {{QStringLiteral("K"), kod}, {QStringLiteral("B"), bakiye}});
        }
    }

    // Prints through the seam and reads the printed report back from its PDF.
    QString bas()
    {
        // The print call must report success. When not exactly one report was recorded, an empty
        // text is returned and the later checks fail.
        EXPECT_TRUE(SiparisKontrolFisiBas(erp, kIrsaliye, cari, QStringLiteral("destek")));
        if (reports.printed.size() != 1)
            return {};
        // The recorded report is saved as a PDF in the temporary folder, and its text is read
        // back; pdf keeps the path for the page checks.
        pdf = dir.filePath(QStringLiteral("fis.pdf"));
        report::savePdf(reports.printed[0], pdf);
        return pdf_test::text(pdf);
    }

    // The product codes of the printed lines, top to bottom.
    QStringList basilanStoklar(const QString &metin) const
    {
        // Walks the printed lines in order and adds every product code that starts a line and is
        // followed by a space; the space keeps a code from matching a longer code with the same
        // start.
        QStringList out;
        for (const QString &satir : pdf_test::lines(metin))
            for (const QString &kod : stok)
                if (satir.startsWith(kod + QLatin1Char(' ')))
                    out << kod;
        return out;
    }

    companydb::TemporaryCompanyDatabase fx;
    db::Database erp;
    QString cari;
    QStringList stok;
    core::FixedClock clock;
    core::ScopedClock scopedClock;
    RecordingMessageSeam messages;
    ScopedMessageSeam scopedMessages;
    report::RecordingReportSeam reports;
    report::ScopedReportSeam scopedReports;
    QTemporaryDir dir;
    QString pdf;
};

// Shelf codes A-01, B-02 and C-03 are given to stok[1], stok[2] and stok[0], so shelf order
// differs from both code order and insert order.
TEST_F(SiparisKontrolFisiTest, FisBaslikMusteriSiparislerRafSirasindaSatirlarVeNotlarlaBasilir)
{
    // Shelf order differs from code order: the picker walks the shelves.
    rafVeBakiyeEkle({{stok[0], QStringLiteral("C-03"), 10}, {stok[1], QStringLiteral("A-01"), 0}, {stok[2], QStringLiteral("B-02"), 4.5}});
    irsaliyeYaz({{stok[0], 2, QStringLiteral("S00000000000011"), QStringLiteral("acil")},
                 {stok[1], 1, QStringLiteral("S00000000000012"), QString()},
                 {stok[2], 3, QStringLiteral("S00000000000011"), QStringLiteral("'özel' istek")}});
    const QString metin = bas();
    ASSERT_FALSE(metin.isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(pdf_test::pageCount(pdf), 1);
    EXPECT_TRUE(pdf_test::compact(metin).contains(QStringLiteral("SİPARİŞKONTROLFİŞİ"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(kMusteri));
    EXPECT_TRUE(metin.contains(QStringLiteral("Sanayi Sitesi 4. Blok No:7")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Çankaya / Ankara")));
    // The note's own date 2026-12-05 is printed as day.month.year, while Saat comes from the fixed
    // clock.
    EXPECT_TRUE(metin.contains(QStringLiteral("Tarih : 05.12.2026")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Cari Kodu : %1").arg(cari)));
    EXPECT_TRUE(metin.contains(QStringLiteral("Saat : 14:05:09")));
    EXPECT_TRUE(metin.contains(QStringLiteral("PLASİYER : P07")));
    // Both orders of the note are listed, and the order date shown is the one of S...12 with its
    // time.
    EXPECT_TRUE(metin.contains(QStringLiteral("Sipariş No : S00000000000011 S00000000000012")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Sipariş Tarihi : 02.12.2026 09:30:00")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Yazdıran : destek")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Stok Kodu Miktar Stok Adı Marka Satır Notu Bakiye Raf")));

    // The printed order is stok[1], stok[2], stok[0], which is A-01, B-02, C-03.
    EXPECT_EQ(basilanStoklar(metin), (QStringList{stok[1], stok[2], stok[0]}));
    const QStringList satirlar = pdf_test::lines(metin);
    // Balance before the shipment: the ERP's balance plus the shipped quantity.
    const auto satir = [&](const QString &kod) {
        for (const QString &s : satirlar)
            if (s.startsWith(kod + QLatin1Char(' ')))
                return s;
        return QString();
    };
    // Worked balances: stok[0] has 10 in the ERP plus 2 shipped, printed as 12; stok[1] has 0 + 1
    // = 1; stok[2] has 4.5 + 3 = 7,5, with a decimal comma.
    EXPECT_TRUE(satir(stok[0]).endsWith(QStringLiteral(" acil 12 C-03"))) << satir(stok[0]).toStdString();
    EXPECT_TRUE(satir(stok[1]).endsWith(QStringLiteral(" 1 A-01"))) << satir(stok[1]).toStdString();
    EXPECT_TRUE(satir(stok[2]).endsWith(QStringLiteral(" 'özel' istek 7,5 B-02"))) << satir(stok[2]).toStdString();
    // The quantity follows the product code directly: stok[0] then 2.
    EXPECT_TRUE(satir(stok[0]).startsWith(QStringLiteral("%1 2 ").arg(stok[0])));

    // The heading line "NOTLAR:" must exist, and the four extra notes follow it in field order,
    // with the escaped quote printed once.
    const qsizetype notlar = satirlar.indexOf(QStringLiteral("NOTLAR:"));
    ASSERT_GE(notlar, 0) << metin.toStdString();
    EXPECT_EQ(satirlar.mid(notlar + 1, 4), (QStringList{QStringLiteral("Yurtiçi Kargo"), QStringLiteral("Koli üstüne 'KIRILIR' yazın"),
                                                        QStringLiteral("Öğleden önce"), QStringLiteral("Son satır notu")}));
    EXPECT_TRUE(metin.contains(QStringLiteral("Sayfa 1 / 1")));

    const report::Report &r = reports.printed[0];
    // Page setup as printed: A4, 10 mm margins all round, and an underlined 16-point Arial title.
    EXPECT_EQ(r.pageSize.id(), QPageSize::A4);
    EXPECT_EQ(r.marginsMm, QMarginsF(10, 10, 10, 10));
    EXPECT_EQ(r.titleStyle.family, QStringLiteral("Arial"));
    EXPECT_EQ(r.titleStyle.pointSize, 16);
    EXPECT_TRUE(r.titleStyle.underline);
    EXPECT_TRUE(r.underlineLines);
    report::renderPage(r, 0, 110).save(QStringLiteral("/tmp/rapor_kontrol_fisi.png"));
}

// Without the shelf extension and the balance view, the lines fall back to code order: stok[0]
// before stok[2], though they were written the other way round.
TEST_F(SiparisKontrolFisiTest, RafVeBakiyesiOlmayanErpteFisStokSirasiylaBasilir)
{
    irsaliyeYaz({{stok[2], 1, QStringLiteral("S00000000000011"), QString()},
                 {stok[0], 4, QStringLiteral("S00000000000011"), QString()}});
    const QString metin = bas();
    EXPECT_EQ(basilanStoklar(metin), (QStringList{stok[0], stok[2]})) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("Sipariş No : S00000000000011")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Sipariş Tarihi : 01.12.2026")));
}

// 80 movements with quantities 1 to 80 on one order, to force more than one page.
TEST_F(SiparisKontrolFisiTest, UzunIrsaliyeSayfalaraBolunurVeBaslikHerSayfadaTekrarlanir)
{
    QList<Hareket> hareketler;
    for (int i = 0; i < 80; ++i)
        hareketler.push_back({stok[i], double(i + 1), QStringLiteral("S00000000000011"), QString()});
    irsaliyeYaz(hareketler);
    const QString metin = bas();
    const int sayfa = pdf_test::pageCount(pdf);
    ASSERT_GE(sayfa, 2);
    const QStringList sayfalar = pdf_test::pageTexts(pdf);
    ASSERT_EQ(sayfalar.size(), sayfa);
    // Every page repeats the title and the customer, and carries its own "Sayfa i / n" footer.
    for (int i = 0; i < sayfa; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(sayfalar[i].contains(QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(sayfa)));
        EXPECT_TRUE(pdf_test::compact(sayfalar[i]).contains(QStringLiteral("SİPARİŞKONTROLFİŞİ")));
        EXPECT_TRUE(sayfalar[i].contains(kMusteri));
    }
    // Joined with "|" and compared as strings, so a failure prints both sequences; with no shelf
    // tables, all 80 codes stay in code order across the pages.
    EXPECT_EQ(basilanStoklar(metin).join(QLatin1Char('|')).toStdString(), stok.mid(0, 80).join(QLatin1Char('|')).toStdString());
    // The notes come after the lines, on the last page.
    EXPECT_TRUE(pdf_test::lines(sayfalar.last()).contains(QStringLiteral("NOTLAR:")));
}

TEST_F(SiparisKontrolFisiTest, BulunamayanIrsaliyeUyariVerirVeBasilmaz)
{
    irsaliyeYaz({{stok[0], 1, QStringLiteral("S00000000000011"), QString()}});
    struct Durum {
        QString irsaliye, cari;
    };
    // Another customer's code, a quote in the values: found by the bound values or not at all.
    for (const Durum &d : {Durum{kIrsaliye, QStringLiteral("YOK")}, Durum{QStringLiteral("K0000000000000"), cari},
                           Durum{QStringLiteral("x' OR '1'='1"), QStringLiteral("x' OR '1'='1")}}) {
        // Cleared for each case, so each must show exactly one warning.
        messages.clear();
        EXPECT_FALSE(SiparisKontrolFisiBas(erp, d.irsaliye, d.cari, QStringLiteral("destek")));
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].text, QStringLiteral("Sipariş bulunamadı tekrar kontrol ediniz..."));
        EXPECT_EQ(messages.shown[0].kind, Dikkat);
    }
    // None of the misses reached the report seam.
    EXPECT_TRUE(reports.printed.isEmpty());
}

TEST_F(SiparisKontrolFisiTest, YaziciPenceresiIptalEdilinceBasilmadiDonerOnizlemeYazdirmaz)
{
    irsaliyeYaz({{stok[0], 1, QStringLiteral("S00000000000011"), QString()}});
    // printAnswer false stands for a cancelled printer window: the report is still recorded once,
    // but the call returns false.
    reports.printAnswer = false;
    EXPECT_FALSE(SiparisKontrolFisiBas(erp, kIrsaliye, cari, QStringLiteral("destek")));
    EXPECT_EQ(reports.printed.size(), 1);
    EXPECT_TRUE(reports.previewed.isEmpty());

    // Preview works after the cancel, records into previewed without adding to printed, and
    // carries the note number in its IrsaliyeNo variable.
    EXPECT_TRUE(SiparisKontrolFisiOnizle(erp, kIrsaliye, cari, QStringLiteral("destek")));
    ASSERT_EQ(reports.previewed.size(), 1);
    EXPECT_EQ(reports.printed.size(), 1);
    EXPECT_EQ(reports.previewed[0].variables.value(QStringLiteral("IrsaliyeNo")).toString(), kIrsaliye);
    // A wrong customer makes preview return false and record nothing further.
    EXPECT_FALSE(SiparisKontrolFisiOnizle(erp, kIrsaliye, QStringLiteral("YOK"), QStringLiteral("destek")));
    EXPECT_EQ(reports.previewed.size(), 1);
}

} // namespace
