#include "Writers.h"

#include "core/Para.h"

#include <QDateTime>

namespace companydb::demo {

namespace {

const std::vector<QString> kBankalar = {QStringLiteral("Garanti BBVA"), QStringLiteral("Akbank"),
                                        QStringLiteral("Yapı Kredi"), QStringLiteral("İş Bankası")};
const std::vector<QString> kKartSahipleri = {QStringLiteral("HASAN KOÇ"), QStringLiteral("ELİF ŞEN"),
                                             QStringLiteral("OSMAN GÜNEŞ"), QStringLiteral("ZEYNEP ÇAKIR"),
                                             QStringLiteral("MURAT ÖZDEMİR")};
const std::vector<QString> kKartBaslari = {QStringLiteral("454360"), QStringLiteral("540667"), QStringLiteral("415514")};
const std::vector<int> kTaksitler = {1, 1, 2, 3, 6};

// A day's card payments: every customer with a rep paid once by card in the morning and a third of
// them (the first rep's customers first) twice, all before the demo clock's hour, so that no
// payment of the demo's day is announced as just arrived.
void gununOdemeleri(const Context &ctx, const QDate &gun, Random rng, int ilkNo)
{
    std::vector<QString> cariler;
    {
        sqlite::Statement list(ctx.db, QStringLiteral(
            "SELECT cari_kod FROM main.tb_carisabit WHERE IFNULL(PLASIYER_KODU, '') <> '' ORDER BY PLASIYER_KODU, cari_kod"));
        while (list.step())
            cariler.push_back(list.columnText(0));
    }
    sqlite::Statement ekle(ctx.db, QStringLiteral(
        "INSERT INTO main.tb_banka_makbuz (islem_no, cari_kod, islem_tarihi, banka_adi, taksit_sayisi, kart_sahibi,"
        " kart_no, onay_kodu, ip_adres, tutar, komisyonlu_tutar) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"));
    int no = ilkNo;
    for (size_t i = 0; i < cariler.size() * 4 / 3; ++i) {
        const QDateTime zaman(gun, QTime(8, 0).addSecs(rng.between(0, 70 * 60)));
        const int taksit = rng.pick(kTaksitler);
        const double tutar = para::yuvarla(rng.between(750.0, 38000.0));
        ekle.bind(1, QStringLiteral("PS%1").arg(++no, 8, 10, QLatin1Char('0')))
            .bind(2, cariler[i % cariler.size()])
            .bind(3, zaman.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
            .bind(4, rng.pick(kBankalar))
            .bind(5, taksit)
            .bind(6, rng.pick(kKartSahipleri))
            .bind(7, rng.pick(kKartBaslari) + QStringLiteral("******") + QString::number(rng.between(1000, 9999)))
            .bind(8, QString::number(rng.between(100000, 999999)))
            .bind(9, QStringLiteral("78.%1.%2.%3").arg(rng.between(160, 191)).arg(rng.between(0, 255)).arg(rng.between(1, 254)))
            .bind(10, tutar)
            .bind(11, para::yuvarla(tutar * (1.0 + (taksit == 1 ? 0.0 : 0.012 * taksit))))
            .run();
    }
}

} // namespace

// What the rep panel's document pages show. Card payments of the reps' customers on the demo's
// today, the day the report opens on.
// Every receipt's 3D Secure state, most of them confirmed. The dispatch notes with their line count
// and the extra descriptions in their branch; those older than two weeks are invoiced (closed),
// the newer ones wait for the next invoicing run, each with the carrier's shipment number.
void writeRepDocuments(const Context &ctx)
{
    gununOdemeleri(ctx, ctx.today, streamFor(ctx.options, 41), 900000);

    Random rng = streamFor(ctx.options, 47);
    {
        std::vector<QString> makbuzlar;
        sqlite::Statement list(ctx.db, QStringLiteral("SELECT islem_no FROM main.tb_banka_makbuz ORDER BY islem_no"));
        while (list.step())
            makbuzlar.push_back(list.columnText(0));
        sqlite::Statement bayrak(ctx.db, QStringLiteral("INSERT INTO main.tb_banka_makbuz_3d (islem_no, is3d) VALUES (?1, ?2)"));
        for (const QString &no : makbuzlar)
            bayrak.bind(1, no).bind(2, rng.chance(0.8) ? 1 : 0).run();
    }

    // The notes' headers and extra descriptions as the ERP keeps them: the number of lines, and
    // the branch of the note.
    ctx.db.exec(QStringLiteral(
        "UPDATE erp.TBLFATUIRS SET FATKALEM_ADEDI = (SELECT COUNT(*) FROM erp.TBLSTHAR h WHERE h.STHAR_FTIRSIP = '3'"
        " AND h.FISNO = TBLFATUIRS.FATIRS_NO AND h.STHAR_CARIKOD = TBLFATUIRS.CARI_KODU) WHERE FTIRSIP = '3'"));
    ctx.db.exec(QStringLiteral(
        "UPDATE erp.TBLFATUEK SET SUBE_KODU = (SELECT f.SUBE_KODU FROM erp.TBLFATUIRS f WHERE f.FTIRSIP = '3'"
        " AND f.FATIRS_NO = TBLFATUEK.FATIRSNO AND f.CARI_KODU = TBLFATUEK.CKOD) WHERE FKOD = '3'"
        " AND EXISTS (SELECT 1 FROM erp.TBLFATUIRS f WHERE f.FTIRSIP = '3' AND f.FATIRS_NO = TBLFATUEK.FATIRSNO"
        " AND f.CARI_KODU = TBLFATUEK.CKOD)"));
    sqlite::Statement kapat(ctx.db, QStringLiteral("UPDATE erp.TBLFATUIRS SET TIPI = 1 WHERE FTIRSIP = '3' AND TARIH < ?1"));
    kapat.bind(1, ctx.today.addDays(-14).toString(Qt::ISODate)).run();
    std::vector<QString> bekleyenler;
    {
        sqlite::Statement list(ctx.db, QStringLiteral(
            "SELECT FATIRS_NO FROM erp.TBLFATUIRS WHERE FTIRSIP = '3' AND TIPI <> 1 AND ACIKLAMA = '' ORDER BY FATIRS_NO"));
        while (list.step())
            bekleyenler.push_back(list.columnText(0));
    }
    sqlite::Statement sevkNo(ctx.db, QStringLiteral("UPDATE erp.TBLFATUIRS SET ACIKLAMA = ?2 WHERE FTIRSIP = '3' AND FATIRS_NO = ?1"));
    for (const QString &no : bekleyenler)
        sevkNo.bind(1, no).bind(2, QString::number(rng.between(100000, 999999))).run();
}

} // namespace companydb::demo
