-- Company database, version 12: the card payments that the payment application settled.

-- One row per card payment: the bank's answer and what the receipt prints. The payment
-- application writes the rows; the client only reads them. A card number is kept only in its
-- masked form (first six and last four digits): the check refuses any text with more digits.
CREATE TABLE IF NOT EXISTS tb_banka_makbuz (
    islem_no          TEXT    NOT NULL PRIMARY KEY,
    cari_kod          TEXT    NOT NULL COLLATE NOCASE,
    odeme_no          INTEGER,
    islem_tarihi      TEXT    NOT NULL,
    banka_adi         TEXT    NOT NULL DEFAULT '',
    taksit_sayisi     INTEGER NOT NULL DEFAULT 1,
    kart_sahibi       TEXT    NOT NULL DEFAULT '',
    kart_no           TEXT    NOT NULL DEFAULT ''
                      CHECK (length(kart_no) - length(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(kart_no, '0', ''), '1', ''), '2', ''), '3', ''), '4', ''), '5', ''), '6', ''), '7', ''), '8', ''), '9', '')) <= 10),
    onay_kodu         TEXT    NOT NULL DEFAULT '',
    ip_adres          TEXT    NOT NULL DEFAULT '',
    tutar             REAL    NOT NULL,
    komisyonlu_tutar  REAL    NOT NULL
);
CREATE INDEX IF NOT EXISTS ix_banka_makbuz_cari ON tb_banka_makbuz (cari_kod, islem_tarihi);
CREATE INDEX IF NOT EXISTS ix_banka_makbuz_tarih ON tb_banka_makbuz (islem_tarihi);
