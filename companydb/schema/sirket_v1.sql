-- Company database, version 1: users, customers, settings, products and their relations.
-- Codes compare without regard to letter case, as the production server's collation does.
-- Bulk tables (products, stock, OEM numbers) keep their unique keys in separate indexes so that
-- the demo generator can drop and rebuild them around a bulk load.

-- Sales reps and sales-support staff (kullanici_tipi 1 and 2); each also carries a grid
-- visibility profile (kl_ columns: 0 hidden, 1 shown, 2 hidden and not offered).
CREATE TABLE tb_plasiyer (
    plasiyer_kodu        TEXT    NOT NULL COLLATE NOCASE,
    plasiyer_giris_kodu  TEXT    NOT NULL COLLATE NOCASE,
    plasiyer_adi         TEXT    NOT NULL DEFAULT '',
    sifre                TEXT    NOT NULL DEFAULT '',   -- MD5 of the password, 32 upper-case hex digits
    kullanici_tipi       INTEGER NOT NULL DEFAULT 1,
    plasiyer_kisit       TEXT    NOT NULL DEFAULT '',   -- SQL condition appended to customer lists
    netsis_kullanici     TEXT    NOT NULL DEFAULT '',
    netsis_sifre         TEXT    NOT NULL DEFAULT '',   -- 6-bit text form; the client decodes it
    isk_isactive         INTEGER NOT NULL DEFAULT 0,
    iskkisit_isactive    INTEGER NOT NULL DEFAULT 0,
    byedek               INTEGER NOT NULL DEFAULT 0,
    fyedek               REAL    NOT NULL DEFAULT 0,
    syedek               TEXT    NOT NULL DEFAULT '',
    siparis_message      INTEGER NOT NULL DEFAULT 0,
    pos_message          INTEGER NOT NULL DEFAULT 0,
    isozelfiyat          INTEGER NOT NULL DEFAULT 0,
    iadeyetki            TEXT    NOT NULL DEFAULT '',
    tel                  TEXT    NOT NULL DEFAULT '',
    email                TEXT    NOT NULL DEFAULT '',
    pasif                INTEGER NOT NULL DEFAULT 0,
    -- machine fingerprint of the last accepted login
    hdd_id               TEXT    NOT NULL DEFAULT '',
    cpu_id               TEXT    NOT NULL DEFAULT '',
    product_id           TEXT    NOT NULL DEFAULT '',
    wan_ip               TEXT    NOT NULL DEFAULT '',
    lan_ip               TEXT    NOT NULL DEFAULT '',
    son_giris            TEXT,
    kl_baslik            TEXT    NOT NULL DEFAULT 'SATIŞ FİYATINIZ',
    kl_carpan            REAL    NOT NULL DEFAULT 1,
    kl_iskcarpan         REAL    NOT NULL DEFAULT 1,
    kl_resim             INTEGER DEFAULT 1,
    kl_stok_kodu         INTEGER DEFAULT 1,
    kl_stok_adi          INTEGER DEFAULT 1,
    kl_marka             INTEGER DEFAULT 1,
    kl_arac              INTEGER DEFAULT 1,
    kl_TedarikciDurum    INTEGER DEFAULT 1,
    kl_birim             INTEGER DEFAULT 1,
    kl_min_siparisadet   INTEGER DEFAULT 1,
    kl_stok_durumu       INTEGER DEFAULT 1,
    kl_bakiye            INTEGER DEFAULT 1,
    kl_liste_fiyati      INTEGER DEFAULT 1,
    kl_ureticikodu       INTEGER DEFAULT 1,
    kl_stoknot           INTEGER DEFAULT 1,
    kl_isk1              INTEGER DEFAULT 1,
    kl_isk2              INTEGER DEFAULT 1,
    kl_isk3              INTEGER DEFAULT 1,
    kl_isk4              INTEGER DEFAULT 1,
    kl_isk5              INTEGER DEFAULT 1,
    kl_isk6              INTEGER DEFAULT 1,
    kl_isk7              INTEGER DEFAULT 1,
    kl_net_maliyet       INTEGER DEFAULT 1,
    kl_kdv_dahil_net_maliyet INTEGER DEFAULT 1,
    kl_sizin_fiyatiniz   INTEGER DEFAULT 1,
    kl_isk_fiat          INTEGER DEFAULT 1,
    kl_muadil            INTEGER DEFAULT 1,
    kl_tamamlayici       INTEGER DEFAULT 1,
    kl_kampanya_fiyati   INTEGER DEFAULT 1,
    kl_rafkodu           INTEGER DEFAULT 1,
    kl_kampanya          INTEGER DEFAULT 1,
    kl_dovizfiat         INTEGER DEFAULT 1,
    kl_doviztipi         INTEGER DEFAULT 1,
    KL_KOLIADEDI         INTEGER DEFAULT 1
);
CREATE UNIQUE INDEX ux_plasiyer_giris ON tb_plasiyer (plasiyer_giris_kodu);
CREATE UNIQUE INDEX ux_plasiyer_kodu ON tb_plasiyer (plasiyer_kodu);

