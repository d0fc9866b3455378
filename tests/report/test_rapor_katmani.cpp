// The report layer as a reader of its PDF sees it: page breaks with the right "Sayfa N / M", the
// header on every page, Turkish amounts, variables printed exactly as given.
#include "PdfMetni.h"

#include "report/QtReportSeam.h"
#include "report/ReportPainter.h"
#include "report/ReportSeam.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

namespace {

using report::Align;
using report::Column;
using report::Field;
using report::Format;

// Builds the shared sample: a letter-spaced title, two header fields bound to the variables
// Musteri and Tarih, three columns keyed KOD, MIKTAR and TUTAR, and satirSayisi rows. Row i
// carries the code zero-padded to four digits, the quantity i and the amount 1000.5; for example,
// i = 7 gives "STK-0007", 7 and 1000.5. With satirSayisi 0 the rows stay empty, so tests can fill
// their own.
report::Report ornekRapor(int satirSayisi)
{
    report::Report r;
    r.name = QStringLiteral("Deneme Raporu");
    r.title = QStringLiteral("D E N E M E  R A P O R U");
    r.header = {Field{QStringLiteral("Müşteri :"), QStringLiteral("Musteri"), {}},
                Field{QStringLiteral("Tarih :"), QStringLiteral("Tarih"), {}, Format::Date, 1}};
    r.columns = {Column{QStringLiteral("Stok Kodu"), QStringLiteral("KOD"), 35},
                 Column{QStringLiteral("Miktar"), QStringLiteral("MIKTAR"), 25, Align::Right, Format::Quantity},
                 Column{QStringLiteral("Tutar"), QStringLiteral("TUTAR"), 35, Align::Right, Format::Money}};
    for (int i = 1; i <= satirSayisi; ++i)
        r.rows.push_back({{QStringLiteral("KOD"), QStringLiteral("STK-%1").arg(i, 4, 10, QLatin1Char('0'))},
                          {QStringLiteral("MIKTAR"), i},
                          {QStringLiteral("TUTAR"), 1000.5}});
    // Tarih is a QDate, and the tests expect it on every page as "13.12.2026", so the header
    // field's Format::Date does the formatting.
    r.variables = {{QStringLiteral("Musteri"), QStringLiteral("Deneme Ltd.")}, {QStringLiteral("Tarih"), QDate(2026, 12, 13)}};
    return r;
}

// Each test gets a fresh QTemporaryDir. pdf() always writes the same "rapor.pdf" inside it, so a
// second call in one test overwrites the first file.
class RaporKatmani : public ::testing::Test {
protected:
    QString pdf(const report::Report &r)
    {
        const QString path = dir.filePath(QStringLiteral("rapor.pdf"));
        // savePdf throws report::ReportError when it cannot write, as
        // YazilamayanKlasorRaporHatasiVerir checks.
        report::savePdf(r, path);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(RaporKatmani, UcSayfalikTablodaHerSayfaBaslikVeDogruSayfaNumarasiTasir)
{
    const report::Report r = ornekRapor(110);
    const QString path = pdf(r);
    // The page count is checked twice, from pdfinfo and from the form-feed split of pdftotext. The
    // ASSERTs stop the test before pages[i] could index past a shorter list.
    ASSERT_EQ(pdf_test::pageCount(path), 3);
    const QStringList pages = pdf_test::pageTexts(path);
    ASSERT_EQ(pages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Sayfa %1 / 3").arg(i + 1))) << pages[i].toStdString();
        // The title is letter-spaced and pdftotext may close the spaces up, so the check strips
        // every blank first.
        EXPECT_TRUE(pdf_test::compact(pages[i]).contains(QStringLiteral("DENEMERAPORU")));
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Deneme Ltd.")));
        EXPECT_TRUE(pages[i].contains(QStringLiteral("13.12.2026")));
        // pageTexts collapses runs of blanks, so the three column titles read as one
        // space-separated line.
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Stok Kodu Miktar Tutar")));
    }
    // Every line once, in order, on the page the layout gave it.
    const report::Layout layout = report::layOut(r);
    // seen is both the count and the expected row number, because rows must come out in order. The
    // 12th code line must read "STK-0012 12 1.000,50", where 1000.5 in Money format gives
    // "1.000,50".
    int seen = 0;
    for (int i = 0; i < 3; ++i)
        for (const QString &line : pdf_test::lines(pages[i]))
            if (line.startsWith(QStringLiteral("STK-"))) {
                ++seen;
                EXPECT_EQ(line, QStringLiteral("STK-%1 %2 1.000,50").arg(seen, 4, 10, QLatin1Char('0')).arg(seen));
                // The PDF page that holds a row must be the same page on which layOut placed its
                // code. This ties the printed page breaks to the computed layout.
                EXPECT_TRUE(layout.pages[i].texts().contains(QStringLiteral("STK-%1").arg(seen, 4, 10, QLatin1Char('0'))));
            }
    // Exactly 110 means no row was lost or printed twice across the breaks.
    EXPECT_EQ(seen, 110);
}

TEST_F(RaporKatmani, BosVeriTekSayfaBasar)
{
    report::Report r = ornekRapor(0);
    // The block's only field is bound to "Not", which is not among the variables. With no rows,
    // this still yields one page numbered "Sayfa 1 / 1".
    r.blocks = {report::Block{QStringLiteral("NOTLAR:"), {Field{{}, QStringLiteral("Not"), {}}}}};
    const QString path = pdf(r);
    EXPECT_EQ(pdf_test::pageCount(path), 1);
    const QString text = pdf_test::text(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Sayfa 1 / 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("NOTLAR:")));
}

TEST_F(RaporKatmani, TutarlarVeToplamlarTurkceBicimdeBasilir)
{
    report::Report r = ornekRapor(0);
    // Totals traced: quantities 2.5 + 1250 + 1 = 1253.5 print as "1.253,5", and amounts 15250.75 +
    // 1000.10 + 0.15 = 16251.00 print as "16.251,00".
    r.rows = {{{QStringLiteral("KOD"), QStringLiteral("A")}, {QStringLiteral("MIKTAR"), 2.5}, {QStringLiteral("TUTAR"), 15250.75}},
              {{QStringLiteral("KOD"), QStringLiteral("B")}, {QStringLiteral("MIKTAR"), 1250}, {QStringLiteral("TUTAR"), 1000.10}},
              {{QStringLiteral("KOD"), QStringLiteral("C")}, {QStringLiteral("MIKTAR"), 1}, {QStringLiteral("TUTAR"), 0.15}}};
    r.variables.insert(QStringLiteral("KDV"), 3250.2);
    // The first two fields name a column (third member) and sum it over the rows. The KDV field
    // names a variable (second member) and prints it directly as "3.250,20".
    r.blocks = {report::Block{{},
                              {Field{QStringLiteral("Toplam Miktar"), {}, QStringLiteral("MIKTAR"), Format::Quantity},
                               Field{QStringLiteral("Toplam Tutar"), {}, QStringLiteral("TUTAR"), Format::Money},
                               Field{QStringLiteral("KDV"), QStringLiteral("KDV"), {}, Format::Money}},
                              true}};
    // Lines are trimmed and compared whole, so a row's cells must appear in column order with
    // single spaces between them.
    const QStringList lines = pdf_test::lines(pdf_test::text(pdf(r)));
    EXPECT_TRUE(lines.contains(QStringLiteral("A 2,5 15.250,75"))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("B 1.250 1.000,10")));
    EXPECT_TRUE(lines.contains(QStringLiteral("C 1 0,15")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Toplam Miktar 1.253,5")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Toplam Tutar 16.251,00")));
    EXPECT_TRUE(lines.contains(QStringLiteral("KDV 3.250,20")));
}

