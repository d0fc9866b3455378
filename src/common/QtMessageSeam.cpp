#include "QtMessageSeam.h"

#include "frmUyari.h"

#include <QApplication>

namespace {

// A modal window already open (a dialog asking a question of its own) is the one to centre on.
QWidget *messageParent()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

} // namespace

void QtMessageSeam::show(const QString &text, int kind)
{
    TfrmUyari dialog(messageParent());
    dialog.setMesaj(text, kind);
    dialog.exec();
}

bool QtMessageSeam::ask(const QString &text)
{
    TfrmSorgu dialog(messageParent());
    dialog.setMesaj(text);
    return dialog.exec() == QDialog::Accepted;
}
