-- Company database, version 5: what the product list needs of a product besides its own row, kept
-- in one row per product, and the document counts of the search index's trigrams.

-- Per product (by STOK_ID): its equivalence group, whether any warehouse has a positive balance,
-- whether it belongs to a complement group, every stock row as one text, and the size and the
-- in-stock count of its equivalence group (MUADILID > 0 only). Kept current by the triggers below
-- (the demo generator writes the rows itself, its bulk load runs with the triggers off); the
-- product list reads it instead of looking up stock rows, groups and complements per product.
-- DEPOLAR holds one entry per stock row, entries separated by char(30), fields by char(31):
-- DEPO_KODU, STOK_DURUM, BAKIYE (a real number as SQLite writes it).
CREATE TABLE tb_stokozet (
    STOK_ID      INTEGER PRIMARY KEY,
    MUADILID     INTEGER NOT NULL DEFAULT 0,
    STOKTA       INTEGER NOT NULL DEFAULT 0,
    TAMAMLAYICI  INTEGER NOT NULL DEFAULT 0,
    DEPOLAR      TEXT    NOT NULL DEFAULT '',
    GRUP_ADET    INTEGER NOT NULL DEFAULT 0,
    GRUP_STOKTA  INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ix_stokozet_muadil ON tb_stokozet (MUADILID, STOKTA);

-- The one definition of a product's row of tb_stokozet (without the group counts): the triggers,
-- this script and the rebuild routine all read it.
CREATE VIEW vw_stokozet_hesap AS
SELECT s.STOK_ID AS STOK_ID, s.STOK_KODU AS STOK_KODU, s.MUADILID AS MUADILID,
       EXISTS (SELECT 1 FROM tb_stokdepo d WHERE d.STOK_KODU = s.STOK_KODU AND d.BAKIYE > 0) AS STOKTA,
       EXISTS (SELECT 1 FROM tb_tamamlayici_urundetay t WHERE t.stok_kodu = s.STOK_KODU) AS TAMAMLAYICI,
       IFNULL((SELECT group_concat(d.DEPO_KODU || char(31) || d.STOK_DURUM || char(31) || d.BAKIYE, char(30))
                 FROM tb_stokdepo d WHERE d.STOK_KODU = s.STOK_KODU), '') AS DEPOLAR
  FROM TB_STOKSABIT s;

-- Products come, go and change their code or group.
CREATE TRIGGER tr_stokozet_urun_ekle AFTER INSERT ON TB_STOKSABIT BEGIN
    INSERT OR REPLACE INTO tb_stokozet (STOK_ID, MUADILID, STOKTA, TAMAMLAYICI, DEPOLAR)
        SELECT STOK_ID, MUADILID, STOKTA, TAMAMLAYICI, DEPOLAR FROM vw_stokozet_hesap WHERE STOK_ID = new.STOK_ID;
    UPDATE tb_stokozet
       SET GRUP_ADET = (SELECT COUNT(*) FROM tb_stokozet g WHERE g.MUADILID = new.MUADILID),
           GRUP_STOKTA = (SELECT COUNT(*) FROM tb_stokozet g WHERE g.MUADILID = new.MUADILID AND g.STOKTA = 1)
     WHERE new.MUADILID > 0 AND MUADILID = new.MUADILID;
END;
CREATE TRIGGER tr_stokozet_urun_sil AFTER DELETE ON TB_STOKSABIT BEGIN
    DELETE FROM tb_stokozet WHERE STOK_ID = old.STOK_ID;
    UPDATE tb_stokozet
       SET GRUP_ADET = (SELECT COUNT(*) FROM tb_stokozet g WHERE g.MUADILID = old.MUADILID),
           GRUP_STOKTA = (SELECT COUNT(*) FROM tb_stokozet g WHERE g.MUADILID = old.MUADILID AND g.STOKTA = 1)
     WHERE old.MUADILID > 0 AND MUADILID = old.MUADILID;
END;
CREATE TRIGGER tr_stokozet_urun_degis AFTER UPDATE OF STOK_ID, STOK_KODU, MUADILID ON TB_STOKSABIT BEGIN
    DELETE FROM tb_stokozet WHERE STOK_ID = old.STOK_ID;
    INSERT OR REPLACE INTO tb_stokozet (STOK_ID, MUADILID, STOKTA, TAMAMLAYICI, DEPOLAR)
        SELECT STOK_ID, MUADILID, STOKTA, TAMAMLAYICI, DEPOLAR FROM vw_stokozet_hesap WHERE STOK_ID = new.STOK_ID;
    UPDATE tb_stokozet
       SET GRUP_ADET = (SELECT COUNT(*) FROM tb_stokozet g WHERE g.MUADILID = tb_stokozet.MUADILID),
           GRUP_STOKTA = (SELECT COUNT(*) FROM tb_stokozet g WHERE g.MUADILID = tb_stokozet.MUADILID AND g.STOKTA = 1)
     WHERE MUADILID > 0 AND MUADILID IN (old.MUADILID, new.MUADILID);
END;

-- Stock rows: the products with the row's code (old and new code when it changes) and their groups.
CREATE TRIGGER tr_stokozet_depo_ekle AFTER INSERT ON tb_stokdepo BEGIN
    UPDATE tb_stokozet
       SET (STOKTA, DEPOLAR) = (SELECT h.STOKTA, h.DEPOLAR FROM vw_stokozet_hesap h WHERE h.STOK_ID = tb_stokozet.STOK_ID)
     WHERE STOK_ID IN (SELECT STOK_ID FROM TB_STOKSABIT WHERE STOK_KODU = new.STOK_KODU);
    UPDATE tb_stokozet
       SET GRUP_ADET = (SELECT COUNT(*) FROM tb_stokozet g WHERE g.MUADILID = tb_stokozet.MUADILID),
           GRUP_STOKTA = (SELECT COUNT(*) FROM tb_stokozet g WHERE g.MUADILID = tb_stokozet.MUADILID AND g.STOKTA = 1)
     WHERE MUADILID > 0 AND MUADILID IN (SELECT MUADILID FROM TB_STOKSABIT WHERE STOK_KODU = new.STOK_KODU);
END;
CREATE TRIGGER tr_stokozet_depo_sil AFTER DELETE ON tb_stokdepo BEGIN
    UPDATE tb_stokozet
       SET (STOKTA, DEPOLAR) = (SELECT h.STOKTA, h.DEPOLAR FROM vw_stokozet_hesap h WHERE h.STOK_ID = tb_stokozet.STOK_ID)
     WHERE STOK_ID IN (SELECT STOK_ID FROM TB_STOKSABIT WHERE STOK_KODU = old.STOK_KODU);
    UPDATE tb_stokozet
       SET GRUP_ADET = (SELECT COUNT(*) FROM tb_stokozet g WHERE g.MUADILID = tb_stokozet.MUADILID),
           GRUP_STOKTA = (SELECT COUNT(*) FROM tb_stokozet g WHERE g.MUADILID = tb_stokozet.MUADILID AND g.STOKTA = 1)
     WHERE MUADILID > 0 AND MUADILID IN (SELECT MUADILID FROM TB_STOKSABIT WHERE STOK_KODU = old.STOK_KODU);
END;
CREATE TRIGGER tr_stokozet_depo_degis AFTER UPDATE ON tb_stokdepo BEGIN
    UPDATE tb_stokozet
       SET (STOKTA, DEPOLAR) = (SELECT h.STOKTA, h.DEPOLAR FROM vw_stokozet_hesap h WHERE h.STOK_ID = tb_stokozet.STOK_ID)
     WHERE STOK_ID IN (SELECT STOK_ID FROM TB_STOKSABIT WHERE STOK_KODU IN (old.STOK_KODU, new.STOK_KODU));
    UPDATE tb_stokozet
       SET GRUP_ADET = (SELECT COUNT(*) FROM tb_stokozet g WHERE g.MUADILID = tb_stokozet.MUADILID),
           GRUP_STOKTA = (SELECT COUNT(*) FROM tb_stokozet g WHERE g.MUADILID = tb_stokozet.MUADILID AND g.STOKTA = 1)
     WHERE MUADILID > 0
       AND MUADILID IN (SELECT MUADILID FROM TB_STOKSABIT WHERE STOK_KODU IN (old.STOK_KODU, new.STOK_KODU));
END;

-- Complement group members.
CREATE TRIGGER tr_stokozet_tamamlayici_ekle AFTER INSERT ON tb_tamamlayici_urundetay BEGIN
    UPDATE tb_stokozet SET TAMAMLAYICI = 1
     WHERE STOK_ID IN (SELECT STOK_ID FROM TB_STOKSABIT WHERE STOK_KODU = new.stok_kodu);
END;
CREATE TRIGGER tr_stokozet_tamamlayici_sil AFTER DELETE ON tb_tamamlayici_urundetay BEGIN
    UPDATE tb_stokozet
       SET TAMAMLAYICI = (SELECT h.TAMAMLAYICI FROM vw_stokozet_hesap h WHERE h.STOK_ID = tb_stokozet.STOK_ID)
     WHERE STOK_ID IN (SELECT STOK_ID FROM TB_STOKSABIT WHERE STOK_KODU = old.stok_kodu);
END;
CREATE TRIGGER tr_stokozet_tamamlayici_degis AFTER UPDATE OF stok_kodu ON tb_tamamlayici_urundetay BEGIN
    UPDATE tb_stokozet
       SET TAMAMLAYICI = (SELECT h.TAMAMLAYICI FROM vw_stokozet_hesap h WHERE h.STOK_ID = tb_stokozet.STOK_ID)
     WHERE STOK_ID IN (SELECT STOK_ID FROM TB_STOKSABIT WHERE STOK_KODU IN (old.stok_kodu, new.stok_kodu));
END;

-- The rows of the products already there.
INSERT INTO tb_stokozet (STOK_ID, MUADILID, STOKTA, TAMAMLAYICI, DEPOLAR)
    SELECT STOK_ID, MUADILID, STOKTA, TAMAMLAYICI, DEPOLAR FROM vw_stokozet_hesap;
UPDATE tb_stokozet SET GRUP_ADET = g.ADET, GRUP_STOKTA = g.STOKTA
  FROM (SELECT MUADILID, COUNT(*) AS ADET, SUM(STOKTA) AS STOKTA FROM tb_stokozet WHERE MUADILID > 0
         GROUP BY MUADILID) AS g
 WHERE tb_stokozet.MUADILID = g.MUADILID;

-- How many products hold each trigram of the search index (the index's own terms, in its folded
-- form). The search asks the index for the rarest trigrams of a word and checks the whole word in
-- the rows found; the counts only steer that choice, so they may lag behind the catalogue. Filled
-- here for the products already there, by the first search when empty, and by ap_StokOzetYenile.
CREATE TABLE tb_stokarama_uclu (
    UCLU  TEXT    NOT NULL PRIMARY KEY,
    ADET  INTEGER NOT NULL
) WITHOUT ROWID;
CREATE VIRTUAL TABLE temp.tb_stokarama_sozluk USING fts5vocab(main, tb_stokarama, 'row');
INSERT INTO tb_stokarama_uclu (UCLU, ADET) SELECT term, doc FROM temp.tb_stokarama_sozluk;
DROP TABLE temp.tb_stokarama_sozluk;