-- The representative card of the tool bar.
CREATE TABLE TB_PLSKAYIT (
    KOD       TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    ACIKLAMA  TEXT NOT NULL DEFAULT '',
    CEPTEL    TEXT NOT NULL DEFAULT '',
    EMAIL     TEXT NOT NULL DEFAULT ''
);

-- Customers (dealers). One password per installation: sifre1 .. sifre12, by terminal number.
CREATE TABLE tb_carisabit (
    cari_kod       TEXT    NOT NULL PRIMARY KEY COLLATE NOCASE,
    cari_isim      TEXT    NOT NULL DEFAULT '',
    adres1         TEXT    NOT NULL DEFAULT '',
    il             TEXT    NOT NULL DEFAULT '',
    ilce           TEXT    NOT NULL DEFAULT '',
    tel1           TEXT    NOT NULL DEFAULT '',
    email          TEXT    NOT NULL DEFAULT '',
    vergi_dairesi  TEXT    NOT NULL DEFAULT '',
    vergi_no       TEXT    NOT NULL DEFAULT '',
    AYNICARI       TEXT    NOT NULL DEFAULT '' COLLATE NOCASE, -- master code: accounts of one firm
    cari_durumu    TEXT    NOT NULL DEFAULT '',   -- '' open, 'B' invoice operations locked, 'C' all locked
    PLASIYER_KODU  TEXT    COLLATE NOCASE,        -- the customer's own sales rep
    KOSUL_KODU     TEXT    NOT NULL DEFAULT '',
    IS_KARGOLIMIT  INTEGER NOT NULL DEFAULT 0,
    byedek         INTEGER NOT NULL DEFAULT 0,
    fyedek         REAL    NOT NULL DEFAULT 0,
    syedek         TEXT    NOT NULL DEFAULT '',
    iadeyetki      TEXT    NOT NULL DEFAULT '',
    pasif          INTEGER NOT NULL DEFAULT 0,
    sifre1  TEXT NOT NULL DEFAULT '', sifre2  TEXT NOT NULL DEFAULT '', sifre3  TEXT NOT NULL DEFAULT '',
    sifre4  TEXT NOT NULL DEFAULT '', sifre5  TEXT NOT NULL DEFAULT '', sifre6  TEXT NOT NULL DEFAULT '',
    sifre7  TEXT NOT NULL DEFAULT '', sifre8  TEXT NOT NULL DEFAULT '', sifre9  TEXT NOT NULL DEFAULT '',
    sifre10 TEXT NOT NULL DEFAULT '', sifre11 TEXT NOT NULL DEFAULT '', sifre12 TEXT NOT NULL DEFAULT '',
    kl_baslik            TEXT    NOT NULL DEFAULT 'SATIŞ FİYATINIZ',
    kl_carpan            REAL    NOT NULL DEFAULT 1,
    kl_iskcarpan         REAL    NOT NULL DEFAULT 1,
    kl_resim             INTEGER DEFAULT 1,
    kl_stok_kodu         INTEGER DEFAULT 1,
    kl_stok_adi          INTEGER DEFAULT 1,
    kl_marka             INTEGER DEFAULT 1,
    kl_arac              INTEGER DEFAULT 1,
    kl_TedarikciDurum    INTEGER DEFAULT 1,
    kl_birim             INTEGER DEFAULT 1,
    kl_min_siparisadet   INTEGER DEFAULT 1,
    kl_stok_durumu       INTEGER DEFAULT 1,
    kl_bakiye            INTEGER DEFAULT 1,
    kl_liste_fiyati      INTEGER DEFAULT 1,
    kl_ureticikodu       INTEGER DEFAULT 1,
    kl_stoknot           INTEGER DEFAULT 1,
    kl_isk1              INTEGER DEFAULT 1,
    kl_isk2              INTEGER DEFAULT 1,
    kl_isk3              INTEGER DEFAULT 1,
    kl_isk4              INTEGER DEFAULT 1,
    kl_isk5              INTEGER DEFAULT 1,
    kl_isk6              INTEGER DEFAULT 1,
    kl_isk7              INTEGER DEFAULT 1,
    kl_net_maliyet       INTEGER DEFAULT 1,
    kl_kdv_dahil_net_maliyet INTEGER DEFAULT 1,
    kl_sizin_fiyatiniz   INTEGER DEFAULT 1,
    kl_isk_fiat          INTEGER DEFAULT 1,
    kl_muadil            INTEGER DEFAULT 1,
    kl_tamamlayici       INTEGER DEFAULT 1,
    kl_kampanya_fiyati   INTEGER DEFAULT 1,
    kl_rafkodu           INTEGER DEFAULT 1,
    kl_kampanya          INTEGER DEFAULT 1,
    kl_dovizfiat         INTEGER DEFAULT 1,
    kl_doviztipi         INTEGER DEFAULT 1,
    KL_KOLIADEDI         INTEGER DEFAULT 1
);
CREATE INDEX ix_carisabit_aynicari ON tb_carisabit (AYNICARI);
CREATE INDEX ix_carisabit_plasiyer ON tb_carisabit (PLASIYER_KODU);

