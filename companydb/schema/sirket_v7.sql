-- Company database, version 7: the indexes the order lists read.

-- A customer's orders of one approval state, newest first, found and ordered by the index alone
-- (ap_Siparis, ap_SiparisDetay); a dealer with thousands of orders no longer has all of them
-- read and sorted.
CREATE INDEX IF NOT EXISTS ix_siparis_cari_onay ON tb_siparis (cari_kodu, onaylanmis, siparis_no);

-- The name and maker code of an order line's product, read from the index without visiting the
-- wide product row: tens of thousands of lines ask for products spread over the whole catalogue.
CREATE INDEX IF NOT EXISTS ix_stoksabit_kod_ad ON TB_STOKSABIT (STOK_KODU, STOK_ADI, URETICI_KODU);
