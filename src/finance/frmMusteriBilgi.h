#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
struct TProgramUser;

// "Müşteri Bilgileri": the current customer's name, address, city and telephone from the user
// record, each in a read-only centred box.
class TfrmMusteriBilgi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMusteriBilgi(const TProgramUser &user, QWidget *parent = nullptr);

    // Fills the boxes from the user record; runs when the window is shown.
    void FormShow();

    QPlainTextEdit *mmUnvan = nullptr, *mmAdres = nullptr, *mmIlIlce = nullptr, *mmTelefon = nullptr;
    QPushButton *btnTamam = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    const TProgramUser &m_user;
};
