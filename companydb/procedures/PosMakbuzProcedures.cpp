#include "Procedures.h"

#include "core/KartNo.h"
#include "core/Para.h"
#include "db/EmbeddedFunctions.h"

namespace companydb::procedures {

namespace {

// How far back ap_PosMessage looks: several ticks of the client's 65-second timer, so a payment
// is not missed while a desk was busy; the client announces each payment only once.
constexpr int kBildirimDakika = 10;

// The card-payment receipts of one customer, oldest first: the client makes the last row (the
// newest receipt) current. The card number leaves the database masked, whatever a row holds.
db::ResultSet bankaMakbuz(db::ProcedureCall &call)
{
    const db::ResultSet kaynak = call.db().query(QStringLiteral(
        "SELECT m.islem_tarihi, m.banka_adi, m.taksit_sayisi, m.kart_sahibi, m.onay_kodu, m.islem_no,"
        " m.komisyonlu_tutar, m.cari_kod, IFNULL(c.cari_isim, ''), m.kart_no, m.ip_adres, m.tutar"
        " FROM tb_banka_makbuz m LEFT JOIN tb_carisabit c ON c.cari_kod = m.cari_kod"
        " WHERE m.cari_kod = :KOD ORDER BY m.islem_tarihi, m.islem_no"),
        {{QStringLiteral("KOD"), call.str(QStringLiteral("@KOD")).trimmed()}});

    db::ResultSet rs;
    rs.setColumns({QStringLiteral("ISLEMTARIHI"), QStringLiteral("BANKAADI"), QStringLiteral("TAKSITSAYISI"),
                   QStringLiteral("KARTUZERINDEKIISIM"), QStringLiteral("ONAYKODU"), QStringLiteral("ISLEMNO"),
                   QStringLiteral("KOMISYONLUTUTAR"), QStringLiteral("CARI_KOD"), QStringLiteral("CARI_ISIM"),
                   QStringLiteral("KARTNO"), QStringLiteral("IPADRES"), QStringLiteral("TUTAR")});
    rs.reserveRows(kaynak.rowCount());
    for (int r = 0; r < kaynak.rowCount(); ++r) {
        rs.beginRow();
        rs.setText(0, kaynak.str(r, 0));
        rs.setText(1, kaynak.str(r, 1));
        rs.setInt(2, kaynak.toInt(r, 2));
        rs.setText(3, kaynak.str(r, 3));
        rs.setText(4, kaynak.str(r, 4));
        rs.setText(5, kaynak.str(r, 5));
        rs.setFloat(6, para::yuvarla(kaynak.toDouble(r, 6)));
        rs.setText(7, kaynak.str(r, 7));
        rs.setText(8, kaynak.str(r, 8));
        rs.setText(9, kartno::maskele(kaynak.str(r, 9)));
        rs.setText(10, kaynak.str(r, 10));
        rs.setFloat(11, para::yuvarla(kaynak.toDouble(r, 11)));
    }
    return rs;
}

// The card payments of the last minutes, newest first: customer code, customer name, the amount
// the customer paid, and the bank's transaction number by which the client tells one payment
// from another. Nothing when no payment came in.
db::ResultSet posMessage(db::ProcedureCall &call)
{
    const QDateTime simdi = db::embeddedNow();
    return call.db().query(QStringLiteral(
        "SELECT m.cari_kod AS CARI_KOD, IFNULL(c.cari_isim, '') AS CARI_ISIM, m.tutar AS TUTAR,"
        " m.islem_no AS ISLEMNO"
        " FROM tb_banka_makbuz m LEFT JOIN tb_carisabit c ON c.cari_kod = m.cari_kod"
        " WHERE m.islem_tarihi > :BAS AND m.islem_tarihi <= :SON"
        " ORDER BY m.islem_tarihi DESC, m.islem_no DESC"),
        {{QStringLiteral("BAS"), simdi.addSecs(-60 * kBildirimDakika).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
         {QStringLiteral("SON"), simdi.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
}

} // namespace

void addPosMakbuzProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_BankaMakbuz"), {QStringLiteral("@KOD")}, &bankaMakbuz);
    registry.add(QStringLiteral("ap_PosMessage"), {}, &posMessage);
}

} // namespace companydb::procedures
