/*
 * Polls for card payments: each TimerPosTimer call runs one query, keeps the keys of payments
 * already announced and announces at most one new payment per call through the optional callbacks.
 */
#include "finance/PosBildirimi.h"

#include "common/HataYakalayici.h"
#include "common/grid/TurkishNumberFormat.h"
#include "db/Database.h"

TPosBildirimi::TPosBildirimi(const db::Database &db)
    : m_db(db)
{
    gunlugeYaz = [](const std::exception &e) {
        hata::GunlugeYaz(e);
        qWarning("Kart ödemesi bildirimi okunamadı: %s", e.what());
    };
}

bool TPosBildirimi::TimerPosTimer()
{
    db::ResultSet rs;
    try {
        rs = m_db.query(QStringLiteral("EXEC ap_PosMessage"));
    } catch (const std::exception &e) {
        // The next tick tries again; a box every minute would bury the desk.
        if (!m_hataYazildi && gunlugeYaz)
            gunlugeYaz(e);
        // Set after the first failure so later failures in the same run are not logged; a
        // successful query below clears it.
        m_hataYazildi = true;
        return false;
    }
    m_hataYazildi = false;
    if (rs.columnCount() < 3)
        return false;
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QString mesaj = rs.str(r, 0) + QLatin1Char(' ') + rs.str(r, 1);
        const double tutar = rs.toDouble(r, 2);
        const QString anahtar = rs.columnCount() > 3 ? rs.str(r, 3) : mesaj + QLatin1Char('|') + rs.str(r, 2);
        if (m_duyurulanlar.contains(anahtar))
            continue;
        m_duyurulanlar.insert(anahtar);
        if (sesCal)
            sesCal();
        if (masaustuUyarisi)
            masaustuUyarisi(mesaj, TurkishNumberFormat::format(QStringLiteral("###,##0.00"), tutar) + QStringLiteral(" TL Ödeme"));
        // Returning here leaves any further new rows unmarked, so a second new payment is
        // announced on the next tick.
        return true;
    }
    return false;
}
