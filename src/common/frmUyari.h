#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

// The pictures of the message windows, drawn at run time so they stay sharp at any scale.
enum class MesajResmi { Olumlu, Dikkat, Uyari, Sorgu };
QPixmap mesajResmi(MesajResmi resim, int size);

// The message window behind UyariGoster: the text, one picture chosen by the kind
// (0 imgOlumlu, 1 imgDikkat, 2 imgUyari, anything else none), "Tamam" and a copy button.
class TfrmUyari : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUyari(QWidget *parent = nullptr);

    // Puts the text into lblMesaj and shows the kind's picture only.
    void setMesaj(const QString &text, int kind);

    QLabel *lblMesaj = nullptr;
    QLabel *imgOlumlu = nullptr;
    QLabel *imgDikkat = nullptr;
    QLabel *imgUyari = nullptr;
    QPushButton *btnTamam = nullptr;
    QPushButton *btnCopy = nullptr;

    void btnCopyClick();
};

// The yes/no window behind SorguGoster ("Onay"): "Evet" accepts, "Hayır", Escape and closing the
// window answer No.
class TfrmSorgu : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSorgu(QWidget *parent = nullptr);

    void setMesaj(const QString &text);

    QLabel *imgSorgu = nullptr;
    QLabel *lblMesaj = nullptr;
    QPushButton *btnEvet = nullptr;
    QPushButton *btnHayir = nullptr;
};
