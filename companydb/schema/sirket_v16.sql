-- Company database, version 16: the sales rep's order analysis.

-- The customer's rep code as the sales support desk set it on an order; an order without a row
-- counts for the customer's own rep (tb_carisabit.PLASIYER_KODU).
CREATE TABLE IF NOT EXISTS tb_siparis_plasiyer (
    siparis_no  INTEGER PRIMARY KEY REFERENCES tb_siparis (siparis_no),
    PLSKODU     TEXT    NOT NULL COLLATE NOCASE
);

-- The analysis reads the orders of a range of days.
CREATE INDEX IF NOT EXISTS ix_siparis_tarih ON tb_siparis (tarih);
