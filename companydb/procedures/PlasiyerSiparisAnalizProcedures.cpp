#include "Procedures.h"

#include "db/EmbeddedFunctions.h"

#include <QDate>

namespace companydb::procedures {

namespace {

const QString kPlasiyer = QStringLiteral("@PLASIYERKODU");
const QString kBas = QStringLiteral("@BASLANGIC");
const QString kBit = QStringLiteral("@BITIS");

QDate tarihArg(const db::ProcedureCall &call, const QString &ad)
{
    const QVariant v = call.arg(ad);
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// The orders of the days from the start to the end (both whole days) whose customer belongs to the
// rep, or that the rep sent; a null or empty code takes every rep's. The customer's rep code is
// the one set on the order, else the customer's own.
QString kosul(const db::ProcedureCall &call, db::Params &params)
{
    params.push_back({QStringLiteral("BAS"), tarihArg(call, kBas).toString(Qt::ISODate)});
    params.push_back({QStringLiteral("BIT"), tarihArg(call, kBit).addDays(1).toString(Qt::ISODate)});
    QString sql = QStringLiteral(" WHERE s.tarih >= :BAS AND s.tarih < :BIT");
    const QString kod = call.arg(kPlasiyer).toString().trimmed();
    if (!kod.isEmpty()) {
        params.push_back({QStringLiteral("PLS"), kod});
        sql += QStringLiteral(" AND (COALESCE(sp.PLSKODU, c.PLASIYER_KODU) = :PLS"
                              " OR (s.plasiyermi = 'E' AND s.plasiyer_kodu = :PLS))");
    }
    return sql;
}

const QString kSiparisler = QStringLiteral(" FROM tb_siparis s LEFT JOIN tb_carisabit c ON c.cari_kod = s.cari_kodu"
                                           " LEFT JOIN tb_siparis_plasiyer sp ON sp.siparis_no = s.siparis_no");

db::ResultSet siparisAnaliz(db::ProcedureCall &call)
{
    db::Params p;
    const QString where = kosul(call, p);
    // The customer's province stands for the region.
    return call.db().query(QStringLiteral(
        "SELECT c.il AS KOD1, s.siparis_no, COALESCE(sp.PLSKODU, c.PLASIYER_KODU) AS PLSKODU,"
        " s.cari_kodu AS cari_kod, c.cari_isim, s.tarih, s.SEVKTIPI, s.SEVKFIRMA, s.entegre_no, s.onaylanmis,"
        " s.plasiyermi, s.plasiyer_kodu, s.genel_toplam, s.siparis_not, s.siparis_yanit")
        + kSiparisler + where + QStringLiteral(" ORDER BY s.siparis_no"), p);
}

db::ResultSet siparisAnalizDetay(db::ProcedureCall &call)
{
    db::Params p;
    const QString where = kosul(call, p);
    // The state of the line's own warehouse, else the best one the product has.
    return call.db().query(QStringLiteral(
        "SELECT d.siparis_no, d.stok_kodu, k.STOK_ADI AS stok_adi, d.cari_kodu AS CARI_KODU, d.miktar,"
        " COALESCE((SELECT sd.STOK_DURUM FROM tb_stokdepo sd WHERE sd.STOK_KODU = d.stok_kodu AND sd.DEPO_KODU = d.DEPO_KODU),"
        "          (SELECT MIN(sd.STOK_DURUM) FROM tb_stokdepo sd WHERE sd.STOK_KODU = d.stok_kodu), '5YOK') AS STOK_DURUM,"
        " d.isk1 AS ISK1, d.isk2 AS ISK2, d.isk3 AS ISK3, d.isk4 AS ISK4, d.isk5 AS ISK5, d.isk6 AS ISK6,"
        " d.kayit_id AS KAYIT_ID, s.GONDERENID AS GONDEREN_ID, d.netfiyat AS net_fiat, d.nettoplam AS nettutar,"
        " d.kdvli_toplam AS kdvnettutar")
        + kSiparisler + QStringLiteral(" JOIN tb_siparisdetay d ON d.siparis_no = s.siparis_no"
                                       " LEFT JOIN TB_STOKSABIT k ON k.STOK_KODU = d.stok_kodu")
        + where + QStringLiteral(" ORDER BY d.siparis_no, k.STOK_ADI"), p);
}

} // namespace

void addPlasiyerSiparisAnalizProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_SiparisAnaliz"), {kPlasiyer, kBas, kBit}, &siparisAnaliz);
    registry.add(QStringLiteral("ap_SiparisAnalizDetay"), {kPlasiyer, kBas, kBit}, &siparisAnalizDetay);
}

} // namespace companydb::procedures
