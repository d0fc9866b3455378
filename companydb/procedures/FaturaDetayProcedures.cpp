/*
 * Implements two procedures called by name through the registry. One returns the lines of one
 * invoice or dispatch note, working out gross and net amounts per line. The other returns the
 * electronic document's kind and id for a document number.
 */
#include "Procedures.h"

#include "core/Para.h"

namespace companydb::procedures {

namespace {

// The lines of one invoice or dispatch note. The line amounts are worked out in whole kuruş:
// gross = gross price × quantity, net = net price × quantity. A document kind without a
// direction (an unknown FTIRSIP) has no lines.
db::ResultSet faturaDetay(db::ProcedureCall &call)
{
    // The columns are set before any check, so an early return still gives an empty result with
    // the full column list.
    db::ResultSet rs;
    rs.setColumns({QStringLiteral("STOK_KODU"), QStringLiteral("STOK_ADI"), QStringLiteral("STHAR_GCMIK"),
                   QStringLiteral("STHAR_BF"), QStringLiteral("STHAR_NF"), QStringLiteral("STHAR_SATISK2"),
                   QStringLiteral("STRA_SATISK3"), QStringLiteral("STRA_SATISK4"), QStringLiteral("STRA_SATISK5"),
                   QStringLiteral("STRA_SATISK6"), QStringLiteral("STHAR_SATISK"), QStringLiteral("BRUT_TUTAR"),
                   QStringLiteral("URETICI_KODU"), QStringLiteral("NETTUTAR")});
    const QString gcKod = call.str(QStringLiteral("@GCKOD")).trimmed();
    if (gcKod.isEmpty())
        return rs;
    // A line must match the document number, kind, customer, in/out code and branch. All of these
    // are trimmed text except the branch, which is read as an integer.
    const db::ResultSet kaynak = call.db().query(QStringLiteral(
        "SELECT h.STOK_KODU, IFNULL(s.STOK_ADI, ''), h.STHAR_GCMIK, h.STHAR_BF, h.STHAR_NF, h.STHAR_SATISK2,"
        " h.STRA_SATISK3, h.STRA_SATISK4, h.STRA_SATISK5, h.STRA_SATISK6, h.STHAR_SATISK, IFNULL(s.URETICI_KODU, '')"
        " FROM TBLSTHAR h LEFT JOIN TBLSTSABIT s ON s.STOK_KODU = h.STOK_KODU"
        " WHERE h.FISNO = :NO AND h.STHAR_FTIRSIP = :FTIRSIP AND h.STHAR_CARIKOD = :CARI AND h.STHAR_GCKOD = :GC"
        "  AND h.SUBE_KODU = :SUBE"
        " ORDER BY h.INCKEYNO"),
        {{QStringLiteral("NO"), call.str(QStringLiteral("@FATIRSNO")).trimmed()},
         {QStringLiteral("FTIRSIP"), call.str(QStringLiteral("@FTIRSIP")).trimmed()},
         {QStringLiteral("CARI"), call.str(QStringLiteral("@CARIKOD")).trimmed()},
         {QStringLiteral("GC"), gcKod},
         {QStringLiteral("SUBE"), call.toInt(QStringLiteral("@SUBEKODU"))}});
    rs.reserveRows(kaynak.rowCount());
    for (int r = 0; r < kaynak.rowCount(); ++r) {
        const double miktar = kaynak.toDouble(r, 2);
        rs.beginRow();
        rs.setText(0, kaynak.str(r, 0));
        rs.setText(1, kaynak.str(r, 1));
        // The source and the result share indices 2 to 10, so the nine numeric fields copy
        // straight across.
        for (int c = 2; c <= 10; ++c)
            rs.setFloat(c, kaynak.toDouble(r, c));
        // Gross is STHAR_BF × quantity, made whole kuruş by para::kurus and then turned back to
        // lira; for example, 12.50 × 3 gives 37.50. Column 12 takes source column 11 because the
        // result has BRUT_TUTAR between them.
        rs.setFloat(11, para::tl(para::kurus(kaynak.toDouble(r, 3) * miktar)));
        rs.setText(12, kaynak.str(r, 11));
        rs.setFloat(13, para::tl(para::kurus(kaynak.toDouble(r, 4) * miktar)));
    }
    return rs;
}

// The electronic document of a movement: its kind and id; no row when it has none.
db::ResultSet eBelgeBilgi(db::ProcedureCall &call)
{
    // The inner join and the non-empty id test skip movements without an electronic document.
    // LIMIT 1 keeps the lowest inckeyno when several movements share the number. The column names
    // come from the TIP and UUID aliases.
    return call.db().query(QStringLiteral(
        "SELECT b.ebelge_tip AS TIP, b.ebelge_uuid AS UUID FROM tblcahar h JOIN tblcahar_belge b ON b.inckeyno = h.inckeyno"
        " WHERE h.belge_no = :NO AND b.ebelge_uuid <> '' ORDER BY h.inckeyno LIMIT 1"),
        {{QStringLiteral("NO"), call.str(QStringLiteral("@BELGENO")).trimmed()}});
}

} // namespace

void addFaturaDetayProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_FaturaDetay"),
                 {QStringLiteral("@CARIKOD"), QStringLiteral("@FTIRSIP"), QStringLiteral("@GCKOD"), QStringLiteral("@BGTIP"),
                  QStringLiteral("@FATIRSNO"), QStringLiteral("@SUBEKODU")},
                 &faturaDetay);
    registry.add(QStringLiteral("ap_eBelgeBilgi"), {QStringLiteral("@BELGENO")}, &eBelgeBilgi);
}

} // namespace companydb::procedures
