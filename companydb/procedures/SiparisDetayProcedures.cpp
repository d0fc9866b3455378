#include "Procedures.h"

namespace companydb::procedures {

namespace {

db::Params orderNumber(const db::ProcedureCall &call)
{
    return {{QStringLiteral("NO"), call.toInt(QStringLiteral("@siparis_no"))}};
}

// One order's header as the detail dialog and the transfer read it. kayit_carikodu is the account
// the ERP document posts to: the ordering customer when none was recorded. kart_plasiyer_kodu is
// the sales rep on that account's card.
db::ResultSet siparisGetir(db::ProcedureCall &call)
{
    return call.db().query(QStringLiteral(
        "SELECT o.siparis_no AS siparis_no, o.cari_kodu AS cari_kodu, IFNULL(c.cari_isim, '') AS cari_isim,"
        " o.tarih AS tarih, o.plasiyermi AS plasiyermi, o.plasiyer_kodu AS plasiyer_kodu,"
        " o.siparis_not AS siparis_not, o.SEVKTIPI AS SEVKTIPI, o.SEVKFIRMA AS SEVKFIRMA,"
        " o.SUBE_KODU AS SUBE_KODU, o.DEPO_KODU AS DEPO_KODU, o.muhasebe_onay AS muhasebe_onay,"
        " o.onaylanmis AS onaylanmis, o.entegre_no AS entegre_no,"
        " CASE WHEN o.kayit_carikodu <> '' THEN o.kayit_carikodu ELSE o.cari_kodu END AS kayit_carikodu,"
        " IFNULL(k.PLASIYER_KODU, '') AS kart_plasiyer_kodu,"
        " o.ISKOSUL AS ISKOSUL, o.ISNAKLIYE AS ISNAKLIYE, o.NAKLIYE_TUTAR AS NAKLIYE_TUTAR, o.CARICARPAN AS CARICARPAN,"
        " o.genel_isk1o AS genel_isk1o, o.genel_isk2o AS genel_isk2o, o.genel_isk3o AS genel_isk3o,"
        " o.brut_toplam AS brut_toplam, o.iskonto AS iskonto, o.aratoplam AS aratoplam, o.kdv AS kdv,"
        " o.genel_toplam AS genel_toplam, o.genel_isk1t AS genel_isk1t, o.genel_isk2t AS genel_isk2t,"
        " o.genel_isk3t AS genel_isk3t"
        " FROM tb_siparis o"
        " LEFT JOIN tb_carisabit c ON c.cari_kod = o.cari_kodu"
        " LEFT JOIN tb_carisabit k ON k.cari_kod = CASE WHEN o.kayit_carikodu <> '' THEN o.kayit_carikodu"
        "  ELSE o.cari_kodu END"
        " WHERE o.siparis_no = :NO"),
        orderNumber(call));
}

// The lines of one order in their line order. The net price is worked out from the gross price and
// the six line discounts as they stand now, so a line whose discounts were edited never shows the
// net price of before. Every price and amount is in kuruş as the order was written: the unit price
// after the discounts but the line's own (isk5) rounded, that discount on it rounded again, then
// times the quantity, then VAT. The footer amounts: the gross amount, the amount after the line and
// the order's general discounts, and its VAT, priced the same way with the general discounts in
// the unit price, so that their sums are the header's totals to the kuruş. The stock balance is
// the one of the line's warehouse.
db::ResultSet siparisDetayKalem(db::ProcedureCall &call)
{
    const QString birim = QStringLiteral(
        "round(round(d.brutfiyat * %1 * (1 - d.isk1 / 100.0) * (1 - d.isk2 / 100.0) * (1 - d.isk3 / 100.0)"
        " * (1 - d.isk4 / 100.0) * (1 - d.isk6 / 100.0), 2) * (1 - d.isk5 / 100.0), 2)");
    const QString net = birim.arg(QStringLiteral("1"));
    const QString general = QStringLiteral(
        "((1 - o.genel_isk1o / 100.0) * (1 - o.genel_isk2o / 100.0) * (1 - o.genel_isk3o / 100.0))");
    const QString generalNet = QStringLiteral("round(%1 * d.miktar, 2)").arg(birim.arg(general));
    return call.db().query(QStringLiteral(
        "SELECT d.inckeyno AS inckeyno, d.siparis_no AS siparis_no, d.cari_kodu AS cari_kodu, d.SIRA AS SIRA,"
        " d.stok_kodu AS stok_kodu, IFNULL(s.STOK_ADI, '') AS stok_adi, d.sp_not AS sp_not, IFNULL(s.MARKA, '') AS marka,"
        " IFNULL(s.URETICI_KODU, '') AS URETICI_KODU, IFNULL(s.RAF_KODU, '') AS RAF_KODU,"
        " d.brutfiyat AS brutfiyat, d.miktar AS miktar,"
        " o.genel_isk1o AS genel_isk1, o.genel_isk2o AS genel_isk2, o.genel_isk3o AS genel_isk3,"
        " d.isk1 AS isk1, d.isk2 AS isk2, d.isk3 AS isk3, d.isk4 AS isk4, d.isk5 AS isk5, d.isk6 AS isk6,"
        " %1 AS netfiyat, round(%1 * d.miktar, 2) AS nettoplam,"
        " IFNULL((SELECT b.BAKIYE FROM tb_stokdepo b WHERE b.STOK_KODU = d.stok_kodu AND b.DEPO_KODU = d.DEPO_KODU), 0)"
        "  AS stok_bakiye,"
        " IFNULL(s.BR1_PAYDA, 1) AS br1_payda, d.KDV_ORANI AS KDV_ORANI, d.DEPO_KODU AS DEPO_KODU,"
        " round(d.brutfiyat * d.miktar, 2) AS tutar,"
        " %2 AS iskonto_yapilmis_tutar,"
        " round(%2 * (100 + d.KDV_ORANI) / 100.0, 2) - %2 AS kdv_tutar"
        " FROM tb_siparisdetay d"
        " JOIN tb_siparis o ON o.siparis_no = d.siparis_no"
        " LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = d.stok_kodu"
        " WHERE d.siparis_no = :NO"
        " ORDER BY d.SIRA, d.inckeyno").arg(net, generalNet),
        orderNumber(call));
}

// The sales reps a transfer may name on the ERP document.
db::ResultSet getPlasiyer(db::ProcedureCall &call)
{
    return call.db().query(QStringLiteral(
        "SELECT KOD AS PLASIYER_KODU, ACIKLAMA AS PLASIYER_ACIKLAMA FROM TB_PLSKAYIT ORDER BY KOD"));
}

} // namespace

void addSiparisDetayProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_SiparisGetir"), {QStringLiteral("@siparis_no")}, &siparisGetir);
    registry.add(QStringLiteral("ap_SiparisDetayKalem"), {QStringLiteral("@siparis_no")}, &siparisDetayKalem);
    registry.add(QStringLiteral("ap_GetPlasiyer"), {}, &getPlasiyer);
}

} // namespace companydb::procedures
