#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

// The about box: one picture filling the window and "Tamam".
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);

    QLabel *imgAbout = nullptr;
    QPushButton *btnTamam = nullptr;

    // The picture at the given size, with the program's version on it.
    static QPixmap hakkindaResmi(const QSize &size);
};
