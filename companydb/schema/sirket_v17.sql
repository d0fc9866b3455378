-- Company database, version 17: notices for the sales reps, and what the rep panel's search and
-- online lists look up.

-- A notice the company gives to every sales rep. The panel lists the active ones whose days
-- include today, newest first; BASLANGIC and BITIS are whole days, a null one leaves that side
-- open. A notice is withdrawn by clearing AKTIF, not by deleting it.
CREATE TABLE IF NOT EXISTS tb_plasiyerbildirim (
    BILDIRIM_ID  INTEGER PRIMARY KEY,
    BASLIK       TEXT    NOT NULL,
    ACIKLAMA     TEXT    NOT NULL DEFAULT '',
    BASLANGIC    TEXT,
    BITIS        TEXT,
    AKTIF        INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX IF NOT EXISTS ix_plasiyerbildirim_gun ON tb_plasiyerbildirim (AKTIF, BASLANGIC);

-- The search list reads a customer's searches of a range of days, the online list the searches
-- of one connection since its login.
CREATE INDEX IF NOT EXISTS ix_arama_kullid_tarih ON TB_ARAMA (KULLID, TARIH);
-- The online list finds the accepted login that opened a connection.
CREATE INDEX IF NOT EXISTS ix_giriskayit_kod ON tb_giriskayit (giris_kodu, terminal_no, tarih);
