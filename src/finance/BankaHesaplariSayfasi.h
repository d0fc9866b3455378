#pragma once

#include "finance/FinansGridSayfasi.h"

// "Banka Hesapları": the distributor's bank accounts. The rows cannot be changed, but single cells
// can be selected and copied (Ctrl+C or "Kopyala"), so that a customer can take an IBAN from here.
class TBankaHesaplariSayfasi : public TFinansGridSayfasi {
    Q_OBJECT
public:
    explicit TBankaHesaplariSayfasi(const db::Database &db, QWidget *parent = nullptr);

    static GridLayout BankaGridDuzeni();

    // The page shown (also the sales-support page "İşlemler"): the accounts, read again.
    void tabBankaHesaplariShow();
    // Puts the selected cells on the clipboard as text: cells of a row separated by tabs, rows
    // by line breaks.
    void SeciliHucreleriKopyala();

    QAction *mmBankaKopyala = nullptr, *mmBankaExcel = nullptr;
};
