#pragma once

#include "db/ResultSet.h"

#include <QDialog>

#include <cstdint>

class GridView;
class QLabel;
class QPushButton;
class TBakiyeIslemModel;
struct TProgramUser;
namespace db {
class Database;
}

// "Sipariş Bakiye İşlemleri": the customer's open order balances, one row each, where the user
// marks lines to ship or to cancel with a note; "Kaydet" stores every marked line as an open
// balance operation for sales support, all of them or none.
class TfrmSiparisBakiyeIslem : public QDialog {
    Q_OBJECT
public:
    enum Kolon {
        kTarih, kSiparisNo, kStokKodu, kStokAdi, kUreticiKodu, kMarka, kDurumu, kBakiye, kKalanMiktar,
        kIslem, kNetTutar, kAciklama, kKolonSayisi
    };
    static constexpr int kAciklamaUzunlugu = 200;

    TfrmSiparisBakiyeIslem(const db::Database &db, const TProgramUser &user, QWidget *parent = nullptr);
    ~TfrmSiparisBakiyeIslem() override;

    // Set by the caller before showing: the balance page's rows and whether it shows "Bakiye".
    db::ResultSet qrySiparisBakiye;
    bool bakiyeGorunur = false;

    // Fills the grid from the balance rows; operations and notes start empty.
    void FormShow();
    // The amount of the rows marked "Sevk Et", in kuruş, as the label shows it.
    std::int64_t secilenlerinTutari() const;
    // "Kaydet": checks, asks, stores the decisions in one transaction and closes; a refusal or a
    // failure keeps the dialog open with nothing stored.
    void btnSepeteEkleClick();
    void btnIptalClick();

    QLabel *lblToplam = nullptr;
    GridView *grdSiparisBakiyeView = nullptr;
    QPushButton *btnSepeteEkle = nullptr, *btnIptal = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void grdSiparisBakiyeViewDataControllerDataChanged();
    void kararlariYaz();

    const db::Database &m_db;
    const TProgramUser &m_user;
    TBakiyeIslemModel *m_model = nullptr;
    bool m_dolduruldu = false;
};
