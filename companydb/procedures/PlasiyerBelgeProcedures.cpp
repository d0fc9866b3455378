#include "Procedures.h"

#include <QDate>

namespace companydb::procedures {

namespace {

// The rep whose customers are asked for; a null or empty code asks for every rep's customers, as
// the other lists of the rep panel do.
QString plasiyerKosulu(const db::ProcedureCall &call, db::Params &params)
{
    const QString kod = call.arg(QStringLiteral("@PLASIYERKODU")).toString().trimmed();
    if (kod.isEmpty())
        return {};
    params.push_back({QStringLiteral("PLS"), kod});
    return QStringLiteral(" AND c.PLASIYER_KODU = :PLS");
}

// The card payments of the rep's customers between two days (both included), oldest first, with
// the amount the customer paid. IS3D is "E" for a payment confirmed in the bank's 3D Secure step,
// "H" for one without it and empty for a receipt whose state was never recorded. An end before
// the start, or a missing day, finds nothing.
db::ResultSet sanalPosOdeme(db::ProcedureCall &call)
{
    const QDate bas = call.toDate(QStringLiteral("@BASLAMA"));
    const QDate bit = call.toDate(QStringLiteral("@BITIS"));
    db::Params params = {{QStringLiteral("BAS"), bas.isValid() ? bas.toString(Qt::ISODate) : QString()},
                         {QStringLiteral("BIT"), bit.isValid() ? bit.addDays(1).toString(Qt::ISODate) : QString()}};
    const QString rep = plasiyerKosulu(call, params);
    return call.db().query(
        QStringLiteral(
            "SELECT m.cari_kod AS cari_kod, IFNULL(c.cari_isim, '') AS cari_isim,"
            " IFNULL(c.PLASIYER_KODU, '') AS PLASIYER_KODU, m.islem_tarihi AS ISLEMTARIHI, m.banka_adi AS BANKAADI,"
            " m.taksit_sayisi AS TAKSITSAYISI, m.kart_sahibi AS KARTUZERINDEKIISIM,"
            " CASE g.is3d WHEN 1 THEN 'E' WHEN 0 THEN 'H' ELSE '' END AS IS3D, m.tutar AS TUTAR"
            " FROM tb_banka_makbuz m"
            " LEFT JOIN tb_carisabit c ON c.cari_kod = m.cari_kod"
            " LEFT JOIN tb_banka_makbuz_3d g ON g.islem_no = m.islem_no"
            " WHERE :BAS <> '' AND :BIT <> '' AND m.islem_tarihi >= :BAS AND m.islem_tarihi < :BIT")
            + rep + QStringLiteral(" ORDER BY m.islem_tarihi, m.islem_no"),
        params);
}

// The sales dispatch notes of the rep's customers that still wait for their invoice, oldest
// first. The ERP keeps a note open (TIPI 2, "Açık") until the invoicing run turns it into an
// invoice and closes it (TIPI 1, "Kapalı"), the same kinds the invoice detail shows; a note of
// any other kind has not been invoiced either. The shipment type is the note's fourth extra
// description, the shipment number its description. The line count is taken from the note's
// own lines: the header keeps none for a dispatch note.
db::ResultSet plsIrsaliye(db::ProcedureCall &call)
{
    db::Params params;
    const QString rep = plasiyerKosulu(call, params);
    return call.db().query(
        QStringLiteral(
            "SELECT f.TARIH AS TARIH, f.FATIRS_NO AS FATIRS_NO, IFNULL(e.ACIK4, '') AS ACIK4,"
            " f.CARI_KODU AS CARI_KODU, IFNULL(c.cari_isim, '') AS CARI_ISIM, f.ACIKLAMA AS ACIKLAMA,"
            " (SELECT COUNT(*) FROM TBLSTHAR h WHERE h.STHAR_FTIRSIP = '3' AND h.FISNO = f.FATIRS_NO"
            "   AND h.STHAR_CARIKOD = f.CARI_KODU) AS FATKALEM_ADEDI,"
            " f.GENELTOPLAM AS GENELTOPLAM, IFNULL(c.PLASIYER_KODU, '') AS PLASIYER_KODU"
            " FROM TBLFATUIRS f"
            " LEFT JOIN tb_carisabit c ON c.cari_kod = f.CARI_KODU"
            " LEFT JOIN TBLFATUEK e ON e.FKOD = '3' AND e.FATIRSNO = f.FATIRS_NO AND e.CKOD = f.CARI_KODU"
            " WHERE f.FTIRSIP = '3' AND IFNULL(f.TIPI, 2) <> 1")
            + rep + QStringLiteral(" ORDER BY f.TARIH, f.FATIRS_NO"),
        params);
}

} // namespace

void addPlasiyerBelgeProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_SanalPOSOdeme"),
                 {QStringLiteral("@PLASIYERKODU"), QStringLiteral("@BASLAMA"), QStringLiteral("@BITIS")}, &sanalPosOdeme);
    registry.add(QStringLiteral("ap_PlsIrsaliye"), {QStringLiteral("@PLASIYERKODU")}, &plsIrsaliye);
}

} // namespace companydb::procedures
