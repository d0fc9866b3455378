#include "Procedures.h"

#include "db/EmbeddedFunctions.h"

#include <QDate>

namespace companydb::procedures {

namespace {

const QString kZaman = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// A client refreshes its row of tb_baglanti every minute; one not seen for this long ended
// without removing it. The same rule as the client's quick customer list.
constexpr int kCanliSureDakika = 3;

// The rep whose customers a list shows: empty for every rep's customers. A null or blank code
// asks for all of them, and so does the code of a sales-support user, whose desk looks after
// every rep's customers.
QString kapsam(const db::Database &db, const QVariant &kod)
{
    const QString k = kod.toString().trimmed();
    if (k.isEmpty())
        return {};
    const QVariant tip = db.scalar(QStringLiteral("SELECT kullanici_tipi FROM tb_plasiyer WHERE plasiyer_kodu = :P"),
                                   {{QStringLiteral("P"), k}});
    return !tip.isNull() && tip.toInt() == 2 ? QString() : k;
}

// The notices of the company to its reps that are active and whose days include today.
db::ResultSet plasiyerBildirim(db::ProcedureCall &call)
{
    const QString bugun = db::embeddedNow().date().toString(Qt::ISODate);
    return call.db().query(
        QStringLiteral("SELECT BILDIRIM_ID, BASLIK, ACIKLAMA, BASLANGIC, BITIS FROM tb_plasiyerbildirim"
                       " WHERE AKTIF <> 0 AND IFNULL(BASLANGIC, '') <= :BUGUN AND IFNULL(BITIS, '9999-12-31') >= :BUGUN"
                       " ORDER BY IFNULL(BASLANGIC, '') DESC, BILDIRIM_ID DESC"),
        {{QStringLiteral("BUGUN"), bugun}});
}

// The product searches of the rep's customers from the first to the last day (both whole days),
// newest first. A search the rep made himself is logged under his own code and is not listed;
// an end before the start finds nothing.
db::ResultSet aramaSorgulama(db::ProcedureCall &call)
{
    const db::Database &db = call.db();
    const QDate bas = call.toDate(QStringLiteral("@BASTARIH"));
    const QDate bit = call.toDate(QStringLiteral("@BITTARIH"));
    const QString pls = kapsam(db, call.arg(QStringLiteral("@PLAKODU")));
    return db.query(
        QStringLiteral("SELECT a.KULLID, c.cari_isim, a.TARIH AS ZAMANI, a.KISIT1, a.SONUC"
                       " FROM TB_ARAMA a JOIN tb_carisabit c ON c.cari_kod = a.KULLID"
                       " WHERE a.TARIH >= :BAS AND a.TARIH < :BIT AND (:PLS = '' OR c.PLASIYER_KODU = :PLS)"
                       " ORDER BY a.TARIH DESC, a.ARAMA_ID DESC"),
        {{QStringLiteral("BAS"), bas.isValid() ? bas.toString(Qt::ISODate) : QString()},
         {QStringLiteral("BIT"), bit.isValid() ? bit.addDays(1).toString(Qt::ISODate) : QStringLiteral("9999-12-31")},
         {QStringLiteral("PLS"), pls}});
}

// What a client's application name tells: "<code>.t<terminal>.v<version>".
struct ProgramAdi {
    QString kod;
    int terminal = 0;
    QString versiyon;

