-- Company database, version 16: the sales rep's order analysis.

-- The customer's rep code as the rep or the sales support desk set it on the order; null until
-- someone does, and then the customer's own rep (tb_carisabit.PLASIYER_KODU) stands for it.
ALTER TABLE tb_siparis ADD COLUMN PLSKODU TEXT COLLATE NOCASE;

-- The analysis reads the orders of a range of days.
CREATE INDEX IF NOT EXISTS ix_siparis_tarih ON tb_siparis (tarih);
