#include "FareTekerlegi.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

FareTekerlegi::FareTekerlegi(QWidget *anaPencere) : QObject(anaPencere), m_anaPencere(anaPencere)
{
    // Wheel events go to the widget under the pointer, so the rule has to see them before any
    // grid does: an application-wide filter, narrowed below to this window's table grids.
    qApp->installEventFilter(this);
}

bool FareTekerlegi::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    auto *yuzey = qobject_cast<QWidget *>(watched);
    if (!yuzey)
        return false;
    auto *grid = qobject_cast<QTableView *>(yuzey->parentWidget());
    if (!grid || grid->viewport() != yuzey || grid->window() != m_anaPencere)
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    const QPoint aci = wheel->angleDelta();
    if (aci.y() == 0 && aci.x() != 0)
        return false; // a sideways turn keeps the grid's own horizontal scrolling
    const int delta = aci.y();
    QScrollBar *bar = grid->verticalScrollBar();
    bar->setValue(bar->value() + (delta <= 0 ? bar->singleStep() : -bar->singleStep()));
    wheel->accept();
    return true;
}
