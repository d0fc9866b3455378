#pragma once

#include <QDialog>

class QLabel;

// The wait overlay shown (not modal) during long operations: a small borderless stay-on-top
// window centred on its parent with "Lütfen Bekleyin...".
class TfrmPreloader : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPreloader(QWidget *parent = nullptr);

    // Shows and paints at once, since the caller blocks the event loop right after.
    void Goster();

    QLabel *lblBekle = nullptr;
};
