#pragma once

#include <QString>
#include <exception>
#include <functional>

// The program-wide error handler: every error that no screen expected ends here, from the event
// loop (TListeApplication::notify), from main() and from the local catches that must not hide a
// lost connection. The main window installs the handler that runs the connection check; until
// then (and whenever none is installed) the error is shown as "Hata : " and its text.
namespace hata {

using Isleyici = std::function<void(const std::exception &)>;

// Hands the error to the installed handler. Never throws. An error raised while a handler is
// still at work (by the handler itself, or by an event its message box lets through) does not
// start another one: it only goes to the log and to the debug output, as does an error of a
// background thread.
void HataBildir(const std::exception &error) noexcept;
// The same for whatever a catch (...) caught; an exception of no standard type gets a plain text.
void HataBildir(std::exception_ptr error) noexcept;

// Runs a handler's body; whatever it throws goes to HataBildir, never out of a Qt handler.
void Guvenli(const std::function<void()> &is) noexcept;

// For the local catches that show their own message: a lost connection goes to the handler
// (which reconnects) and the result is true; anything else is left to the caller.
bool BaglantiKopmasiniBildir(const std::exception &error);

// True when the error means the connection to the company database is gone.
bool BaglantiKoptu(const std::exception &error);
// The text shown after "Hata : ".
QString HataMetni(const std::exception &error);
// "Hata : " and the text, with the attention icon.
void HataGoster(const std::exception &error);

// One line per error in the log file beside the program: time, active window, error class and
// text. Nothing is written while no file is set; a file that cannot be written is skipped.
void GunlugeYaz(const std::exception &error);
void GunlukDosyasiAyarla(const QString &dosya);
QString GunlukDosyasi();
// Names the active window for the log line (set by the application object).
void AktifPencereAdiAyarla(std::function<QString()> ad);

// Installs a handler for its lifetime and puts the previous one back afterwards.
class IsleyiciKapsami {
public:
    explicit IsleyiciKapsami(Isleyici isleyici);
    ~IsleyiciKapsami();
    IsleyiciKapsami(const IsleyiciKapsami &) = delete;
    IsleyiciKapsami &operator=(const IsleyiciKapsami &) = delete;

private:
    Isleyici m_onceki;
};

} // namespace hata
