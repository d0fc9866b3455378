#pragma once

#include "common/Rehber.h"
#include "db/Database.h"

#include <QDialog>
#include <functional>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;
struct TProgramUser;

// "Sepette seçili ürünleri Farklı Cariye Aktarma": moves the basket of the current customer, or
// only the user's lines of it, to another customer. The new customer is typed or picked from the
// customer lookup; either way it must be one the user may work for. The caller sets the fields
// before showing it and reloads the basket afterwards.
class TfrmSepetCariDegistirme : public QDialog {
    Q_OBJECT
public:
    TfrmSepetCariDegistirme(const db::Database &db, const TProgramUser &user, QWidget *parent = nullptr);

    QString fCariKod;       // the current customer
    QString fCariIsim;
    bool fTumSepet = false; // the whole basket rather than the user's lines

    // The customer lookup: its kind and restriction lines; returns the chosen code, empty for
    // none. Defaults to TRehber.
    std::function<QString(TRehberListType tur, const QStringList &kisit)> rehber;

    QGroupBox *grpSepetCari = nullptr, *grpYeniCari = nullptr;
    QLineEdit *txtCariKod = nullptr, *txtCariIsim = nullptr;
    QLineEdit *txtyeniCariKod = nullptr, *txtyeniCariisim = nullptr;
    QPushButton *btnRehber = nullptr, *btnEvet = nullptr, *btnHayir = nullptr;

    // The name of a customer the user may move lines to, or nothing: the customer must exist,
    // belong to the user's CariPlasiyerKodu when he has one, and pass his customer restriction
    // (the same lines that restrict his lookups). The code is bound as a parameter.
    static std::optional<QString> AktarilabilirCari(const db::Database &db, const TProgramUser &user,
                                                    const QString &cariKod);

    void FormShow();
    // Leaving the new code box: shows the customer's name; false (the focus back in the box)
    // when the box is empty or the code is not one the user may choose.
    bool txtyeniCariKodExit();
    void btnRehberClick();
    // "Değiştir": checks, asks and moves; true when the lines were moved and the window closed.
    bool btnEvetClick();
    void btnHayirClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void kutuyaDon();

    const db::Database &m_db;
    const TProgramUser &m_user;
};
