// A form of placed pieces (a receipt): texts at their places with the values as given, a long
// text broken into lines rather than cut, frames and pictures drawn where they were put.
#include "PdfMetni.h"

#include "report/ReportLayout.h"
#include "report/ReportPainter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using report::Format;
using report::Placed;

// The rectangles are in millimetres, as the 254 dpi render confirms. The form is A5 landscape with
// no page footer. It holds a prefixed value, a Money value with a " TL" suffix, a wrapping text in
// a 60 × 30 box, a 0.5-wide frame and a 40 × 20 red picture.
report::Report form()
{
    report::Report r;
    r.name = QStringLiteral("Form");
    r.pageSize = QPageSize(QPageSize::A5);
    r.orientation = QPageLayout::Landscape;
    r.pageFooter.clear();
    Placed ad = Placed::valueAt(QRectF(10, 10, 120, 6), QStringLiteral("AD"));
    ad.text = QStringLiteral("Ünvan: ");
    r.placed << ad;
    Placed tutar = Placed::valueAt(QRectF(10, 20, 120, 6), QStringLiteral("TUTAR"), Format::Money);
    tutar.suffix = QStringLiteral(" TL");
    r.placed << tutar;
    Placed uzun = Placed::valueAt(QRectF(10, 40, 60, 30), QStringLiteral("UZUN"));
    uzun.wrap = true;
    r.placed << uzun;
    r.placed << Placed::frameAt(QRectF(100, 40, 50, 30), 0.5);
    QImage kirmizi(40, 20, QImage::Format_RGB32);
    kirmizi.fill(Qt::red);
    r.placed << Placed::pictureAt(QRectF(160, 40, 40, 20), kirmizi);
    r.variables = {{QStringLiteral("AD"), QStringLiteral("Öz'ler [Oto] %1 Ltd.")},
                   {QStringLiteral("TUTAR"), 15250.75},
                   {QStringLiteral("UZUN"), QStringLiteral("bir iki üç dört beş altı yedi sekiz dokuz on on bir on iki"
                                                           " on üç on dört on beş sonuncu")}};
    return r;
}

TEST(YerlesikForm, ValuesPrintAsGivenAndALongTextWrapsWithoutLosingItsEnd)
{
    QTemporaryDir klasor;
    const QString pdf = klasor.filePath(QStringLiteral("form.pdf"));
    // The ellipsis check, together with the last word "sonuncu", shows the long text was wrapped
    // rather than cut.
    report::savePdf(form(), pdf);
    const QStringList sayfalar = pdf_test::pageTexts(pdf);
    ASSERT_EQ(sayfalar.size(), 1);
    const QString metin = sayfalar.first();
    EXPECT_TRUE(metin.contains(QStringLiteral("Ünvan: Öz'ler [Oto] %1 Ltd."))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("15.250,75 TL"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("sonuncu"))) << metin.toStdString();
    EXPECT_FALSE(metin.contains(QStringLiteral("…")));
}

TEST(YerlesikForm, FramesAndPicturesAreDrawnWhereTheyWerePut)
{
    // A5 landscape is 210 × 148 mm, which at 10 px/mm gives 2100 × 1480.
    const double dpi = 254; // 10 pixels a millimetre
    const QImage sayfa = report::renderPage(form(), 0, dpi);
    EXPECT_EQ(sayfa.width(), 2100);
    EXPECT_EQ(sayfa.height(), 1480);
    // The frame's edge is dark, its inside white.
    EXPECT_LT(qGray(sayfa.pixel(1000, 550)), 100);
    EXPECT_EQ(sayfa.pixel(1250, 550), qRgb(255, 255, 255));
    // The picture fills its box.
    EXPECT_EQ(sayfa.pixel(1800, 500), qRgb(255, 0, 0));
    EXPECT_EQ(sayfa.pixel(1800, 650), qRgb(255, 255, 255));
}

} // namespace