    static ProgramAdi coz(const QString &ad)
    {
        ProgramAdi p;
        const qsizetype t = ad.indexOf(QLatin1String(".t"));
        if (t <= 0)
            return p;
        p.kod = ad.left(t);
        const qsizetype v = ad.indexOf(QLatin1String(".v"), t + 2);
        p.terminal = ad.mid(t + 2, v < 0 ? -1 : v - t - 2).toInt();
        if (v >= 0)
            p.versiyon = ad.mid(v + 2);
        return p;
    }
};

QString sureMetni(qint64 saniye)
{
    saniye = std::max<qint64>(0, saniye);
    return QStringLiteral("%1:%2:%3")
        .arg(saniye / 3600, 2, 10, QLatin1Char('0'))
        .arg(saniye / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(saniye % 60, 2, 10, QLatin1Char('0'));
}

// The customers connected now, one row per live connection of a customer's installation: the
// address, terminal and version it logged in with, its searches since that login and the active
// minutes its last search reported, when the connection began and how long it has run. The live
// connections are the rows of tb_baglanti that were refreshed lately; the address and the start
// come from the accepted login that opened the connection (tb_giriskayit), the searches from
// TB_ARAMA. @COMPANY names the deployment; an embedded company database serves one deployment,
// so it selects nothing here.
db::ResultSet onlineMusteri(db::ProcedureCall &call)
{
    const db::Database &db = call.db();
    const QString pls = kapsam(db, call.arg(QStringLiteral("@PLASIYERKODU")));
    const QDateTime simdi = db::embeddedNow();
    const db::ResultSet canli = db.query(
        QStringLiteral("SELECT DISTINCT PROGRAM_ADI FROM tb_baglanti WHERE SON_GORULME >= :SINIR ORDER BY PROGRAM_ADI"),
        {{QStringLiteral("SINIR"), simdi.addSecs(-kCanliSureDakika * 60).toString(kZaman)}});

    db::ResultSet out;
    out.setColumns({QStringLiteral("cari_kod"), QStringLiteral("cari_isim"), QStringLiteral("UIP"),
                    QStringLiteral("UTERM"), QStringLiteral("UVERSIYON"), QStringLiteral("SORGU_SAYISI"),
                    QStringLiteral("AKTIF_SURE"), QStringLiteral("UTIME"), QStringLiteral("PERIOD")});
    for (int r = 0; r < canli.rowCount(); ++r) {
        const ProgramAdi p = ProgramAdi::coz(canli.str(r, 0));
        if (p.kod.isEmpty())
            continue; // the banner loaders and other connections of no installation
        const db::ResultSet cari = db.query(
            QStringLiteral("SELECT cari_kod, cari_isim FROM tb_carisabit WHERE cari_kod = :K"
                           " AND (:PLS = '' OR PLASIYER_KODU = :PLS)"),
            {{QStringLiteral("K"), p.kod}, {QStringLiteral("PLS"), pls}});
        if (cari.isEmpty())
            continue; // a rep's or the desk's own connection, or another rep's customer
        const db::Params anahtar = {{QStringLiteral("K"), cari.str(0, 0)}, {QStringLiteral("T"), p.terminal},
                                    {QStringLiteral("SIMDI"), simdi.toString(kZaman)}};
        const db::ResultSet giris = db.query(
            QStringLiteral("SELECT tarih, wan_ip, lan_ip FROM tb_giriskayit WHERE giris_kodu = :K AND terminal_no = :T"
                           " AND plasiyer = 0 AND sonuc = 0 AND tarih <= :SIMDI ORDER BY tarih DESC, kayit_id DESC LIMIT 1"),
            anahtar);

        out.beginRow();
        out.setText(0, cari.str(0, 0));
        out.setText(1, cari.str(0, 1));
        out.setText(3, QString::number(p.terminal));
        out.setText(4, p.versiyon);
        out.setInt(5, 0);
        out.setInt(6, 0);
        if (giris.isEmpty())
            continue;
        const QString wan = giris.str(0, 1).trimmed();
        out.setText(2, wan.isEmpty() ? giris.str(0, 2).trimmed() : wan);
        const QDateTime baslangic = giris.toDateTime(0, 0);
        db::Params aramaAnahtari = anahtar;
        aramaAnahtari.push_back({QStringLiteral("BAS"), baslangic.toString(kZaman)});
        const db::ResultSet arama = db.query(
            QStringLiteral("SELECT COUNT(*), (SELECT AKTIFSURE FROM TB_ARAMA WHERE KULLID = :K AND TERMINALNO = :T"
                           "  AND TARIH >= :BAS ORDER BY TARIH DESC, ARAMA_ID DESC LIMIT 1)"
                           " FROM TB_ARAMA WHERE KULLID = :K AND TERMINALNO = :T AND TARIH >= :BAS"),
            aramaAnahtari);
        out.setInt(5, arama.toInt(0, 0));
        out.setInt(6, qRound64(arama.toDouble(0, 1)));
        out.setText(7, baslangic.toString(kZaman));
        out.setText(8, sureMetni(baslangic.secsTo(simdi)));
    }
    return out;
}

} // namespace

void addPlasiyerIzlemeProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_PlasiyerBildirim"), {}, &plasiyerBildirim);
    registry.add(QStringLiteral("ap_AramaSorgulama"),
                 {QStringLiteral("@PLAKODU"), QStringLiteral("@BASTARIH"), QStringLiteral("@BITTARIH")}, &aramaSorgulama);
    registry.add(QStringLiteral("ap_OnlineMusteri"), {QStringLiteral("@PLASIYERKODU"), QStringLiteral("@COMPANY")},
                 &onlineMusteri);
}

} // namespace companydb::procedures
