#pragma once

#include "SiparisGonder.h"

#include <QDialog>

class GridView;
class QPushButton;

// "Bakiyeye Alınacak Siparişler": the basket lines that cannot be delivered from stock, and the
// user's choice what happens to them.
class TfrmSiparisSorgu : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSiparisSorgu(const db::ResultSet &eksikler, QWidget *parent = nullptr);

    EksikSecimi secim() const { return m_secim; }

    GridView *grdEksik = nullptr;
    QPushButton *btnBakiyeyeAl = nullptr, *btnIptalEt = nullptr;

private:
    EksikSecimi m_secim = EksikSecimi::Vazgec;
};
