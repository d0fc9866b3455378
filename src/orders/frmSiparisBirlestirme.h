#pragma once

#include "common/Rehber.h"
#include "db/Database.h"
#include "erp/ErpLink.h"
#include "orders/IrsaliyeOlusturma.h"

#include <QDialog>

#include <functional>
#include <optional>

class GridView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TProperties;
struct TProgramUser;

// "Sipariş Birleştirme": open ERP order lines of one customer, possibly of several orders, shipped
// together on one ERP dispatch note. Lives for one modal use and resets itself after each note.
class TfrmSiparisBirlestirme : public QDialog {
    Q_OBJECT
public:
    TfrmSiparisBirlestirme(const db::Database &db, const TProgramUser &user, const TProperties &properties,
                           erp::KernelFactory erp, QWidget *parent = nullptr);
    ~TfrmSiparisBirlestirme() override;

    // --- where the dialog hands over; the window fills them, tests replace them -----------------
    // The ERP database, opened when first needed; an invalid one when it cannot be reached (the
    // opener has said why). While unset the company connection serves, which sees the ERP's tables.
    std::function<db::Database()> erpVeritabani;
    // The lookups of the two boxes; empty when the user cancels.
    std::function<QString(TRehberListType tur)> rehber;
    // The control sheet of a note (setting IrsaliyeOzelBasim): ERP database, note number, customer,
    // the user who prints. Throws on failure.
    std::function<void(const db::Database &erpDb, const QString &irsaliyeNo, const QString &cariKodu,
                       const QString &yazdiran)>
        kontrolFisiBas;
    // Tests only: runs after the ERP saved a note, before the company commit.
    std::function<void()> kayitSonrasi;

    // Handlers.
    void btnSiparisRehberClick();
    void btnCariRehberClick();
    void edtBelgeNoExit();
    // False when the customer is unknown (the focus is back in the box).
    bool edtCariKoduExit();
    void edtCariKoduEditing();
    void btnStokGetirClick();
    void grdStokViewSelectionChanged();
    void btnEvetClick();

    bool listeAcik() const { return m_listeAcik; }
    const db::ResultSet &qryMusteriSiparis() const;
    // The selected rows as the note reads them, by position, in grid order.
    std::vector<orders::IrsaliyeSatiri> secilenSatirlar() const;
    // The amount of the selected rows in kuruş, as the label shows it.
    std::int64_t secilenTutarKurus() const;

    QLineEdit *edtBelgeNo = nullptr, *edtCariKodu = nullptr, *edtIrsaliyeNo = nullptr, *edtSeriNo = nullptr;
    QPushButton *btnSiparisRehber = nullptr, *btnCariRehber = nullptr, *btnStokGetir = nullptr, *btnEvet = nullptr;
    QComboBox *cmbSubeKodu = nullptr;
    QCheckBox *chkSiparisBakiyeIslem = nullptr, *chkBasim = nullptr;
    GridView *grdStok = nullptr;
    QDateEdit *dtIrsTarih = nullptr;
    QLabel *lblSonuc = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void listeyiKapat();
    void sifirla();
    db::Database erpDb() const;

    const db::Database &m_db;
    const TProgramUser &m_user;
    const TProperties &m_properties;
    erp::KernelFactory m_erp;
    bool m_listeAcik = false;
    bool m_listeSirkette = false;
    std::optional<orders::CariKosulu> m_cari;
};
