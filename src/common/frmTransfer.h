#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class TProperties;

// "Port Kontrol": probes the database host on the presence-service port and on the database port
// and shows a connected or not-connected icon for each.
class TfrmTransfer : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTransfer(TProperties &properties, QWidget *parent = nullptr);

    QLabel *imgQivPort = nullptr;
    QLabel *imgSqlPort = nullptr;
    QPushButton *btnTamam = nullptr;

    bool qivPortAcik() const { return m_qivAcik; }
    bool sqlPortAcik() const { return m_sqlAcik; }

    // Runs both probes and updates the icons (done on show; callable from tests).
    void Kontrol();

    std::function<bool(const QString &host, int port)> portProbe;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setIcon(QLabel *label, bool connected);

    TProperties &m_properties;
    bool m_qivAcik = false;
    bool m_sqlAcik = false;
};
