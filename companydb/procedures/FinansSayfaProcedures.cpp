#include "Procedures.h"
#include "AcikBorclar.h"

#include "core/Para.h"
#include "db/EmbeddedFunctions.h"

#include <QDate>

#include <algorithm>

namespace companydb::procedures {

namespace {

const QString kCariKod = QStringLiteral("@CARIKOD");

// A BA/BS form lists a counterparty's month only when its documents reach this amount before VAT.
constexpr std::int64_t kBabsSinirKurus = 500000;

QString bugun() { return db::embeddedNow().date().toString(Qt::ISODate); }

const QString kEvrakKolonlari = QStringLiteral(
    "SELECT evrak_tipi AS EVRAK_TIPI, evrak_no AS EVRAKNO, vade_tarih AS VADETARIH, asil_borclu AS ASIL_BORCLU,"
    " tutar AS TUTAR, evrak_bilgi AS EVRAK_BILGI, ciro_tarih AS CIRO_TARIH, ciro_isim AS CIRO_ISIM,"
    " seri_no AS SERINO FROM tb_ceksenet WHERE cari_kod = :CARI AND durum = 'P'");

// The customer's cheques and bills still waiting to be collected, the earliest due first; those
// past their due date but not collected are among them.
db::ResultSet cekSenet(db::ProcedureCall &call)
{
    return call.db().query(kEvrakKolonlari + QStringLiteral(" ORDER BY vade_tarih, inckeyno"),
                           {{QStringLiteral("CARI"), call.str(kCariKod).trimmed()}});
}

// The pending documents that fall due today.
db::ResultSet cekSenetBuGun(db::ProcedureCall &call)
{
    return call.db().query(kEvrakKolonlari + QStringLiteral(" AND vade_tarih = :BUGUN ORDER BY inckeyno"),
                           {{QStringLiteral("CARI"), call.str(kCariKod).trimmed()}, {QStringLiteral("BUGUN"), bugun()}});
}

// BA (documents bought from the counterparty) and BS (documents sold to it) by month, from the
// ERP's invoices since the start of the previous year: the number of documents and their total
// before VAT, summed in kuruş. A null or empty code lists every customer.
db::ResultSet babs(db::ProcedureCall &call)
{
    const QString cari = call.str(kCariKod).trimmed();
    const QString ilk = QDate(db::embeddedNow().date().year() - 1, 1, 1).toString(Qt::ISODate);
    db::Params params{{QStringLiteral("ILK"), ilk}, {QStringLiteral("SINIR"), qlonglong(kBabsSinirKurus)}};
    QString kosul;
    if (!cari.isEmpty()) {
        kosul = QStringLiteral(" AND f.CARI_KODU = :CARI");
        params.push_back({QStringLiteral("CARI"), cari});
    }
    const db::ResultSet kaynak = call.db().query(QStringLiteral(
        "SELECT f.CARI_KODU, IFNULL(c.cari_isim, ''), IFNULL(c.vergi_dairesi, ''), IFNULL(c.vergi_no, ''),"
        " substr(f.TARIH, 1, 7) AS ay, COUNT(*), CASE f.FTIRSIP WHEN '2' THEN 'BA' ELSE 'BS' END AS tip,"
        " SUM(CAST(ROUND((f.GENELTOPLAM - f.KDV) * 100) AS INTEGER)) AS net"
        " FROM TBLFATUIRS f LEFT JOIN tb_carisabit c ON c.cari_kod = f.CARI_KODU"
        " WHERE f.FTIRSIP IN ('1', '2') AND f.TARIH >= :ILK") + kosul + QStringLiteral(
        " GROUP BY f.CARI_KODU, ay, tip HAVING net >= :SINIR ORDER BY f.CARI_KODU, ay, tip"), params);

    db::ResultSet rs;
    rs.setColumns({QStringLiteral("CARI_KODU"), QStringLiteral("CARI_ISIM"), QStringLiteral("vergi_dairesi"),
                   QStringLiteral("vergi_no"), QStringLiteral("AY"), QStringLiteral("BELGE_ADEDI"), QStringLiteral("TIP"),
                   QStringLiteral("NETTOPLAM")});
    rs.reserveRows(kaynak.rowCount());
    for (int r = 0; r < kaynak.rowCount(); ++r) {
        rs.beginRow();
        for (int c = 0; c < 5; ++c)
            rs.setText(c, kaynak.str(r, c));
        rs.setInt(5, kaynak.toInt(r, 5));
        rs.setText(6, kaynak.str(r, 6));
        rs.setFloat(7, para::tl(qlonglong(kaynak.toDouble(r, 7))));
    }
    return rs;
}

// The accounts customers pay into, as the accounting lists them.
db::ResultSet bankaBilgileri(db::ProcedureCall &call)
{
    return call.db().query(QStringLiteral(
        "SELECT banka_adi, subesi, hesap_no, iban_no, aciklama FROM tb_bankahesap WHERE aktif <> 0"
        " ORDER BY sira, hesap_id"));
}

// The points the customer earned and spent, in date order.
db::ResultSet puan(db::ProcedureCall &call)
{
    return call.db().query(QStringLiteral(
        "SELECT tarih AS TARIH, belge_no AS BELGE_NO, aciklama AS ACIKLAMA, puan AS PUAN FROM tb_puan"
        " WHERE cari_kod = :CARI ORDER BY tarih, inckeyno"),
        {{QStringLiteral("CARI"), call.str(kCariKod).trimmed()}});
}

// One row: S1, the part of the open debit that is more than @VADE days past its due date.
db::ResultSet vadeKontrolSistemi(db::ProcedureCall &call)
{
    const QString cari = call.str(kCariKod).trimmed();
    const qlonglong gun = std::max<qlonglong>(0, call.toInt(QStringLiteral("@VADE")));
    std::int64_t geciken = 0;
    for (const AcikBorc &b : acikBorclar(cariHareketleri(call.db(), cari), db::embeddedNow().date()))
        if (b.gun > gun)
            geciken += b.acik;
    db::ResultSet rs;
    rs.setColumns({QStringLiteral("S1")});
    rs.beginRow();
    rs.setFloat(0, para::tl(geciken));
    return rs;
}

} // namespace

void addFinansSayfaProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_CekSenet"), {kCariKod}, &cekSenet);
    registry.add(QStringLiteral("ap_CekSenet_BuGun"), {kCariKod}, &cekSenetBuGun);
    registry.add(QStringLiteral("ap_BABS"), {kCariKod}, &babs);
    registry.add(QStringLiteral("ap_BankaBilgileri"), {}, &bankaBilgileri);
    registry.add(QStringLiteral("ap_Puan"), {kCariKod}, &puan);
    registry.add(QStringLiteral("ap_VadeKontrolSistemi"), {kCariKod, QStringLiteral("@VADE")}, &vadeKontrolSistemi);
}

} // namespace companydb::procedures
