#include "Writers.h"

namespace companydb::demo {

namespace {

QString day(const QDate &date) { return date.toString(Qt::ISODate); }

// The company orders the demo shows as transferred (onaylanmis 'E', entegre_no their ERP number)
// as the transfer leaves them in the ERP: a sales order header whose description is the company
// order number, for the account the order posts to, dated the day of the transfer; its lines in
// the order's line order with the same products (the ERP code is the part before "_K"),
// quantities, prices and discounts, open and not yet delivered; and the extra descriptions the
// transfer fills (balance tracking, shipment, the note in three pieces, the sender, freight).
void writeTransferredOrders(const Context &ctx)
{
    ctx.db.exec(QStringLiteral(
        "INSERT INTO erp.TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, SUBE_KODU, TARIH, SIPARIS_TEST, TIPI, ACIKLAMA,"
        " PLA_KODU, NAKLIYE_TUTARI, BRUTTUTAR, KDV, GENELTOPLAM, KAYITTARIHI)"
        " SELECT o.entegre_no, '6', o.kayit_carikodu, o.SUBE_KODU, date(o.ONAY_TARIH), date(o.ONAY_TARIH), 2,"
        "  CAST(o.siparis_no AS TEXT), IFNULL(c.PLASIYER_KODU, ''),"
        "  CASE WHEN o.ISNAKLIYE <> 0 THEN o.NAKLIYE_TUTAR ELSE 0 END,"
        "  (SELECT ROUND(SUM(d.miktar * d.brutfiyat), 2) FROM main.tb_siparisdetay d WHERE d.siparis_no = o.siparis_no),"
        "  (SELECT ROUND(SUM(d.miktar * d.netfiyat * d.KDV_ORANI / 100), 2) FROM main.tb_siparisdetay d"
        "    WHERE d.siparis_no = o.siparis_no),"
        "  (SELECT ROUND(SUM(d.miktar * d.netfiyat * (1 + d.KDV_ORANI / 100)), 2) FROM main.tb_siparisdetay d"
        "    WHERE d.siparis_no = o.siparis_no),"
        "  replace(o.ONAY_TARIH, ' ', 'T')"
        " FROM main.tb_siparis o LEFT JOIN main.tb_carisabit c ON c.cari_kod = o.kayit_carikodu"
        " WHERE o.onaylanmis = 'E' AND o.entegre_no <> ''"
        " ORDER BY o.siparis_no"));
    ctx.db.exec(QStringLiteral(
        "INSERT INTO erp.TBLSIPATRA (FISNO, STHAR_FTIRSIP, STRA_SIPKONT, STOK_KODU, STHAR_GCMIK, STHAR_GCMIK2,"
        " FIRMA_DOVTUT, STHAR_BF, STHAR_NF, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4, STRA_SATISK5,"
        " STRA_SATISK6, STHAR_KDV, DEPO_KODU, STHAR_TARIH, STHAR_TESTAR, STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_HTUR,"
        " STHAR_GCKOD, SUBE_KODU, EKALAN1)"
        " SELECT o.entegre_no, '6', ROW_NUMBER() OVER (PARTITION BY o.siparis_no ORDER BY d.SIRA, d.inckeyno),"
        "  CASE WHEN instr(d.stok_kodu, '_K') > 0 THEN substr(d.stok_kodu, 1, instr(d.stok_kodu, '_K') - 1)"
        "   ELSE d.stok_kodu END,"
        "  d.miktar, d.miktar, 0, d.brutfiyat, d.netfiyat, d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6, d.KDV_ORANI,"
        "  d.DEPO_KODU, date(o.ONAY_TARIH), date(o.ONAY_TARIH), o.kayit_carikodu, o.kayit_carikodu, 'H', 'C',"
        "  o.SUBE_KODU, d.sp_not"
        " FROM main.tb_siparis o JOIN main.tb_siparisdetay d ON d.siparis_no = o.siparis_no"
        " WHERE o.onaylanmis = 'E' AND o.entegre_no <> ''"
        " ORDER BY o.siparis_no, d.SIRA, d.inckeyno"));
    ctx.db.exec(QStringLiteral(
        "INSERT INTO erp.TBLFATUEK (FATIRSNO, FKOD, CKOD, ACIK3, ACIK4, ACIK8, ACIK9, ACIK10, ACIK11, ACIK14)"
        " SELECT o.entegre_no, '6', o.kayit_carikodu, o.SEVKTIPI, o.SEVKFIRMA, substr(o.siparis_not, 1, 100),"
        "  substr(o.siparis_not, 101, 100), substr(o.siparis_not, 201, 100),"
        "  CASE WHEN o.plasiyermi = 'E' THEN o.plasiyer_kodu ELSE o.kayit_carikodu END,"
        "  CASE WHEN o.ISNAKLIYE <> 0 THEN 'NAKLİYE YAZILACAK' ELSE '' END"
        " FROM main.tb_siparis o WHERE o.onaylanmis = 'E' AND o.entegre_no <> ''"
        " ORDER BY o.siparis_no"));
}

// Orders of the other branches for the first dealers: on each of branches 1 and 2 one order of
// three lines, the first not delivered yet, the second partly delivered, the third partly
// delivered and then closed by sales support (closing time in YEDEK17; its stock movements are
// marked once the dispatch notes exist), so both closing dialogs list lines of every branch.
void writeBranchOrders(const Context &ctx)
{
    const qlonglong products = ctx.db.scalarInt(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT"));
    if (products <= 0)
        return;
    std::vector<QString> dealers;
    {
        sqlite::Statement list(ctx.db, QStringLiteral("SELECT cari_kod FROM tb_carisabit ORDER BY cari_kod LIMIT 4"));
        while (list.step())
            dealers.push_back(list.columnText(0));
    }
    sqlite::Statement insert(ctx.db, QStringLiteral(
        "INSERT INTO erp.TBLSIPATRA (FISNO, STHAR_FTIRSIP, STRA_SIPKONT, STOK_KODU, STHAR_TARIH, STHAR_TESTAR,"
        " STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_NF, STHAR_BF, STHAR_SATISK,"
        " STHAR_DOVTIP, STHAR_ACIKLAMA, STHAR_CARIKOD, SUBE_KODU, DEPO_KODU, YEDEK17)"
        " SELECT ?1, '6', ?2, s.STOK_KODU, ?3, ?4, 'C', ?5, ?6, ?6, ?7,"
        "  ROUND(s.LISTE_FIAT * IFNULL(v.DOVIZ_DEGER, 1) * 0.62, 2), ROUND(s.LISTE_FIAT * IFNULL(v.DOVIZ_DEGER, 1), 2),"
        "  38, 0, ?8, ?8, ?9, ?9 + 1, ?10"
        " FROM TB_STOKSABIT s LEFT JOIN TB_DOVIZ v ON v.DOVIZ_ID = s.DOVIZ_TIPI WHERE s.STOK_ID = ?11"));
    for (int d = 0; d < int(dealers.size()); ++d) {
        for (int branch = 1; branch <= 2; ++branch) {
            const QDate date = ctx.today.addDays(-(2 + d + branch));
            const QString fisno = QStringLiteral("SB%1%2").arg(branch).arg(d + 1, 5, 10, QLatin1Char('0'));
            for (int line = 1; line <= 3; ++line) {
                const int quantity = 4 + (d + line) % 5;
                const bool closed = line == 3;
                insert.bind(1, fisno).bind(2, line).bind(3, day(date)).bind(4, day(date.addDays(3)))
                    .bind(5, closed ? QStringLiteral("K") : QStringLiteral("H")).bind(6, quantity).bind(7, line - 1)
                    .bind(8, dealers[size_t(d)]).bind(9, branch);
                if (closed)
                    insert.bind(10, day(ctx.today.addDays(-1)) + QStringLiteral(" 16:30:00"));
                else
                    insert.bindNull(10);
                insert.bind(11, qlonglong(1 + (d * 37 + branch * 11 + line * 7) % products));
                insert.run();
            }
        }
    }
}

// The stock movements delivered against an order line that sales support closed afterwards.
void markClosedOrderMovements(const Context &ctx)
{
    ctx.db.exec(QStringLiteral(
        "UPDATE erp.TBLSTHAR SET STHAR_SIP_TURU = 'K'"
        " WHERE STHAR_GCKOD = 'C' AND EXISTS (SELECT 1 FROM erp.TBLSIPATRA p WHERE p.FISNO = TBLSTHAR.STHAR_SIPNUM"
        "  AND p.STRA_SIPKONT = TBLSTHAR.STRA_SIPKONT AND p.STOK_KODU = TBLSTHAR.STOK_KODU AND p.STHAR_GCKOD = 'C'"
        "  AND p.STHAR_HTUR = 'K' AND p.YEDEK17 IS NOT NULL)"));
}

// Every series in which the demo numbered documents (one letter and 14 digits) continues after
// its highest number, so the next number the ERP hands out is new.
void continueSeries(const Context &ctx)
{
    ctx.db.exec(QStringLiteral(
        "INSERT OR REPLACE INTO erp.TBLSERINO (FTIRSIP, SERI, SON_NO)"
        " SELECT FTIRSIP, upper(substr(FATIRS_NO, 1, 1)), MAX(CAST(substr(FATIRS_NO, 2) AS INTEGER))"
        " FROM (SELECT FTIRSIP, FATIRS_NO FROM erp.TBLSIPAMAS UNION ALL SELECT FTIRSIP, FATIRS_NO FROM erp.TBLFATUIRS)"
        " WHERE length(FATIRS_NO) = 15 AND substr(FATIRS_NO, 2) NOT GLOB '*[^0-9]*'"
        " GROUP BY FTIRSIP, upper(substr(FATIRS_NO, 1, 1))"));
}

} // namespace

// The ERP side of the demo dealers' orders: first the orders of the other branches, then an order
// header and its extra descriptions for every customer order line written so far, and for every
// order with delivered quantities one dispatch note whose stock movements name the order lines they
// delivered. Open, partly delivered and closed orders follow from the lines' own quantities and
// state. Then the company orders shown as transferred, and the series counters past every demo
// number.
void writeErpDocuments(const Context &ctx)
{
    writeBranchOrders(ctx);
    ctx.db.exec(QStringLiteral(
        "INSERT INTO erp.TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, SUBE_KODU, TARIH, SIPARIS_TEST, TIPI, ACIKLAMA,"
        " PLA_KODU, BRUTTUTAR, KDV, GENELTOPLAM, KAYITTARIHI)"
        " SELECT t.FISNO, '6', t.STHAR_ACIKLAMA, MIN(t.SUBE_KODU), MIN(t.STHAR_TARIH), MIN(t.STHAR_TESTAR), 2,"
        "  'B2B-' || t.FISNO, IFNULL(MIN(c.PLASIYER_KODU), ''), ROUND(SUM(t.STHAR_GCMIK * t.STHAR_BF), 2),"
        "  ROUND(SUM(t.STHAR_GCMIK * t.STHAR_NF * t.STHAR_KDV / 100), 2),"
        "  ROUND(SUM(t.STHAR_GCMIK * t.STHAR_NF * (1 + t.STHAR_KDV / 100)), 2), MIN(t.STHAR_TARIH)"
        " FROM erp.TBLSIPATRA t LEFT JOIN erp.TBLCASABIT c ON c.CARI_KOD = t.STHAR_ACIKLAMA"
        " WHERE t.STHAR_FTIRSIP = '6' AND t.STHAR_GCKOD = 'C'"
        " GROUP BY t.FISNO, t.STHAR_ACIKLAMA"));
    ctx.db.exec(QStringLiteral(
        "INSERT INTO erp.TBLFATUEK (FATIRSNO, FKOD, CKOD, ACIK3, ACIK4, ACIK8, ACIK11)"
        " SELECT FATIRS_NO, '6', CARI_KODU, CASE WHEN rowid % 3 = 0 THEN 'Ambar' ELSE 'Kargo' END,"
        "  CASE WHEN rowid % 3 = 0 THEN 'Anadolu Ambarı' ELSE 'Yurtiçi Kargo' END,"
        "  CASE WHEN rowid % 4 = 0 THEN 'Acil gönderilsin' ELSE '' END, 'B2B'"
        " FROM erp.TBLSIPAMAS WHERE FTIRSIP = '6'"));
    // One dispatch note per order with deliveries, numbered like the order with an "I" in front. A
    // delivery planned after today has shipped today at the latest: no note is dated in the future.
    const QString today = day(ctx.today);
    sqlite::Statement notes(ctx.db, QStringLiteral(
        "INSERT INTO erp.TBLFATUIRS (FATIRS_NO, FTIRSIP, CARI_KODU, SUBE_KODU, TARIH, ACIKLAMA, PLA_KODU, BRUTTUTAR,"
        " KDV, GENELTOPLAM, KAYITTARIHI)"
        " SELECT 'I' || t.FISNO, '3', t.STHAR_ACIKLAMA, MIN(t.SUBE_KODU), MIN(MIN(t.STHAR_TESTAR), ?1), '', MIN(m.PLA_KODU),"
        "  ROUND(SUM(t.FIRMA_DOVTUT * t.STHAR_BF), 2), ROUND(SUM(t.FIRMA_DOVTUT * t.STHAR_NF * t.STHAR_KDV / 100), 2),"
        "  ROUND(SUM(t.FIRMA_DOVTUT * t.STHAR_NF * (1 + t.STHAR_KDV / 100)), 2), MIN(MIN(t.STHAR_TESTAR), ?1)"
        " FROM erp.TBLSIPATRA t JOIN erp.TBLSIPAMAS m ON m.FTIRSIP = '6' AND m.FATIRS_NO = t.FISNO"
        "  AND m.CARI_KODU = t.STHAR_ACIKLAMA"
        " WHERE t.STHAR_FTIRSIP = '6' AND t.STHAR_GCKOD = 'C' AND t.FIRMA_DOVTUT > 0"
        " GROUP BY t.FISNO, t.STHAR_ACIKLAMA"));
    notes.bind(1, today).run();
    ctx.db.exec(QStringLiteral(
        "INSERT INTO erp.TBLFATUEK (FATIRSNO, FKOD, CKOD, ACIK4)"
        " SELECT i.FATIRS_NO, '3', i.CARI_KODU, e.ACIK4 FROM erp.TBLFATUIRS i"
        " JOIN erp.TBLFATUEK e ON e.FKOD = '6' AND e.FATIRSNO = substr(i.FATIRS_NO, 2) AND e.CKOD = i.CARI_KODU"
        " WHERE i.FTIRSIP = '3'"));
    sqlite::Statement noteLines(ctx.db, QStringLiteral(
        "INSERT INTO erp.TBLSTHAR (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_SATISK,"
        " STHAR_KDV, DEPO_KODU, STHAR_TARIH, STHAR_CARIKOD, STHAR_HTUR, STHAR_GCKOD, STHAR_SIPNUM, STRA_SIPKONT,"
        " SUBE_KODU)"
        " SELECT 'I' || FISNO, '3', STOK_KODU, FIRMA_DOVTUT, STHAR_BF, STHAR_NF, STHAR_SATISK, STHAR_KDV, DEPO_KODU,"
        "  MIN(STHAR_TESTAR, ?1), STHAR_ACIKLAMA, 'H', 'C', FISNO, STRA_SIPKONT, SUBE_KODU"
        " FROM erp.TBLSIPATRA WHERE STHAR_FTIRSIP = '6' AND STHAR_GCKOD = 'C' AND FIRMA_DOVTUT > 0"
        " ORDER BY FISNO, STRA_SIPKONT"));
    noteLines.bind(1, today).run();
    markClosedOrderMovements(ctx);
    writeTransferredOrders(ctx);
    continueSeries(ctx);
}

} // namespace companydb::demo
