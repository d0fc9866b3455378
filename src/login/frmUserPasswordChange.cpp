#include "frmUserPasswordChange.h"

#include "DataListeModul.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/Utilities.h"
#include "db/DbError.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kBos = QStringLiteral("Şifre Boş Bırakılamaz");

// Kinds whose password lives with a customer account (one per installation).
bool cariSifresi(const TProgramUser &user)
{
    return user.KullaniciTipi == 0 || user.KullaniciTipi == 3 || user.KullaniciTipi == 4;
}

// The key of the row that holds the user's password.
QString sifreKaydiKodu(const TProgramUser &user)
{
    if (user.KullaniciTipi == 3 || user.KullaniciTipi == 4)
        return user.CariKodu;
    return user.KullaniciKodu;
}

QLineEdit *sifreKutusu(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QPushButton *dugme(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false); // Enter in a box moves on; it never presses "Tamam" by itself
    return button;
}

} // namespace

TfrmUserPasswordChange::TfrmUserPasswordChange(TDataListeModul &data, QWidget *parent)
    : QDialog(parent), m_data(data)
{
    setObjectName(QStringLiteral("frmUserPasswordChange"));
    setWindowTitle(QStringLiteral("Şifre Değiştirme"));
    setMinimumSize(320, 170);

    edtOldPassword = sifreKutusu(QStringLiteral("edtOldPassword"), this);
    edtNewPassword = sifreKutusu(QStringLiteral("edtNewPassword"), this);
    edtConfirmPassword = sifreKutusu(QStringLiteral("edtConfirmPassword"), this);
    for (QLineEdit *edit : {edtOldPassword, edtNewPassword, edtConfirmPassword})
        edit->installEventFilter(this);
    btnOk = dugme(QStringLiteral("btnOk"), QStringLiteral("Tamam"), this);
    btnCancel = dugme(QStringLiteral("btnCancel"), QStringLiteral("İptal"), this);
    connect(btnOk, &QPushButton::clicked, this, &TfrmUserPasswordChange::btnOkPressed);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmUserPasswordChange::btnCancelClick);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Eski Şifre"), edtOldPassword);
    form->addRow(QStringLiteral("Yeni Şifre"), edtNewPassword);
    form->addRow(QStringLiteral("Şifre Tekrarı"), edtConfirmPassword);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);

    setTabOrder(edtOldPassword, edtNewPassword);
    setTabOrder(edtNewPassword, edtConfirmPassword);
    setTabOrder(edtConfirmPassword, btnOk);
    setTabOrder(btnOk, btnCancel);
}

void TfrmUserPasswordChange::showEvent(QShowEvent *event)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, m_data.properties().P_FormColor());
    setPalette(p);
    setAutoFillBackground(true);
    QDialog::showEvent(event);
    edtOldPassword->setFocus();
}

bool TfrmUserPasswordChange::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TfrmUserPasswordChange::reddet(const QString &mesaj, QLineEdit *odak)
{
    UyariGoster(mesaj, Dikkat);
    if (odak)
        odak->setFocus();
    return false;
}

bool TfrmUserPasswordChange::btnOkClick()
{
    const QString eski = edtOldPassword->text();
    const QString yeni = edtNewPassword->text();
    const QString tekrar = edtConfirmPassword->text();
    if (eski.isEmpty())
        return reddet(kBos, edtOldPassword);
    if (yeni.isEmpty())
        return reddet(kBos, edtNewPassword);
    if (tekrar.isEmpty())
        return reddet(kBos, edtConfirmPassword);
    if (tekrar != yeni)
        return reddet(QStringLiteral("Şifreler Uyuşmuyor...."), edtConfirmPassword);
    if (yeni == eski)
        return reddet(QStringLiteral("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız..."), edtNewPassword);

    const TProgramUser &user = m_data.user();
    const db::Database &db = m_data.dbSirket;
    const bool cari = cariSifresi(user);
    // A dealer's row is the account he logged in with, not another account of his firm he may
    // have switched to since; the further kinds keep theirs on the customer they work for.
    const QString kod = sifreKaydiKodu(user);
    QString kolon = QStringLiteral("sifre");
    db::ResultSet kayit;
    if (cari) {
        kolon = TerminalSifreKolonu(user.TerninalNo);
        if (kolon.isEmpty()) {
            return reddet(QStringLiteral("Terminal numaranız (%1) geçersiz. Şifre yalnızca 1 ile 12 arasındaki "
                                         "terminaller için değiştirilebilir...")
                              .arg(user.TerninalNo),
                          nullptr);
        }
        kayit = TerminalSifreleri(db, kod);
    } else {
        kayit = db.query(QStringLiteral("select sifre from tb_plasiyer where plasiyer_giris_kodu=:kodu"),
                         {{QStringLiteral("kodu"), kod}});
    }
    if (kayit.isEmpty())
        throw db::DbError(QStringLiteral("Şifre kaydı bulunamadı: ") + kod);

    // A digest is hexadecimal text: letter case and padding of the stored column do not matter.
    const QString kayitli = kayit.str(0, kolon).trimmed();
    if (kayitli.compare(Md5Hex(eski), Qt::CaseInsensitive) != 0)
        return reddet(QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz..."), edtOldPassword);

    {
        db::Transaction islem(db);
        if (cari) {
            db.exec(QStringLiteral("update tb_carisabit set ") + kolon + QStringLiteral("=:sifre where cari_kod=:cari_kod"),
                    {{QStringLiteral("sifre"), Md5Hex(yeni)}, {QStringLiteral("cari_kod"), kod}});
        } else {
            db.exec(QStringLiteral("update tb_plasiyer set sifre=:sifre where plasiyer_giris_kodu=:kodu"),
                    {{QStringLiteral("sifre"), Md5Hex(yeni)}, {QStringLiteral("kodu"), kod}});
        }
        islem.commit();
    }

    UyariGoster(QStringLiteral("Şifreniz başarıyla değiştirildi...."), Olumlu);
    Zorunlu = false;
    accept();
    return true;
}

void TfrmUserPasswordChange::btnOkPressed()
{
    // An exception must not cross Qt's event loop: it is handled here as the program's error
    // handler would, a lost connection by the reconnect test, anything else as "Hata : ".
    try {
        btnOkClick();
    } catch (const db::DbError &e) {
        if (e.isConnectionLost()) {
            // The reconnect test reports a database that stays gone and ends the user's work;
            // a forced change could never succeed then, so it no longer holds the window.
            if (!m_data.BaglantiKontrol()) {
                Zorunlu = false;
                reject();
            }
        } else
            UyariGoster(QStringLiteral("Hata : ") + e.message(), Dikkat);
    } catch (const std::exception &e) {
        UyariGoster(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), Dikkat);
    }
}

void TfrmUserPasswordChange::btnCancelClick()
{
    reject();
}

void TfrmUserPasswordChange::closeEvent(QCloseEvent *event)
{
    if (Zorunlu) {
        UyariGoster(QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor..."), Dikkat);
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TfrmUserPasswordChange::done(int result)
{
    // "İptal", Escape and any other way out end here as well as the window's close button.
    if (Zorunlu) {
        UyariGoster(QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor..."), Dikkat);
        return;
    }
    QDialog::done(result);
}
