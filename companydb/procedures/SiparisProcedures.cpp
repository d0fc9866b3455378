#include "Procedures.h"
#include "SepetSatirlari.h"
#include "SiparisOdeme.h"
#include "SiparisYazma.h"

#include "core/Para.h"
#include "db/DbError.h"
#include "db/EmbeddedFunctions.h"

#include <QSet>

namespace companydb::procedures {

namespace {

const QStringList kScopeParameters = {QStringLiteral("@CARIKOD"), QStringLiteral("@PLASIYERMI"),
                                      QStringLiteral("@PLASIYERKODU"), QStringLiteral("@TERMINALNO"),
                                      QStringLiteral("@TUMU")};

// Changes one basket line; a line that is gone means another client took it meanwhile, and the
// whole call must then be undone rather than half-done.
void changeLine(const db::Database &db, const QString &sql, const db::Params &params)
{
    if (db.exec(sql, params) != 1)
        throw db::DbError(QStringLiteral("Sepet satırı başka bir işlemle değişti, işlem geri alındı"));
}

// Keeps what the stock could not give, and what became of it, in the missing-items list.
void recordMissing(const db::Database &db, const SepetSatiri &line, double missing, const char *what,
                   const QVariant &orderNo = QVariant())
{
    db.exec(QStringLiteral("INSERT INTO tb_siparis_eksik (cari_kodu, stok_kodu, sepet_key, istenen_miktar, eksik_miktar,"
                           " islem, siparis_no, kayit_id, tarih)"
                           " SELECT cari_kodu, stok_kodu, inckeyno, :ISTENEN, :EKSIK, :ISLEM, :NO, IFNULL(kayit_id, ''), :TARIH"
                           " FROM tb_sepet WHERE inckeyno = :K"),
            {{QStringLiteral("ISTENEN"), line.quantity}, {QStringLiteral("EKSIK"), missing},
             {QStringLiteral("ISLEM"), QString::fromLatin1(what)}, {QStringLiteral("NO"), orderNo},
             {QStringLiteral("TARIH"), db::embeddedNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
             {QStringLiteral("K"), line.key}});
}

// The warehouse an order ships from: the one given in @DEPOKODU, or the first one when none is
// given. The missing-items list, the cancelling step and the order all read it here, so the user
// is asked about the stock of the warehouse the order then takes.
struct SevkDeposu {
    qlonglong code = 0;
    int index = 0; // its stock column in SepetSatiri
};

SevkDeposu sevkDeposu(const db::ProcedureCall &call)
{
    const QList<qlonglong> warehouses = sepetDepolari(call.db());
    const QString given = call.str(QStringLiteral("@DEPOKODU")).trimmed();
    if (given.isEmpty())
        return {warehouses.value(0, 0), 0};
    bool ok = false;
    const qlonglong code = given.toLongLong(&ok);
    const int index = ok ? int(warehouses.indexOf(code)) : -1;
    if (index < 0)
        throw db::DbError(QStringLiteral("Sevk deposu bulunamadı: %1").arg(given));
    return {code, index};
}

// Ticked lines whose quantity the shipping warehouse cannot give in full.
db::ResultSet siparisEksikListesi(db::ProcedureCall &call)
{
    const QList<SepetSatiri> lines = sepetSatirlari(call.db(), SepetKapsami::fromCall(call), true);
    const QList<double> given = stoktanVerilebilir(lines, sevkDeposu(call).index);
    db::ResultSet rs;
    rs.setColumns({QStringLiteral("INCKEYNO"), QStringLiteral("STOK_KODU"), QStringLiteral("STOK_ADI"),
                   QStringLiteral("MARKA"), QStringLiteral("MIKTAR"), QStringLiteral("GONDERILECEK"),
                   QStringLiteral("EKSIKMIKTAR")});
    for (int i = 0; i < lines.size(); ++i) {
        const SepetSatiri &l = lines.at(i);
        const double missing = l.quantity - given.at(i);
        if (missing <= 0)
            continue;
        rs.appendRow({l.key, l.productCode, l.name, l.brand, l.quantity, given.at(i), missing});
    }
    return rs;
}

// "Send what is there, cancel the rest": each ticked line is cut down to what the warehouse can
// give; a line of which nothing can be given is unticked and stays in the basket.
db::ResultSet siparisEksikSilGuncelle(db::ProcedureCall &call)
{
    const db::Database &db = call.db();
    db::Transaction tx(db);
    yazmaKilidiAl(db);
    const QList<SepetSatiri> lines = sepetSatirlari(db, SepetKapsami::fromCall(call), true);
    const QList<double> given = stoktanVerilebilir(lines, sevkDeposu(call).index);
    for (int i = 0; i < lines.size(); ++i) {
        const SepetSatiri &l = lines.at(i);
        if (given.at(i) >= l.quantity)
            continue;
        recordMissing(db, l, l.quantity - given.at(i), "IPTAL");
        if (given.at(i) > 0)
            changeLine(db, QStringLiteral("UPDATE tb_sepet SET miktar = :M WHERE inckeyno = :K"),
                       {{QStringLiteral("M"), given.at(i)}, {QStringLiteral("K"), l.key}});
        else
            changeLine(db, QStringLiteral("UPDATE tb_sepet SET sp_onay = 0 WHERE inckeyno = :K"),
                       {{QStringLiteral("K"), l.key}});
    }
    tx.commit();
    return {};
}

struct OrderLine {
    const SepetSatiri *line;
    double quantity;
    double missing;
};

void insertDetail(const db::Database &db, qlonglong orderNo, const QString &customer, int sequence,
                  const OrderLine &o, qlonglong warehouse)
{
    const SepetSatiri &l = *o.line;
    const double netTotal = para::yuvarla(l.netPrice * o.quantity);
    db.exec(QStringLiteral(
                "INSERT INTO tb_siparisdetay (siparis_no, cari_kodu, SIRA, stok_kodu, miktar, EKSIK_MIKTAR, brutfiyat,"
                " liste_fiat, isk1, isk2, isk3, isk4, isk5, isk6, OZELFIYAT, netfiyat, nettoplam, KDV_ORANI,"
                " kdvli_toplam, DEPO_KODU, sp_not, kayit_id, sepet_zamani)"
                " VALUES (:NO, :CARI, :SIRA, :STOK, :MIKTAR, :EKSIK, :BRUT, :LISTE, :I1, :I2, :I3, :I4, :I5, :I6, :OZEL,"
                " :NET, :NETTOPLAM, :KDV, :KDVLI, :DEPO, :NOT, :KAYIT, :ZAMAN)"),
            {{QStringLiteral("NO"), orderNo}, {QStringLiteral("CARI"), customer}, {QStringLiteral("SIRA"), sequence},
             {QStringLiteral("STOK"), l.productCode}, {QStringLiteral("MIKTAR"), o.quantity},
             {QStringLiteral("EKSIK"), o.missing}, {QStringLiteral("BRUT"), l.grossPrice},
             {QStringLiteral("LISTE"), l.listPrice}, {QStringLiteral("I1"), l.discounts[0]},
             {QStringLiteral("I2"), l.discounts[1]}, {QStringLiteral("I3"), l.discounts[2]},
             {QStringLiteral("I4"), l.discounts[3]}, {QStringLiteral("I5"), l.discounts[4]},
             {QStringLiteral("I6"), l.discounts[5]}, {QStringLiteral("OZEL"), l.specialPrice},
             {QStringLiteral("NET"), l.netPrice}, {QStringLiteral("NETTOPLAM"), netTotal},
             {QStringLiteral("KDV"), l.vatRate},
             {QStringLiteral("KDVLI"), para::yuvarla(netTotal * (100.0 + l.vatRate) / 100.0)},
             {QStringLiteral("DEPO"), warehouse}, {QStringLiteral("NOT"), l.note}, {QStringLiteral("KAYIT"), l.senderId},
             {QStringLiteral("ZAMAN"), l.writtenAt}});
}

// Turns the ticked lines of the scope into one order, all in one transaction: the header, its
// lines, and the basket without them. Balance rule (@SEVKTIPI): "BYOK" orders only what the
// chosen warehouse can give and leaves the rest in the basket, unticked; "BVAR" or empty orders
// every quantity in full and records the part not in stock as the line's balance. Any failure
// leaves the basket as it was and writes no order.
db::ResultSet siparisKaydetDepo(db::ProcedureCall &call)
{
    const db::Database &db = call.db();
    const SepetKapsami scope = SepetKapsami::fromCall(call);
    if (scope.customer.isEmpty())
        throw db::DbError(QStringLiteral("Cari kodu verilmedi"));
    const bool ordersOnlyStock = call.str(QStringLiteral("@SEVKTIPI")).trimmed().toUpper() == QLatin1String("BYOK");

    db::Transaction tx(db);
    yazmaKilidiAl(db);
    const QList<SepetSatiri> lines = sepetSatirlari(db, scope, true);
    if (lines.isEmpty())
        throw db::DbError(QStringLiteral("Sepette sipariş için işaretlenmiş ürün yok"));

    const SevkDeposu depo = sevkDeposu(call);
    const qlonglong warehouse = depo.code;
    const QList<double> given = stoktanVerilebilir(lines, depo.index);

    QList<OrderLine> ordered;
    QList<OrderLine> keptBack; // BYOK: what stays in the basket
    for (int i = 0; i < lines.size(); ++i) {
        const double missing = std::max(0.0, lines.at(i).quantity - given.at(i));
        if (!ordersOnlyStock) {
            ordered.append({&lines.at(i), lines.at(i).quantity, missing});
            continue;
        }
        if (given.at(i) > 0)
            ordered.append({&lines.at(i), given.at(i), 0.0});
        if (missing > 0)
            keptBack.append({&lines.at(i), given.at(i), missing});
    }
    if (ordered.isEmpty())
        throw db::DbError(QStringLiteral("İşaretli ürünlerin hiçbiri stokta olmadığından sipariş oluşturulamadı"));

    const QDateTime now = db::embeddedNow();
    const qlonglong orderNo = db.scalar(QStringLiteral("SELECT IFNULL(MAX(siparis_no), 0) + 1 FROM tb_siparis")).toLongLong();
    const double factor = db.scalar(QStringLiteral("SELECT kl_carpan FROM tb_carisabit WHERE cari_kod = :C"),
                                    {{QStringLiteral("C"), scope.customer}}).toDouble();
    db.exec(QStringLiteral(
                "INSERT INTO tb_siparis (siparis_no, cari_kodu, kayit_carikodu, tarih, kayit_tarihi, plasiyermi,"
                " plasiyer_kodu, terminal_no, GONDERENID, siparis_not, SEVKTIPI, SEVKFIRMA, ISNAKLIYE, SUBE_KODU,"
                " DEPO_KODU, CARICARPAN)"
                " VALUES (:NO, :CARI, :CARI, :TARIH, :ZAMAN, :PM, :PK, :T, :GONDEREN, :NOT, :SEVKTIPI, :SEVKFIRMA,"
                " :NAKLIYE, :SUBE, :DEPO, :CARPAN)"),
            {{QStringLiteral("NO"), orderNo}, {QStringLiteral("CARI"), scope.customer},
             {QStringLiteral("TARIH"), now.date().toString(Qt::ISODate)},
             {QStringLiteral("ZAMAN"), now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
             {QStringLiteral("PM"), scope.salesRepFlag}, {QStringLiteral("PK"), scope.salesRepCode},
             {QStringLiteral("T"), scope.terminal}, {QStringLiteral("GONDEREN"), call.str(QStringLiteral("@GONDERENID"))},
             {QStringLiteral("NOT"), call.str(QStringLiteral("@SIPARISNOT"))},
             {QStringLiteral("SEVKTIPI"), call.str(QStringLiteral("@SEVKTIPI")).trimmed().toUpper()},
             {QStringLiteral("SEVKFIRMA"), call.str(QStringLiteral("@SEVKFIRMA"))},
             {QStringLiteral("NAKLIYE"), call.toBool(QStringLiteral("@NAKLIYE")) ? 1 : 0},
             {QStringLiteral("SUBE"), call.toInt(QStringLiteral("@SUBEKODU"))}, {QStringLiteral("DEPO"), warehouse},
             {QStringLiteral("CARPAN"), factor > 0 ? factor : 1.0}});

    int sequence = 0;
    for (const OrderLine &o : ordered)
        insertDetail(db, orderNo, scope.customer, ++sequence, o, warehouse);
    db.exec(QStringLiteral(
                "UPDATE tb_siparis SET (brut_toplam, iskonto, aratoplam, kdv, genel_toplam) ="
                " (SELECT ROUND(SUM(ROUND(liste_fiat * miktar, 2)), 2),"
                "  ROUND(SUM(ROUND(liste_fiat * miktar, 2)) - SUM(nettoplam), 2), ROUND(SUM(nettoplam), 2),"
                "  ROUND(SUM(kdvli_toplam) - SUM(nettoplam), 2), ROUND(SUM(kdvli_toplam), 2)"
                "  FROM tb_siparisdetay WHERE siparis_no = :NO) WHERE siparis_no = :NO"),
            {{QStringLiteral("NO"), orderNo}});

    // The basket: ordered lines leave it; under BYOK what was not in stock stays, unticked.
    for (const OrderLine &o : ordered) {
        if (o.missing > 0)
            recordMissing(db, *o.line, o.missing, "BAKIYE", orderNo);
    }
    QSet<qlonglong> kept;
    for (const OrderLine &o : keptBack) {
        kept.insert(o.line->key);
        recordMissing(db, *o.line, o.missing, "SEPETTE", orderNo);
        changeLine(db, QStringLiteral("UPDATE tb_sepet SET miktar = :M, sp_onay = 0 WHERE inckeyno = :K"),
                   {{QStringLiteral("M"), o.missing}, {QStringLiteral("K"), o.line->key}});
    }
    for (const OrderLine &o : ordered) {
        if (!kept.contains(o.line->key))
            changeLine(db, QStringLiteral("DELETE FROM tb_sepet WHERE inckeyno = :K"), {{QStringLiteral("K"), o.line->key}});
    }

    QString message = QStringLiteral(" Sipariş No : %1").arg(orderNo);
    if (!keptBack.isEmpty())
        message += QStringLiteral(" (Stokta olmayan %1 kalem sepette bırakıldı.)").arg(keptBack.size());
    tx.commit();
    call.setOutput(QStringLiteral("@MESAJ"), message);

    db::ResultSet rs;
    rs.setColumns({QStringLiteral("SIPARIS_NO"), QStringLiteral("MESAJ")});
    rs.appendRow({orderNo, message});
    return rs;
}

// Shipment types for the order dialog. The first row asks for a choice (the dialog refuses to
// go on while it is selected); SEVK_DETAY tells when the customer last ordered with the type.
db::ResultSet cariSepetSevkTipiGetir(db::ProcedureCall &call)
{
    db::ResultSet rs = call.db().query(
        QStringLiteral(
            "SELECT SEVK_TIPI, SEVK_ACIKLAMA, SEVK_DETAY FROM ("
            " SELECT 'SEÇİNİZ' AS SEVK_TIPI, 'Sevk şeklini seçiniz.' AS SEVK_ACIKLAMA, '' AS SEVK_DETAY, -1 AS SIRA"
            " UNION ALL"
            " SELECT t.SEVK_TIPI, t.SEVK_ACIKLAMA,"
            "  IFNULL((SELECT 'Sipariş No : ' || o.siparis_no || '  ' || o.tarih FROM tb_siparis o"
            "   WHERE o.cari_kodu = :CARIKOD AND o.SEVKFIRMA = t.SEVK_TIPI ORDER BY o.siparis_no DESC LIMIT 1), ''),"
            "  t.SIRA"
            " FROM tb_sevktipi t WHERE t.PASIF = 0 AND (t.PLASIYER_OZEL = 0 OR :TIP <> 0))"
            " ORDER BY SIRA, SEVK_TIPI"),
        {{QStringLiteral("CARIKOD"), call.str(QStringLiteral("@CARIKOD")).trimmed()},
         {QStringLiteral("TIP"), call.toBool(QStringLiteral("@TIP")) ? 1 : 0}});
    return rs;
}

} // namespace

void addSiparisProcedures(db::ProcedureRegistry &registry)
{
    // @DEPOKODU last: callers that give only the five scope values still reach them.
    registry.add(QStringLiteral("ap_SiparisEksikListesi"), kScopeParameters + QStringList{QStringLiteral("@DEPOKODU")},
                 &siparisEksikListesi);
    registry.add(QStringLiteral("ap_SiparisEksikSilGuncelle"), kScopeParameters + QStringList{QStringLiteral("@DEPOKODU")},
                 &siparisEksikSilGuncelle);
    registry.add(QStringLiteral("ap_SiparisKaydetDepo"),
                 kScopeParameters
                     + QStringList{QStringLiteral("@SIPARISNOT"), QStringLiteral("@SEVKTIPI"), QStringLiteral("@SEVKFIRMA"),
                                   QStringLiteral("@NAKLIYE"), QStringLiteral("@SUBEKODU"), QStringLiteral("@DEPOKODU"),
                                   QStringLiteral("@MESAJ"), QStringLiteral("@GONDERENID")},
                 &siparisKaydetDepo);
    registry.add(QStringLiteral("ap_CariSepetSevkTipiGetir"), {QStringLiteral("@CARIKOD"), QStringLiteral("@TIP")},
                 &cariSepetSevkTipiGetir);
    addSiparisOdemeProcedures(registry);
}

} // namespace companydb::procedures
