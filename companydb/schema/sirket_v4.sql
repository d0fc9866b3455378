-- Company database, version 4: order balance operations.

-- Decisions on open order balances: ship ('SEVK') or cancel ('IPTAL') the open quantity of one
-- order line. durum: 'A' open, 'K' carried out by sales support (kapatan_kullanici, kapatma_tarihi).
-- KAYITID is the sender: the sales rep code for a rep, else the customer code.
CREATE TABLE tb_siparisbakiyeislem (
    inc_key_no         INTEGER PRIMARY KEY,
    cari_kod           TEXT    NOT NULL COLLATE NOCASE,
    islem_tarih        TEXT    NOT NULL,
    stok_kodu          TEXT    NOT NULL COLLATE NOCASE,
    siparis_no         TEXT    NOT NULL DEFAULT '',
    kalan_miktar       REAL    NOT NULL DEFAULT 0,
    islem              TEXT    NOT NULL,
    durum              TEXT    NOT NULL DEFAULT 'A',
    ACIKLAMA           TEXT    NOT NULL DEFAULT '',
    KAYITID            TEXT    NOT NULL DEFAULT '',
    TERMINALNO         INTEGER NOT NULL DEFAULT 0,
    kapatan_kullanici  TEXT    NOT NULL DEFAULT '',
    kapatma_tarihi     TEXT
);
CREATE INDEX ix_siparisbakiyeislem_durum ON tb_siparisbakiyeislem (durum, cari_kod);
