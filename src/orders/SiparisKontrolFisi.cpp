/*
 * Builds the order control sheet of a dispatch note from the ERP database and prints or previews
 * it. SiparisKontrolFisiHazirla reads the header first and stops with a warning when it finds
 * none. It then reads the lines, the note's order numbers and the date of the last order, and
 * fills the layout from fisDuzeni with rows and named variables. The line query takes its shape
 * from whether the shelf and balance objects exist. The print and preview functions both go
 * through SiparisKontrolFisiHazirla.
 */
#include "orders/SiparisKontrolFisi.h"

#include "core/Clock.h"
#include "core/Messages.h"
#include "db/DbError.h"
#include "report/ReportSeam.h"

namespace {

using report::Align;
using report::Column;
using report::Field;
using report::Format;

// The note's header with its extra descriptions and the customer card. The district and the
// province come apart and are joined here: string "+" means nothing to every back end alike.
const QString kBaslik = QStringLiteral(
    "SELECT F.FATIRS_NO, F.CARI_KODU, F.TARIH, F.KDV, F.GENELTOPLAM, C.CARI_ISIM, C.CARI_ILCE, C.CARI_IL,"
    " C.CARI_ADRES, C.CARI_TEL,"
    " CASE WHEN ISNULL(F.PLA_KODU, '') <> '' THEN F.PLA_KODU ELSE C.PLASIYER_KODU END AS PLASIYER_KODU,"
    " E.ACIK4, E.ACIK8, E.ACIK9, E.ACIK10"
    " FROM TBLFATUIRS F WITH(NOLOCK)"
    " LEFT JOIN TBLCASABIT C ON C.CARI_KOD = F.CARI_KODU"
    " LEFT JOIN TBLFATUEK E ON E.FATIRSNO = F.FATIRS_NO AND E.FKOD = F.FTIRSIP AND E.CKOD = F.CARI_KODU"
    " WHERE F.FTIRSIP = '3' AND F.FATIRS_NO = :FATIRS_NO AND F.CARI_KODU = :CARI_KODU");

// The distinct order numbers the note's lines came from, ascending; the last row's number is the
// one whose date is shown.
const QString kSiparisNumaralari = QStringLiteral(
    "SELECT STHAR_SIPNUM FROM TBLSTHAR WITH(NOLOCK) WHERE STHAR_FTIRSIP='3'  AND  FISNO=:FISNO"
    " AND STHAR_CARIKOD=:STHAR_CARIKOD GROUP BY STHAR_SIPNUM ORDER BY STHAR_SIPNUM");

// An exact match on the order number: the number comes from the note's own lines, and a "_" or
// "%" in it must not find another order.
const QString kSiparisTarihi = QStringLiteral("SELECT TARIH FROM TBLSIPAMAS WHERE FTIRSIP='6' AND FATIRS_NO = :ENTEGRENO");

// The shelf code lives in the product card's extension and the balance in the ERP's stock
// balance view; an ERP database without them still gets its sheet, without shelf and balance.
bool nesneOkunur(const db::Database &erp, const QString &sorgu)
{
    // A probe with WHERE 1=0 returns no rows but fails when the table or column is missing; only
    // db::DbError is caught, so other exceptions pass through.
    try {
        erp.query(sorgu);
        return true;
    } catch (const db::DbError &) {
        return false;
    }
}

QString satirSorgusu(const db::Database &erp)
{
    // Both probes run again for every sheet prepared.
    const bool raf = nesneOkunur(erp, QStringLiteral("SELECT STOK_KODU, KULL1S FROM TBLSTSABITEK WHERE 1=0"));
    const bool bakiye = nesneOkunur(erp, QStringLiteral("SELECT STOK_KODU, DEPO1 FROM QIV_VW_STOKBAKIYE WHERE 1=0"));
    // %1 and %2 are the shelf and balance expressions, %3 and %4 their joins, %5 the sort prefix.
    // With the shelf table, lines sort by shelf, stock code and INCKEYNO; without it by stock code
    // and INCKEYNO. The balance adds the line's own quantity to the view's DEPO1.
    return QStringLiteral("SELECT H.STOK_KODU, S.URETICI_KODU, S.STOK_ADI, S.GRUP_KODU AS MARKA, H.STHAR_GCMIK, %1 AS RAF_KODU,"
                          " H.EKALAN AS SATIRNOT, %2 AS BAKIYE"
                          " FROM TBLSTHAR H WITH(NOLOCK)"
                          " LEFT JOIN TBLSTSABIT S ON S.STOK_KODU = H.STOK_KODU %3 %4"
                          " WHERE H.STHAR_HTUR = 'H' AND H.STHAR_GCKOD = 'C' AND H.STHAR_FTIRSIP = '3'"
                          " AND H.FISNO = :FISNO AND H.STHAR_CARIKOD = :STHAR_CARIKOD"
                          " ORDER BY %5 H.STOK_KODU, H.INCKEYNO")
        .arg(raf ? QStringLiteral("ISNULL(X.KULL1S, '')") : QStringLiteral("''"),
             bakiye ? QStringLiteral("(ISNULL(B.DEPO1, 0) + H.STHAR_GCMIK)") : QStringLiteral("NULL"),
             raf ? QStringLiteral("LEFT JOIN TBLSTSABITEK X ON X.STOK_KODU = H.STOK_KODU") : QString(),
             bakiye ? QStringLiteral("LEFT JOIN QIV_VW_STOKBAKIYE B ON B.STOK_KODU = H.STOK_KODU") : QString(),
             raf ? QStringLiteral("ISNULL(X.KULL1S, ''),") : QString());
}

// The order's date as the system writes it: with the time when it has one.
QString tarihMetni(const QVariant &deger)
{
    // A midnight time is cut to the first ten characters, the date part; any other time keeps the
    // whole text.
    const QString metin = report::formatValue(deger, Format::DateTime);
    return metin.endsWith(QLatin1String(" 00:00:00")) ? metin.left(10) : metin;
}

report::Report fisDuzeni()
{
    report::Report r;
    r.title = QStringLiteral("S İ P A R İ Ş  K O N T R O L  F İ Ş İ");
    r.titleStyle = report::TextStyle{QStringLiteral("Arial"), 16, false, true};
    r.marginsMm = QMarginsF(10, 10, 10, 10);
    r.headerLabelWidthMm = 30;
    // Each header field names a key of r.variables set in SiparisKontrolFisiHazirla, so the names
    // here and there must stay equal.
    r.header = {Field{{}, QStringLiteral("CariIsim"), {}, Format::Text, 0, true},
                Field{{}, QStringLiteral("CariAdres"), {}},
                Field{{}, QStringLiteral("CariIlIlce"), {}},
                Field{QStringLiteral("Tel :"), QStringLiteral("CariTel"), {}},
                Field{{}, QStringLiteral("Plasiyer"), {}},
                Field{QStringLiteral("Sipariş No :"), QStringLiteral("SiparisNumaralari"), {}, Format::Text, 0, true},
                Field{QStringLiteral("Sipariş Tarihi :"), QStringLiteral("SiparisTarihi"), {}},
                Field{QStringLiteral("Tarih :"), QStringLiteral("Tarih"), {}, Format::Date, 1},
                Field{QStringLiteral("Cari Kodu :"), QStringLiteral("CariKodu"), {}, Format::Text, 1, true},
                Field{QStringLiteral("Saat :"), QStringLiteral("BasimSaati"), {}, Format::Time, 1},
                Field{QStringLiteral("İrsaliye No :"), QStringLiteral("IrsaliyeNo"), {}, Format::Text, 1},
                Field{QStringLiteral("Yazdıran :"), QStringLiteral("Yazdiran"), {}, Format::Text, 1}};
    // The column keys are the aliases of satirSorgusu (MARKA, SATIRNOT, BAKIYE, RAF_KODU), so
    // renaming one means renaming both.
    r.columns = {Column{QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), 30},
                 Column{QStringLiteral("Miktar"), QStringLiteral("STHAR_GCMIK"), 15, Align::Right, Format::Quantity},
                 Column{QStringLiteral("Stok Adı"), QStringLiteral("STOK_ADI"), 62},
                 Column{QStringLiteral("Marka"), QStringLiteral("MARKA"), 16},
                 Column{QStringLiteral("Satır Notu"), QStringLiteral("SATIRNOT"), 32},
                 Column{QStringLiteral("Bakiye"), QStringLiteral("BAKIYE"), 17, Align::Right, Format::Quantity},
                 Column{QStringLiteral("Raf"), QStringLiteral("RAF_KODU"), 18}};
    r.underlineLines = true;
    report::Block notlar;
    notlar.title = QStringLiteral("NOTLAR:");
    // The block's four fields are filled under the same names at the end of
    // SiparisKontrolFisiHazirla.
    for (const char *alan : {"ACIK4", "ACIK8", "ACIK9", "ACIK10"})
        notlar.fields.push_back(Field{{}, QString::fromLatin1(alan), {}});
    r.blocks = {notlar};
    return r;
}

} // namespace

