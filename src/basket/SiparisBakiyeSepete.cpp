/*
 * Moves one open order balance into the customer's basket, at most once per customer, order number
 * and product. In one transaction it looks in tb_siparisbakiyeislem for an earlier IPTAL record
 * with state A; if there is one it stops. Otherwise it writes that record and either adds a new
 * basket line or adds the balance to the customer's existing line for the product. That record is
 * what blocks a second transfer. SiparisBakiyesiniSepeteEkle puts a confirmation question and
 * result messages around the write.
 */
#include "SiparisBakiyeSepete.h"

#include "SepetIslemleri.h"

#include "core/Clock.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "stock/StokBilgi.h"

namespace sepet {

namespace {

void iptalIsleminiYaz(const db::Database &db, const TProgramUser &user, const SiparisBakiyeSatiri &satir,
                      const core::Clock &saat)
{
    // The record that later blocks a repeat: islem IPTAL, durum A, with today's date from the
    // given clock, the sender's id and the terminal number.
    db.exec(QStringLiteral("INSERT INTO tb_siparisbakiyeislem\n"
                           "(cari_kod,islem_tarih,stok_kodu,siparis_no,kalan_miktar,islem,durum,ACIKLAMA,KAYITID,TERMINALNO)\n"
                           "VALUES\n"
                           "(:cari_kod,:islem_tarih,:stok_kodu,:siparis_no,:kalan_miktar,:islem,:durum,:ACIKLAMA,:KAYITID,:TERMINALNO)"),
            {{QStringLiteral("cari_kod"), user.CariKodu},
             {QStringLiteral("islem_tarih"), saat.today()},
             {QStringLiteral("stok_kodu"), satir.stokKodu},
             {QStringLiteral("siparis_no"), satir.fisNo},
             {QStringLiteral("kalan_miktar"), satir.kalanMiktar},
             {QStringLiteral("islem"), QStringLiteral("IPTAL")},
             {QStringLiteral("durum"), QStringLiteral("A")},
             {QStringLiteral("ACIKLAMA"), QStringLiteral("Sepete eklendi.")},
             {QStringLiteral("KAYITID"), user.gonderenId()},
             {QStringLiteral("TERMINALNO"), user.TerninalNo}});
}

// The line keeps its discount, note and special price; the quantity grows by the balance and the
// writer becomes this user, as when the quantity dialog changes a line.
void mevcutSatiraEkle(const db::Database &db, const TProgramUser &user, const db::ResultSet &mevcut,
                      const SiparisBakiyeSatiri &satir)
{
    // Only row 0 of the existing lines is used. The quantity becomes the old quantity plus the
    // balance, for example 3 + 2 = 5. A failed update throws DbError with SatirDegistiMesaji, so
    // the transaction is never committed.
    if (!SepetSatiriGuncelle(db, user, mevcut.toInt(0, QStringLiteral("inckeyno")),
                             {satir.stokKodu, mevcut.toDouble(0, QStringLiteral("miktar")) + satir.kalanMiktar,
                              mevcut.toDouble(0, QStringLiteral("cep_isk")), mevcut.str(0, QStringLiteral("sp_not")),
                              mevcut.toDouble(0, QStringLiteral("OZELFIYAT"))}))
        throw db::DbError(SatirDegistiMesaji());
}

bool dahaOnceGonderildi(const db::Database &db, const TProgramUser &user, const SiparisBakiyeSatiri &satir)
{
    // Any matching record, even one, counts as already transferred.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisbakiyeislem WHERE cari_kod=:cari_kod"
                                    " AND siparis_no=:siparis_no AND stok_kodu=:stok_kodu AND islem='IPTAL' AND durum='A'"),
                     {{QStringLiteral("cari_kod"), user.CariKodu},
                      {QStringLiteral("siparis_no"), satir.fisNo},
                      {QStringLiteral("stok_kodu"), satir.stokKodu}})
               .toInt()
        > 0;
}

} // namespace

BakiyeSepetSonucu SiparisBakiyesiniSepeteYaz(const db::Database &db, const TProgramUser &user,
                                             const SiparisBakiyeSatiri &satir, const core::Clock &saat)
{
    // commit is called only at the end; the early return and every throw leave without calling it.
    db::Transaction islem(db);
    if (dahaOnceGonderildi(db, user, satir))
        return BakiyeSepetSonucu::ZatenEklendi;
    iptalIsleminiYaz(db, user, satir, saat);
    // The line the quantity dialog would change: the customer's line of this product.
    const db::ResultSet mevcut = db.query(
        QStringLiteral("SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not,OZELFIYAT from tb_sepet where stok_kodu=:stok_kodu\n"
                       "and cari_kodu=:cari_kodu"),
        {{QStringLiteral("stok_kodu"), satir.stokKodu}, {QStringLiteral("cari_kodu"), user.CariKodu}});
    BakiyeSepetSonucu sonuc = BakiyeSepetSonucu::YeniSatir;
    if (mevcut.isEmpty()) {
        // A new line gets zero discount, zero special price and the note "Sipariş Bakiyeden".
        if (!SepetSatiriEkle(db, user, {satir.stokKodu, satir.kalanMiktar, 0.0, QStringLiteral("Sipariş Bakiyeden"), 0.0}))
            throw db::DbError(SatirDegistiMesaji());
    } else {
        mevcutSatiraEkle(db, user, mevcut, satir);
        sonuc = BakiyeSepetSonucu::MevcutSatir;
    }
    islem.commit();
    return sonuc;
}

QString BakiyeZatenEklendiMesaji(const SiparisBakiyeSatiri &satir)
{
    return QStringLiteral("Bu sipariş bakiyesi (Sipariş No : ") + satir.fisNo + QStringLiteral(", Stok Kodu : ") + satir.stokKodu
        + QStringLiteral(") daha önce sepete eklenmiş; tekrar eklenmedi.");
}

QString BakiyeEklendiMesaji(const SiparisBakiyeSatiri &satir)
{
    return QStringLiteral("Sipariş Bakiyesi ") + satir.stokKodu + QStringLiteral(" Kodlu stok ")
        + SayiMetni(satir.kalanMiktar) + QStringLiteral(" adet olarak eklendi");
}

bool SiparisBakiyesiniSepeteEkle(const db::Database &db, const TProgramUser &user,
                                 const std::optional<SiparisBakiyeSatiri> &satir, const core::Clock &saat)
{
    // The question comes before the check on satir, so an empty line is still asked about and then
    // returns false.
    if (!SorguGoster(QStringLiteral("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz")))
        return false;
    if (!satir)
        return false;
    // An already transferred balance shows a warning and returns false; a fresh transfer shows the
    // added quantity and returns true.
    if (SiparisBakiyesiniSepeteYaz(db, user, *satir, saat) == BakiyeSepetSonucu::ZatenEklendi) {
        UyariGoster(BakiyeZatenEklendiMesaji(*satir), Dikkat);
        return false;
    }
    UyariGoster(BakiyeEklendiMesaji(*satir), Olumlu);
    return true;
}

} // namespace sepet
