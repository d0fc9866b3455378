/*
 * Builds and runs the basket's statements, taking whose basket it is from TProgramUser. tumu
 * chooses between the customer's whole basket and, in the statements written here, only the rows
 * that match this user's plasiyermi, plasiyer code and terminal. Inserts and updates of a line
 * bind the same writer fields through one helper. Both report whether a row was written, so the
 * caller can reread a line that another terminal changed first. The quick customer query is
 * returned as text with its parameters, so the caller runs it.
 */
#include "SepetIslemleri.h"

#include "core/ProgramUser.h"
#include "core/Utilities.h"
#include "login/CanliBaglanti.h"

namespace sepet {

void KapsamParametreleri(db::StoredProc &sp, const TProgramUser &user, bool tumu)
{
    // Adds the five inputs by name. The terminal number and tumu get explicit integer and boolean
    // types; the others take their type from the value.
    sp.in(QStringLiteral("@CARIKOD"), user.CariKodu)
        .in(QStringLiteral("@PLASIYERMI"), user.Plasiyermi)
        .in(QStringLiteral("@PLASIYERKODU"), user.PlasiyerKodu)
        .in(QStringLiteral("@TERMINALNO"), user.TerninalNo, db::DbType::Integer)
        .in(QStringLiteral("@TUMU"), tumu, db::DbType::Boolean);
}

SepetSonucu SepetAc(const db::Database &db, const TProgramUser &user, bool tumu)
{
    db::StoredProc sp(db, QStringLiteral("ap_Sepet"));
    // Cleared first, so the parameter list holds only what this call adds.
    sp.clearParams();
    KapsamParametreleri(sp, user, tumu);
    // The four totals come back as float output parameters. They are read only after open.
    sp.out(QStringLiteral("@BRUTTUTAR"), db::DbType::Float)
        .out(QStringLiteral("@SATIRISK"), db::DbType::Float)
        .out(QStringLiteral("@TOPLAMISK"), db::DbType::Float)
        .out(QStringLiteral("@KDV"), db::DbType::Float);
    SepetSonucu sonuc;
    sonuc.satirlar = sp.open();
    // On an empty result the totals are left at zero rather than taken from the outputs.
    if (!sonuc.satirlar.isEmpty()) {
        sonuc.toplamlar.brutTutar = sp.output(QStringLiteral("@BRUTTUTAR")).toDouble();
        sonuc.toplamlar.satirIskonto = sp.output(QStringLiteral("@SATIRISK")).toDouble();
        sonuc.toplamlar.iskonto = sp.output(QStringLiteral("@TOPLAMISK")).toDouble();
        sonuc.toplamlar.kdv = sp.output(QStringLiteral("@KDV")).toDouble();
    }
    return sonuc;
}

void OnayYaz(const db::Database &db, qlonglong inckeyno, bool onay)
{
    // The tick is stored as 1 or 0. The line is found by its key alone.
    db.exec(QStringLiteral("update tb_sepet set sp_onay=:sp_onay where inckeyno=:inckeyno"),
            {{QStringLiteral("sp_onay"), onay ? 1 : 0}, {QStringLiteral("inckeyno"), inckeyno}});
}

int TumunuIsaretle(const db::Database &db, const TProgramUser &user, bool tumu, bool onay)
{
    // The customer filter always applies. Without tumu, three more conditions narrow the change to
    // this user's lines on this terminal.
    QString metin = QStringLiteral("update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu");
    db::Params p{{QStringLiteral("onay"), onay ? 1 : 0}, {QStringLiteral("cari_kodu"), user.CariKodu}};
    if (!tumu) {
        metin += QStringLiteral("\nand plasiyermi=:plasiyermi and plasiyer_kodu=:plasiyer_kodu and terminal_no=:terminal_no");
        p.push_back({QStringLiteral("plasiyermi"), user.Plasiyermi});
        p.push_back({QStringLiteral("plasiyer_kodu"), user.PlasiyerKodu});
        p.push_back({QStringLiteral("terminal_no"), user.TerninalNo});
    }
    // Returns the number of rows changed, which is 0 when nothing matched.
    return db.exec(metin, p);
}

void SepetSil(const db::Database &db, const TProgramUser &user, bool tumu)
{
    // Passes the same five values as KapsamParametreleri, bound into a plain EXEC rather than
    // through StoredProc.
    db.exec(QStringLiteral("EXEC ap_SepetDelete :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU"),
            {{QStringLiteral("CARIKOD"), user.CariKodu},
             {QStringLiteral("PLASIYERMI"), user.Plasiyermi},
             {QStringLiteral("PLASIYERKODU"), user.PlasiyerKodu},
             {QStringLiteral("TERMINALNO"), user.TerninalNo},
             {QStringLiteral("TUMU"), tumu}});
}

void SatirSil(const db::Database &db, qlonglong inckeyno)
{
    db.exec(QStringLiteral("EXEC ap_SepetDeleteID :KEY"), {{QStringLiteral("KEY"), inckeyno}});
}

HizliCariSorgusu HizliCariSorgusuOlustur(HizliCariModu mod, const QString &aramaMetni,
                                         const QStringList &plasiyerKisit, int vadeGecmisGun,
                                         const QString &veritabaniAdi, db::ConnectionSettings::Kind arkaUc)
{
    HizliCariSorgusu s;
    // WHERE 1=1 lets every mode and the caller's restriction lines append their conditions with
    // AND. GECIKME is computed per customer from its balance and the bound VADE.
    QStringList satirlar{QStringLiteral(
        "SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU,BAKIYE,dbo.af_YaslandirmaToplami(CARI_KOD,BAKIYE,:VADE,720) as GECIKME "
        "from VW_CARIBAKIYE WHERE 1=1")};
    // VADE is bound in every mode because the select list itself uses it.
    s.parametreler.push_back({QStringLiteral("VADE"), vadeGecmisGun});
    switch (mod) {
    case HizliCariModu::Sepet:
        satirlar << QStringLiteral("AND CARI_KOD IN (SELECT CARI_KODU FROM TB_SEPET)");
        break;
    case HizliCariModu::Ara:
        // The typed text is bound, never pasted into the statement.
        satirlar << QStringLiteral("AND CARI_KOD + CARI_ISIM LIKE :ARA");
        // The text is wrapped in % for a contains match over the code and name joined together,
        // after HarfDuzelt.
        s.parametreler.push_back({QStringLiteral("ARA"), QStringLiteral("%") + HarfDuzelt(aramaMetni) + QStringLiteral("%")});
        break;
    case HizliCariModu::Online:
        // Only the minute count from kCanliSureDakika is pasted into the text. The database name
        // stays bound.
        if (arkaUc == db::ConnectionSettings::Kind::Embedded) {
            // Rows that were not refreshed lately belong to clients that ended without removing them.
            satirlar << QStringLiteral("AND CARI_KOD IN (SELECT CARI_KOD FROM vw_online_cari WHERE VERITABANI = :DBFILTER"
                                       " AND SON_GORULME >= DATEADD(mi, -%1, GETDATE()))")
                            .arg(canli::kCanliSureDakika);
            s.parametreler.push_back({QStringLiteral("DBFILTER"), veritabaniAdi});
            // This break skips the SQL Server session query below.
            break;
        }
        // A session counts when the part of its program name before ".t" is a code in
        // TB_CARISABIT. For example, "C001.t…" gives PATINDEX 5, and SUBSTRING from 0 for 5 yields
        // "C001". The session must also be on the bound database.
        satirlar << QStringLiteral("AND CARI_KOD IN (SELECT CARI_KOD\tfrom master.sys.dm_exec_connections")
                 << QStringLiteral("inner join master.sys.sysprocesses on (spid = session_id)")
                 << QStringLiteral("INNER JOIN TB_CARISABIT ON (SUBSTRING(program_name,0,PATINDEX ('%.t%',program_name)) = TB_CARISABIT.CARI_KOD)")
                 << QStringLiteral("AND DB_NAME(dbid)=:DBFILTER AND\tdbid>0  AND program_name <> '' AND program_name LIKE '%.t%')");
        s.parametreler.push_back({QStringLiteral("DBFILTER"), veritabaniAdi});
        break;
    case HizliCariModu::Tumu:
        break;
    }
    // The caller's restriction lines go in unchanged after the mode condition and before ORDER BY.
    // An empty list adds nothing.
    satirlar << plasiyerKisit << QStringLiteral("ORDER BY CARI_KOD");
    s.metin = satirlar.join(QLatin1Char('\n'));
    return s;
}

db::ConnectionSettings::Kind ArkaUc(const db::Database &db)
{
    // Any kind other than "embedded" is treated as SQL Server.
    return db.kind() == QLatin1String("embedded") ? db::ConnectionSettings::Kind::Embedded
                                                  : db::ConnectionSettings::Kind::SqlServer;
}

namespace {

db::Params satirParametreleri(const TProgramUser &user, const SepetSatiri &satir)
{
    // Both the insert and the update take these bindings, so either one stamps the line with the
    // current user as writer, with gonderenId as kayit_id.
    return {{QStringLiteral("miktar"), satir.miktar},
            {QStringLiteral("plasiyermi"), user.Plasiyermi},
            {QStringLiteral("plasiyer_kodu"), user.PlasiyerKodu},
            {QStringLiteral("terminal_no"), user.TerninalNo},
            {QStringLiteral("cep_isk"), satir.cepIsk},
            {QStringLiteral("kayit_id"), user.gonderenId()},
            {QStringLiteral("sp_not"), satir.not_},
            {QStringLiteral("OZELFIYAT"), satir.ozelFiyat}};
}

} // namespace

QString SatirDegistiMesaji()
{
    return QStringLiteral("Bu ürünün sepet satırı siz düzenlerken değişti (başka bir ekrandan sipariş edildi, silindi ya da "
                          "eklendi). Satır yeniden okundu; miktarı kontrol edip tekrar kaydediniz.");
}

// exec returns the rows affected. A result of 0 means the not-exists check found a line for this
// customer and product.
bool SepetSatiriEkle(const db::Database &db, const TProgramUser &user, const SepetSatiri &satir)
{
    db::Params p = satirParametreleri(user, satir);
    p.push_back({QStringLiteral("cari_kodu"), user.CariKodu});
    p.push_back({QStringLiteral("stok_kodu"), satir.stokKodu});
    // One line per customer and product (a unique index holds it too): a line another terminal
    // wrote meanwhile is not doubled.
    return db.exec(QStringLiteral("insert into tb_sepet\n"
                                  "(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not,OZELFIYAT)\n"
                                  "select\n"
                                  ":cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_isk,:kayit_id,:sp_not,:OZELFIYAT\n"
                                  "where not exists (select 1 from tb_sepet where cari_kodu=:cari_kodu and stok_kodu=:stok_kodu)"),
                   p)
        > 0;
}

bool SepetSatiriGuncelle(const db::Database &db, const TProgramUser &user, qlonglong inckeyno, const SepetSatiri &satir)
{
    db::Params p = satirParametreleri(user, satir);
    p.push_back({QStringLiteral("inckeyno"), inckeyno});
    p.push_back({QStringLiteral("cari_kodu"), user.CariKodu});
    p.push_back({QStringLiteral("stok_kodu"), satir.stokKodu});
    // The key must still belong to this customer's line of this product. A line that was deleted
    // or ordered meanwhile matches nothing, so 0 rows change and false is returned. miktar
    // replaces the stored quantity; it is not added to it.
    return db.exec(QStringLiteral("update tb_sepet set\n"
                                  "     miktar=:miktar,\n"
                                  "     cep_isk=:cep_isk,\n"
                                  "     plasiyermi=:plasiyermi,\n"
                                  "     plasiyer_kodu=:plasiyer_kodu,\n"
                                  "     terminal_no=:terminal_no,\n"
                                  "     kayit_id=:kayit_id,\n"
                                  "     sp_not =:sp_not,\n"
                                  "     OZELFIYAT =:OZELFIYAT\n"
                                  "where \n"
                                  "    inckeyno =:inckeyno and cari_kodu=:cari_kodu and stok_kodu=:stok_kodu"),
                   p)
        > 0;
}

} // namespace sepet
