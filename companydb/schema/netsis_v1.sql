-- ERP database, version 1: the few ERP tables the company database reads directly. The file is
-- attached to the company connection, so the screens read these tables unqualified.

-- Customer cards.
CREATE TABLE TBLCASABIT (
    CARI_KOD        TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    CARI_ISIM       TEXT NOT NULL DEFAULT '',
    CARI_ADRES      TEXT NOT NULL DEFAULT '',
    CARI_IL         TEXT NOT NULL DEFAULT '',
    CARI_ILCE       TEXT NOT NULL DEFAULT '',
    CARI_TEL        TEXT NOT NULL DEFAULT '',
    VERGI_DAIRESI   TEXT NOT NULL DEFAULT '',
    VERGI_NUMARASI  TEXT NOT NULL DEFAULT '',
    PLASIYER_KODU   TEXT NOT NULL DEFAULT ''
);

-- Product cards; the unique key lives in its own index so that bulk loads can rebuild it.
CREATE TABLE TBLSTSABIT (
    STOK_KODU     TEXT NOT NULL COLLATE NOCASE,
    STOK_ADI      TEXT NOT NULL DEFAULT '',
    URETICI_KODU  TEXT NOT NULL DEFAULT '',
    GRUP_KODU     TEXT NOT NULL DEFAULT '',
    KOD_1         TEXT NOT NULL DEFAULT '',
    KOD_2         TEXT NOT NULL DEFAULT '',
    OLCU_BR1      TEXT NOT NULL DEFAULT 'ADET',
    SATIS_FIAT1   REAL NOT NULL DEFAULT 0,
    ALIS_FIAT1    REAL NOT NULL DEFAULT 0,
    KDV_ORANI     REAL NOT NULL DEFAULT 20,
    DOV_TIP       INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX ux_tblstsabit_kodu ON TBLSTSABIT (STOK_KODU);

-- Free-text product information shown under the price panel.
CREATE TABLE TBLSTOKBIL (
    STOK_KODU  TEXT NOT NULL COLLATE NOCASE,
    BILGI      TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX ux_tblstokbil_kodu ON TBLSTOKBIL (STOK_KODU);
