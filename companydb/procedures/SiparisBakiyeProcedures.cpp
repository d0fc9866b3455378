/*
 * Serves three grid procedures over open customer order lines and equivalence groups.
 * ap_MSiparisBak lists one customer's open TBLSIPATRA lines within a date range, then widens the
 * rows with product-grid columns taken from runListe. ap_StokMusteriSiparis lists one product's
 * open lines across customers. ap_MuadilStok runs the product list for an equivalence group and
 * copies a fixed set of its columns under new names. The first two filter with
 * kOpenCustomerOrderLines after calling ensureProductDetailTables.
 */
#include "ListeCriteria.h"
#include "ListeQuery.h"
#include "Procedures.h"
#include "StokBilgiTables.h"

#include <QDate>
#include <QDateTime>
#include <QHash>

namespace companydb::procedures {

namespace {

// Turns a date, date-time or text argument into an ISO day. Text is cut to its first ten
// characters, so a trailing time part is ignored, and anything unreadable gives the fallback.
QString isoDay(const QVariant &value, const QDate &fallback)
{
    QDate date = value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
    if (!date.isValid())
        date = QDate::fromString(value.toString().left(10), Qt::ISODate);
    return (date.isValid() ? date : fallback).toString(Qt::ISODate);
}

// Copies the product grid's equivalents marker, group and first warehouse's state and balance
// into the rows, so that the balance grid shows them as the product grid does.
void addProductColumns(const db::Database &db, const QString &customer, db::ResultSet &rows)
{
    QStringList codes;
    const int codeColumn = rows.columnIndex(QStringLiteral("stok_kodu"));
    // Distinct codes, compared case-insensitively, so the list query receives each product once.
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (!codes.contains(rows.str(r, codeColumn), Qt::CaseInsensitive))
            codes << rows.str(r, codeColumn);
    }
    QHash<QString, int> rowOf;
    db::ResultSet products;
    // With no rows, no list query runs and every row would take the defaults below.
    if (!codes.isEmpty()) {
        SearchCriteria criteria;
        criteria.complementsGiven = true;
        criteria.complementCodes = codes;
        criteria.customer = customer;
        criteria.salesRep = true;
        products = runListe(db, criteria, ListeColumns::List);
        for (int r = 0; r < products.rowCount(); ++r)
            rowOf.insert(products.str(r, "stok_kodu").toUpper(), r);
    }
    const QStringList added = {QStringLiteral("muadil"), QStringLiteral("muadil_kod"), QStringLiteral("STOK_DURUM"),
                               QStringLiteral("STOK_BAKIYE")};
    db::ResultSet out;
    QStringList columns;
    for (int c = 0; c < rows.columnCount(); ++c)
        columns << rows.columnName(c);
    // The result is rebuilt because columns are added: the original columns in their order, then
    // the four new ones.
    out.setColumns(columns + added);
    for (int r = 0; r < rows.rowCount(); ++r) {
        QVariantList values;
        for (int c = 0; c < rows.columnCount(); ++c)
            values << rows.value(r, c);
        const int p = rowOf.value(rows.str(r, codeColumn).toUpper(), -1);
        // A product the list does not return gets 0 equivalents, no group, state 5YOK and balance
        // 0.
        if (p < 0)
            values << 0 << QString() << QStringLiteral("5YOK") << 0.0;
        else
            values << products.toInt(p, "muadil") << products.str(p, "muadil_kod") << products.str(p, "stok_durum")
                   << products.toDouble(p, "stok_bakiye");
        out.appendRow(values);
    }
    // The caller's result set is replaced by the widened copy.
    rows = std::move(out);
}

// A customer's open order balances of the ERP, line by line, ordered between the two dates.
// NETTUTAR is the open quantity at the line's net price.
db::ResultSet mSiparisBak(db::ProcedureCall &call)
{
    const db::Database &db = call.db();
    ensureProductDetailTables(db);
    // The customer code is trimmed before it is bound, and the same value drives the product-list
    // lookup.
    const QString customer = call.str(QStringLiteral("@CARKODS")).trimmed();
    // STHAR_TARIH is compared by its first ten characters as text, which orders correctly because
    // both bounds are ISO days; BETWEEN includes both ends.
    db::ResultSet rows = db.query(
        QStringLiteral("SELECT p.FISNO AS FISNO, p.STHAR_TARIH AS sthar_tarih, p.STOK_KODU AS stok_kodu,"
                       " IFNULL(s.STOK_ADI, '') AS stok_Adi, IFNULL(s.URETICI_KODU, '') AS URETICI_KODU,"
                       " IFNULL(s.MARKA, '') AS MARKA, p.STHAR_GCMIK AS STHAR_GCMIK, p.FIRMA_DOVTUT AS TESLIMMIK,"
                       " p.STHAR_GCMIK - p.FIRMA_DOVTUT AS KALANMIK,"
                       " ROUND((p.STHAR_GCMIK - p.FIRMA_DOVTUT) * p.STHAR_NF, 2) AS NETTUTAR,"
                       " p.SUBE_KODU AS SUBE_KODU, p.INCKEYNO AS INCKEYNO"
                       " FROM TBLSIPATRA p LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = p.STOK_KODU"
                       " WHERE p.STHAR_CARIKOD = :CARI AND substr(p.STHAR_TARIH, 1, 10) BETWEEN :ILK AND :SON AND ")
            + QLatin1String(kOpenCustomerOrderLines) + QStringLiteral(" ORDER BY p.STHAR_TARIH DESC, p.INCKEYNO DESC"),
        {{QStringLiteral("CARI"), customer},
         {QStringLiteral("ILK"), isoDay(call.arg(QStringLiteral("@ILKTARIH")), QDate(1900, 1, 1))},
         {QStringLiteral("SON"), isoDay(call.arg(QStringLiteral("@SONTARIH")), QDate(2999, 12, 31))}});
    // Appends the equivalents marker, group and first warehouse's state and balance as the product
    // grid gives them for this customer.
    addProductColumns(db, customer, rows);
    return rows;
}

// The open order balances of one product across customers; branch 0 (or none) means every branch.
db::ResultSet stokMusteriSiparis(db::ProcedureCall &call)
{
    const db::Database &db = call.db();
    ensureProductDetailTables(db);
    // :SUBE = 0 switches the branch filter off; the product code is trimmed before binding.
    return db.query(
        QStringLiteral("SELECT p.STHAR_TARIH AS STHAR_TARIH, p.FISNO AS FISNO, p.STOK_KODU AS STOK_KODU,"
                       " p.STHAR_CARIKOD AS CARI_KOD, IFNULL(c.cari_isim, '') AS CARI_ISIM,"
                       " p.STHAR_GCMIK AS STHAR_GCMIK, p.FIRMA_DOVTUT AS TESLIMMIK,"
                       " p.STHAR_GCMIK - p.FIRMA_DOVTUT AS KALANMIK, p.SUBE_KODU AS SUBE_KODU"
                       " FROM TBLSIPATRA p LEFT JOIN tb_carisabit c ON c.cari_kod = p.STHAR_CARIKOD"
                       " WHERE p.STOK_KODU = :STOK AND (:SUBE = 0 OR p.SUBE_KODU = :SUBE) AND ")
            + QLatin1String(kOpenCustomerOrderLines) + QStringLiteral(" ORDER BY p.STHAR_TARIH DESC, p.INCKEYNO DESC"),
        {{QStringLiteral("STOK"), call.str(QStringLiteral("@STOKKODU")).trimmed()},
         {QStringLiteral("SUBE"), call.toInt(QStringLiteral("@SUBEKODU"))}});
}

// The members of one equivalence group with the customer's prices and the stock states, as the
// product grid shows them (with its row marks); sales reps also see passive products.
db::ResultSet muadilStok(db::ProcedureCall &call)
{
    SearchCriteria criteria;
    criteria.equivalentsGiven = true;
    // A group id that isn't numeric becomes 0 through toLongLong.
    criteria.equivalenceGroup = call.str(QStringLiteral("@MUADILID")).trimmed().toLongLong();
    criteria.customer = call.str(QStringLiteral("@CARIKOD")).trimmed();
    criteria.salesRep = call.toBool(QStringLiteral("@ISPLASIYER"));
    const db::ResultSet list = runListe(call.db(), criteria, ListeColumns::List);

    // Output name paired with its product-list column. The output keeps this order and these
    // names, so Marka, for example, comes out as MARKA.
    static const QList<std::pair<QString, const char *>> kColumns = {
        {QStringLiteral("IMG"), "IMG"}, {QStringLiteral("STOK_KODU"), "stok_kodu"},
        {QStringLiteral("STOK_ADI"), "stok_adi"}, {QStringLiteral("MARKA"), "Marka"},
        {QStringLiteral("URETICI_KODU"), "uretici_kodu"}, {QStringLiteral("br1_payda"), "br1_payda"},
        {QStringLiteral("br2_payda"), "br2_payda"}, {QStringLiteral("STOKICON"), "STOKICON"},
        {QStringLiteral("STOK_DURUM"), "stok_durum"}, {QStringLiteral("STOK_DURUM1"), "stok_durum1"},
        {QStringLiteral("STOK_DURUM2"), "stok_durum2"}, {QStringLiteral("STOK_BAKIYE"), "stok_bakiye"},
        {QStringLiteral("STOK_BAKIYE1"), "stok_bakiye1"}, {QStringLiteral("STOK_BAKIYE2"), "stok_bakiye2"},
        {QStringLiteral("NETMALIYET"), "netmaliyet"}, {QStringLiteral("KDVNETMALIYET"), "KDVNETMALIYET"},
        {QStringLiteral("muadil_kod"), "muadil_kod"}, {QStringLiteral("KAMPANYA"), "KAMPANYA"},
        {QStringLiteral("RENK1"), "RENK1"}, {QStringLiteral("RENK2"), "RENK2"}};
    QStringList names;
    QList<int> sources;
    // Each source column is looked up once, and every row is then copied by index.
    for (const auto &[name, source] : kColumns) {
        names << name;
        sources << list.columnIndex(QString::fromLatin1(source));
    }
    db::ResultSet rs;
    rs.setColumns(names);
    for (int r = 0; r < list.rowCount(); ++r) {
        QVariantList values;
        for (int source : sources)
            values << list.value(r, source);
        rs.appendRow(values);
    }
    return rs;
}

} // namespace

void addSiparisBakiyeProcedures(db::ProcedureRegistry &registry)
{
    // This procedure takes the customer as @CARKODS, while ap_MuadilStok takes it as @CARIKOD.
    registry.add(QStringLiteral("ap_MSiparisBak"),
                 {QStringLiteral("@CARKODS"), QStringLiteral("@ILKTARIH"), QStringLiteral("@SONTARIH")}, &mSiparisBak);
    registry.add(QStringLiteral("ap_StokMusteriSiparis"), {QStringLiteral("@STOKKODU"), QStringLiteral("@SUBEKODU")},
                 &stokMusteriSiparis);
    registry.add(QStringLiteral("ap_MuadilStok"),
                 {QStringLiteral("@CARIKOD"), QStringLiteral("@MUADILID"), QStringLiteral("@ISPLASIYER")}, &muadilStok);
}

} // namespace companydb::procedures
