#include "Procedures.h"

#include "core/Para.h"
#include "db/EmbeddedFunctions.h"

#include <QDate>

namespace companydb::procedures {

namespace {

const QString kCariKod = QStringLiteral("@CARIKOD");

// The statement's one-letter movement types, as the ERP keeps them: B an invoice, C a return
// invoice, D cash, G a customer's cheque. The invoice detail opens for B and C only.
QString hareketTuru(const QString &tur)
{
    if (tur == QLatin1String("FATURA"))
        return QStringLiteral("B");
    if (tur == QLatin1String("IADE"))
        return QStringLiteral("C");
    if (tur == QLatin1String("TAHSILAT"))
        return QStringLiteral("D");
    if (tur == QLatin1String("CEK"))
        return QStringLiteral("G");
    return tur.left(1);
}

struct Toplamlar {
    std::int64_t borc = 0, alacak = 0; // kuruş
};

// A customer's movements in date order with the running balance; the sums in whole kuruş so that
// the balance of a long account does not drift. An empty range gives no rows and zero totals.
db::ResultSet hareketler(const db::Database &db, const QString &cari, const QString &ilk, const QString &son,
                         Toplamlar &toplam)
{
    const db::ResultSet kaynak = db.query(QStringLiteral(
        "SELECT h.tarih, h.belge_no, h.aciklama, h.plasiyer_kodu, h.vade_tarihi, h.borc, h.alacak,"
        " IFNULL(b.ebelge_uuid, ''), IFNULL(b.ebelge_tip, ''), IFNULL(b.kargo_url, ''), h.hareket_turu"
        " FROM tblcahar h LEFT JOIN tblcahar_belge b ON b.inckeyno = h.inckeyno"
        " WHERE h.cari_kod = :CARI AND h.tarih >= :ILK AND h.tarih <= :SON ORDER BY h.tarih, h.inckeyno"),
        {{QStringLiteral("CARI"), cari}, {QStringLiteral("ILK"), ilk}, {QStringLiteral("SON"), son}});

    db::ResultSet rs;
    rs.setColumns({QStringLiteral("TARIH"), QStringLiteral("BELGE_NO"), QStringLiteral("ACIKLAMA"),
                   QStringLiteral("PLASIYER_KODU"), QStringLiteral("VADE_TARIHI"), QStringLiteral("BORC"),
                   QStringLiteral("ALACAK"), QStringLiteral("BAKIYE"), QStringLiteral("EBELGE"), QStringLiteral("KARGO"),
                   QStringLiteral("UUID"), QStringLiteral("TIP"), QStringLiteral("KARGOHTML"),
                   QStringLiteral("HAREKET_TURU")});
    rs.reserveRows(kaynak.rowCount());
    for (int r = 0; r < kaynak.rowCount(); ++r) {
        const std::int64_t borc = para::kurus(kaynak.toDouble(r, 5));
        const std::int64_t alacak = para::kurus(kaynak.toDouble(r, 6));
        toplam.borc += borc;
        toplam.alacak += alacak;
        const QString uuid = kaynak.str(r, 7);
        const QString kargo = kaynak.str(r, 9);
        rs.beginRow();
        int c = 0;
        rs.setText(c++, kaynak.str(r, 0));
        rs.setText(c++, kaynak.str(r, 1));
        rs.setText(c++, kaynak.str(r, 2));
        rs.setText(c++, kaynak.str(r, 3));
        rs.setText(c++, kaynak.str(r, 4));
        rs.setFloat(c++, para::tl(borc));
        rs.setFloat(c++, para::tl(alacak));
        rs.setFloat(c++, para::tl(toplam.borc - toplam.alacak));
        rs.setText(c++, uuid.isEmpty() ? QString() : QStringLiteral("Getir"));
        rs.setText(c++, kargo.isEmpty() ? QString() : QStringLiteral("Getir"));
        rs.setText(c++, uuid);
        rs.setText(c++, kaynak.str(r, 8));
        rs.setText(c++, kargo);
        rs.setText(c++, hareketTuru(kaynak.str(r, 10)));
    }
    return rs;
}

const QString kIlk = QStringLiteral("0000-01-01");
const QString kSon = QStringLiteral("9999-12-31");

// The statement: every movement of the customer, the debit and credit totals as outputs.
db::ResultSet cariHareket(db::ProcedureCall &call)
{
    Toplamlar toplam;
    db::ResultSet rs = hareketler(call.db(), call.str(kCariKod).trimmed(), kIlk, kSon, toplam);
    call.setOutput(QStringLiteral("@TBORC"), para::tl(toplam.borc));
    call.setOutput(QStringLiteral("@TALACAK"), para::tl(toplam.alacak));
    return rs;
}

// The printed statement: the same rows, and the customer block of its heading as outputs.
db::ResultSet cariHareketDokumu(db::ProcedureCall &call)
{
    const QString cari = call.str(kCariKod).trimmed();
    Toplamlar toplam;
    db::ResultSet rs = hareketler(call.db(), cari, kIlk, kSon, toplam);
    call.setOutput(QStringLiteral("@TBORC"), para::tl(toplam.borc));
    call.setOutput(QStringLiteral("@TALACAK"), para::tl(toplam.alacak));
    const db::ResultSet musteri = call.db().query(
        QStringLiteral("SELECT cari_isim, adres1, il, ilce, tel1 FROM tb_carisabit WHERE cari_kod = :CARI"),
        {{QStringLiteral("CARI"), cari}});
    const bool var = musteri.rowCount() > 0;
    const auto alan = [&](int c) { return var ? musteri.str(0, c) : QString(); };
    call.setOutput(QStringLiteral("@CARIISIM"), alan(0));
    call.setOutput(QStringLiteral("@CARIADRES"), alan(1));
    call.setOutput(QStringLiteral("@CARIL"), alan(2));
    call.setOutput(QStringLiteral("@CARIILCE"), alan(3));
    call.setOutput(QStringLiteral("@CARITEL"), alan(4));
    return rs;
}

// The calendar year before the database's today.
std::pair<QString, QString> oncekiSene()
{
    const int yil = db::embeddedNow().date().year() - 1;
    return {QDate(yil, 1, 1).toString(Qt::ISODate), QDate(yil, 12, 31).toString(Qt::ISODate) + QStringLiteral("T99")};
}

db::ResultSet oncekiSeneCariHareket(db::ProcedureCall &call)
{
    const auto [ilk, son] = oncekiSene();
    Toplamlar toplam;
    return hareketler(call.db(), call.str(kCariKod).trimmed(), ilk, son, toplam);
}

// One row: the previous year's debit and credit totals, 0 when the year had no movement.
db::ResultSet oncekiSeneCariToplam(db::ProcedureCall &call)
{
    const auto [ilk, son] = oncekiSene();
    Toplamlar toplam;
    hareketler(call.db(), call.str(kCariKod).trimmed(), ilk, son, toplam);
    db::ResultSet rs;
    rs.setColumns({QStringLiteral("TOPLAM_BORC"), QStringLiteral("TOPLAM_ALACAK")});
    rs.beginRow();
    rs.setFloat(0, para::tl(toplam.borc));
    rs.setFloat(1, para::tl(toplam.alacak));
    return rs;
}

} // namespace

void addCariHareketProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_CariHareket"), {kCariKod, QStringLiteral("@TBORC"), QStringLiteral("@TALACAK")},
                 &cariHareket);
    registry.add(QStringLiteral("ap_CariHareketDokumu"),
                 {kCariKod, QStringLiteral("@TBORC"), QStringLiteral("@TALACAK"), QStringLiteral("@CARIISIM"),
                  QStringLiteral("@CARIADRES"), QStringLiteral("@CARIL"), QStringLiteral("@CARIILCE"),
                  QStringLiteral("@CARITEL")},
                 &cariHareketDokumu);
    registry.add(QStringLiteral("ap_OncekiSeneCariHareket"), {kCariKod}, &oncekiSeneCariHareket);
    registry.add(QStringLiteral("ap_OncekiSeneCariToplam"), {kCariKod}, &oncekiSeneCariToplam);
}

} // namespace companydb::procedures
