// ap_IadeIstekKaydet: a return request registered before the returns web page opens for it.
#include "IadeProcedures.h"

#include "db/EmbeddedFunctions.h"

namespace companydb::procedures {

namespace {

// Records the request of a known customer and gives its number through @IADENO (also as the one
// row); 0 when the customer is unknown, so that no page is opened for a request that does not
// exist.
db::ResultSet iadeIstekKaydet(db::ProcedureCall &call)
{
    const db::Database &db = call.db();
    const QString customer = call.str(QStringLiteral("@CARIKOD")).trimmed();
    qlonglong returnNo = 0;
    db::Transaction tx(db);
    const bool known = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_carisabit WHERE cari_kod = :C"),
                                 {{QStringLiteral("C"), customer}}).toInt() > 0;
    if (known) {
        db.exec(QStringLiteral("INSERT INTO tb_iadeistek (cari_kodu, rol, kull_id, kull_isim, plasiyermi, tarih)"
                               " VALUES (:CARI, :ROL, :KULLID, :KULLISIM, :PM, :TARIH)"),
                {{QStringLiteral("CARI"), customer},
                 {QStringLiteral("ROL"), call.str(QStringLiteral("@ROLE"))},
                 {QStringLiteral("KULLID"), call.str(QStringLiteral("@KULLID"))},
                 {QStringLiteral("KULLISIM"), call.str(QStringLiteral("@KULLISIM"))},
                 {QStringLiteral("PM"), call.toBool(QStringLiteral("@PLASIYERMI")) ? 1 : 0},
                 {QStringLiteral("TARIH"), db::embeddedNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
        returnNo = db.scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }
    tx.commit();

    call.setOutput(QStringLiteral("@IADENO"), returnNo);
    db::ResultSet rs;
    rs.setColumns({QStringLiteral("IADENO")});
    rs.appendRow({returnNo});
    return rs;
}

} // namespace

void addIadeProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_IadeIstekKaydet"),
                 {QStringLiteral("@CARIKOD"), QStringLiteral("@ROLE"), QStringLiteral("@KULLID"),
                  QStringLiteral("@KULLISIM"), QStringLiteral("@PLASIYERMI"), QStringLiteral("@IADENO")},
                 &iadeIstekKaydet);
}

} // namespace companydb::procedures
