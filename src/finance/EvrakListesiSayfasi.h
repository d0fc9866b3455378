#pragma once

#include "finance/FinansGridSayfasi.h"

class QLabel;
class TfrmPreloader;
class TProperties;
struct TProgramUser;

// "Beklemedeki Evrak Listesi" of the work area "Finans": the current customer's cheques and bills
// waiting to be collected. After login the documents-due-today warning (CekSenetUyari) leaves its
// rows here under a caption that says so, until "Getir" lists every pending document.
class TEvrakListesiSayfasi : public TFinansGridSayfasi {
    Q_OBJECT
public:
    TEvrakListesiSayfasi(const db::Database &db, const TProgramUser &user, const TProperties &properties,
                         QWidget *parent = nullptr);

    static GridLayout EvrakGridDuzeni();

    // "Getir": every pending document of the current customer.
    void btnEvrakGetirClick();
    // The warning about documents due today, when the company setting asks for it; errors are
    // left to the caller. True when it warned.
    bool CekSenetUyari();
    // Another customer became current: none of the previous one's documents stay on screen.
    void Temizle();
    // The endorsement columns, shown to sales reps (date) and sales support (name).
    void setCiroKolonlari(bool tarih, bool isim);

    QPushButton *btnEvrakGetir = nullptr;
    QLabel *lblEvrakBaslik = nullptr; // says that the list holds only the documents due today
    QAction *mmEvrakExcel = nullptr;
    TfrmPreloader *frmPreloader = nullptr; // the busy window, closed when the list has loaded

private:
    const TProgramUser &m_user;
    const TProperties &m_properties;
};
