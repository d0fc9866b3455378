#include "StokBilgiTables.h"

#include "companydb/SqliteApi.h"
#include "db/EmbeddedBackend.h"

namespace companydb::procedures {

namespace {

const char *const kScript =
    // Order lines. STHAR_GCKOD 'G' incoming (purchase order, STHAR_FTIRSIP '7'), 'C' outgoing
    // (customer order, '6'); STHAR_HTUR 'H' open, 'K' closed. FIRMA_DOVTUT and FIRMA_DOVMAL
    // are the quantity and the free goods delivered so far; lines with L_YEDEK9 = -1 are
    // measured in their second quantities. STHAR_ACIKLAMA is the order's account, as in
    // the order header; STHAR_CARIKOD the customer (or supplier) of the line.
    "CREATE TABLE IF NOT EXISTS erp.TBLSIPATRA ("
    " INCKEYNO INTEGER PRIMARY KEY,"
    " FISNO TEXT NOT NULL DEFAULT '',"
    " STHAR_FTIRSIP TEXT NOT NULL DEFAULT '6',"
    " STRA_SIPKONT INTEGER NOT NULL DEFAULT 1,"
    " STOK_KODU TEXT NOT NULL COLLATE NOCASE,"
    " STHAR_TARIH TEXT NOT NULL,"
    " STHAR_TESTAR TEXT,"
    " STHAR_GCKOD TEXT NOT NULL,"
    " STHAR_HTUR TEXT NOT NULL DEFAULT 'H',"
    " STHAR_GCMIK REAL NOT NULL DEFAULT 0,"
    " STHAR_GCMIK2 REAL NOT NULL DEFAULT 0,"
    " FIRMA_DOVTUT REAL NOT NULL DEFAULT 0,"
    " STHAR_MALFISK REAL NOT NULL DEFAULT 0,"
    " FIRMA_DOVMAL REAL NOT NULL DEFAULT 0,"
    " KKMALF REAL NOT NULL DEFAULT 0,"
    " STHAR_NF REAL NOT NULL DEFAULT 0,"
    " STHAR_BF REAL NOT NULL DEFAULT 0,"
    " STHAR_KDV REAL NOT NULL DEFAULT 20,"
    " STHAR_SATISK REAL NOT NULL DEFAULT 0,"
    " STHAR_SATISK2 REAL NOT NULL DEFAULT 0,"
    " STRA_SATISK3 REAL NOT NULL DEFAULT 0,"
    " STRA_SATISK4 REAL NOT NULL DEFAULT 0,"
    " STRA_SATISK5 REAL NOT NULL DEFAULT 0,"
    " STRA_SATISK6 REAL NOT NULL DEFAULT 0,"
    " STHAR_DOVTIP INTEGER NOT NULL DEFAULT 0,"
    " STHAR_DOVFIAT REAL NOT NULL DEFAULT 0,"
    " STHAR_ACIKLAMA TEXT NOT NULL DEFAULT '' COLLATE NOCASE,"
    " STHAR_CARIKOD TEXT NOT NULL DEFAULT '' COLLATE NOCASE,"
    " STHAR_SIPNUM TEXT NOT NULL DEFAULT '',"
    " SUBE_KODU INTEGER NOT NULL DEFAULT 0,"
    " DEPO_KODU INTEGER NOT NULL DEFAULT 1,"
    " STHAR_ODEGUN INTEGER NOT NULL DEFAULT 0,"
    " VADE_TARIHI TEXT,"
    " EKALAN1 TEXT NOT NULL DEFAULT '',"
    " L_YEDEK9 INTEGER NOT NULL DEFAULT 0,"
    " C_YEDEK6 TEXT);"
    // Pending quantities of a product; a customer's history of a product.
    "CREATE INDEX IF NOT EXISTS erp.ix_tblsipatra_stok ON TBLSIPATRA (STOK_KODU, STHAR_GCKOD);"
    "CREATE INDEX IF NOT EXISTS erp.ix_tblsipatra_cari ON TBLSIPATRA (STHAR_CARIKOD, STOK_KODU, STHAR_GCKOD, STHAR_TARIH);"
    "CREATE INDEX IF NOT EXISTS erp.ix_tblsipatra_fisno ON TBLSIPATRA (FISNO);"
    // The ERP's document store: files kept against a code (product pictures by product code).
    "CREATE TABLE IF NOT EXISTS erp.TBLEVRAK ("
    " INCKEYNO INTEGER PRIMARY KEY,"
    " KOD TEXT NOT NULL COLLATE NOCASE,"
    " DOSYAADI TEXT NOT NULL,"
    " BILGI BLOB,"
    " ACIKLAMA TEXT NOT NULL DEFAULT '',"
    " KAYIT_TARIHI TEXT);"
    "CREATE INDEX IF NOT EXISTS erp.ix_tblevrak_kod ON TBLEVRAK (KOD);";

} // namespace

const char *const kOpenCustomerOrderLines =
    "p.STHAR_GCKOD = 'C' AND p.STHAR_HTUR = 'H' AND IFNULL(p.C_YEDEK6, '') <> 'P'"
    " AND (((p.STHAR_GCMIK > p.FIRMA_DOVTUT OR p.STHAR_MALFISK <> p.FIRMA_DOVMAL) AND p.L_YEDEK9 <> -1)"
    " OR ((p.STHAR_GCMIK2 <> p.FIRMA_DOVTUT OR p.KKMALF <> p.FIRMA_DOVMAL) AND p.L_YEDEK9 = -1))";

void ensureProductDetailTables(const sqlite::Connection &db)
{
    db.exec(kScript);
}

void ensureProductDetailTables(const db::Database &db)
{
    db::EmbeddedBackend *embedded = db::EmbeddedBackend::of(db);
    if (!embedded)
        return;
    const int present = db.scalar(QStringLiteral("SELECT COUNT(*) FROM erp.sqlite_master"
                                                 " WHERE type = 'table' AND name IN ('TBLSIPATRA', 'TBLEVRAK')")).toInt();
    if (present < 2)
        embedded->executeScript(QString::fromUtf8(kScript));
}

} // namespace companydb::procedures
