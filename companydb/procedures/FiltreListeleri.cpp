#include "Procedures.h"

namespace companydb::procedures {

namespace {

// The drop-down lists of the search filter strip. Each answers the value in its first column
// and, for the category lists, the description in its second.

db::ResultSet aracMarka(db::ProcedureCall &call)
{
    return call.db().query(QStringLiteral("SELECT ARAC_MARKA FROM tb_aracmarka ORDER BY ARAC_MARKA"));
}

db::ResultSet aracModel(db::ProcedureCall &call)
{
    return call.db().query(QStringLiteral("SELECT ARAC_MODEL FROM tb_aracmodel WHERE ARAC_MARKA = :MARKA ORDER BY ARAC_MODEL"),
                           {{QStringLiteral("MARKA"), call.str(QStringLiteral("@MARKA")).trimmed()}});
}

db::ResultSet marka(db::ProcedureCall &call)
{
    return call.db().query(QStringLiteral("SELECT MARKA FROM tb_marka ORDER BY MARKA"));
}

db::ResultSet anaKategori(db::ProcedureCall &call)
{
    return call.db().query(QStringLiteral("SELECT KATEGORI_KODU AS KOD, KATEGORI_ADI AS ACIKLAMA FROM tb_kategori"
                                          " WHERE SEVIYE = 1 ORDER BY KATEGORI_KODU"));
}

// KOD is the main category's code followed by "%", as the client sends it; empty lists all.
db::ResultSet altKategori(db::ProcedureCall &call)
{
    QString pattern = call.str(QStringLiteral("@KOD")).trimmed();
    if (pattern.isEmpty())
        pattern = QStringLiteral("%");
    return call.db().query(QStringLiteral("SELECT KATEGORI_KODU AS KOD, KATEGORI_ADI AS ACIKLAMA FROM tb_kategori"
                                          " WHERE SEVIYE = 2 AND KATEGORI_KODU LIKE :KOD ORDER BY KATEGORI_KODU"),
                           {{QStringLiteral("KOD"), pattern}});
}

db::ResultSet altKategori2(db::ProcedureCall &call)
{
    return call.db().query(QStringLiteral("SELECT KATEGORI_KODU AS KOD, KATEGORI_ADI AS ACIKLAMA FROM tb_kategori"
                                          " WHERE SEVIYE = 3 ORDER BY KATEGORI_KODU"));
}

} // namespace

void addFiltreListeleriProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_AracMarka"), {}, &aracMarka);
    registry.add(QStringLiteral("ap_AracModel"), {QStringLiteral("@MARKA")}, &aracModel);
    registry.add(QStringLiteral("ap_Marka"), {}, &marka);
    registry.add(QStringLiteral("ap_AnaKategori"), {}, &anaKategori);
    registry.add(QStringLiteral("ap_AltKategori"), {QStringLiteral("@KOD")}, &altKategori);
    registry.add(QStringLiteral("ap_AltKategori2"), {}, &altKategori2);
}

} // namespace companydb::procedures
