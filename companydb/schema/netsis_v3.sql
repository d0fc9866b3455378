-- ERP database, version 3.

-- dispatch notes
-- Stock on hand per product and warehouse: receipts and issues outside the dispatch notes. What
-- the dispatch notes shipped (TBLSTHAR, outgoing) is taken off in the view below, so a note lowers
-- the stock the next listing shows.
CREATE TABLE IF NOT EXISTS TBLSTOKPH (
    STOK_KODU      TEXT NOT NULL COLLATE NOCASE,
    DEPO_KODU      INTEGER NOT NULL DEFAULT 0,
    TOP_GIRIS_MIK  REAL NOT NULL DEFAULT 0,
    TOP_CIKIS_MIK  REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (STOK_KODU, DEPO_KODU)
);

-- The product card with its stock on hand over every warehouse (the open order lines are listed
-- against it).
CREATE VIEW IF NOT EXISTS QIV_VW_STOKSABIT AS
SELECT s.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, s.GRUP_KODU, s.KOD_1, s.KOD_2, s.OLCU_BR1,
       IFNULL(g.MIKTAR, 0) - IFNULL(c.MIKTAR, 0) AS STOK_BAKIYE
  FROM TBLSTSABIT s
  LEFT JOIN (SELECT STOK_KODU, SUM(TOP_GIRIS_MIK - TOP_CIKIS_MIK) AS MIKTAR FROM TBLSTOKPH GROUP BY STOK_KODU) g
    ON g.STOK_KODU = s.STOK_KODU
  LEFT JOIN (SELECT STOK_KODU, SUM(STHAR_GCMIK) AS MIKTAR FROM TBLSTHAR
              WHERE STHAR_GCKOD = 'C' AND STHAR_FTIRSIP = '3' GROUP BY STOK_KODU) c
    ON c.STOK_KODU = s.STOK_KODU;
