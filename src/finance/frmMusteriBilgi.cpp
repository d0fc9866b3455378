/*
 * Shows the current customer's title, address, city and district, and telephone from the
 * TProgramUser record, each in a read-only box built by one helper. The record is held by
 * reference, so it must outlive the dialog. FormShow refills every box from it on each show, so a
 * changed record appears the next time the window opens.
 */
#include "finance/frmMusteriBilgi.h"

#include "core/ProgramUser.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>
#include <QVBoxLayout>

namespace {

// Plain text always: a name on file is shown as it is written, never read as markup.
QPlainTextEdit *memo(QWidget *ebeveyn, QVBoxLayout *duzen, const char *ad, const char *baslik, int yukseklik)
{
    auto *grup = new QGroupBox(QString::fromUtf8(baslik), ebeveyn);
    auto *k = new QPlainTextEdit(grup);
    k->setObjectName(QLatin1String(ad));
    k->setReadOnly(true);
    k->setUndoRedoEnabled(false);
    k->setMinimumHeight(yukseklik);
    // Centred text that wraps at word boundaries, or anywhere when a single word is wider than the
    // box.
    QTextOption ortali(Qt::AlignHCenter);
    ortali.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    k->document()->setDefaultTextOption(ortali);
    auto *icerik = new QVBoxLayout(grup);
    icerik->setContentsMargins(6, 4, 6, 6);
    icerik->addWidget(k);
    duzen->addWidget(grup);
    return k;
}

} // namespace

TfrmMusteriBilgi::TfrmMusteriBilgi(const TProgramUser &user, QWidget *parent)
    : QDialog(parent)
    , m_user(user)
{
    setObjectName(QStringLiteral("frmMusteriBilgi"));
    setWindowTitle(QStringLiteral("Müşteri Bilgileri"));
    resize(460, 420);
    auto *duzen = new QVBoxLayout(this);
    mmUnvan = memo(this, duzen, "mmUnvan", "Müşteri Ünvanı", 52);
    mmAdres = memo(this, duzen, "mmAdres", "Müşteri Adresi", 70);
    mmIlIlce = memo(this, duzen, "mmIlIlce", "İl / İlçe", 36);
    mmTelefon = memo(this, duzen, "mmTelefon", "Telefon", 36);
    auto *alt = new QHBoxLayout;
    alt->addStretch();
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setMinimumSize(100, 30);
    btnTamam->setDefault(true);
    alt->addWidget(btnTamam);
    duzen->addLayout(alt);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmMusteriBilgi::FormShow()
{
    mmUnvan->setPlainText(m_user.Cariisim);
    mmAdres->setPlainText(m_user.CariAdres);
    // The separator is always written, so an empty city and district show just " / ".
    mmIlIlce->setPlainText(m_user.CariIl + QStringLiteral(" / ") + m_user.CariIlce);
    mmTelefon->setPlainText(m_user.CariTel);
}

void TfrmMusteriBilgi::showEvent(QShowEvent *event)
{
    // Filled before the base show, so the boxes already hold their text when first painted.
    FormShow();
    QDialog::showEvent(event);
}
