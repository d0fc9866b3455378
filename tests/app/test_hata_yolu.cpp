// The program-wide error path: whatever a handler lets out while the event loop dispatches it
// reaches the one handler, once, and the loop goes on.
#include "common/HataYakalayici.h"
#include "common/ListeApplication.h"
#include "core/Messages.h"
#include "db/DbError.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QFile>
#include <QHelpEvent>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Runs the loop until the condition holds; the events are already queued, so a few rounds do.
void olaylariIsle(const std::function<bool()> &bitti)
{
    // Stops after 50 rounds, so a source that never fires ends the wait instead of hanging the
    // test. Posted events are sent first, then whatever else is pending, such as zero-length
    // timers.
    for (int i = 0; i < 50 && !bitti(); ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// An object whose QEvent::User handler calls firlat, so the throw happens inside event dispatch;
// all other events take QObject's path.
class FirlatanNesne : public QObject {
public:
    std::function<void()> firlat;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User) {
            firlat();
            return true;
        }
        return QObject::event(e);
    }
};

// A one-cell model that calls firlat only when asked for Qt::ToolTipRole, so the throw comes from
// inside the view's hint handling.
class FirlatanModel : public QAbstractTableModel {
public:
    std::function<void()> firlat;
    int rowCount(const QModelIndex & = {}) const override { return 1; }
    int columnCount(const QModelIndex & = {}) const override { return 1; }
    QVariant data(const QModelIndex &, int role) const override
    {
        if (role == Qt::ToolTipRole)
            firlat();
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("satır")) : QVariant();
    }
};

// Where a handler can throw, each fed through the application object as the running program
// would: a queued slot, a timer, an event handler, a button, a grid's hint.
struct Kaynak {
    const char *ad;
    std::function<void(const std::function<void()> &firlat)> calistir;
};

// Each entry builds its source on the stack, fires it once and returns. bitti is set before
// firlat, so the wait ends even though firlat throws.
const Kaynak kKaynaklar[] = {
    {"queued slot",
     [](const std::function<void()> &firlat) {
         QObject hedef;
         bool bitti = false;
         QMetaObject::invokeMethod(&hedef, [&] { bitti = true; firlat(); }, Qt::QueuedConnection);
         olaylariIsle([&] { return bitti; });
     }},
    {"timer",
     [](const std::function<void()> &firlat) {
         QTimer zamanlayici;
         zamanlayici.setSingleShot(true);
         bool bitti = false;
         QObject::connect(&zamanlayici, &QTimer::timeout, [&] { bitti = true; firlat(); });
         zamanlayici.start(0);
         olaylariIsle([&] { return bitti; });
     }},
    {"posted event",
     [](const std::function<void()> &firlat) {
         FirlatanNesne hedef;
         bool bitti = false;
         hedef.firlat = [&] { bitti = true; firlat(); };
         QCoreApplication::postEvent(&hedef, new QEvent(QEvent::User));
         olaylariIsle([&] { return bitti; });
     }},
    {"button click",
     [](const std::function<void()> &firlat) {
         QPushButton dugme(QStringLiteral("Tamam"));
         dugme.resize(80, 30);
         dugme.show();
         QObject::connect(&dugme, &QPushButton::clicked, firlat);
         QTest::mouseClick(&dugme, Qt::LeftButton);
     }},
    {"grid hint",
     [](const std::function<void()> &firlat) {
         FirlatanModel model;
         model.firlat = firlat;
         QTableView grid;
         grid.setModel(&model);
         grid.resize(200, 100);
         grid.show();
         const QPoint nokta = grid.visualRect(model.index(0, 0)).center();
         // A tool tip event at the cell's centre, given in viewport and global coordinates, makes
         // the view ask the model for the hint role.
         QHelpEvent ipucu(QEvent::ToolTip, nokta, grid.viewport()->mapToGlobal(nokta));
         QCoreApplication::sendEvent(grid.viewport(), &ipucu);
     }},
};

