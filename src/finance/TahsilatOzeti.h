#pragma once

#include <QDate>
#include <QList>

#include <cstdint>
#include <optional>

namespace db {
class ResultSet;
}

// The figures of a visit day's collections: how many, their total in kuruş and the due date they
// average to, each amount weighing with its whole days from today.
struct TahsilatOzeti {
    int adet = 0;
    std::int64_t toplamKurus = 0;
    std::optional<QDate> ortalamaVade; // none while the amounts add up to 0

    struct Satir {
        QDate vade;
        std::int64_t kurus = 0;
    };
    static TahsilatOzeti Hesapla(const QList<Satir> &satirlar, const QDate &bugun);
    // The rows of TB_TAHSILATLISTESI (TL_VADE, TL_MIKTAR).
    static TahsilatOzeti Hesapla(const db::ResultSet &tahsilatlar, const QDate &bugun);
};
