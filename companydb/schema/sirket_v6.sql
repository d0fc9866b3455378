-- Company database, version 6: one basket line per customer and product, and one open
-- cancellation per order-balance line.

-- The quantity dialog finds a customer's line of a product by (cari_kodu, stok_kodu) and changes
-- it; a second line of the same product would never be found again and would be ordered twice.
-- Lines written twice before this version are merged into the oldest one: the quantities add up,
-- the line stays ticked when either was.
UPDATE tb_sepet
   SET miktar = (SELECT SUM(d.miktar) FROM tb_sepet d
                  WHERE d.cari_kodu = tb_sepet.cari_kodu AND d.stok_kodu = tb_sepet.stok_kodu),
       sp_onay = (SELECT MAX(d.sp_onay) FROM tb_sepet d
                   WHERE d.cari_kodu = tb_sepet.cari_kodu AND d.stok_kodu = tb_sepet.stok_kodu)
 WHERE inckeyno IN (SELECT MIN(inckeyno) FROM tb_sepet GROUP BY cari_kodu, stok_kodu HAVING COUNT(*) > 1);
DELETE FROM tb_sepet
 WHERE inckeyno NOT IN (SELECT MIN(inckeyno) FROM tb_sepet GROUP BY cari_kodu, stok_kodu);
DROP INDEX IF EXISTS ix_sepet_cari;
CREATE UNIQUE INDEX ux_sepet_cari_stok ON tb_sepet (cari_kodu, stok_kodu);

-- Sending the same order-balance line to the basket twice would put its open quantity into the
-- basket twice. Open cancellations written twice before this version keep their history: all but
-- the first get their own number in TEKRAR and stay outside the rule.
ALTER TABLE tb_siparisbakiyeislem ADD COLUMN TEKRAR INTEGER NOT NULL DEFAULT 0;
UPDATE tb_siparisbakiyeislem
   SET TEKRAR = inc_key_no
 WHERE islem = 'IPTAL' AND durum = 'A'
   AND inc_key_no NOT IN (SELECT MIN(inc_key_no) FROM tb_siparisbakiyeislem
                           WHERE islem = 'IPTAL' AND durum = 'A'
                           GROUP BY cari_kod, siparis_no, stok_kodu);
CREATE UNIQUE INDEX ux_siparisbakiyeislem_iptal
    ON tb_siparisbakiyeislem (cari_kod, siparis_no, stok_kodu, TEKRAR)
 WHERE islem = 'IPTAL' AND durum = 'A';
