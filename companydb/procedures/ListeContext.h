#pragma once

#include "db/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace companydb::procedures::liste {

// Product codes, brands and customer codes compare without regard to the case of ASCII letters,
// as the database's NOCASE columns do; sets and maps of them hash and compare that way, and are
// asked with a string_view of the bytes as they come.
struct FoldedHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const noexcept;
};
struct FoldedEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept;
};
using FoldedSet = std::unordered_set<std::string, FoldedHash, FoldedEqual>;
template <class T>
using FoldedMap = std::unordered_map<std::string, T, FoldedHash, FoldedEqual>;

// What a product list needs besides the products, read once per call.
struct ListeContext {
    struct Currency {
        qlonglong id = 0;
        QByteArray code;
        double rate = 1.0; // TL per unit
    };
    using Rates = std::array<double, 4>;

    std::vector<qlonglong> warehouses; // DEPO_KODU by SIRA, at most four: stok_durum … stok_bakiye3
    std::vector<Currency> currencies;
    Rates generalDiscounts = {0, 0, 0, 0};             // the customer's rates for every brand
    FoldedMap<Rates> brandRates; // by brand, when the customer has rates of particular brands
    FoldedSet basket;            // codes of the products in the customer's basket
    double priceFactor = 1.0; // the customer's kl_carpan: your price = net price with VAT × factor
    QDate today;

    // The rates for a product of this brand: its brand's row, else the general rates.
    const Rates &discountsFor(std::string_view brand) const;

    static ListeContext load(const db::Database &db, const QString &customer);
};

} // namespace companydb::procedures::liste
