#pragma once

#include <QApplication>

// The program's application object. An exception that a slot, a timer, an event handler or a
// hint provider lets out stops here instead of leaving the event loop (which would end the
// program) and goes to the program-wide error handler.
class TListeApplication : public QApplication {
    Q_OBJECT
public:
    TListeApplication(int &argc, char **argv);
    ~TListeApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;
};
