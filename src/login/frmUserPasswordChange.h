#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class TDataListeModul;

// "Şifre Değiştirme": the user changes his own login password. A dealer's password is kept per
// installation (tb_carisabit.sifre1..sifre12 by terminal number), everybody else's in
// tb_plasiyer.sifre. When Zorunlu is set (login with the initial password) the dialog only ends
// with a successful change.
class TfrmUserPasswordChange : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUserPasswordChange(TDataListeModul &data, QWidget *parent = nullptr);

    QLineEdit *edtOldPassword = nullptr;
    QLineEdit *edtNewPassword = nullptr;
    QLineEdit *edtConfirmPassword = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

    bool Zorunlu = false;

    // "Tamam": checks the three boxes and the stored password, then stores the new digest and
    // closes. Every refusal shows its message and leaves the dialog open; false then. Database
    // errors propagate to the caller.
    bool btnOkClick();
    void btnCancelClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void btnOkPressed();
    bool reddet(const QString &mesaj, QLineEdit *odak);

    TDataListeModul &m_data;
};
