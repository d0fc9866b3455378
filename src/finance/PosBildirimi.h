#pragma once

#include <QSet>
#include <QString>

#include <exception>
#include <functional>

namespace db {
class Database;
}

// The card-payment notification of sales support (the main window's TimerPosTimer): each tick
// asks "EXEC ap_PosMessage" and announces a payment with the alert sound and a desktop alert
// "<code> <name>" under "Uyari (1.234,56 TL Ödeme)". A payment is announced once: the fourth
// column (the bank's transaction number), or without it the row's text, marks it as told.
// Errors are ignored, so the timer goes on; the first of a run of failures goes to the log.
class TPosBildirimi {
public:
    explicit TPosBildirimi(const db::Database &db);

    // One tick; true when a payment was announced.
    bool TimerPosTimer();

    std::function<void()> sesCal;
    std::function<void(const QString &mesaj, const QString &adet)> masaustuUyarisi;
    // Where a failure is written; the program's log by default.
    std::function<void(const std::exception &)> gunlugeYaz;

private:
    const db::Database &m_db;
    QSet<QString> m_duyurulanlar;
    bool m_hataYazildi = false;
};
