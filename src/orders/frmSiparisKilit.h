#pragma once

#include "db/Database.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct TProgramUser;
class TProperties;

// "Sipariş Kilitle" / "Sipariş Kilit Aç": locks a waiting order with a password so that nobody
// opens it for approval, or unlocks it with that password. The approval queue sets the public
// fields from its focused row before showing the dialog.
class TfrmSiparisKilit : public QDialog {
    Q_OBJECT
public:
    TfrmSiparisKilit(const db::Database &db, const TProgramUser &user, const TProperties &properties,
                     QWidget *parent = nullptr);

    QString fkilit = QStringLiteral("H"); // the order's kilitli as the queue read it
    QString fsifre;                       // the order's kilit_sifre as the queue read it
    // Called after a lock or unlock was stored, so that the caller's queue shows it.
    std::function<void()> kuyruguYenile;

    QLineEdit *edtSiparisNo = nullptr; // read-only; the caller puts the order number in
    QLineEdit *edtSifre = nullptr;     // "Şifre"
    QPlainTextEdit *mmSebep = nullptr; // "Kilit Sebebi"
    QPushButton *btnEvet = nullptr;    // "Tamam"
    QPushButton *btnHayir = nullptr;   // "İptal"

    static constexpr int kSebepUzunlugu = 150;

    // The unlock path for "E"; every other state takes the lock path.
    bool kilitAcilacak() const;
    // Sets the caption from fkilit; showing the dialog calls it.
    void FormShow();
    // "Tamam": locks or unlocks, reloads the caller's queue after a change and closes. A refusal
    // keeps the dialog open; database errors are reported and keep it open too. True when the
    // order's lock state was changed.
    bool btnEvetClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool kilitle();
    bool kilidiAc();
    QVariant siparisNo() const;
    QString guncelKilit() const; // the stored kilitli now; empty when the order is gone
    void btnEvetPressed();

    const db::Database &m_db;
    const TProgramUser &m_user;
    const TProperties &m_properties;
};