QStringList gunlukSatirlari(const QString &dosya)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Collects, in arrival order, the HataMetni of each exception passed to the callback given to its
// IsleyiciKapsami member.
struct Yakalanan {
    QStringList metinler;
    hata::IsleyiciKapsami kapsam{[this](const std::exception &e) { metinler << hata::HataMetni(e); }};
};

} // namespace

// For each source, a database error arrives as its message and a thrown int arrives as "Bilinmeyen
// hata". A fresh zero timer then has to fire, which shows the loop still dispatches.
TEST(HataYolu, AnErrorFromAnyHandlerReachesTheOneHandlerAndTheLoopGoesOn)
{
    // The checks need the program's application object, not a plain QApplication.
    ASSERT_NE(dynamic_cast<TListeApplication *>(QCoreApplication::instance()), nullptr);
    for (const Kaynak &k : kKaynaklar) {
        SCOPED_TRACE(k.ad);
        Yakalanan yakalanan;
        k.calistir([] { throw db::DbError(QStringLiteral("Invalid column name 'STOK_ADI2'."), QStringLiteral("42S22")); });
        k.calistir([] { throw 42; }); // not even a standard exception
        EXPECT_EQ(yakalanan.metinler,
                  QStringList({QStringLiteral("Invalid column name 'STOK_ADI2'."), QStringLiteral("Bilinmeyen hata")}));

        // The loop still dispatches.
        bool sonraki = false;
        QTimer::singleShot(0, [&] { sonraki = true; });
        olaylariIsle([&] { return sonraki; });
        EXPECT_TRUE(sonraki);
    }
}

// With a null callback, the error becomes one message of kind Dikkat in the message seam, prefixed
// with "Hata : ".
TEST(HataYolu, WithoutAWindowTheErrorIsShownAsHata)
{
    RecordingMessageSeam mesajlar;
    ScopedMessageSeam seam(&mesajlar);
    hata::IsleyiciKapsami yok(nullptr);
    kKaynaklar[0].calistir([] { throw db::DbError(QStringLiteral("Could not find stored procedure 'ap_Sepet'."), QStringLiteral("42000")); });
    ASSERT_EQ(mesajlar.shown.size(), 1);
    EXPECT_EQ(mesajlar.shown[0].text, QStringLiteral("Hata : Could not find stored procedure 'ap_Sepet'."));
    EXPECT_EQ(mesajlar.shown[0].kind, int(Dikkat));
}

// The handler fails while handling, either by throwing itself or through an event it lets through.
// Either way it runs once, its own error goes to the log, and a later error reaches it again.
TEST(HataYolu, AnErrorInsideTheHandlerNeverStartsItAgain)
{
    QTemporaryDir klasor;
    const QString gunluk = klasor.filePath(QStringLiteral("lurda.log"));
    hata::GunlukDosyasiAyarla(gunluk);

    struct Vaka {
        const char *ad;
        std::function<void()> isleyiciIcinde;
    };
    const Vaka vakalar[] = {
        {"the handler throws", [] { throw std::runtime_error("mesaj penceresi açılamadı"); }},
        // While its message box is open the handler lets events through; one of them fails.
        {"an event during the handler throws",
         [] { kKaynaklar[1].calistir([] { throw std::runtime_error("mesaj penceresi açılamadı"); }); }},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        // Each case starts with no log file, so the line count covers this case only.
        QFile::remove(gunluk);
        int cagri = 0;
        hata::IsleyiciKapsami kapsam([&](const std::exception &) {
            ++cagri;
            v.isleyiciIcinde();
        });
        // "ilk hata" reaches the handler once; the error raised inside the handler must not call
        // it a second time.
        kKaynaklar[0].calistir([] { throw std::runtime_error("ilk hata"); });
        EXPECT_EQ(cagri, 1);

        // The second error is not lost: it is in the log.
        const QStringList satirlar = gunlukSatirlari(gunluk);
        ASSERT_EQ(satirlar.size(), 1);
        EXPECT_TRUE(satirlar[0].endsWith(QStringLiteral(" : std::runtime_error : mesaj penceresi açılamadı")))
            << satirlar[0].toStdString();

        // And the handler is there for the next error.
        kKaynaklar[0].calistir([] { throw std::runtime_error("sonraki hata"); });
        EXPECT_EQ(cagri, 2);
    }
    // The log path is reset to empty before the temporary folder is removed at the end of the
    // test.
    hata::GunlukDosyasiAyarla(QString());
}