// Whatever the number of lines, nothing runs into the page footer or past the margins, and a
// block that does not fit under the last line moves whole to a new page with the header.
TEST(RaporYerlesimi, SatirlarVeBloklarSayfaAltliginaTasmaz)
{
    // Besides 0, 1 and 300, the counts come in runs of neighbours, so each run checks the layout
    // as the row count changes one at a time.
    for (int satir : {0, 1, 44, 45, 46, 47, 48, 52, 53, 104, 105, 300}) {
        SCOPED_TRACE(satir);
        report::Report r = ornekRapor(satir);
        // All four block lines show Musteri, so the last page must hold "Deneme Ltd." five times:
        // once in the header and four times in the block.
        r.blocks = {report::Block{QStringLiteral("NOTLAR:"),
                                  {Field{{}, QStringLiteral("Musteri"), {}}, Field{{}, QStringLiteral("Musteri"), {}},
                                   Field{{}, QStringLiteral("Musteri"), {}}, Field{{}, QStringLiteral("Musteri"), {}}}}};
        const report::Layout layout = report::layOut(r);
        const double footerTop = layout.pageMm.height() - 10 - report::lineHeightMm(r.footerStyle);
        int satirlar = 0;
        for (qsizetype p = 0; p < layout.pages.size(); ++p) {
            const report::Page &page = layout.pages[p];
            EXPECT_TRUE(page.texts().contains(QStringLiteral("Sayfa %1 / %2").arg(p + 1).arg(layout.pages.size())));
            EXPECT_TRUE(page.texts().contains(r.title));
            EXPECT_TRUE(page.texts().contains(QStringLiteral("Stok Kodu")));
            for (const report::Item &it : page.items) {
                // The 1e-6 allows for floating-point error in positions computed in millimetres.
                EXPECT_GE(it.rectMm.top(), 10 - 1e-6);
                EXPECT_LE(it.rectMm.bottom(), layout.pageMm.height() - 10 + 1e-6);
                // Every text item except one equal to the page's last text must end at least 0.8
                // mm above footerTop.
                if (it.kind == report::Item::Kind::Text && it.text != page.texts().constLast()) {
                    EXPECT_LE(it.rectMm.bottom(), footerTop - 0.8 + 1e-6) << it.text.toStdString();
                }
                // The bool adds 0 or 1, counting the row codes over all pages.
                satirlar += it.text.startsWith(QStringLiteral("STK-"));
            }
        }
        EXPECT_EQ(satirlar, satir);
        // The block is never split: its title and its four lines are on the last page.
        const QStringList son = layout.pages.constLast().texts();
        EXPECT_TRUE(son.contains(QStringLiteral("NOTLAR:")));
        EXPECT_EQ(son.count(QStringLiteral("Deneme Ltd.")), 5); // the header's and the block's four
    }
}

