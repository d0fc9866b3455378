/*
 * Builds the card-payment receipt as a report. Makbuz copies one row of a result set and the
 * company details from TProperties into named variables, then places items at fixed millimetre
 * positions on the page that refer to those variables by name. kutu lays out the framed rows of
 * labelled cells, and metin reads a column as text, tolerating columns the result set lacks.
 * MakbuzOnizle checks the row index before building the report and handing it to the preview, and
 * FirmaLogosu paints the logo into an image each time it is called.
 */
#include "finance/frmUser.h"

#include "core/KartNo.h"
#include "core/Properties.h"
#include "db/ResultSet.h"
#include "report/ReportSeam.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using report::Align;
using report::Format;
using report::Placed;
using report::TextStyle;

// The paper: A5 landscape, 210 × 148 mm, 10 mm margins.
constexpr double kSol = 10;
// 210 mm paper minus two 10 mm margins; every full-width item spans kSol to kSol + kGenislik.
constexpr double kGenislik = 190;

const TextStyle kBaslik{QStringLiteral("Arial"), 18, true};
const TextStyle kUnvan{QStringLiteral("Arial"), 11, true};
const TextStyle kAdres{QStringLiteral("Arial"), 9};
const TextStyle kEtiket{QStringLiteral("Arial"), 8, true};
const TextStyle kDeger{QStringLiteral("Arial"), 10};
const TextStyle kCumle{QStringLiteral("Arial"), 10};

// A framed box of labelled cells side by side, each label over its value; widths in mm.
struct Hucre {
    // Printed as given, so the Turkish capitals survive through fromUtf8 in kutu.
    const char *etiket;
    // Name of the report variable whose value the cell shows, not the value itself.
    QString degisken;
    Format bicim = Format::Text;
    // Width in mm; the cells of one box add up to kGenislik, e.g. 63 + 63 + 64 = 190 and 70 + 60 +
    // 60 = 190.
    double genislik = 0;
    QString sonEk;
};

// Draws a 15 mm outer frame, then walks the cells left to right, advancing x by each width. Each
// cell gets a label band at ust + 1.5 and a value band at ust + 7.5, both inset 2 mm on each side,
// so the text is genislik − 4 wide. For 63/63/64 the dividers fall at x = 73 and 136.
void kutu(report::Report &r, double ust, const QList<Hucre> &hucreler)
{
    constexpr double kYukseklik = 15;
    r.placed << Placed::frameAt(QRectF(kSol, ust, kGenislik, kYukseklik));
    double x = kSol;
    for (int i = 0; i < hucreler.size(); ++i) {
        const Hucre &h = hucreler.at(i);
        if (i > 0)
            r.placed << Placed::frameAt(QRectF(x, ust, 0.0001, kYukseklik), 0.2);
        r.placed << Placed::textAt(QRectF(x + 2, ust + 1.5, h.genislik - 4, 5), QString::fromUtf8(h.etiket), kEtiket);
        Placed deger = Placed::valueAt(QRectF(x + 2, ust + 7.5, h.genislik - 4, 6), h.degisken, h.bicim, kDeger);
        deger.suffix = h.sonEk;
        r.placed << deger;
        x += h.genislik;
    }
}

// A column the row set does not have gives an empty string instead of a lookup on a missing
// column, so result sets without, e.g., IPADRES still print.
QString metin(const db::ResultSet &rs, int satir, const char *alan)
{
    return rs.columnIndex(QLatin1String(alan)) < 0 ? QString() : rs.str(satir, alan);
}

} // namespace

TfrmUser::TfrmUser(const TProperties &properties)
    : m_properties(properties)
{
}

