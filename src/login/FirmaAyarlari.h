#pragma once

#include "SevkiyatYerleri.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace db { class Database; }
class TProperties;

// The company settings whose effect is on the main window rather than in the settings object.
// Settings that do both live only in TProperties and the window reads them there:
// ALTBANNER (FooterIsActive: pnlFooter and tmrFooter), SANALPOS_EXTERNAL (PosExternal: btnPos and
// WebBrowserPos hidden), IADE_AKTIF (IadeAktif: btnIade), IS_COKLUSUBE (IsCokluSube:
// rdoSevkiyatYeri shown), DOVIZ_ISVISIBLE (DovizVisible), SANALPOS_ISACTIVE (SanalPos).
struct FirmaAyarlari {
    bool IsKatalog = false;        // ISKATALOG: tool button btnTaccat visible
    QString KatalogName;           // KATALOG_NAME: caption of btnTaccat
    QString PrgBilgi;              // PRG_BILGI: text of status-bar panel 5
    QColor Renk1;                  // RENK1: row-highlight style StyleRenk1; invalid = default colour
    QColor Renk2;                  // RENK2: row-highlight style StyleRenk2; invalid = default colour
    bool MusteriIsim = false;      // MUSTERIISIM: customer-name bar pnlMusteriAdi visible
    bool YuruyenYazi = false;      // YURUYENYAZI: ledHaber visible and tmrYuruyenYazi on
    QImage PosImage;               // POS_IMAGE: picture of imgPOS; null when there is none
    bool FiyatSekmesi = false;     // FIYATSEKMESI: price panel pnlIskonto visible
    bool UstBanner = false;        // USTBANNER: tmrBannerLeft and tmrBannerRight started
    QList<SevkiyatYeri> SevkiyatYerleri; // items of rdoSevkiyatYeri, by IsCokluSube
};

// Reads the first row of tb_ayarlar into the settings object's company-settings mirror and into
// window. Booleans are database bits; E-flags are on exactly when they hold "E"; the ERP password
// is stored as 6-bit text and kept decoded. A row without one of the expected columns throws
// db::DbError before anything is changed. An empty table changes nothing and answers false.
bool FirmaAyarlariYukle(const db::Database &db, TProperties &props, FirmaAyarlari &window);