std::optional<report::Report> SiparisKontrolFisiHazirla(const db::Database &erp, const QString &irsaliyeNo,
                                                        const QString &cariKodu, const QString &yazdiran)
{
    const db::ResultSet baslik = erp.query(
        kBaslik, {{QStringLiteral("FATIRS_NO"), irsaliyeNo}, {QStringLiteral("CARI_KODU"), cariKodu}}, 60);
    // A note that does not match the number, the customer and FTIRSIP '3' returns nothing, before
    // any other query runs.
    if (baslik.isEmpty()) {
        UyariGoster(QStringLiteral("Sipariş bulunamadı tekrar kontrol ediniz..."), Dikkat);
        return std::nullopt;
    }
    const db::Params fis{{QStringLiteral("FISNO"), irsaliyeNo}, {QStringLiteral("STHAR_CARIKOD"), cariKodu}};
    const db::ResultSet satirlar = erp.query(satirSorgusu(erp), fis, 60);

    const db::ResultSet numaralar = erp.query(kSiparisNumaralari, fis);
    QString siparisNumaralari;
    QString sonSiparis;
    // sonSiparis ends as the last row's number: orders 100 and 101 give " 100 101", trimmed later
    // to "100 101", and the date of 101.
    for (int i = 0; i < numaralar.rowCount(); ++i) {
        sonSiparis = numaralar.str(i, 0);
        if (!sonSiparis.isEmpty())
            siparisNumaralari += QLatin1Char(' ') + sonSiparis;
    }
    // Without an order number there is no date query and the date stays null.
    const QVariant siparisTarihi = sonSiparis.isEmpty()
        ? QVariant()
        : erp.scalar(kSiparisTarihi, {{QStringLiteral("ENTEGRENO"), sonSiparis}});

    report::Report r = fisDuzeni();
    r.name = QStringLiteral("Sipariş Kontrol Fişi %1").arg(irsaliyeNo);
    r.rows = report::rowsOf(satirlar);
    const QString ilce = baslik.str(0, "CARI_ILCE");
    const QString il = baslik.str(0, "CARI_IL");
    // CariIlIlce joins district and province with " / " only when both are present; otherwise it
    // holds whichever is present.
    r.variables = {
        {QStringLiteral("IrsaliyeNo"), baslik.str(0, "FATIRS_NO")},
        {QStringLiteral("CariKodu"), baslik.str(0, "CARI_KODU")},
        {QStringLiteral("CariIsim"), baslik.str(0, "CARI_ISIM")},
        {QStringLiteral("CariAdres"), baslik.str(0, "CARI_ADRES")},
        {QStringLiteral("CariIlIlce"), ilce.isEmpty() || il.isEmpty() ? ilce + il : ilce + QStringLiteral(" / ") + il},
        {QStringLiteral("CariTel"), baslik.str(0, "CARI_TEL")},
        {QStringLiteral("Tarih"), baslik.value(0, "TARIH")},
        {QStringLiteral("BasimSaati"), core::clock().now()},
        {QStringLiteral("Plasiyer"), QStringLiteral("PLASİYER   :  ") + baslik.str(0, "PLASIYER_KODU")},
        {QStringLiteral("SiparisNumaralari"), siparisNumaralari.trimmed()},
        {QStringLiteral("SiparisTarihi"), tarihMetni(siparisTarihi)},
        {QStringLiteral("Yazdiran"), yazdiran},
    };
    // The note descriptions go in under their column names, the names the NOTLAR block reads.
    for (const char *alan : {"ACIK4", "ACIK8", "ACIK9", "ACIK10"})
        r.variables.insert(QString::fromLatin1(alan), baslik.str(0, alan));
    return r;
}

bool SiparisKontrolFisiBas(const db::Database &erp, const QString &irsaliyeNo, const QString &cariKodu,
                           const QString &yazdiran)
{
    const std::optional<report::Report> fis = SiparisKontrolFisiHazirla(erp, irsaliyeNo, cariKodu, yazdiran);
    // Nothing is printed when the note was not found.
    return fis && report::printReport(*fis);
}

bool SiparisKontrolFisiOnizle(const db::Database &erp, const QString &irsaliyeNo, const QString &cariKodu,
                              const QString &yazdiran)
{
    const std::optional<report::Report> fis = SiparisKontrolFisiHazirla(erp, irsaliyeNo, cariKodu, yazdiran);
    if (fis)
        report::previewReport(*fis);
    // Preview returns true whenever the sheet was prepared, whatever happens in the preview.
    return fis.has_value();
}