CREATE VIEW VW_CARI AS
SELECT c.cari_kod, c.cari_isim, c.adres1, c.il, c.ilce, c.tel1, c.email,
       c.vergi_dairesi, c.vergi_no, c.cari_durumu, c.AYNICARI, c.IS_KARGOLIMIT, c.KOSUL_KODU,
       c.PLASIYER_KODU, p.plasiyer_adi AS PLASIYER_ADI, c.pasif
  FROM tb_carisabit c
  LEFT JOIN tb_plasiyer p ON p.plasiyer_kodu = c.PLASIYER_KODU;

-- Installations of a firm. A firm is a customer code, or the master code (AYNICARI) shared by
-- the accounts of one firm; cari_kod names the one account allowed on the terminal (empty: any
-- account of the firm). The fingerprint columns record the machine of the last accepted login.
CREATE TABLE tb_terminal (
    terminal_id  INTEGER PRIMARY KEY,
    firma_kodu   TEXT    NOT NULL COLLATE NOCASE,
    terminal_no  INTEGER NOT NULL CHECK (terminal_no BETWEEN 1 AND 12),
    cari_kod     TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    aciklama     TEXT    NOT NULL DEFAULT '',
    pasif        INTEGER NOT NULL DEFAULT 0,
    hdd_id       TEXT    NOT NULL DEFAULT '',
    cpu_id       TEXT    NOT NULL DEFAULT '',
    product_id   TEXT    NOT NULL DEFAULT '',
    wan_ip       TEXT    NOT NULL DEFAULT '',
    lan_ip       TEXT    NOT NULL DEFAULT '',
    son_giris    TEXT
);
CREATE UNIQUE INDEX ux_terminal ON tb_terminal (firma_kodu, terminal_no);

-- Every login attempt that reached a user record, for support and audit.
CREATE TABLE tb_giriskayit (
    kayit_id     INTEGER PRIMARY KEY,
    giris_kodu   TEXT    NOT NULL,
    terminal_no  INTEGER NOT NULL,
    plasiyer     INTEGER NOT NULL,
    sonuc        INTEGER NOT NULL,
    hdd_id       TEXT    NOT NULL DEFAULT '',
    cpu_id       TEXT    NOT NULL DEFAULT '',
    product_id   TEXT    NOT NULL DEFAULT '',
    wan_ip       TEXT    NOT NULL DEFAULT '',
    lan_ip       TEXT    NOT NULL DEFAULT '',
    tarih        TEXT    NOT NULL
);

