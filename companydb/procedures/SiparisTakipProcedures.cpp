#include "Procedures.h"
#include "SiparisDetayListesi.h"

namespace companydb::procedures {

namespace {

QString approvalState(const db::ProcedureCall &call)
{
    return call.str(QStringLiteral("@ONAY")).trimmed().toUpper();
}

// A customer's orders in one approval state, newest first.
db::ResultSet siparis(db::ProcedureCall &call)
{
    return call.db().query(QStringLiteral(
        "SELECT o.siparis_no AS siparis_no, o.tarih AS tarih, o.genel_toplam AS genel_toplam,"
        " o.siparis_not AS siparis_not, o.entegre_no AS entegre_no, o.onaylayan AS onaylayan,"
        " o.aktaran AS AKTARAN, o.ONAY_TARIH AS onay_tarih, o.siparis_yanit AS siparis_yanit,"
        " o.onaylanmis AS onaylanmis"
        " FROM tb_siparis o INDEXED BY ix_siparis_cari_onay WHERE o.cari_kodu = :CARI AND o.onaylanmis = :ONAY"
        " ORDER BY o.siparis_no DESC"),
        {{QStringLiteral("CARI"), call.str(QStringLiteral("@CARIKOD")).trimmed()},
         {QStringLiteral("ONAY"), approvalState(call)}});
}

// The lines of the same orders, for the grid's master/detail link on siparis_no. KAYIT_ID is who
// wrote the line into the basket, GONDEREN_ID who sent the order.
db::ResultSet siparisDetay(db::ProcedureCall &call)
{
    return siparisDetayListesi(call.db(), call.str(QStringLiteral("@CARIKOD")).trimmed(), approvalState(call));
}

// The approval queue: orders of every customer still waiting ('H') or whose transfer failed
// ('X', with its error text in HATAACK). @KILIT 'H' leaves locked orders out; no value shows
// them all. KILIT_SEBEP is the hint of the lock image: who locked and why.
db::ResultSet bekleyenSiparis(db::ProcedureCall &call)
{
    const bool withoutLocked = call.str(QStringLiteral("@KILIT")).trimmed().toUpper() == QLatin1String("H");
    return call.db().query(QStringLiteral(
        "SELECT CASE WHEN o.kilitli = 'H' THEN '' ELSE"
        "  'Kilitleyen: ' || o.kilit_kullanici || CASE WHEN o.kilit_aciklama <> '' THEN char(10) || o.kilit_aciklama"
        "  ELSE '' END END AS KILIT_SEBEP,"
        " o.siparis_no AS siparis_no, COALESCE(b.SUBE_ADI, (SELECT MIN(a.SUBE_ADI) FROM TB_SUBELER a"
        "  WHERE a.SUBE_KODU = o.SUBE_KODU), '') AS SUBEADI,"
        " o.tarih AS tarih, o.SEVKTIPI AS SEVKTIPI, o.SEVKFIRMA AS SEVKFIRMA, o.kilitli AS kilitli,"
        " o.cari_kodu AS cari_kodu, IFNULL(c.KOSUL_KODU, '') AS KOSUL_KODU, IFNULL(c.PLASIYER_KODU, '') AS PLASIYER_KODU,"
        " o.muhasebe_onay AS muhasebe_onay, IFNULL(c.cari_isim, '') AS cari_isim, IFNULL(c.ilce, '') AS ILCE,"
        " IFNULL(c.il, '') AS IL, o.genel_toplam AS genel_toplam, o.siparis_not AS siparis_not,"
        " o.onaylanmis AS ONAYLANMIS, o.kilit_sifre AS kilit_sifre, o.kilit_aciklama AS KILIT_ACIKLAMA,"
        " o.HATAACK AS HATAACK"
        " FROM tb_siparis o LEFT JOIN tb_carisabit c ON c.cari_kod = o.cari_kodu"
        " LEFT JOIN TB_SUBELER b ON b.SUBE_KODU = o.SUBE_KODU AND b.DEPO_KODU = o.DEPO_KODU"
        " WHERE o.onaylanmis IN ('H', 'X') AND (:KILITSIZ = 0 OR o.kilitli <> 'E')"
        " ORDER BY o.siparis_no"),
        {{QStringLiteral("KILITSIZ"), withoutLocked ? 1 : 0}});
}

} // namespace

void addSiparisTakipProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_Siparis"), {QStringLiteral("@CARIKOD"), QStringLiteral("@ONAY")}, &siparis);
    registry.add(QStringLiteral("ap_SiparisDetay"), {QStringLiteral("@CARIKOD"), QStringLiteral("@ONAY")}, &siparisDetay);
    registry.add(QStringLiteral("ap_BekleyenSiparis"), {QStringLiteral("@KILIT")}, &bekleyenSiparis);
}

} // namespace companydb::procedures
