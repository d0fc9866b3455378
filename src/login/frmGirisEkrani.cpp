#include "frmGirisEkrani.h"

#include "DataListeModul.h"
#include "GirisSonuc.h"
#include "companydb/Passwords.h"
#include "core/Messages.h"
#include "core/ProgramDurumu.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/Utilities.h"
#include "db/DbError.h"
#include "common/frmPreloader.h"
#include "common/frmTransfer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmGirisEkrani::TfrmGirisEkrani(TDataListeModul &data, QWidget *parent) : QDialog(parent), m_data(data)
{
    setObjectName(QStringLiteral("frmGirisEkrani"));
    setWindowTitle(QStringLiteral("Giriş"));
    setMinimumSize(370, 300);

    TProperties &props = m_data.properties();
    TProgramUser &user = m_data.user();
    fGirisSekli = props.KurulumGirisTuru();
    user.TerninalNo = props.KurulumTerminalNo();
    user.KullaniciKodu = props.KurulumKullaniciKodu();

    auto *title = new QLabel(QStringLiteral("QIV YAZILIM"), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setStyleSheet(QStringLiteral("color: #c00000; font: bold 16px 'Verdana';"));
    lblVersiyon = new QLabel(QStringLiteral("Versiyon: ") + VersiyonGetir(QCoreApplication::applicationFilePath()), this);
    lblVersiyon->setObjectName(QStringLiteral("lblVersiyon"));
    lblVersiyon->setAlignment(Qt::AlignRight);
    lblVersiyon->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    lblTerminal = new QLabel(QStringLiteral("Terminal : ") + QString::number(user.TerninalNo), this);
    lblTerminal->setObjectName(QStringLiteral("lblTerminal"));
    lblTerminal->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));

    edtKullaniciKodu = new QLineEdit(this);
    edtKullaniciKodu->setObjectName(QStringLiteral("edtKullaniciKodu"));
    edtKullaniciKodu->setText(IniOku(props.AyarlarDosyasi(), QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), QString()));
    edtKullaniciSifre = new QLineEdit(this);
    edtKullaniciSifre->setObjectName(QStringLiteral("edtKullaniciSifre"));
    edtKullaniciSifre->setEchoMode(QLineEdit::Password);
    chkLocal = new QCheckBox(QStringLiteral("Local"), this);
    chkLocal->setObjectName(QStringLiteral("chkLocal"));
    chkLocal->setVisible(fGirisSekli == GirisPlasiyer);

    lblPortKontrol = new QLabel(QStringLiteral("<a href=\"#\">Port Kontrol</a>"), this);
    lblPortKontrol->setObjectName(QStringLiteral("lblPortKontrol"));
    connect(lblPortKontrol, &QLabel::linkActivated, this, [this] { lblPortKontrolClick(); });

    btnEvet = new QPushButton(QStringLiteral("Giriş"), this);
    btnEvet->setObjectName(QStringLiteral("btnEvet"));
    btnEvet->setDefault(true);
    btnHayir = new QPushButton(QStringLiteral("Vazgeç"), this);
    btnHayir->setObjectName(QStringLiteral("btnHayir"));
    connect(btnEvet, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnHayir, &QPushButton::clicked, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Kullanıcı Kodu"), edtKullaniciKodu);
    form->addRow(QStringLiteral("Kullanıcı Şifresi"), edtKullaniciSifre);
    form->addRow(QString(), chkLocal);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblPortKontrol);
    buttons->addStretch();
    buttons->addWidget(btnEvet);
    buttons->addWidget(btnHayir);
    auto *labels = new QHBoxLayout;
    labels->addWidget(lblTerminal);
    labels->addStretch();
    labels->addWidget(lblVersiyon);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addLayout(labels);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setTabOrder(edtKullaniciSifre, edtKullaniciKodu);
    edtKullaniciSifre->setFocus();
}

bool TfrmGirisEkrani::GirisDene()
{
    ProgramDurumu::GirisYapildi = false;
    m_data.properties().setLocalConnection(chkLocal->isChecked());
    const QString kod = edtKullaniciKodu->text();
    int sonuc = 0;
    {
        TfrmPreloader bekle(parentWidget());
        bekle.Goster();
        try {
            sonuc = m_data.KullaniciGirisTest(kod, edtKullaniciSifre->text(), fGirisSekli, false);
        } catch (const db::DbError &e) {
            UyariGoster(QStringLiteral("Hata : ") + e.message(), Dikkat);
            return true;
        } catch (const std::exception &e) {
            UyariGoster(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), Dikkat);
            return true;
        }
    }
    if (sonuc == GirisKabul) {
        IniYaz(m_data.properties().AyarlarDosyasi(), QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), kod);
        IniYaz(m_data.properties().AyarlarDosyasi(), QStringLiteral("Giris"), QStringLiteral("Terminal"),
               QString::number(m_data.user().TerninalNo));
        ProgramDurumu::GirisYapildi = true;
        if (fGirisSekli == GirisCari)
            m_data.user().CariKodu = kod;
        ProgramDurumu::SifreDegistir = edtKullaniciSifre->text() == companydb::kIlkSifre;
        return true;
    }
    const GirisSonucKarari karar = GirisSonucuYorumla(sonuc);
    if (!karar.mesaj.isEmpty())
        UyariGoster(karar.mesaj, Dikkat);
    return !karar.acikKalsin;
}

void TfrmGirisEkrani::done(int result)
{
    if (result != QDialog::Accepted || !m_kapanisKontrol) {
        QDialog::done(result);
        return;
    }
    m_kapanisKontrol = false;
    const bool kapat = GirisDene();
    m_kapanisKontrol = true;
    if (kapat)
        QDialog::done(result);
}

void TfrmGirisEkrani::lblPortKontrolClick()
{
    TfrmTransfer transfer(m_data.properties(), this);
    transfer.exec();
}
