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
-- against it). Each figure is summed for its own product only, so a listing of a few lines does
-- not add up the movements of every product.
CREATE INDEX IF NOT EXISTS ix_tblsthar_stok ON TBLSTHAR (STOK_KODU, STHAR_FTIRSIP, STHAR_GCKOD);
CREATE VIEW IF NOT EXISTS QIV_VW_STOKSABIT AS
SELECT s.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, s.GRUP_KODU, s.KOD_1, s.KOD_2, s.OLCU_BR1,
       IFNULL((SELECT SUM(g.TOP_GIRIS_MIK - g.TOP_CIKIS_MIK) FROM TBLSTOKPH g WHERE g.STOK_KODU = s.STOK_KODU), 0)
     - IFNULL((SELECT SUM(c.STHAR_GCMIK) FROM TBLSTHAR c
                WHERE c.STOK_KODU = s.STOK_KODU AND c.STHAR_FTIRSIP = '3' AND c.STHAR_GCKOD = 'C'), 0) AS STOK_BAKIYE
  FROM TBLSTSABIT s;
