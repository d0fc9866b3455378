#pragma once

#include "db/ResultSet.h"
#include "report/Report.h"

#include <QDateTime>
#include <QWidget>

#include <exception>
#include <functional>

class GridView;
class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class TfrmPreloader;
class TProperties;
struct GridLayout;
struct TProgramUser;
namespace db {
class Database;
}

// What the invoice detail dialog is opened with from a statement row.
struct FaturaDetayIstegi {
    QString FaturaNo;
    QString CariKodu;
    QDateTime fTarih;
    QString cariIsim; // the main window's customer-name panel
};

// The heading and totals of a printed statement.
struct EkstreBasligi {
    QString firmaUnvan;
    QString cariKod, cariIsim, cariAdres, cariIl, cariIlce, cariTel;
    double toplamBorc = 0, toplamAlacak = 0;
};

// "Cari Hareket", the first page of the work area "Finans": the current customer's account
// movements with the running balance, the debit, credit and balance boxes under them, the printed
// statement of this or the previous year, and the links of a movement (electronic document,
// carrier's tracking page, invoice detail).
class TCariHareketSayfasi : public QWidget {
    Q_OBJECT
public:
    TCariHareketSayfasi(const db::Database &db, const TProgramUser &user, const TProperties &properties,
                        QWidget *parent = nullptr);

    // "Cari Hesap Getir": the statement of the current customer.
    void btnCariHesapClick();
    // Empties the grid and zeroes the three boxes (the customer changed).
    void CariHareketTemizle();
    // The printed statement of any customer; nothing at all when it has no movements.
    void CariHesapYazdir(const QString &cariKodu);
    void btnCariPrintClick();
    // "Önceki Sene ": the printed statement of the previous calendar year.
    void btnOncekiSeneClick();
    // A double-click on a cell: the column decides (e-document, tracking page, invoice detail).
    void grdCarihareketViewCellDblClick(int row, int column);
    // "Excel'e Aktar".
    void mmCariHareketClick();

    // The deployment's layout shows the "Kargo Nerede" column.
    void setKargoGorunur(bool gorunur);
    const db::ResultSet &hareketler() const { return m_hareketler; }

    // The statement grid's columns; their positions are fixed (the double-click reads them).
    static GridLayout CariHareketGridDuzeni();
    // The printed statement over movement rows (ap_CariHareketDokumu or the previous year's).
    static report::Report EkstreRaporu(const db::ResultSet &hareketler, const EkstreBasligi &baslik);
    // The address of a movement's electronic document on the provider's page; the parts are
    // encoded, so a value cannot add parameters of its own.
    static QString EBelgeAdresi(const QString &tabanAdres, const QString &musteriId, const QString &uuid,
                                const QString &tip);
    // The tracking page's address when it is an http or https address; empty otherwise.
    static QString KargoAdresi(const QString &adres);

    // The provider's base address of the electronic-document page.
    QString ebelgeTabanAdresi = QStringLiteral("https://ebelge.lurda.com.tr");
    // Opens an address in the user's browser; tests record it.
    std::function<void(const QString &adres)> adresAc;
    // The invoice detail dialog; empty until that dialog exists.
    std::function<void(const FaturaDetayIstegi &)> faturaDetay;
    // The text of the main window's customer-name panel.
    std::function<QString()> musteriAdi;
    // "Yaşlandırma Hesapla", the ageing of the current customer.
    std::function<void()> yaslandirmaHesapla;
    // The program's error handler; tests replace it.
    std::function<void(const std::exception &)> hataBildir;
    TfrmPreloader *frmPreloader = nullptr; // the busy window while the statement loads

    QPushButton *btnCariHesap = nullptr, *btnYaslandirma = nullptr, *btnOncekiSene = nullptr, *btnCariPrint = nullptr;
    GridView *grdCarihareket = nullptr; // with its view grdCarihareketView
    QMenu *ppCariHareket = nullptr;
    QAction *mmCariHareket = nullptr;
    QGroupBox *grpBorcToplami = nullptr, *grpAlacakToplami = nullptr, *grpBakiye = nullptr;
    QLineEdit *numBorcToplami = nullptr, *numAlacakToplami = nullptr, *numBakiye = nullptr;

private:
    void toplamlariGoster(double borc, double alacak);
    void hataIle(const std::function<void()> &is);

    const db::Database &m_db;
    const TProgramUser &m_user;
    const TProperties &m_properties;
    db::ResultSet m_hareketler;
};