// Two errors through a null callback give two log lines, in the order thrown, and two messages.
// The newline inside the database text becomes a space, so each error stays on one line.
TEST(HataYolu, EachReportedErrorIsOneLineOfTheLogInOrder)
{
    QTemporaryDir klasor;
    const QString gunluk = klasor.filePath(QStringLiteral("lurda.log"));
    hata::GunlukDosyasiAyarla(gunluk);
    RecordingMessageSeam mesajlar;
    ScopedMessageSeam seam(&mesajlar);
    hata::IsleyiciKapsami yok(nullptr);

    kKaynaklar[0].calistir([] { throw db::DbError(QStringLiteral("Conversion failed\nwhen converting"), QStringLiteral("22018")); });
    kKaynaklar[1].calistir([] { throw std::logic_error("ikinci"); });
    hata::GunlukDosyasiAyarla(QString());

    const QStringList satirlar = gunlukSatirlari(gunluk);
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_TRUE(satirlar[0].endsWith(QStringLiteral(" :  : db::DbError : Conversion failed when converting")))
        << satirlar[0].toStdString();
    EXPECT_TRUE(satirlar[1].endsWith(QStringLiteral(" :  : std::logic_error : ikinci"))) << satirlar[1].toStdString();
    EXPECT_EQ(mesajlar.shown.size(), 2);
}

// A lost connection answers true and is handed to the handler once. This holds both for SQL state
// 08S01 and for a socket-reset text with no state. A constraint violation answers false and hands
// nothing.
TEST(HataYolu, LocalCatchesHandOnlyALostConnectionToTheHandler)
{
    struct Vaka {
        const char *ad;
        db::DbError hata;
        bool kopma;
    };
    const Vaka vakalar[] = {
        {"link failure", db::DbError(QStringLiteral("[Microsoft][ODBC Driver 18 for SQL Server]Communication link failure"),
                                     QStringLiteral("08S01")), true},
        {"socket reset", db::DbError(QStringLiteral("Socket Error # 10054 Connection reset by peer.")), true},
        {"constraint", db::DbError(QStringLiteral("Violation of PRIMARY KEY constraint"), QStringLiteral("23000")), false},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        Yakalanan yakalanan;
        EXPECT_EQ(hata::BaglantiKopmasiniBildir(v.hata), v.kopma);
        EXPECT_EQ(yakalanan.metinler.size(), v.kopma ? 1 : 0);
    }
}

// An exception thrown in another thread's event loop is only written to the log; the callback in
// this thread never sees it.
TEST(HataYolu, AnErrorOfABackgroundThreadIsOnlyLogged)
{
    QTemporaryDir klasor;
    const QString gunluk = klasor.filePath(QStringLiteral("lurda.log"));
    hata::GunlukDosyasiAyarla(gunluk);
    Yakalanan yakalanan;

    QThread iplik;
    FirlatanNesne hedef;
    bool calisti = false;
    hedef.firlat = [&] {
        calisti = true;
        throw std::runtime_error("banner okunamadı");
    };
    // The User event and the queued quit both run on the worker thread in posting order. So the
    // throw happens before the loop quits and wait() returns.
    hedef.moveToThread(&iplik);
    iplik.start();
    QCoreApplication::postEvent(&hedef, new QEvent(QEvent::User));
    QMetaObject::invokeMethod(&hedef, [&iplik] { iplik.quit(); }, Qt::QueuedConnection);
    ASSERT_TRUE(iplik.wait());
    hata::GunlukDosyasiAyarla(QString());

    EXPECT_TRUE(calisti);
    EXPECT_TRUE(yakalanan.metinler.isEmpty());
    const QStringList satirlar = gunlukSatirlari(gunluk);
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_TRUE(satirlar[0].endsWith(QStringLiteral(" : std::runtime_error : banner okunamadı"))) << satirlar[0].toStdString();
}
