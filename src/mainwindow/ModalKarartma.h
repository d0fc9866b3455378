#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Dims the main window while a modal dialog blocks it: a semi-transparent child widget laid over
// the whole window, shown on the window's WindowBlocked event and hidden on WindowUnblocked. It
// takes no focus and lets no mouse event through to the blocked window (which ignores them anyway).
// The switch is asked at every block, so the company setting may change after installation.
class ModalKarartma : public QObject {
    Q_OBJECT
public:
    ModalKarartma(QWidget *anaPencere, std::function<bool()> etkin);

    QWidget *perde() const { return m_perde; }

    void ModalBegin();
    void ModalEnd();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_anaPencere;
    QWidget *m_perde;
    std::function<bool()> m_etkin;
};
