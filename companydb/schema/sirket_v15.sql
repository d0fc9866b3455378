-- Company database, version 15: return requests and the other payment systems of the POS area.

-- A return request registered from the client; iade_no is the number the returns page is opened
-- with. kull_id is the dealer's terminal number or the sales rep's code, kull_isim the dealer's
-- name (empty for a rep), rol the user's returns role.
CREATE TABLE IF NOT EXISTS tb_iadeistek (
    iade_no     INTEGER PRIMARY KEY AUTOINCREMENT,
    cari_kodu   TEXT    NOT NULL COLLATE NOCASE,
    rol         TEXT    NOT NULL DEFAULT '',
    kull_id     TEXT    NOT NULL DEFAULT '',
    kull_isim   TEXT    NOT NULL DEFAULT '',
    plasiyermi  INTEGER NOT NULL DEFAULT 0,
    durum       TEXT    NOT NULL DEFAULT 'B',
    tarih       TEXT    NOT NULL
);
CREATE INDEX IF NOT EXISTS ix_iadeistek_cari ON tb_iadeistek (cari_kodu, tarih);

-- Payment systems beside the main virtual POS; an active row named PERNAKOLU shows "Sanal Pos 2"
-- with its URL as the page's base address.
CREATE TABLE IF NOT EXISTS tb_snlps_DigerOdemeSistemleri (
    ID          INTEGER PRIMARY KEY,
    SISTEM_ADI  TEXT    NOT NULL COLLATE NOCASE,
    URL         TEXT    NOT NULL DEFAULT '',
    ISAKTIF     INTEGER NOT NULL DEFAULT 0
);
