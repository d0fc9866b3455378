-- Company database, version 10: what the accounting keeps beside a customer for the ageing page.

-- The region a customer's ageing is listed under and the accounting's short notes shown on the
-- ageing page (MKÖ, OPS, SCL, NOT). A customer without a row is listed under its province and
-- shows empty notes.
CREATE TABLE IF NOT EXISTS tb_cari_yaslandirma (
    cari_kod  TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    bolge     TEXT NOT NULL DEFAULT '',
    kull2s    TEXT NOT NULL DEFAULT '',
    kull3s    TEXT NOT NULL DEFAULT '',
    kull4s    TEXT NOT NULL DEFAULT '',
    kull6s    TEXT NOT NULL DEFAULT ''
);