-- A dealer's permissions; terminal_no 0 applies to every terminal without its own row.
CREATE TABLE tb_cariyetki (
    cari_kod           TEXT    NOT NULL COLLATE NOCASE,
    terminal_no        INTEGER NOT NULL DEFAULT 0,
    SIPARIS_GECME      INTEGER NOT NULL DEFAULT 1,
    ARAMA_YAPSIN       INTEGER NOT NULL DEFAULT 1,
    HAREKET_GORME      INTEGER NOT NULL DEFAULT 1,
    YASLANDIRMA_GORME  INTEGER NOT NULL DEFAULT 1,
    POS_KULLANIM       INTEGER NOT NULL DEFAULT 0,
    BEKLEMEVRAK_GORME  INTEGER NOT NULL DEFAULT 1,
    ENCOKSATAN_GORME   INTEGER NOT NULL DEFAULT 1,
    REPXPERT_GORME     INTEGER NOT NULL DEFAULT 0,
    RESIM_GOSTER       INTEGER NOT NULL DEFAULT 1,
    MUADIL_GOSTER      INTEGER NOT NULL DEFAULT 1,
    MIKTAR_GOSTERME    INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (cari_kod, terminal_no)
);

-- Company settings: one row. Booleans are bits; E-flags are 'E' (on) or 'H' (off).
CREATE TABLE tb_ayarlar (
    teccat_adres                   TEXT    NOT NULL DEFAULT '',
    ISKATALOG                      INTEGER NOT NULL DEFAULT 0,
    KATALOG_NAME                   TEXT    NOT NULL DEFAULT '',
    VTSUNUCU_ADRES                 TEXT    NOT NULL DEFAULT '',
    VTSUNUCU_USER                  TEXT    NOT NULL DEFAULT '',
    VTSUNUCU_PASSWORD              TEXT    NOT NULL DEFAULT '',
    vtsunucu_dbase                 TEXT    NOT NULL DEFAULT '',
    WEBADRESI                      TEXT    NOT NULL DEFAULT '',
    SERINO                         TEXT    NOT NULL DEFAULT '',
    VERSIYON                       TEXT    NOT NULL DEFAULT '',
    YAZIHIZI                       INTEGER NOT NULL DEFAULT 0,
    ISK1NAME                       TEXT    NOT NULL DEFAULT '',
    ISK2NAME                       TEXT    NOT NULL DEFAULT '',
    ISK3NAME                       TEXT    NOT NULL DEFAULT '',
    ISK4NAME                       TEXT    NOT NULL DEFAULT '',
    ISK5NAME                       TEXT    NOT NULL DEFAULT '',
    ISK6NAME                       TEXT    NOT NULL DEFAULT '',
    ISK7NAME                       TEXT    NOT NULL DEFAULT '',
    KMPISKONTOSU                   TEXT    NOT NULL DEFAULT '',
    CEPISKNAME                     TEXT    NOT NULL DEFAULT '',
    DOVIZ_ISVISIBLE                INTEGER NOT NULL DEFAULT 0,
    HDOKUM_ISPASSWORD              INTEGER NOT NULL DEFAULT 0,
    ISIRSALIYE                     INTEGER NOT NULL DEFAULT 0,
    FATURA_KILIT                   INTEGER NOT NULL DEFAULT 0,
    ISSEPETSORGU                   INTEGER NOT NULL DEFAULT 0,
    ISPRINTCHECK                   INTEGER NOT NULL DEFAULT 0,
    FATURA_MESAJ                   TEXT    NOT NULL DEFAULT '',
    TUM_KILIT                      INTEGER NOT NULL DEFAULT 0,
    TUM_MESAJ                      TEXT    NOT NULL DEFAULT '',
    PRG_BASLIK                     TEXT    NOT NULL DEFAULT '',
    ISMINSIPARIS                   INTEGER NOT NULL DEFAULT 0,
    ISPLSCHANGE                    INTEGER NOT NULL DEFAULT 0,
    IS_SIPARISLIMIT                INTEGER NOT NULL DEFAULT 0,
    IS_KARGOLIMIT                  INTEGER NOT NULL DEFAULT 0,
    SIPARIS_LIMITMESAJ             TEXT    NOT NULL DEFAULT '',
    KARGO_LIMITMESAJ               TEXT    NOT NULL DEFAULT '',
    SIPARIS_LIMITTUTAR             REAL    NOT NULL DEFAULT 0,
    KARGO_LIMITTUTAR               REAL    NOT NULL DEFAULT 0,
    YASLANDIRMA                    INTEGER NOT NULL DEFAULT 0,
    IRSALIYE_OZELDIZAYN            INTEGER NOT NULL DEFAULT 0,
    KDVDAHIL                       INTEGER NOT NULL DEFAULT 0,
    ISSIPARISBAKIYE                INTEGER NOT NULL DEFAULT 0,
    WEBOEM                         INTEGER NOT NULL DEFAULT 0,
    BANNER_SURE                    INTEGER NOT NULL DEFAULT 0,
    BANNER_TEKRAR                  INTEGER NOT NULL DEFAULT 0,
    YAZI_TEKRAR                    INTEGER NOT NULL DEFAULT 0,
    VADE_UYARI                     INTEGER NOT NULL DEFAULT 0,
    VADE_ALTLIMIT                  REAL    NOT NULL DEFAULT 0,
    VADE_GECMISGUN                 INTEGER NOT NULL DEFAULT 0,
    VADE_MESAJ                     TEXT    NOT NULL DEFAULT '',
    ISBAKIYETAKIBI                 INTEGER NOT NULL DEFAULT 0,
    ISKALEMNOT                     INTEGER NOT NULL DEFAULT 0,
    COKLUCARI                      INTEGER NOT NULL DEFAULT 0,
    PROJE_KODU                     TEXT    NOT NULL DEFAULT '',
    IS_PROJE                       INTEGER NOT NULL DEFAULT 0,
    AKTARIM_TIPI                   TEXT    NOT NULL DEFAULT '',
    DEK_SERINO                     TEXT    NOT NULL DEFAULT '',
    IS_AKTARIM                     INTEGER NOT NULL DEFAULT 0,
    MUADILVARYOK                   INTEGER NOT NULL DEFAULT 0,
    EKRAN_KARARTMA                 INTEGER NOT NULL DEFAULT 0,
    MUADIL_AYRIEKRAN               INTEGER NOT NULL DEFAULT 0,
    PRG_BILGI                      TEXT    NOT NULL DEFAULT '',
    IS_COKLUSUBE                   INTEGER NOT NULL DEFAULT 0,
    PUAN_AKTIF                     INTEGER NOT NULL DEFAULT 0,
    PUAN_URUN                      INTEGER NOT NULL DEFAULT 0,
    MUADILCOKLUEKLEME              INTEGER NOT NULL DEFAULT 0,
    SIPARIS_DEGISIM                INTEGER NOT NULL DEFAULT 0,
    SIPARIS_ISKONTODEGISTIREMESIN  INTEGER NOT NULL DEFAULT 0,
    SANALPOS_EXTERNAL              INTEGER NOT NULL DEFAULT 0,
    IADE_AKTIF                     INTEGER NOT NULL DEFAULT 0,
    CEKSENET_BUGUN_UYARI           INTEGER NOT NULL DEFAULT 0,
    IADEURL                        TEXT    NOT NULL DEFAULT '',
    SEPET_HIZLICARI                INTEGER NOT NULL DEFAULT 0,
    RENK1                          INTEGER,            -- colour, or null for the default colour
    RENK2                          INTEGER,
    SANALPOS_ISACTIVE              INTEGER NOT NULL DEFAULT 0,
    SANALPOS_WEB_ADRESYENI         TEXT    NOT NULL DEFAULT '',
    SERIOTOGELSIN                  TEXT    NOT NULL DEFAULT 'H',
    MUHASEBEONAY                   TEXT    NOT NULL DEFAULT 'H',
    YASLANDIRMACIKSIN              TEXT    NOT NULL DEFAULT 'H',
    MUSTERIISIM                    TEXT    NOT NULL DEFAULT 'H',
    YURUYENYAZI                    TEXT    NOT NULL DEFAULT 'H',
    POS_IMAGE                      BLOB,               -- PNG picture, or null
    ALTBANNER                      TEXT    NOT NULL DEFAULT 'H',
    FIYATSEKMESI                   TEXT    NOT NULL DEFAULT 'H',
    MUADILGELSIN                   TEXT    NOT NULL DEFAULT 'H',
    SIPARIS_UYARISI                TEXT    NOT NULL DEFAULT 'H',
    USTBANNER                      TEXT    NOT NULL DEFAULT 'H',
    -- the single shipping place of a one-branch distributor
    SUBE_KODU                      INTEGER NOT NULL DEFAULT 0,
    DEPO_KODU                      INTEGER NOT NULL DEFAULT 0,
    SUBE_ADI                       TEXT    NOT NULL DEFAULT '',
    -- switches that stop the program for dealers or sales reps
    PROGRAMMUSTERI_ISPASSIVE       INTEGER NOT NULL DEFAULT 0,
    PROGRAMPLASIYER_ISPASSIVE      INTEGER NOT NULL DEFAULT 0,
    PROGRAMPASSIVE_MESSAGE         TEXT    NOT NULL DEFAULT ''
);

