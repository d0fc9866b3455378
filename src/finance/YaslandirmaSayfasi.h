#pragma once

#include <QWidget>

#include <exception>
#include <functional>

class GridView;
class QLabel;
class QLineEdit;
class TProperties;
struct GridLayout;
struct TProgramUser;
namespace db {
class Database;
}

// "Yaşlandırma Hesaplama" of the work area "Finans": the current customer's open invoices by due
// date, the overdue ones painted red, under a panel with the customer and its delay figures.
class TYaslandirmaSayfasi : public QWidget {
    Q_OBJECT
public:
    TYaslandirmaSayfasi(const db::Database &db, const TProgramUser &user, const TProperties &properties,
                        QWidget *parent = nullptr);

    // Fills the page for the customer; true when it has overdue invoices. A customer without open
    // invoices empties the grid and the panel, so that no other customer's data stays on screen.
    bool YaslandirmaRaporu2(const QString &cariKodu);
    // The page is shown: the current customer's ageing.
    void tabYaslandirmaShow();

    // The grid's columns: the hidden Kirmizimi first, then what the page shows.
    static GridLayout YaslandirmaGridDuzeni();

    // Where a row that cannot be painted is reported, once per load; tests record it.
    std::function<void(const std::exception &)> gunlugeYaz;

    QLabel *lblUyari = nullptr;
    QLineEdit *edtYCariKod = nullptr, *edtYCariisim = nullptr, *edtYAdres = nullptr, *edtYIL = nullptr,
              *edtYIlce = nullptr, *edtYTel = nullptr, *edtYKull6s = nullptr, *edtYKull2S = nullptr,
              *edtYKull3S = nullptr, *edtYKull4S = nullptr, *edtYGun = nullptr, *edtYOdemeGun = nullptr,
              *edtYKull8S = nullptr, *edtYKull8N = nullptr;
    GridView *grdYaslandirmaHesap = nullptr; // with its view grdYaslandirmaHesapView

private:
    void paneliTemizle();

    const db::Database &m_db;
    const TProgramUser &m_user;
    const TProperties &m_properties;
    bool m_boyamaHatasiYazildi = false;
};
