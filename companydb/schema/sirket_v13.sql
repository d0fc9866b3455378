-- Company database: the sales reps' customer visits and the collections taken during them.
-- Written to stand on its own (IF NOT EXISTS throughout), whatever version number it ends up with.

-- One visit of a customer on one day: when the rep came and left, and his notes.
CREATE TABLE IF NOT EXISTS TB_ZIYARET (
    inckeyno    INTEGER PRIMARY KEY,
    cari_kod    TEXT NOT NULL COLLATE NOCASE CHECK (length(cari_kod) <= 35),
    tarih       TEXT NOT NULL,  -- the visit day, yyyy-MM-dd
    giristarih  TEXT,           -- yyyy-MM-dd HH:mm:ss
    cikistarih  TEXT,
    notlar      TEXT
);
CREATE INDEX IF NOT EXISTS ix_ziyaret_cari_tarih ON TB_ZIYARET (cari_kod, tarih);

-- One collection of a visit day: its kind ("Nakit", "Çek", ...), due date and amount. The lengths
-- are those of the server's columns, which refuse longer texts rather than cut them.
CREATE TABLE IF NOT EXISTS TB_TAHSILATLISTESI (
    TL_INCKEYNO       INTEGER PRIMARY KEY,
    TL_CARIKOD        TEXT NOT NULL COLLATE NOCASE CHECK (length(TL_CARIKOD) <= 35),
    TL_TARIH          TEXT NOT NULL,  -- the visit day, yyyy-MM-dd
    TL_TAHSILATSEKLI  TEXT NOT NULL CHECK (length(TL_TAHSILATSEKLI) <= 30),
    TL_VADE           TEXT,           -- yyyy-MM-dd
    TL_MIKTAR         REAL NOT NULL DEFAULT 0,
    TL_NOT            TEXT CHECK (TL_NOT IS NULL OR length(TL_NOT) <= 200),
    TL_KAYDEDEN       TEXT CHECK (TL_KAYDEDEN IS NULL OR length(TL_KAYDEDEN) <= 12)
);
CREATE INDEX IF NOT EXISTS ix_tahsilatlistesi_cari_tarih ON TB_TAHSILATLISTESI (TL_CARIKOD, TL_TARIH);
