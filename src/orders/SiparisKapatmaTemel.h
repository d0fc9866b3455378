#pragma once

#include "db/Database.h"
#include "erp/ErpLink.h"
#include "orders/SiparisKapatmaIslemi.h"

#include <QDialog>

class GridView;
class QComboBox;
class QHBoxLayout;
class QPushButton;
class TProperties;
struct GridLayout;
struct TProgramUser;

// What the two order closing dialogs share: the branch, "Stokları Getir", the grid of open lines
// (read by column position) and "Siparişleri Kapat", which closes the selected lines in the ERP.
// The dialogs add their own boxes to the top panel and say what to list.
class TSiparisKapatmaTemel : public QDialog {
    Q_OBJECT
public:
    // The columns of the line grid; the closing reads them by these positions.
    enum Kolon {
        kBelgeTarihi, kBelgeNo, kSiparisTuru, kKN, kTeslimTarihi, kStokKodu, kStokAdi, kMiktar, kTeslimMiktar,
        kKalanMiktar, kBrutFiyat, kSira, kNetFiyat, kDepoKodu, kBakiyeIslemNo, kCariKod
    };
    static GridLayout Duzen();

    // "Stokları Getir": closes the list and lists again.
    void btnStokGetirClick();
    // "Siparişleri Kapat": the selected lines closed in the ERP after the question.
    void btnEvetClick();

    bool listeAcik() const { return m_listeAcik; }
    const db::ResultSet &qryMusteriSiparis() const { return m_satirlar; }

    QWidget *pnlUst = nullptr;
    QComboBox *cmbSubeKodu = nullptr;
    QPushButton *btnStokGetir = nullptr;
    QWidget *grdStok = nullptr;
    GridView *grdStokView = nullptr;
    QPushButton *btnEvet = nullptr;

protected:
    TSiparisKapatmaTemel(const db::Database &db, const TProgramUser &user, const TProperties &properties,
                         erp::KernelFactory erp, QWidget *parent);

    // Builds the common controls (FormCreate). The dialog then puts its own boxes into ustKutular
    // and calls ustPaneliBitir, which adds "Şube Kodu", the dialog's control after it (may be
    // null) and "Stokları Getir".
    void arayuzuKur();
    void ustPaneliBitir(QWidget *subeSonrasi);
    QHBoxLayout *ustKutular = nullptr;

    // The dialog's listing after the list was closed: runs listeyiAc, or focuses a box.
    virtual void listele() = 0;
    // Where the focus goes when the list is open and empty.
    virtual QWidget *bosListeOdagi() const = 0;
    // The dialog empties its boxes after a successful closing.
    virtual void sifirla() = 0;

    void listeyiKapat();
    void listeyiAc(orders::KapatmaListesi tur, const db::Params &parametreler);
    // A focus-out of a box that the user left for another control of this dialog.
    bool kutudanCikildi(QEvent *olay) const;

    db::Database m_db;
    const TProgramUser &m_user;
    const TProperties &m_properties;

private:
    QList<orders::KapatilacakSatir> seciliSatirlar() const;

    erp::KernelFactory m_erp;
    db::ResultSet m_satirlar;
    bool m_listeAcik = false;
};

extern const QString kKapatilacakSatirYok;
