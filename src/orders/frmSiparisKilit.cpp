/*
 * Locks or unlocks one order in tb_siparis from a small tool dialog. The caller fills the order
 * number, fkilit, fsifre and the optional kuyruguYenile callback before showing it; showing calls
 * FormShow, which picks the caption and puts the focus on the password. "Tamam" runs btnEvetClick,
 * which takes kilidiAc when fkilit is "E" and kilitle otherwise. Each path runs a conditional
 * update that changes the row only if it is still in the expected state. When no row changes,
 * guncelKilit re-reads the stored state to choose the message and whether the dialog stays open.
 */
#include "frmSiparisKilit.h"

#include "common/HataYakalayici.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/DbError.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

TfrmSiparisKilit::TfrmSiparisKilit(const db::Database &db, const TProgramUser &user, const TProperties &properties,
                                   QWidget *parent)
    : QDialog(parent, Qt::Tool), m_db(db), m_user(user), m_properties(properties)
{
    setObjectName(QStringLiteral("frmSiparisKilit"));
    setWindowTitle(QStringLiteral("Sipariş Kilitle"));
    setMinimumSize(340, 200);
    resize(360, 210);

    edtSiparisNo = new QLineEdit(this);
    edtSiparisNo->setObjectName(QStringLiteral("edtSiparisNo"));
    edtSiparisNo->setReadOnly(true);
    edtSifre = new QLineEdit(this);
    edtSifre->setObjectName(QStringLiteral("edtSifre"));
    // Masked: the password is typed while others may look at the support desk's screen.
    edtSifre->setEchoMode(QLineEdit::Password);
    mmSebep = new QPlainTextEdit(this);
    mmSebep->setObjectName(QStringLiteral("mmSebep"));
    mmSebep->setTabChangesFocus(true);
    mmSebep->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mmSebep->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mmSebep->setMinimumHeight(70);
    // setPlainText fires textChanged again, but the text is then at the limit and the early return
    // ends it. For example, pasting 200 characters keeps the first 150.
    connect(mmSebep, &QPlainTextEdit::textChanged, this, [this] {
        const QString metin = mmSebep->toPlainText();
        if (metin.size() <= kSebepUzunlugu)
            return;
        mmSebep->setPlainText(metin.left(kSebepUzunlugu));
        // Without this the cursor would sit at the start after setPlainText, and further typing
        // would land before the kept text.
        mmSebep->moveCursor(QTextCursor::End);
    });

    btnEvet = new QPushButton(QStringLiteral("Tamam"), this);
    btnEvet->setObjectName(QStringLiteral("btnEvet"));
    btnEvet->setDefault(true);
    btnHayir = new QPushButton(QStringLiteral("İptal"), this);
    btnHayir->setObjectName(QStringLiteral("btnHayir"));
    connect(btnEvet, &QPushButton::clicked, this, &TfrmSiparisKilit::btnEvetPressed);
    connect(btnHayir, &QPushButton::clicked, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Sipariş No"), edtSiparisNo);
    form->addRow(QStringLiteral("Şifre"), edtSifre);
    form->addRow(QStringLiteral("Kilit Sebebi"), mmSebep);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnEvet);
    dugmeler->addWidget(btnHayir);
    auto *ana = new QVBoxLayout(this);
    ana->addLayout(form, 1);
    ana->addLayout(dugmeler);

    // The chain runs from the password through the reason to the two buttons, starting where
    // FormShow puts the focus.
    setTabOrder(edtSifre, mmSebep);
    setTabOrder(mmSebep, btnEvet);
    setTabOrder(btnEvet, btnHayir);
}

bool TfrmSiparisKilit::kilitAcilacak() const
{
    // trimmed() so that a padded value such as "E " still takes the unlock path.
    return fkilit.trimmed() == QLatin1String("E");
}

void TfrmSiparisKilit::FormShow()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, m_properties.P_FormColor());
    setPalette(p);
    setAutoFillBackground(true);
    // The caption follows the path "Tamam" takes, also for a state that is neither "E" nor "H".
    setWindowTitle(kilitAcilacak() ? QStringLiteral("Sipariş Kilit Aç") : QStringLiteral("Sipariş Kilitle"));
    edtSifre->setFocus();
}

void TfrmSiparisKilit::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

QVariant TfrmSiparisKilit::siparisNo() const
{
    bool sayi = false;
    // A numeric text binds as an integer and anything else binds as trimmed text. For example, "
    // 1205 " binds as 1205, and "A-12" binds as "A-12".
    const qlonglong no = edtSiparisNo->text().trimmed().toLongLong(&sayi);
    return sayi ? QVariant(no) : QVariant(edtSiparisNo->text().trimmed());
}

