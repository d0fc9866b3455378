/*
 * Routes every unexpected error to one place: the installed handler, or the log line plus the
 * "Hata : " box when none is installed. All functions share one process-wide Durum that holds the
 * handler, the log file path, the active-window name provider and a busy flag. HataBildir works
 * only on the main thread and only one handler runs at a time; any other case, or a handler that
 * throws, falls back to yedekBildir. IsleyiciKapsami swaps handlers in and out of that same state.
 */
#include "HataYakalayici.h"

#include "core/Clock.h"
#include "core/Messages.h"
#include "db/ConnectionLoss.h"
#include "db/DbError.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QTextStream>
#include <QThread>
#include <QtGlobal>
#include <cstdlib>
#if defined(__GNUG__)
#include <cxxabi.h>
#endif
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace hata {
namespace {

// Built once on first use and lives until the program ends; each setter below writes into it.
struct Durum {
    Isleyici isleyici;
    QString gunluk;
    std::function<QString()> aktifPencere;
    bool calisiyor = false; // a handler is at work
};

Durum &durum()
{
    static Durum d;
    return d;
}

QString sinifAdi(const std::exception &error)
{
    const char *ham = typeid(error).name();
#if defined(__GNUG__)
    int sonuc = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer is freed with std::free;
    // sonuc is 0 only on success, otherwise the raw name is used.
    std::unique_ptr<char, void (*)(void *)> acik(abi::__cxa_demangle(ham, nullptr, nullptr, &sonuc), std::free);
    if (sonuc == 0 && acik)
        return QString::fromLatin1(acik.get());
#endif
    return QString::fromLatin1(ham); // MSVC's names are readable as they are
}

// What is left when the handler cannot run: the log and the debug output, nothing that could
// fail again or open another window.
void yedekBildir(const std::exception &error) noexcept
{
    try {
        GunlugeYaz(error);
        qWarning("Hata : %s", error.what());
    } catch (...) {
    }
}

} // namespace

// Exceptions of a standard type are reported as they are; anything else goes through the
// exception_ptr overload.
void Guvenli(const std::function<void()> &is) noexcept
{
    try {
        is();
    } catch (const std::exception &e) {
        HataBildir(e);
    } catch (...) {
        HataBildir(std::current_exception());
    }
}

QString HataMetni(const std::exception &error)
{
    // A database error carries its own message, and its SQL state lets BaglantiKoptu recognise a
    // lost connection beyond the message text.
    if (const auto *dbError = dynamic_cast<const db::DbError *>(&error))
        return dbError->message();
    return QString::fromUtf8(error.what());
}

bool BaglantiKoptu(const std::exception &error)
{
    if (const auto *dbError = dynamic_cast<const db::DbError *>(&error))
        return db::isConnectionLost(dbError->message(), dbError->sqlState());
    return db::isConnectionLost(QString::fromUtf8(error.what()));
}

void HataGoster(const std::exception &error)
{
    UyariGoster(QStringLiteral("Hata : ") + HataMetni(error), Dikkat);
}

void HataBildir(const std::exception &error) noexcept
{
    Durum &d = durum();
    // The background loaders have no windows to show anything in; their errors are only logged.
    const QCoreApplication *app = QCoreApplication::instance();
    // The busy flag stops a second handler from starting while a message box of the first one runs
    // its own event loop.
    if (d.calisiyor || (app && QThread::currentThread() != app->thread())) {
        yedekBildir(error);
        return;
    }
    d.calisiyor = true;
    try {
        if (d.isleyici) {
            d.isleyici(error);
        } else {
            GunlugeYaz(error);
            HataGoster(error);
        }
    } catch (const std::exception &ic) {
        // An error thrown by the handler itself only reaches the log and the debug output, so
        // reporting can never loop.
        yedekBildir(ic);
    } catch (...) {
        yedekBildir(std::runtime_error("Hata işlenirken bilinmeyen bir hata oluştu"));
    }
    // Cleared after both the normal and the failing path, so the next error gets the full handler
    // again.
    d.calisiyor = false;
}

void HataBildir(std::exception_ptr error) noexcept
{
    // A null pointer means nothing was caught and is ignored.
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        HataBildir(e);
    } catch (...) {
        HataBildir(std::runtime_error("Bilinmeyen hata"));
    }
}

bool BaglantiKopmasiniBildir(const std::exception &error)
{
    if (!BaglantiKoptu(error))
        return false;
    HataBildir(error);
    return true;
}

void GunlugeYaz(const std::exception &error)
{
    const Durum &d = durum();
    // The mutex is taken before the path is read, so two threads never append halves of their
    // lines into each other.
    static QMutex yazma; // a background thread may log at the same time
    const QMutexLocker kilit(&yazma);
    if (d.gunluk.isEmpty())
        return;
    QFile dosya(d.gunluk);
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    const QCoreApplication *app = QCoreApplication::instance();
    const bool anaIplik = app && QThread::currentThread() == app->thread();
    // The active window is asked only on the main thread; a background error logs an empty window
    // field.
    const QString pencere = anaIplik && d.aktifPencere ? d.aktifPencere() : QString();
    // Two separators in a row: the field between them stays empty, as in the logs read so far.
    QString satir = core::clock().now().toString(Qt::ISODate) + QStringLiteral(" : ") + pencere
        + QStringLiteral(" : ") + QStringLiteral(" : ") + sinifAdi(error) + QStringLiteral(" : ") + HataMetni(error);
    // Keeps one error on one line: "a\r\nb" becomes "a\r b" and then "a b".
    satir.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
    QTextStream out(&dosya);
    out << satir << '\n';
}

void GunlukDosyasiAyarla(const QString &dosya)
{
    durum().gunluk = dosya;
}

QString GunlukDosyasi()
{
    return durum().gunluk;
}

void AktifPencereAdiAyarla(std::function<QString()> ad)
{
    durum().aktifPencere = std::move(ad);
}

// The current handler is moved into m_onceki and the new one is installed; scopes restore
// correctly only when they end in the reverse order of their creation.
IsleyiciKapsami::IsleyiciKapsami(Isleyici isleyici)
    : m_onceki(std::move(durum().isleyici))
{
    durum().isleyici = std::move(isleyici);
}

IsleyiciKapsami::~IsleyiciKapsami()
{
    durum().isleyici = std::move(m_onceki);
}

} // namespace hata
