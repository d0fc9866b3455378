#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The message dialog behind UyariGoster: one text and one of three icons.
class TfrmUyari : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUyari(QWidget *parent = nullptr);

    void setMesaj(const QString &text, int kind);

    QLabel *lblMesaj = nullptr;
    QLabel *imgOlumlu = nullptr;
    QLabel *imgDikkat = nullptr;
    QLabel *imgUyari = nullptr;
    QPushButton *btnTamam = nullptr;
};

// The yes/no dialog behind SorguGoster; Escape answers No.
class TfrmSorgu : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSorgu(QWidget *parent = nullptr);

    QLabel *lblMesaj = nullptr;
    QPushButton *btnEvet = nullptr;
    QPushButton *btnHayir = nullptr;
};