-- Exchange rates; DOVIZ_ID 0 is the Turkish lira.
CREATE TABLE TB_DOVIZ (
    DOVIZ_ID     INTEGER PRIMARY KEY,
    DOVIZ_KODU   TEXT NOT NULL,
    DOVIZ_ADI    TEXT NOT NULL DEFAULT '',
    DOVIZ_DEGER  REAL NOT NULL DEFAULT 0,
    TARIH        TEXT
);

-- Shipping places of a multi-branch distributor.
CREATE TABLE TB_SUBELER (
    SUBE_KODU  INTEGER NOT NULL,
    DEPO_KODU  INTEGER NOT NULL,
    SUBE_ADI   TEXT    NOT NULL DEFAULT '',
    PRIMARY KEY (SUBE_KODU, DEPO_KODU)
);

-- Warehouses; SIRA orders the stock-state columns (first, second, third warehouse).
CREATE TABLE tb_depo (
    DEPO_KODU  INTEGER PRIMARY KEY,
    DEPO_ADI   TEXT    NOT NULL,
    SUBE_KODU  INTEGER NOT NULL DEFAULT 0,
    SIRA       INTEGER NOT NULL
);

-- Suppliers' brands (the search's "Tedarikçi").
CREATE TABLE tb_marka (
    MARKA  TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    ULKE   TEXT NOT NULL DEFAULT ''
);
CREATE VIEW VW_MARKA AS SELECT MARKA FROM tb_marka;

