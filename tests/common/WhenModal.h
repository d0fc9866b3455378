#pragma once

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs fn on the modal window once exec() has opened it.
inline void whenModal(std::function<void(QWidget *)> fn)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, fn = std::move(fn)] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            QPointer<QWidget> guard(modal);
            fn(modal);
            // A failed assertion leaves fn early: close the window so exec() returns.
            if (guard && guard->isVisible())
                guard->close();
        }
    });
    timer->start();
}
