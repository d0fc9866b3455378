#pragma once

#include "common/ListeApplication.h"
#include "companydb/DemoData.h"
#include "companydb/Passwords.h"
#include "companydb/TestFixture.h"
#include "core/Clock.h"
#include "core/Messages.h"
#include "core/ProgramDurumu.h"
#include "core/Properties.h"
#include "db/Database.h"
#include "login/DataListeModul.h"
#include "login/MusteriYukle.h"
#include "mainwindow/frmListeMain.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

inline QApplication &testApp()
{
    static int argc = 1;
    static char name[] = "test_mainwindow";
    static char *argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        // The embedded web pages: Chromium refuses root without these, and wants the shared
        // OpenGL context asked for before the application exists.
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        new TListeApplication(argc, argv); // the program's own, with its error path
    }
    return *qApp;
}

// The main window on an installation folder whose Ayarlar.ini points at a fresh copy of the small
// embedded demo company database, with the data module, a recording message seam, a fixed clock
// and seams in place of the modal windows: the login runs the real login procedure with the
// given password, the customer lookup answers with secilenCari and records the restriction.
class AnaPencereFixture {
public:
    AnaPencereFixture() { testApp(); sifirla(); }
    ~AnaPencereFixture()
    {
        if (frm) {
            frm->ProgramClose();
            frm->setDataModule(nullptr);
        }
        frm.reset();
        data.reset();
        sifirla();
    }

    // Builds the window for an installation of the given code and terminal; girisTuru 1 dealer,
    // 0 sales rep or sales support.
    void kur(const QString &kod, const QString &sifre, int terminal, int girisTuru)
    {
        m_kod = kod;
        m_sifre = sifre;
        m_girisTuru = girisTuru;
        // The due-date warnings of the login and the customer choice are the finance tests' own;
        // elsewhere they would only add messages to what a test expects.
        sql(QStringLiteral("UPDATE tb_ayarlar SET VADE_UYARI = 0, CEKSENET_BUGUN_UYARI = 0"));
        {
            QSettings ini(program.filePath(QStringLiteral("Ayarlar.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Connect/Gomulu"), companyDb.dir());
            ini.setValue(QStringLiteral("Kurulum/KullaniciKodu"), kod);
            ini.setValue(QStringLiteral("Kurulum/TerminalNo"), terminal);
            ini.setValue(QStringLiteral("Kurulum/GirisTuru"), girisTuru);
        }
        frm = std::make_unique<TfrmListeMain>(program.path());
        frm->ilkGosterimdeBaslat = false;
        data = std::make_unique<TDataListeModul>(frm->properties(), frm->user());
        data->machineInfo = [] { return MachineInfo{}; };
        frm->setDataModule(data.get());

        frm->diyaloglar.girisEkrani = [this] {
            ++girisEkraniCagrildi;
            TProgramUser &user = frm->user();
            user.TerninalNo = frm->properties().KurulumTerminalNo();
            user.KullaniciKodu = m_kod;
            if (data->KullaniciGirisTest(m_kod, m_sifre, m_girisTuru, false) == GirisKabul) {
                ProgramDurumu::GirisYapildi = true;
                // As the login window does, a dealer's customer is loaded on acceptance.
                if (m_girisTuru == GirisCari)
                    ::MusteriYukle(data->dbSirket, user, m_kod);
                ProgramDurumu::SifreDegistir = m_sifre == companydb::kIlkSifre;
            }
        };
        frm->diyaloglar.rehber = [this](TRehberListType, const QStringList &kisit) {
            ++cariRehberiCagrildi;
            gelenKisit = kisit;
            return secilenCari;
        };
        frm->diyaloglar.sifreDegistir = [this](bool zorunlu) { sifreDegisimleri.append(zorunlu); };
        frm->diyaloglar.hakkinda = [this] { ++hakkindaCagrildi; };
        frm->diyaloglar.guncellemeSihirbazi = [this] { ++guncellemeCagrildi; };
    }

    void kurBayi(const QString &kod = companydb::kDemoDealerCode, int terminal = companydb::kDemoDealerTerminal)
    {
        kur(kod, companyDb.dealerLogin(kod, terminal).password, terminal, GirisCari);
    }
    void kurPlasiyer(const QString &musteri)
    {
        const companydb::DemoLogin rep = companyDb.login(QStringLiteral("plasiyer"));
        secilenCari = musteri;
        kur(rep.code, rep.password, 1, GirisPlasiyer);
    }
    void kurDestek(const QString &musteri)
    {
        const companydb::DemoLogin destek = companyDb.login(QStringLiteral("destek"));
        secilenCari = musteri;
        kur(destek.code, destek.password, 1, GirisPlasiyer);
    }

    // A statement on the fixture's own connection to the same files (settings, permissions).
    void sql(const QString &text, const db::Params &params = {}) { companyDb.db().exec(text, params); }

    bool baslat() { return frm->BaslangicSirasi(); }

    QStringList gosterilenMesajlar() const
    {
        QStringList out;
        for (const auto &m : messages.shown)
            out << m.text;
        return out;
    }

    companydb::TemporaryCompanyDatabase companyDb;
    QTemporaryDir program;
    RecordingMessageSeam messages;
    ScopedMessageSeam messageScope{&messages};
    core::FixedClock saat{QDateTime(QDate(2025, 3, 14), QTime(9, 30))};
    core::ScopedClock saatScope{&saat};
    std::unique_ptr<TfrmListeMain> frm;
    std::unique_ptr<TDataListeModul> data;

    QString secilenCari;
    QStringList gelenKisit;
    int girisEkraniCagrildi = 0;
    int cariRehberiCagrildi = 0;
    int hakkindaCagrildi = 0;
    int guncellemeCagrildi = 0;
    QList<bool> sifreDegisimleri;

private:
    static void sifirla()
    {
        ProgramDurumu::GirisYapildi = false;
        ProgramDurumu::SifreDegistir = false;
    }

    QString m_kod;
    QString m_sifre;
    int m_girisTuru = GirisCari;
};

// The window alone, without data module or login, for the frame's own behaviour.
class CerceveFixture {
public:
    CerceveFixture()
    {
        testApp();
        ProgramDurumu::GirisYapildi = false;
        frm = std::make_unique<TfrmListeMain>(program.path());
        frm->ilkGosterimdeBaslat = false;
    }
    ~CerceveFixture() { ProgramDurumu::GirisYapildi = false; }

    QTemporaryDir program;
    RecordingMessageSeam messages;
    ScopedMessageSeam messageScope{&messages};
    std::unique_ptr<TfrmListeMain> frm;
};

// Runs tetik and, once a modal window of type T is on screen, hands it to adim; a window still
// open afterwards is cancelled. Whether such a window showed.
template <typename T>
bool modalPencereIle(const std::function<void()> &tetik, const std::function<void(T &)> &adim)
{
    bool acildi = false;
    QTimer bekle;
    bekle.setInterval(10);
    QObject::connect(&bekle, &QTimer::timeout, [&] {
        auto *dlg = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dlg || acildi)
            return;
        acildi = true;
        adim(*dlg);
        if (dlg->isVisible())
            dlg->done(QDialog::Rejected);
    });
    bekle.start();
    tetik();
    QCoreApplication::processEvents();
    return acildi;
}