-- Product categories in three levels; a child's code begins with its parent's code.
CREATE TABLE tb_kategori (
    KATEGORI_KODU  TEXT    NOT NULL PRIMARY KEY,
    KATEGORI_ADI   TEXT    NOT NULL,
    SEVIYE         INTEGER NOT NULL CHECK (SEVIYE BETWEEN 1 AND 3),
    UST_KOD        TEXT    NOT NULL DEFAULT ''
);
CREATE INDEX ix_kategori_seviye ON tb_kategori (SEVIYE, KATEGORI_KODU);

CREATE TABLE tb_aracmarka (
    ARAC_MARKA  TEXT NOT NULL PRIMARY KEY COLLATE NOCASE
);
CREATE TABLE tb_aracmodel (
    ARAC_MARKA  TEXT NOT NULL COLLATE NOCASE,
    ARAC_MODEL  TEXT NOT NULL COLLATE NOCASE,
    PRIMARY KEY (ARAC_MARKA, ARAC_MODEL)
);

-- Product master. MUADILID is the equivalence group (0: none). ARAMA_METNI is the normalised
-- search text (codes, names, OEM numbers, brand) that the trigram index covers.
CREATE TABLE TB_STOKSABIT (
    STOK_ID              INTEGER PRIMARY KEY,
    STOK_KODU            TEXT    NOT NULL COLLATE NOCASE,
    STOK_ADI             TEXT    NOT NULL DEFAULT '',
    URETICI_KODU         TEXT    NOT NULL DEFAULT '',   -- original (vehicle maker's) part number
    ONCEKI_KOD           TEXT    NOT NULL DEFAULT '',
    MARKA                TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    GRUP_KODU            TEXT    NOT NULL DEFAULT '',   -- main category
    KOD_1                TEXT    NOT NULL DEFAULT '',   -- sub-category
    KOD_2                TEXT    NOT NULL DEFAULT '',   -- second sub-category
    ARAC_MARKA           TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    ARAC_MODEL           TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    ACIKLAMA             TEXT    NOT NULL DEFAULT '',
    ACIKLAMA1            TEXT    NOT NULL DEFAULT '',
    ACIKLAMA2            TEXT    NOT NULL DEFAULT '',
    OLCU_BR1             TEXT    NOT NULL DEFAULT 'ADET',
    BR1_PAYDA            INTEGER NOT NULL DEFAULT 1,    -- minimum order quantity
    BR2_PAYDA            INTEGER NOT NULL DEFAULT 1,    -- pieces per carton
    LISTE_FIAT           REAL    NOT NULL DEFAULT 0,    -- in the currency DOVIZ_TIPI
    DOVIZ_TIPI           INTEGER NOT NULL DEFAULT 0,    -- TB_DOVIZ.DOVIZ_ID
    ALIS_FIAT1           REAL    NOT NULL DEFAULT 0,    -- purchase price, TL
    KDV_ORANI            REAL    NOT NULL DEFAULT 20,
    KAMPANYA             INTEGER NOT NULL DEFAULT 0,    -- 1 net-price campaign, 2 percentage campaign
    KAMPANYA_ADET        INTEGER NOT NULL DEFAULT 0,
    KAMPANYA_ORAN        REAL    NOT NULL DEFAULT 0,
    KAMPANYA_FIAT        REAL    NOT NULL DEFAULT 0,
    YENI                 INTEGER NOT NULL DEFAULT 0,
    IMG                  INTEGER NOT NULL DEFAULT 0,
    STOK_NOTU            TEXT    NOT NULL DEFAULT '',
    RAF_KODU             TEXT    NOT NULL DEFAULT '',
    TSTOKDURUM           INTEGER NOT NULL DEFAULT 0,    -- factory stock available
    TEDARIKCI_ACIKLAMA   TEXT    NOT NULL DEFAULT '',
    STOKPUAN             REAL    NOT NULL DEFAULT 0,
    KISIT                INTEGER NOT NULL DEFAULT 0,    -- discount restriction
    UYARI                TEXT    NOT NULL DEFAULT '',
    AGIRLIK              REAL    NOT NULL DEFAULT 0,    -- kg
    KRITIK_MIKTAR        REAL    NOT NULL DEFAULT 0,
    MUADILID             INTEGER NOT NULL DEFAULT 0,
    KAYIT_TARIHI         TEXT,
    FIYAT_TARIHI         TEXT,
    PASIF                INTEGER NOT NULL DEFAULT 0,
    ARAMA_METNI          TEXT    NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX ux_stoksabit_kodu ON TB_STOKSABIT (STOK_KODU);
CREATE INDEX ix_stoksabit_muadil ON TB_STOKSABIT (MUADILID);
CREATE INDEX ix_stoksabit_marka ON TB_STOKSABIT (MARKA);
CREATE INDEX ix_stoksabit_kategori ON TB_STOKSABIT (GRUP_KODU, KOD_1, KOD_2);
CREATE INDEX ix_stoksabit_arac ON TB_STOKSABIT (ARAC_MARKA, ARAC_MODEL);
CREATE INDEX ix_stoksabit_uretici ON TB_STOKSABIT (URETICI_KODU);

-- Substring search over the normalised text: trigram index kept beside the product rows.
CREATE VIRTUAL TABLE tb_stokarama USING fts5 (
    ARAMA_METNI, content='TB_STOKSABIT', content_rowid='STOK_ID', tokenize='trigram'
);
CREATE TRIGGER tr_stoksabit_arama_ekle AFTER INSERT ON TB_STOKSABIT BEGIN
    INSERT INTO tb_stokarama (rowid, ARAMA_METNI) VALUES (new.STOK_ID, new.ARAMA_METNI);
END;
CREATE TRIGGER tr_stoksabit_arama_sil AFTER DELETE ON TB_STOKSABIT BEGIN
    INSERT INTO tb_stokarama (tb_stokarama, rowid, ARAMA_METNI) VALUES ('delete', old.STOK_ID, old.ARAMA_METNI);
END;
CREATE TRIGGER tr_stoksabit_arama_degis AFTER UPDATE OF ARAMA_METNI ON TB_STOKSABIT BEGIN
    INSERT INTO tb_stokarama (tb_stokarama, rowid, ARAMA_METNI) VALUES ('delete', old.STOK_ID, old.ARAMA_METNI);
    INSERT INTO tb_stokarama (rowid, ARAMA_METNI) VALUES (new.STOK_ID, new.ARAMA_METNI);
END;

-- OEM (vehicle maker) numbers of a product.
CREATE TABLE tb_stokoem (
    STOK_KODU  TEXT NOT NULL COLLATE NOCASE,
    OEM_NO     TEXT NOT NULL,
    OEM_MARKA  TEXT NOT NULL DEFAULT ''
);
CREATE INDEX ix_stokoem_stok ON tb_stokoem (STOK_KODU);

-- Stock per product and warehouse. STOK_DURUM: 1VAR, 2KRT, 3YOL, 3ARA, 3MAL, 4SU, 5YOK.
CREATE TABLE tb_stokdepo (
    STOK_KODU   TEXT    NOT NULL COLLATE NOCASE,
    DEPO_KODU   INTEGER NOT NULL,
    BAKIYE      REAL    NOT NULL DEFAULT 0,
    STOK_DURUM  TEXT    NOT NULL DEFAULT '5YOK'
);
CREATE UNIQUE INDEX ux_stokdepo ON tb_stokdepo (STOK_KODU, DEPO_KODU);

-- Complement groups: products bought together.
CREATE TABLE tb_tamamlayici_urun (
    tamamlayici_id  INTEGER PRIMARY KEY,
    aciklama        TEXT NOT NULL
);
CREATE TABLE tb_tamamlayici_urundetay (
    tamamlayici_id  INTEGER NOT NULL,
    stok_kodu       TEXT    NOT NULL COLLATE NOCASE
);
CREATE INDEX ix_tamamlayici_detay_grup ON tb_tamamlayici_urundetay (tamamlayici_id);
CREATE INDEX ix_tamamlayici_detay_stok ON tb_tamamlayici_urundetay (stok_kodu);
CREATE VIEW vw_tamamlayici_grupstok AS
SELECT d.stok_kodu, g.aciklama, g.tamamlayici_id
  FROM tb_tamamlayici_urundetay d
  JOIN tb_tamamlayici_urun g ON g.tamamlayici_id = d.tamamlayici_id;

-- Discount rates of a customer; MARKA '' is the rate for every brand without a row of its own.
CREATE TABLE tb_cariiskonto (
    cari_kod  TEXT NOT NULL COLLATE NOCASE,
    MARKA     TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    ORAN1     REAL NOT NULL DEFAULT 0,
    ORAN2     REAL NOT NULL DEFAULT 0,
    ORAN3     REAL NOT NULL DEFAULT 0,
    ORAN4     REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (cari_kod, MARKA)
);

-- Product view of lists and lookups: master data with the first warehouse's stock.
CREATE VIEW vw_liste AS
SELECT s.STOK_ID, s.STOK_KODU AS stok_kodu, s.STOK_ADI AS stok_adi, s.URETICI_KODU, s.MARKA,
       s.GRUP_KODU AS grup_kodu, s.KOD_1 AS kod_1, s.KOD_2 AS kod_2, s.MUADILID AS MUADIL_GRUP,
       s.ARAC_MARKA, s.ARAC_MODEL, s.OLCU_BR1, s.LISTE_FIAT, s.DOVIZ_TIPI,
       IFNULL(d.STOK_DURUM, '5YOK') AS stok_durum, IFNULL(d.BAKIYE, 0) AS STOK_BAKIYE
  FROM TB_STOKSABIT s
  LEFT JOIN tb_stokdepo d
    ON d.STOK_KODU = s.STOK_KODU
   AND d.DEPO_KODU = (SELECT DEPO_KODU FROM tb_depo ORDER BY SIRA LIMIT 1);

-- Search log of the product search.
CREATE TABLE TB_ARAMA (
    ARAMA_ID    INTEGER PRIMARY KEY,
    KULLID      TEXT    NOT NULL DEFAULT '',
    TERMINALNO  INTEGER NOT NULL DEFAULT 0,
    KISIT1      TEXT    NOT NULL DEFAULT '',
    SONUC       INTEGER NOT NULL DEFAULT 0,
    AKTIFSURE   REAL    NOT NULL DEFAULT 0,
    TARIH       TEXT    NOT NULL DEFAULT (datetime('now', 'localtime'))
);
