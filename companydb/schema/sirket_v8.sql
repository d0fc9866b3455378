-- Company database, version 8: the customers' account movements and the shipped-line memo of the
-- dispatch notes.

-- One movement of a customer's account as the accounting posts it: an invoice or a returned
-- cheque is a debit (borc), a payment, a cheque received or a return a credit (alacak). Exactly
-- one of the two is above zero. vade_tarihi is the day the amount falls due (the document date
-- when it is due at once); the order detail sums the account, the account statement lists it in
-- date order and the ageing report spreads the open debits over their due dates.
CREATE TABLE IF NOT EXISTS tblcahar (
    inckeyno       INTEGER PRIMARY KEY,
    cari_kod       TEXT    NOT NULL COLLATE NOCASE,
    tarih          TEXT    NOT NULL,
    vade_tarihi    TEXT    NOT NULL,
    belge_no       TEXT    NOT NULL DEFAULT '',
    aciklama       TEXT    NOT NULL DEFAULT '',
    borc           REAL    NOT NULL DEFAULT 0 CHECK (borc >= 0),
    alacak         REAL    NOT NULL DEFAULT 0 CHECK (alacak >= 0),
    hareket_turu   TEXT    NOT NULL,
    sube_kodu      INTEGER NOT NULL DEFAULT 0,
    plasiyer_kodu  TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    CHECK (borc > 0 OR alacak > 0)
);
-- A customer's movements in date order (statement, ageing); the balance reads the same range.
CREATE INDEX IF NOT EXISTS ix_cahar_cari_tarih ON tblcahar (cari_kod, tarih);

-- Order lines waiting to be shipped on a dispatch note; the dispatch note removes a shipped
-- product of an order from it.
CREATE TABLE IF NOT EXISTS tb_siparis_temp (
    siparis_no  INTEGER NOT NULL,
    stok_kodu   TEXT    NOT NULL COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_siparis_temp_no_stok ON tb_siparis_temp (siparis_no, stok_kodu);
