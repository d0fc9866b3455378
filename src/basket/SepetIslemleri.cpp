#include "SepetIslemleri.h"

#include "core/ProgramUser.h"
#include "core/Utilities.h"

namespace sepet {

namespace {

void kullaniciParametreleri(db::StoredProc &sp, const TProgramUser &user, bool tumu)
{
    sp.in(QStringLiteral("@CARIKOD"), user.CariKodu)
        .in(QStringLiteral("@PLASIYERMI"), user.Plasiyermi)
        .in(QStringLiteral("@PLASIYERKODU"), user.PlasiyerKodu)
        .in(QStringLiteral("@TERMINALNO"), user.TerninalNo, db::DbType::Integer)
        .in(QStringLiteral("@TUMU"), tumu, db::DbType::Boolean);
}

} // namespace

SepetSonucu SepetAc(const db::Database &db, const TProgramUser &user, bool tumu)
{
    db::StoredProc sp(db, QStringLiteral("ap_Sepet"));
    sp.clearParams();
    kullaniciParametreleri(sp, user, tumu);
    sp.out(QStringLiteral("@BRUTTUTAR"), db::DbType::Float)
        .out(QStringLiteral("@SATIRISK"), db::DbType::Float)
        .out(QStringLiteral("@TOPLAMISK"), db::DbType::Float)
        .out(QStringLiteral("@KDV"), db::DbType::Float);
    SepetSonucu sonuc;
    sonuc.satirlar = sp.open();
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
    db.exec(QStringLiteral("update tb_sepet set sp_onay=:sp_onay where inckeyno=:inckeyno"),
            {{QStringLiteral("sp_onay"), onay ? 1 : 0}, {QStringLiteral("inckeyno"), inckeyno}});
}

int TumunuIsaretle(const db::Database &db, const TProgramUser &user, bool tumu, bool onay)
{
    QString metin = QStringLiteral("update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu");
    db::Params p{{QStringLiteral("onay"), onay ? 1 : 0}, {QStringLiteral("cari_kodu"), user.CariKodu}};
    if (!tumu) {
        metin += QStringLiteral("\nand plasiyermi=:plasiyermi and plasiyer_kodu=:plasiyer_kodu and terminal_no=:terminal_no");
        p.push_back({QStringLiteral("plasiyermi"), user.Plasiyermi});
        p.push_back({QStringLiteral("plasiyer_kodu"), user.PlasiyerKodu});
        p.push_back({QStringLiteral("terminal_no"), user.TerninalNo});
    }
    return db.exec(metin, p);
}

void SepetSil(const db::Database &db, const TProgramUser &user, bool tumu)
{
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
                                         const QString &veritabaniAdi)
{
    HizliCariSorgusu s;
    QStringList satirlar{QStringLiteral(
        "SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU,BAKIYE,dbo.af_YaslandirmaToplami(CARI_KOD,BAKIYE,:VADE,720) as GECIKME "
        "from VW_CARIBAKIYE WHERE 1=1")};
    s.parametreler.push_back({QStringLiteral("VADE"), vadeGecmisGun});
    switch (mod) {
    case HizliCariModu::Sepet:
        satirlar << QStringLiteral("AND CARI_KOD IN (SELECT CARI_KODU FROM TB_SEPET)");
        break;
    case HizliCariModu::Ara:
        // The typed text is bound, never pasted into the statement.
        satirlar << QStringLiteral("AND CARI_KOD + CARI_ISIM LIKE :ARA");
        s.parametreler.push_back({QStringLiteral("ARA"), QStringLiteral("%") + HarfDuzelt(aramaMetni) + QStringLiteral("%")});
        break;
    case HizliCariModu::Online:
        satirlar << QStringLiteral("AND CARI_KOD IN (SELECT CARI_KOD\tfrom master.sys.dm_exec_connections")
                 << QStringLiteral("inner join master.sys.sysprocesses on (spid = session_id)")
                 << QStringLiteral("INNER JOIN TB_CARISABIT ON (SUBSTRING(program_name,0,PATINDEX ('%.t%',program_name)) = TB_CARISABIT.CARI_KOD)")
                 << QStringLiteral("AND DB_NAME(dbid)=:DBFILTER AND\tdbid>0  AND program_name <> '' AND program_name LIKE '%.t%')");
        s.parametreler.push_back({QStringLiteral("DBFILTER"), veritabaniAdi});
        break;
    case HizliCariModu::Tumu:
        break;
    }
    satirlar << plasiyerKisit << QStringLiteral("ORDER BY CARI_KOD");
    s.metin = satirlar.join(QLatin1Char('\n'));
    return s;
}

} // namespace sepet
