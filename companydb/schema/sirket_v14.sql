-- Company database: the premium rates of the sales reps and the way each collection was paid,
-- read by the sales rep and sales support analyses. Needs only the account movements (v8).

-- The premium a rep earns on a kind of movement, in percent of its amount; a return's rate is
-- negative, so that it takes back the premium of the sale. A kind without a row earns nothing.
CREATE TABLE IF NOT EXISTS tb_prim_oran (
    tipi  TEXT PRIMARY KEY COLLATE NOCASE,
    oran  REAL NOT NULL DEFAULT 0
);

-- How a collection of the account (tblcahar 'TAHSILAT' or 'CEK') was paid. A table of its own
-- beside tblcahar, keyed by the movement; a collection without a row counts as cash, a cheque
-- movement without a row as a cheque.
CREATE TABLE IF NOT EXISTS tb_tahsilat_sekli (
    inckeyno     INTEGER PRIMARY KEY,
    odeme_sekli  TEXT NOT NULL CHECK (odeme_sekli IN ('NAKIT', 'HAVALE', 'KKARTI', 'CEK', 'SENET'))
);
CREATE TRIGGER IF NOT EXISTS tr_cahar_tahsilat_sekli_sil AFTER DELETE ON tblcahar
BEGIN
    DELETE FROM tb_tahsilat_sekli WHERE inckeyno = OLD.inckeyno;
END;

-- The analyses read a rep's movements of a period.
CREATE INDEX IF NOT EXISTS ix_cahar_plasiyer_tarih ON tblcahar (plasiyer_kodu, tarih);
