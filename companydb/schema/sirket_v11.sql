-- Company database, version 11: the cheque and bill portfolio, the distributor's bank accounts and
-- the loyalty points of the customers.

-- Cheques and bills a customer handed over. A document stays pending (durum 'P') until it is
-- collected ('T') or returned unpaid ('K'); a pending document past its due date is still pending.
-- ciro_tarih and ciro_isim record an endorsement to a third party, empty when there was none.
CREATE TABLE IF NOT EXISTS tb_ceksenet (
    inckeyno     INTEGER PRIMARY KEY,
    cari_kod     TEXT    NOT NULL COLLATE NOCASE,
    evrak_tipi   TEXT    NOT NULL,               -- 'Çek' or 'Senet'
    evrak_no     TEXT    NOT NULL DEFAULT '',
    vade_tarih   TEXT    NOT NULL,               -- ISO date
    asil_borclu  TEXT    NOT NULL DEFAULT '',
    tutar        REAL    NOT NULL CHECK (tutar > 0),
    evrak_bilgi  TEXT    NOT NULL DEFAULT '',    -- the drawee bank of a cheque, the place of issue of a bill
    ciro_tarih   TEXT,
    ciro_isim    TEXT    NOT NULL DEFAULT '',
    seri_no      TEXT    NOT NULL DEFAULT '',
    durum        TEXT    NOT NULL DEFAULT 'P' CHECK (durum IN ('P', 'T', 'K'))
);
-- The pending documents of a customer by due date; the documents due on a day.
CREATE INDEX IF NOT EXISTS ix_ceksenet_cari_vade ON tb_ceksenet (cari_kod, durum, vade_tarih);

-- The distributor's bank accounts that customers pay into, in the order they are listed.
CREATE TABLE IF NOT EXISTS tb_bankahesap (
    hesap_id   INTEGER PRIMARY KEY,
    sira       INTEGER NOT NULL DEFAULT 0,
    banka_adi  TEXT    NOT NULL,
    subesi     TEXT    NOT NULL DEFAULT '',
    hesap_no   TEXT    NOT NULL DEFAULT '',
    iban_no    TEXT    NOT NULL DEFAULT '',
    aciklama   TEXT    NOT NULL DEFAULT '',
    aktif      INTEGER NOT NULL DEFAULT 1
);

-- Loyalty points: what a customer earned (positive) or spent (negative) with a document.
CREATE TABLE IF NOT EXISTS tb_puan (
    inckeyno  INTEGER PRIMARY KEY,
    cari_kod  TEXT    NOT NULL COLLATE NOCASE,
    tarih     TEXT    NOT NULL,
    belge_no  TEXT    NOT NULL DEFAULT '',
    aciklama  TEXT    NOT NULL DEFAULT '',
    puan      REAL    NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_puan_cari_tarih ON tb_puan (cari_kod, tarih);
