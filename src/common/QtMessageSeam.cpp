#include "QtMessageSeam.h"

#include "frmUyari.h"

#include <QApplication>
#include <QLabel>

void QtMessageSeam::show(const QString &text, int kind)
{
    TfrmUyari dialog(QApplication::activeWindow());
    dialog.setMesaj(text, kind);
    dialog.exec();
}

bool QtMessageSeam::ask(const QString &text)
{
    TfrmSorgu dialog(QApplication::activeWindow());
    dialog.lblMesaj->setText(text);
    return dialog.exec() == QDialog::Accepted;
}
