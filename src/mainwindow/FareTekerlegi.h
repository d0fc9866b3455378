#pragma once

#include <QObject>

class QWidget;

// The main window's mouse-wheel rule: a wheel turn over the rows of a table grid inside the window
// scrolls that grid by exactly one step (down for a zero or negative turn, up otherwise) instead of
// the system's several lines. Card views, lists and every other control keep their own handling.
class FareTekerlegi : public QObject {
    Q_OBJECT
public:
    explicit FareTekerlegi(QWidget *anaPencere);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_anaPencere;
};
