#pragma once

#include "db/ResultSet.h"

#include <QDialog>

namespace db { class Database; }
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TProperties;
struct TProgramUser;

// "Sipariş Bilgi": the shipment type (and, when the company tracks balances, the balance choice)
// asked before an order is recorded.
class TfrmSiparisBilgi : public QDialog {
    Q_OBJECT
public:
    TfrmSiparisBilgi(const db::Database &db, const TProgramUser &user, const TProperties &properties,
                     QWidget *parent = nullptr);

    // Loads the shipment types (qrySevkSekli); called on show, and by tests.
    void FormShow();
    // The check of "Tamam"; true when the dialog may close with OK.
    bool btnTamamClick();

    QString sevkSekli() const;
    QString bakiyeTakibi() const; // "BVAR"/"BYOK", or empty when balances are not tracked

    QComboBox *cmbSevkSekli = nullptr;
    QLineEdit *edtSonSiparis = nullptr;
    QPlainTextEdit *mmAciklama = nullptr;
    QGroupBox *grpBakiyeTakibi = nullptr;
    QComboBox *cmbBakiyeTakibi = nullptr;
    QPushButton *btnTamam = nullptr, *btnIptal = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void sevkSekliSecildi(int index);

    const db::Database &m_db;
    const TProgramUser &m_user;
    const TProperties &m_properties;
    db::ResultSet m_sevkSekilleri;
    int m_ilkSecim = -1;
    bool m_yuklendi = false;
};
