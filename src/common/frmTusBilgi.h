#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class QTreeWidget;

// "Tuş Bilgisi": the keyboard shortcuts. A sales rep sees the customer list and the rep's own
// list side by side; anyone else only the customer list.
class TfrmTusBilgi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTusBilgi(QWidget *parent = nullptr);

    QString Plasiyermi = QStringLiteral("H"); // "E" for a sales rep; set before showing

    QGroupBox *grpKisaYollar = nullptr;
    QTreeWidget *lstCari = nullptr;
    QTreeWidget *lstPlasiyer = nullptr;
    QPushButton *btnTamam = nullptr;

    // Sizes the window and shows the lists for the user kind; runs when the window is shown.
    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;
};