// Each entry pairs a value and a format with the exact string formatValue must return. The table
// covers numeric strings parsed as numbers, ISO date strings with and without a time, a null
// QVariant giving an empty string, and Text left untouched with its %1 and brackets.
TEST(RaporDegerleri, BicimlerTurkceYazilir)
{
    struct Durum {
        QVariant deger;
        Format bicim;
        const char *beklenen;
    };
    // As a double, 1.005 lies a little below 1.005, so the expected "1,01" needs rounding that
    // does not simply cut that binary value.
    const Durum durumlar[] = {
        {15250.75, Format::Money, "15.250,75"},
        {1234567.5, Format::Money, "1.234.567,50"},
        {-12, Format::Money, "-12,00"},
        {1.005, Format::Money, "1,01"},
        {QStringLiteral("15250.75"), Format::Money, "15.250,75"},
        {2.5, Format::Quantity, "2,5"},
        {1250, Format::Quantity, "1.250"},
        {QStringLiteral("2026-12-01"), Format::Date, "01.12.2026"},
        {QStringLiteral("2026-12-01T14:05:09"), Format::Date, "01.12.2026"},
        {QDate(2026, 2, 3), Format::Date, "03.02.2026"},
        {QStringLiteral("2026-12-01 14:05:09"), Format::Time, "14:05:09"},
        {QDateTime(QDate(2026, 12, 1), QTime(8, 0, 1)), Format::DateTime, "01.12.2026 08:00:01"},
        {QVariant(), Format::Money, ""},
        {QStringLiteral("O'Neil %1 [Yazdiran]"), Format::Text, "O'Neil %1 [Yazdiran]"},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(report::formatValue(d.deger, d.bicim), QString::fromUtf8(d.beklenen)) << d.beklenen;
}

// A Marka column is put first, and rows are grouped by MARKA, with subtotals of MIKTAR and TUTAR.
// For BOSCH, 2 + 1 = 3 and 1000.25 + 0.75 = 1001.00, giving "Ara Toplam 3 1.001,00".
TEST_F(RaporKatmani, GruplarBaslikVeAraToplamlaBasilir)
{
    report::Report r = ornekRapor(0);
    r.columns.push_front(Column{QStringLiteral("Marka"), QStringLiteral("MARKA"), 30});
    const auto satir = [](const char *marka, const char *kod, double miktar, double tutar) {
        return QVariantMap{{QStringLiteral("MARKA"), QString::fromUtf8(marka)},
                           {QStringLiteral("KOD"), QString::fromUtf8(kod)},
                           {QStringLiteral("MIKTAR"), miktar},
                           {QStringLiteral("TUTAR"), tutar}};
    };
    r.rows = {satir("BOSCH", "A1", 2, 1000.25), satir("BOSCH", "A2", 1, 0.75), satir("İŞBİR", "B1", 3, 15250.75)};
    r.grouping = report::Grouping{QStringLiteral("MARKA"), QStringLiteral("Marka :"), Format::Text,
                                  {QStringLiteral("MIKTAR"), QStringLiteral("TUTAR")}};
    const QStringList lines = pdf_test::lines(pdf_test::text(pdf(r)));
    const QStringList beklenen{QStringLiteral("Marka : BOSCH"), QStringLiteral("BOSCH A1 2 1.000,25"),
                               QStringLiteral("BOSCH A2 1 0,75"), QStringLiteral("Ara Toplam 3 1.001,00"),
                               QStringLiteral("Marka : İŞBİR"), QStringLiteral("İŞBİR B1 3 15.250,75"),
                               QStringLiteral("Ara Toplam 3 15.250,75")};
    // The first expected line is found, then the next seven lines must match exactly. This proves
    // the order and that nothing is printed between them.
    const qsizetype ilk = lines.indexOf(beklenen.first());
    ASSERT_GE(ilk, 0) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(ilk, beklenen.size()), beklenen) << lines.join('\n').toStdString();
}

