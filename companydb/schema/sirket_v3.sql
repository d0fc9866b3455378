-- Company database, version 3: the basket, orders, payment requests, shipment types and the
-- record of live client connections, with the views the basket and order lookups read.

-- Basket lines. A customer's basket is every line with his code; a line remembers who wrote it
-- last (plasiyermi, plasiyer_kodu, terminal_no, kayit_id). New lines are ticked for the next order.
CREATE TABLE tb_sepet (
    inckeyno       INTEGER PRIMARY KEY,
    cari_kodu      TEXT    NOT NULL COLLATE NOCASE,
    stok_kodu      TEXT    NOT NULL COLLATE NOCASE,
    miktar         REAL    NOT NULL DEFAULT 0,
    plasiyermi     TEXT    DEFAULT 'H',
    plasiyer_kodu  TEXT    DEFAULT '' COLLATE NOCASE,
    terminal_no    INTEGER DEFAULT 0,
    cep_isk        REAL    DEFAULT 0,
    kayit_id       TEXT    DEFAULT '',
    sp_not         TEXT    DEFAULT '',
    OZELFIYAT      REAL    DEFAULT 0,
    sp_onay        INTEGER NOT NULL DEFAULT 1,
    kayit_zamani   TEXT    DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX ix_sepet_cari ON tb_sepet (cari_kodu, stok_kodu);

-- Order headers. siparis_no is the order number every screen passes around. onaylanmis: 'H'
-- waiting, 'E' transferred to the ERP, 'S' withdrawn, 'X' transfer failed. SEVKTIPI is the
-- balance-tracking choice ('BVAR', 'BYOK' or ''), SEVKFIRMA the shipment type.
CREATE TABLE tb_siparis (
    siparis_no       INTEGER PRIMARY KEY,
    cari_kodu        TEXT    NOT NULL COLLATE NOCASE,
    kayit_carikodu   TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    tarih            TEXT    NOT NULL,
    kayit_tarihi     TEXT    NOT NULL,
    teslim_tarihi    TEXT,
    plasiyermi       TEXT    NOT NULL DEFAULT 'H',
    plasiyer_kodu    TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    terminal_no      INTEGER NOT NULL DEFAULT 0,
    GONDERENID       TEXT    NOT NULL DEFAULT '',
    siparis_not      TEXT    NOT NULL DEFAULT '',
    SEVKTIPI         TEXT    NOT NULL DEFAULT '',
    SEVKFIRMA        TEXT    NOT NULL DEFAULT '',
    ISNAKLIYE        INTEGER NOT NULL DEFAULT 0,
    NAKLIYE_TUTAR    REAL    NOT NULL DEFAULT 0,
    SUBE_KODU        INTEGER NOT NULL DEFAULT 0,
    DEPO_KODU        INTEGER NOT NULL DEFAULT 0,
    ISKOSUL          INTEGER NOT NULL DEFAULT 0,
    CARICARPAN       REAL    NOT NULL DEFAULT 1,
    onaylanmis       TEXT    NOT NULL DEFAULT 'H',
    muhasebe_onay    TEXT    NOT NULL DEFAULT 'H',
    onaylayan        TEXT    NOT NULL DEFAULT '',
    ONAY_TARIH       TEXT,
    aktaran          TEXT    NOT NULL DEFAULT '',
    entegre          TEXT    NOT NULL DEFAULT 'H',
    entegre_no       TEXT    NOT NULL DEFAULT '',
    siparis_yanit    TEXT    NOT NULL DEFAULT '',
    HATAACK          TEXT    NOT NULL DEFAULT '',
    kilitli          TEXT    NOT NULL DEFAULT 'H',
    kilit_sifre      TEXT    NOT NULL DEFAULT '',
    kilit_aciklama   TEXT    NOT NULL DEFAULT '',
    kilit_kullanici  TEXT    NOT NULL DEFAULT '',
    genel_isk1o      REAL    NOT NULL DEFAULT 0,
    genel_isk2o      REAL    NOT NULL DEFAULT 0,
    genel_isk3o      REAL    NOT NULL DEFAULT 0,
    genel_isk1t      REAL    NOT NULL DEFAULT 0,
    genel_isk2t      REAL    NOT NULL DEFAULT 0,
    genel_isk3t      REAL    NOT NULL DEFAULT 0,
    brut_toplam      REAL    NOT NULL DEFAULT 0,
    iskonto          REAL    NOT NULL DEFAULT 0,
    aratoplam        REAL    NOT NULL DEFAULT 0,
    kdv              REAL    NOT NULL DEFAULT 0,
    genel_toplam     REAL    NOT NULL DEFAULT 0
);
CREATE INDEX ix_siparis_cari ON tb_siparis (cari_kodu, tarih);
CREATE INDEX ix_siparis_onay ON tb_siparis (onaylanmis);

-- Order lines. The net price is brutfiyat less isk1 … isk6 in turn (isk5 the line's extra
-- discount, isk6 the campaign rate); a special or campaign net price is kept as brutfiyat with
-- the discounts it replaces at 0. EKSIK_MIKTAR is the part not in stock when the order was
-- placed, left as the order's balance.
CREATE TABLE tb_siparisdetay (
    inckeyno      INTEGER PRIMARY KEY,
    siparis_no    INTEGER NOT NULL REFERENCES tb_siparis (siparis_no),
    cari_kodu     TEXT    NOT NULL COLLATE NOCASE,
    SIRA          INTEGER NOT NULL,
    stok_kodu     TEXT    NOT NULL COLLATE NOCASE,
    miktar        REAL    NOT NULL,
    EKSIK_MIKTAR  REAL    NOT NULL DEFAULT 0,
    teslim_miktar REAL    NOT NULL DEFAULT 0,
    brutfiyat     REAL    NOT NULL DEFAULT 0,
    liste_fiat    REAL    NOT NULL DEFAULT 0,
    isk1 REAL NOT NULL DEFAULT 0, isk2 REAL NOT NULL DEFAULT 0, isk3 REAL NOT NULL DEFAULT 0,
    isk4 REAL NOT NULL DEFAULT 0, isk5 REAL NOT NULL DEFAULT 0, isk6 REAL NOT NULL DEFAULT 0,
    OZELFIYAT     REAL    NOT NULL DEFAULT 0,
    netfiyat      REAL    NOT NULL DEFAULT 0,
    nettoplam     REAL    NOT NULL DEFAULT 0,
    KDV_ORANI     REAL    NOT NULL DEFAULT 0,
    kdvli_toplam  REAL    NOT NULL DEFAULT 0,
    DEPO_KODU     INTEGER NOT NULL DEFAULT 0,
    sp_not        TEXT    NOT NULL DEFAULT '',
    kayit_id      TEXT    NOT NULL DEFAULT '',
    sepet_zamani  TEXT
);
CREATE INDEX ix_siparisdetay_no ON tb_siparisdetay (siparis_no, SIRA);
CREATE INDEX ix_siparisdetay_stok ON tb_siparisdetay (stok_kodu);

-- Missing items: what the stock could not give when an order was placed, and what became of it:
-- 'BAKIYE' left as the order line's balance, 'SEPETTE' left in the basket, 'IPTAL' cancelled
-- before the order ("send what is there, cancel the rest").
CREATE TABLE tb_siparis_eksik (
    inckeyno        INTEGER PRIMARY KEY,
    cari_kodu       TEXT    NOT NULL COLLATE NOCASE,
    stok_kodu       TEXT    NOT NULL COLLATE NOCASE,
    sepet_key       INTEGER NOT NULL,
    istenen_miktar  REAL    NOT NULL,
    eksik_miktar    REAL    NOT NULL,
    islem           TEXT    NOT NULL,
    siparis_no      INTEGER,
    kayit_id        TEXT    NOT NULL DEFAULT '',
    tarih           TEXT    NOT NULL
);
CREATE INDEX ix_siparis_eksik_cari ON tb_siparis_eksik (cari_kodu, tarih);

-- Card-payment requests: the ticked basket lines as they were priced when the customer was sent
-- to pay first. odeme_no is the number the payment page is opened with. durum: 'B' waiting.
CREATE TABLE tb_odemeistek (
    odeme_no       INTEGER PRIMARY KEY AUTOINCREMENT,
    cari_kodu      TEXT    NOT NULL COLLATE NOCASE,
    plasiyermi     TEXT    NOT NULL DEFAULT 'H',
    plasiyer_kodu  TEXT    NOT NULL DEFAULT '',
    terminal_no    INTEGER NOT NULL DEFAULT 0,
    tumu           INTEGER NOT NULL DEFAULT 0,
    siparis_not    TEXT    NOT NULL DEFAULT '',
    SEVKTIPI       TEXT    NOT NULL DEFAULT '',
    SEVKFIRMA      TEXT    NOT NULL DEFAULT '',
    GONDERENID     TEXT    NOT NULL DEFAULT '',
    ISNAKLIYE      INTEGER NOT NULL DEFAULT 0,
    SUBE_KODU      INTEGER NOT NULL DEFAULT 0,
    DEPO_KODU      INTEGER NOT NULL DEFAULT 0,
    tutar          REAL    NOT NULL DEFAULT 0,
    durum          TEXT    NOT NULL DEFAULT 'B',
    tarih          TEXT    NOT NULL
);
CREATE TABLE tb_odemeistekdetay (
    inckeyno     INTEGER PRIMARY KEY,
    odeme_no     INTEGER NOT NULL REFERENCES tb_odemeistek (odeme_no),
    sepet_key    INTEGER NOT NULL,
    stok_kodu    TEXT    NOT NULL COLLATE NOCASE,
    miktar       REAL    NOT NULL,
    netfiyat     REAL    NOT NULL DEFAULT 0,
    nettoplam    REAL    NOT NULL DEFAULT 0,
    kdvli_toplam REAL    NOT NULL DEFAULT 0
);
CREATE INDEX ix_odemeistekdetay_no ON tb_odemeistekdetay (odeme_no);

-- Customers who must pay by card before their basket becomes an order.
ALTER TABLE tb_carisabit ADD COLUMN PESIN_ODEME INTEGER NOT NULL DEFAULT 0;

-- Shipment types offered when an order is placed; PLASIYER_OZEL ones only to sales reps.
CREATE TABLE tb_sevktipi (
    SEVK_TIPI      TEXT    NOT NULL PRIMARY KEY COLLATE NOCASE,
    SEVK_ACIKLAMA  TEXT    NOT NULL DEFAULT '',
    SIRA           INTEGER NOT NULL DEFAULT 0,
    PLASIYER_OZEL  INTEGER NOT NULL DEFAULT 0,
    PASIF          INTEGER NOT NULL DEFAULT 0
);
INSERT INTO tb_sevktipi (SEVK_TIPI, SEVK_ACIKLAMA, SIRA, PLASIYER_OZEL) VALUES
    ('ARAS KARGO', 'Aras Kargo ile gönderilir.', 1, 0),
    ('YURTİÇİ KARGO', 'Yurtiçi Kargo ile gönderilir.', 2, 0),
    ('MNG KARGO', 'MNG Kargo ile gönderilir.', 3, 0),
    ('SERVİS ARACI', 'Firmanın servis aracıyla teslim edilir.', 4, 0),
    ('GELİP ALACAK', 'Müşteri depodan teslim alır.', 5, 0),
    ('PLASİYER TESLİM', 'Plasiyer elden teslim eder.', 6, 1);

-- Live client connections, refreshed by the clients; the application name is the customer code
-- followed by ".t" and the terminal number, as the connection of a client names itself.
CREATE TABLE tb_baglanti (
    PROGRAM_ADI   TEXT NOT NULL COLLATE NOCASE,
    VERITABANI    TEXT NOT NULL DEFAULT '',
    SON_GORULME   TEXT NOT NULL,
    PRIMARY KEY (PROGRAM_ADI, VERITABANI)
);
CREATE VIEW vw_online_cari AS
SELECT DISTINCT SUBSTR(PROGRAM_ADI, 1, INSTR(PROGRAM_ADI, '.t') - 1) AS CARI_KOD, VERITABANI, SON_GORULME
  FROM tb_baglanti
 WHERE INSTR(PROGRAM_ADI, '.t') > 1;

-- Open baskets written by sales reps, one row per customer and rep.
CREATE VIEW vw_pls_aciksepet AS
SELECT sp.cari_kodu AS cari_kodu, IFNULL(c.cari_isim, '') AS cari_isim, IFNULL(c.ilce, '') AS ilce,
       IFNULL(c.il, '') AS il, sp.plasiyer_kodu AS PLASIYER_KODU, COUNT(*) AS KALEMADET,
       ROUND(SUM(sp.miktar * IFNULL(s.LISTE_FIAT, 0)
             * CASE WHEN IFNULL(s.DOVIZ_TIPI, 0) = 0 THEN 1 ELSE IFNULL(d.DOVIZ_DEGER, 1) END), 2) AS TUTAR
  FROM tb_sepet sp
  LEFT JOIN tb_carisabit c ON c.cari_kod = sp.cari_kodu
  LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = sp.stok_kodu
  LEFT JOIN TB_DOVIZ d ON d.DOVIZ_ID = s.DOVIZ_TIPI
 WHERE sp.plasiyermi = 'E'
 GROUP BY sp.cari_kodu, sp.plasiyer_kodu;

-- Every open basket, one row per customer, with the customer's own sales rep (the rep's
-- restriction list filters on it) and the time of the latest line.
CREATE VIEW vw_musteri_aciksepet AS
SELECT sp.cari_kodu AS cari_kodu, IFNULL(c.cari_isim, '') AS cari_isim, IFNULL(c.ilce, '') AS ilce,
       IFNULL(c.il, '') AS il, IFNULL(c.PLASIYER_KODU, '') AS PLASIYER_KODU,
       IFNULL(c.KOSUL_KODU, '') AS GRUBU, MAX(sp.kayit_zamani) AS KAYITTARIH, COUNT(*) AS KALEMADET,
       ROUND(SUM(sp.miktar * IFNULL(s.LISTE_FIAT, 0)
             * CASE WHEN IFNULL(s.DOVIZ_TIPI, 0) = 0 THEN 1 ELSE IFNULL(d.DOVIZ_DEGER, 1) END), 2) AS TUTAR
  FROM tb_sepet sp
  LEFT JOIN tb_carisabit c ON c.cari_kod = sp.cari_kodu
  LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = sp.stok_kodu
  LEFT JOIN TB_DOVIZ d ON d.DOVIZ_ID = s.DOVIZ_TIPI
 GROUP BY sp.cari_kodu;

-- Orders still waiting for the ERP.
CREATE VIEW VW_SIPARIS_TESLIM AS
SELECT o.siparis_no AS sipno, o.cari_kodu AS cari_kod, IFNULL(c.cari_isim, '') AS cari_isim,
       o.tarih AS Tarih, o.onaylanmis AS onaylanmis, o.plasiyer_kodu AS plasiyer_kodu
  FROM tb_siparis o
  LEFT JOIN tb_carisabit c ON c.cari_kod = o.cari_kodu
 WHERE o.onaylanmis IN ('H', 'X');

-- Orders that reached the ERP, by the ERP document number.
CREATE VIEW VW_MUSTERI_SIPARIS AS
SELECT o.entegre_no AS FATIRS_NO, o.cari_kodu AS CARI_KOD, IFNULL(c.cari_isim, '') AS CARI_ISIM,
       o.tarih AS TARIH, o.siparis_no AS SIPARIS_NO, o.SUBE_KODU AS SUBE_KODU
  FROM tb_siparis o
  LEFT JOIN tb_carisabit c ON c.cari_kod = o.cari_kodu
 WHERE o.onaylanmis = 'E' AND o.entegre_no <> '';
