#pragma once

#include "core/ProgramUser.h"

#include <QMainWindow>
#include <memory>

class QLabel;
class TDataListeModul;
class TProperties;

// The main window. Its creation makes the program-wide settings object and user record and must
// not touch the database (the data module does not exist yet); its first showing runs the login
// and the start-up sequence.
class TfrmListeMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmListeMain(const QString &programDir, QWidget *parent = nullptr);
    ~TfrmListeMain() override;

    TProperties &properties() const { return *m_properties; }
    TProgramUser &user() { return m_user; }
    void setDataModule(TDataListeModul *data) { m_data = data; }

    // The start-up sequence after the window first shows; false when the program must end.
    bool BaslangicSirasi();
    // Shows the current customer in the name bar and the status bar.
    void MusteriBilgisiGoster();

    QLabel *pnlMusteriAdi = nullptr;
    QList<QLabel *> StatusPanels;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool CariSec();

    std::unique_ptr<TProperties> m_properties;
    TProgramUser m_user;
    TDataListeModul *m_data = nullptr;
    bool m_firstShow = true;
};