TEST_F(RaporKatmani, DegiskenlerKesmeVeTurkceHarflerleAynenBasilir)
{
    report::Report r = ornekRapor(1);
    // insert replaces the sample's Musteri value. Both strings mix apostrophes, Turkish letters,
    // quotes, %-placeholders, brackets and tag-like text, and each must reach the PDF unchanged.
    const QString musteri = QStringLiteral("Öz'Şahin İnşaat ığüşöç ĞğİıŞş");
    const QString aciklama = QStringLiteral("'%1' \"[Tarih]\" %100 <b>Kalın</b> ' OR 1=1 --");
    r.variables.insert(QStringLiteral("Musteri"), musteri);
    r.variables.insert(QStringLiteral("Aciklama"), aciklama);
    r.header.push_back(Field{QStringLiteral("Açıklama :"), QStringLiteral("Aciklama"), {}});
    r.title = QStringLiteral("S İ P A R İ Ş  K O N T R O L  F İ Ş İ");
    const QString text = pdf_test::text(pdf(r));
    EXPECT_TRUE(text.contains(musteri)) << text.toStdString();
    EXPECT_TRUE(text.contains(aciklama)) << text.toStdString();
    EXPECT_TRUE(pdf_test::compact(text).contains(QStringLiteral("SİPARİŞKONTROLFİŞİ"))) << text.toStdString();
}

TEST_F(RaporKatmani, YazilamayanKlasorRaporHatasiVerir)
{
    // A plain file named "dosya" sits where the target path needs a directory, so the folder
    // "dosya/alt" cannot be created.
    QFile engel(dir.filePath(QStringLiteral("dosya")));
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    EXPECT_THROW(report::savePdf(ornekRapor(1), dir.filePath(QStringLiteral("dosya/alt/rapor.pdf"))), report::ReportError);
}

TEST_F(RaporKatmani, SayfaResmeCizilirVeOnizlemeAyniSayfalariGosterir)
{
    report::Report r = ornekRapor(110);
    r.underlineLines = true;
    // Page 0 is rendered at 96 dpi: 210 mm / 25.4 × 96 ≈ 794 px wide.
    const QImage page = report::renderPage(r, 0, 96);
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 794, 2); // A4 at 96 dpi
    // Sampling every third pixel in both directions, more than 500 dark samples shows the page was
    // actually drawn on.
    int dark = 0;
    for (int y = 0; y < page.height(); y += 3)
        for (int x = 0; x < page.width(); x += 3)
            dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 500);
    // The saved images are only for looking at; nothing reads them back.
    page.save(QStringLiteral("/tmp/rapor_sayfa.png"));

    QtReportSeam seam;
    // pages starts at -1, so the final EXPECT fails if the callback never runs. An ASSERT inside
    // the lambda returns only from the lambda.
    int pages = -1;
    seam.previewShown = [&](QDialog &dialog) {
        auto *widget = dialog.findChild<QPrintPreviewWidget *>();
        ASSERT_NE(widget, nullptr);
        dialog.show();
        widget->updatePreview();
        pages = widget->pageCount();
        dialog.grab().save(QStringLiteral("/tmp/rapor_onizleme.png"));
        dialog.hide();
    };
    // The seam is installed only for this scope, so previewReport hands its dialog to
    // previewShown. The callback shows the dialog, refreshes the preview, reads its page count and
    // hides it again.
    report::ScopedReportSeam scoped(&seam);
    report::previewReport(r);
    EXPECT_EQ(pages, 3);
}

} // namespace
