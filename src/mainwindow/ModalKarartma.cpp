/*
 * Lays a hidden child widget of the main window over that window and, through an event filter on
 * it, shows the widget when the window is blocked by a modal dialog and hides it when unblocked.
 */
#include "ModalKarartma.h"

#include <QEvent>
#include <QWidget>

ModalKarartma::ModalKarartma(QWidget *anaPencere, std::function<bool()> etkin)
    : QObject(anaPencere), m_anaPencere(anaPencere), m_etkin(std::move(etkin))
{
    m_perde = new QWidget(anaPencere);
    m_perde->setObjectName(QStringLiteral("KarartmaPerdesi"));
    m_perde->setAttribute(Qt::WA_StyledBackground);
    m_perde->setFocusPolicy(Qt::NoFocus);
    m_perde->hide();
    anaPencere->installEventFilter(this);
}

void ModalKarartma::ModalBegin()
{
    // An empty function counts as switched off.
    if (!m_etkin || !m_etkin())
        return;
    m_perde->setGeometry(m_anaPencere->rect());
    // Raising puts it above child widgets added after it was created.
    m_perde->raise();
    m_perde->show();
}

void ModalKarartma::ModalEnd()
{
    m_perde->hide();
}

bool ModalKarartma::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_anaPencere) {
        switch (event->type()) {
        case QEvent::WindowBlocked:
            ModalBegin();
            break;
        case QEvent::WindowUnblocked:
            ModalEnd();
            break;
        case QEvent::Resize:
            // Follows the window's size only while shown; ModalBegin sets the geometry anyway.
            if (m_perde->isVisible())
                m_perde->setGeometry(m_anaPencere->rect());
            break;
        default:
            break;
        }
    }
    // Events are passed on, never consumed.
    return QObject::eventFilter(watched, event);
}
