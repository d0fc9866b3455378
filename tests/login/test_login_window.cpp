#include "LoginFixture.h"

#include "core/ProgramDurumu.h"
#include "login/frmGirisEkrani.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Clicks "Giriş" once the modal loop runs; returns the dialog's result.
int loginWith(TfrmGirisEkrani &window, const QString &kod, const QString &sifre)
{
    window.edtKullaniciKodu->setText(kod);
    window.edtKullaniciSifre->setText(sifre);
    QTimer::singleShot(0, &window, [&window] {
        QTest::mouseClick(window.btnEvet, Qt::LeftButton);
        // A refused close leaves the window open: end the modal loop from outside.
        if (window.isVisible())
            QTimer::singleShot(0, &window, [&window] { window.QDialog::reject(); });
    });
    return window.exec();
}

} // namespace

TEST(TfrmGirisEkrani, WrongPasswordKeepsTheWindowOpenWithTheMessage)
{
    LoginFixture fx;
    TfrmGirisEkrani window(*fx.data);
    window.edtKullaniciKodu->setText(QStringLiteral("1203"));
    window.edtKullaniciSifre->setText(QStringLiteral("yanlis"));
    EXPECT_FALSE(window.GirisDene());
    EXPECT_FALSE(ProgramDurumu::GirisYapildi);
    ASSERT_EQ(fx.messages.shown.size(), 1);
    EXPECT_EQ(fx.messages.shown[0].text, QStringLiteral("Şifreniz yanlış tekrar deneyiniz..."));
    EXPECT_EQ(fx.messages.shown[0].kind, Dikkat);
}

TEST(TfrmGirisEkrani, AcceptedLoginSetsTheFlagAndRemembersTheCode)
{
    LoginFixture fx;
    const auto dealer = fx.loginByCode(QStringLiteral("1203"));
    TfrmGirisEkrani window(*fx.data);
    EXPECT_EQ(window.lblTerminal->text(), QStringLiteral("Terminal : 2"));
    EXPECT_EQ(loginWith(window, QStringLiteral("1203"), dealer.password), QDialog::Accepted);
    EXPECT_TRUE(ProgramDurumu::GirisYapildi);
    EXPECT_FALSE(ProgramDurumu::SifreDegistir);
    EXPECT_TRUE(fx.messages.shown.isEmpty());
    EXPECT_EQ(fx.user.CariKodu, QStringLiteral("1203"));
    QSettings ini(fx.program.filePath(QStringLiteral("Ayarlar.ini")), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("Giris/bayi_kodu")).toString(), QStringLiteral("1203"));
    EXPECT_EQ(ini.value(QStringLiteral("Giris/Terminal")).toString(), QStringLiteral("2"));
    ProgramDurumu::GirisYapildi = false;
}

TEST(TfrmGirisEkrani, CodeOfAnotherInstallationClosesTheWindow)
{
    LoginFixture fx;
    TfrmGirisEkrani window(*fx.data);
    EXPECT_EQ(loginWith(window, QStringLiteral("7777"), QStringLiteral("x")), QDialog::Accepted);
    EXPECT_FALSE(ProgramDurumu::GirisYapildi);
    ASSERT_EQ(fx.messages.shown.size(), 1);
    EXPECT_EQ(fx.messages.shown[0].text, QStringLiteral("Bu kullanıcı kodu ile giriş yapamazsınız..."));
}

TEST(TfrmGirisEkrani, InitialPasswordAsksForAChange)
{
    LoginFixture probe;
    companydb::DemoLogin initial;
    for (const auto &l : probe.companyDb.logins())
        if (l.password == companydb::kIlkSifre)
            initial = l;
    ASSERT_FALSE(initial.code.isEmpty()) << "the demo data keeps one login on the initial password";
    const bool rep = initial.kind != QStringLiteral("bayi");
    LoginFixture fx(initial.code, initial.terminal, rep ? GirisPlasiyer : GirisCari);
    TfrmGirisEkrani window(*fx.data);
    window.edtKullaniciKodu->setText(initial.code);
    window.edtKullaniciSifre->setText(initial.password);
    EXPECT_TRUE(window.GirisDene());
    EXPECT_TRUE(ProgramDurumu::GirisYapildi);
    EXPECT_TRUE(ProgramDurumu::SifreDegistir);
    ProgramDurumu::GirisYapildi = false;
    ProgramDurumu::SifreDegistir = false;
}
