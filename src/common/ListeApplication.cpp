#include "ListeApplication.h"

#include "HataYakalayici.h"

#include <QWidget>

TListeApplication::TListeApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    hata::AktifPencereAdiAyarla([] {
        const QWidget *w = QApplication::activeWindow();
        return w ? w->objectName() : QString();
    });
}

TListeApplication::~TListeApplication()
{
    hata::AktifPencereAdiAyarla(nullptr);
}

bool TListeApplication::notify(QObject *receiver, QEvent *event)
{
    std::exception_ptr yakalanan;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        yakalanan = std::current_exception();
    }
    // Outside the catch block: the handler may open a message box with its own event loop.
    hata::HataBildir(yakalanan);
    return false;
}
