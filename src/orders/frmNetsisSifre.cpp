/*
 * Asks the user for his terminal password again and accepts only on a match. The constructor
 * builds the two boxes and "Tamam", and showEvent centres the window and puts the cursor in the
 * password box. btnTamamClick runs sifreDogru, which reads this terminal's one stored digest
 * column and compares it with the digest of the typed text.
 */
#include "frmNetsisSifre.h"

#include "common/HataYakalayici.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/Utilities.h"
#include "db/DbError.h"
#include "login/DataListeModul.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmNetsisSifre::TfrmNetsisSifre(TDataListeModul &data, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_data(data)
{
    setObjectName(QStringLiteral("frmNetsisSifre"));
    setWindowTitle(QStringLiteral("Şifrenizi giriniz.."));
    setMinimumSize(300, 100);
    resize(320, 105);
    QPalette p = palette();
    // The background colour comes from the program properties; autoFillBackground makes the
    // palette's window colour actually painted.
    p.setColor(QPalette::Window, data.properties().P_FormColor());
    setPalette(p);
    setAutoFillBackground(true);

    edtKullaniciAdi = new QLineEdit(data.user().KullaniciKodu, this);
    edtKullaniciAdi->setObjectName(QStringLiteral("edtKullaniciAdi"));
    edtSifre = new QLineEdit(this);
    edtSifre->setObjectName(QStringLiteral("edtSifre"));
    edtSifre->setEchoMode(QLineEdit::Password);
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    // As the default button, "Tamam" is pressed by Enter in either box.
    btnTamam->setDefault(true);
    connect(btnTamam, &QPushButton::clicked, this, &TfrmNetsisSifre::btnTamamPressed);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Kullanıcı Adı"), edtKullaniciAdi);
    form->addRow(QStringLiteral("Şifre"), edtSifre);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnTamam);
    auto *ana = new QVBoxLayout(this);
    ana->addLayout(form, 1);
    ana->addLayout(dugmeler);
}

void TfrmNetsisSifre::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (parentWidget()) {
        const QWidget *ana = parentWidget()->window();
        // Centred over the parent's top-level window, not over the parent widget itself.
        move(ana->frameGeometry().center() - rect().center());
    }
    edtSifre->setFocus();
}

bool TfrmNetsisSifre::sifreDogru()
{
    const TProgramUser &user = m_data.user();
    // Only this terminal's column is read, named from the validated number alone.
    const QString kolon = TerminalSifreKolonu(user.TerninalNo);
    // An empty column name means the terminal number is outside the range the message names; no
    // query is made in that case.
    if (kolon.isEmpty()) {
        UyariGoster(QStringLiteral("Terminal numaranız (%1) geçersiz. Şifre yalnızca 1 ile 12 arasındaki "
                                   "terminaller için sorulabilir...")
                        .arg(user.TerninalNo),
                    Dikkat);
        return false;
    }
    const db::ResultSet kayit = TerminalSifreleri(m_data.dbSirket, user.KullaniciKodu);
    // When no row is stored for the user's code, the check fails with no message and the dialog
    // stays open.
    if (kayit.isEmpty())
        return false;
    // The stored value is compared as text with the MD5 hex of the typed password, so any
    // difference in the text, even in letter case, counts as a mismatch.
    if (kayit.str(0, kolon) != Md5Hex(edtSifre->text())) {
        UyariGoster(QStringLiteral("Gridiğiniz bilgiler yanlış tekrar deneyiniz.."), Dikkat);
        edtSifre->setFocus();
        return false;
    }
    return true;
}

bool TfrmNetsisSifre::btnTamamClick()
{
    try {
        if (!sifreDogru())
            return false;
        accept();
        return true;
    } catch (const db::DbError &e) {
        // A lost connection is reported in its own way; any other database error is shown as it
        // is.
        if (!hata::BaglantiKopmasiniBildir(e))
            hata::HataGoster(e);
    } catch (const std::exception &e) {
        hata::HataBildir(e);
    }
    return false;
}

// The clicked slot drops the result; direct callers of btnTamamClick can read it.
void TfrmNetsisSifre::btnTamamPressed()
{
    btnTamamClick();
}
