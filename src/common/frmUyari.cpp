#include "frmUyari.h"

#include "core/Messages.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QLabel *iconLabel(QWidget *parent, const char *name, QStyle::StandardPixmap pixmap)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(parent->style()->standardIcon(pixmap).pixmap(48, 48));
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    label->hide();
    return label;
}

QLabel *messageLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblMesaj"));
    label->setWordWrap(true);
    label->setMinimumWidth(320);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont f = label->font();
    f.setPointSizeF(f.pointSizeF() + 1);
    label->setFont(f);
    return label;
}

} // namespace

TfrmUyari::TfrmUyari(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUyari"));
    setWindowTitle(QStringLiteral("Uyarı"));
    imgOlumlu = iconLabel(this, "imgOlumlu", QStyle::SP_DialogApplyButton);
    imgDikkat = iconLabel(this, "imgDikkat", QStyle::SP_MessageBoxInformation);
    imgUyari = iconLabel(this, "imgUyari", QStyle::SP_MessageBoxWarning);
    lblMesaj = messageLabel(this);
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(imgOlumlu);
    top->addWidget(imgDikkat);
    top->addWidget(imgUyari);
    top->addWidget(lblMesaj, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnTamam);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

void TfrmUyari::setMesaj(const QString &text, int kind)
{
    lblMesaj->setText(text);
    imgOlumlu->setVisible(kind == Olumlu);
    imgDikkat->setVisible(kind == Dikkat);
    imgUyari->setVisible(kind == Uyari);
}

TfrmSorgu::TfrmSorgu(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSorgu"));
    setWindowTitle(QStringLiteral("Onay"));
    auto *icon = iconLabel(this, "imgSoru", QStyle::SP_MessageBoxQuestion);
    icon->show();
    lblMesaj = messageLabel(this);
    btnEvet = new QPushButton(QStringLiteral("Evet"), this);
    btnEvet->setObjectName(QStringLiteral("btnEvet"));
    btnHayir = new QPushButton(QStringLiteral("Hayır"), this);
    btnHayir->setObjectName(QStringLiteral("btnHayir"));
    btnEvet->setDefault(true);
    connect(btnEvet, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnHayir, &QPushButton::clicked, this, &QDialog::reject); // Escape rejects too

    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(lblMesaj, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnEvet);
    buttons->addWidget(btnHayir);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}
