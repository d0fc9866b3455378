#include "Procedures.h"

#include "core/Para.h"
#include "db/EmbeddedFunctions.h"

#include <QDate>

#include <array>
#include <map>

namespace companydb::procedures {

namespace {

const QString kPlasiyer = QStringLiteral("@PLASIYERKODU");

// The rep whose figures are asked for; a null or empty code asks for every rep, as the regional
// ageing list does.
struct PlasiyerKosulu {
    QString sql;      // " AND <alias>.plasiyer_kodu = :PLS" or nothing
    db::Params params;
};

PlasiyerKosulu plasiyerKosulu(const db::ProcedureCall &call, const QString &alan)
{
    const QString kod = call.arg(kPlasiyer).toString().trimmed();
    if (kod.isEmpty())
        return {};
    return {QStringLiteral(" AND %1 = :PLS").arg(alan), {{QStringLiteral("PLS"), kod}}};
}

// Months of the current year, first to last inclusive, as a half-open range of ISO dates. A
// first month after the last gives an empty range, so nothing is found; months outside 1..12 are
// held to the year.
std::pair<QString, QString> ayAraligi(qlonglong ilk, qlonglong son)
{
    const int yil = db::embeddedNow().date().year();
    const int a = int(std::clamp<qlonglong>(ilk, 1, 12));
    const int b = int(std::clamp<qlonglong>(son, 1, 12));
    const QDate bas(yil, a, 1);
    const QDate bit = QDate(yil, b, 1).addMonths(1);
    return {bas.toString(Qt::ISODate), bit.toString(Qt::ISODate)};
}

// The rep's premiums of a period, one row per movement of his customers' accounts: invoices earn
// the sales premium, collections (cash, transfer, card, cheque, bill) the collection premium and
// returns take back at the return rate. Rates in percent from tb_prim_oran; amounts in kuruş.
db::ResultSet plasiyerPrim(db::ProcedureCall &call)
{
    const QDate bas = call.toDate(QStringLiteral("@BASLAMA"));
    const QDate bit = call.toDate(QStringLiteral("@BITIS"));
    db::ResultSet rs;
    rs.setColumns({QStringLiteral("TIPI"), QStringLiteral("BELGE_NO"), QStringLiteral("TARIH"),
                   QStringLiteral("VADE_TARIHI"), QStringLiteral("CARI_KOD"), QStringLiteral("CARI_ISIM"),
                   QStringLiteral("ACIKLAMA"), QStringLiteral("TUTAR"), QStringLiteral("PRIM")});
    if (!bas.isValid() || !bit.isValid())
        return rs;

    std::map<QString, double> oranlar;
    const db::ResultSet o = call.db().query(QStringLiteral("SELECT tipi, oran FROM tb_prim_oran"));
    for (int r = 0; r < o.rowCount(); ++r)
        oranlar[o.str(r, 0).toLower()] = o.toDouble(r, 1);

    PlasiyerKosulu k = plasiyerKosulu(call, QStringLiteral("h.plasiyer_kodu"));
    db::Params params = k.params;
    params.push_back({QStringLiteral("BAS"), bas.toString(Qt::ISODate)});
    params.push_back({QStringLiteral("BIT"), bit.addDays(1).toString(Qt::ISODate)});
    const db::ResultSet h = call.db().query(QStringLiteral(
        "SELECT h.hareket_turu, h.belge_no, h.tarih, h.vade_tarihi, h.cari_kod, IFNULL(c.cari_isim, ''),"
        " h.aciklama, h.borc + h.alacak FROM tblcahar h LEFT JOIN tb_carisabit c ON c.cari_kod = h.cari_kod"
        " WHERE h.tarih >= :BAS AND h.tarih < :BIT AND h.hareket_turu IN ('FATURA', 'TAHSILAT', 'CEK', 'IADE')")
        + k.sql + QStringLiteral(" ORDER BY h.tarih, h.inckeyno"), params);
    rs.reserveRows(h.rowCount());
    for (int r = 0; r < h.rowCount(); ++r) {
        const QString tur = h.str(r, 0);
        const QString tipi = tur == QLatin1String("FATURA") ? QStringLiteral("Satis Prim")
                             : tur == QLatin1String("IADE") ? QStringLiteral("Iade Prim")
                                                             : QStringLiteral("Tahsilat Prim");
        const std::int64_t tutar = para::kurus(h.toDouble(r, 7));
        const auto oran = oranlar.find(tipi.toLower());
        const double yuzde = oran == oranlar.end() ? 0.0 : oran->second;
        const std::int64_t prim = std::llround(double(tutar) * yuzde / 100.0);
        rs.appendRow({tipi, h.str(r, 1), h.toDate(r, 2), h.toDate(r, 3), h.str(r, 4), h.str(r, 5), h.str(r, 6),
                      para::tl(tutar), para::tl(prim)});
    }
    return rs;
}

// Net sales by brand of the rep's invoices in the months of the current year: invoice lines less
// return lines at their net price, from the ERP's documents, the brand from the product card.
db::ResultSet plsMarkaAnaliz(db::ProcedureCall &call)
{
    const auto [bas, bit] = ayAraligi(call.toInt(QStringLiteral("@STARTMONTH")), call.toInt(QStringLiteral("@ENDMONTH")));
    PlasiyerKosulu k = plasiyerKosulu(call, QStringLiteral("f.PLA_KODU"));
    db::Params params = k.params;
    params.push_back({QStringLiteral("BAS"), bas});
    params.push_back({QStringLiteral("BIT"), bit});
    const db::ResultSet satir = call.db().query(QStringLiteral(
        "SELECT IFNULL(NULLIF(TRIM(s.MARKA), ''), 'DİĞER') AS marka,"
        " SUM(CASE f.FTIRSIP WHEN '1' THEN 1 ELSE -1 END * h.STHAR_NF * h.STHAR_GCMIK) AS tutar"
        " FROM TBLFATUIRS f"
        " JOIN TBLSTHAR h ON h.STHAR_FTIRSIP = f.FTIRSIP AND h.FISNO = f.FATIRS_NO"
        " LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = h.STOK_KODU"
        " WHERE f.FTIRSIP IN ('1', '2') AND f.TARIH >= :BAS AND f.TARIH < :BIT")
        + k.sql + QStringLiteral(" GROUP BY 1 ORDER BY 2 DESC, 1"), params);
    db::ResultSet rs;
    rs.setColumns({QStringLiteral("marka"), QStringLiteral("satis_tutari")});
    rs.reserveRows(satir.rowCount());
    for (int r = 0; r < satir.rowCount(); ++r)
        rs.appendRow({satir.str(r, 0), para::yuvarla(satir.toDouble(r, 1))});
    return rs;
}

// The returns and each way of collection as a percentage of the rep's invoiced sales in the
// months of the current year; all six rows always, zero when nothing was sold.
db::ResultSet plsOdemeAnalizi(db::ProcedureCall &call)
{
    const auto [bas, bit] = ayAraligi(call.toInt(QStringLiteral("@BAS")), call.toInt(QStringLiteral("@BIT")));
    PlasiyerKosulu k = plasiyerKosulu(call, QStringLiteral("h.plasiyer_kodu"));
    db::Params params = k.params;
    params.push_back({QStringLiteral("BAS"), bas});
    params.push_back({QStringLiteral("BIT"), bit});
    const db::ResultSet t = call.db().query(QStringLiteral(
        "SELECT CASE h.hareket_turu WHEN 'FATURA' THEN 'SATIS' WHEN 'IADE' THEN 'IADE'"
        " WHEN 'CEK' THEN IFNULL(t.odeme_sekli, 'CEK') ELSE IFNULL(t.odeme_sekli, 'NAKIT') END,"
        " SUM(h.borc + h.alacak) FROM tblcahar h LEFT JOIN tb_tahsilat_sekli t ON t.inckeyno = h.inckeyno"
        " WHERE h.tarih >= :BAS AND h.tarih < :BIT AND h.hareket_turu IN ('FATURA', 'IADE', 'TAHSILAT', 'CEK')")
        + k.sql + QStringLiteral(" GROUP BY 1"), params);
    std::map<QString, std::int64_t> toplam;
    for (int r = 0; r < t.rowCount(); ++r)
        toplam[t.str(r, 0)] += para::kurus(t.toDouble(r, 1));
    const std::int64_t satis = toplam[QStringLiteral("SATIS")];

    const std::array<std::pair<const char *, const char *>, 6> kalemler{{{"IADEYUZDE", "IADE"},
                                                                           {"CEKODEMEYUZDE", "CEK"},
                                                                           {"SENETODEMEYUZDE", "SENET"},
                                                                           {"NAKITODEMEYUZDE", "NAKIT"},
                                                                           {"HAVALEODEMEYUZDE", "HAVALE"},
                                                                           {"KKARTIODEMEYUZDE", "KKARTI"}}};
    db::ResultSet rs;
    rs.setColumns({QStringLiteral("ISLEM"), QStringLiteral("MIKTAR")});
    for (const auto &[islem, tur] : kalemler) {
        const std::int64_t tutar = toplam[QString::fromLatin1(tur)];
        const double yuzde = satis > 0 ? para::yuvarla(double(tutar) * 100.0 / double(satis)) : 0.0;
        rs.appendRow({QString::fromLatin1(islem), yuzde});
    }
    return rs;
}

} // namespace

void addPlasiyerAnalizProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_PlasiyerPrim"), {kPlasiyer, QStringLiteral("@BASLAMA"), QStringLiteral("@BITIS")},
                 &plasiyerPrim);
    registry.add(QStringLiteral("ap_PlsMarkaAnaliz"),
                 {kPlasiyer, QStringLiteral("@STARTMONTH"), QStringLiteral("@ENDMONTH")}, &plsMarkaAnaliz);
    registry.add(QStringLiteral("ap_PlsOdemeAnalizi"), {kPlasiyer, QStringLiteral("@BAS"), QStringLiteral("@BIT")},
                 &plsOdemeAnalizi);
}

} // namespace companydb::procedures
