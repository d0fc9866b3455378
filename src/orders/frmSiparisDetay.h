#pragma once

#include "SiparisAktarimi.h"
#include "db/Database.h"
#include "erp/ErpLink.h"

#include <QDialog>

#include <functional>

class GridView;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTextEdit;
class TProperties;
class TfrmSepetStokGuncel;
struct TProgramUser;

// "Sipariş Detay": one waiting order of the approval queue, its header, lines and totals, with the
// accounting approval, the withdrawal and the transfer into the ERP. Created for one order and
// freed when it closes; the queue reloads itself afterwards.
class TFrmSiparisDetay : public QDialog {
    Q_OBJECT
public:
    TFrmSiparisDetay(const db::Database &db, const TProgramUser &user, const TProperties &properties,
                     erp::KernelFactory erp, QWidget *parent = nullptr);

    qlonglong SiparisNo = 0; // set by the caller before showing
    int fSubeKodu = 0;

    // Loads the order (done once by the first showing). False when it could not be opened; the
    // dialog then stays empty after "Sipariş Açılamadı : " and the reason.
    bool FormShow();
    void actTicariExecute();
    void actMuhasebeOnayExecute();
    void actSiparisSilExecute();
    // "Satir Sil": deletes the focused line after the question; lines, totals and grade follow.
    void mnSatirSilClick();
    // Double-click on a line: the line edit dialog, when the company allows order changes.
    void cxGrid1DBTableView1DblClick();
    // Recomputes the header's totals from the lines and writes them to the order.
    void actAltHesapExecute();

    // Grade of a margin in percent: "H" for none (also for an order whose net total is 0) up to "A".
    static QString PuanNotu(double marj);

    // The settings of the transfer, read from the settings object and the deployment values.
    orders::AktarimAyarlari aktarimAyarlari() const;
    orders::AktarimGirdisi aktarimGirdisi() const;

    const db::ResultSet &qrySiparis() const { return m_baslik; }
    const db::ResultSet &qrySiparisDetay() const { return m_kalemler; }

    // --- where the dialog hands over; the window fills them, tests replace them -----------------
    // The customer's ageing report ("Borç Yaşlandırma Listesi").
    std::function<void(const QString &cariKodu)> yaslandirmaRaporu;
    // The merge of the customer's orders into a dispatch note, after a transfer.
    std::function<void(const QString &cariKodu)> siparisBirlestirme;
    // Shows the line edit dialog modally; replaced by tests that script it.
    std::function<void(TfrmSepetStokGuncel &dialog)> kalemDuzenleGoster;

    // Sipariş Bilgileri
    QLineEdit *edtSipNo = nullptr, *edtCariKodu = nullptr, *edtCariIsim = nullptr, *edtTarih = nullptr,
              *edtPlasiyermi = nullptr, *edtPlasiyer = nullptr, *edtSevkTipi = nullptr, *edtSevk = nullptr,
              *edtSube = nullptr, *edtDepo = nullptr;
    QTextEdit *mmNot = nullptr;
    // Finans
    QGroupBox *grpFinans = nullptr;
    QLineEdit *edtBorc = nullptr, *edtAlacak = nullptr, *edtBakiye = nullptr, *edtPuan = nullptr;
    QPushButton *btnRehber = nullptr;
    GridView *cxGrid1DBTableView1 = nullptr;
    QMenu *ppSatir = nullptr;
    QAction *mnSatirSil = nullptr;
    // Alt Toplamlar
    QLineEdit *edtBrut = nullptr, *edtIskonto = nullptr, *edtAraToplam = nullptr, *edtKdv = nullptr,
              *edtGenelToplam = nullptr;
    QPushButton *btnMuhasebeOnay = nullptr, *btnSiparisSil = nullptr, *btnNetsisAktarim = nullptr;
    // Netsis Bilgi Ekranı
    QLineEdit *edtSiparisNo = nullptr, *edtSeriNo = nullptr;
    QDateEdit *dtSipTarih = nullptr;
    QCheckBox *chkBasim = nullptr;
    QLabel *lblPlasiyerKodu = nullptr;
    QComboBox *cmbPlasiyerKodu = nullptr;
    QTextEdit *edtCevap = nullptr; // "Cevap", at most 280 characters

protected:
    void showEvent(QShowEvent *event) override;

private:
    void arayuzuKur();
    void baslikGoster();
    void finansGoster();
    void puanGoster();
    // Reopens header and lines after a change of the lines, keeping the focused row where it can.
    void kalemleriYenile();
    // Runs a handler's body; an unexpected error goes to the program's handler, never out of Qt.
    void guvenli(const std::function<void()> &is);
    // The update of an order that still waits; false (with the message) when it no longer does.
    bool bekleyeniGuncelle(const QString &sql, const QString &kullanici);

    db::Database m_db;
    const TProgramUser &m_user;
    const TProperties &m_properties;
    erp::KernelFactory m_erp;
    db::ResultSet m_baslik, m_kalemler;
    bool m_yuklendi = false;
};

extern const QString kSiparisDegismisMesaji;
