#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDataListeModul;

// The modal login window: user code and password, the login procedure's result turned into a
// message and a stay-or-close decision.
class TfrmGirisEkrani : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGirisEkrani(TDataListeModul &data, QWidget *parent = nullptr);

    QLabel *lblVersiyon = nullptr;
    QLabel *lblTerminal = nullptr;
    QLineEdit *edtKullaniciKodu = nullptr;
    QLineEdit *edtKullaniciSifre = nullptr;
    QCheckBox *chkLocal = nullptr;
    QPushButton *btnEvet = nullptr;
    QPushButton *btnHayir = nullptr;
    QLabel *lblPortKontrol = nullptr;

    int fGirisSekli = 1;

    // Runs one login attempt with the boxes' texts; true when the window should close.
    bool GirisDene();

protected:
    void done(int result) override;

private:
    void lblPortKontrolClick();

    TDataListeModul &m_data;
    bool m_kapanisKontrol = true; // re-entrancy guard: true while a close request is accepted
};