QString TfrmSiparisKilit::guncelKilit() const
{
    const db::ResultSet satir = m_db.query(QStringLiteral("select kilitli from tb_siparis where siparis_no=:siparis_no"),
                                           {{QStringLiteral("siparis_no"), siparisNo()}});
    // An empty result means no row has this number; kilitle uses that to tell "not found" apart
    // from "already locked".
    return satir.isEmpty() ? QString() : satir.str(0, QStringLiteral("kilitli")).trimmed();
}

bool TfrmSiparisKilit::kilitle()
{
    // Only an order that is not locked matches: a lock another terminal set since the queue was
    // read keeps its password.
    const int degisen = m_db.exec(
        QStringLiteral("update tb_siparis set kilitli='E',kilit_sifre=:sifre,kilit_aciklama=:aciklama,"
                       "kilit_kullanici=:kullanici where siparis_no=:siparis_no and kilitli<>'E'"),
        {{QStringLiteral("sifre"), edtSifre->text()},
         {QStringLiteral("aciklama"), mmSebep->toPlainText().left(kSebepUzunlugu)},
         {QStringLiteral("kullanici"), m_user.KullaniciKodu},
         {QStringLiteral("siparis_no"), siparisNo()}});
    if (degisen > 0) {
        UyariGoster(QStringLiteral("Sipariş İşleme Kilitlenmiştir.."), Olumlu);
        return true;
    }
    // Zero rows changed means there is no such order or it is already locked. Either way a retry
    // cannot succeed, so the dialog closes after the message.
    if (guncelKilit().isEmpty())
        UyariGoster(QStringLiteral("Sipariş bulunamadı. Kilitlenemedi.."), Dikkat);
    else
        UyariGoster(QStringLiteral("Sipariş başka bir kullanıcı tarafından kilitlenmiş. Kilit değiştirilmedi.."), Dikkat);
    reject();
    return false;
}

bool TfrmSiparisKilit::kilidiAc()
{
    const QString sifre = edtSifre->text();
    // The exact comparison keeps letter case significant whatever the server's collation; the
    // database still decides below, against the password stored now.
    bool degisti = false;
    // A typed password that differs from the one the queue read never reaches the database, and
    // degisti stays false.
    if (sifre == fsifre) {
        degisti = m_db.exec(QStringLiteral("update tb_siparis set kilitli='H',kilit_sifre='' "
                                           "where siparis_no=:siparis_no and kilitli='E' and kilit_sifre=:sifre"),
                            {{QStringLiteral("siparis_no"), siparisNo()}, {QStringLiteral("sifre"), sifre}})
                  > 0;
    }
    if (degisti) {
        UyariGoster(QStringLiteral("Sipariş Kilidi Açılmıştır.."), Olumlu);
        return true;
    }
    // A mistyped password, or a row still locked under another password, keeps the dialog open for
    // another try. Any other state, including an order that is gone, takes the "unlocked by
    // someone else" message and closes.
    if (sifre != fsifre || guncelKilit() == QLatin1String("E")) {
        edtSifre->setFocus();
        UyariGoster(QStringLiteral("Girdiğiniz şifre hatalı"), Dikkat);
        return false;
    }
    UyariGoster(QStringLiteral("Siparişin kilidi başka bir kullanıcı tarafından açılmış.."), Dikkat);
    reject();
    return false;
}

bool TfrmSiparisKilit::btnEvetClick()
{
    // An empty password only gets the focus, with no message, and the dialog stays open.
    if (edtSifre->text().isEmpty()) {
        edtSifre->setFocus();
        return false;
    }
    bool degisti = false;
    try {
        // For example, fkilit "E" with the right password runs kilidiAc. Any other fkilit runs
        // kilitle.
        degisti = kilitAcilacak() ? kilidiAc() : kilitle();
        if (!degisti)
            return false;
        // The change is stored: the dialog closes even when the queue cannot be read right now.
        accept();
        // The callback may be unset. If it throws, the handlers below report the error, and
        // degisti is still true because the change was already stored.
        if (kuyruguYenile)
            kuyruguYenile();
    } catch (const db::DbError &e) {
        // HataGoster runs only when BaglantiKopmasiniBildir returns false for this error.
        if (!hata::BaglantiKopmasiniBildir(e))
            hata::HataGoster(e);
    } catch (const std::exception &e) {
        hata::HataBildir(e);
    }
    return degisti;
}

void TfrmSiparisKilit::btnEvetPressed()
{
    // Drops the result so the slot fits QPushButton::clicked.
    btnEvetClick();
}