QImage TfrmUser::FirmaLogosu()
{
    // 360 × 280 keeps roughly the proportions of the 32 × 25 mm slot Makbuz places it in; the
    // rounded panel is inset 8 px, leaving a transparent rim.
    QImage logo(360, 280, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath zemin;
    zemin.addRoundedRect(QRectF(8, 8, 344, 264), 36, 36);
    p.fillPath(zemin, QColor(0x0B, 0x3C, 0x7D));
    p.setPen(QPen(QColor(0xF2, 0xA9, 0x00), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(60, 200), QPointF(300, 200));
    QFont harf(QStringLiteral("Arial"));
    harf.setStyleHint(QFont::SansSerif);
    harf.setBold(true);
    harf.setPixelSize(150);
    p.setFont(harf);
    p.setPen(Qt::white);
    // The large letter sits above the stripe at y = 200 and the word in the band below it (206 to
    // 266).
    p.drawText(QRectF(8, 20, 344, 170), Qt::AlignCenter, QStringLiteral("L"));
    harf.setPixelSize(46);
    harf.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    p.setFont(harf);
    p.drawText(QRectF(8, 206, 344, 60), Qt::AlignCenter, QStringLiteral("LURDA"));
    return logo;
}

report::Report TfrmUser::Makbuz(const db::ResultSet &rs, int satir) const
{
    report::Report r;
    r.name = QStringLiteral("Kredi Kartı Makbuzu %1").arg(metin(rs, satir, "ISLEMNO"));
    r.pageSize = QPageSize(QPageSize::A5);
    r.orientation = QPageLayout::Landscape;
    r.marginsMm = QMarginsF(10, 10, 10, 10);
    // The receipt prints without a page footer.
    r.pageFooter.clear();

    const QString unvan = m_properties.FirmaUnvan();
    // Formatted once, only for the closing sentence; the TUTAR variable keeps the raw value, which
    // the Money cell formats and suffixes with " TL".
    const QString tutar = report::formatValue(rs.value(satir, QStringLiteral("TUTAR")), Format::Money);
    r.variables = {
        {QStringLiteral("FIRMA_UNVAN"), unvan},
        {QStringLiteral("FIRMA_ADRES"), m_properties.FirmaAdres()},
        {QStringLiteral("FIRMA_TELEFON"), QStringLiteral("Tel : %1   Faks : %2").arg(m_properties.FirmaTelefon(),
                                                                                   m_properties.FirmaFaks())},
        {QStringLiteral("ISLEMTARIHI"), rs.value(satir, QStringLiteral("ISLEMTARIHI"))},
        {QStringLiteral("ISLEMNO"), metin(rs, satir, "ISLEMNO")},
        {QStringLiteral("ONAYKODU"), metin(rs, satir, "ONAYKODU")},
        {QStringLiteral("CARI_KOD"), metin(rs, satir, "CARI_KOD")},
        {QStringLiteral("CARI_ISIM"), metin(rs, satir, "CARI_ISIM")},
        {QStringLiteral("KARTUZERINDEKIISIM"), metin(rs, satir, "KARTUZERINDEKIISIM")},
        // Masked again here: a company database of another make may send the number whole.
        {QStringLiteral("KARTNO"), kartno::maskele(metin(rs, satir, "KARTNO"))},
        {QStringLiteral("TUTAR"), rs.value(satir, QStringLiteral("TUTAR"))},
        // The closing sentence, put together from the values; nothing in them is evaluated.
        {QStringLiteral("ACIKLAMA1"),
         QStringLiteral("Bu işlem ile %1 TL lik tutar %2 Taksit ile ilgili cari tarafından %3 Ip Adresinden Bağlanılarak")
             .arg(tutar, metin(rs, satir, "TAKSITSAYISI"), metin(rs, satir, "IPADRES"))},
        {QStringLiteral("ACIKLAMA2"),
         QStringLiteral("ödenmiştir. ") + unvan + QStringLiteral(" 'deki hesabına alacak olarak kaydedilmiştir.")},
    };

    // Vertical plan in mm: title at 10, logo 23 to 48, boxes at 53, 72 and 91 (each 15 high),
    // sentences at 113 and 125. The last ends at 136, above the 138 mm bottom-margin line.
    r.placed << Placed::textAt(QRectF(kSol, 10, kGenislik, 10), QStringLiteral("Kredi Kartı Makbuzu"), kBaslik,
                               Align::Center);
    r.placed << Placed::pictureAt(QRectF(kSol, 23, 32, 25), FirmaLogosu());
    // Company text starts 6 mm past the 32 mm logo; its width kGenislik − 38 keeps it inside the
    // right margin.
    constexpr double kFirmaX = kSol + 38;
    r.placed << Placed::valueAt(QRectF(kFirmaX, 25, kGenislik - 38, 7), QStringLiteral("FIRMA_UNVAN"), Format::Text, kUnvan);
    Placed adres = Placed::valueAt(QRectF(kFirmaX, 32.5, kGenislik - 38, 9), QStringLiteral("FIRMA_ADRES"), Format::Text, kAdres);
    // Wrapping lets a long address take a second line within its 9 mm.
    adres.wrap = true;
    r.placed << adres;
    r.placed << Placed::valueAt(QRectF(kFirmaX, 42, kGenislik - 38, 5), QStringLiteral("FIRMA_TELEFON"), Format::Text, kAdres);

    kutu(r, 53, {{"TARİH", QStringLiteral("ISLEMTARIHI"), Format::DateTime, 63, {}},
                 {"İŞLEM NO", QStringLiteral("ISLEMNO"), Format::Text, 63, {}},
                 {"PROVİZYON NO", QStringLiteral("ONAYKODU"), Format::Text, 64, {}}});
    kutu(r, 72, {{"CARİ KOD", QStringLiteral("CARI_KOD"), Format::Text, 50, {}},
                 {"CARİ ÜNVAN", QStringLiteral("CARI_ISIM"), Format::Text, 140, {}}});
    kutu(r, 91, {{"K.KART SAHİBİ", QStringLiteral("KARTUZERINDEKIISIM"), Format::Text, 70, {}},
                 {"KART NO", QStringLiteral("KARTNO"), Format::Text, 60, {}},
                 {"CARİ TUTAR ", QStringLiteral("TUTAR"), Format::Money, 60, QStringLiteral(" TL")}});

    // The sentence is split over two wrapped items of 11 mm each, one per variable.
    Placed cumle1 = Placed::valueAt(QRectF(kSol, 113, kGenislik, 11), QStringLiteral("ACIKLAMA1"), Format::Text, kCumle);
    cumle1.wrap = true;
    Placed cumle2 = Placed::valueAt(QRectF(kSol, 125, kGenislik, 11), QStringLiteral("ACIKLAMA2"), Format::Text, kCumle);
    cumle2.wrap = true;
    r.placed << cumle1 << cumle2;
    return r;
}

// A negative index or one at or past rowCount (always the case for an empty set) does nothing, so
// Makbuz never reads a missing row.
void TfrmUser::MakbuzOnizle(const db::ResultSet &makbuzlar, int satir) const
{
    if (satir < 0 || satir >= makbuzlar.rowCount())
        return;
    report::previewReport(Makbuz(makbuzlar, satir));
}
