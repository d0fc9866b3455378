#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class CredentialStore;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class RememberedPassword;
class TDataListeModul;

// The modal login window. It collects the user code and password, remembers them between runs
// in Ayarlar.ini (the password in the desktop's credential store where there is one), turns each
// result code of the login procedure into a message and a stay-or-close decision, and sets the
// logged-in flag when the login is accepted.
class TfrmGirisEkrani : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGirisEkrani(TDataListeModul &data, QWidget *parent = nullptr);
    ~TfrmGirisEkrani() override;

    QLabel *ImageLogo = nullptr;
    QFrame *pnlBilgi = nullptr;
    QLabel *lblVersiyon = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblTerminal = nullptr;
    QLabel *LinkLabel = nullptr;
    QLabel *lblPortKontrol = nullptr;
    QLabel *cxLabel2 = nullptr;
    QLineEdit *edtKullaniciKodu = nullptr;
    QLabel *cxLabel3 = nullptr;
    QLineEdit *edtKullaniciSifre = nullptr;
    QCheckBox *chkSifre = nullptr;
    QCheckBox *chkLocal = nullptr;
    QPushButton *btnEvet = nullptr;
    QPushButton *btnHayir = nullptr;

    int fGirisSekli = 1; // the installation's login kind: 1 dealer, 0 sales rep

    // The remote-support program, started only from the program folder.
    static QString uzakDestekProgrami() { return QStringLiteral("vurozorazuZERE.exe"); }

    // Seams, set to the real thing by the constructor.
    // Where the remembered password goes; nullptr keeps it in Ayarlar.ini.
    std::shared_ptr<CredentialStore> sifreKasasi;
    // The reachability check and the download of the web login picture.
    std::function<bool(const QString &address)> urlKontrol;
    std::function<bool(const QString &address, const QString &file)> dosyaIndir;
    // Starts a program detached; false when it could not be started.
    std::function<bool(const QString &program, const QString &workingFolder)> programBaslat;
    // Runs the update wizard when a newer version is published; true when it ran. Unset: no
    // update check.
    std::function<bool()> guncelle;

    // Reads the remembered values and sets up the picture; runs on every show.
    void FormShow();
    // Runs one login attempt with the boxes' texts; true when the window should close.
    bool GirisDene();
    void LinkLabelClick();
    void lblPortKontrolClick();

    // Every close request ends here, whatever made it: the login check, then the remembered values.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void arayuzuKur();
    QWidget *bilgiSeridiKur();
    QWidget *girisAlaniKur();
    bool FormCloseQuery(int result);
    void FormClose();
    bool GirisKabulEt(const QString &kod, const QString &sifre);
    void GirisResmiYukle();
    void GomuluResmiGoster();
    RememberedPassword hatirlananSifre() const;

    TDataListeModul &m_data;
    bool m_kapanisKontrol = false; // re-entrancy guard: true while a close request is checked
};
