/*
 * Shows a small frameless, always-on-top tool window reading "Lütfen Bekleyin...". Goster centres
 * it and forces it onto the screen at once.
 */
#include "frmPreloader.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TfrmPreloader::TfrmPreloader(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmPreloader"));
    setFixedSize(179, 42);
    lblBekle = new QLabel(QStringLiteral("Lütfen Bekleyin..."), this);
    lblBekle->setObjectName(QStringLiteral("lblBekle"));
    lblBekle->setAlignment(Qt::AlignCenter);
    lblBekle->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(21);
    lblBekle->setFont(f);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblBekle);
}

void TfrmPreloader::Goster()
{
    const QWidget *anchor = parentWidget() ? parentWidget()->window() : nullptr;
    // The window is centred on the parent's top-level window when that is visible, otherwise on
    // the primary screen's available area.
    const QRect area = anchor && anchor->isVisible() ? anchor->frameGeometry()
                                                     : QApplication::primaryScreen()->availableGeometry();
    move(area.center() - rect().center());
    show();
    repaint();
    // User input is excluded here, so clicks made while waiting are not processed by this call.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
