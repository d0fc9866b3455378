#include "SiparisOdeme.h"

#include "SepetSatirlari.h"
#include "SiparisYazma.h"

#include "core/Para.h"
#include "db/DbError.h"
#include "db/EmbeddedFunctions.h"

namespace companydb::procedures {

namespace {

const char *const kDirekPos = "DIREK POS";

// Whether the customer must pay by card before ordering: customers marked PESIN_ODEME do, for a
// positive amount. The amount to pay is the basket's grand total as sent.
db::ResultSet odemeyeYonlendir(db::ProcedureCall &call)
{
    const double amount = para::yuvarla(call.toDouble(QStringLiteral("@TUTAR")));
    const bool cashFirst = call.db().scalar(QStringLiteral("SELECT PESIN_ODEME FROM tb_carisabit WHERE cari_kod = :C"),
                                            {{QStringLiteral("C"), call.str(QStringLiteral("@CARIKOD")).trimmed()}})
                               .toInt() != 0;
    db::ResultSet rs;
    rs.setColumns({QStringLiteral("ODEMEYE_YONLENDIR"), QStringLiteral("ODENECEK_TUTAR")});
    rs.appendRow({cashFirst && para::kurus(amount) > 0 ? 1 : 0, amount});
    return rs;
}

// Records a payment request with the ticked lines as priced now, and gives its number through
// @ODEMENO (also as the one row). 0 means no request was recorded: an unknown customer, no
// ticked line or no amount. The amount recorded is the grand total of the lines recorded; a
// request whose @TUTAR is another amount (the basket changed after the user saw it) is refused,
// so the customer never pays for other goods than the request holds. The basket is not changed.
// A direct card payment (note "DIREK POS", amount 0) belongs to no basket: it is recorded without
// lines for a known customer, and the amount is entered on the payment page.
db::ResultSet odemeIstekKaydet(db::ProcedureCall &call)
{
    const db::Database &db = call.db();
    const SepetKapsami scope = SepetKapsami::fromCall(call);
    const std::int64_t asked = para::kurus(call.toDouble(QStringLiteral("@TUTAR")));
    qlonglong paymentNo = 0;

    db::Transaction tx(db);
    yazmaKilidiAl(db);
    const bool knownCustomer = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_carisabit WHERE cari_kod = :C"),
                                         {{QStringLiteral("C"), scope.customer}}).toInt() > 0;
    const bool direct = asked == 0 && call.str(QStringLiteral("@SIPARISNOT")) == QLatin1String(kDirekPos);
    const QList<SepetSatiri> lines = knownCustomer && !direct ? sepetSatirlari(db, scope, true) : QList<SepetSatiri>();
    const SepetToplamlari totals = sepetToplamlari(lines);
    const std::int64_t amount = para::kurus(totals.gross - totals.totalDiscount + totals.vat);
    if (!lines.isEmpty() && asked > 0 && asked != amount)
        throw db::DbError(QStringLiteral("Ödeme tutarı (%1 TL) sepetteki işaretli ürünlerin tutarından (%2 TL) farklı; "
                                         "ödeme isteği kaydedilmedi.")
                              .arg(para::tl(asked), 0, 'f', 2).arg(para::tl(amount), 0, 'f', 2));
    if (knownCustomer && ((!lines.isEmpty() && asked > 0) || direct)) {
        db.exec(QStringLiteral(
                    "INSERT INTO tb_odemeistek (cari_kodu, plasiyermi, plasiyer_kodu, terminal_no, tumu, siparis_not,"
                    " SEVKTIPI, SEVKFIRMA, GONDERENID, ISNAKLIYE, SUBE_KODU, DEPO_KODU, tutar, tarih)"
                    " VALUES (:CARI, :PM, :PK, :T, :TUMU, :NOT, :SEVKTIPI, :SEVKFIRMA, :GONDEREN, :NAKLIYE, :SUBE, :DEPO,"
                    " :TUTAR, :TARIH)"),
                {{QStringLiteral("CARI"), scope.customer}, {QStringLiteral("PM"), scope.salesRepFlag},
                 {QStringLiteral("PK"), scope.salesRepCode}, {QStringLiteral("T"), scope.terminal},
                 {QStringLiteral("TUMU"), scope.wholeBasket ? 1 : 0},
                 {QStringLiteral("NOT"), call.str(QStringLiteral("@SIPARISNOT"))},
                 {QStringLiteral("SEVKTIPI"), call.str(QStringLiteral("@SEVKTIPI"))},
                 {QStringLiteral("SEVKFIRMA"), call.str(QStringLiteral("@SEVKFIRMA"))},
                 {QStringLiteral("GONDEREN"), call.str(QStringLiteral("@GONDERENID"))},
                 {QStringLiteral("NAKLIYE"), call.toBool(QStringLiteral("@NAKLIYE")) ? 1 : 0},
                 {QStringLiteral("SUBE"), call.toInt(QStringLiteral("@SUBEKODU"))},
                 {QStringLiteral("DEPO"), call.toInt(QStringLiteral("@DEPOKODU"))},
                 {QStringLiteral("TUTAR"), para::tl(amount)},
                 {QStringLiteral("TARIH"), db::embeddedNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
        paymentNo = db.scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
        for (const SepetSatiri &l : lines) {
            db.exec(QStringLiteral("INSERT INTO tb_odemeistekdetay (odeme_no, sepet_key, stok_kodu, miktar, netfiyat,"
                                   " nettoplam, kdvli_toplam) VALUES (:NO, :KEY, :STOK, :MIKTAR, :NET, :TOPLAM, :KDVLI)"),
                    {{QStringLiteral("NO"), paymentNo}, {QStringLiteral("KEY"), l.key},
                     {QStringLiteral("STOK"), l.productCode}, {QStringLiteral("MIKTAR"), l.quantity},
                     {QStringLiteral("NET"), l.netPrice}, {QStringLiteral("TOPLAM"), l.netTotal},
                     {QStringLiteral("KDVLI"), l.netTotalWithVat}});
        }
    }
    tx.commit();

    call.setOutput(QStringLiteral("@ODEMENO"), paymentNo);
    db::ResultSet rs;
    rs.setColumns({QStringLiteral("ODEMENO")});
    rs.appendRow({paymentNo});
    return rs;
}

} // namespace

void addSiparisOdemeProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_OdemeyeYonlendir"),
                 {QStringLiteral("@CARIKOD"), QStringLiteral("@TUTAR"), QStringLiteral("@NAKLIYE"), QStringLiteral("@PLASIYERMI")},
                 &odemeyeYonlendir);
    registry.add(QStringLiteral("ap_OdemeIstekKaydet"),
                 {QStringLiteral("@CARIKOD"), QStringLiteral("@PLASIYERMI"), QStringLiteral("@PLASIYERKODU"),
                  QStringLiteral("@TERMINALNO"), QStringLiteral("@TUMU"), QStringLiteral("@SIPARISNOT"),
                  QStringLiteral("@SEVKTIPI"), QStringLiteral("@SEVKFIRMA"), QStringLiteral("@GONDERENID"),
                  QStringLiteral("@NAKLIYE"), QStringLiteral("@SUBEKODU"), QStringLiteral("@DEPOKODU"),
                  QStringLiteral("@TUTAR"), QStringLiteral("@ODEMENO")},
                 &odemeIstekKaydet);
}

} // namespace companydb::procedures
