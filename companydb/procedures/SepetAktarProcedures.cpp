#include "Procedures.h"
#include "SiparisYazma.h"

#include "db/DbError.h"

namespace companydb::procedures {

namespace {

QString salesRepFlag(const db::ProcedureCall &call)
{
    const QString flag = call.str(QStringLiteral("@PLASIYERMI")).trimmed().toUpper();
    return flag == QLatin1String("E") || flag == QLatin1String("1") || flag == QLatin1String("TRUE")
        ? QStringLiteral("E") : QStringLiteral("H");
}

// Puts a quantity of a product into a customer's basket. A basket holds one line per customer
// and product, so a product already there gets the quantity added to its line (ticked again);
// otherwise a new line is written for this user. True when a new line was written.
bool addToBasket(const db::Database &db, const QString &customer, const QString &product, double quantity,
                 const QString &note, const db::Params &writer)
{
    const int changed = db.exec(QStringLiteral("UPDATE tb_sepet SET miktar = miktar + :M, sp_onay = 1"
                                               " WHERE cari_kodu = :C AND stok_kodu = :K"),
                                {{QStringLiteral("M"), quantity}, {QStringLiteral("C"), customer},
                                 {QStringLiteral("K"), product}});
    if (changed > 0)
        return false;
    db::Params params = writer;
    params.push_back({QStringLiteral("C"), customer});
    params.push_back({QStringLiteral("K"), product});
    params.push_back({QStringLiteral("M"), quantity});
    params.push_back({QStringLiteral("NOT"), note});
    db.exec(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,"
                           " cep_isk, kayit_id, sp_not, OZELFIYAT, sp_onay)"
                           " VALUES (:C, :K, :M, :PM, :PK, :T, 0, :KAYIT, :NOT, 0, 1)"),
            params);
    return true;
}

// "Sipariş içeriğini sepete ekle": the order's lines go back into its customer's basket, written
// by this user. Lines of products no longer in the catalogue are left out. One row: EKLENEN new
// basket lines, ARTIRILAN lines that already held the product, TOPLAM both; an unknown order
// gives zeros, so the client can tell whether anything was added.
db::ResultSet siparisToSepet(db::ProcedureCall &call)
{
    const db::Database &db = call.db();
    const db::Params writer = {{QStringLiteral("PM"), salesRepFlag(call)},
                               {QStringLiteral("PK"), call.str(QStringLiteral("@PLASIYERKODU")).trimmed()},
                               {QStringLiteral("T"), call.toInt(QStringLiteral("@TERMINALNO"))},
                               {QStringLiteral("KAYIT"), call.str(QStringLiteral("@KAYITID")).trimmed()}};
    db::Transaction tx(db);
    yazmaKilidiAl(db);
    const db::ResultSet lines = db.query(
        QStringLiteral("SELECT o.cari_kodu, d.stok_kodu, SUM(d.miktar), MIN(d.sp_not)"
                       " FROM tb_siparis o JOIN tb_siparisdetay d ON d.siparis_no = o.siparis_no"
                       " WHERE o.siparis_no = :NO AND d.miktar > 0"
                       "  AND EXISTS (SELECT 1 FROM TB_STOKSABIT s WHERE s.STOK_KODU = d.stok_kodu)"
                       " GROUP BY o.cari_kodu, d.stok_kodu ORDER BY MIN(d.SIRA)"),
        {{QStringLiteral("NO"), call.toInt(QStringLiteral("@SIPNO"))}});
    int added = 0, increased = 0;
    for (int r = 0; r < lines.rowCount(); ++r) {
        if (addToBasket(db, lines.str(r, 0), lines.str(r, 1), lines.toDouble(r, 2), lines.str(r, 3), writer))
            ++added;
        else
            ++increased;
    }
    tx.commit();
    db::ResultSet rs;
    rs.setColumns({QStringLiteral("EKLENEN"), QStringLiteral("ARTIRILAN"), QStringLiteral("TOPLAM")});
    rs.appendRow({added, increased, added + increased});
    return rs;
}

// Moves basket lines to another customer: the whole basket (@TumSepet) or the lines the basket
// page shows as the user's. Those carry the writer's sales rep code, flag and terminal, so the
// caller gives the user's PlasiyerKodu as @PLASIYERKODU with @PLASIYERMI and @TERMINALNO; a caller
// that gives only the code moves the lines written under that code on any terminal. A product the
// new customer already has in his basket is added to his line. One row: TASINAN lines moved.
db::ResultSet sepetCariDegisim(db::ProcedureCall &call)
{
    const db::Database &db = call.db();
    const QString from = call.str(QStringLiteral("@EskiCariKod")).trimmed();
    const QString to = call.str(QStringLiteral("@YeniCariKod")).trimmed();
    if (to.isEmpty() || to.compare(from, Qt::CaseInsensitive) == 0)
        throw db::DbError(QStringLiteral("Yeni cari Kod girmelisiniz."));
    if (db.query(QStringLiteral("SELECT 1 FROM tb_carisabit WHERE cari_kod = :C"), {{QStringLiteral("C"), to}}).isEmpty())
        throw db::DbError(QStringLiteral("Cari bulunamadı: %1").arg(to));

    QString where = QStringLiteral("cari_kodu = :ESKI");
    db::Params params = {{QStringLiteral("ESKI"), from}};
    if (!call.toBool(QStringLiteral("@TumSepet"))) {
        where += QStringLiteral(" AND IFNULL(plasiyer_kodu, '') = :PK");
        params.push_back({QStringLiteral("PK"), call.str(QStringLiteral("@PLASIYERKODU")).trimmed()});
        if (call.has(QStringLiteral("@PLASIYERMI")) && !call.arg(QStringLiteral("@PLASIYERMI")).isNull()) {
            where += QStringLiteral(" AND IFNULL(plasiyermi, 'H') = :PM AND IFNULL(terminal_no, 0) = :T");
            params.push_back({QStringLiteral("PM"), salesRepFlag(call)});
            params.push_back({QStringLiteral("T"), call.toInt(QStringLiteral("@TERMINALNO"))});
        }
    }

    db::Transaction tx(db);
    yazmaKilidiAl(db);
    const db::ResultSet lines = db.query(
        QStringLiteral("SELECT inckeyno, stok_kodu, miktar FROM tb_sepet WHERE ") + where + QStringLiteral(" ORDER BY inckeyno"),
        params);
    for (int r = 0; r < lines.rowCount(); ++r) {
        const db::Params line = {{QStringLiteral("K"), lines.toInt(r, 0)}, {QStringLiteral("YENI"), to},
                                 {QStringLiteral("S"), lines.str(r, 1)}, {QStringLiteral("M"), lines.toDouble(r, 2)}};
        const int merged = db.exec(QStringLiteral("UPDATE tb_sepet SET miktar = miktar + :M"
                                                  " WHERE cari_kodu = :YENI AND stok_kodu = :S AND inckeyno <> :K"),
                                   line);
        if (merged > 0)
            db.exec(QStringLiteral("DELETE FROM tb_sepet WHERE inckeyno = :K"), {line.front()});
        else
            db.exec(QStringLiteral("UPDATE tb_sepet SET cari_kodu = :YENI WHERE inckeyno = :K"),
                    {line.at(0), line.at(1)});
    }
    tx.commit();
    db::ResultSet rs;
    rs.setColumns({QStringLiteral("TASINAN")});
    rs.appendRow({lines.rowCount()});
    return rs;
}

} // namespace

void addSepetAktarProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_SiparisToSepet"),
                 {QStringLiteral("@SIPNO"), QStringLiteral("@PLASIYERMI"), QStringLiteral("@PLASIYERKODU"),
                  QStringLiteral("@TERMINALNO"), QStringLiteral("@KAYITID")},
                 &siparisToSepet);
    // @PLASIYERMI and @TERMINALNO after the four the basket dialog sends: see sepetCariDegisim.
    registry.add(QStringLiteral("ap_SepetCariDegisim"),
                 {QStringLiteral("@EskiCariKod"), QStringLiteral("@YeniCariKod"), QStringLiteral("@PLASIYERKODU"),
                  QStringLiteral("@TumSepet"), QStringLiteral("@PLASIYERMI"), QStringLiteral("@TERMINALNO")},
                 &sepetCariDegisim);
}

} // namespace companydb::procedures
