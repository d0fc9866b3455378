-- Customer list with balances, read by the customer lookup and the sales rep's customer panel.
-- Account movements are not kept in this database yet, so every balance reads 0 until they are.
CREATE VIEW VW_CARIBAKIYE AS
SELECT c.cari_kod AS cari_kod, c.cari_isim AS cari_isim, c.tel1 AS tel1, c.il AS il, c.ilce AS ilce,
       c.adres1 AS adres1, c.AYNICARI AS AYNICARI, c.cari_durumu AS cari_durumu,
       0.0 AS BAKIYE, 0.0 AS BAKIYE_R, c.PLASIYER_KODU AS PLASIYER_KODU, c.KOSUL_KODU AS Kosul_Kodu,
       c.KOSUL_KODU AS KOSUL_KODU, '' AS GRUBU, c.pasif AS pasif
  FROM tb_carisabit c;
