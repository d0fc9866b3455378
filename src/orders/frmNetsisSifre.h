#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class TDataListeModul;

// "Şifrenizi giriniz..": asks the dealer's terminal password again before the account pages open.
// Closes with Accepted only when the password matches the one stored for this terminal.
class TfrmNetsisSifre : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNetsisSifre(TDataListeModul &data, QWidget *parent = nullptr);

    QLineEdit *edtKullaniciAdi = nullptr; // "Kullanıcı Adı": shown only, the check does not read it
    QLineEdit *edtSifre = nullptr;        // "Şifre"
    QPushButton *btnTamam = nullptr;      // "Tamam"

    // "Tamam": checks the typed password against the terminal's stored digest and closes with OK
    // when they match. Wrong passwords, unknown accounts and database errors keep the dialog open.
    bool btnTamamClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool sifreDogru();
    void btnTamamPressed();

    TDataListeModul &m_data;
};
